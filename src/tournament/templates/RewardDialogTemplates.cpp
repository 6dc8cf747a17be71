/*
 * Builds the tournament reward dialog: explanation panels, reward panels, prize racket pages, a
 * backdrop, a light and a page button, under one holder. Small helpers add the repeated parts, and
 * those for points, counts and racket anchors also append what they make to lists on the dialog
 * component, so the order in which panels are built fixes the order of those lists. Panels are
 * created hidden and filed by kind in dialogList or pageObjList. The prize rackets' numbers, names
 * and required wins come from the game data table.
 */
#include <fmt/format.h>

#include "data/GameDataParams.h"
#include "engine/render/Light.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiSpriteController.h"
#include "tournament/TournamentRewardDialog.h"
#include "tournament/templates/Builders.h"

namespace brisken {
namespace {

using Dialog = TournamentRewardDialog;

// In front of the productions, since the victory production opens it over its own backdrop.
constexpr float DIALOG_Z = kit::depth::SCREEN_FRONT - 40;
constexpr Vec2 PANEL_SIZE{640, 900};
constexpr At PANEL_AT{0, 30, 0};
constexpr At CLOSE_AT{0, -360, -2};
// Placed in the holder's coordinates, while CLOSE_AT is in the panel's. The panel sits 30 units
// up, so y -330 here is -360 inside it, level with the close button. Moving PANEL_AT therefore
// means adjusting this too.
constexpr At PAGE_BUTTON_AT{250, -330, -30};  // over the panels' lower right corner
constexpr float RACKET_Z = -6;
// The table's racket sizes are in the racket list's units, which its preview shows about this much larger.
constexpr float RACKET_FIT = 2.4f;

// From the upper left, a little warmer than the panels' fixed light, so that a prize racket gleams.
constexpr Vec3 PRIZE_LIGHT_DIRECTION{-0.55f, 0.62f, -0.56f};
constexpr Color PRIZE_LIGHT_COLOR = Color::Hex(0xFFF4DC);
constexpr float PRIZE_LIGHT_INTENSITY = 1.06f;

// Takes the row at this position in the table's own order and returns its key, the racket's
// number. The index is not checked, so the table needs more rows than the highest index passed;
// the callers here use 0 and 1.
int RacketNo(int index) {
    auto row = GameDataParams::RACKET_TOURNAMENT_UNLOCK_NEED_NUM.begin();
    std::advance(row, index);
    return row->first;
}

// Reads the same row as RacketNo for the same index, so a racket and its required number of wins
// stay paired.
int NeedNum(int index) {
    auto row = GameDataParams::RACKET_TOURNAMENT_UNLOCK_NEED_NUM.begin();
    std::advance(row, index);
    return row->second;
}

TextStyle PointStyle() {
    TextStyle style = kit::CaptionStyle(84, 420, kit::YELLOW);
    style.outline = 9;
    return style;
}

// A panel with its title and close button, hidden until the dialog shows it.
Node AddPanel(Ref<Dialog> dialog, Node holder, const char* name, std::string_view title) {
    const Node panel = holder.AddChild(name, PANEL_AT);
    kit::Panel(panel, {.size = PANEL_SIZE, .title = title});
    // Each panel's close button calls the same base class handler, whichever panel is open.
    kit::Button(panel, {.at = CLOSE_AT,
                        .size = {300, 100},
                        .tone = kit::Tone::Green,
                        .icon = "icon_close",
                        .caption = "とじる",
                        .onClick = {dialog, &SimpleDialogBase::ClickReturnButton}});
    // Callers go on adding children to the hidden panel, which then appear together with it.
    panel.SetActive(false);
    return panel;
}

// Adds one line with a caption and a count, and appends the count's text to the dialog's list. The
// "0回" is only a starting value, to be replaced through that list.
void AddCount(Ref<Dialog> dialog, Node panel, At at, std::string_view caption) {
    const Node well = kit::Panel(panel, {.at = at, .size = {520, 96}, .surface = kit::Surface::Inset});
    // The caption's 330 units, centred on -60, end at 105, and the number's 140, centred on 180,
    // begin at 110, so the two boxes do not meet.
    AddText(well, caption, {-60, 0, -1}, kit::BodyStyle(30, 330));
    dialog->tournamentVictoryNumText.push_back(AddText(well, "0回", {180, 0, -1}, kit::BodyStyle(44, 140)));
}

// Draws the coins to the left of the given position and the points to the right, and appends the
// points' text to the dialog's list. "0P" stands until that text is set.
void AddPoints(Ref<Dialog> dialog, Node panel, At at) {
    AddSprite(panel, "reward_coins", {.at = {at.x - 170, at.y, at.z - 1}, .size = Vec2(140, 133)});
    dialog->pointText.push_back(AddText(panel, "0P", {at.x + 70, at.y, at.z - 2}, PointStyle()));
}

// The words sit slightly above the picture's centre and one unit nearer, so that they draw over
// the ribbon.
void AddRibbon(Node panel, At at, std::string_view words) {
    AddSprite(panel, "reward_ribbon", {.at = at, .size = Vec2(540, 180)});
    TextStyle style = kit::CaptionStyle(48, 360);
    style.outline = 6;
    AddText(panel, words, {at.x, at.y + 6, at.z - 1}, style);
}

// The prefectural and regional reward, explained.
Node AddExplainLocal(Ref<Dialog> dialog, Node holder) {
    const Node panel = AddPanel(dialog, holder, "ExplainLocal", "優勝のごほうび");
    AddSprite(panel, "reward_cup_bronze", {.at = {-120, 255, -1}, .size = Vec2(180, 189)});
    AddSprite(panel, "reward_cup_silver", {.at = {120, 255, -1}, .size = Vec2(180, 189)});
    AddText(panel, "県大会・地方大会で優勝すると\nポイントがもらえます。", {0, 90, -1}, kit::BodyStyle(32, 560));
    AddPoints(dialog, panel, {0, -40, -1});
    AddText(panel, "勝ち抜いた次の日は、さらに上の大会へ！", {0, -145, -1}, kit::BodyStyle(28, 560));
    AddCount(dialog, panel, {0, -235, -1}, "全国大会の優勝");
    return panel;
}

// The national reward, explained; the page button leads on to the prize rackets.
Node AddExplainNational(Ref<Dialog> dialog, Node holder) {
    const Node panel = AddPanel(dialog, holder, "ExplainNational", "全国大会のごほうび");
    AddSprite(panel, "reward_cup_gold", {.at = {0, 255, -1}, .size = Vec2(200, 210)});
    AddText(panel, "全国大会で優勝すると\nポイントがもらえます。", {0, 90, -1}, kit::BodyStyle(32, 560));
    AddPoints(dialog, panel, {0, -40, -1});
    AddText(panel, "優勝を重ねると特別なラケットも！", {0, -145, -1}, kit::BodyStyle(28, 560));
    AddCount(dialog, panel, {0, -235, -1}, "全国大会の優勝");
    return panel;
}

// The two prize rackets side by side, each with the number of national titles it takes.
Node AddPrizeRackets(Ref<Dialog> dialog, Node holder) {
    const Node panel = AddPanel(dialog, holder, "PrizeRackets", "特別なラケット");
    AddText(panel, "全国大会で優勝を重ねると\n特別なラケットがもらえます。", {0, 310, -1}, kit::BodyStyle(30, 560));
    // The count of two matches the racket pages built later; i selects the table row, the side and
    // the anchor list alike.
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -145.f : 145.f;
        const Node cell = kit::Panel(panel, {.at = {x, 20, -1}, .size = {270, 400}, .surface = kit::Surface::Card});
        const Node anchor = cell.AddChild("RacketAnchor", {0, 40, RACKET_Z});
        // Scaled down to 2.04 so that a racket fits its narrow cell; the racket's own page has
        // room for more.
        anchor.SetLocalScale(Vec3(RACKET_FIT * 0.85f));
        // Each racket has a list of anchors, because it is shown both here and on its own page.
        // This panel is built before the racket pages, so its anchor comes first in the list.
        dialog->rewardRacketAnchor[i].anchor.push_back(anchor);
        const Node label = kit::Panel(
            cell, {.at = {0, -160, -2}, .size = {230, 56}, .surface = kit::Surface::Plate, .color = kit::CHALKBOARD});
        AddText(label, fmt::format("{}回優勝", NeedNum(i)), {0, 2, -1}, kit::ChalkStyle(32, 200));
        AddText(cell, GameDataParams::GetRacketData(RacketNo(i)).name, {0, -110, -2}, kit::BodyStyle(26, 240));
    }
    AddCount(dialog, panel, {0, -235, -1}, "いまの優勝回数");
    return panel;
}

// The panel for a local win. It has the same layout as the national one, with its own cup and
// words, so a shift in one usually belongs in the other.
Node AddRewardLocal(Ref<Dialog> dialog, Node holder) {
    const Node panel = AddPanel(dialog, holder, "RewardLocal", "ごほうび");
    AddRibbon(panel, {0, 300, -1}, "優勝おめでとう！");
    AddSprite(panel, "reward_cup_silver", {.at = {0, 130, -1}, .size = Vec2(160, 168)});
    AddText(panel, "ごほうびのポイントを\nもらいました！", {0, -5, -1}, kit::BodyStyle(32, 560));
    AddPoints(dialog, panel, {0, -120, -1});
    AddCount(dialog, panel, {0, -240, -1}, "全国大会の優勝");
    return panel;
}

// The panel for a national win. Its points and count follow the local reward's in the dialog's
// lists, because it is built after it.
Node AddRewardNational(Ref<Dialog> dialog, Node holder) {
    const Node panel = AddPanel(dialog, holder, "RewardNational", "ごほうび");
    AddRibbon(panel, {0, 300, -1}, "全国制覇おめでとう！");
    AddSprite(panel, "reward_cup_gold", {.at = {0, 130, -1}, .size = Vec2(170, 179)});
    AddText(panel, "日本一のごほうびに\nポイントをもらいました！", {0, -5, -1}, kit::BodyStyle(32, 560));
    AddPoints(dialog, panel, {0, -120, -1});
    AddCount(dialog, panel, {0, -240, -1}, "全国大会の優勝");
    return panel;
}

// A prize racket, announced on the championship that earns it.
Node AddRacketPage(Ref<Dialog> dialog, Node holder, int index) {
    // Index 0 gets the first name and any other index the second. The name is fixed here, while
    // the racket shown comes from the table, so a change to the table does not rename the node.
    const Node panel = AddPanel(dialog, holder, index == 0 ? "Racket50" : "Racket51", "新しいラケット");
    AddRibbon(panel, {0, 300, -1}, "ラケット獲得！");
    AddSprite(panel, "start_burst", {.at = {0, 60, -1}, .size = Vec2(440, 440), .color = kit::YELLOW.WithAlpha(0.7f)});
    const Node anchor = panel.AddChild("RacketAnchor", {0, 60, RACKET_Z});
    // 2.4 * 1.15 gives 2.76, larger than in the side by side view, since the racket has the panel
    // to itself.
    anchor.SetLocalScale(Vec3(RACKET_FIT * 1.15f));
    dialog->rewardRacketAnchor[index].anchor.push_back(anchor);
    const std::string_view name = GameDataParams::GetRacketData(RacketNo(index)).name;
    // This line, the racket's name and the line below it read as one sentence, so their wording
    // and 50 unit spacing belong together.
    AddText(panel, fmt::format("全国大会{}回優勝の記念に", NeedNum(index)), {0, -150, -1}, kit::BodyStyle(30, 560));
    TextStyle nameStyle = kit::CaptionStyle(40, 560, kit::ORANGE);
    nameStyle.outline = 0;
    AddText(panel, fmt::format("「{}」", name), {0, -200, -1}, nameStyle);
    AddText(panel, "を手に入れた！", {0, -250, -1}, kit::BodyStyle(30, 560));
    return panel;
}

}  // namespace

// The dialog component is added before the panels, since their buttons call it and their helpers
// fill its lists. The returned dialog has its backdrop and page button switched off.
Ref<TournamentRewardDialog> BuildRewardDialog(Node parent) {
    const Node holder = parent.AddChild("RewardDialog", {0, 0, DIALOG_Z});
    const auto dialog = holder.Add<TournamentRewardDialog>();
    // A larger z lies farther back, so the backdrop stays behind the panels.
    dialog->backGround = kit::Backdrop(holder, {.z = 10});
    dialog->backGround->node.SetActive(false);

    // The light belongs to the holder, not to a panel, so it does not depend on which panel is
    // shown.
    const auto light = holder.Add<Light>();
    light->direction = PRIZE_LIGHT_DIRECTION;
    light->color = PRIZE_LIGHT_COLOR;
    light->intensity = PRIZE_LIGHT_INTENSITY;
    dialog->light = light;

    // These calls also fill the text lists: points at 0 to 3 are explain local, explain national,
    // reward local and reward national. Counts follow the same order, with the prize rackets' at
    // 4. Reordering the calls renumbers the entries.
    dialog->dialogList[Dialog::EXPLAIN_LOCAL] = AddExplainLocal(dialog, holder);
    dialog->dialogList[Dialog::EXPLAIN_NATIONAL] = AddExplainNational(dialog, holder);
    dialog->dialogList[Dialog::REWARD_LOCAL] = AddRewardLocal(dialog, holder);
    dialog->dialogList[Dialog::REWARD_NATIONAL] = AddRewardNational(dialog, holder);
    // The prize rackets are filed as a page, apart from the national explanation in dialogList
    // that leads to them.
    dialog->pageObjList[Dialog::NATIONAL_PAGES].page.push_back(AddPrizeRackets(dialog, holder));
    for (int i = 0; i < 2; ++i)
        dialog->pageObjList[Dialog::RACKET_PAGES].page.push_back(AddRacketPage(dialog, holder, i));
    // Gives the dialog a current panel from the start; this must come after that entry of
    // dialogList is filled.
    dialog->SetDialog(dialog->dialogList[Dialog::EXPLAIN_LOCAL]);

    // One button on the holder serves the different pages. Its z of -30 keeps it in front of the
    // rackets at -6.
    dialog->pageChange = kit::RoundButton(holder, {.at = PAGE_BUTTON_AT,
                                                   .size = 110,
                                                   .tone = kit::Tone::Orange,
                                                   .icon = "icon_right",
                                                   .caption = "つぎへ",
                                                   .onClick = {dialog, &Dialog::ClickPageChange}})
                             ->node;
    // Hidden at first, as a panel without further pages has no use for it.
    dialog->pageChange.SetActive(false);
    return dialog;
}

}  // namespace brisken
