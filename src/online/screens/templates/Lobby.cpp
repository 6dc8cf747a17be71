/*
 * Builds the lobby page at its resting layout and hands its nodes to OnlineMain, which the scene
 * then refers to. AddMap makes the map with its marker positions, cursor, edge lines and effects,
 * and AddCard makes the two player cards, which differ in colour, heading and the frame left
 * visible. Groups that move stay at (0, 0), with the resting places inside them, and the z values
 * decide what covers what, up to the haze in front of all. The scene and the reward list must
 * exist beforehand, as buttons are bound to them, and the finished page is left hidden.
 */
#include <array>

#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "online/screens/OnlineJapan.h"
#include "online/screens/OnlineJapanLine.h"
#include "online/screens/OnlineMain.h"
#include "online/screens/OnlineRewardListManager.h"
#include "online/screens/OnlineUser.h"
#include "online/screens/Scene_Online.h"
#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {
namespace {

// The map's own units, from its centre: the markers of tools/art/draw_online_lobby.py, by main town, in stored
// prefecture order; Okinawa stands in the inset, and abroad last, whose goals are out at sea.
// clang-format off
constexpr std::array<Vec2, 48> MARKERS{{
    {150, 171.6},   {94.2, 86.5},    {106.5, 49.5},   {98.1, 2.3},     {75, 50.2},      {82.8, 1.3},
    {86.1, -14.9},  {85.5, -61.4},   {68.4, -53.8},   {43.8, -59.7},   {58.5, -75.2},   {75.6, -85.5},
    {62.7, -82.8},  {55.5, -90.8},   {42.6, -9.9},    {-11.7, -49.5},  {-29.1, -53.1},  {-41.4, -70.3},
    {29.1, -83.8},  {17.4, -59.4},   {-21, -82.5},    {23.4, -106.3},  {-15, -102.3},  {-36, -118.8},
    {-46.5, -102.3}, {-60, -99},     {-62.4, -115.8}, {-78, -105.6},   {-53.1, -122.1}, {-66, -140.2},
    {-108, -92.4},  {-150, -99},     {-114, -110.6},  {-150, -122.1},  {-183, -133.7},  {-96, -141.9},
    {-108, -130.4}, {-144, -150.2},  {-126, -160.1},  {-210, -153.5},  {-223.5, -161.7}, {-231, -174.9},
    {-204, -183.2}, {-184.5, -165},  {-189, -201.3},  {-210, -219.5},  {-234, 186.6},   {-260, -200},
}};
// clang-format on
constexpr std::array<Vec2, 3> ABROAD_GOALS{{{-250, 235}, {270, -215}, {-270, -60}}};

// Measured inside the scaled map group: at 0.94 the map's centre comes to about y 254 on the page.
constexpr float MAP_Y = 270;
// The two cards meet edge to edge under the VS mark, so that neither hides a line of the other.
constexpr float MY_CARD_Y = -165, RIVAL_CARD_Y = 130, VS_X = 250;
// With a height of 290, the player's card spans -310 to -20 and the rival's -15 to 275, so a
// change of height means moving both cards and the plate below them.
constexpr Vec2 CARD_SIZE{640, 290};
constexpr Vec2 PEN_ANCHOR{-260, -45};
constexpr float LINE_WIDTH = 4;
// At 30 a second and at most 1.2 seconds of life, the rate keeps up to 36 sparkles alive; with the
// bursts of 8 that stays far below the effect's cap of 200.
constexpr int HAZE_BURST = 8;
constexpr float HAZE_RATE = 30;
// A veil lives 1 second and a new one starts every 0.5. With straight lines between the keys, the
// two alphas add up to 0.65 throughout: 0.65 and 0 at one's peak, 0.325 and 0.325 a quarter of a
// second later.
constexpr float VEIL_PERIOD = 0.5f, VEIL_ALPHA = 0.65f;
constexpr float VEIL_SIZE = 1600;  // beyond the widest and tallest screens
// The top row keeps its badge inside the screen; the map is drawn a little smaller to leave its captions room.
constexpr float TOP_ROW_Y = 588, MAP_SCALE = 0.94f;
constexpr float PROFILE_X = -285;
// The lowest row keeps clear of the banner at the screen's foot, which covers everything below y -578.
constexpr float PLATE_Y = -340, FIND_Y = -425, LOWEST_ROW_Y = -522;
// From its start at -150 a name may run to 270, which is 50 short of the card's right edge.
constexpr float NAME_WIDTH = 420;

// Makes one guide line from an edge of the map to its middle, and beside it a rule that holds the
// edge, the line and the cursor. `japan->target` must be set before the call, because the rule
// takes its reference here.
void AddLine(Node map, Ref<OnlineJapan> japan, OnlineJapanLine::STATE_TYPE edge) {
    using enum OnlineJapanLine::STATE_TYPE;
    const bool vertical = edge == UP || edge == BOTTOM;
    const float length = vertical ? OnlineJapanLine::HALF_HEIGHT : OnlineJapanLine::HALF_WIDTH;
    // Pivoted at its edge and stretched along its own x; the vertical two are turned to point inwards.
    At at = edge == UP       ? At{0, OnlineJapanLine::HALF_HEIGHT, -2}
            : edge == BOTTOM ? At{0, -OnlineJapanLine::HALF_HEIGHT, -2}
            : edge == LEFT   ? At{-OnlineJapanLine::HALF_WIDTH, 0, -2}
                             : At{OnlineJapanLine::HALF_WIDTH, 0, -2};
    // The sprite extends along +x from its left pivot: -90 turns that downwards from the top edge,
    // 90 upwards from the bottom, and 180 leftwards from the right. A wrong angle would run the
    // line off the map or along its edge.
    const float angle = edge == UP ? -90 : edge == BOTTOM ? 90 : edge == LEFT ? 0 : 180;
    const Node line = map.AddChild("Line", at);
    line.SetLocalEuler({0, 0, angle});
    AddSprite(line, pictures::WHITE,
              {.size = Vec2{length, LINE_WIDTH}, .color = Color::Hex(0xF0465A, 0.8f), .pivot = pivots::LEFT});
    const auto rule = map.AddChild("LineRule").Add<OnlineJapanLine>();
    rule->StateType = edge;
    rule->obj = line;
    rule->target = japan->target;
}

// Order matters inside: the cursor comes before the lines, whose rules refer to it, and the haze
// before its veil, which hangs below it. The caller stores the result in `main->japan`.
Ref<OnlineJapan> AddMap(Node group, Ref<OnlineMain> main) {
    const Node map = group.AddChild("Japan", {0, MAP_Y, 0});
    const auto japan = map.Add<OnlineJapan>();
    japan->onlineMain = main;
    japan->japan = AddSprite(map, "japan_map");
    const Node markers = map.AddChild("Markers");
    // The markers are bare positions without a picture. They are appended in table order, so the
    // index is the stored prefecture: 46 is Okinawa in the inset and 47 is abroad, whose three
    // goals go to a list of their own. Reordering MARKERS would send the cursor's users to the
    // wrong place.
    for (const Vec2& at : MARKERS) japan->addressObject.push_back(markers.AddChild("Address", {at.x, at.y, 0}));
    for (const Vec2& at : ABROAD_GOALS)
        japan->addressOtherObject.push_back(markers.AddChild("AddressOther", {at.x, at.y, 0}));

    // In front of the map at 0 and the lines at -2, so that the lines pass under the cursor.
    japan->target = map.AddChild("Target", {0, 0, -4});
    AddSprite(japan->target, "map_cursor");
    for (auto edge : {OnlineJapanLine::STATE_TYPE::UP, OnlineJapanLine::STATE_TYPE::BOTTOM,
                      OnlineJapanLine::STATE_TYPE::LEFT, OnlineJapanLine::STATE_TYPE::RIGHT})
        AddLine(map, japan, edge);

    // Hangs from the cursor, so the rings appear where it stands. They start 20 to 40 wide, grow
    // sixfold to 120 to 240, and fade out on the way. It waits for a call to play, like the haze.
    japan->targetEffect = AddParticles(japan->target,
                                       {.picture = "particle_ring",
                                        .duration = 1.5f,
                                        .playOnEnable = false,
                                        .burst = 6,
                                        .rate = 10,
                                        .shape = ParticleSettings::Shape::Circle,
                                        .lifetime = {0.6f, 0.9f},
                                        .speed = {5, 20},
                                        .size = {20, 40},
                                        .colors = {Color::Hex(0xFFD22E), Color::Hex(0xF0465A)},
                                        .colorOverLife = {{0, colors::WHITE}, {1, Color{1, 1, 1, 0}}},
                                        .sizeOverLife = {{0, 1.f}, {1, 6.f}},
                                        .blend = Blend::Additive},
                                       {0, 0, -6});
    // Covers the whole screen in white haze while the cards change places: sparkles over a flat veil, which whitens
    // the screen for a fraction of what as many more sparkles would cost to draw. Both start and stop together.
    japan->fadeEffect =
        AddParticles(map,
                     {.picture = "particle_sparkle",
                      .duration = 1,
                      .loop = true,
                      .playOnEnable = false,
                      .burst = HAZE_BURST,
                      .rate = HAZE_RATE,
                      .shape = ParticleSettings::Shape::Box,
                      .boxSize = {1100, 1500, 0},
                      .lifetime = {0.8f, 1.2f},
                      .speed = {40, 120},
                      .size = {280, 540},
                      .spin = {-90, 90},
                      .colorOverLife = {{0, Color{1, 1, 1, 0}}, {0.3f, colors::WHITE}, {1, Color{1, 1, 1, 0}}},
                      .worldSpace = true,
                      .maxParticles = 200},
                     {0, -MAP_Y, -60});
    // Each veil swells and fades over twice the loop, so that two overlap and together stay near one strength.
    AddParticles(japan->fadeEffect->node,
                 {.picture = pictures::WHITE,
                  .duration = VEIL_PERIOD,
                  .loop = true,
                  .playOnEnable = false,
                  .burst = 1,
                  .shape = ParticleSettings::Shape::Box,
                  .lifetime = 2 * VEIL_PERIOD,
                  .speed = 0,
                  .size = VEIL_SIZE,
                  .colorOverLife = {{0, Color{1, 1, 1, 0}}, {0.5f, Color{1, 1, 1, VEIL_ALPHA}}, {1, Color{1, 1, 1, 0}}},
                  .worldSpace = true,
                  .maxParticles = 2},
                 {0, 0, 1});
    return japan;
}

// What sets one card apart from the other. The band colours the lobby's plate, while the heading
// and the picture belong to the other frame, so each card shows just one of the two sets at a
// time.
struct CardStyle {
    const char* heading;
    const char* framePicture;
    Color band;
};

// Gives a card both of its dresses, active and at the same depth; the caller must hide one. The
// texts belong to the card itself, in front of both, so changing the dress leaves them alone. They
// start empty.
Ref<OnlineUser> AddCard(Node group, float y, float z, const CardStyle& style) {
    const Node root = group.AddChild("User", {0, y, z});
    const auto card = root.Add<OnlineUser>();
    kit::Panel(root, {.size = CARD_SIZE, .surface = kit::Surface::Paper});

    card->lobbyFrame = root.AddChild("LobbyFrame", {0, 0, -1});
    kit::Panel(card->lobbyFrame,
               {.at = {70, 110}, .size = {470, 54}, .surface = kit::Surface::Plate, .color = style.band});
    card->frame = root.AddChild("Frame", {0, 0, -1});
    AddSprite(card->frame, style.framePicture);
    AddText(card->frame, style.heading, {-232, 110, -1}, kit::CaptionStyle(26, 140));

    // Left-aligned texts start at their x, so position plus width gives the end. On the second
    // line the gender ends at -90, the age runs from -80 to 10 and the address from 30 to 190;
    // widening one means shifting the next.
    const auto left = [](float size, float width) { return kit::LeftAligned(kit::BodyStyle(size, width)); };
    card->textAchieve = AddText(root, "", {70, 110, -3}, kit::CaptionStyle(28, 440));
    card->textName = AddText(root, "", {-150, 44, -3}, left(40, NAME_WIDTH));
    card->textGender = AddText(root, "", {-150, 2, -3}, left(30, 60));
    card->textAge = AddText(root, "", {-80, 2, -3}, left(30, 90));
    card->textAddress = AddText(root, "", {30, 2, -3}, left(30, 160));
    card->textSubject = AddText(root, "", {-150, -36, -3}, left(30, 110));
    card->textClub = AddText(root, "", {-20, -36, -3}, left(30, 300));
    card->textBattle = AddText(root, "", {-150, -74, -3}, left(30, 200));
    card->textTactics = AddText(root, "", {-150, -110, -3}, left(26, 440));

    // The racket's place, in front of the texts at -3. It lies left of the text column, which
    // starts at -150.
    card->selectPenAnchor = root.AddChild("PenAnchor", {PEN_ANCHOR.x, PEN_ANCHOR.y, -8});
    return card;
}

}  // namespace

// The component sits on the page and the visible parts on its child Frame, so hiding the Frame
// leaves the component's own node active.
void AddLobby(Node root, Ref<Scene_Online> scene, Ref<OnlineRewardListManager> rewardList) {
    const Node page = root.AddChild("OnlineMain", {0, 0, PAGE_Z});
    const auto main = page.Add<OnlineMain>();
    main->sceneOnline = scene;
    scene->onlineMain = main;
    main->Frame = page.AddChild("Frame");
    const Node frame = main->Frame;
    kit::Background(frame, "bg_notebook");

    main->japanFrame = frame.AddChild("JapanFrame", {0, 0, -10});
    // The scale applies to z as well: the haze at -60 comes to -10 - 56.4 = -66.4, still in front
    // of the VS mark at -60. Below a scale of about 0.85 the mark would show through the veil.
    main->japanFrame.SetLocalScale(Vec3(MAP_SCALE));
    main->japan = AddMap(main->japanFrame, main);

    // The card's height is given to the card and not to this group, whose own position stays free
    // for sliding in from an offset.
    main->myUserFrame = frame.AddChild("MyUserFrame", {0, 0, -20});
    main->myUser = AddCard(main->myUserFrame, MY_CARD_Y, 0, {"あなた", "card_frame_blue", kit::BLUE});
    // The player's card opens in its lobby dress, the rival's in the framed one with its heading.
    main->myUser->frame.SetActive(false);

    // Twenty units in front of the player's card, whose racket anchor reaches -28, so that this
    // card passes over it when they cross.
    main->rivalUserFrame = frame.AddChild("RivalUserFrame", {0, 0, -40});
    main->rivalUser = AddCard(main->rivalUserFrame, RIVAL_CARD_Y, 0, {"対戦相手", "card_frame_red", kit::RED});
    main->rivalUser->lobbyFrame.SetActive(false);

    // At the cards' meeting on the right, where both are bare, so that it hides none of their lines.
    main->vs = frame.AddChild("VS", {VS_X, (MY_CARD_Y + RIVAL_CARD_Y) / 2, -60});
    // Its height works out at -17.5, the middle of the narrow gap between the cards.
    AddSprite(main->vs, "vs_mark");

    // The plate spans -368 to -312, just under the player's card, which ends at -310, and 9 units
    // above the find button.
    main->buttleNum = frame.AddChild("ButtleNum", {0, PLATE_Y, -12});
    kit::Panel(main->buttleNum, {.size = {600, 56}, .surface = kit::Surface::Plate, .color = Color::Hex(0x2F5D50)});
    main->remainingText = AddText(main->buttleNum, "", {0, 0, -1}, kit::CaptionStyle(27, 570));

    // These three buttons share a group and so move or hide together; the top row's buttons hang
    // from the Frame and are kept one by one.
    main->buttonFrame = frame.AddChild("ButtonFrame", {0, 0, -12});
    kit::Button(main->buttonFrame, {.at = {0, FIND_Y},
                                    .size = {440, 96},
                                    .icon = "icon_globe",
                                    .caption = "対戦相手を探す",
                                    .pulse = true,
                                    .onClick = {main, &OnlineMain::ClickFind}});
    // The row's lower edge is at -562, 16 units above the banner. The two buttons leave 30 between
    // them.
    kit::Button(main->buttonFrame, {.at = {-165, LOWEST_ROW_Y},
                                    .size = {300, 80},
                                    .tone = kit::Tone::Grey,
                                    .icon = "icon_back",
                                    .caption = "もどる",
                                    .onClick = {main, &OnlineMain::ClickReturn}});
    kit::Button(main->buttonFrame, {.at = {165, LOWEST_ROW_Y},
                                    .size = {300, 80},
                                    .tone = kit::Tone::Blue,
                                    .icon = "icon_trophy",
                                    .caption = "ランキング",
                                    .onClick = {main, &OnlineMain::ClickRanking}});

    // In from the corner, so that its long caption keeps 24 units from the screen's edge.
    main->profileBt = kit::RoundButton(frame, {.at = {PROFILE_X, TOP_ROW_Y, -12},
                                               .tone = kit::Tone::Green,
                                               .icon = "icon_pencil",
                                               .caption = "プロフィール",
                                               .onClick = {main, &OnlineMain::ClickProfile}})
                          ->node;
    // A child of the profile button, so it follows that button and disappears with it.
    main->newAchieveIcon = kit::Badge(main->profileBt, {.at = {34, 40, -2}, .size = {80, 36}, .angle = 12}).node;
    // Far enough from the profile button that their captions do not meet.
    main->helpBt = kit::RoundButton(frame, {.at = {-160, TOP_ROW_Y, -12},
                                            .tone = kit::Tone::Yellow,
                                            .icon = "icon_help",
                                            .caption = "ヘルプ",
                                            .onClick = {scene, &Scene_Online::ClickHelp}})
                       ->node;
    // Bound to the reward list and not to the lobby's component, which is why the reward dialogs
    // are built before this page.
    main->rewardBt = kit::RoundButton(frame, {.at = {303, TOP_ROW_Y, -12},
                                              .tone = kit::Tone::Purple,
                                              .icon = "icon_gift",
                                              .caption = "勝利報酬",
                                              .onClick = {rewardList, &OnlineRewardListManager::ClickRewardList}})
                         ->node;
    // Hidden last, once the whole page hangs below it; showing this one node brings everything
    // back, except what was switched off on its own.
    main->Frame.SetActive(false);
}

}  // namespace brisken::online_templates
