/*
 * Builds the result screen under one root as two halves that share a single Result component: a
 * sheet for a solo run and a board for a match of two. BuildResult adds the component first,
 * because the helpers write the nodes, sprites and buttons they create straight into its fields
 * and bind clicks to its methods. The helpers place things and fill in opening pictures and
 * captions; the live numbers are left to Result, which reaches them through those fields. Both
 * halves end up inactive, so nothing shows until one is switched on.
 */
#include "frame/effects/SpriteColorSetter.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/ObjectStress.h"
#include "match/GameSetBoard.h"
#include "match/Result.h"
#include "match/templates/Builders.h"
#include "match/templates/Celebrations.h"
#include "match/templates/ScoreParts.h"

namespace brisken::match_templates {
namespace {

using kit::Tone;

constexpr float DIM_ALPHA = 0.74f;
// Shared by the retry button and the return button, which stand at the same spot in the match half
// and so need the same size.
constexpr Vec2 MAIN_BUTTON{430, 112};

// The first digit sits on the holder's origin and the rest run to the right, so the row is not
// centred by itself. With a pitch of 92 a pair stands at 0 and 92, its middle at 46; centring it
// means moving the holder to -46.
Result::Digits AddAreaDigits(Node holder, float pitch, float scale) {
    Result::Digits digits;
    for (int place = 0; place < std::ssize(digits); ++place) {
        digits[place] = AddSprite(holder, "area_number_00", {.at = {pitch * place, 0}, .scale = scale});
    }
    return digits;
}

// Returns the row rather than its texts, so that the caller can hang the value on it, in
// coordinates counted from the row's middle.
Node AddRow(Node sheet, float y, std::string_view icon, std::string_view caption) {
    const Node row = kit::Panel(sheet, {.at = {0, y}, .size = {590, 92}, .surface = kit::Surface::Inset});
    AddSprite(row, icon, {.at = {-246, 0}, .scale = 0.9f});
    AddText(row, caption, {-204, 0}, kit::LeftAligned(kit::ChalkStyle(34, 0, kit::INK)));
    return row;
}

// Positions are counted from the middle of the sheet. It is 640 high, so its top edge is at 320
// and the title at 326 straddles that edge.
void AddRunSheet(Ref<Result> result, Node root) {
    const Node sheet = kit::Panel(root, {.at = {0, 215}, .size = {670, 640}});
    result->captionTitle = AddSprite(sheet, "result_title", {.at = {0, 326, -2}})->node;

    const Node board = kit::Panel(sheet, {.at = {0, 86}, .size = {590, 310}, .surface = kit::Surface::Chalkboard});
    result->captionCurrentArea = AddSprite(board, "result_reached", {.at = {0, 92}})->node;
    result->captionCurrentArea.Add<SpriteColorSetter>();
    result->rootSingleCurrentSpriteRoot = board.AddChild("Wreath", {0, -26});
    for (float side : {-1.f, 1.f}) {
        // The picture is mirrored for the right side: side = -1 gives x = -196 and scale 1, side =
        // 1 gives x = 196 and scale -1.
        AddSprite(result->rootSingleCurrentSpriteRoot, "result_laurel", {.at = {side * 196, 0}})->scale.x = -side;
    }
    result->rootSingleCurrentAreaNum = board.AddChild("Area", {0, -34});
    result->arraySingleCurrentSpAreaNum = AddAreaDigits(result->rootSingleCurrentAreaNum, 92, 1);

    // The board ends at 86 - 155 = -69. Rows are 92 high, so this one spans -84 to -176 and the
    // next -190 to -282, which still fits above the sheet's lower edge at -320.
    const Node best = AddRow(sheet, -130, "icon_trophy", "最高エリア").AddChild("Place", {180, 0});
    result->rootSingleRecordAreaNum = best.AddChild("Best");
    result->arraySingleRecordSpAreaNum = AddAreaDigits(result->rootSingleRecordAreaNum, 52, 0.54f);
    result->textGetPoint =
        AddText(AddRow(sheet, -236, "coin", "獲得ポイント"), "", {164, 2}, kit::CaptionStyle(54, 220, kit::YELLOW));

    result->spNewRecordMark = AddSprite(sheet, "result_record", {.at = {250, 196, -3}});
    // Hangs on the root instead of the sheet, so its position does not depend on where the sheet
    // stands.
    result->objRecordEffectRoot = root.AddChild("RecordEffect", {0, 0, -10});
    AddConfetti(result->objRecordEffectRoot, 690);
}

void AddShareButtons(Ref<Result> result, Node twitter, Node line) {
    kit::RoundButton(
        twitter,
        {.tone = Tone::Blue, .icon = "icon_share", .caption = "Twitter", .onClick = {result, &Result::ClickTwitter}});
    kit::RoundButton(
        line, {.tone = Tone::Green, .icon = "icon_chat", .caption = "LINE", .onClick = {result, &Result::ClickLINE}});
}

void BuildSingleRoot(Ref<Result> result, Node root) {
    kit::Backdrop(root, {.z = 10, .alpha = DIM_ALPHA});
    AddRunSheet(result, root);

    // A button scales its own object when pressed, so each pops in on a holder.
    const auto holder = [&](At at) { return result->arrayAnimButton.emplace_back(root.AddChild("Pop", at)); };
    // The lambda returns the Node by value, so a handle stays good when arrayAnimButton grows. The
    // list follows the order of the calls below: retry, title, racket, the two share holders, then
    // the points button. Moving a call changes that order.
    kit::Button(holder({0, -190}), {.size = MAIN_BUTTON,
                                    .icon = "icon_retry",
                                    .caption = "もう一度",
                                    .onClick = {result, &Result::ClickRetryBtn}});
    kit::Button(holder({-170, -322}), {.size = {320, 96},
                                       .tone = Tone::Green,
                                       .icon = "icon_home",
                                       .caption = "タイトル",
                                       .onClick = {result, &Result::ClickTitleBtn}});
    kit::Button(holder({170, -322}), {.size = {320, 96},
                                      .tone = Tone::Blue,
                                      .icon = "icon_racket",
                                      .caption = "ラケット",
                                      .onClick = {result, &Result::ClickRacketSeleBtn}});
    // Two declarators run strictly left to right, so twitter enters arrayAnimButton before line.
    // As arguments of one call their order would be unspecified.
    const Node twitter = holder({-200, -465}), line = holder({200, -465});
    AddShareButtons(result, twitter, line);

    // The frame takes the click, while the picture on top is a sprite of its own, so ObjectStress
    // is given that sprite's node and not the button's.
    const auto points =
        kit::PictureButton(holder({0, -465}), {.size = {192, 144}, .onClick = {result, &Result::ClickPoingGet}});
    result->pointGetButton = AddSprite(points->node, "pointget_2");
    result->pointGetButtonExpand = result->pointGetButton->node.Add<ObjectStress>();
    result->pointGetButtonExpand->mSprite = {result->pointGetButton->node};
}

// The ad at the bottom reaches up to y = -417.
void BuildMatchRoot(Ref<Result> result, Node root) {
    result->backFade = kit::Backdrop(root, {.z = 10, .alpha = DIM_ALPHA})->node;
    // The outcome rides on the effect's anchor, which comes down to y = 0 when there is no board below it.
    const Node outcome = result->multiEffectAnchor = root.AddChild("Outcome", {0, 130, 5}).AddChild("Anchor", {0, 290});
    // Both sprites follow the anchor. It starts at 130 + 290 = 420 on the root, and with the
    // anchor at y = 0 they would be centred around 130.
    result->multiPlayerNoText = AddSprite(outcome, "1P_result", {.at = {-186, -32, -1}, .scale = 0.94f});
    result->multiResultText = AddSprite(outcome, "win", {.at = {146, 0, -1}, .scale = 0.94f});

    result->setBoard = AddSetBoard(root, {.at = {0, 70}});
    // Without isProduction the set board adds no dash of its own, which leaves this place between
    // the two player numbers free for the versus mark.
    AddSprite(result->setBoard->showAnchor, "score_versus", {.at = SET_BOARD_DASH_AT, .scale = 1.3f});

    const Node buttons = result->multiBtnAnchor = root.AddChild("Buttons");
    kit::Button(buttons, {.at = {0, -200},
                          .size = MAIN_BUTTON,
                          .icon = "icon_retry",
                          .caption = "もう一度",
                          .pulse = true,
                          .onClick = {result, &Result::ClickRetryBtn}});
    // The lower edge is at -332 - 96 / 2 = -380, clear of the ad's top at -417. A lower or taller
    // button has 37 units to spare.
    kit::Button(buttons, {.at = {-170, -332},
                          .size = {320, 96},
                          .tone = Tone::Green,
                          .icon = "icon_home",
                          .caption = "タイトル",
                          .onClick = {result, &Result::ClickTitleBtn}});
    kit::Button(buttons, {.at = {170, -332},
                          .size = {320, 96},
                          .tone = Tone::Blue,
                          .icon = "icon_gear",
                          .caption = "対戦設定",
                          .onClick = {result, &Result::ClickGameSeleBtn}});
    // Takes the very place of the retry button, so the two would overlap if shown together. It
    // hangs on the root, outside multiBtnAnchor, and can therefore stay when that group is hidden.
    result->returnBtn = kit::Button(root, {.at = {0, -200},
                                           .size = MAIN_BUTTON,
                                           .icon = "icon_back",
                                           .caption = "もどる",
                                           .pulse = true,
                                           .onClick = {result, &Result::ClickReturnBtn}})
                            ->node;
}

}  // namespace

// The component sits on the root itself, so switching its two halves off does not switch it off.
void BuildResult(Node root) {
    const auto result = root.Add<Result>();
    // Index 0 is the solo run and index 1 the match; the two build calls rely on this order.
    result->arrayRoot = {root.AddChild("Run", {0, 0, RESULT_Z}), root.AddChild("Match", {0, 0, RESULT_Z})};
    BuildSingleRoot(result, result->arrayRoot[0]);
    BuildMatchRoot(result, result->arrayRoot[1]);
    for (Node part : result->arrayRoot) part.SetActive(false);
}

}  // namespace brisken::match_templates
