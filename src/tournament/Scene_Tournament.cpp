/*
 * Opens the bracket screen and decides which tournament it should show. OnEnable blanks the
 * screen, then goes straight to Resume after a match or after joining, and otherwise asks the
 * network for rivals first. That answer is stored, weighed against the calendar, and leads either
 * to Resume or to the opening production. TakeCalendarDecision passes its outcome on through the
 * saved level, startBtnType and message flags, so it has to run before Resume. A tap in the
 * opening production reloads this scene with startPrefecturalCompe set, which closes the circle.
 */
#include "tournament/Scene_Tournament.h"

#include "data/GameDataParams.h"
#include "data/PrefsAccess.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/SceneManager.h"
#include "frame/SimpleDialogBase.h"
#include "frame/widgets/UiSlicedController.h"
#include "match/CharacterManager.h"
#include "online/client/ZedovNetwork.h"
#include "promotion/AdManager.h"
#include "tournament/OpenProduction.h"
#include "tournament/TournamentLine.h"
#include "tournament/TournamentRewardDialog.h"
#include "tournament/TournamentSaveData.h"
#include "tournament/TournamentUser.h"
#include "tournament/TournamentUserData.h"

namespace brisken {
namespace {

using GameSaveData::TournamentType;
using RESULT = ReturnData::RESULT;

constexpr float DEFAULT_FADE_TIME = 0.5f;
constexpr float RESULT_ANIMATION_DELAY = 1;
// Rounds are indexed from 0, so this is the last round's index. TakeCalendarDecision also uses it
// as the limit for the elapsed days.
constexpr int FINAL_ROUND = Scene_Tournament::ROUND_NUM - 1;
constexpr int SHORT_NAME = 3;  // characters that the plate's laid-out width holds, and one more
constexpr float WIDENING_PER_CHARACTER = 0.1f;

const char* HeadlinePicture(TournamentType type) {
    switch (type) {
        case TournamentType::REGIONAL_COMPE: return "underlay45";
        case TournamentType::NATIONAL_COMPE: return "underlay46";
        default: return "underlay44";
    }
}

// Only 0 and 1 are results; another stored value means that the battle is still undecided.
bool IsDecided(int result) {
    return result == 0 || result == 1;
}

Ref<AudioManager> Audio() {
    return AudioManager::Instance();
}

}  // namespace

int Scene_Tournament::TournamentPtNo() {
    return Prefs::GetInt(PREF_TOURNAMENT_PT_NO);
}

void Scene_Tournament::OnEnable() {
    isAlreadyFinishNextTournament = isEndScene = false;
    if (touchBlockObj) touchBlockObj.SetActive(false);
    OpenLayer();
    Init();
    // A visit left in the middle of the navigator's talk would leave her sheet up, taking every touch.
    if (navigatorBack) navigatorBack->node.SetActive(false);
    if (tapHint) tapHint.SetActive(false);
    CharacterManager::Instance()->Hide();

    for (TournamentLineList& round : tournamentLineList)
        for (const Ref<TournamentLine>& line : round.line) line->Reset();
    // The plates are blanked with empty names because the rivals may arrive later through a
    // callback; Resume fills them from the save data.
    const TournamentType level = GameSaveData::GetNowTournamentType();
    for (int n = 0; n < USER_NUM; ++n) {
        if (!userData[n]) continue;
        userData[n]->SetData(n, "", 0, 0, {this, &Scene_Tournament::ClickUserBtn},
                             {this, &Scene_Tournament::OnStopRouletteUserName}, false, true, level);
    }
    startBtnType = StartBtnType::MAX;

    const Ref<AudioManager> audio = Audio();
    // The order matters: a return from a match is tested first and needs no search, as the
    // entrants are already saved.
    if (SceneManager::Instance()->CheckPrevScene(SceneType::MAIN_GAME)) {
        Resume();
        audio->BgmStop(Bgm::MAX_NUM, true);
        audio->BgmPlay(Bgm::TOURNAMENT, true, 0, GameDataParams::BGM_VOLUME);
    } else if (startPrefecturalCompe) {
        // The flag outlives the scene change, so it is lowered as soon as it is seen; otherwise a
        // later visit would join again. Taking part is stored before Resume builds the screen from
        // the save data.
        startPrefecturalCompe = false;
        GameSaveData::SetTournamentPt(true);
        audio->BgmStop(Bgm::MAX_NUM, true);
        audio->BgmPlay(Bgm::TOURNAMENT, true, 0, GameDataParams::BGM_VOLUME * 0.5f);
        Resume();
    } else {
        // Tournament music that is already playing is left on while the search runs, and
        // OnFindRivalCompetition then only adjusts its volume if the bracket is shown.
        if (!audio->IsBgmPlaying(Bgm::TOURNAMENT)) audio->BgmStop(Bgm::MAX_NUM, true);
        FindRivalCompetition();
    }
    AdManager::Instance()->ShowBanner(AdManager::BANNER_POS::BOTTOM, true);
}

void Scene_Tournament::OpenLayer() {
    // IsActive looks for this same object and method pair to tell whether the scene is the top
    // layer, so both places must change together.
    SceneManager::Instance()->AddNowLayerCloseCallBack({this, &Scene_Tournament::LayerEnd});
}

void Scene_Tournament::LayerEnd(LayerCloseType) {
    // The pre-match loading panel is up: the match is on its way.
    if (AdManager::Instance()->IsShowNativeAd(0)) return;
    ReturnScene();
}

void Scene_Tournament::ReturnScene() {
    SceneManager::Instance()->NextScene(SceneType::EVENT_SELECT, LoadingManager::FADE_TYPE::OUT);
}

bool Scene_Tournament::IsActive() {
    return SceneManager::Instance()->IsTopLayer({this, &Scene_Tournament::LayerEnd});
}

// OnEnable comes here on each visit, but the measurements are taken once. By a later visit the
// strip may already be widened, and measuring it again would add the extra on top of the last one.
void Scene_Tournament::Init() {
    if (init) return;
    init = true;
    if (headLineBack) headLineBackWidth = headLineBack->DimensionsX();
    if (headLineBall) headLineBallDefPos = headLineBall.LocalPosition();
}

void Scene_Tournament::FindRivalCompetition() {
    // Lowering the flag is what lets a retry through, as OnFindRivalCompetition ignores answers
    // while it is up.
    isRequestFailureShown = false;
    ZedovNetwork::Instance()->CallFindRivalCompetition(ZedovNetwork::COMPETITION::PREFECTURAL,
                                                       {this, &Scene_Tournament::OnFindRivalCompetition});
}

void Scene_Tournament::OnFindRivalCompetition(ReturnData data) {
    // Once a failure has been shown, further answers to that request are dropped, so the dialog is
    // not opened twice. The same goes for an answer that finds this component no longer live.
    if (isRequestFailureShown || !IsLive()) return;
    // A chain that ended before its search (an old version, a notice, a stopped server) found no entrants and set
    // no clock of its own, so nothing may be stored or decided on it.
    if (data.result != RESULT::SUCCESS) {
        isRequestFailureShown = true;
        OpenFailureDialog();
        return;
    }
    const Ref<ZedovNetwork> network = ZedovNetwork::Instance();
    StoreEntrants(network->SearchedTournamentType());
    // The decision may move the saved level on or reset it, so the level is read again afterwards.
    // Entrants are stored before it, under the type that was searched.
    TakeCalendarDecision(network->SyncedClock());
    showTounamentType = GameSaveData::GetNowTournamentType();

    const Ref<AudioManager> audio = Audio();
    // The announcement is kept for a prefectural tournament whose opponents are not loaded yet.
    // Higher levels, and a prefectural one already under way, go straight to the bracket.
    if (showTounamentType != TournamentType::PREFECTURAL_COMPE || GameSaveData::IsLoadTournamentOpponent()) {
        Resume();
        if (audio->IsBgmPlaying(Bgm::TOURNAMENT))
            audio->BgmVolumeChange(GameDataParams::BGM_VOLUME);
        else
            audio->BgmPlay(Bgm::TOURNAMENT, true, 0, GameDataParams::BGM_VOLUME);
    } else {
        // This must come first, because the production takes its name from the headline text that
        // is filled in here.
        ShowTouenamentName();
        isPlayOpenProduction = true;
        if (openProduction)
            openProduction->Play(0, headLineText ? headLineText->GetText() : CheckTournamentName(showTounamentType),
                                 static_cast<int>(showTounamentType), true);
    }
}

void Scene_Tournament::StoreEntrants(TournamentType searched) {
    // MAX means that no level was searched, so the entrants already saved are kept.
    if (searched == TournamentType::MAX) return;
    const Ref<ZedovNetwork> network = ZedovNetwork::Instance();
    // Slot 0 is the player and the rivals follow, shifted by one: rivalDataList[0] goes to slot 1.
    // A rival without a name is replaced by dummy data, so each slot is overwritten and nothing
    // from an earlier draw remains.
    GameSaveData::SetTournamentUserData(0, network->myData);
    for (int i = 0; i < USER_NUM - 1; ++i) {
        const UserData& rival = network->rivalDataList[i];
        if (!rival.userName.empty()) {
            GameSaveData::SetTournamentUserData(i + 1, rival);
        } else {
            // An older record may be the player's own, or an entrant of another level.
            Log::Error("参加校が足りない");
            GameSaveData::SetTournamentUserData(i + 1, network->DummyData(network->myData.address));
        }
    }
}

// Compares the days since opening with the number of the saved level; equal numbers mean that this
// level is the current one. The order of the branches matters, since several of their conditions
// overlap. The outcome is left in the save data and in members that Resume and the start button
// work from.
void Scene_Tournament::TakeCalendarDecision(DateTime clock) {
    const int elapsed = GameSaveData::CheckTournamentOpenElapsedDay(clock);
    const TournamentType level = GameSaveData::GetNowTournamentType();
    const int now = static_cast<int>(level);
    const bool takesPart = GameSaveData::IsTournamentPt();
    const bool isOut = GameSaveData::IsTournamentLose();
    const bool isFinalDecided = IsDecided(GameSaveData::GetTournamentBattleResult(FINAL_ROUND, 0, level));
    const bool isFinalShown = isFinalDecided && GameSaveData::IsTournamentBattled(FINAL_ROUND, 0, level);
    // The step up is capped at the national level, so calling this there returns the same level.
    const auto nextLevel = [&] {
        return static_cast<TournamentType>(std::min(now + 1, static_cast<int>(TournamentType::NATIONAL_COMPE)));
    };

    if (elapsed != now) {
        // The player is still in but the final has no result, so the remaining battles are dealt
        // with before anything moves on.
        if (takesPart && !isOut && !isFinalDecided) {
            Battlefield();
        } else if (takesPart && isFinalDecided && !isFinalShown) {
            // The final is decided but has not been shown, so the level is kept for now. With the
            // level at 0, day 1 leads to the next tournament, while day 2 gives a gap of 2: the
            // next one has passed as well, and the button becomes LOSE.
            startBtnType = StartBtnType::NEXT_TOURNAMENT;
            if (elapsed - now >= 2) {
                isAlreadyFinishNextTournament = true;
                startBtnType = StartBtnType::LOSE;
            }
        } else if (elapsed > FINAL_ROUND && takesPart && !isOut) {
            // Past the last day with the final won and shown, the level still moves up, but that
            // tournament is marked as already over.
            GameSaveData::SetNowTournamentType(nextLevel());
            isAlreadyFinishNextTournament = true;
            startBtnType = StartBtnType::NEW_TOURNAMENT;
        } else if (elapsed > FINAL_ROUND) {
            // For others past the last day the cycle starts afresh: the data of all levels is
            // cleared and the opening day becomes the given clock.
            GameSaveData::ResetTournamentData(TournamentType::MAX);
            GameSaveData::SetTournamentOpenDay(clock);
            isPlayOpenProduction = false;
        } else if (isOut) {
            isShowMessageNewTournament = true;
        } else {
            isPlayOpenProduction = false;
            // The saved level moves up before the gap is judged, hence the now + 1. From level 0
            // on day 1 the gap is 1 - 1 = 0 and the player is on time; one day more makes it 1,
            // and that tournament counts as missed.
            GameSaveData::SetNowTournamentType(nextLevel());
            if (elapsed - (now + 1) >= 1) {
                isAlreadyFinishNextTournament = true;
                startBtnType = StartBtnType::LOSE;
            }
        }
    } else if (isOut) {
        // The level is the current one, so nothing in the save data changes. At most one message
        // is requested, and being out takes precedence over a finished final.
        isShowMessageNewTournament = true;
    } else if (isFinalShown) {
        isShowMessageNextTournament = true;
    }
}

void Scene_Tournament::OpenFailureDialog() {
    // Labels and callbacks are matched by position: the first button goes to the title and the
    // second repeats the search. Both lists must keep the same order.
    DM::Instance()->OpenDialog(DialogKind::QUESTION,
                               {DM::DIALOG_TEXT = "通信に失敗しました\n通信環境のよい場所\nでお試しください",
                                DM::BUTTON_TEXT = DM::List({"タイトル", "リトライ"}),
                                DM::CALL_BACK = DM::List({Action{this, &Scene_Tournament::ClickFailureTitle},
                                                          Action{this, &Scene_Tournament::ClickFailureRetry}})});
}

void Scene_Tournament::ClickFailureTitle() {
    SceneManager::Instance()->NextScene(SceneType::TITLE, LoadingManager::FADE_TYPE::OUT);
}

void Scene_Tournament::ClickFailureRetry() {
    FindRivalCompetition();
}

// Rebuilds the bracket from the save data alone, so it serves a return from a match, a fresh join
// and a finished search alike.
void Scene_Tournament::Resume() {
    if (navigatorBack) navigatorBack->node.SetActive(false);
    showTounamentType = GameSaveData::GetNowTournamentType();
    ShowTouenamentName();
    // The result is needed before the plates, because it goes into each SetData call together with
    // isAlreadyFinishNextTournament.
    const bool drawn = InitTournamentData();
    const int ownSlot = GameSaveData::GetTournamentPtNo(showTounamentType);
    for (int n = 0; n < USER_NUM; ++n) {
        if (!userData[n]) continue;
        userData[n]->SetData(n, GameSaveData::GetTournamentUserName(n), GameSaveData::GetTournamentUserAddress(n),
                             Prefs::GetIntInRange(PREF_USER_RANK + std::to_string(n), 0, 1),
                             {this, &Scene_Tournament::ClickUserBtn}, {this, &Scene_Tournament::OnStopRouletteUserName},
                             n == ownSlot, drawn && !isAlreadyFinishNextTournament, showTounamentType);
    }
    UpdateTouenamentData();
    // The animation is started one second later, by which time the lines and plates have been
    // brought up to date.
    CallAfter(RESULT_ANIMATION_DELAY, {this, &Scene_Tournament::StartBattleResultAnimation});
    CheckShowStartBtn();
    // Each request is lowered before its message is shown, so a later Resume does not repeat it.
    if (isShowMessageNewTournament) {
        isShowMessageNewTournament = false;
        ShowMessageNewTournament();
    }
    if (isShowMessageNextTournament) {
        isShowMessageNextTournament = false;
        ShowMessageNextTournament();
    }
}

void Scene_Tournament::ShowTouenamentName() {
    if (!headLineText) return;
    const std::string name = CheckTournamentName(showTounamentType);
    headLineText->SetText(name);
    const int length = strings::Length(name);
    // The width is built from the one saved by Init. Seven characters at font size 30 add 30 * 0.1
    // * 3 = 9, and the ball moves 4.5 to the left; names of up to three characters leave both as
    // they are.
    if (length > SHORT_NAME && headLineBack) {
        const float extra = headLineText->style.fontSize * WIDENING_PER_CHARACTER * static_cast<float>(length - 4);
        headLineBack->SetDimensionsX(headLineBackWidth + extra);
        if (headLineBall) {
            Vec3 at = headLineBallDefPos;
            at.x -= extra * 0.5f;
            headLineBall.SetLocalPosition(at);
        }
    }
    // This member and headLineBack above differ by one capital letter and are separate widgets as
    // far as the code goes: one takes the picture, the other the width. The picture is set
    // whatever the name's length.
    if (headlineBack) headlineBack->SetTextureName(HeadlinePicture(showTounamentType));
}

std::string Scene_Tournament::CheckTournamentName(TournamentType type) {
    const int address = ZedovNetwork::Instance()->myData.address;
    switch (type) {
        case TournamentType::PREFECTURAL_COMPE: return GameDataParams::GetPrefecturalFullName(address) + "大会";
        case TournamentType::REGIONAL_COMPE:
            // Address 0 gets a fixed name instead of one from the region table. OpenProduction
            // searches for this spelling when it shrinks its headline, so the two strings must
            // stay in step.
            return address == 0 ? "北海道東北大会" : GameDataParams::GetRegionalName(address) + "大会";
        default: return "全国大会";
    }
}

void Scene_Tournament::StartBattleResultAnimation() {
    for (TournamentLineList& round : tournamentLineList)
        for (const Ref<TournamentLine>& line : round.line) line->StartLineAnimation();
    for (const Ref<TournamentUserData>& plate : userData)
        if (plate) plate->StartLoseAnimation();
}

// Returns the time really used, so a caller that passes a negative value learns that it became
// 0.5. The earlier tween is stopped first, or two of them would write the same alpha.
float Scene_Tournament::Fade(Ref<UiSpriteController> sprite, float alpha, float time) {
    if (time < 0) time = DEFAULT_FADE_TIME;
    Tween::Stop(sprite->node);
    Tween::ColorTo(sprite->node, {ALPHA = alpha, TIME = time});
    return time;
}

void Scene_Tournament::ClickReturnBtn() {
    if (!TakesPress(IsActive()) || isEndScene) return;
    ReturnScene();
    PlayButtonSound();
}

// Unlike the return, reward and help buttons, this one does not test isEndScene, so entrant
// details can still be opened while the scene is ending.
void Scene_Tournament::ClickUserBtn(int no) {
    if (!TakesPress(IsActive())) return;
    if (userDetailsDialog) userDetailsDialog->Show(no);
    PlayButtonSound();
}

void Scene_Tournament::ClickRewardBtn() {
    if (!TakesPress(IsActive()) || isEndScene) return;
    if (tournamentRewardDialog) tournamentRewardDialog->Open(showTounamentType, true);
    PlayButtonSound();
}

void Scene_Tournament::ClickHelpBtn() {
    if (!TakesPress(IsActive()) || isEndScene) return;
    if (helpDialog) helpDialog->Open();
    PlayButtonSound();
}

}  // namespace brisken
