/*
 * Reveals five rackets one by one, then stands them in a row from which each can be opened in a
 * detail window. FiveIntervalRoutine starts a ShowFiveRoutine every 1.5 s; each shows a capsule
 * and its racket and parks a copy in fiveRacketObjs, and the last hands over to
 * ShowResultDataFiveRoutine, which lays those copies out. A skip goes straight to that routine,
 * which then builds the five models itself. The detail window works on a clone of the row's model,
 * so closing it leaves the row intact.
 */
#include "data/GameDataParams.h"
#include "engine/render/Drawable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/TouchManager.h"
#include "gacha/GachaCapsule.h"
#include "gacha/GachaManager.h"
#include "gacha/GachaResult.h"
#include "gacha/Scene_Gacha.h"
#include "rally/racket/RacketScript.h"

namespace brisken {
namespace {

using Rarity = GameDataParams::Rarity;

// A racket appears 0.3 + 0.35 + 0.05 = 0.7 s into its step, so it is on view for 0.8 s before the
// next step sends it off.
constexpr float STEP_INTERVAL = 1.5f;
constexpr float CAPSULE_RISE_TIME = 0.3f;
constexpr float SEND_AWAY_TIME = 0.2f, SEND_AWAY_LIFE = 0.3f;
constexpr float GET_VOLUME = 0.5f;
constexpr float OPEN_TIME = 0.05f, SLIDE_TIME = 0.2f;
constexpr float DETAIL_PLATE_Y = 444;  // where a single draw shows them: the window reaches up to the title
constexpr float COLOR_SHOWN_X = 239, NAME_SHOWN_X = -165, DETAIL_RARE_SHOWN_X = -170;
constexpr float HIDDEN_RIGHT_X = 800, HIDDEN_LEFT_X = -800;

void SetLocal(Node node, std::optional<float> x, std::optional<float> y) {
    Vec3 position = node.LocalPosition();
    if (x) position.x = *x;
    if (y) position.y = *y;
    node.SetLocalPosition(position);
}

void SlideX(Node node, float x) {
    Tween::MoveTo(node, {X = x, TIME = SLIDE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::linear});
}

// What the model's pictures cover, in the world.
std::optional<Bounds> DrawnBounds(Node model) {
    // Grows one box around the Drawables: boxes from -1 to 2 and from 1 to 5 on an axis give
    // centre 2 and size 6. Without a Drawable the result is empty.
    std::optional<Vec3> low, high;
    for (const Ref<Drawable>& drawn : model.GetAllInChildren<Drawable>(true)) {
        const Bounds bounds = drawn->WorldBounds();
        low = low ? glm::min(*low, bounds.Min()) : bounds.Min();
        high = high ? glm::max(*high, bounds.Max()) : bounds.Max();
    }
    if (!low) return std::nullopt;
    return Bounds{(*low + *high) * 0.5f, *high - *low};
}

}  // namespace

Routine GachaResult::FiveIntervalRoutine() {
    for (int no = 0; no < FIVE; ++no) {
        if (no > 0) co_await Seconds(STEP_INTERVAL);
        ShowFive(no);
    }
    showResultFive = {};
}

void GachaResult::ShowFive(int _no) {
    if (_no < 0 || _no >= FIVE) return;
    // Only the first step opens the panel, or the backdrop would fade in anew with each racket.
    if (_no == 0) OpenPanel();
    StopRoutine(showResultFiveList[_no]);
    showResultFiveList[_no] = StartRoutine(ShowFiveRoutine(_no));
}

Routine GachaResult::ShowFiveRoutine(int no) {
    waitFlg = true;
    // ResetPanel destroys the parked copies in fiveRacketObjs, so it must not run again in later
    // steps.
    if (no == 0) ResetPanel(true);
    DropCapsule();
    if (no == 0) {
        DestroyRacketObj();
    } else if (racketObj) {
        // The previous racket flies off while the new capsule rises. Its handle is passed on and
        // then emptied, so that CreateRacket builds a new model.
        StartRoutine(MoveRacketFiveRoutine(racketObj));
    }
    racketObj = {};

    const Ref<GachaManager> show = sceneGacha->GetManager();
    TakeCapsule(show ? show->capsules[no] : Ref<GachaCapsule>{});
    capsuleList[no] = capsule;
    Vec3 low = capsulePos.LocalPosition();
    low.y = CAPSULE_LOW_Y;
    capsulePos.SetLocalPosition(low);
    Tween::MoveTo(capsulePos,
                  {Y = CAPSULE_HIGH_Y, TIME = CAPSULE_RISE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuart});

    co_await Seconds(0.3f);
    if (capsule) capsule->OpenFive();
    co_await Seconds(0.35f);
    const auto audio = AudioManager::Instance();
    audio->SePlay(Se::GACHA_CAPSULE_OPEN);
    co_await Seconds(0.05f);
    CreateRacket(sceneGacha->GetRacketDataNumFive[no], sceneGacha->GetRacketDataColorFive[no]);
    audio->SePlay(Se::GACHA_GET_0, false, 0, GET_VOLUME);
    audio->SePlay(Se::GACHA_GET_1, false, 0, GET_VOLUME);
    // The copy waits out of sight for the row.
    const Node parked = fiveRacketObjs[no] = racketObj.Clone();
    parked.SetParent(active, false);
    parked.SetLocalPosition({0, parkHeight, 0});
    parked.SetRotation({});
    effect.SetActive(true);
    effectBack.SetActive(true);
    // The first four leave their racket standing for the next step to send away; the last has no
    // successor and does it itself.
    if (no < FIVE - 1) {
        showResultFiveList[no] = {};
        co_return;
    }

    co_await Seconds(1.f);
    StartRoutine(MoveRacketFiveRoutine(racketObj));
    racketObj = {};
    co_await Seconds(0.3f);
    showResultFiveList[no] = {};
    StopRoutine(showResultDataFive);
    showResultDataFive = StartRoutine(ShowResultDataFiveRoutine(false));
}

// Nothing tracks it: a skip may already have destroyed the model.
Routine GachaResult::MoveRacketFiveRoutine(Node _racketObj) {
    effect.SetActive(false);
    effectBack.SetActive(false);
    if (!_racketObj) co_return;
    // The tween moves in world space, so the height in panel units is converted first.
    const float top = active.ToWorld({0, sendAwayHeight, 0}).y;
    Tween::MoveTo(_racketObj, {Y = top, TIME = SEND_AWAY_TIME, EASE_TYPE = Ease::linear});
    co_await Seconds(SEND_AWAY_LIFE);
    _racketObj.Destroy();
}

Routine GachaResult::ShowResultDataFiveRoutine(bool _skip) {
    sceneGacha->ShowSkipBtn(false);
    // The last capsule's opened lids would stay above the row and behind the counter, and the desk's shuttles and
    // capsules would show through the backdrop, which an early skip leaves clear.
    DropCapsule();
    if (const Ref<GachaManager> show = sceneGacha->GetManager()) show->HideDesk();
    if (_skip) {
        // Removes the racket on the turntable and any still flying off, which no id tracks.
        rootRacketOperation.DestroyChildren();
        for (int i = 0; i < FIVE; ++i) {
            fiveRacketObjs[i].Destroy();
            // CreateRacket reuses racketObj when it is set, so without this all five slots would
            // share one model.
            racketObj = {};
            CreateRacket(sceneGacha->GetRacketDataNumFive[i], sceneGacha->GetRacketDataColorFive[i]);
            fiveRacketObjs[i] = racketObj;
            fiveRacketObjs[i].SetLocalRotation({});
        }
        racketObj = {};
    }
    AudioManager::Instance()->SePlay(Se::GACHA_RESULT);
    fiveAnchor.SetActive(true);
    for (int i = 0; i < FIVE; ++i) {
        if (!PlaceInSlot(i)) continue;
        const Node slot = fiveRacketParents[i];
        slot.SetActive(true);
        slot.SetLocalScale({0, 0, 1});
        Tween::ScaleTo(slot, {X = 1.f, Y = 1.f, TIME = SLIDE_TIME, EASE_TYPE = Ease::linear});
    }
    racketMessage->SetText("ラケットを手に入れたよ！");

    co_await Seconds(0.2f);
    Tween::ScaleTo(title, {X = 1.f, Y = 1.f, TIME = SLIDE_TIME, EASE_TYPE = Ease::easeOutBounce});
    GrowButtons();

    co_await Seconds(0.2f);
    GrowShareButtons();
    PulseTitle();
    sceneGacha->isCanReturn = true;
    waitFlg = false;
    showResultDataFive = {};
}

// Places the model as CreateRacket does, but in the table's own units, without TURNTABLE_UNIT. A
// display size of 100 gives a scale of 55, and a racket of length 2 is then pushed 55 along its
// axis. That shift reads rotation and scale, so both are set before it.
bool GachaResult::PlaceInSlot(int i) {
    const Node model = fiveRacketObjs[i];
    if (!model) return false;
    const int no = sceneGacha->GetRacketDataNumFive[i];
    const GameDataParams::RacketData row = GameDataParams::GetRacketData(no);
    const Ref<RacketScript> racket = model.Get<RacketScript>();
    model.SetParent(fiveRacketParents[i], false);
    model.SetLocalScale(math::ONE * (DisplaySize(no) * FIVE_SLOT_SIZE));
    model.SetEuler(row.eulerAngles);
    const Vec3 along = model.LocalRotation() * math::FORWARD;
    model.SetLocalPosition(along * (racket->GetLengthData() * 0.5f * model.LocalScale().y) + row.buttonOffset);
    return true;
}

// While a detail is open, a press on any item closes it, whatever _no is; the index counts only
// for opening.
void GachaResult::ClickItem5Detail(int _no) {
    if (!sceneGacha->IsCanClick() || sceneGacha->isScreenShotBusy || !isCanDetailView) return;
    PlayButtonSound();
    if (isDetailView) {
        CloseDetail(true);
        return;
    }
    if (_no < 0 || _no >= FIVE) return;
    StopRoutine(detailDirection);
    detailDirection = StartRoutine(DetailViewDirection(_no));
    isDetailView = true;
    // Refuses presses until DetailViewDirection has filled the window, 0.05 s later.
    isCanDetailView = false;
}

Routine GachaResult::DetailViewDirection(int no) {
    const int racketNo = sceneGacha->GetRacketDataNumFive[no];
    const RACKET_COLOR_TYPE colorType = sceneGacha->GetRacketDataColorFive[no];
    const GameDataParams::RacketData row = GameDataParams::GetRacketData(racketNo);

    detailCloseBt.SetLocalScale({0, 0, 1});
    Tween::ScaleTo(fiveDetailObj, {X = 1.f, Y = 1.f, TIME = OPEN_TIME, EASE_TYPE = Ease::linear});
    co_await Seconds(OPEN_TIME);

    Tween::ScaleTo(detailCloseBt, {X = 1.f, Y = 1.f, TIME = OPEN_TIME, EASE_TYPE = Ease::linear});
    PlaceDetail(no);
    racketNameText->SetText(row.name);
    SlideX(racketName, NAME_SHOWN_X);
    // ResetPanel leaves the plates' height alone for a five-draw, so it is set here.
    SetLocal(color, std::nullopt, DETAIL_PLATE_Y);
    if (colorType != RACKET_COLOR_TYPE::COLOR_0) SlideX(color, COLOR_SHOWN_X);
    SetLocal(racketRare, std::nullopt, DETAIL_PLATE_Y);
    SlideX(racketRare, DETAIL_RARE_SHOWN_X);
    HideStars();
    isCanDetailView = true;

    const int rarity = static_cast<int>(row.rarity);
    co_await PopStarsRoutine(rarity);
    detailDirection = {};
}

// Fills the window with a clone; with an index out of range or an empty slot it is left empty. The
// drag turns detailCreateTrans, so its turn is undone first.
void GachaResult::PlaceDetail(int no) {
    detailCreateTrans.SetLocalRotation({});
    detailRotObj.Destroy();
    detailRotObj = {};
    const Node source = no >= 0 && no < FIVE ? fiveRacketObjs[no] : Node{};
    if (!source) return;
    detailRotObj = source.Clone();
    detailRotObj.SetParent(detailCreateTrans);
    detailRotObj.SetLocalPosition({});
    detailRotObj.SetLocalScale(detailRotObj.LocalScale() * DETAIL_SIZE);
    if (const std::optional<Bounds> drawn = DrawnBounds(detailRotObj)) {
        // A middle found at (3, -1, 0) from the pivot moves the model to (-3, 1, 0), so that a
        // drag turns it about its middle.
        detailRotObj.SetLocalPosition(-detailCreateTrans.ToLocal(drawn->center));
    }
}

// Closed by a press it folds away; closed with the panel it is simply gone.
void GachaResult::CloseDetail(bool animate) {
    // First, or the opening routine could go on and slide the plates back in.
    StopRoutine(detailDirection);
    for (const Node& part : {color, racketName, racketRare, detailCloseBt, fiveDetailObj}) Tween::Stop(part);
    SetLocal(color, HIDDEN_RIGHT_X, std::nullopt);
    SetLocal(racketName, HIDDEN_LEFT_X, std::nullopt);
    SetLocal(racketRare, HIDDEN_LEFT_X, std::nullopt);
    detailCloseBt.SetLocalScale({0, 0, 1});
    if (animate) {
        Tween::ScaleTo(fiveDetailObj, {X = 1.f, Y = 0.f, TIME = OPEN_TIME, EASE_TYPE = Ease::linear});
    } else {
        fiveDetailObj.SetLocalScale({1, 0, 1});
        // The panel may close while the window is still opening and the flag is down; the routine
        // that would have raised it has just been stopped, and the row would take no more presses.
        isCanDetailView = true;
    }
    detailRotObj.Destroy();
    detailRotObj = {};
    isDetailView = false;
    isTouch = false;
}

// A drag turns the model once it has touched the area, inside it or out, until the finger lifts.
void GachaResult::DetailDrag() {
    if (!detailRotObj) return;
    const Ref<TouchManager> touches = TouchManager::Instance();
    if (!touches->TouchFlg(0)) {
        isTouch = false;
        return;
    }
    if (touches->CheckHitObject(hitCheckArea, 0)) {
        isTouch = true;
    } else if (!isTouch) {
        return;
    }
    const Vec3 drag = touches->GetMouseDeltaPos();
    // A sideways drag turns about the world's y axis and a vertical one about x: a drag of (10, 4)
    // turns by (4, -10, 0).
    detailCreateTrans.RotateInWorld({drag.y, -drag.x, 0});
}

}  // namespace brisken
