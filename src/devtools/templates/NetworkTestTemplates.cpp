#include <array>

#include "devtools/NetworkTest.h"
#include "devtools/templates/DevtoolsTemplates.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "platform/Platform.h"

namespace brisken {
namespace {

constexpr bool IS_DEVELOPER_BUILD = BRISKEN_DEBUG_TOOLS;

constexpr Vec2 BUTTON_SIZE{220, 88};
constexpr float BUTTON_TOP_Y = -282, BUTTON_PITCH = 100;  // the lowest row stays above the banner's strip
constexpr std::array<float, 3> BUTTON_X{-235, 0, 235};
// From under the heading to above the buttons, 25 units in from the sides.
constexpr float BOARD_Y = 160;
constexpr Vec2 BOARD_SIZE{700, 750};
constexpr float RECORD_HEADING_Y = 332, RECORD_TOP_Y = 308, RECORD_X = 168;  // on the board
constexpr float INFO_Y = -140;  // the clock and the code field, under the records' 19 lines and inside the frame
constexpr float FIELD_X = 170;
constexpr Vec2 FIELD_SIZE{300, 80};
constexpr float RECORD_SIZE = 26, RECORD_LINE_SPACING = 1.12f, RECORD_WIDTH = 320;

struct TestButton {
    const char* caption;
    void (NetworkTest::*onClick)();
};
constexpr std::array<TestButton, 9> BUTTONS{{
    {"時刻", &NetworkTest::ClickTime},
    {"新規登録", &NetworkTest::ClickSignUp},
    {"ログイン", &NetworkTest::ClickLogin},
    {"引き継ぎ", &NetworkTest::ClickTakeOver},
    {"更新", &NetworkTest::ClickUpdate},
    {"対戦相手", &NetworkTest::ClickFindRival},
    {"対戦結果", &NetworkTest::ClickBattleResult},
    {"県別集計", &NetworkTest::ClickGetProfileRanking},
    {"今日の順位", &NetworkTest::ClickGetDailyRanking},
}};

Ref<Text> AddRecord(Node board, float x, std::string_view heading) {
    AddText(board, heading, {x, RECORD_HEADING_Y, -1}, kit::ChalkStyle(30, RECORD_WIDTH, kit::YELLOW));
    TextStyle style = kit::ChalkStyle(RECORD_SIZE, RECORD_WIDTH);
    style.pivot = pivots::TOP;
    style.align = TextAlign::Left;
    style.lineSpacing = RECORD_LINE_SPACING;
    return AddText(board, "", {x, RECORD_TOP_Y, -1}, style);
}

}  // namespace

bool HasDeveloperTools() {
    return IS_DEVELOPER_BUILD;
}

// The whole screen, above whatever opened it: the two records on a chalkboard, the clock, the code field, the
// buttons.
void BuildNetworkTest(Node root) {
    const auto test = root.Add<NetworkTest>();
    test->takeOverId = Platform::GetSettings().takeOverCode;
    // Close behind its own parts, so that it covers whatever the screen was opened over.
    kit::Backdrop(root, {.z = 30, .alpha = 0});
    kit::Background(root, "bg_classroom")->node.SetLocalPosition({0, 0, 40});
    const Node board =
        kit::Panel(root, {.at = {0, BOARD_Y, -5}, .size = BOARD_SIZE, .surface = kit::Surface::Chalkboard});
    kit::Heading(root, {.at = {40, 590, -10}, .size = {420, 84}, .text = "通信テスト"});
    test->myDataText = AddRecord(board, -RECORD_X, "自分");
    test->rivalDataText = AddRecord(board, RECORD_X, "対戦相手");
    test->clockText = AddText(root, "", {-RECORD_X, INFO_Y, -10}, kit::CaptionStyle(40, 300));

    // Typed, the code replaces the setting's; either way only a mark a character shows.
    test->takeOverField = kit::InputField(root, {.at = {FIELD_X, INFO_Y, -10}, .size = FIELD_SIZE, .fontSize = 30});
    test->takeOverField->textComponent->node.SetActive(false);
    test->takeOverMask = AddText(test->takeOverField->node, "", {0, 0, -2}, kit::BodyStyle(28, FIELD_SIZE.x - 30));

    for (size_t i = 0; i < BUTTONS.size(); ++i) {
        const size_t row = i / BUTTON_X.size();
        const float x = BUTTON_X[i % BUTTON_X.size()], y = BUTTON_TOP_Y - BUTTON_PITCH * static_cast<float>(row);
        kit::Button(root, {.at = {x, y, -10},
                           .size = BUTTON_SIZE,
                           .tone = i % 2 ? kit::Tone::Blue : kit::Tone::Green,
                           .caption = BUTTONS[i].caption,
                           .onClick = {test, BUTTONS[i].onClick}});
    }
    kit::BackButton(root, {test, &NetworkTest::ClickClose}, {-303, 590, -10});
}

void RegisterDevtoolsTemplates() {
    if (IS_DEVELOPER_BUILD) Templates::Register("NetworkTest", BuildNetworkTest);
}

}  // namespace brisken
