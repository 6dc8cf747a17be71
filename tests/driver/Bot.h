#pragma once

#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "rally/racket/Racket.h"

namespace brisken {

struct BotOptions {
    int side = 0;
    bool returns = true;                   // otherwise it only serves
    std::optional<Racket::ShotType> shot;  // the one to try every time; it varies them when unset
    bool isSteady = false;                 // it never misjudges the shuttle, for a test that needs it to win
    uint64_t seed = 0;                     // another person's whims
    // Aimed serves: the racket goes to these x of its side in turn before it draws back, and the flick drifts this far
    // sideways each frame (a whim of a few hundredths when unset).
    std::vector<float> serveXs;
    std::optional<float> serveDrift;
    bool isAimRandom = false;  // each serve from a random x of the court's width, with a random sideways flick
};

// The racket that a person holds on that side, while a match, the tutorial or another mode has one; empty otherwise.
Ref<Racket> FindPlayerRacket(int side);

// A stand-in player. It watches the desk but acts through one finger alone, with a person's reaction time, hand speed
// and unsteadiness. Between rallies and under menus it keeps its finger off the screen, and it presses no control.
class Bot {
public:
    explicit Bot(const BotOptions& options = {}) : options(options), whim(options.side + 1 + options.seed * 7919) {}
    Bot(const Bot&) = delete;
    ~Bot() { Lift(); }

    // Feeds the input for the coming frame.
    void Play();

private:
    // A straight swing that meets the shuttle. Positions are in the racket's side frame.
    struct Stroke {
        int framesLeft;
        Vec3 contact;  // where the racket is by then
        Vec3 step;     // its way in each frame of the swing
    };

    bool FindRacket();
    bool IsGacha() const;
    bool HasWork() const;
    void Serve();
    void Rally();
    std::optional<Stroke> PlanStroke();
    Racket::ShotType ChooseShot();
    float Scatter(float spread);
    void MoveToward(Vec3 target);
    void Touch();
    void Lift();

    BotOptions options;
    RandomStream whim;  // its own, so that it does not draw the game's numbers
    Ref<Racket> racket;
    bool isTouching = false;
    Vec3 hand;  // where it wants the racket
    int serveFrames = 0;
    float serveDrift = 0;
    std::optional<float> serveX;
    int serveCount = 0;
    int watchedFrames = 0;
    std::optional<Stroke> stroke;
};

}  // namespace brisken
