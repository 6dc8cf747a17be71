/*
 * Builds the whole match scene: the field and audience first, then a LayoutManager with a HUD root
 * for each of four modes, and the hints, boards, balloons and banners that lie over them. The
 * helpers create nodes and store handles to them in the LayoutManager or in a component of their
 * own, which is how the running match finds its parts. Score boards and pause buttons are also
 * gathered in one list on the way, and that list goes to the thumbnail capture at the end.
 */
#include "devtools/templates/DevtoolsTemplates.h"
#include "frame/kit/Kit.h"
#include "match/Balloon.h"
#include "match/ControlHintManager.h"
#include "match/GameSetBoard.h"
#include "match/LayoutManager.h"
#include "match/Scene_MainGame.h"
#include "match/ScoreBoard.h"
#include "match/ScoreBoardMulti.h"
#include "match/ScoreSprite.h"
#include "match/templates/Builders.h"
#include "match/templates/ScoreParts.h"
#include "rally/templates/MatchField.h"

namespace brisken::match_templates {
namespace {

constexpr float TOP_ROW_Y = 584;
// Seen from above, the court leaves only a strip free on either side.
constexpr float SIDE_STRIP_X = 322;

// The default place is the corner. The board for two people passes its own, in the free strip at
// the side. The node is returned so that callers can add it to their HUD list.
Node AddPauseButton(Ref<LayoutManager> layout, Node parent, At at = kit::CORNER_BUTTON_AT) {
    return kit::RoundButton(
               parent, {.at = at, .size = 88, .icon = "icon_pause", .onClick = {layout, &LayoutManager::ClickPause}})
        ->node;
}

Ref<ScoreBoard> AddScoreBoard(Node parent, std::string_view opponent) {
    const Node panel =
        kit::Panel(parent, {.at = {0, TOP_ROW_Y}, .size = {440, 124}, .surface = kit::Surface::Chalkboard});
    const auto board = panel.Add<ScoreBoard>();
    AddSprite(panel, "score_dash", {.scale = 0.5f});
    for (int no = 0; no < 2; ++no) {
        // Number 0 is the player, on the left, and number 1 the opponent, on the right. Pictures
        // stand at -162 and 162, cards at -70 and 70.
        const float sign = no == 0 ? -1 : 1;
        AddSprite(panel, no == 0 ? "you" : opponent, {.at = {sign * 162, 0}, .scale = 0.58f});
        // The text is a child of the card, so it moves with the card.
        const Node card = AddFlipCard(panel, no, {sign * 70, 0}, {108, 88})->node;
        board->arraySinglePointText[no] = AddText(card, "0", {0, 4}, kit::CaptionStyle(56, 90));
    }
    return board;
}

// Each half is upright for its own player, and runs from the net towards them.
ScoreBoardMulti::Side AddBoardHalf(Node board, int racketNo) {
    // The half's origin is the net, in the middle of the board, and its parts have negative y.
    // TurnRound makes the same offsets run the other way for racket 1, so one layout serves both
    // players.
    const Node half = board.AddChild("Half");
    if (racketNo == 1) TurnRound(half);

    ScoreBoardMulti::Side side;
    const Node card = AddFlipCard(half, racketNo, {0, -42}, {74, 76})->node;
    side.pointSprite = AddScoreSprite(card, {0, 4}, Digits::Small);
    side.pointSprite->node.SetLocalScale({0.44f, 0.44f, 1});

    side.gameSprite = AddSprite(half, "point_0", {.at = {-19, -106}});
    AddText(half, "/", {0, -105}, kit::CaptionStyle(28));
    side.gameMaxSprite = AddSprite(half, "point_1", {.at = {19, -106}});
    // Rows fall at -154, -208 and -262, inside the 296 that half of the chalkboard offers. A slot
    // and its cross share a place, and the same index in both lists means the same row.
    for (int game = 0; game < 3; ++game) {
        const At at{0, -154 - 54 * game};
        side.setSprite.push_back(AddSprite(half, "game_slot", {.at = at}));
        side.setCrossSprite.push_back(AddSprite(half, "game_cross", {.at = at}));
    }
    return side;
}

// The multi root holds two complete layouts, one for two people and one against the CPU. They
// overlap, so they are meant to be shown one at a time, and multiLayoutAnchor lists them in that
// order.
void BuildMultiRoot(Ref<LayoutManager> layout, Node root, std::vector<Node>& hud) {
    const Node twoPeople = root.AddChild("TwoPeople"), againstCpu = root.AddChild("AgainstCpu");
    layout->multiLayoutAnchor = {twoPeople, againstCpu};

    const Node board = twoPeople.AddChild("ScoreBoardMulti", {-SIDE_STRIP_X, 0});
    // The wooden plate is 12 larger than the chalkboard both ways, which leaves a frame 6 wide
    // around it.
    kit::Panel(board, {.size = {92, 604}, .surface = kit::Surface::Plate, .color = kit::WOOD});
    kit::Panel(board, {.size = {80, 592}, .surface = kit::Surface::Plate, .color = kit::CHALKBOARD});
    layout->scoreBoardMulti = board.Add<ScoreBoardMulti>();
    layout->scoreBoardMulti->sides = {AddBoardHalf(board, 0), AddBoardHalf(board, 1)};
    layout->scoreBoardMultiCpuBattle = AddScoreBoard(againstCpu, "cpu");
    // Boards and buttons of both layouts go in, but not the two layout nodes above them.
    hud.insert(hud.end(), {board, AddPauseButton(layout, twoPeople, {SIDE_STRIP_X, 0}),
                           layout->scoreBoardMultiCpuBattle->node, AddPauseButton(layout, againstCpu)});
}

// Carries the handles back to AddModeRoots, which stores them in the network fields or the
// tournament fields of the LayoutManager.
struct RivalHud {
    Node move;
    Ref<Text> title, name;
    Ref<ScoreBoard> board;
};

RivalHud AddRivalHud(Ref<LayoutManager> layout, Node root, std::vector<Node>& thumbnailHud) {
    RivalHud hud{.move = root.AddChild("RivalPlate"), .board = AddScoreBoard(root, "rival")};
    // The plate spans x -345 to 245 and is 1 nearer, so it covers the 440 wide score board in the
    // same row while RivalPlate is at its starting place. It has a node of its own so that it can
    // move without the board.
    const Node plate = kit::Panel(hud.move, {.at = {-50, TOP_ROW_Y, -1}, .size = {590, 128}});
    AddSprite(plate, "rival", {.at = {-224, 0}, .scale = 0.75f});
    hud.title = AddText(plate, "", {44, 28}, kit::BodyStyle(28, 430, kit::ORANGE_SHADE));
    hud.name = AddText(plate, "", {44, -16}, kit::ChalkStyle(44, 430, kit::INK));
    thumbnailHud.insert(thumbnailHud.end(), {hud.move, hud.board->node, AddPauseButton(layout, root)});
    return hud;
}

// `hud` gathers the boards and buttons, which stay active while the root of their mode comes and goes.
void AddModeRoots(Ref<LayoutManager> layout, std::vector<Node>& hud) {
    const auto addRoot = [&](const char* name) { return layout->node.AddChild(name, {0, 0, HUD_Z}); };
    const Node single = addRoot("Single"), multi = addRoot("Multi");
    const Node network = addRoot("Network"), tournament = addRoot("Tournament");
    // The position in this list tells the modes apart: 0 single, 1 multi, 2 network, 3 tournament.
    // Keep the order when a root is added.
    layout->arrayLayoutRoot = {single, multi, network, tournament};

    layout->scoreBoard = AddScoreBoard(single, "cpu");
    hud.insert(hud.end(), {layout->scoreBoard->node, AddPauseButton(layout, single)});
    // Created for the single root alone, and hidden until the match is lost.
    layout->loseText = AddSprite(single, "banner_lose", {.at = {0, 40}, .scale = 0.95f})->node;
    layout->loseText.SetActive(false);

    BuildMultiRoot(layout, multi, hud);

    // Network and tournament have the same HUD, built twice, because each root needs nodes and
    // handles of its own.
    const RivalHud online = AddRivalHud(layout, network, hud);
    layout->rootNetworkMove = online.move;
    layout->opponentNickname = online.title;
    layout->opponentPlayerName = online.name;
    layout->scoreBoardNetwork = online.board;

    const RivalHud bracket = AddRivalHud(layout, tournament, hud);
    layout->rootTournamentMove = bracket.move;
    layout->opponentNicknameTournament = bracket.title;
    layout->opponentPlayerNameTournament = bracket.name;
    layout->scoreBoardTournament = bracket.board;
}

Ref<ControlHintManager> AddTossHint(Node hud) {
    const auto hint = hud.AddChild("TossHint", {0, 0, HUD_Z}).Add<ControlHintManager>();
    // The two anchors are empty nodes that mark the ends of the finger's path, 270 straight up.
    // The finger itself starts transparent.
    hint->tossHintMoveAnchors = {hint->node.AddChild("From", {40, -400}), hint->node.AddChild("To", {40, -130})};
    hint->singleFinger = AddSprite(hint->node, "toss_finger", {.color = kit::WHITE.WithAlpha(0)});
    return hint;
}

void AddSetBoards(Ref<LayoutManager> layout) {
    layout->gameSetBoardSingle = AddSetBoard(layout->node, {.at = {0, 30, OVERLAY_Z}, .isProduction = true});
    // For two players there is a board each, the near one first in the list. The far one is turned
    // round to be upright for the player opposite, and both are reduced to 0.82 to fit one above
    // the other.
    for (float y : {-170.f, 170.f}) {
        const auto board = AddSetBoard(layout->node, {.at = {0, y, OVERLAY_Z}, .isProduction = true});
        board->node.SetLocalScale({0.82f, 0.82f, 1});
        if (y > 0) TurnRound(board->node);
        layout->gameSetBoardMulti.push_back(board);
    }
}

Ref<Balloon> AddBalloons(Node hud) {
    struct Place {
        At at;
        Color color;
        bool isUpsideDown;
    };
    constexpr Color NEAR_INK = Color::Hex(0x1668B5), FAR_INK = Color::Hex(0xC92540);
    // Indexed by balloon type: 0 is near, 1 is far and upright, 2 is far and turned round. If
    // TYPE_NUM grows without a new row here, the language fills the gap with a default entry and
    // gives no error.
    constexpr Place PLACES[Balloon::TYPE_NUM] = {
        {{-110, -400}, NEAR_INK, false}, {{130, 440}, FAR_INK, false}, {{110, 400}, FAR_INK, true}};
    constexpr float HEIGHT = 92;

    const auto balloon = hud.AddChild("Balloons", {0, 0, BALLOON_Z}).Add<Balloon>();
    for (int type = 0; type < Balloon::TYPE_NUM; ++type) {
        const Place& place = PLACES[type];
        // The picture, tail and text hang on this root, so placing, turning or hiding it takes
        // them along.
        const Node root = balloon->arrayRootBalloon[type] = balloon->node.AddChild("Balloon", place.at);
        if (place.isUpsideDown) TurnRound(root);
        balloon->arraySpBalloon[type] = AddSprite(root, "balloon", {.size = Vec2(200, HEIGHT)});
        AddSprite(root, "balloon_tail", {.at = {0, -HEIGHT / 2 - 9}});
        // The lettering takes its size from Balloon::TEXT_OFFSET, so a change to that constant
        // shows here too.
        balloon->arrayText[type] = AddText(root, "", {0, 1}, kit::ChalkStyle(Balloon::TEXT_OFFSET, 0, place.color));
    }
    return balloon;
}

void AddBanners(Ref<LayoutManager> layout) {
    const Node banners = layout->node.AddChild("Banners", {0, 0, BANNER_Z});
    // A banner starts both inactive and transparent, so showing one takes two steps: activate it
    // and raise its alpha.
    const auto add = [&](const char* picture, float y) {
        const Node banner =
            AddSprite(banners, picture, {.at = {0, y}, .color = kit::WHITE.WithAlpha(0), .scale = 0.95f})->node;
        banner.SetActive(false);
        return banner;
    };
    // The three game banners share one place, since one of them is shown for the game at hand. The
    // start banner is 160 lower and leaves room for them.
    layout->startGameSprite = {add("banner_game_0", 150), add("banner_game_1", 150), add("banner_game_2", 150)};
    layout->gameStart = add("banner_start", -10);
    layout->gamePoint = add("banner_game_point", 60);
    layout->matchPoint = add("banner_match_point", 60);
    layout->finishGame = add("banner_finish", 40);
}

}  // namespace

void BuildMatchScene(Node root) {
    BuildMatchField(root);
    AddAudience(root);

    const auto layout = root.AddChild("LayoutManager").Add<LayoutManager>();
    // Filled by AddModeRoots and moved into the capture at the end, so nothing may use it after
    // that.
    std::vector<Node> hud;
    AddModeRoots(layout, hud);
    layout->controlHintManager = AddTossHint(layout->node);
    layout->scoreDisplay = AddScoreDisplay(layout->node);
    AddSetBoards(layout);
    layout->balloon = AddBalloons(layout->node);
    // An empty node that holds effects at their layer, between the balloons and the banners.
    layout->rootEffect = layout->node.AddChild("RootEffect", {0, 0, EFFECT_Z});
    AddBanners(layout);

    // On the root, so that it is enabled after the managers that it sets up, and the capture after the match.
    root.Add<Scene_MainGame>();
    AddThumbnailScreenShot(root, std::move(hud));
}

}  // namespace brisken::match_templates
