/*
 * Builds the title screen and two gift dialogs, each registered under its template name.
 * BuildTitle adds Scene_Title and passes it to the helpers, which bind their buttons to its
 * handlers and store in it the nodes that change later. Most buttons stand on holders that start
 * at zero scale and are collected in animButton, so the order of the helper calls is also the
 * order of that list. The gift dialogs share one builder and differ in heading, message and
 * points.
 */
#include "engine/scene/Templates.h"
#include "frame/kit/Kit.h"
#include "menus/templates/MenuParts.h"
#include "menus/title/GiftDialog.h"
#include "menus/title/Scene_Title.h"

namespace brisken {
namespace {

using kit::Tone;
using Handler = void (Scene_Title::*)();

constexpr float LEFT_COLUMN_X = -280, RIGHT_COLUMN_X = 302;

// A button scales its own object while it is held, so it pops in on a holder.
Node AddPopInHolder(Ref<Scene_Title> title, At at) {
    const Node holder = title->node.AddChild("PopIn", at);
    // The holder and its button are invisible until something scales x and y up; z stays at 1.
    holder.SetLocalScale({0, 0, 1});
    // Position in this list follows from the calls in BuildTitle: the main button, six mode
    // buttons, three side buttons and then the one in AddPromotions. Moving a call changes the
    // order.
    title->animButton.push_back(holder);
    return holder;
}

void AddMainButton(Ref<Scene_Title> title) {
    const Node holder = AddPopInHolder(title, {0, -200});
    const Node face = kit::Button(holder, {.size = {600, 136},
                                           .icon = "icon_racket",
                                           .caption = "勝ち抜き戦",
                                           .fontSize = 66,
                                           .pulse = true,
                                           .onClick = {title, &Scene_Title::ClickSingleButton}})
                          ->face;

    // Attached to the button's face, so the record moves and scales with it.
    const Node record = kit::Badge(face, {.at = {0, -64}, .size = {300, 44}, .tone = Tone::Paper, .text = ""}).node;
    AddText(record, "最高記録 エリア", {62, 1}, kit::RightAligned(kit::ChalkStyle(24, 0, kit::INK)));
    // The label ends at x 62 and the number starts at 72. As they are aligned towards each other,
    // the gap stays 10 however many digits there are. The text is empty until the title fills it
    // in.
    title->textHighestArea = AddText(record, "", {72, 1}, kit::LeftAligned(kit::ChalkStyle(30, 60, kit::ORANGE)));
}

// The help's last page shows the same names, icons and colours.
Node AddModeButton(Ref<Scene_Title> title, int place, Tone tone, const char* icon, const char* name, Handler handler) {
    constexpr int COLUMNS = 3;
    // Place counts along the rows, three to a row. Place 4 gives column 1 and row 1, so x is 228 *
    // (1 - 1) = 0 and y is -364 - 136 = -500. A seventh button would start a third row at -636.
    const Node holder = AddPopInHolder(title, {228 * (place % COLUMNS - 1), -364 - 136 * (place / COLUMNS)});
    // Returns the button's own node and not the holder, so a badge attached to it shrinks and
    // grows with the press as well.
    return kit::Button(holder, {.size = {214, 126},
                                .tone = tone,
                                .icon = icon,
                                .caption = name,
                                .fontSize = 30,
                                .onClick = {title, handler}})
        ->node;
}

void AddModeButtons(Ref<Scene_Title> title) {
    // Measured from the button's centre. The button reaches to 107 and 63, so this is near its
    // upper right corner.
    constexpr At BADGE_AT{76, 44};
    AddMainButton(title);
    AddModeButton(title, 0, Tone::Blue, "icon_two_people", "対戦", &Scene_Title::ClickMultiButton);
    AddModeButton(title, 1, Tone::Green, "icon_flag", "チャレンジ", &Scene_Title::ClickChallengeButton);
    AddModeButton(title, 2, Tone::Red, "icon_trophy", "大会", &Scene_Title::ClickEventButton);
    AddModeButton(title, 3, Tone::Blue, "icon_globe", "ランキング", &Scene_Title::ClickRankingBtn);
    // These two nodes are kept because they carry the badges added below.
    const Node gacha = AddModeButton(title, 4, Tone::Purple, "icon_capsule", "ガチャ", &Scene_Title::ClickGachaButton);
    const Node miniGame =
        AddModeButton(title, 5, Tone::Yellow, "icon_roulette", "ミニゲーム", &Scene_Title::ClickPleasureBtn);
    title->gachaIcon = AddSprite(gacha, "ready_badge", {.at = BADGE_AT});
    title->miniGameIcon = AddSprite(miniGame, "ready_badge", {.at = BADGE_AT});
}

// Returns nothing; the title reaches these buttons through their holders in animButton.
void AddSideButton(Ref<Scene_Title> title, float y, Tone tone, const char* icon, const char* name, Handler handler) {
    kit::RoundButton(AddPopInHolder(title, {RIGHT_COLUMN_X, y}),
                     {.size = 88, .tone = tone, .icon = icon, .caption = name, .onClick = {title, handler}});
}

void AddPromotions(Ref<Scene_Title> title) {
    // The button itself has no picture. The logo added below covers its full 112 by 112 and, as a
    // child, follows the press.
    title->tormundButton =
        kit::PictureButton(AddPopInHolder(title, {LEFT_COLUMN_X, 172}),
                           {.size = {112, 112}, .onClick = {title, &Scene_Title::ClickTormundButton}})
            ->node;
    AddLocalSprite(title->tormundButton, "series_logo", {.size = Vec2(112)});
    title->tormundCheck = AddUiSprite(title->tormundButton, "series_mark", {.at = {48, 42}});

    // Placed straight on the title and not on a holder, so it isn't part of animButton and starts
    // at full size.
    title->recommendAppIcon =
        kit::PictureButton(title->node, {.at = {LEFT_COLUMN_X, -50},
                                         .size = {100, 100},
                                         .picture = "ad_icon_eraser",
                                         .onClick = {title, &Scene_Title::ClickRecommendAppButton}});
    title->recommendAppText =
        AddUiSprite(title->node, "text_recommend_0", {.at = {LEFT_COLUMN_X + 4, 22}, .scale = 0.76f});
}

void BuildTitle(Node root) {
    const auto title = root.Add<Scene_Title>();
    kit::Background(root, "bg_classroom");

    // The logo drops in from 520 above this node, which is beyond the top of the screen.
    const Node logoRoot = root.AddChild("Logo", {0, 418});
    // Both this resting place and the logo are children of the same node, so their local positions
    // can be compared and tweened directly.
    title->logoMovePos = logoRoot.AddChild("Rest", {0, 0, -5});
    title->logoObj = AddLocalSprite(logoRoot, "title_logo")->node;

    // Behind the buttons, and so behind every popup.
    title->charaAnchor = root.AddChild("Navigator", {4, 66, 100});
    title->charaAnchor.SetLocalScale({0.74f, 0.74f, 1});

    // Just the text is kept, since the number is the part of the counter that changes.
    title->textHavePoint = kit::Counter(root, {.at = {-200, 606}, .width = 290}).text;
    title->option = AddOptionButton(root, {RIGHT_COLUMN_X, 602});

    AddModeButtons(title);
    AddSideButton(title, 190, Tone::Orange, "icon_help", "ヘルプ", &Scene_Title::ClickHelpButton);
    AddSideButton(title, 72, Tone::Blue, "icon_share", "Twitter", &Scene_Title::ClickTwitter);
    AddSideButton(title, -46, Tone::Green, "icon_chat", "LINE", &Scene_Title::ClickLINE);
    AddPromotions(title);

    AddDebugButton(root, {-210, 520, -10}, "Tutorial", {title, &Scene_Title::ClickDebugTutorial});
    AddDebugButton(root, {-70, 520, -10}, "+Point", {title, &Scene_Title::AddPoint});
    AddDebugButton(root, {70, 520, -10}, "Dialog", {title, &Scene_Title::YesDialogTest});
    AddDebugButton(root, {210, 520, -10}, "D:OFF", {title, &Scene_Title::ClickDebugOnOff});
}

// The title puts the root behind its buttons, so the contents stand well in front of it.
void BuildGiftDialog(Node root, const char* heading, const char* message, int point) {
    const auto gift = root.Add<GiftDialog>();
    // Larger z is further back, so the extra 10 puts the backdrop behind the panel.
    gift->backGround = kit::Backdrop(root, {.z = kit::depth::SCREEN_FRONT + 10});
    // Backdrop and panel both start inactive; GiftDialog::OnStart opens the dialog.
    gift->backGround->node.SetActive(false);
    gift->dialog = kit::Panel(root, {.at = {0, 20, kit::depth::SCREEN_FRONT}, .size = {600, 720}, .title = heading});
    gift->dialog.SetActive(false);

    AddSprite(gift->dialog, "gift_box", {.at = {0, 166}});
    AddText(gift->dialog, message, {0, -20}, kit::BodyStyle(32, 520));
    kit::Number(gift->dialog, {.at = {0, -134}, .text = std::to_string(point) + "P"});
    kit::Button(
        gift->dialog,
        {.at = {0, -268}, .size = {320, 100}, .caption = "うけとる", .onClick = {gift, &GiftDialog::ClickCloseGift}});
}

}  // namespace

void RegisterTitleTemplates() {
    Templates::Register("Scene_Title", BuildTitle);
    // The displayed amount comes from Scene_Title's constant for this gift, so text and constant
    // can't drift apart. The same holds for the dialog below.
    Templates::Register(Scene_Title::YARVIK_RELEASE_DIALOG, [](Node root) {
        BuildGiftDialog(root, "配信記念", "新作「Yarvik」の配信を記念して\nポイントをプレゼント！",
                        Scene_Title::YARVIK_RELEASE_POINT);
    });
    Templates::Register(Scene_Title::NEW_YEAR_DIALOG, [](Node root) {
        BuildGiftDialog(root, "お年玉", "あけましておめでとう！\n今年もたくさんあそんでね",
                        Scene_Title::NEW_YEAR_POINT);
    });
}

}  // namespace brisken
