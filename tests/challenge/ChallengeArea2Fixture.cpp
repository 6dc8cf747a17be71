/*
 * Carries a stage from the selection to its result and tells how it ended. Setting a bot on the
 * driver plays nothing by itself: PlayOut steps the frames in which it acts, and it stays until
 * another replaces it or HandsOff takes it away. The random run and the search for clearing serves
 * are loops over these steps, repeatable because their draws come from seeded generators.
 */
#include "ChallengeArea2Test.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include <fmt/core.h>

#include "PassThroughWatch.h"

#include "challenge/ChallengeBall.h"
#include "challenge/ChallengeHitCheck.h"
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStageData.h"
#include "data/GameSaveData.h"
#include "engine/core/Random.h"

namespace brisken {

void Area2Test::StartStage(int stage) {
    GameSaveData::SetSelectChallengeAreaNo(area);
    GameSaveData::SetSelectChallengeStageNo(stage);
    GoTo(SceneType::CHALLENGE);
    // The fade is awaited before the scene is looked up, since the next wait dereferences what
    // FindByType returns.
    driver->WaitUntil([] { return !SceneManager::Instance()->GetFadeFlg(); });
    driver->WaitUntil([] { return FindByType<Scene_Challenge>()->clearConditionsDialog.IsActiveSelf(); }, 2,
                      "the conditions");
    StepSeconds(1);
    driver->Tap("ClickClearConditionsDialog");
    driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 3, "play");
}

void Area2Test::StartFresh(int stage, uint64_t seed) {
    // The old folder goes and a new one takes its place before the restart, so that the game comes
    // up without the progress of an earlier test.
    freshFolder.emplace();
    options.dataFolder = freshFolder->Path();
    Restart();
    StartStage(stage);
    // Seeded only once play has started, so that numbers drawn on the way in do not shift those
    // the serves meet.
    Random::Restart(seed);
}

// The bot is taken off first, or the last attempt's would go on playing into the new one. No
// conditions are tapped away here: play is awaited directly after the fade.
void Area2Test::Retry() {
    HandsOff();
    Scene_Challenge::IsGameRetry = true;
    GoTo(SceneType::CHALLENGE);
    driver->WaitUntil([] { return !SceneManager::Instance()->GetFadeFlg(); });
    driver->WaitUntil([] { return Scene_Challenge::IsGameStart; }, 4, "play");
}

// Counts 60 frames to the second: 0.5 seconds are at most 30 frames, 0 seconds none. An attempt
// that has already ended is not stepped further and just gives its outcome. `until` is asked after
// a frame, and a result that shows in that same frame still wins over it.
Area2Test::End Area2Test::PlayOut(float seconds, const std::function<bool()>& until) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !HasEnded(); ++frame) {
        Step();
        if (watcher) watcher();
        if (until && until()) break;
    }
    if (!HasEnded()) return End::NONE;
    // Asked before the clear, so a stage once failed counts as NG even when the clear flag is set
    // too.
    if (Scene_Challenge::IsStageOnceFailed) return End::NG;
    return Scene_Challenge::IsStageClear ? End::CLEAR : End::FAILURE;
}

void Area2Test::ServeAt(float x, float drift) {
    // Shared, so that the function holding the bot can be copied; the bot lives as long as that
    // function does.
    const auto bot = std::make_shared<Bot>(BotOptions{.returns = false, .serveXs = {x}, .serveDrift = drift});
    driver->SetBot([bot] { bot->Play(); });
}

void Area2Test::FindAWayToClear(const std::function<std::vector<Aim>(std::mt19937& whim, int stage)>& draw,
                                const std::function<End(int stage, const std::vector<Aim>& aims, int seed)>& attempt) {
    const int no = std::atoi(std::getenv("BRISKEN_FIND_CLEAR"));
    // A game played before in the same program may change the outcome, so the row's seed is best found alone.
    const char* only = std::getenv("BRISKEN_FIND_SEED");
    // Without BRISKEN_FIND_SEED the seeds are 0 to 99; with it at 7 the loop runs for 7 alone.
    // When no seed clears, nothing is printed.
    for (int seed = only ? std::atoi(only) : 0; seed < (only ? std::atoi(only) + 1 : 100); ++seed) {
        std::mt19937 whim(seed);
        const std::vector<Aim> aims = draw(whim, no);
        if (attempt(no, aims, seed) != End::CLEAR) continue;
        std::string found;
        for (const Aim& aim : aims) {
            // Nine significant digits bring a float back exactly, so the printed x and drift are
            // the very ones that cleared. A wait of 0 is left out, being the default of Aim.
            found += aim.wait == 0 ? fmt::format(" {{{:.9g}f, {:.9g}f}}", aim.x, aim.drift)
                                   : fmt::format(" {{{:.9g}f, {:.9g}f, {:.3g}f}}", aim.x, aim.drift, aim.wait);
        }
        std::printf("stage %d clears with seed %d:%s\n", no, seed, found.c_str());
        return;
    }
}

std::vector<Aim> Area2Test::AimAnywhere(std::mt19937& whim, int /*stage*/) {
    std::uniform_real_distribution<float> across(-1.6f, 1.6f), drift(-0.04f, 0.04f);
    std::vector<Aim> aims;
    // Braces evaluate from left to right, so x is drawn before the drift; swapping them would
    // change the serves that a known seed gives.
    for (int serve = 0; serve < 8; ++serve) aims.push_back({across(whim), drift(whim)});
    return aims;
}

void Area2Test::ReturnWithBot(uint64_t seed) {
    driver->SetBot([bot = std::make_shared<Bot>(BotOptions{.seed = seed})] { bot->Play(); });
}

Ref<ChallengeStage> Area2Test::BuildFromCatalogue(int no, const CatalogueRow& row) {
    const ChallengeStageData& catalogue = *ChallengeStageData::Instance();
    EXPECT_EQ(catalogue.GetStageResourceName(area, no), fmt::format("Stage/Area{}/{}", area, row.name));
    if (!catalogue.HasStageTemplate(area, no)) {
        // ASSERT macros need a void function, so the failure is added by hand and an empty
        // reference returned.
        ADD_FAILURE() << "no template";
        return {};
    }
    const Ref<ChallengeStage> stage =
        Instantiate(Templates::Find(catalogue.GetStageResourceName(area, no)), {}).Get<ChallengeStage>();
    if (!stage) {
        ADD_FAILURE() << "no stage";
        return {};
    }
    EXPECT_EQ(stage->playType, row.play);
    EXPECT_EQ(stage->clearType, row.clear);
    EXPECT_EQ(stage->serveType, row.serve);
    EXPECT_FALSE(stage->clearConditions.empty());
    EXPECT_EQ(stage->GetThumbnail(), catalogue.GetThumbnailName(area, no));
    // Compares two truths, so it fails for a machine stage without machines as well as for a
    // self-served one that has some.
    EXPECT_EQ(stage->serveMachineList.empty(), row.serve == ChallengeData::ServeType::MYSELF);
    return stage;
}

int Area2Test::CountTargets(const ChallengeStage& stage) {
    return static_cast<int>(std::ranges::count_if(
        stage.objList, [](const auto& obj) { return obj->node.Tag() == GameDataParams::TAG_TARGET; }));
}

int Area2Test::CountTargetZones(const ChallengeStage& stage) {
    return static_cast<int>(std::ranges::count_if(
        stage.hitCheckList, [](const auto& zone) { return zone->node.Tag() == GameDataParams::TAG_TARGET; }));
}

void Area2Test::PlayEveryStageRandomly(const std::vector<RandomStage>& stages, const RandomPlay& play,
                                       PassThroughWatch& watch) {
    const char* attemptsText = std::getenv("BRISKEN_ATTEMPTS");
    const int attempts = attemptsText ? std::atoi(attemptsText) : play.attempts;
    const char* only = std::getenv("BRISKEN_STAGE");
    watcher = [&watch] { watch.Watch(); };
    for (int no = 0; no < static_cast<int>(stages.size()); ++no) {
        if (only && std::atoi(only) != no) continue;
        const RandomStage& row = stages[no];
        SCOPED_TRACE(row.name);
        int clears = 0, failures = 0, ngs = 0;
        std::string firstClear;
        std::vector<std::pair<float, float>> aims;
        // With whimSeed 100, stage 3 draws from 103 whether or not the stages before it were
        // played. Its attempts share the one stream, so a later attempt's aims depend on how much
        // the earlier ones drew.
        std::mt19937 whim(play.whimSeed + no);
        watch.throughDesk = watch.throughWall = watch.throughNet = 0;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            if (attempt == 0) {
                StartStage(no);
            } else {
                Retry();
            }
            watch.Reset();
            Random::Restart(play.attemptSeed(no, attempt));
            End end = End::NONE;
            // Emptied for each attempt, so that the first clear is printed with its own serves
            // alone.
            aims.clear();
            if (row.serve == ChallengeData::ServeType::MACHINE) {
                ReturnWithBot(attempt + 1);
                end = PlayOut(180);
            } else {
                // A fresh aim for each serve, until the attempt ends.
                std::uniform_real_distribution<float> across(-1.6f, 1.6f), drift(-0.04f, 0.04f), wait(0, row.whim);
                for (int serve = 0; serve < 60 && end == End::NONE; ++serve) {
                    // The wait itself can end the stage; then no serve is made and the result
                    // stands.
                    if (play.waits && (end = PlayOut(wait(whim))) != End::NONE) break;
                    const float x = across(whim);
                    aims.emplace_back(x, drift(whim));
                    ServeAt(x, aims.back().second);
                    // Up to 5 seconds until IsStopCheck holds, then up to 30 until the shuttle
                    // stands ready again. In stages with waits the bot is taken off in between, or
                    // it could serve by itself during the next wait.
                    end = PlayOut(5, [] { return Players().GetBall()->IsStopCheck(); });
                    if (play.waits) HandsOff();
                    if (end == End::NONE) end = PlayOut(30, [] { return Players().GetBall()->IsServeStandby(); });
                    // Still not ready after 30 seconds: serving on is pointless. The end stays
                    // NONE and fails the assertion below, unless `waits` grants another 60
                    // seconds.
                    if (end == End::NONE && !Players().GetBall()->IsServeStandby()) break;
                }
                if (play.waits && end == End::NONE) end = PlayOut(60);
            }
            HandsOff();
            ASSERT_NE(end, End::NONE) << "attempt " << attempt << " did not end";
            if (end == End::CLEAR && firstClear.empty()) {
                firstClear = fmt::format("; first clear: attempt {}", attempt);
                for (const auto& [x, drift] : aims) firstClear += fmt::format(" {{{:.3f}f, {:.3f}f}}", x, drift);
            }
            clears += end == End::CLEAR ? 1 : 0;
            failures += end == End::FAILURE ? 1 : 0;
            ngs += end == End::NG ? 1 : 0;
        }
        EXPECT_EQ(watch.throughDesk, 0);
        EXPECT_EQ(watch.throughWall, 0);
        EXPECT_EQ(watch.throughNet, 0);
        std::printf("area %d stage %d %-18s attempts %d clears %d (%.0f%%) failures %d NG %d%s\n", area + 1, no,
                    row.name, attempts, clears, 100.f * clears / attempts, failures, ngs, firstClear.c_str());
    }
    watcher = {};
}

}  // namespace brisken
