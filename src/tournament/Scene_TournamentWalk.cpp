/*
 * Settles as much of the bracket as the saved results allow and shows it. UpdateTouenamentData
 * goes round by round, each round's winners being the next one's entrants: matches shown before
 * are drawn still, newly settled ones are animated, and those without the player are simulated
 * once the player's match of that round is decided or the player is out. The battled flag closes
 * each match, so a later walk does not count its result again. Battlefield forfeits the player's
 * open match, and CheckShowStartBtn turns the saved state into the button that leads to the next
 * match or a message.
 */
#include <fmt/format.h>

#include "data/GameDataParams.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/DM.h"
#include "frame/TouchManager.h"
#include "frame/widgets/UiSpriteController.h"
#include "match/CharacterManager.h"
#include "online/client/ZedovNetwork.h"
#include "promotion/ReviewDialog.h"
#include "tournament/LoseProduction.h"
#include "tournament/Scene_Tournament.h"
#include "tournament/TournamentLine.h"
#include "tournament/TournamentManagerWordList.h"
#include "tournament/TournamentRewardDialog.h"
#include "tournament/TournamentSaveData.h"
#include "tournament/TournamentUserData.h"
#include "tournament/VictoryProduction.h"

namespace brisken {
namespace {

using GameSaveData::CURRENT_LEVEL;
using GameSaveData::PLAYERS_OWN;
using GameSaveData::TournamentType;

constexpr int FINAL_ROUND = Scene_Tournament::ROUND_NUM - 1;
constexpr int DRAWN = 2;  // as a match's result
constexpr float FIRST_ROUND_QUOTE_DELAY = 4.2f, LATER_QUOTE_DELAY = 3.2f;
constexpr float FIRST_ROUND_STAGGER = 3.2f, LATER_STAGGER = 2.2f;
constexpr float VICTORY_TEXT_DELAY = 3, VICTORY_PRODUCTION_DELAY = 4.5f;
constexpr float LOSE_PRODUCTION_EXTRA_DELAY = 1;
constexpr float NAVIGATOR_DIM = 0.5f;
constexpr float WORD_DELAY = 0.75f, QUOTE_TIME = 1.5f;

// A decided result is the index of the winning side, which is why it can index the pair of
// entrants directly. Any other value, a draw included, must not be used that way.
bool IsDecided(int result) {
    return result == 0 || result == 1;
}

// The run of championships is broken at `level` and every level above it.
void ResetRunsFrom(TournamentType level) {
    // FINAL_ROUND, 2, doubles as the highest level's value here. Starting at level 1, the runs of
    // 2 and 1 are reset and that of 0 is kept.
    for (int type = FINAL_ROUND; type >= static_cast<int>(level); --type)
        GameSaveData::ResetTournamentContinuityVictoryNum(static_cast<TournamentType>(type));
}

std::string Lines(std::initializer_list<std::string> lines) {
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

void Scene_Tournament::UpdateTouenamentData() {
    const TournamentType level = showTounamentType;
    const int ownSlot = GameSaveData::GetTournamentPtNo(CURRENT_LEVEL);
    // A line missing from the layout gives an empty Ref: its drawing is skipped, while the result
    // is still stored and the winner still advances.
    const auto line = [&](int round, int match) -> Ref<TournamentLine> {
        if (round >= std::ssize(tournamentLineList) || match >= std::ssize(tournamentLineList[round].line)) return {};
        return tournamentLineList[round].line[match];
    };
    const auto plate = [&](int slot) -> Ref<TournamentUserData> {
        return slot >= 0 && slot < USER_NUM ? userData[slot] : Ref<TournamentUserData>{};
    };

    tournamentUserList.assign(1, {0, 1, 2, 3, 4, 5, 6, 7});
    tournamentLineAnimaDelay = 0;
    bool isChampion = false;
    for (int round = 0; round < ROUND_NUM; ++round) {
        const int matches = USER_NUM / (2 << round);
        // The row is appended before the references are taken, because growth of the outer vector
        // would leave them dangling. A winner of -1 means not yet known, and a next-round match
        // that has one is passed over.
        tournamentUserList.emplace_back(matches, -1);
        std::vector<int>& winners = tournamentUserList[round + 1];
        const std::vector<int>& entrants = tournamentUserList[round];
        const float quoteDelay = round == 0 ? FIRST_ROUND_QUOTE_DELAY : LATER_QUOTE_DELAY;

        for (int match = 0; match < matches; ++match) {
            const std::array<int, 2> sides{entrants[2 * match], entrants[2 * match + 1]};
            if (sides[0] < 0 || sides[1] < 0) continue;  // an earlier match still waits for the player
            const auto points = [&] {
                return std::array{GameSaveData::GetTournamentResultPoint(0, round, match, level),
                                  GameSaveData::GetTournamentResultPoint(1, round, match, level)};
            };

            if (GameSaveData::IsTournamentBattled(round, match, level)) {
                const int result = GameSaveData::GetTournamentBattleResult(round, match, level);
                if (!IsDecided(result)) continue;
                winUserNo = result;
                winners[match] = sides[winUserNo];
                if (const auto loser = plate(sides[1 - winUserNo])) loser->Lose(false, 0);
                if (const auto drawn = line(round, match)) {
                    const auto [first, second] = points();
                    drawn->SetData(first, second, false, winners[match] == ownSlot, 0);
                }
                // Matches shown before take no time, so the first animated one after them starts
                // at once.
                tournamentLineAnimaDelay = 0;
                continue;
            }

            const int result = GameSaveData::GetTournamentBattleResult(round, match, level);
            const bool isOwnMatch = sides[0] == ownSlot || sides[1] == ownSlot;
            bool playerWin = false;
            // The player's result is taken in here on the first walk after the match. A loss marks
            // the player out at once, which lets the remaining rounds be simulated in this same
            // walk.
            if (IsDecided(result) && isOwnMatch) {
                const int winner = sides[result];
                playerWin = winner == ownSlot;
                if (!playerWin) {
                    if (loseProduction)
                        loseProduction->SetData(round + 1, match + 1, ZedovNetwork::Instance()->myData.userName);
                    GameSaveData::SetTournamentLose(true);
                    GameSaveData::SetTournamentPt(false);
                    ResetRunsFrom(level);
                } else if (GameSaveData::GetTournamentBattleNum(CURRENT_LEVEL) == FINAL_ROUND) {
                    // Only noted here; the awards follow once the loop has drawn the final and
                    // marked it as battled.
                    isChampion = true;
                } else if (!GameSaveData::IsTournamentLose()) {
                    StartRoutine(ShowNavigatorQuoteWinRoutine(quoteDelay));
                    // The count rises during the walk, so if rounds 1 and 2 were both won
                    // beforehand, round 2 is already recognised as the final when the loop gets
                    // there.
                    GameSaveData::AddTournamentBattleNum(CURRENT_LEVEL, 1);
                }
            } else if (!IsDecided(result)) {
                // The rest of a round is held back until the player's own match is decided, so the
                // others' scores appear together with it. A draw is undecided too and keeps them
                // waiting for the replay.
                const bool waitsForPlayer =
                    !IsDecided(GameSaveData::GetTournamentBattleResult(round, PLAYERS_OWN, level)) &&
                    !GameSaveData::IsTournamentLose();
                if (waitsForPlayer || isOwnMatch) continue;
                // The higher win ratio takes it; a tie, or a ratio of no games, goes to side 1.
                const bool firstWins = GameSaveData::GetTournamentUserWinPercentage(sides[0]) >
                                       GameSaveData::GetTournamentUserWinPercentage(sides[1]);
                // Range leaves out its upper bound, so the loser gets 0 to 10 against 11 and a
                // simulated match cannot end level.
                const int loserPoints = Random::Range(0, MAX_SETTING_POINTS);
                settingPoints = firstWins ? std::array{MAX_SETTING_POINTS, loserPoints}
                                          : std::array{loserPoints, MAX_SETTING_POINTS};
                GameSaveData::SetTournamentBattleResult(settingPoints[0], settingPoints[1], round, match, level, false);
            }

            if (const auto drawn = line(round, match)) {
                const auto [first, second] = points();
                drawn->SetData(first, second, true, playerWin, tournamentLineAnimaDelay);
            }
            GameSaveData::SetTournamentBattled(true, round, match, level);
            // Read back from the save, so that own and simulated matches advance their winner in
            // the same way.
            winUserNo = GameSaveData::GetTournamentBattleResult(round, match, level);
            winners[match] = sides[winUserNo];
            if (const auto loser = plate(sides[1 - winUserNo])) loser->Lose(true, tournamentLineAnimaDelay);
            // The delay grows only after a round's last match, so matches of one round animate
            // together. For a player beaten in the first round, the rounds start at 0, 3.2 and 5.4
            // seconds; the delay ends at 7.6 and the lose production follows at 8.6.
            if (match == matches - 1) tournamentLineAnimaDelay += round == 0 ? FIRST_ROUND_STAGGER : LATER_STAGGER;
        }
    }
    if (isChampion) TakeChampionship(level);
    if (loseProduction)
        loseProduction->Play(tournamentLineAnimaDelay + LOSE_PRODUCTION_EXTRA_DELAY,
                             {this, &Scene_Tournament::ShowMessageNewTournament});
}

void Scene_Tournament::TakeChampionship(TournamentType level) {
    StartRoutine(PlayVictoryTextEffectRoutine(VICTORY_TEXT_DELAY));
    // Counted before the racket check below, so the title just won is included: a racket that
    // needs three titles is unlocked by the third.
    GameSaveData::AddTournamentVictoryNum(1, level, false);
    GameSaveData::AddTournamentContinuityVictoryNum(1, level);
    if (victoryProduction)
        victoryProduction->Play(VICTORY_PRODUCTION_DELAY, headLineText ? headLineText->GetText() : "",
                                {this, &Scene_Tournament::ShowMessageNextTournament});
    if (level == TournamentType::NATIONAL_COMPE) {
        GameSaveData::SetTournamentPt(false);
        const int titles = GameSaveData::GetTournamentVictoryNum(TournamentType::NATIONAL_COMPE);
        for (const auto& [racket, needed] : GameDataParams::RACKET_TOURNAMENT_UNLOCK_NEED_NUM) {
            // Rackets already unlocked are passed over, so each is granted once even though the
            // title count stays above its bound.
            if (titles >= needed && !GameSaveData::IsUnlockRacket(racket, GameSaveData::RACKET_COLOR_TYPE::COLOR_0))
                GameSaveData::SetUnlockRacket(racket, true, true, GameSaveData::RACKET_COLOR_TYPE::COLOR_0);
        }
    }
    GameSaveData::AddHavePoint(TournamentRewardDialog::RewardPoint(level));
    // The next level can no longer be played, so the champion is marked out as well. The run at
    // this level survives; only the levels above it are reset, and the national level has none
    // above.
    if (isAlreadyFinishNextTournament) {
        GameSaveData::SetTournamentLose(true);
        GameSaveData::SetTournamentPt(false);
        if (level != TournamentType::NATIONAL_COMPE)
            ResetRunsFrom(static_cast<TournamentType>(static_cast<int>(level) + 1));
        startBtnType = GameSaveData::CheckNextTournamentOpenDays(ZedovNetwork::Instance()->GetClock()) <= 0
                           ? StartBtnType::NEW_TOURNAMENT
                           : StartBtnType::LOSE;
    }
}

// Forfeits the first of the player's matches that has no decided result, starting at the current
// round. With round 0 won but not yet shown and round 1 unplayed, the forfeit goes to round 1. A
// slot of 8 has no match to forfeit.
void Scene_Tournament::Battlefield() {
    const int ownSlot = GameSaveData::GetTournamentPtNo(CURRENT_LEVEL);
    if (ownSlot < 0 || ownSlot >= USER_NUM) return;
    // Rounds that the player has won and the walk has yet to show are passed over; a loss needs no forfeit.
    int round = GameSaveData::GetTournamentBattleNum(CURRENT_LEVEL);
    for (; round < ROUND_NUM; ++round) {
        const int match = GameSaveData::ConvertPtNoToBattleNo(PLAYERS_OWN, round, CURRENT_LEVEL);
        const int result = GameSaveData::GetTournamentBattleResult(round, match, CURRENT_LEVEL);
        if (!IsDecided(result)) break;
        // The result is the winning side and the bench is the player's side, so a difference means
        // that the player has already lost.
        if (result != GameSaveData::ConvertPtNoToBenchNo(PLAYERS_OWN, round, CURRENT_LEVEL)) return;
    }
    if (round >= ROUND_NUM) return;

    // Both scores are negative, unlike those of a simulated match, which lie between 0 and 11. The
    // battled flag is not set here, so the next walk still treats the match as new.
    GameSaveData::SetTournamentBattleResult(
        -2, -1, round, GameSaveData::ConvertPtNoToBattleNo(PLAYERS_OWN, round, CURRENT_LEVEL), CURRENT_LEVEL, true);
    GameSaveData::SetTournamentLose(true);
    GameSaveData::SetTournamentPt(false);
    ResetRunsFrom(GameSaveData::GetNowTournamentType());
    if (GameSaveData::CheckStartTournamentOpenDay(ZedovNetwork::Instance()->GetClock()))
        startBtnType = StartBtnType::NEW_TOURNAMENT;
}

// The order of the tests matters. A type that leads to a reload is kept as it was set; being out
// comes before the final, so a champion who was marked out gets LOSE; and a decided final reached
// after that test is one the player won.
void Scene_Tournament::CheckShowStartBtn() {
    const char* caption = "はじめる";
    if (startBtnType == StartBtnType::NEXT_TOURNAMENT || startBtnType == StartBtnType::NEW_TOURNAMENT) {
        caption = "次の大会へ";
    } else if (GameSaveData::IsTournamentLose()) {
        caption = "お知らせ";
        startBtnType = StartBtnType::LOSE;
    } else if (IsDecided(GameSaveData::GetTournamentBattleResult(FINAL_ROUND, PLAYERS_OWN, showTounamentType))) {
        caption = "お知らせ";
        startBtnType = StartBtnType::VICTORY;
    } else if (GameSaveData::GetTournamentBattleResult(PLAYERS_OWN, PLAYERS_OWN, showTounamentType) == DRAWN) {
        caption = "再試合";
        startBtnType = StartBtnType::RESUME_GAME;
    } else {
        startBtnType = StartBtnType::START_GAME;
    }
    if (startBtnText) startBtnText->SetText(caption);
}

namespace {

// Zero or fewer days means that the cycle is open now, one means tomorrow, and from two on the
// number is shown.
std::string DaysToNewCycle(int days) {
    if (days <= 0) return "次の大会が開催中です";
    if (days == 1) return Lines({"次の大会は明日開催されます", "今しばらくお待ち下さい"});
    return Lines({fmt::format("次の大会は{}日後に", days), "開催されます", "今しばらくお待ち下さい"});
}

void OpenMessage(const std::string& text) {
    DM::Instance()->OpenDialog({DM::DIALOG_TEXT = text, DM::SHOW_BACK_FADE = true});
}

}  // namespace

void Scene_Tournament::ShowMessageNewTournament() {
    const int days = GameSaveData::CheckNextTournamentOpenDays(ZedovNetwork::Instance()->GetClock());
    std::string text = DaysToNewCycle(days);
    if (isAlreadyFinishNextTournament)
        text = Lines({CheckTournamentName(showTounamentType) + "は", "終了しました", text});
    // Cleared after one use, so the next press shows only the text about the days.
    isAlreadyFinishNextTournament = false;
    OpenMessage(text);
}

void Scene_Tournament::ShowMessageNextTournament() {
    const DateTime clock = ZedovNetwork::Instance()->GetClock();
    const int days = GameSaveData::CheckNextTournamentOpenDays(clock);
    // Capped at MAX, so the level after the last stays within the enum.
    const TournamentType next = static_cast<TournamentType>(
        std::min(static_cast<int>(showTounamentType) + 1, static_cast<int>(TournamentType::MAX)));
    const std::string nextName = CheckTournamentName(next);
    std::string text;
    if (isAlreadyFinishNextTournament) {
        text =
            Lines({nextName + "は", "既に終了しています", days <= 0 ? "新しい大会が開催中です" : DaysToNewCycle(days)});
    } else if (GameSaveData::CheckTournamentOpenElapsedDay(clock) - static_cast<int>(showTounamentType) > 0) {
        // Each level has its own day, numbered by its value. At level 1 with two days elapsed, 2 -
        // 1 = 1 is above 0, so the next tournament is already open; with one day elapsed it opens
        // tomorrow.
        text = "次の大会が開催中です";
    } else if (showTounamentType == TournamentType::NATIONAL_COMPE) {
        // No level follows the national one, so the message speaks of the new cycle, a day away.
        text = DaysToNewCycle(1);
    } else {
        text = Lines({nextName + "は", "明日開催されます", "今しばらくお待ち下さい"});
    }
    isAlreadyFinishNextTournament = false;
    OpenMessage(text);
}

// The background is made active at alpha 0 before the delay and is only dimmed after it, so the
// animated lines stay visible until the navigator appears. It is deactivated again only when the
// closing fade has run its time.
Routine Scene_Tournament::ShowNavigatorQuoteWinRoutine(float delay) {
    if (!navigatorBack) co_return;
    navigatorBack->SetColorA(0);
    navigatorBack->node.SetActive(true);
    co_await Seconds(delay);

    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->BgmVolumeChange(GameDataParams::BGM_VOLUME * NAVIGATOR_DIM);
    co_await Seconds(Fade(navigatorBack, NAVIGATOR_DIM, -1));

    const Ref<CharacterManager> navigator = CharacterManager::Instance();
    navigator->Show(CharacterManager::GIRL, navigatorAnchor.Position(), CharacterManager::FaceType::SP_1, 1, true);
    TournamentManagerWordList::GetRandomWin();
    const TournamentManagerWordList::WordData word = TournamentManagerWordList::GetWordData();
    navigator->ShowWord(word.word, WORD_DELAY);
    audio->VoicePlay(word.voice, false, 0, 1, 1, WORD_DELAY);
    co_await Seconds(QUOTE_TIME);

    // The hint and the wait for a tap come after the review dialog has closed, so a tap on that
    // dialog does not dismiss the quote.
    co_await Until([] { return !ReviewDialog::IsOpen(); });
    if (tapHint) tapHint.SetActive(true);
    co_await Until([] { return TouchManager::Instance()->CheckTouchDown(0); });
    if (tapHint) tapHint.SetActive(false);

    navigator->Hide(0, true);
    navigator->HideWord();
    audio->BgmVolumeChange(GameDataParams::BGM_VOLUME);
    co_await Seconds(Fade(navigatorBack, 0, -1));
    navigatorBack->node.SetActive(false);
}

// Runs alongside the victory production, which starts 1.5 seconds later, at 4.5 against 3. The two
// sounds play even when there is no effect to show.
Routine Scene_Tournament::PlayVictoryTextEffectRoutine(float delay) {
    co_await Seconds(delay);
    if (victoryTextEffect) victoryTextEffect->Play();
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->SePlay(Se::TOURNAMENT_VICTORY);
    audio->SePlay(Se::SLIDE_IN);
}

}  // namespace brisken
