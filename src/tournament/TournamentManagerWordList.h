#pragma once

#include <span>
#include <string>
#include <utility>

#include "frame/SoundIndex.h"

namespace brisken {

// The navigator's phrases in the tournament, each with its recorded line. A pick is kept, so a caller picks once
// and then reads both the balloon's text and the voice of the same phrase.
class TournamentManagerWordList {
public:
    struct WordData {
        std::string word;
        GirlVoice voice = static_cast<GirlVoice>(0);
    };

    static std::string GetRandomTournamentStart();
    static std::string GetRandomMatchStart();
    static std::string GetRandomWin();
    static std::string GetRandomLoseRegret();
    static std::string GetRandomLoseEncourage();
    static std::string GetRandomVictory(bool nationalCompe);
    static WordData GetWordData() { return wordData; }

private:
    static std::string Pick(std::span<const std::pair<const char*, GirlVoice>> list);

    static WordData wordData;
    static int wordIndex;
};

}  // namespace brisken
