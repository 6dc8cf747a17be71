/*
 * Shows the sets won so far and can stamp on the mark for a new one. PlayProduction refreshes the
 * marks and the names, then may start a routine that fades the board in, adds the mark, holds and
 * fades out again. The mark slots are filled in the order of the sets, and SetNo decides how many
 * show and which slot the new mark takes.
 */
#include "match/GameSetBoard.h"

#include "data/GameDataParams.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "match/MatchFormat.h"
#include "match/Motions.h"
#include "match/ScoreSprite.h"
#include "online/client/ZedovNetwork.h"
#include "rally/CAC.h"
#include "rally/MainGameManager.h"
#include "tournament/TournamentSaveData.h"

namespace brisken {
namespace {

using GameSaveData::MainGameMode;

constexpr float HOLD_TIME = 1;
constexpr float MARK_STAMP_TIME = 0.35f;
constexpr float MARK_EFFECT_SCALE = 0.9f;

// By racket number.
constexpr std::array PEOPLE{"1p", "2p"};
constexpr std::array PERSON_AND_CPU{"you", "cpu"};
constexpr std::array WON_AND_LOST{"tex_set_circle", "tex_set_cross"};

const char* MarkPicture(int winner) {
    // The winner's racket number indexes either pair: between two people it names the winner,
    // otherwise racket 0 gives the circle and racket 1 the cross.
    return (CAC::MGM()->IsTwoPersonMatch() ? PEOPLE : WON_AND_LOST).at(winner);
}

std::string NameOf(int side, MainGameMode mode) {
    if (mode == MainGameMode::TOURNAMENT) return GameSaveData::GetTournamentBattleMemberData(side).userName;
    const auto network = ZedovNetwork::Instance();
    return (side == 0 ? network->myData : network->rivalData).userName;
}

}  // namespace

void GameSetBoard::Reset() {
    for (const auto& mark : setMarkSingle) mark->node.SetActive(false);
    for (const auto& mark : setMarkMulti) mark->node.SetActive(false);
    // The last entry of GAME_NUM less the current setting, so with that entry chosen the width is
    // 0.
    const int unusedSlots = GameDataParams::GAME_NUM.back() - GameSaveData::GetMainGameSetSetting();
    setFade->size = Vec2(setFadeBaseWidth * unusedSlots, setFade->Size().y);
    Show(false);
}

const std::vector<Ref<Sprite>>& GameSetBoard::MarksInUse() const {
    return CAC::MGM()->IsTwoPersonMatch() ? setMarkMulti : setMarkSingle;
}

void GameSetBoard::SettingGameAndSetData() {
    const auto& marks = MarksInUse();
    for (int game = 0; game < std::ssize(marks); ++game) {
        marks[game]->SetPicture(MarkPicture(CAC::MGM()->ArraySetGetMemberNo()[game]));
        // With SetNo at 2, slots 0 and 1 show and the rest stay hidden, even though their pictures
        // are set too.
        marks[game]->node.SetActive(game < CAC::MGM()->SetNo());
    }
    ShowSides();
}

void GameSetBoard::ShowSides() {
    const MainGameMode mode = GameSaveData::GetSelectMainGameMode();
    const bool hasNames = mode == MainGameMode::NETWORK || mode == MainGameMode::TOURNAMENT;
    for (int side = 0; side < std::ssize(playerNo); ++side) {
        playerNo[side]->node.SetActive(mode == MainGameMode::MULTI);
        playerNo[side]->SetPicture((CAC::MGM()->IsMultiCpuBattle() ? PERSON_AND_CPU : PEOPLE)[side]);
        userName[side]->node.SetActive(hasNames);
        if (hasNames) userName[side]->SetLiteral(NameOf(side, mode));
    }
}

void GameSetBoard::PlayProduction(int racketNo, int getType) {
    Show(true);
    SettingGameAndSetData();
    // Any other getType leaves the board up without a fade, and this method then starts nothing
    // that would hide it.
    if (getType == SHOW_ONLY || getType == ADD_MARK) StartRoutine(Play(racketNo, getType == ADD_MARK));
}

Routine GameSetBoard::Play(int racketNo, bool addsMark) {
    if (addsMark) {
        // Before the fade, which skips a tens digit that is still hidden.
        for (size_t side = 0; side < arrayResultPoint.size(); ++side) {
            arrayResultPoint[side]->Set(CAC::MGM()->ArrayPoint()[side]);
        }
        if (matchText) matchText->SetText(MatchFormatText());
    }
    Fade(true);
    co_await Seconds(FADE_TIME);
    // SetNo must not have counted the new set yet: at 1, slot 0 is showing and slot 1, the first
    // hidden one, gets the stamp. A slot past the end makes at() throw.
    if (addsMark) AddSet(MarksInUse().at(CAC::MGM()->SetNo()), racketNo);
    co_await Seconds(HOLD_TIME);
    Fade(false);
    co_await Seconds(FADE_TIME);
    Show(false);
}

void GameSetBoard::AddSet(Ref<Sprite> mark, int racketNo) {
    const bool isLoss = racketNo != 0 && !CAC::MGM()->IsTwoPersonMatch();
    AudioManager::Instance()->SePlay(isLoss ? Se::SHOT_BAD : Se::POINT_GET);

    // The end of its last fade-out may still be waiting on the hidden mark.
    Tween::Stop(mark->node);
    mark->SetPicture(MarkPicture(racketNo));
    // Fade passed over this mark while it was hidden, so a colour left transparent by an earlier
    // fade-out is put right here.
    mark->color = colors::WHITE;
    mark->node.SetActive(true);
    Stamp(mark->node, MARK_STAMP_TIME);
    PlayPointEffect(node, node.ToLocal(mark->node.Position()), MARK_EFFECT_SCALE);
}

void GameSetBoard::Fade(bool fadesIn) {
    for (const auto& element : fadeList) {
        // Hidden elements are skipped, so whatever is to fade in has to be active before the call.
        if (!element->node.IsActive()) continue;
        if (fadesIn) element->SetColor(colors::WHITE.WithAlpha(0));
        const float alpha = !fadesIn ? 0 : element->node == setFade->node ? SET_FADE_ALPHA : 1;
        Tween::ColorTo(element->node,
                       {COLOR = colors::WHITE.WithAlpha(alpha), TIME = FADE_TIME, EASE_TYPE = Ease::easeOutCirc});
    }
}

}  // namespace brisken
