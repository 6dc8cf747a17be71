#pragma once

#include <functional>
#include <vector>

namespace brisken {

// Orders by the first of its comparisons that tells two values apart. A comparison is negative when x comes first.
template <class T>
class MultiKeyComp {
public:
    using Comparison = std::function<int(const T& x, const T& y)>;

    explicit MultiKeyComp(std::vector<Comparison> comps) : comps(std::move(comps)) {}

    int Compare(const T& x, const T& y) const {
        for (const Comparison& comp : comps) {
            if (const int order = comp(x, y)) return order;
        }
        return 0;
    }

    bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }

private:
    std::vector<Comparison> comps;
};

}  // namespace brisken
