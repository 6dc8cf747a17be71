// Finding a way through the menus from wherever the game happens to be.
#include <algorithm>

#include <fmt/core.h>

#include "challenge/Scene_Challenge.h"
#include "data/GameSaveData.h"
#include "driver/Driver.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "frame/SceneManager.h"
#include "menus/racket/Scene_RacketSelect.h"
#include "menus/title/Scene_Title.h"
#include "online/client/ZedovNetwork.h"

namespace brisken {
namespace {

using screen_reader::ButtonView;

// A search of 400 rounds with 10 frames each runs for at least 4000 frames before it gives up.
constexpr int FRAMES_A_ROUND = 10;
constexpr int MAX_ROUNDS = 400;
constexpr int MAX_TRIES = 20;

// These are tried before the buttons of a route, in each search. Of several that show, the one
// listed first is tapped, so the order here is a priority.
constexpr std::string_view CLOSE_BUTTONS[] = {
    "ClickCloseGetPointDialog",
    "CloseListDialog",
    "ClickCloseGift",
    "ClickClose",
    "ClickSkip",
    "ClickCancelBtn",
    "ClickCloseHelp",
    "ClickCloseHelpButton",
    "ClickCloseBtn",
    "CloseCpuStrengthDialog",
    "DialogContract",
    "ClickScreenShotNoButton",
    "ClickDialogButton",
    "NativeAdManager::ClickStart",  // not the gacha's, which pays for a draw
    "ClickSkipButton",
    "ClickItem5Detail(-1)",  // a racket of the five drawn, shown large
    "CloseDialog",
    "OnlineServerDialog::ToStart",  // past the service's notice
    "OnlineAchieveList::Hide",
    "OnlineProfileList::Hide",
    "OnlineDailyRanking::Hide",
};
// The order is a priority here too: ClickTitleButton is taken before a return or pause button that
// shows beside it.
constexpr std::string_view WAY_HOME[] = {"ClickTitleButton",
                                         "ClickTitleBtn",
                                         "ClickReturnButton",
                                         "ClickReturnBtn",
                                         "ClickPause",
                                         "ClickPauseBtn",
                                         "ClickClearConditionsDialog",
                                         "ClickHide",
                                         "GachaResult::ClickTitle",
                                         "GachaTitle::ClickReturn",
                                         "ClickReturn",
                                         "ClickFailureTitle",
                                         "OnlineResultManager::ClickCloseButton"};

// A route does not record how far it has come. Each round taps the first of its names that shows,
// so a search can begin midway and one name can serve on several screens.
constexpr std::string_view WAY_INTO_RUN[] = {"ClickSingleButton", "ClickDecisionButton", "ClickAreaSelectButton"};
constexpr std::string_view WAY_INTO_LOCAL_MATCH[] = {"ClickMultiButton",       "ClickCpuStrengthDecisionButton",
                                                     "ClickDecisionBtn",       "ClickDecisionButton",
                                                     "ClickTableSelectButton", "ClickRacketSelectButton"};

constexpr std::string_view WAY_INTO_STAGE_SELECT[] = {"ClickChallengeButton"};
constexpr std::string_view WAY_INTO_STAGE[] = {"ClickClearConditionsDialog"};
constexpr std::string_view WAY_INTO_GACHA[] = {"ClickGachaButton"};
// This route and the tournament's share their first button and part at ClickEventBtn, with 0 here
// and 1 there.
constexpr std::string_view WAY_INTO_ONLINE_BATTLE[] = {"ClickEventButton", "ClickEventBtn(0)", "ClickOk",  "ClickEntry",
                                                       "ClickFind",        "ClickPoint",       "ClickHide"};
constexpr std::string_view WAY_INTO_TOURNAMENT_MATCH[] = {"ClickEventButton", "ClickEventBtn(1)", "ClickStartBtn"};
constexpr Vec2 FREE_SPACE = {375, 300};  // where a tap moves the navigator's talk on
constexpr int ERRAND_ROUNDS = MAX_ROUNDS;

// The outer loop runs over the names, so their order decides and not that of the views: with
// ClickCloseBtn and ClickSkip both showing, CLOSE_BUTTONS yields ClickSkip. The pointer leads into
// `views` and is valid as long as that vector is; it is null if nothing matches.
const ButtonView* FirstOf(std::span<const std::string_view> names, const std::vector<ButtonView>& views) {
    for (const std::string_view name : names) {
        const auto view = std::ranges::find_if(views, [name](const ButtonView& each) { return each.HasName(name); });
        if (view != views.end()) return &*view;
    }
    return nullptr;
}

// It says yes to every question but whether to quit.
const ButtonView* Answer(const std::vector<ButtonView>& views) {
    // The comparison with `declines` covers both cases. Normally it is false and the first dialog
    // button not captioned いいえ (no) is taken, which also closes a dialog with a single button.
    // While the question whether to quit shows, it is true and いいえ itself is taken.
    const bool declines = screen_reader::ShowsText("ゲームを終了しますか");
    const auto view = std::ranges::find_if(views, [declines](const ButtonView& each) {
        return each.owner == "DMButton" && each.HasCaption("いいえ") == declines;
    });
    return view == views.end() ? nullptr : &*view;
}

// The scene's name is checked first, so the title object is asked for only while the title is the
// current scene. A time scale of 0 counts as not clear.
bool IsTitleClear() {
    if (screen_reader::SceneName() != "TITLE" || Time::Scale() == 0) return false;
    const Ref<Scene_Title> title = SceneManager::Instance()->GetSceneObject(SceneType::TITLE).Get<Scene_Title>();
    return title && title->IsLoginBonusFinished() && title->IsActive();
}

}  // namespace

// For ways that must succeed: it throws where TryWay returns false. GoHome relies on it, so the
// Start methods that return a bool can still throw on their way to the title.
void Driver::FindWay(std::span<const std::string_view> route, const std::function<bool()>& isThere,
                     std::string_view what) {
    if (!TryWay(route, isThere, MAX_ROUNDS)) throw DriveError(fmt::format("found no way to {}", what));
}

// Looks at the screen afresh each round and makes at most one move. Questions come first, then
// popups, then the test for arrival, then the route. So a condition that holds beneath a popup or
// during a fade does not count yet, and once it counts no further route button is tapped.
bool Driver::TryWay(std::span<const std::string_view> route, const std::function<bool()>& isThere, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        const std::vector<ButtonView> views = screen_reader::TappableButtons();
        const ButtonView* next = Answer(views);
        if (!next) next = FirstOf(CLOSE_BUTTONS, views);
        if (!next && !screen_reader::IsFading() && isThere()) return true;
        if (!next) next = FirstOf(route, views);

        if (next) {
            // The result is not needed: a click that did not land leaves the button on the screen,
            // and a later round tries again.
            Click(*next);
        } else if (screen_reader::SceneName() == "MINI_GAME") {
            Drag({150, 350}, {600, 350}, FRAMES_A_ROUND);  // a roulette that has begun must be spun
        } else if (screen_reader::SceneName() == "TOURNAMENT") {
            TapAt(FREE_SPACE);
        }
        Step(FRAMES_A_ROUND);
    }
    return false;
}

void Driver::FindWayToScene(std::span<const std::string_view> route, std::string_view scene) {
    FindWay(
        route, [scene] { return screen_reader::SceneName() == scene; }, scene);
}

void Driver::DismissPopups() {
    WaitForScene("TITLE");
    // With an empty route the search taps nothing but answers and close buttons until the title is
    // clear.
    FindWay({}, IsTitleClear, "close the title's popups");
}

void Driver::GoHome() {
    Step(FRAMES_A_ROUND);  // a button that was just released has yet to click
    FindWay(
        WAY_HOME, [] { return IsTitleClear() && screen_reader::FindButton("ClickSingleButton"); }, "the title");
}

// Everybody owns that one.
void Driver::ChooseFirstRacket() {
    FindWay(
        {}, [] { return screen_reader::FindButton("ClickRacket").has_value(); }, "the rackets");
    // The swipes run at the height of a racket, so that they land on the list.
    const float y = screen_reader::FindButton("ClickRacket")->center.y;
    // Each swipe goes from left to right, which pulls the list towards its first racket, and a
    // second's wait follows before the next look. Twenty swipes are the limit; after them the tap
    // below still waits for the button.
    for (int swipe = 0; swipe < MAX_TRIES && !screen_reader::FindButton("ClickRacket(0)"); ++swipe) {
        Drag({100, y}, {650, y}, FRAMES_A_ROUND);
        Wait(1);
    }
    // A help just closed shrinks away for a moment, and the list takes no tap until it has gone: the racket that was
    // stored, which may be locked, would stay chosen.
    WaitUntil(
        [] {
            const Ref<Scene_RacketSelect> select =
                SceneManager::Instance()->GetSceneObject(SceneType::RACKET_SELECT).Get<Scene_RacketSelect>();
            // No scene object also ends the wait, since there is nothing to ask.
            return !select || select->IsActive();
        },
        PATIENCE, "the rackets to take a tap");
    Tap("ClickRacket(0)");
}

void Driver::StartRun() {
    GoHome();
    // A suspended run is resumed without the menus.
    FindWay(
        WAY_INTO_RUN, [] { return screen_reader::SceneName() != "TITLE"; }, "a run");
    // The racket is chosen before the route goes on, because ClickDecisionButton is part of it and
    // could confirm the stored racket.
    if (screen_reader::SceneName() == "RACKET_SELECT") ChooseFirstRacket();
    FindWayToScene(WAY_INTO_RUN, "MAIN_GAME");
}

void Driver::StartLocalMatch(int people) {
    GoHome();
    FindWayToScene(WAY_INTO_LOCAL_MATCH, "MULTI_MENU");
    // The buttons count from 0, so two people take ClickModeButton(1).
    Tap(fmt::format("ClickModeButton({})", people - 1));
    FindWayToScene(WAY_INTO_LOCAL_MATCH, "RACKET_SELECT");
    ChooseFirstRacket();
    // With two people each picks a racket, so this chooses and confirms again for as long as the
    // prompt to select a racket shows. With one person the loop is skipped and the route below
    // taps the decision button.
    for (int tries = 0; people == 2 && tries < MAX_TRIES && screen_reader::ShowsText("のラケットを選択"); ++tries) {
        ChooseFirstRacket();
        Tap("ClickDecisionButton");
    }
    FindWayToScene(WAY_INTO_LOCAL_MATCH, "MAIN_GAME");
}

bool Driver::StartChallengeStage(int stage) {
    GoHome();
    FindWayToScene(WAY_INTO_STAGE_SELECT, "CHALLENGE_SELECT");
    const std::string button = fmt::format("ClickStageButton({})", stage);
    // The empty route just waits, closing popups, for the stage's button. One that does not become
    // tappable within the rounds gives false.
    const bool isChosen = TryWay(
        {}, [&button] { return screen_reader::FindButton(button).has_value(); }, ERRAND_ROUNDS);
    if (!isChosen) return false;
    Tap(button);
    return TryWay(
        WAY_INTO_STAGE, [] { return screen_reader::SceneName() == "CHALLENGE" && Scene_Challenge::IsGameStart; },
        ERRAND_ROUNDS);
}

bool Driver::StartGachaDraw(bool isFive) {
    GoHome();
    FindWayToScene(WAY_INTO_GACHA, "GACHA");
    // Read before a draw button is tapped, as the draw is recognised by the balance falling below
    // this value.
    const int points = GameSaveData::GetHavePoint();
    const std::string_view draw[] = {isFive ? "ClickStart5Gacha" : "GachaTitle::ClickStart"};
    return TryWay(
        draw, [points] { return GameSaveData::GetHavePoint() < points; }, ERRAND_ROUNDS);
}

bool Driver::StartOnlineBattle() {
    GoHome();
    return TryWay(
        WAY_INTO_ONLINE_BATTLE, [] { return screen_reader::SceneName() == "MAIN_GAME"; }, ERRAND_ROUNDS);
}

// The tournament takes only players who have an online profile.
bool Driver::StartTournamentMatch() {
    GoHome();
    // Without a profile the online battle's route is followed first, just until the sign-up
    // preference is set. That ends somewhere in the online menus, so the second GoHome is needed
    // before the tournament's route can start.
    if (Prefs::GetInt(ZedovNetwork::DEFINE_SIGN_UP) == 0) {
        const bool isSignedUp = TryWay(
            WAY_INTO_ONLINE_BATTLE, [] { return Prefs::GetInt(ZedovNetwork::DEFINE_SIGN_UP) != 0; }, ERRAND_ROUNDS);
        if (!isSignedUp) return false;
        GoHome();
    }
    return TryWay(
        WAY_INTO_TOURNAMENT_MATCH, [] { return screen_reader::SceneName() == "MAIN_GAME"; }, ERRAND_ROUNDS);
}

}  // namespace brisken
