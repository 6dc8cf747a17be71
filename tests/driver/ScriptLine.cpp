/*
 * Splits a script line into words in the constructor, then hands them out from the front of a
 * queue. The number takers convert a word only after removing it, so a failed take cannot be tried
 * again as another kind; callers look ahead with IsNextNumber or IsNextQuoted instead.
 */
#include "driver/ScriptLine.h"

#include <algorithm>

#include <fmt/core.h>

#include "driver/Driver.h"
#include "engine/core/Strings.h"

namespace brisken {
namespace {

constexpr std::string_view BLANKS = " \t\r";
constexpr float LONGEST_WAIT = 1e7f;  // its frames still fit an int

// Cuts a quoted text off the front of `rest`.
std::string TakeQuoted(std::string_view& rest) {
    std::string text;
    for (size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return text;
        }
        const bool isEscaped = rest[i] == '\\' && i + 1 < rest.size();
        if (isEscaped) ++i;
        // An escaped n becomes a line break; any other escaped character stands for itself, so \"
        // does not close the text.
        text += isEscaped && rest[i] == 'n' ? '\n' : rest[i];
    }
    throw DriveError("a closing quote is missing");
}

}  // namespace

ScriptLine::ScriptLine(std::string_view line) {
    while (true) {
        // With nothing but blanks left the search gives npos, and removing more than the size is
        // undefined, hence the min.
        line.remove_prefix(std::min(line.find_first_not_of(BLANKS), line.size()));
        // A '#' starts a comment only where a word would begin; "a#b" stays one word.
        if (line.empty() || line.front() == '#') return;
        if (line.front() == '"') {
            words.push_back({TakeQuoted(line), true});
        } else {
            words.push_back({std::string(line.substr(0, line.find_first_of(BLANKS))), false});
            line.remove_prefix(words.back().text.size());
        }
    }
}

bool ScriptLine::IsNextNumber() const {
    // A quoted "5" is text here, although TakeInt and TakeFloat would accept it.
    return !IsEmpty() && !IsNextQuoted() && strings::ParseFloat(words.front().text);
}

std::string ScriptLine::TakeWord() {
    if (IsEmpty()) throw DriveError("the line ends too early");
    std::string text = std::move(words.front().text);
    words.pop_front();
    return text;
}

int ScriptLine::TakeInt() {
    const std::string word = TakeWord();
    if (const auto number = strings::ParseInt(word)) return *number;
    throw DriveError(fmt::format("{} is not a whole number", word));
}

float ScriptLine::TakeFloat() {
    const std::string word = TakeWord();
    if (const auto number = strings::ParseFloat(word)) return *number;
    throw DriveError(fmt::format("{} is not a number", word));
}

float ScriptLine::TakeSeconds() {
    const float seconds = TakeFloat();
    if (seconds < 0 || seconds > LONGEST_WAIT) throw DriveError(fmt::format("cannot wait for {} seconds", seconds));
    return seconds;
}

Vec2 ScriptLine::TakePoint() {
    // Braces evaluate from left to right, so the first word is x. Function arguments in
    // parentheses would have no such order.
    return {TakeFloat(), TakeFloat()};
}

PrefValue ScriptLine::TakePrefValue() {
    // Quotes decide the type: "5" is stored as text and 5 as an integer, while a bare word that is
    // no whole number throws.
    return IsNextQuoted() ? PrefValue(TakeWord()) : PrefValue(TakeInt());
}

void ScriptLine::ExpectEnd() const {
    if (!IsEmpty()) throw DriveError(fmt::format("{} is one word too many", words.front().text));
}

}  // namespace brisken
