#pragma once

#include <functional>
#include <vector>

namespace brisken {

class Driver;

// Times the frames of a driven game, and between them the yardstick. All times are in milliseconds.
class FrameMeter {
public:
    struct Figures {
        double frameMedian, frameP99;
        double logicMedian, logicP99;
        int drawCalls;  // the most in one frame
    };

    // From now on every frame is drawn, timed or not, as a window would.
    explicit FrameMeter(Driver& driver);

    // Runs and draws that many frames. `play` feeds the input for each, off the clock.
    Figures Measure(int frames, const std::function<void(int frame)>& play);
    double YardstickMedian() const;

private:
    void DrawUntimedFrames();
    void TakeYardstick();

    Driver& driver;
    std::vector<double> yardstickTimes;
};

}  // namespace brisken
