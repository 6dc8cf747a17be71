#include <array>

#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "online/screens/OnlineBattleDialog.h"
#include "online/screens/Scene_Online.h"
#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {
namespace {

constexpr Vec2 PANEL_SIZE{620, 600};
constexpr At PANEL_AT{0, 215, -10};
// The navigator stands below the panel's left corner, clear of its button and of the banner's strip under her feet.
constexpr At NAVIGATOR_AT{-180, -350, -20};

struct PanelWords {
    const char* title;
    Color band;  // behind the award, whose last word is white
};
constexpr std::array<PanelWords, 4> PANELS{{
    {"勝利！", kit::ORANGE_SHADE},
    {"敗北…", Color::Hex(0x3B4A6B)},
    {"引き分け", kit::CHALKBOARD},
    {"留守の間に", kit::CHALKBOARD},
}};

struct PanelTexts {
    Ref<Text> result, reward;
};

// The record above, then the award on a dark band, then the words that finish its sentence and the close button.
PanelTexts AddOutcomePanel(Node panel, Color band, Ref<OnlineBattleDialog> dialog) {
    PanelTexts texts;
    texts.result = AddText(panel, "", {0, 110}, kit::BodyStyle(44, 540));
    const Node plate =
        kit::Panel(panel, {.at = {0, -10, -1}, .size = {520, 96}, .surface = kit::Surface::Plate, .color = band});
    texts.reward = AddText(plate, "", {0, 2, -1}, kit::CaptionStyle(52, 480, kit::YELLOW));
    AddText(panel, "獲得しました！", {0, -100}, kit::BodyStyle(38, 540));
    kit::Button(panel, {.at = {0, -210},
                        .size = {300, 96},
                        .icon = "icon_check",
                        .caption = "OK",
                        .onClick = {dialog, &OnlineBattleDialog::ClickHide}});
    return texts;
}

}  // namespace

void AddBattleDialog(Node root, Ref<Scene_Online> scene, Ref<OnlineRewardManager> rewards) {
    const Node holder = root.AddChild("BattleDialog", {0, 0, PAGE_DIALOG_Z});
    const auto dialog = holder.Add<OnlineBattleDialog>();
    dialog->sceneOnline = scene;
    dialog->mRewardManager = rewards;
    dialog->Frame = kit::Backdrop(holder)->node;
    dialog->Frame.SetActive(false);
    dialog->charaAnchor = holder.AddChild("NavigatorAnchor", NAVIGATOR_AT);

    for (size_t i = 0; i < PANELS.size(); ++i) {
        const Node panel = kit::Panel(holder, {.at = PANEL_AT, .size = PANEL_SIZE, .title = PANELS[i].title});
        dialog->dialog[i] = panel;
        if (i == static_cast<size_t>(OnlineBattleDialog::DIALOG_TYPE::BATTLE_LEFT)) {
            // "<n人>と対戦して" ends in a line break, so it stands above the record as a sentence's first line.
            dialog->battleLeftNum = AddText(panel, "", {0, 170}, kit::BodyStyle(40, 540));
            const PanelTexts texts = AddOutcomePanel(panel, PANELS[i].band, dialog);
            dialog->battleLeftResult = texts.result;
            dialog->battleLeftReward = texts.reward;
            texts.result->node.SetLocalPosition({0, 90, 0});
        } else {
            const PanelTexts texts = AddOutcomePanel(panel, PANELS[i].band, dialog);
            const auto type = static_cast<OnlineBattleDialog::DIALOG_TYPE>(i);
            using enum OnlineBattleDialog::DIALOG_TYPE;
            (type == BATTLE_WIN    ? dialog->battleWinResult
             : type == BATTLE_LOSE ? dialog->battleLoseResult
                                   : dialog->battleDrawResult) = texts.result;
            (type == BATTLE_WIN    ? dialog->battleWinReward
             : type == BATTLE_LOSE ? dialog->battleLoseReward
                                   : dialog->battleDrawReward) = texts.reward;
        }
        panel.SetActive(false);
    }
    scene->battleDialog = dialog;
}

}  // namespace brisken::online_templates
