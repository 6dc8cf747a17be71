/*
 * Builds the dialog that offers one more match for points, and leaves it hidden. The
 * OnlinePointDialog component sits on a holder node that stays active, while the backdrop and the
 * panel below it are switched off separately, so showing the dialog means activating both. The
 * three buttons call straight into that component, and the scene keeps a handle to it.
 */
#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlinePointDialog.h"
#include "online/screens/Scene_Online.h"
#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {
namespace {

constexpr Vec2 PANEL_SIZE{620, 580};
constexpr At PANEL_AT{0, 60, -10};
// Taken from the dialog's own constant, so the captions follow when the price changes.
constexpr int PRICE = OnlinePointDialog::BATTLE_POINT;

}  // namespace

void AddPointDialog(Node root, Ref<Scene_Online> scene) {
    const Node holder = root.AddChild("PointDialog", {0, 0, PAGE_DIALOG_Z});
    const auto dialog = holder.Add<OnlinePointDialog>();
    // Takes the handle as it is now, so scene->onlineMain must be set before this runs; a later
    // assignment to the scene's field does not reach the dialog.
    dialog->onlineMain = scene->onlineMain;
    dialog->Frame = kit::Backdrop(holder)->node;

    const Node panel =
        kit::Panel(holder, {.at = PANEL_AT, .size = PANEL_SIZE, .title = "追加対戦", .blocksTouches = true});
    dialog->dialog = panel;
    AddText(panel, fmt::format("今日の対戦回数を使い切りました。\n{}Pを使うと、もう1回対戦できます。", PRICE),
            {0, 168, -1}, kit::BodyStyle(30, 540));
    AddText(panel, "もっているポイント", {0, 72, -1}, kit::BodyStyle(28, 540));
    const kit::Labelled counter = kit::Counter(panel, {.at = {0, 16, -1}, .width = 300});
    dialog->pointText = counter.text;

    kit::Button(panel, {.at = {0, -92, -1},
                        .size = {440, 104},
                        .tone = kit::Tone::Orange,
                        .icon = "icon_play",
                        .caption = fmt::format("{}Pで対戦する", PRICE),
                        .pulse = true,
                        .onClick = {dialog, &OnlinePointDialog::ClickPoint}});
    kit::Button(panel, {.at = {0, -204, -1},
                        .size = {440, 96},
                        .tone = kit::Tone::Yellow,
                        .icon = "icon_video",
                        .caption = fmt::format("動画を見て{}P", PRICE),
                        .onClick = {dialog, &OnlinePointDialog::PlayVideoAd}});
    // Centred at (280, 260), 30 inside the panel's top right corner, so the 88 wide button hangs
    // 14 over both edges.
    kit::RoundButton(panel, {.at = {PANEL_SIZE.x / 2 - 30, PANEL_SIZE.y / 2 - 30, -2},
                             .size = 88,
                             .tone = kit::Tone::Grey,
                             .icon = "icon_close",
                             .onClick = {dialog, &OnlinePointDialog::ClickHide}});
    dialog->Frame.SetActive(false);
    panel.SetActive(false);
    scene->pointDialog = dialog;
}

}  // namespace brisken::online_templates
