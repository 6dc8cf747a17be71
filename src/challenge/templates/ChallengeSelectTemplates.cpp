/*
 * Builds the stage selection screen and the result panel, and registers the builders of the
 * challenge mode under their template names. BuildChallengeSelect creates the screen component
 * first, since the pages, arrows and buttons bind their taps to it and store their nodes in it.
 * The pages come from a callback given to the scrolling list, and each carries stage cards, a lock
 * cover and a hidden announcement layout. The result is put together in the same way around
 * ChallengeResult. Most positions derive from the card grid's constants, so what lies over the
 * cards follows them when the grid moves.
 */
#include "challenge/templates/ChallengeSelectTemplates.h"
#include "challenge/templates/ChallengeTemplates.h"
#include "challenge/templates/stages/Area0Stages.h"
#include "challenge/templates/stages/Area1Kit.h"
#include "challenge/templates/stages/LaterAreas.h"

#include <fmt/core.h>

#include "challenge/ChallengeData.h"
#include "challenge/ChallengeResult.h"
#include "challenge/ChallengeSelectAreaBase.h"
#include "challenge/ChallengeSelectButton.h"
#include "challenge/Scene_ChallengeSelect.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"
#include "frame/LoadingManager.h"
#include "frame/kit/Kit.h"
#include "frame/scroll/ScrollManager.h"
#include "menus/HavePointDisplay.h"
#include "menus/Thumbnail.h"
#include "menus/templates/MenuParts.h"

namespace brisken {
namespace challenge_templates {

// Defined in ChallengeCatalogue.cpp and declared in no header. It has to stay outside the unnamed
// namespace below, or this would declare a different function that has no definition.
void BuildChallengeData(Node root);

namespace {

using kit::Surface;
using kit::Tone;

constexpr float PAGE_PITCH = 860;  // the next page stays out of the widest view
constexpr float LIST_Y = 20, LIST_HEIGHT = 840;
constexpr float PAGER_Y = -470;
constexpr float AREA_HEADING_Y = 375;
constexpr Vec2 AREA_HEADING_SIZE{340, 92};
constexpr float ARROW_X = 236;  // beside the area's heading, which they change
// The catalogue's six stages to an area make three rows. The lock cover and the announcement card
// are sized for exactly three, so another column count means changing them too.
constexpr int COLUMNS = 2;
// The pitch exceeds the card by 20 across and 14 down, which is the gap between neighbouring
// cards.
constexpr Vec2 CARD_SIZE{310, 236}, CARD_PITCH{330, 250};
constexpr float FIRST_ROW_Y = 200;
// Over the three rows of stage cards, from the first one's top to the last one's foot.
constexpr Vec2 COMING_SOON_SIZE{620, 2 * CARD_PITCH.y + CARD_SIZE.y};
// The middle row's centre, 200 - 250 = -50. With a height of 736 the card then spans y = 318 down
// to -418, the same as the three rows.
constexpr float COMING_SOON_Y = FIRST_ROW_Y - CARD_PITCH.y;
constexpr Vec2 PHOTO_SIZE{282, 160};
constexpr At PHOTO_AT{0, 22};
constexpr float COVER_Z = -6;  // before the stage buttons, whose taps it takes
const Color COVER_COLOR = Color::Hex(0x2A2440, 0.78f);
const Color EMPTY_PHOTO_COLOR = Color::Hex(0xE9DFCF);
// The result's row of round buttons, and its rain, which falls behind the buttons and in front of the backdrop.
constexpr float SHARE_ROW_Y = -350, SHARE_PITCH = 190;
constexpr float RAIN_Z = 5;

// Shared by the unlock effect and the result's cheer. It does not play on enable, so whoever holds
// the effect has to start it. The speed given is the upper end and the slowest particles get 40%
// of it: 1100 gives 440 to 1100.
ParticleSettings Sparkles(int count, float speed) {
    return {.picture = "particle_star",
            .playOnEnable = false,
            .burst = count,
            .shape = ParticleSettings::Shape::Circle,
            .radius = 40,
            .lifetime = {0.6f, 1.1f},
            .speed = {speed * 0.4f, speed},
            .size = {30, 60},
            .angle = {0, 360},
            .spin = {-300, 300},
            .gravity = {0, -500, 0},
            .drag = 3,
            .colors = {kit::YELLOW, kit::YELLOW, kit::ORANGE_LIT, kit::WHITE},
            .sizeOverLife = {{0.55f, 1.f}, {1, 0.f}}};
}

// Appends to two parallel lists of the page, challengeSelectButton and clearMark. A stage's index
// fits both only because BuildPage calls this once per stage, in ascending order from 0.
void AddStageButton(Ref<Scene_ChallengeSelect> screen, Ref<ChallengeSelectAreaBase> page, Node parent, int stage) {
    const int row = stage / COLUMNS, column = stage % COLUMNS;
    // Subtracting 0.5 puts the two columns evenly about the centre. Stage 3 is row 1, column 1, so
    // it lands at x = 330 * 0.5 = 165 and y = 200 - 250 = -50.
    const At at{CARD_PITCH.x * (column - 0.5f), FIRST_ROW_Y - CARD_PITCH.y * row};
    const Node root = parent.AddChild(fmt::format("StageButton{}", stage), at);
    const auto button = page->challengeSelectButton.emplace_back(root.Add<ChallengeSelectButton>());
    // The tap passes on only the stage's index within the page. The area is not part of it,
    // because a page is built without knowing which area it will show.
    button->buttonFrame = kit::PictureButton(
        root,
        {.size = CARD_SIZE, .pressScale = 1.04f, .onClick = {screen, &Scene_ChallengeSelect::ClickStageButton, stage}});
    // The card hangs from the button's frame, so it moves and scales together with it.
    const Node card = kit::Panel(button->buttonFrame->node, {.size = CARD_SIZE, .surface = Surface::Card});
    // What shows while the stage has no picture.
    AddSprite(card, pictures::WHITE, {.at = PHOTO_AT, .size = PHOTO_SIZE, .color = EMPTY_PHOTO_COLOR});
    AddSprite(card, "icon_shuttle", {.at = PHOTO_AT, .color = kit::WHITE.WithAlpha(0.35f), .scale = 1.4f});
    // One unit in front of the placeholder, so a picture hides it without the placeholder having
    // to be switched off.
    button->buttonFrame->node.AddChild("Thumbnail", At(PHOTO_AT.x, PHOTO_AT.y, -1)).Add<Thumbnail>(PHOTO_SIZE);
    // Indices start at 0 and the numbers shown to the player at 1.
    AddText(card, fmt::format("ステージ <color=#FF6C00>{}</color>", stage + 1), {0, -88},
            kit::ChalkStyle(30, 0, kit::INK));
    // Comes out at (121, 88), inside the card's upper right corner. Its z of -3 keeps it in front
    // of the thumbnail at -1.
    page->clearMark.push_back(
        AddSprite(card, "challenge_clear_mark", {.at = {CARD_SIZE.x / 2 - 34, CARD_SIZE.y / 2 - 30, -3}})->node);
}

void AddLockCover(Ref<ChallengeSelectAreaBase> page, Node parent) {
    // The grid measures 640 by 736; the extra 20 lets the cover reach 10 units past it on each
    // side, so no card's edge shows.
    const Vec2 size{CARD_PITCH.x + CARD_SIZE.x + 20, 2 * CARD_PITCH.y + CARD_SIZE.y + 20};
    const At at{0, FIRST_ROW_Y - CARD_PITCH.y, COVER_Z};
    const Node cover = page->lockObj = kit::Panel(
        parent, {.at = at, .size = size, .surface = Surface::Plate, .color = COVER_COLOR, .blocksTouches = true});
    page->lockSprite = AddSprite(cover, "challenge_lock", {.at = {0, 130, -1}})->node;
    // The number of stages is written into the text, unlike the price on the button below, which
    // is formatted from its constant. If the unlocking rule changes, this line has to change with
    // it.
    AddText(cover, "前のエリアで\n4ステージクリアすると\n解放されます", {0, -36, -1}, kit::CaptionStyle(34, 560));
    kit::Button(cover, {.at = {0, -210, -1},
                        .size = {420, 104},
                        .tone = Tone::Yellow,
                        .icon = "coin",
                        .caption = fmt::format("{}Pで解放", ChallengeSelectAreaBase::CHALLENGE_UNLOCK_POINT),
                        .onClick = {page, &ChallengeSelectAreaBase::ClickLockButton}});
}

// Laid out as an area's page: the heading between the arrows, the card where the stage buttons stand, clear of them.
void AddComingSoon(Node parent) {
    kit::Heading(parent, {.at = {0, AREA_HEADING_Y}, .size = AREA_HEADING_SIZE, .text = "準備中"});
    const Node panel = kit::Panel(parent, {.at = {0, COMING_SOON_Y}, .size = COMING_SOON_SIZE});
    AddSprite(panel, "builders", {.at = {0, 140}});
    AddText(panel, "新しいエリアを\nただいま準備しています。\nお楽しみに！", {0, -180}, kit::BodyStyle(34, 540));
}

// Every page gets both layouts, with the announcement switched off, so the same page can stand for
// an area or for the closing announcement by switching two nodes.
void BuildPage(Ref<Scene_ChallengeSelect> screen, Node root) {
    const auto page = root.Add<ChallengeSelectAreaBase>();
    const Node normal = page->normalPage = root.AddChild("Normal");
    // Left empty, since the area is not known yet; the heading has to be filled in through
    // areaText.
    page->areaText = kit::Heading(normal, {.at = {0, AREA_HEADING_Y}, .size = AREA_HEADING_SIZE, .text = ""}).text;
    // The ascending order matters: it is what makes a position in the page's lists equal to the
    // stage's index.
    for (int stage = 0; stage < ChallengeData::STAGE_ONESET_NUM; ++stage) AddStageButton(screen, page, normal, stage);
    AddLockCover(page, normal);

    page->comingSoonPage = root.AddChild("ComingSoon");
    AddComingSoon(page->comingSoonPage);
    page->comingSoonPage.SetActive(false);
}

void AddPages(Ref<Scene_ChallengeSelect> screen) {
    const auto list = screen->scrollManager = AddSideList(screen->node, LIST_Y, LIST_HEIGHT);
    list->isAutoScrollAnchor = true;
    list->autoScrollNeedLength = 40;
    list->isRepeatScroll = true;
    list->repeatInterval = PAGE_PITCH;
    // The list gets a builder in place of finished pages. The lambda holds its own copy of the
    // screen's reference, so it stays usable after this function has returned.
    list->repeatObject = [screen](Node root) { BuildPage(screen, root); };
}

void AddPager(Ref<Scene_ChallengeSelect> screen) {
    const Node pager = screen->node.AddChild("Pager", {0, PAGER_Y});
    // The arrows hang from the screen and not from a page, so they stay put while the pages
    // scroll. The heading's y counts from the list's centre, so LIST_Y is added to bring them
    // level with it: 20 + 375 = 395.
    const Node arrows = screen->node.AddChild("Arrows", {0, LIST_Y + AREA_HEADING_Y});
    screen->leftArrow = kit::RoundButton(arrows, {.at = {-ARROW_X, 0},
                                                  .size = kit::MIN_TOUCH_SIZE,
                                                  .tone = Tone::Blue,
                                                  .icon = "icon_left",
                                                  .onClick = {screen, &Scene_ChallengeSelect::ClickLeftArrow}})
                            ->node;
    screen->rightArrow = kit::RoundButton(arrows, {.at = {ARROW_X, 0},
                                                   .size = kit::MIN_TOUCH_SIZE,
                                                   .tone = Tone::Blue,
                                                   .icon = "icon_right",
                                                   .onClick = {screen, &Scene_ChallengeSelect::ClickRightArrow}})
                             ->node;
    kit::RoundButton(pager, {.at = {-296, 0},
                             .tone = Tone::Blue,
                             .icon = "icon_home",
                             .caption = "タイトル",
                             .onClick = {screen, &Scene_ChallengeSelect::ClickTitleButton}});
    // Opposite the title's button, in the developers' colour.
    screen->debugAreaOpenButton = kit::RoundButton(pager, {.at = {296, 0},
                                                           .tone = Tone::Purple,
                                                           .icon = "icon_check",
                                                           .caption = "全解放",
                                                           .onClick = {screen, &Scene_ChallengeSelect::DebugAreaOpen}})
                                      ->node;
    // Stays hidden unless something switches it on through the node stored in the screen.
    screen->debugAreaOpenButton.SetActive(false);
}

// No area lists them yet, so they stay hidden where they are.
void AddCollaboButtons(Ref<Scene_ChallengeSelect> screen) {
    // The middle row of cards in the screen's coordinates, 200 + 20 - 250 = -30. The z of -8 is
    // nearer than the lock cover's -6.
    const Node holder = screen->node.AddChild("Collabo", {0, FIRST_ROW_Y + LIST_Y - CARD_PITCH.y, -8});
    // One button for each row of the table, all in the same place, so no more than one should show
    // at a time. The index bound to the tap is also the button's position in mCollaboAppButton.
    for (int no = 0; no < std::ssize(Scene_ChallengeSelect::COLLABO_APP_ROWS); ++no) {
        const Node button =
            kit::Button(holder, {.size = {420, 104},
                                 .tone = Tone::Purple,
                                 .icon = "icon_gift",
                                 .caption = "コラボステージ",
                                 .onClick = {screen, &Scene_ChallengeSelect::ClickCollaboAppButton, no}})
                ->node;
        button.SetActive(false);
        screen->mCollaboAppButton.push_back(button);
    }
}

void BuildResultButtons(Ref<ChallengeResult> result, Node root) {
    result->retryBtn = kit::Button(root, {.at = {0, -10},
                                          .size = {430, 104},
                                          .tone = Tone::Green,
                                          .icon = "icon_retry",
                                          .caption = "もう一度",
                                          .onClick = {result, &ChallengeResult::ClickRetryBtn}})
                           ->node;
    // Hidden until it is wanted. The rows beneath have fixed positions, so they do not move
    // whether this button shows or not.
    result->retryBtn.SetActive(false);
    kit::Button(root, {.at = {0, -130},
                       .size = {430, 112},
                       .icon = "icon_play",
                       .caption = "つぎへ",
                       .pulse = true,
                       .onClick = {result, &ChallengeResult::ClickNextBtn}});
    // Two buttons of 320 centred at -170 and 170 leave a gap of 20 between them.
    kit::Button(root, {.at = {-170, -245},
                       .size = {320, 96},
                       .tone = Tone::Blue,
                       .icon = "icon_flag",
                       .caption = "ステージ選択",
                       .onClick = {result, &ChallengeResult::ClickChallengeBtn}});
    kit::Button(root, {.at = {170, -245},
                       .size = {320, 96},
                       .tone = Tone::Blue,
                       .icon = "icon_home",
                       .caption = "タイトル",
                       .onClick = {result, &ChallengeResult::ClickTitleBtn}});
    kit::RoundButton(root, {.at = {-SHARE_PITCH, SHARE_ROW_Y},
                            .tone = Tone::Blue,
                            .icon = "icon_share",
                            .caption = "Twitter",
                            .onClick = {result, &ChallengeResult::ClickTwitterBtn}});
    kit::RoundButton(root, {.at = {0, SHARE_ROW_Y},
                            .tone = Tone::Green,
                            .icon = "icon_chat",
                            .caption = "LINE",
                            .onClick = {result, &ChallengeResult::ClickLineBtn}});
    result->screenShotBtn = kit::RoundButton(root, {.at = {SHARE_PITCH, SHARE_ROW_Y},
                                                    .tone = Tone::Yellow,
                                                    .icon = "icon_camera",
                                                    .caption = "写真",
                                                    .onClick = {result, &ChallengeResult::ClickScreenShotBtn}})
                                ->node;
    // Shrunk to nothing instead of being switched off: the node stays active, and raising its
    // scale is enough to make it appear.
    result->screenShotBtn.SetLocalScale({0, 0, 1});
}

void BuildResultEffects(Ref<ChallengeResult> result, Node root, At markAt) {
    // A copy of the shared sparkles, larger and faster, at 520 to 1300, whose colours can be
    // replaced without touching the unlock effect.
    ParticleSettings cheer = Sparkles(46, 1300);
    cheer.colors = {kit::YELLOW, kit::BLUE, kit::RED, kit::GREEN, kit::ORANGE_LIT, kit::WHITE};
    // Bursts from the mark's own position, three units in front of it, since the mark stands at z
    // = -2.
    result->resultMarkEffect[0] = AddParticles(root, cheer, {markAt.x, markAt.y, -5});
    // The rain starts from a flat line as wide as the background, at y = 700. Unlike the cheer it
    // loops, so once started it goes on until it is stopped.
    result->resultMarkEffect[1] = AddParticles(root,
                                               {.picture = "particle_streak",
                                                .duration = 1.5f,
                                                .loop = true,
                                                .playOnEnable = false,
                                                .rate = 24,
                                                .shape = ParticleSettings::Shape::Box,
                                                .boxSize = {BACKGROUND_SIZE.x, 0, 0},
                                                .lifetime = {1.2f, 1.6f},
                                                .speed = {700, 900},
                                                .size = {30, 44},
                                                .colors = {Color::Hex(0xAEB9EE, 0.7f), Color::Hex(0xD5F0FF, 0.7f)},
                                                .facing = ParticleSettings::Facing::Velocity},
                                               {0, 700, RAIN_Z});
    // The half turn points the emitter downward; without it the streaks would leave the line
    // upward.
    result->resultMarkEffect[1]->node.SetLocalEuler({0, 0, 180});
}

// The native ad below it reaches up to y = -417, and the stage's buttons stand along the top edge above the mark.
void BuildChallengeResult(Node top) {
    constexpr At MARK_AT{0, 410, -2};
    const auto result = top.Add<ChallengeResult>();
    // Everything visible hangs from this child at popup depth, while the component sits on the
    // template's own root.
    const Node root = top.AddChild("Layer", {0, 0, kit::depth::SCREEN_POPUP});
    // At z = 10 the backdrop lies behind the rain at 5 and the buttons at 0, so it dims only what
    // is behind the panel.
    kit::Backdrop(root, {.z = 10, .alpha = 0.62f});
    result->resultMark = AddUiSprite(root, "challenge_result_0", {.at = MARK_AT});
    result->characterAnchor = root.AddChild("Navigator", {0, 165});
    // Whatever is placed under the anchor is drawn at 46% of its size, with no change to the thing
    // itself.
    result->characterAnchor.SetLocalScale({0.46f, 0.46f, 1});
    BuildResultEffects(result, root, MARK_AT);
    BuildResultButtons(result, root);
}

}  // namespace
}  // namespace challenge_templates

void BuildChallengeSelect(Node root) {
    using namespace challenge_templates;
    // Created before anything else, because all the parts below that react to taps take a
    // reference to it.
    const auto screen = root.Add<Scene_ChallengeSelect>();
    kit::Background(root, "bg_classroom");
    kit::Heading(root, {.text = "チャレンジ"});
    kit::BackButton(root, {screen, &Scene_ChallengeSelect::ClickReturnButton});
    const kit::Labelled counter = kit::Counter(root, {.at = {0, 496}, .width = 300});
    // The display sits on the counter's node but writes through a separate field, so the counter's
    // text has to be handed to it as well.
    screen->pointDisplay = counter.node.Add<HavePointDisplay>();
    screen->pointDisplay->havePointText = counter.text;
    AddPages(screen);
    AddPager(screen);
    AddCollaboButtons(screen);
    // Centred on the middle row in the screen's coordinates, y = 20 + 200 - 250 = -30, which is
    // the lock cover's centre, and at z = -20 in front of it.
    screen->unlockEffect = AddParticles(root, Sparkles(36, 1100), {0, LIST_Y + FIRST_ROW_Y - CARD_PITCH.y, -20});
}

// Only ties names to builders; nothing is built here, so it has to run before one of these names
// is asked for. The data scene and the result take their names from the classes' constants, while
// the two scene slots are plain strings that must be spelled the same wherever they are loaded.
void RegisterChallengeSelectTemplates() {
    Templates::Register(LoadingManager::DATA_SCENE, challenge_templates::BuildChallengeData);
    Templates::Register(ChallengeResult::TEMPLATE, challenge_templates::BuildChallengeResult);
    RegisterArea0Stages();
    Templates::Register("Scene_ChallengeSelect", BuildChallengeSelect);
    Templates::Register("Scene_Challenge", BuildChallengeScene);
    area1::RegisterStages();
    area2::RegisterStages();
    area3::RegisterStages();
    area4::RegisterStages();
}

}  // namespace brisken
