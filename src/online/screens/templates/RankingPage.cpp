/*
 * Builds the online ranking page, hidden: three chart panels stacked down it, each with a pie and
 * five rows, then the buttons and a separate notice dialog. AddRankingPage makes the OnlineRanking
 * component first, because the charts and pies are given a reference to it. AddChart assembles a
 * panel from AddPie and AddRow and keeps what they return on its OnlineChart. No ranking data is
 * read here: the row texts start empty, and the components get handles to what they have to
 * update. In all the depths, a smaller z lies nearer the viewer.
 */
#include <array>

#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "online/screens/OnlineChart.h"
#include "online/screens/OnlinePieChart.h"
#include "online/screens/OnlineRanking.h"
#include "online/screens/OnlineRankingData.h"
#include "online/screens/OnlineRankingDialog.h"
#include "online/screens/Scene_Online.h"
#include "online/screens/templates/Builders.h"
#include "promotion/AdSpace.h"

namespace brisken::online_templates {
namespace {

using CHART_TYPE = OnlineChart::CHART_TYPE;

// The slices of the first five entries and of the rest; a row's colour chip is its slice's.
constexpr std::array SLICE_COLORS{Color::Hex(0xFF6C00), Color::Hex(0x2E9BF0), Color::Hex(0x3DBE6C),
                                  Color::Hex(0xFFD22E), Color::Hex(0xF0465A), Color::Hex(0xB9C4CE)};
// One less than SLICE_COLORS, whose sixth colour is the rest's. AddRow indexes that array by row,
// so more than six rows would read past its end.
constexpr int ROWS = 5;  // a row for each entry with a slice of its own

constexpr float HEADING_Y = 590;
// The button's centre. It spans x 163.8 to 353.8 and y 464.9 to 552.9, so it just clears the
// heading, which ends at x 160, and the top chart, which ends at y 455.
constexpr Vec2 PRIVACY_AT{258.8f, 508.9f};
constexpr Vec2 PRIVACY_SIZE{190, 88};
// Centres from the top down, 304 apart: with panels 296 high, 8 is left between neighbours.
constexpr std::array CHART_Y{307.f, 3.f, -301.f};
constexpr Vec2 CHART_SIZE{690, 296};
constexpr float PIE_X = -190, PIE_SIZE = 240;
// The hub over the pie's middle makes it a ring round the chart's mark, which reads as a chart even when one entry
// holds every win and its slice is the whole disc.
constexpr float HUB_DISC = 104, HUB_MARK = 64;
// Heights from the panel's centre. Row r lies at 64 - 44r, so the five lie at 64, 20, -24, -68 and
// -112. The last, 40 high, ends at -132, inside the clip that reaches to -140.
constexpr float TITLE_Y = 112, FIRST_ROW_Y = 64, ROW_STEP = 44;
// ROW_LEFT is an edge, but panels are placed by their centre, hence the ROW_LEFT + ROW_WIDTH / 2 =
// 145 below. A row runs from -40 to 330, and the pie beside it ends at -70.
constexpr float ROW_LEFT = -40, ROW_WIDTH = 370;
// Clear of the banner's strip, which the online scene shows all visit.
constexpr float BUTTON_HEIGHT = 88, BUTTON_GAP = 18;
// Half the button's height and the gap are added to the strip's edge, so the centre lies 62 above
// it and the button's foot 18 above it.
constexpr float BUTTONS_Y = -adspace::BANNER_INNER_EDGE + BUTTON_GAP + BUTTON_HEIGHT / 2;

// Filled by position in AddRankingPage, so the order of the members matters: name and title are
// both strings, and swapping them would still compile.
struct ChartStyle {
    const char* name;
    const char* title;
    CHART_TYPE type;
    Color band;
    const char* icon;
};

// Layers from back to front: the dish at 0, the masked slices near -3, then the hub, its coloured
// disc and the mark at -5 to -7. The last three hang from root and not from the mask, so its sweep
// does not cut them.
Ref<OnlinePieChart> AddPie(Node panel, Ref<OnlineRanking> page, const ChartStyle& style) {
    const Node root = panel.AddChild("PieChart", {PIE_X, 0, -1});
    AddSprite(root, "pie_dish", {.at = {0, 0, 0}});
    const auto pie = root.Add<OnlinePieChart>();
    pie->onlineRanking = page;
    const Node mask = root.AddChild("Roulette", {0, 0, -2});
    pie->roulette = mask.Add<Mask>();
    pie->roulette->shape = Mask::Shape::Radial;
    pie->roulette->size = {PIE_SIZE, PIE_SIZE};
    // At zero the radial mask lets nothing through, so the slices stay unseen until the fill is
    // raised.
    pie->roulette->fillAmount = 0;
    // The name comes from OnlinePieChart, so the node and the code that knows it by name cannot
    // drift apart.
    pie->plate = mask.AddChild(OnlinePieChart::PLATE_NAME, {0, 0, -1});
    const auto slice = pie->plate.Add<Sprite>("pie_plate");
    slice->size = Vec2{PIE_SIZE, PIE_SIZE};
    slice->fill = Sprite::Fill::Radial;
    pie->plate.SetActive(false);

    AddSprite(root, "pie_hub", {.at = {0, 0, -5}});
    AddSprite(root, "pie_plate", {.at = {0, 0, -6}, .size = Vec2(HUB_DISC), .color = style.band});
    AddSprite(root, style.icon, {.at = {0, 0, -7}, .size = Vec2(HUB_MARK)});
    return pie;
}

// r counts from 0 at the top and sets the height, the plate's shade and the chip's colour. Row 2
// lies at -24, on the darker plate of the even rows, with the third slice's colour.
Ref<OnlineRankingData> AddRow(Node rows, int r, CHART_TYPE type) {
    const float y = FIRST_ROW_Y - ROW_STEP * static_cast<float>(r);
    const Node root = rows.AddChild("Row", {0, y, 0});
    const auto row = root.Add<OnlineRankingData>();
    row->ChartType = type;
    row->upSprite = "rank_up";
    row->downSprite = "rank_down";
    row->equalSprite = "rank_equal";
    kit::Panel(root, {.at = {ROW_LEFT + ROW_WIDTH / 2, 0, 0},
                      .size = {ROW_WIDTH, 40},
                      .surface = kit::Surface::Plate,
                      .color = r % 2 == 0 ? Color::Hex(0xF6EBD8) : Color::Hex(0xFFFDF7)});
    AddSprite(root, pictures::WHITE, {.at = {ROW_LEFT + 14, 0, -1}, .size = Vec2{14, 30}, .color = SLICE_COLORS[r]});
    // From the row's left edge, the rank may run from 34 to 104 and the item from 112 to 312,
    // which keeps both clear of each other and of the arrow centred at 342.
    row->rankText = AddText(root, "", {ROW_LEFT + 34, 0, -1}, kit::LeftAligned(kit::BodyStyle(28, 70)));
    row->itemText = AddText(root, "", {ROW_LEFT + 112, 0, -1}, kit::LeftAligned(kit::BodyStyle(30, 200)));
    row->rankImage = AddSprite(root, "rank_equal", {.at = {ROW_LEFT + ROW_WIDTH - 28, 0, -1}});
    return row;
}

// Rows are appended from the top down, so an index in rankList is also the row's place on the
// panel.
Ref<OnlineChart> AddChart(Node group, float y, Ref<OnlineRanking> page, const ChartStyle& style) {
    const Node panel = kit::Panel(group, {.at = {0, y, 0}, .size = CHART_SIZE});
    const Node root = panel.AddChild(style.name, {0, 0, -1});
    const auto chart = root.Add<OnlineChart>();
    chart->onlineRanking = page;
    chart->pieChart = AddPie(root, page, style);

    kit::Panel(root, {.at = {ROW_LEFT + ROW_WIDTH / 2, TITLE_Y, 0},
                      .size = {ROW_WIDTH, 46},
                      .surface = kit::Surface::Plate,
                      .color = style.band});
    AddText(root, style.title, {ROW_LEFT + ROW_WIDTH / 2, TITLE_Y, -1}, kit::CaptionStyle(28, ROW_WIDTH - 20));
    // The rows slide in from the right, under the panel's rim.
    const Node view = root.AddChild("Rows", {0, 0, -1});
    // Inset by 8 on each side, to 674 by 280. The mask sits on the rows' own node, so the title
    // and the pie, which hang from root, are not clipped by it.
    const auto clip = view.Add<Mask>();
    clip->size = {CHART_SIZE.x - 16, CHART_SIZE.y - 16};
    for (int r = 0; r < ROWS; ++r) chart->rankList.push_back(AddRow(view, r, style.type));
    return chart;
}

void AddNotice(Node root, Ref<Scene_Online> scene) {
    const Node notice = root.AddChild("OnlineRankingDialog", {0, 0, PAGE_DIALOG_Z});
    const auto dialog = notice.Add<OnlineRankingDialog>();
    scene->rankingDialog = dialog;
    dialog->Frame = notice.AddChild("Frame");
    kit::Backdrop(dialog->Frame);
    const Node window = notice.AddChild("RankingOpen", {0, 0, -10});
    // The enum's value is the index into the dialog array, so a window has to be stored under its
    // own type.
    dialog->dialog[static_cast<int>(OnlineRankingDialog::DIALOG_TYPE::RANKING_OPEN)] = window;
    kit::Panel(window, {.size = {600, 420}, .title = "おしらせ", .blocksTouches = true});
    dialog->message = AddText(window, "ランキングがはじまりました！\n毎日の勝利数で\n都道府県・部活・教科を競おう！",
                              {0, 30, -2}, kit::BodyStyle(30, 540));
    kit::Button(window, {.at = {0, -135, -2},
                         .size = {280, 96},
                         .icon = "icon_check",
                         .caption = "とじる",
                         .onClick = {dialog, &OnlineRankingDialog::ClickHide}});
    // The backdrop and the window are siblings and both start off, so showing the notice takes
    // switching on both.
    dialog->Frame.SetActive(false);
    window.SetActive(false);
}

}  // namespace

void AddRankingPage(Node root, Ref<Scene_Online> scene) {
    const Node page = root.AddChild("OnlineRanking", {0, 0, PAGE_Z});
    const auto ranking = page.Add<OnlineRanking>();
    ranking->sceneOnline = scene;
    scene->onlineRanking = ranking;
    // Copies all six colours, the rest's included, so the page works with the same ones as the
    // rows' chips.
    ranking->RankingColor.assign(SLICE_COLORS.begin(), SLICE_COLORS.end());
    // The builder is stored, not called, so no daily ranking is built along with the page.
    ranking->DailyRanking = BuildDailyRanking;
    ranking->Frame = page.AddChild("Frame");
    const Node frame = ranking->Frame;
    kit::Background(frame, "bg_notebook");

    ranking->textFrame = frame.AddChild("TextFrame", {0, 0, -10});
    kit::Heading(ranking->textFrame, {.at = {-40, HEADING_Y, 0}, .size = {400, 92}, .text = "今日のランキング"});
    kit::RoundButton(ranking->textFrame, {.at = {-303, HEADING_Y, 0},
                                          .tone = kit::Tone::Yellow,
                                          .icon = "icon_help",
                                          .caption = "ヘルプ",
                                          .onClick = {scene, &Scene_Online::ClickHelp}});

    // The chart frames stand at x and y zero and the height goes to the panel inside, so a frame
    // that has been moved returns to zero whichever chart it holds.
    ranking->addressFrame = frame.AddChild("AddressFrame", {0, 0, -20});
    ranking->addressChart =
        AddChart(ranking->addressFrame, CHART_Y[0], ranking,
                 {"AddressChart", "都道府県", CHART_TYPE::ADDRESS, Color::Hex(0x2F5D50), "icon_flag"});
    ranking->clubFrame = frame.AddChild("ClubFrame", {0, 0, -20});
    ranking->clubChart = AddChart(ranking->clubFrame, CHART_Y[1], ranking,
                                  {"ClubChart", "部活", CHART_TYPE::CLUB, kit::BLUE, "icon_shuttle"});
    ranking->subjectFrame = frame.AddChild("SubjectFrame", {0, 0, -20});
    ranking->subjectChart =
        AddChart(ranking->subjectFrame, CHART_Y[2], ranking,
                 {"SubjectChart", "教科", CHART_TYPE::SUBJECT, Color::Hex(0x9B6BE0), "icon_pencil"});

    ranking->buttonFrame = frame.AddChild("ButtonFrame", {0, 0, -12});
    // The three buttons are 220 wide and 235 apart, which leaves 15 between them.
    kit::Button(ranking->buttonFrame, {.at = {-235, BUTTONS_Y},
                                       .size = {220, BUTTON_HEIGHT},
                                       .tone = kit::Tone::Grey,
                                       .icon = "icon_back",
                                       .caption = "もどる",
                                       .onClick = {ranking, &OnlineRanking::ClickReturn}});
    kit::Button(ranking->buttonFrame, {.at = {0, BUTTONS_Y},
                                       .size = {220, BUTTON_HEIGHT},
                                       .tone = kit::Tone::Green,
                                       .icon = "icon_retry",
                                       .caption = "更新",
                                       .onClick = {ranking, &OnlineRanking::ClickGetRanking}});
    kit::Button(ranking->buttonFrame, {.at = {235, BUTTONS_Y},
                                       .size = {220, BUTTON_HEIGHT},
                                       .icon = "icon_trophy",
                                       .caption = "個人ランキング",
                                       .pulse = true,
                                       .onClick = {ranking, &OnlineRanking::ClickGetDairyRanking}});

    ranking->privacyPolicyButton = kit::Button(frame, {.at = {PRIVACY_AT.x, PRIVACY_AT.y, -10},
                                                       .size = PRIVACY_SIZE,
                                                       .tone = kit::Tone::Paper,
                                                       .icon = "icon_book",
                                                       .caption = "プライバシー",
                                                       .fontSize = 26,
                                                       .onClick = {ranking, &OnlineRanking::ClickPrivacyPolicy}})
                                       ->node;

    // The daily dialog lives beside the page, not in it: it stays open while the page slides away.
    ranking->dailyParent = page.AddChild("DailyParent", {0, 0, PAGE_DIALOG_Z - PAGE_Z});
    // Only Frame goes off. The page node with its component stays active, and so does DailyParent,
    // which is Frame's sibling.
    ranking->Frame.SetActive(false);
    AddNotice(root, scene);
}

}  // namespace brisken::online_templates
