#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/tween/Tween.h"

namespace brisken {

class TweenPath;

// Keeps the time of every tween: delays, loops, replacement. What a tween changes is up to its Motion.
class TweenRunner : public Service<TweenRunner> {
public:
    // Tweens of one operation on one object replace each other.
    enum class Operation { MoveTo, MoveBy, ScaleTo, RotateTo, RotateBy, ColorTo, Value, ShakePosition, ShakeRotation };

    struct Motion {
        std::function<void(float share)> apply;  // the eased share of the way
        float distance = 0;                      // for a request that gives a speed
    };
    // Reads the start values.
    using Begin = std::function<Motion(Node, const TweenParams&)>;

    struct Entry {
        Node node;
        Operation operation;
        TweenParams params;
        Begin begin;
        Motion motion;
        double elapsed = 0;  // negative during the delay
        float duration = 0;
        bool isClockRunning = false;
        bool isReversed = false;
        bool isPaused = false;
        bool isEnded = false;

        Tween::Kind GetKind() const;
    };

    // The live named paths, which enter and leave this list themselves, in the order they were enabled.
    std::vector<TweenPath*> paths;

    void Request(Node node, Operation operation, TweenParams params, Begin begin);
    // Visits the tweens that have not ended. The visitor may end or pause them.
    void ForEach(const std::function<void(Entry&)>& visit);
    void Step();

private:
    void ReplaceRivalsOf(const Entry& entry);
    void Advance(Entry& entry);
    static void FinishLeg(Entry& entry);

    std::vector<std::unique_ptr<Entry>> entries;
};

}  // namespace brisken
