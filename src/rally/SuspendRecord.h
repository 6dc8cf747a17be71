#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace brisken {

// A single-player match put aside at a serve. It is saved as "area,near,far,gauge,gauge,racket,colour".
struct SuspendRecord {
    struct Choice {
        int no, color;
    };

    int area = 1;
    std::array<int, 2> points{};
    std::optional<Choice> racket;  // a record may end after the gauges

    // Empty for a damaged record.
    static std::optional<SuspendRecord> Parse(std::string_view text);
    // The saved record, if it reads whole. A damaged one is deleted here with its fallen props, so that nothing
    // offers to resume a match that would start afresh.
    static std::optional<SuspendRecord> Load();
    std::string ToString() const;
};

}  // namespace brisken
