/*
 * Runs the racket picker, with the scene's user record as the state that its steps share. Show
 * repairs the record, remembers it, lists the owned rackets and opens the page that holds the
 * chosen one. A tap first settles the colour, then rebuilds the preview and stores the racket,
 * then moves the marker. Leaving by ClickReturn restores the remembered racket and colour, while
 * ClickChange leaves the new choice in the record.
 */
#include "online/screens/OnlineSelect.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/SceneManager.h"
#include "menus/racket/ParamGauge.h"
#include "menus/racket/ParamSuperShot.h"
#include "online/client/OnlineUserData.h"
#include "online/client/ZedovNetwork.h"
#include "online/screens/GroupSlide.h"
#include "online/screens/OnlineEraserSetting.h"
#include "online/screens/OnlineSelectList.h"
#include "online/screens/Scene_Online.h"
#include "rally/racket/RacketListManager.h"
#include "rally/racket/RacketScript.h"

namespace brisken {
namespace {

using RACKET_COLOR_TYPE = GameSaveData::RACKET_COLOR_TYPE;

constexpr float SLIDE_DELAY = 0.5f;
constexpr Vec2 TEXT_OUT{0, 400}, ERASER_OUT{0, 640}, SELECT_OUT{0, -800}, BUTTONS_OUT{0, -300};
constexpr float STAR_START_SCALE = 2;

using group_slide::Place;
using group_slide::Slide;

// A running fill is stopped first, or two tweens would write to the same gauge. The bar starts
// from 0 each time, not from its present value.
void FillGauge(Ref<ParamGauge> gauge, float value, float time) {
    Tween::Stop(gauge->node);
    Tween::ValueTo(gauge->node, {FROM = 0.f, TO = value, TIME = time, EASE_TYPE = Ease::easeOutQuad,
                                 CALL_UPDATE_METHOD = Delegate<void(float)>(gauge, &ParamGauge::SetData)});
}

bool IsRacket(int no) {
    return no >= 0 && no < GameDataParams::GetRacketNum();
}

bool IsColor(int color) {
    return color >= 0 && color < static_cast<int>(RACKET_COLOR_TYPE::MAX);
}

bool Owns(int no, RACKET_COLOR_TYPE color) {
    return GameSaveData::IsUnlockRacket(no, color);
}

}  // namespace

void OnlineSelect::OnCreate() {
    if (selectPenObj.empty()) selectPenObj.resize(GameDataParams::GetRacketNum());
}

void OnlineSelect::Show() {
    sceneOnline->ShowPage(Frame);
    Frame.SetActive(true);
    // CreateSelectPen indexes this list with at(), so the slots must exist even if Show runs
    // before OnCreate.
    if (selectPenObj.empty()) selectPenObj.resize(GameDataParams::GetRacketNum());
    // The parts are put at their outer places first, so that each slide has a distance to cover on
    // its way to (0, 0).
    Place(textFrame, TEXT_OUT);
    Place(eraserFrame, ERASER_OUT);
    Place(selectFrame, SELECT_OUT);
    Place(buttonFrame, BUTTONS_OUT);
    for (const Node& part : {textFrame, eraserFrame, selectFrame, buttonFrame}) Slide(part, {0, 0}, SLIDE_DELAY);

    sceneOnline->StateTypeBefore = sceneOnline->StateType;
    sceneOnline->StateType = Scene_Online::STATE_TYPE::SELECT;

    // A record that came from elsewhere may name a racket or colour beyond either end of the tables.
    OnlineUserData& record = *sceneOnline->myData;
    if (!IsRacket(record.kindPen)) record.kindPen = 0;
    if (!IsColor(record.penColor)) record.penColor = static_cast<int>(RACKET_COLOR_TYPE::COLOR_0);
    // Taken after the repair above, so ClickReturn puts back values within the tables.
    workPen = record.kindPen;
    workColor = record.penColor;

    openPenList.clear();
    // A racket owned just in another colour is not listed, since the first colour is the test.
    for (const int no : RacketListManager::Instance()->GetSelectOrder()) {
        if (Owns(no, RACKET_COLOR_TYPE::COLOR_0)) openPenList.push_back(no);
    }
    // 12 rackets give 11 / 12 = 0, a single page, and 13 give 12 / 12 = 1, a second one. An empty
    // list also gives 0.
    pageMax = std::max(0, (static_cast<int>(openPenList.size()) - 1) / LIST_NUM);
    // The racket at position 12 lies on page 12 / 12 = 1. If the chosen racket is not in the list,
    // the page of the last opening stays.
    if (const auto at = std::ranges::find(openPenList, record.kindPen); at != openPenList.end()) {
        page = static_cast<int>(at - openPenList.begin()) / LIST_NUM;
    }
    // The kept page may lie beyond the end if the list is shorter than before.
    page = std::clamp(page, 0, pageMax);

    ChangePage();
    CreateSelectPen(record.kindPen);
}

void OnlineSelect::ChangePage() {
    // Hidden first, so the marker stays away on pages without the chosen racket.
    selectObjRenderer.SetActive(false);
    for (int i = 0; i < LIST_NUM; ++i) {
        const Ref<OnlineSelectList> button = onlineSelectList[i];
        button->node.SetActive(false);
        // Button 3 on page 1 stands for position 1 * 12 + 3 = 15 in openPenList. Positions beyond
        // the list or the table leave their button hidden.
        const int p = page * LIST_NUM + i;
        if (p >= OnlineEraserSetting::ERASER_TABLE_NUM || p >= static_cast<int>(openPenList.size())) continue;
        button->node.SetActive(true);
        button->SetRacket(openPenList[p]);
        if (openPenList[p] == sceneOnline->myData->kindPen) {
            MoveMarker(button->node);
            Log::Info(fmt::format("index:{}", p));
        }
    }
}

void OnlineSelect::MoveMarker(Node button) {
    selectObjRenderer.SetActive(true);
    const Vec3 at = button.Position();
    // The marker keeps its own depth and takes just x and y from the button.
    selectObjRenderer.SetPosition({at.x, at.y, selectObjRenderer.Position().z});
}

// The parts slide out without delay, and the scene takes the frame away after the given time.
void OnlineSelect::Hide(float time) {
    for (const auto& [part, out] : {std::pair{textFrame, TEXT_OUT}, std::pair{eraserFrame, ERASER_OUT},
                                    std::pair{selectFrame, SELECT_OUT}, std::pair{buttonFrame, BUTTONS_OUT}}) {
        Slide(part, out, 0);
    }
    sceneOnline->HidePage(Frame, time);
}

bool OnlineSelect::IsActive() const {
    return Frame && Frame.IsActiveSelf();
}

// While the network is busy the press makes its sound but changes nothing, so the record is not
// altered during an access.
void OnlineSelect::ClickReturn() {
    PlayButtonSound();
    if (ZedovNetwork::Instance()->GetAccessFlg()) return;
    sceneOnline->myData->kindPen = workPen;
    sceneOnline->myData->penColor = workColor;
    sceneOnline->ToProfile(Scene_Online::PAGE_CHANGE_TIME);
}

// Nothing is copied here, because each tap has already written its choice into the record.
void OnlineSelect::ClickChange() {
    PlayButtonSound();
    if (ZedovNetwork::Instance()->GetAccessFlg()) return;
    sceneOnline->ToProfile(Scene_Online::PAGE_CHANGE_TIME);
}

void OnlineSelect::ClickArrowRight() {
    PlayButtonSound();
    // A single step wraps at either end: with pageMax 3, page 3 leads to page 0.
    page = page + 1 > pageMax ? 0 : page + 1;
    ChangePage();
}

void OnlineSelect::ClickArrowLeft() {
    PlayButtonSound();
    page = page - 1 < 0 ? pageMax : page - 1;
    ChangePage();
}

void OnlineSelect::ClickArrowRight2() {
    PlayButtonSound();
    // A double step stops at the last page before it wraps: with pageMax 3 the pages run 0, 2, 3,
    // 0.
    page = page == pageMax ? 0 : std::min(page + 2, pageMax);
    ChangePage();
}

void OnlineSelect::ClickArrowLeft2() {
    PlayButtonSound();
    // The mirror of the step to the right: with pageMax 3 the pages run 3, 1, 0, 3.
    page = page == 0 ? pageMax : std::max(page - 2, 0);
    ChangePage();
}

void OnlineSelect::ClickList(int i) {
    PlayButtonSound();
    const Ref<OnlineSelectList> button = onlineSelectList.at(i);
    // The colour must come first. ChangeColor compares the tap with the racket still in the
    // record, and CreateSelectPen overwrites that racket and draws in the colour just settled.
    ChangeColor(button->GetIndex());
    CreateSelectPen(button->GetIndex());
    MoveMarker(button->node);
}

void OnlineSelect::ChangeColor(int index) {
    OnlineUserData& record = *sceneOnline->myData;
    constexpr int first = static_cast<int>(RACKET_COLOR_TYPE::COLOR_0);
    const bool hasSecond = Owns(index, RACKET_COLOR_TYPE::COLOR_1);
    const bool hasOther = hasSecond || Owns(index, RACKET_COLOR_TYPE::COLOR_2);
    // A second tap on the chosen racket in its first colour turns it to the second; any other tap to the first. The
    // third colour is never offered here.
    const bool turns = hasOther && index == record.kindPen && record.penColor == first;
    // With racket 4 chosen in its first colour and its second one owned, a tap on 4 gives the
    // second, another tap on 4 the first again, and a tap on 7 the first. Owning just the third
    // colour leaves the first.
    record.penColor = turns && hasSecond ? static_cast<int>(RACKET_COLOR_TYPE::COLOR_1) : first;
}

// A number outside the catalogue changes neither the preview nor the record.
void OnlineSelect::CreateSelectPen(int _no) {
    if (!IsRacket(_no)) return;
    OnlineUserData& record = *sceneOnline->myData;
    // A reference to the slot, so the model made below is stored there and reused at the next tap
    // on this racket.
    Node& preview = selectPenObj.at(_no);
    if (!preview) {
        preview = OnlineSelectList::PlaceRacket(
            selectRacketAnchor, _no, GameDataParams::RacketSelectSizeStd * racketScaleCorr, 1, 1, 0, std::nullopt);
    }
    // The fallback keeps the at(color) lookups below in range; the record itself is not corrected
    // here.
    const int color = IsColor(record.penColor) ? record.penColor : 0;
    preview.Get<RacketScript>()->ChangeColor(color);
    // Earlier previews are kept but hidden, so a single model stands on the anchor.
    for (const Node& model : selectPenObj) {
        if (model) model.SetActive(model == preview);
    }
    record.kindPen = _no;

    const GameDataParams::RacketData row = GameDataParams::GetRacketData(_no);
    racketNameText->SetText(row.name);
    AnimationPower(row.power.at(color));
    AnimationControl(row.control.at(color));
    AnimationCharge(row.charge.at(color));
    superShot->SetType(row.superShotType);
    for (int i = 0; i < RARITY_NUM; ++i) {
        // A zero vector means not taken yet. This must come before AnimationRarity, which moves
        // each star to its stored place.
        if (rarityDefaultPos[i] == Vec3{}) rarityDefaultPos[i] = rarity[i]->node.LocalPosition();
    }
    AnimationRarity(static_cast<int>(row.rarity));
}

void OnlineSelect::AnimationPower(float _power) {
    FillGauge(powerGauge, _power, POWER_ANIM_TIME);
}

void OnlineSelect::AnimationControl(float _control) {
    FillGauge(controlGauge, _control, CONTROL_ANIM_TIME);
}

void OnlineSelect::AnimationCharge(float _charge) {
    FillGauge(chargeGauge, _charge, CHARGE_ANIM_TIME);
}

void OnlineSelect::AnimationRarity(int _rarity) {
    // The fades run on this component's node and the scalings on the stars, so both need stopping.
    // A fade left over from the last racket would go on changing a star's alpha.
    Tween::Stop(node, Tween::Kind::Value);
    for (int i = 0; i < RARITY_NUM; ++i) {
        const Node star = rarity[i]->node;
        Tween::Stop(star);
        SetRarityAlpha(i, 0);
        star.SetLocalPosition(rarityDefaultPos[i]);
        star.SetActive(false);
        star.SetLocalScale({STAR_START_SCALE, STAR_START_SCALE, 1});
    }
    nowAnimRarityNo = 0;
    using Fade = void (OnlineSelect::*)(float);
    // The tween's callback takes just the alpha, so each star needs its own method to know which
    // one it fades.
    constexpr std::array<Fade, RARITY_NUM> FADES{&OnlineSelect::SetRarityAlpha0, &OnlineSelect::SetRarityAlpha1,
                                                 &OnlineSelect::SetRarityAlpha2};
    // Rarity 0 shows one star, 1 two, and 2 or more all three. Each starts 0.08 seconds after the
    // one before, so the third begins at 0.16 and ends at 0.46.
    for (int i = 0; i <= std::min(_rarity, RARITY_NUM - 1); ++i) {
        const Node star = rarity[i]->node;
        star.SetActive(true);
        const float delay = RARITY_ANIM_INTERVAL * static_cast<float>(i);
        Tween::ValueTo(node, {FROM = 0.f, TO = 1.f, DELAY = delay, TIME = RARITY_ANIM_TIME, EASE_TYPE = Ease::linear,
                              CALL_UPDATE_METHOD = Delegate<void(float)>(this, FADES[i])});
        Tween::ScaleTo(star, {X = 1.f, Y = 1.f, DELAY = delay, TIME = RARITY_ANIM_TIME, IS_LOCAL = true,
                              EASE_TYPE = Ease::easeOutQuad});
    }
}

// The colour is replaced as a whole, so the stars are drawn in plain white with this alpha.
void OnlineSelect::SetRarityAlpha(int star, float alpha) {
    rarity.at(star)->color = colors::WHITE.WithAlpha(alpha);
}

void OnlineSelect::ClickAbilityHelpButton() {
    // The press is silent while the scene manager reports a fade.
    if (!SceneManager::Instance()->GetFadeFlg()) PlayButtonSound();
}

}  // namespace brisken
