/*
 * Seats the eight entrants of a new bracket and reveals them through a name roulette.
 * InitTournamentData marks pairs from one prefecture, orders the seats, writes the entrants back
 * in that order and sets the level's loaded flag, so a second call for that level changes nothing.
 * From there either Battlefield settles a tournament that is already over, or a chain of routines
 * runs: opening production, navigator's talk, roulette. OnStopRouletteUserName then takes each
 * name it is given out of the two parallel lists that feed the plates.
 */
#include <algorithm>

#include "data/GameDataParams.h"
#include "data/PrefsAccess.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/TouchManager.h"
#include "frame/widgets/UiSpriteController.h"
#include "match/CharacterManager.h"
#include "tournament/OpenProduction.h"
#include "tournament/Scene_Tournament.h"
#include "tournament/TournamentManagerWordList.h"
#include "tournament/TournamentSaveData.h"
#include "tournament/TournamentUserData.h"

namespace brisken {
namespace {

using GameSaveData::TournamentType;

constexpr int EMPTY = -1;
constexpr int MATCHES = Scene_Tournament::USER_NUM / 2;
constexpr int SWAP_CHANCE = 50;  // a draw of 0 to 99 at or below it swaps: 51 in 100
constexpr int FIRST_TURNS = 5, TURNS_PER_SLOT = 2;
constexpr float NAVIGATOR_DIM = 0.5f;
constexpr float WORD_DELAY = 0.75f, TALK_TIME = 1.5f, ROULETTE_START_DELAY = 0.5f;
constexpr float STOP_PITCH = 0.75f;

bool Draws() {
    return Random::Range(0, 100) <= SWAP_CHANCE;
}

void SwapBlocks(std::array<int, Scene_Tournament::USER_NUM>& seats, int first, int second, int length) {
    std::swap_ranges(seats.begin() + first, seats.begin() + first + length, seats.begin() + second);
}

}  // namespace

bool Scene_Tournament::InitTournamentData() {
    if (GameSaveData::IsLoadTournamentOpponent(showTounamentType)) return false;

    // Slot k of the save is overwritten further down while its old entrant may still be needed for
    // a later seat, so the seating reads from this copy.
    for (int i = 0; i < USER_NUM; ++i) tournamentPtUserDataList[i] = {GameSaveData::GetTournamentUserData(i), 0};

    std::vector<int> firstList, repeatList;
    int repeats = 0;
    for (int i = 0; i < USER_NUM; ++i) {
        // A marked entrant looks for no partner, so entrants are paired off rather than every
        // repeat being marked. With one prefecture in slots 0, 2 and 5, slot 0 marks 2, slot 2 is
        // passed over and 5 stays a first; a fourth in slot 7 would be marked by 5.
        if (tournamentPtUserDataList[i].rank == 1) {
            repeatList.push_back(i);
            continue;
        }
        firstList.push_back(i);
        for (int j = i + 1; j < USER_NUM; ++j) {
            if (tournamentPtUserDataList[j].rank == 0 &&
                tournamentPtUserDataList[j].userData.address == tournamentPtUserDataList[i].userData.address) {
                tournamentPtUserDataList[j].rank = 1;
                ++repeats;
                break;
            }
        }
    }

    std::array<int, USER_NUM> seats;
    if (repeats > 0 && showTounamentType == TournamentType::REGIONAL_COMPE) {
        firstList = Shuffle(firstList);
        repeatList = Shuffle(repeatList);
        seats.fill(EMPTY);
        // Searches from index below - 1 downwards, seats the first entrant that the prefecture
        // rule accepts and removes it from its list. Returns the index it had there, or EMPTY when
        // nobody fits.
        const auto take = [&](std::vector<int>& list, int below, int seat, int match) {
            for (int k = std::min(below, static_cast<int>(list.size())) - 1; k >= 0; --k) {
                if (!CheckCanSelectedUser(list[k], seats, match)) continue;
                seats[seat] = list[k];
                list.erase(list.begin() + k);
                return k;
            }
            return EMPTY;
        };
        for (int match = 0; match < MATCHES; ++match) {
            const int firstPick = take(firstList, static_cast<int>(firstList.size()), 2 * match, match);
            if (firstPick == EMPTY) continue;
            if (!repeatList.empty()) take(repeatList, static_cast<int>(repeatList.size()), 2 * match + 1, match);
            // Entrants above firstPick were just refused for this match, so the second search
            // starts beneath it. The erase at firstPick left the lower indices unchanged.
            if (seats[2 * match + 1] == EMPTY) take(firstList, firstPick, 2 * match + 1, match);
        }
        // The rule can run out of prefectures for the first half; those left over sit in the empty seats.
        std::vector<int> leftOver = Shuffle([&] {
            std::vector<int> all = firstList;
            all.insert(all.end(), repeatList.begin(), repeatList.end());
            return all;
        }());
        for (int& seat : seats) {
            if (seat != EMPTY || leftOver.empty()) continue;
            seat = leftOver.back();
            leftOver.pop_back();
        }
        // The swaps turn a pair round or move whole pairs and halves, so the possible opponents in
        // each round stay as seated and only the positions in the bracket change.
        for (int match = 0; match < MATCHES; ++match)
            if (Draws()) std::swap(seats[2 * match], seats[2 * match + 1]);
        if (Draws()) SwapBlocks(seats, 0, 4, 4);
        if (Draws()) SwapBlocks(seats, 0, 2, 2);
        if (Draws()) SwapBlocks(seats, 4, 6, 2);
    } else {
        std::vector<int> order(USER_NUM);
        for (int i = 0; i < USER_NUM; ++i) order[i] = i;
        order = Shuffle(order);
        std::copy(order.begin(), order.end(), seats.begin());
    }

    userNameList.clear();
    for (int k = 0; k < USER_NUM; ++k) {
        const TournamentPtUserData& entrant = tournamentPtUserDataList[seats[k]];
        GameSaveData::SetTournamentUserData(k, entrant.userData);
        // Entrant 0 is the player, so the seat holding 0 becomes the player's slot.
        if (seats[k] == 0) {
            Prefs::SetInt(PREF_TOURNAMENT_PT_NO, k);
            myUserPtNo = k;
        }
        Prefs::SetInt(PREF_USER_RANK + std::to_string(k), entrant.rank);
        userNameList.push_back(GameSaveData::GetTournamentUserName(k));
    }
    userNoList = {0, 1, 2, 3, 4, 5, 6, 7};

    // The preference keeps the seat that was drawn; the level's own slot becomes 8, which equals
    // no seat from 0 to 7.
    if (GameSaveData::IsTournamentLose()) myUserPtNo = USER_NUM;
    GameSaveData::SetTournamentPtNo(myUserPtNo, showTounamentType);
    GameSaveData::SetLoadTournamentOpponent(true, showTounamentType);

    for (int n = 0; n < USER_NUM; ++n) {
        // Later slots turn longer: slot 0 gets 5 turns, slot 1 gets 7 and slot 7 gets 5 + 2 * 7 =
        // 19.
        if (userData[n])
            userData[n]->SetRouletteData(n, userNameList[n], FIRST_TURNS + TURNS_PER_SLOT * n, userNameList,
                                         userNoList);
    }
    if (isAlreadyFinishNextTournament) {
        Battlefield();
        // MAX means that Battlefield chose no type, which it does only when a new cycle is open.
        if (startBtnType == StartBtnType::MAX) startBtnType = StartBtnType::LOSE;
    } else {
        StartRoutine(ShowDescOpenTournamentRoutine(true));
    }
    return true;
}

// Keeps repeated prefectures out of the first four seats. Matches 2 and 3 accept anyone; for match
// 1, seats 0 to 3 are compared in order up to the first empty one.
bool Scene_Tournament::CheckCanSelectedUser(int no, const std::array<int, USER_NUM>& list, int nowIndex) const {
    if (2 * nowIndex > 3) return true;
    const int address = tournamentPtUserDataList[no].userData.address;
    for (int seat = 0; seat <= 2 * nowIndex + 1; ++seat) {
        if (list[seat] == EMPTY) return true;
        if (tournamentPtUserDataList[list[seat]].userData.address == address) return false;
    }
    return true;
}

Routine Scene_Tournament::ShowDescOpenTournamentRoutine(bool) {
    if (!isPlayOpenProduction && openProduction) {
        isPlayOpenProduction = true;
        openProduction->Play(0, headLineText ? headLineText->GetText() : CheckTournamentName(showTounamentType),
                             static_cast<int>(showTounamentType), false);
        const Ref<OpenProduction> production = openProduction;
        co_await Until([production] { return !production->IsPlay(); });
    }
    isPlayOpenProduction = true;

    const Ref<AudioManager> audio = AudioManager::Instance();
    const Ref<CharacterManager> navigator = CharacterManager::Instance();
    if (isShowStartNavigater && navigatorBack) {
        navigatorBack->SetColorA(0);
        navigatorBack->node.SetActive(true);
        audio->BgmVolumeChange(GameDataParams::BGM_VOLUME * NAVIGATOR_DIM);
        co_await Seconds(Fade(navigatorBack, NAVIGATOR_DIM, -1));
        navigator->Show(CharacterManager::GIRL, navigatorAnchor.Position(), CharacterManager::FaceType::SP_1, 1, true);
        TournamentManagerWordList::GetRandomTournamentStart();
        const TournamentManagerWordList::WordData word = TournamentManagerWordList::GetWordData();
        navigator->ShowWord(word.word, WORD_DELAY);
        audio->VoicePlay(word.voice, false, 0, 1, 1, WORD_DELAY);
        co_await Seconds(TALK_TIME);
        if (tapHint) tapHint.SetActive(true);
        co_await Until([] { return TouchManager::Instance()->CheckTouchDown(0) || Input::IsKeyHeld(Key::Space); });
        if (tapHint) tapHint.SetActive(false);
    }
    if (!isStartRoulette) {
        Log::Error("学校選択シーンに飛ぼうとしている");
        co_return;
    }
    // The same test as before the talk, so only what was put up is taken down, and the music is
    // back at full volume before the names spin.
    if (isShowStartNavigater && navigatorBack) {
        navigator->Hide(0, true);
        navigator->HideWord();
        audio->BgmVolumeChange(GameDataParams::BGM_VOLUME);
        co_await Seconds(Fade(navigatorBack, 0, -1));
    }
    StartRoutine(CheckStopUserNameRouletteRoutine());
}

Routine Scene_Tournament::CheckStopUserNameRouletteRoutine() {
    co_await Seconds(ROULETTE_START_DELAY);
    for (const Ref<TournamentUserData>& plate : userData)
        if (plate) plate->StartRoulette();
    // An absent plate counts as stopped. The navigator's background, if it was up, stays active at
    // alpha 0 until the last name settles.
    co_await Until([this] {
        return std::none_of(userData.begin(), userData.end(),
                            [](const Ref<TournamentUserData>& plate) { return plate && plate->IsRouletteAnimation(); });
    });
    if (navigatorBack) navigatorBack->node.SetActive(false);
}

// Both lists share their indices, so the number goes at the name's index. If index 3 of eight
// stops, seven remain and the old index 4 becomes 3. Of two equal names the first goes; an unknown
// name removes nothing, yet the plates are refreshed and the sound plays.
void Scene_Tournament::OnStopRouletteUserName(std::string stopUserName) {
    const auto found = std::find(userNameList.begin(), userNameList.end(), stopUserName);
    if (found != userNameList.end()) {
        const auto index = found - userNameList.begin();
        if (index < std::ssize(userNoList)) userNoList.erase(userNoList.begin() + index);
        userNameList.erase(found);
    }
    for (const Ref<TournamentUserData>& plate : userData)
        if (plate) plate->SetRouletteNameList(userNoList, userNameList);
    AudioManager::Instance()->SePlay(Se::SWITCH, false, 0, 1, STOP_PITCH);
}

}  // namespace brisken
