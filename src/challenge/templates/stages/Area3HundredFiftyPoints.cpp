// Pins stand in a row where a serve comes down, each worth its colour's points: topple 150 points' worth. The HUD
// keeps the score.
#include "challenge/ChallengeObj.h"
#include "challenge/ChallengeStage.h"
#include "challenge/Stage_GetPointOneHundredFifty.h"
#include "challenge/templates/stages/Area3Kit.h"
#include "rally/Geometry.h"
#include "rally/templates/stages/desk/Stationery.h"

namespace brisken::area3 {
namespace {

using namespace stages;
using geometry::SURFACE_HEIGHT;

constexpr float PIN_Z = 2.15f;

struct Pin {
    float x;
    int value;  // tens of points
};
// Mirrored about the middle and 0.38 apart. The row holds 27 tens, or 270 points, against the 150
// needed. Three pins give 130 at best (5 + 5 + 3), so at least four must fall.
constexpr Pin PINS[] = {{-1.52f, 3}, {-1.14f, 2}, {-0.76f, 5}, {-0.38f, 2}, {0, 3},
                        {0.38f, 2},  {0.76f, 5},  {1.14f, 2},  {1.52f, 3}};

// The colours have to agree with the points told to the player in the stage's conditions. Red
// marks a value that has no colour of its own; no pin in the row has one.
uint32_t PinColor(int value) {
    switch (value) {
        case 5: return YELLOW;
        case 3: return BLUE;
        case 2: return GREEN;
        default: return RED;
    }
}

stages::Model BowlingPin(int value) {
    // Dearer pins stand slightly taller: 0.59 for a 2, 0.61 for a 3 and 0.65 for a 5.
    const float height = 0.55f + 0.02f * static_cast<float>(value);
    // The profile lists radius and height from the foot up, and the last radius of 0 closes the
    // top. Heights scale with the pin while radii stay fixed, so the band's radius of 0.066 just
    // clears the neck, about 0.065 where the band begins, at any height.
    return Model{.sides = 12}
        .Lathe({{0.08f, 0},
                {0.12f, 0.2f * height},
                {0.115f, 0.4f * height},
                {0.06f, 0.62f * height},
                {0.07f, 0.82f * height},
                {0.05f, 0.96f * height},
                {0, height}},
               value == 5 ? YELLOW : WHITE)
        .Post(0.066f, 0.07f, PinColor(value), {0, 0.6f * height, 0});
}

}  // namespace

void BuildHundredFiftyPoints(Node root) {
    const auto stage = area1::AddStage(root, {.play = ChallengeData::PlayType::STOCK,
                                              .clear = ChallengeData::ClearType::TARGET_FALL,
                                              .serve = ChallengeData::ServeType::MYSELF,
                                              .stock = 8,
                                              .clearNeed = 15,
                                              .racketNo = 10,
                                              .stopTimeLimit = 3,
                                              .conditions = "８球でピンをたおして150点とろう！\n"
                                                            "緑20点・青30点・金50点"});
    root.Add<Stage_GetPointOneHundredFifty>();
    for (const Pin& pin : PINS) {
        const auto obj = area1::AddThing(stage, {.name = "Pin",
                                                 .model = BowlingPin(pin.value),
                                                 .at = {pin.x, SURFACE_HEIGHT, PIN_Z},
                                                 .mass = 0.08f,
                                                 .sound = ObjContactSound::ObjType::PLASTIC});
        // In tens, the same unit as clearNeed, whose 15 stands for 150 points: a pin of 5 brings
        // 50. Change the unit in one place and the other must change too.
        obj->ADD_VALUE = pin.value;
        // High in the pin, so that a glancing hit topples it too.
        obj->centerOfMassAnchor = obj->node.AddChild("CenterOfMass", {0, 0.12f, 0});
    }
}

}  // namespace brisken::area3
