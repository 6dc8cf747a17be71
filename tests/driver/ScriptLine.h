#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/storage/PrefValues.h"

namespace brisken {

// The words of one line of a script, taken from left to right. A word of the wrong kind throws DriveError.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view line);

    bool IsEmpty() const { return words.empty(); }
    bool IsNextQuoted() const { return !IsEmpty() && words.front().isQuoted; }
    bool IsNextNumber() const;

    std::string TakeWord();
    int TakeInt();
    float TakeSeconds();
    float TakeFloat();
    Vec2 TakePoint();
    PrefValue TakePrefValue();
    void ExpectEnd() const;

private:
    struct Word {
        std::string text;
        bool isQuoted;
    };

    std::deque<Word> words;
};

}  // namespace brisken
