#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "frame/scroll/RecyclingList.h"
#include "frame/scroll/ScrollManager.h"
#include "online/screens/OnlineDailyRanking.h"
#include "online/screens/OnlineRankBase.h"
#include "online/screens/OnlineRankingUser.h"
#include "online/screens/OnlineSetRanking.h"
#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {
namespace {

// Rows 80 high. The content keeps one row of headroom above the first, and its resting place is the view's top, so
// that content y = 80 x rank shows that rank's row at the top of the view.
constexpr float ROW_HEIGHT = 80;
constexpr float VIEW_HEIGHT = 720;  // nine rows
constexpr Vec2 PANEL_SIZE{660, 1110};
constexpr Vec2 LIST_SIZE{600, VIEW_HEIGHT};
constexpr Vec2 ROW_SIZE{580, 72};
constexpr float LIST_Y = -28;
constexpr float DIALOG_Y = 25;  // clear of the banner's strip
constexpr float NAME_WIDTH = 420;
constexpr float BEHIND_ROWS = 0.5f;         // yet in front of the list's well
constexpr At WATERMARK_AT{0, -150, -0.5f};  // under the fifth row and below, behind the list
constexpr Vec2 WATERMARK_SIZE{240, 252};
constexpr Color WATERMARK_TINT{0.62f, 0.5f, 0.36f, 0.22f};
constexpr Vec2 CARD_SIZE{640, 600};
constexpr float RACKET_SCALE = 1.4f;  // the lobby card's racket, grown to fill this card's well

void BuildRow(Node root, Ref<OnlineDailyRanking> daily) {
    const Ref<OnlineRankBase> row = root.Add<OnlineRankBase>();
    row->onlineDailyRanking = daily;
    row->gold = "medal_gold";
    row->silver = "medal_silver";
    row->bronze = "medal_bronze";
    const Node plate = kit::Panel(root, {.size = ROW_SIZE, .surface = kit::Surface::Plate});
    row->imageFrame = plate.Get<Sprite>();
    row->numText = AddText(plate, "", {-228, 0, -1}, kit::CaptionStyle(30, 92));
    row->numImage = AddSprite(plate, "medal_gold", {.at = {-228, 2, -1}, .size = Vec2{54, 60}});
    row->nameText = AddText(plate, "", {-162, 0, -1}, kit::LeftAligned(kit::CaptionStyle(32, NAME_WIDTH)));
    kit::PictureButton(plate, {.size = ROW_SIZE, .pressScale = 1.03f, .onClick = {row, &OnlineRankBase::Click}});
}

Ref<OnlineRankingUser> AddUserCard(Node root) {
    const Node holder = root.AddChild("User", {0, 0, -40});
    const auto card = holder.Add<OnlineRankingUser>();
    card->Frame = kit::Backdrop(holder)->node;
    kit::PictureButton(card->Frame,
                       {.size = {1000, 1334}, .pressScale = 1, .onClick = {card, &OnlineRankingUser::ClickHide}});

    card->dialog = holder.AddChild("Dialog", {0, 40, -10});
    const Node panel = kit::Panel(card->dialog, {.size = CARD_SIZE, .blocksTouches = true});
    kit::Panel(panel, {.at = {60, 228, -1}, .size = {470, 60}, .surface = kit::Surface::Plate, .color = kit::BLUE});
    card->textAchieve = AddText(panel, "", {60, 228, -2}, kit::CaptionStyle(28, 440));
    kit::Panel(panel, {.at = {-235, 228, -1}, .size = {120, 60}, .surface = kit::Surface::Plate, .color = kit::ORANGE});
    card->textNum = AddText(panel, "", {-235, 228, -2}, kit::CaptionStyle(32, 108));

    kit::Panel(panel, {.at = {-185, -10, -1}, .size = {220, 320}, .surface = kit::Surface::Inset});
    card->selectPenAnchor = panel.AddChild("PenAnchor", {-185, -40, -8});
    card->selectPenAnchor.SetLocalScale({RACKET_SCALE, RACKET_SCALE, RACKET_SCALE});

    const auto left = [](float size, float width) { return kit::LeftAligned(kit::BodyStyle(size, width)); };
    card->textName = AddText(panel, "", {-55, 140, -2}, left(40, 340));
    card->textGender = AddText(panel, "", {-55, 78, -2}, left(30, 60));
    card->textAge = AddText(panel, "", {20, 78, -2}, left(30, 90));
    card->textAddress = AddText(panel, "", {120, 78, -2}, left(30, 165));
    card->textSubject = AddText(panel, "", {-55, 22, -2}, left(30, 340));
    card->textClub = AddText(panel, "", {-55, -34, -2}, left(30, 340));
    AddText(panel, "通算成績", {-55, -96, -2}, left(24, 120));
    card->textBattle = AddText(panel, "", {-55, -134, -2}, left(34, 340));

    kit::Button(panel, {.at = {0, -232, -2},
                        .size = {300, 92},
                        .tone = kit::Tone::Grey,
                        .icon = "icon_close",
                        .caption = "とじる",
                        .onClick = {card, &OnlineRankingUser::ClickHide}});
    card->dialog.SetActive(false);
    card->Frame.SetActive(false);
    return card;
}

}  // namespace

void BuildDailyRanking(Node root) {
    const Ref<OnlineDailyRanking> daily = root.Add<OnlineDailyRanking>();
    daily->DialogColor = {Color::Hex(0xFFE4BA), Color::Hex(0xC4E6FF)};
    daily->Frame = kit::Backdrop(root)->node;

    daily->dialog = root.AddChild("Dialog", {0, DIALOG_Y, -10});
    const Node panel = kit::Panel(daily->dialog, {.size = PANEL_SIZE, .blocksTouches = true});
    // The paper itself takes the day's colour: a second sheet over it would be drawn again at every frame of a scroll.
    daily->imageDialog = panel.Get<Sprite>();
    daily->imageDialog->color = daily->DialogColor[0];
    daily->titleText = AddSprite(panel, "font_today_win_num", {.at = {0, 500, -2}});
    kit::RoundButton(panel, {.at = {PANEL_SIZE.x / 2 - 24, PANEL_SIZE.y / 2 - 24, -4},
                             .size = 84,
                             .tone = kit::Tone::Red,
                             .icon = "icon_close",
                             .onClick = {daily, &OnlineDailyRanking::Hide}});
    daily->dayText = AddText(panel, "", {0, 440, -2}, kit::BodyStyle(30, 400));
    kit::Panel(panel,
               {.at = {0, 378, -2}, .size = {520, 64}, .surface = kit::Surface::Plate, .color = kit::CHALKBOARD});
    daily->numText = AddText(panel, "", {0, 378, -3}, kit::ChalkStyle(32, 490));

    const Node well = kit::Panel(
        panel, {.at = {0, LIST_Y, -2}, .size = {LIST_SIZE.x + 20, VIEW_HEIGHT + 20}, .surface = kit::Surface::Inset});
    // A faint cup low in the well, behind the rows: a day with few winners shows it rather than a bare well, and a
    // full list covers it.
    AddSprite(well, "reward_cup_gold", {.at = WATERMARK_AT, .size = WATERMARK_SIZE, .color = WATERMARK_TINT});
    const Template row = [daily](Node rowRoot) { BuildRow(rowRoot, daily); };
    const Ref<RecyclingList> list = kit::ScrollList(
        panel,
        {.at = {0, LIST_Y, -3}, .size = LIST_SIZE, .itemSize = ROW_HEIGHT, .topPadding = ROW_HEIGHT, .row = row});
    // The content rests at the view's top, from a holder there, so that its local y counts from the first row's top.
    const Node top = list->node.AddChild("Top", {0, VIEW_HEIGHT / 2, 0});
    list->content.SetParent(top);
    list->content.SetLocalPosition({});
    list->scrollView->endPos = {};
    daily->scrollRect = list;
    daily->onlineSetRanking = list->content.Add<OnlineSetRanking>();
    daily->onlineSetRanking->scrollRect = list;
    // On the content behind the rows, between the list's well and them: the headroom above the first row carries the
    // columns' names, and where the first row stands, a note shows only on a day that nobody has won yet.
    const TextStyle header = kit::BodyStyle(24, 120);
    AddText(list->content, "順位", {-228, -ROW_HEIGHT / 2, BEHIND_ROWS}, header);
    AddText(list->content, "なまえ", {-162, -ROW_HEIGHT / 2, BEHIND_ROWS}, kit::LeftAligned(header));
    AddText(list->content, "この日の勝者はまだいません", {0, -ROW_HEIGHT * 1.5f, BEHIND_ROWS},
            kit::BodyStyle(30, LIST_SIZE.x - 40));

    daily->yesterdayBt = kit::Button(panel, {.at = {0, -475, -2},
                                             .size = {400, 96},
                                             .tone = kit::Tone::Blue,
                                             .icon = "icon_left",
                                             .caption = "きのうのランキング",
                                             .onClick = {daily, &OnlineDailyRanking::ClickYesterdayDaily}})
                             ->node;
    daily->todayBt = kit::Button(panel, {.at = {0, -475, -2},
                                         .size = {400, 96},
                                         .tone = kit::Tone::Orange,
                                         .icon = "icon_right",
                                         .caption = "きょうのランキング",
                                         .onClick = {daily, &OnlineDailyRanking::ClickToDayDaily}})
                         ->node;

    daily->user = AddUserCard(root);
    daily->dialog.SetActive(false);
    daily->Frame.SetActive(false);
}

}  // namespace brisken::online_templates
