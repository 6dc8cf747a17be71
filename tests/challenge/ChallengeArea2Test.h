#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "challenge/ChallengeData.h"
#include "challenge/ChallengePlayerManager.h"
#include "challenge/ChallengeStage.h"
#include "challenge/ChallengeStageManager.h"
#include "challenge/Scene_Challenge.h"
#include "driver/Bot.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace brisken {

class PassThroughWatch;

// One of the serves with which a catalogue test's row clears its stage.
struct Aim {
    float x, drift;  // as `bot serve X DRIFT`
    float wait = 0;  // seconds with the shuttle held ready before the serve
};

// An area's stages in the play slot as the catalogue has them, entered as the selection would: the second area's,
// unless a fixture for another sets `area`.
class Area2Test : public GameTest {
protected:
    static constexpr int AREA = 1;
    // The area whose stages StartStage enters; a later area's fixture sets its own.
    int area = AREA;

    // Into stage `stage`, past its conditions, until play starts.
    void StartStage(int stage);
    // The same in a game of its own, in which nothing was cleared before, so that the same serves meet the same game;
    // the game's numbers are drawn from `seed`.
    void StartFresh(int stage, uint64_t seed);
    // Once more from the start, as the retry button does.
    void Retry();

    // How an attempt ended, or NONE while it goes on after `seconds` or once `until` holds.
    enum class End { CLEAR, FAILURE, NG, NONE };
    End PlayOut(float seconds, const std::function<bool()>& until = {});

    // The bot's serves, from x on the desk with the flick drifting sideways each frame, as `bot serve X DRIFT`.
    void ServeAt(float x, float drift);
    // For filling in a row's serves: eight serves drawn by `draw` from each seed in turn (only BRISKEN_FIND_SEED, when
    // set) are played by `attempt` at the stage that BRISKEN_FIND_CLEAR names, and the first that clear are printed.
    void FindAWayToClear(const std::function<std::vector<Aim>(std::mt19937& whim, int stage)>& draw,
                         const std::function<End(int stage, const std::vector<Aim>& aims, int seed)>& attempt);
    // Anywhere across the court, with any drift.
    static std::vector<Aim> AimAnywhere(std::mt19937& whim, int stage);
    // The stand-in bot for the machine stages' returns.
    void ReturnWithBot(uint64_t seed);
    void HandsOff() { driver->SetBot({}); }

    // Called after every frame of PlayOut.
    std::function<void()> watcher;

    // A stage as random play meets it: a person's serves, or the bot's returns for a machine.
    struct RandomStage {
        const char* name;
        ChallengeData::ServeType serve = ChallengeData::ServeType::MYSELF;
        float whim = 0;  // seconds a person may wait before each serve, with `RandomPlay::waits`
    };
    struct RandomPlay {
        int attempts;                                     // a stage, unless BRISKEN_ATTEMPTS says otherwise
        uint64_t whimSeed;                                // and the stage's number: seeds the aims
        uint64_t (*attemptSeed)(int stage, int attempt);  // the game's numbers and the bot's
        // A wait before each serve and hands off while the shuttle flies; a stage that waits on its figures rather
        // than on serves is then left to end by itself.
        bool waits = false;
    };
    // Random play at every stage (only the one BRISKEN_STAGE names, when set): serves aimed anywhere across the court
    // with any drift, or the bot's returns. Every attempt must end and `watch` must see nothing pass through.
    void PlayEveryStageRandomly(const std::vector<RandomStage>& stages, const RandomPlay& play,
                                PassThroughWatch& watch);

    // What an area's catalogue says of a stage.
    struct CatalogueRow {
        const char* name;
        ChallengeData::PlayType play;
        ChallengeData::ClearType clear;
        ChallengeData::ServeType serve;
    };
    // Stage `no` of the area built alone from the catalogue's template, checked against `row` and against what every
    // stage needs: conditions to show, the selection's thumbnail, and serving machines when, and only when, the
    // machine serves. Empty when there is no such template.
    Ref<ChallengeStage> BuildFromCatalogue(int no, const CatalogueRow& row);
    // What a stage's clear can count: its target objects, and its target zones.
    static int CountTargets(const ChallengeStage& stage);
    static int CountTargetZones(const ChallengeStage& stage);

    static bool HasEnded() { return static_cast<bool>(FindByType<Scene_Challenge>()->resultManager); }
    static ChallengeStage& Stage() { return *ChallengeStageManager::Instance()->GetStage(); }
    static ChallengePlayerManager& Players() { return *ChallengePlayerManager::Instance(); }

private:
    std::optional<TempFolder> freshFolder;
};

}  // namespace brisken
