// Three signal panels stand where a serve comes down, two of them showing red: turn every one to green. A panel that
// a shuttle strikes turns half round, once for each shuttle, and the middle one judges the set.
#include "challenge/ChallengeStage.h"
#include "challenge/Stage_MatchColorToTrafficLight.h"
#include "challenge/templates/stages/Area3Kit.h"
#include "rally/Geometry.h"

namespace brisken::area3 {
namespace {

using geometry::SURFACE_HEIGHT;

constexpr float LIGHT_Z = 2.2f;
struct Light {
    float x;
    bool isCorrect;
};
constexpr Light LIGHTS[] = {{-1.15f, false}, {0, true}, {1.15f, false}};
constexpr int JUDGE = 1;

}  // namespace

void BuildTrafficLights(Node root) {
    const auto stage = area1::AddStage(root, {.play = ChallengeData::PlayType::STOCK,
                                              .clear = ChallengeData::ClearType::ENEMY_BATTLE,
                                              .serve = ChallengeData::ServeType::MYSELF,
                                              .stock = 5,
                                              .clearNeed = 1,
                                              .racketNo = 12,
                                              .stopTimeLimit = 2,
                                              .conditions = "５球で信号を全部青にしよう！\n"
                                                            "当てた信号はくるっと回るよ"});
    std::vector<Ref<Stage_MatchColorToTrafficLight>> lights;
    for (const Light& light : LIGHTS) {
        lights.push_back(AddTrafficLight(stage, {light.x, SURFACE_HEIGHT, LIGHT_Z}, light.isCorrect));
    }
    lights[JUDGE]->isJudgeObj = true;
    lights[JUDGE]->stageTrafficLights = lights;
}

}  // namespace brisken::area3
