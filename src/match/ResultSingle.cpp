// The result of a single-player run.
#include <fmt/core.h>

#include "data/GameDataParams.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/PlacementExtensions.h"
#include "frame/effects/SpriteColorSetter.h"
#include "frame/widgets/ObjectStress.h"
#include "match/Motions.h"
#include "match/Result.h"
#include "promotion/ReviewDialog.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"

namespace brisken {
namespace {

// Where a number's holder stands, by its count of digits.
using HolderPlaces = std::array<float, 3>;
// Indexed by digit count minus one: area 7 leaves the holder at 0, 12 puts it at -40 and 105 at
// -95.
constexpr HolderPlaces ARRAY_CURRENT_TEXT_POS_X{0, -40, -95};
constexpr HolderPlaces ARRAY_RECORD_TEXT_POS_X{0, -26, -52};

// Seconds after the result opens.
constexpr float TITLE_AT = 0.4f;
constexpr float NUMBERS_AT = 0.5f;
constexpr float FIRST_BUTTON_AT = 1.5f;
constexpr float REVIEW_PROMPT_AT = 1.5f;
constexpr float OTHER_BUTTONS_AT = 1.7f;
constexpr float RECORD_MARK_AT = 2.1f;

constexpr float BUTTON_STAGGER = 0.1f;
constexpr float BUTTON_POP_TIME = 0.5f;
constexpr float CAPTION_SLIDE = 200;

void ShowArea(int area, const Result::Digits& sprites, Node holder, const HolderPlaces& places) {
    // Clamping at 0 rules out a minus sign, so there is at least one character and the index below
    // cannot go under zero. The upper limit must stay within three digits, the length of both
    // sprites and places.
    const std::string digits = std::to_string(std::clamp(area, 0, GameDataParams::MAX_SINGLE_AREA_NUM));
    for (size_t place = 0; place < sprites.size(); ++place) {
        // For area 12 the first sprite shows 1, the second 2, and the third is hidden.
        sprites[place]->node.SetActive(place < digits.size());
        if (place < digits.size()) sprites[place]->SetPicture(fmt::format("area_number_0{}", digits[place]));
    }
    SetLocalPositionX(holder, places[digits.size() - 1]);
}

// Animates only the height, so the caller must have set it to 0 beforehand, as RevealRun does.
void SpringOpen(Node node, float delay) {
    Tween::ScaleTo(node, {Y = 1.f, TIME = 0.75f, DELAY = delay, EASE_TYPE = Ease::easeOutElastic});
}

}  // namespace

Result::Run Result::SaveRun() {
    GameSaveData::SetVideoContinue(0);

    const int area = CAC::MGM()->SingleAreaNum();
    // Read before it is overwritten, because both the record flag and the best area depend on it.
    // With an old best of 7, reaching 9 returns a best of 9 and a new record; reaching 7 again is
    // no record.
    const int oldBest = GameSaveData::GetHighestReachingArea();
    if (oldBest < area) GameSaveData::SetHighestReachingArea(area);

    const int points = GameSaveData::GetSingleAreaPoint();
    GameSaveData::AddHavePoint(points);
    // Cleared once paid, so that a second call cannot pay the same run again.
    GameSaveData::SetSingleAreaPoint(0);
    return {area, std::max(area, oldBest), oldBest < area, points};
}

void Result::SetSingleResult() {
    // SaveRun finishes before the routine starts, so leaving during the animation loses nothing.
    StartRoutine(RevealRun(SaveRun()));
    PopButtonsIn();
    WaitAfterExec(REVIEW_PROMPT_AT, [] { ReviewDialog::Show(); });
}

void Result::PopButtonsIn() {
    float delay = 0;
    for (size_t i = 0; i < arrayAnimButton.size(); ++i) {
        // Button 0 comes at 1.5 s, button 1 at 1.7 + 0.1 = 1.8 s, button 2 at 1.9 s. After the
        // loop, delay still holds the last button's time.
        delay = i == 0 ? FIRST_BUTTON_AT : OTHER_BUTTONS_AT + BUTTON_STAGGER * i;
        // The last result may have been left before all its buttons had come.
        Tween::Stop(arrayAnimButton[i]);
        arrayAnimButton[i].SetLocalScale(SHRUNK_AWAY);
        ScaleFlatTo(arrayAnimButton[i], 1, BUTTON_POP_TIME, Ease::easeOutBack, delay);
    }
    // Off until the last pop has ended: with three buttons, 1.9 + 0.5 = 2.4 s.
    pointGetButtonExpand->SetEnabled(false);
    WaitAfterExec(delay + BUTTON_POP_TIME, [this] { pointGetButtonExpand->SetEnabled(true); });
}

Routine Result::RevealRun(Run run) {
    const auto captionColor = captionCurrentArea.Get<SpriteColorSetter>();
    // Taken before the caption is pushed aside, as the slide below must end here.
    const float captionX = captionCurrentArea.LocalPosition().x;
    AddLocalPositionX(captionCurrentArea, CAPTION_SLIDE);
    captionColor->SetAlpha(0);
    captionTitle.SetLocalScale(SHRUNK_AWAY);
    SetLocalScaleY(rootSingleCurrentAreaNum, 0);
    SetLocalScaleY(rootSingleCurrentSpriteRoot, 0);
    rootSingleRecordAreaNum.SetActive(false);
    textGetPoint->SetText("");
    objRecordEffectRoot.SetActive(run.isNewRecord);
    Tween::Stop(spNewRecordMark->node);
    spNewRecordMark->node.SetActive(run.isNewRecord);
    spNewRecordMark->node.SetLocalScale(SHRUNK_AWAY);

    co_await Seconds(TITLE_AT);
    Stamp(captionTitle, 0.2f);

    // The constants count from the opening, so each wait is a difference: here 0.5 - 0.4 = 0.1 s.
    co_await Seconds(NUMBERS_AT - TITLE_AT);
    AudioManager::Instance()->SePlay(Se::SE_MAIN_GAME_RESULT);
    captionColor->FadeIn(2);
    Tween::MoveTo(captionCurrentArea, {X = captionX, TIME = 0.5f, IS_LOCAL = true});
    ShowArea(run.area, arraySingleCurrentSpAreaNum, rootSingleCurrentAreaNum, ARRAY_CURRENT_TEXT_POS_X);
    SpringOpen(rootSingleCurrentAreaNum, 0.4f);
    SpringOpen(rootSingleCurrentSpriteRoot, 0.6f);
    ShowArea(run.bestArea, arraySingleRecordSpAreaNum, rootSingleRecordAreaNum, ARRAY_RECORD_TEXT_POS_X);
    rootSingleRecordAreaNum.SetActive(true);
    textGetPoint->SetText(fmt::format("{} P", run.points));

    co_await Seconds(RECORD_MARK_AT - NUMBERS_AT);
    if (run.isNewRecord) Stamp(spNewRecordMark->node, 0.7f);
}

}  // namespace brisken
