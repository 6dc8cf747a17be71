#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

// Reading the traces that brisken-drive writes: a line a frame of named fields, such as
// "frame=812 scene=MAIN_GAME shuttle.pos=0.5,676,1.25 ... score=3-2".
namespace brisken::frame_traces {

// What a field holds when the screen has nothing for it, such as the shuttle outside a match.
constexpr std::string_view NOTHING = "-";

struct Field {
    std::string_view name, value;
};
using Line = std::vector<Field>;

inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The views point into the text.
inline std::vector<Line> Parse(std::string_view text) {
    std::vector<Line> lines;
    for (const std::string_view words : Split(text, '\n')) {
        Line& line = lines.emplace_back();
        for (const std::string_view word : Split(words, ' ')) {
            const size_t equals = word.find('=');
            if (equals == std::string_view::npos) {
                line.push_back({word, {}});
            } else {
                line.push_back({word.substr(0, equals), word.substr(equals + 1)});
            }
        }
    }
    return lines;
}

// Empty when the line has no such field.
inline std::string_view Value(const Line& line, std::string_view name) {
    for (const Field& field : line) {
        if (field.name == name) return field.value;
    }
    return {};
}

// Empty when the two agree line for line; otherwise the frame and the field where they first part.
inline std::optional<std::string> FirstDifference(std::string_view first, std::string_view second) {
    const std::vector<Line> a = Parse(first), b = Parse(second);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i == a.size() || i == b.size()) {
            return fmt::format("first difference at frame {}: the {} trace ends there",
                               Value(i < a.size() ? a[i] : b[i], "frame"), i == a.size() ? "first" : "second");
        }
        for (size_t j = 0; j < std::max(a[i].size(), b[i].size()); ++j) {
            const Field none{"nothing", {}};
            const Field& x = j < a[i].size() ? a[i][j] : none;
            const Field& y = j < b[i].size() ? b[i][j] : none;
            if (x.name != y.name) {
                return fmt::format("first difference at frame {}: the field {} vs {}", Value(a[i], "frame"), x.name,
                                   y.name);
            }
            if (x.value != y.value) {
                return fmt::format("first difference at frame {}, {}: {} vs {}", Value(a[i], "frame"), x.name, x.value,
                                   y.value);
            }
        }
    }
    return std::nullopt;
}

}  // namespace brisken::frame_traces
