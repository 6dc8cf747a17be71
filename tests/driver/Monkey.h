#pragma once

#include <map>
#include <set>
#include <string>

#include "driver/ScreenReader.h"
#include "engine/core/Random.h"

namespace brisken {

class Bot;
class Driver;

// Plays at random. To get everywhere, it favours the buttons that it has tapped least, now and then heads
// straight for a match, and at the desk hands over to bots for a while. It throws DriveError when it finds the game
// stuck.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : driver(driver), whim(RandomStream(seed).Next()) {}

    void Play(float seconds);
    // Scenes, kinds of match, and the classes whose buttons it could reach.
    const std::set<std::string>& Visited() const { return visited; }

private:
    bool HasTime() const;
    void LookAround();
    void DoAntic();
    void TapNovelButton();
    Vec2 AnyPoint();
    Vec2 AnyButton();
    void RunErrand();
    void PlayMatch();
    void PlayTutorial();
    void PlayGacha();
    void PlayStage();
    void PlayAlong(Bot& bot, std::string_view scene, int frames);
    bool Chance(int oneIn) { return whim.Range(0, oneIn) == 0; }

    Driver& driver;
    RandomStream whim;  // its own, so that it does not draw the game's numbers
    int64_t endFrame = 0;
    std::map<std::string, int> tapCounts;
    std::set<std::string> visited;
};

}  // namespace brisken
