/*
 * Pays the points into the save data, then shows them with a word, a voice and a face chosen by
 * their size. ShowResult does all of this in one go, and the panel stays hidden until then because
 * enabling and starting the component both hide it. The top prize also sets off confetti and
 * crackers.
 */
#include "practice/minigame/MiniGameResult.h"

#include <fmt/core.h>

#include "data/GameSaveData.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "match/CharacterManager.h"
#include "practice/minigame/Scene_MiniGame.h"

namespace brisken {
namespace {

using Face = CharacterManager::FaceType;

// Keeps the written line and its recording together, so that a random draw cannot mix them up.
struct Word {
    const char* line;
    BoyVoice voice;
};

// The first two are kept for the top prize.
constexpr Word wordList_0[] = {
    {"カンペキだぜ！", BoyVoice::GOOD_0}, {"当然だ！", BoyVoice::GOOD_1},   {"やったな！", BoyVoice::GOOD_2},
    {"よっしゃあ！", BoyVoice::GOOD_3},   {"いいね！", BoyVoice::GOOD_4},   {"よし！", BoyVoice::GOOD_5},
    {"ラッキー！", BoyVoice::GOOD_6},     {"いただき！", BoyVoice::GOOD_7},
};
// The first is never drawn.
constexpr Word wordList_1[] = {
    {"ドンマイ！", BoyVoice::BAD_0}, {"マジか……", BoyVoice::BAD_1},      {"嘘だろ…", BoyVoice::BAD_2},
    {"そんな…", BoyVoice::BAD_3},    {"ありえない…！", BoyVoice::BAD_4},
};
constexpr Word SO_SO{"まぁまぁだな", BoyVoice::NORMAL_0};

// The most that counts as poor, as middling and as good.
constexpr int wordSelectPointBorder[] = {100, 300, 500};

struct Reaction {
    Word word;
    Face face;
    bool isWin = false;
};

Word DrawWord(std::span<const Word> words, int first) {
    // Relies on Range leaving out its upper bound, since words.size() is one past the last word.
    return words[Random::Range(first, static_cast<int>(words.size()))];
}

// The borders belong to the lower class: 50 and 100 are poor, 300 is middling, and 500 is good but
// draws from the third word on. Of the roulette's prizes only 1000 passes the last border and
// counts as a win.
Reaction ReactTo(int point) {
    if (point <= wordSelectPointBorder[0]) return {DrawWord(wordList_1, 1), Face::SP_3};
    if (point <= wordSelectPointBorder[1]) return {SO_SO, Face::NORMAL};
    if (point <= wordSelectPointBorder[2]) return {DrawWord(wordList_0, 2), Face::SP_0};
    return {DrawWord(wordList_0, 0), Face::SP_1, true};
}

}  // namespace

void MiniGameResult::ShowResult(int point) {
    // From here on, closing the scene's layer leads back to the title.
    scene_MiniGame->isCanReturn = true;
    scoreText->SetText(fmt::format("<color=#FFFF00>{}<size=1000>P 獲得</size>", point));
    // Each call pays again, so ShowResult may run only once a play. It pays before the total is
    // read below, so the total shown includes the prize.
    GameSaveData::AddHavePoint(point, true);
    pointText->SetText(fmt::format("{} P", GameSaveData::GetHavePoint()));

    const Reaction reaction = ReactTo(point);
    const auto navigator = CharacterManager::Instance();
    navigator->ShowWord(reaction.word.line);
    AudioManager::Instance()->VoicePlay(reaction.word.voice);
    if (reaction.isWin) PlayWinEffect();
    navigator->Show(CharacterManager::BOY, charaAnchor.Position(), reaction.face);
    resultObj.SetActive(true);
}

void MiniGameResult::HideResult() {
    resultObj.SetActive(false);
}

void MiniGameResult::PlayWinEffect() {
    confettiEffect->Play();
    crackerEffect->Play();
    AudioManager::Instance()->SePlay(Se::CRACKER);
    // The second shot is heard 0.425 seconds after the first.
    AudioManager::Instance()->SePlay(Se::CRACKER, false, 0, 1, 1, SECOND_CRACKER_DELAY);
}

void MiniGameResult::StopWinEffect() {
    confettiEffect->Stop();
    crackerEffect->Stop();
}

void MiniGameResult::ClickTitleButton() {
    // A press during a fade is dropped, so that a double press does not ask for the next scene
    // twice.
    if (SceneManager::Instance()->GetFadeFlg()) return;
    SceneManager::Instance()->NextScene(SceneType::TITLE);
    PlayButtonSound();
}

// When the game shuts down, the navigator may have gone first.
void MiniGameResult::OnDisable() {
    if (CharacterManager::Exists()) CharacterManager::Instance()->HideWord();
}

}  // namespace brisken
