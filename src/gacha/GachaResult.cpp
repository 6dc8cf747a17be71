/*
 * Plays the reveal of a draw as a chain of timed routines. For one racket, Show starts
 * ShowResultRoutine, which raises and opens the capsule, then hands over to ShowResultDataRoutine,
 * which builds the racket and brings in its plates, stars and buttons. SkipResult cuts the chain
 * and jumps to that second part; in both places a five-draw branches off to its own routines.
 * ResetPanel has to run before a reveal, since the later steps only move things in from their
 * hidden state.
 */
#include "gacha/GachaResult.h"

#include "data/GameDataParams.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "gacha/GachaCapsule.h"
#include "gacha/GachaManager.h"
#include "gacha/Scene_Gacha.h"
#include "menus/HavePointDisplay.h"
#include "rally/racket/RacketListManager.h"
#include "rally/racket/RacketScript.h"

namespace brisken {
namespace {

using Rarity = GameDataParams::Rarity;

constexpr float BACK_FADE_ALPHA = 0.6f, BACK_FADE_TIME = 0.6f;
constexpr float SLIDE_TIME = 0.2f, STAR_TIME = 0.4f;
constexpr float HIDDEN_RIGHT_X = 800, HIDDEN_LEFT_X = -800;
constexpr float PLATE_Y = 444;
// The name's plate is 380 wide: its left end stays 20 inside the layout's edge.
constexpr float COLOR_SHOWN_X = 239, NAME_SHOWN_X = -165, RARE_SHOWN_X = -161;
constexpr float SHARE_BUTTON_SCALE = 0.8f;
constexpr float SHARE_BUTTON_DELAYS[] = {0.2f, 0.4f, 0.5f};
constexpr Vec3 TITLE_PULSE{1.1f, 1.1f, 1};

void SetLocalX(Node node, float x) {
    Vec3 position = node.LocalPosition();
    position.x = x;
    node.SetLocalPosition(position);
}

void SetLocalY(Node node, float y) {
    Vec3 position = node.LocalPosition();
    position.y = y;
    node.SetLocalPosition(position);
}

void SlideX(Node node, float x) {
    Tween::MoveTo(node, {X = x, TIME = SLIDE_TIME, IS_LOCAL = true, EASE_TYPE = Ease::linear});
}

void GrowTo(Node node, float scale, float delay = 0) {
    Tween::ScaleTo(node, {X = scale, Y = scale, TIME = SLIDE_TIME, DELAY = delay, EASE_TYPE = Ease::linear});
}

}  // namespace

void GachaResult::OnStart() {
    if (getPointBt) getPointBt->SetPicture("pointget_2");
}

// A five-draw opens the panel from its own first step, so OpenPanel is called here only for a
// single draw. Stopping the old routine first keeps two reveals from driving the same panel.
void GachaResult::Show() {
    if (sceneGacha->isFive) {
        StopRoutine(showResultFive);
        showResultFive = StartRoutine(FiveIntervalRoutine());
        return;
    }
    OpenPanel();
    StopRoutine(showResult);
    showResult = StartRoutine(ShowResultRoutine());
}

// The shuttles would sit beside the rising capsule, seen through the backdrop.
void GachaResult::OpenPanel() {
    if (const Ref<GachaManager> show = sceneGacha->GetManager()) show->HideShuttles();
    active.SetActive(true);
    effect.SetActive(false);
    effectBack.SetActive(false);
    backFade->color = colors::WHITE.WithAlpha(0);
    Tween::ColorTo(backFade->node, {COLOR = colors::WHITE.WithAlpha(BACK_FADE_ALPHA), TIME = BACK_FADE_TIME,
                                    EASE_TYPE = Ease::easeOutQuart});
}

// An open detail would cover the next result with an old racket, so it closes with the panel.
void GachaResult::Hide() {
    CloseDetail(false);
    active.SetActive(false);
}

bool GachaResult::isShow() const {
    return active.IsActiveSelf();
}

// The racket appears 1 + 0.65 + 0.05 = 1.7 s after the start. The steps go on even when there is
// no capsule to show.
Routine GachaResult::ShowResultRoutine() {
    waitFlg = true;
    ResetPanel(false);
    // Before TakeCapsule, which overwrites the reference and would leave the old capsule hanging
    // under capsulePos.
    DropCapsule();
    DestroyRacketObj();

    const Ref<GachaManager> show = sceneGacha->GetManager();
    // -1 stands for no manager and fails the range test below, as does an index outside the five
    // capsules; capsule then stays empty.
    const int target = show ? show->TargetCapsuleNo() : -1;
    if (target >= 0 && target < FIVE) TakeCapsule(show->capsules[target]);
    SetLocalY(capsulePos, CAPSULE_LOW_Y);
    Tween::MoveTo(capsulePos, {Y = CAPSULE_HIGH_Y, TIME = 1.f, IS_LOCAL = true, EASE_TYPE = Ease::easeOutQuart});

    co_await Seconds(1);
    if (capsule) capsule->Open();
    co_await Seconds(0.65f);
    AudioManager::Instance()->SePlay(Se::GACHA_CAPSULE_OPEN);
    co_await Seconds(0.05f);
    showResult = {};
    StopRoutine(showResultData);
    showResultData = StartRoutine(ShowResultDataRoutine());
}

// The show may already have destroyed the capsule that it hands over.
void GachaResult::TakeCapsule(Ref<GachaCapsule> taken) {
    capsule = taken;
    if (!capsule) return;
    const Node held = capsule->node;
    held.SetParent(capsulePos, false);
    held.SetLayer(capsulePos.GetLayer());  // from the desk's camera to the panel's
    held.SetLocalPosition({});
    held.SetLocalRotation({});
    held.SetLocalScale(math::ONE);
    held.SetActive(true);
    // A kinematic body is not moved by gravity or collisions, which would pull the capsule off its
    // rising parent.
    if (capsule->Rigid) capsule->Rigid->isKinematic = true;
    capsule->OutlineUISetting();
}

void GachaResult::DropCapsule() {
    if (capsule) capsule->node.Destroy();
    capsule = {};
}

// The handle is emptied too, because CreateRacket builds a new model only when racketObj is empty.
void GachaResult::DestroyRacketObj() {
    racketObj.Destroy();
    racketObj = {};
}

// Puts the panel back to the hidden state that a reveal starts from. Tweens are stopped before
// values are set, or a running one would write over them; the title's pulse loops and would not
// end by itself.
void GachaResult::ResetPanel(bool isFiveDraw) {
    Tween::Stop(title, Tween::Kind::Scale);
    title.SetLocalScale({0, 0, 1});
    for (const Node& plate : {color, racketName, racketRare}) Tween::Stop(plate, Tween::Kind::Move);
    SetLocalX(color, HIDDEN_RIGHT_X);
    SetLocalX(racketName, HIDDEN_LEFT_X);
    SetLocalX(racketRare, HIDDEN_LEFT_X);
    // A five-draw skips this: it shows these plates only in the detail window, which sets their
    // height itself.
    if (!isFiveDraw) {
        SetLocalY(color, PLATE_Y);
        SetLocalY(racketRare, PLATE_Y);
    }
    HideStars();
    for (const Node& grown : {racketText, titleBt, retryBt, retry5Bt, LineBt, TwitterBt, CameraBt,
                              havePointDisPlay->node, getPointBt->node}) {
        Tween::Stop(grown, Tween::Kind::Scale);
        grown.SetLocalScale({0, 0, 1});
    }
    Tween::Stop(pointBack, Tween::Kind::Scale);
    pointBack.SetLocalScale({1, 0, 1});
    racketMessage->SetText("");  // or the last draw's words would stand under the next capsule

    CloseDetail(false);
    fiveAnchor.SetActive(false);
    for (int i = 0; i < FIVE; ++i) {
        fiveRacketParents[i].SetActive(false);
        fiveRacketObjs[i].Destroy();
        fiveRacketObjs[i] = {};
    }
}

// Runs after the capsule has opened, or straight from a skip. Times from the start: title, name
// and main buttons at 0.2 s, share buttons and rarity plate at 0.4 s, stars from 0.8 s, presses on
// title and retry accepted at 1.4 s.
Routine GachaResult::ShowResultDataRoutine() {
    const int no = sceneGacha->GetRacketDataNum;
    const RACKET_COLOR_TYPE colorType = sceneGacha->GetRacketDataColor;
    const GameDataParams::RacketData row = GameDataParams::GetRacketData(no);

    sceneGacha->ShowSkipBtn(false);
    effect.SetActive(true);
    effectBack.SetActive(true);
    CreateRacket(no, colorType);
    AudioManager::Instance()->SePlay(Se::GACHA_RESULT);
    racketNameText->SetText(row.name);

    co_await Seconds(0.2f);
    Tween::ScaleTo(title, {X = 1.f, Y = 1.f, TIME = SLIDE_TIME, EASE_TYPE = Ease::easeOutBounce});
    if (colorType != RACKET_COLOR_TYPE::COLOR_0) SlideX(color, COLOR_SHOWN_X);
    SlideX(racketName, NAME_SHOWN_X);
    GrowButtons();

    co_await Seconds(0.2f);
    GrowShareButtons();
    PulseTitle();
    SlideX(racketRare, RARE_SHOWN_X);
    HideStars();
    const int rarity = static_cast<int>(row.rarity);
    co_await PopStarsRoutine(rarity);
    co_await Seconds(0.2f);
    sceneGacha->isCanReturn = true;
    // Lowered at the end: this is what holds back the title and retry buttons, although they have
    // been at full size for a second.
    waitFlg = false;
    showResultData = {};
}

void GachaResult::GrowButtons() {
    for (const Node& grown : {racketText, titleBt, retryBt, retry5Bt, havePointDisPlay->node, getPointBt->node}) {
        GrowTo(grown, 1);
    }
    Tween::ScaleTo(pointBack, {Y = 1.f, TIME = SLIDE_TIME, EASE_TYPE = Ease::linear});
}

void GachaResult::GrowShareButtons() {
    const Node buttons[] = {LineBt, TwitterBt, CameraBt};
    for (int i = 0; i < 3; ++i) GrowTo(buttons[i], SHARE_BUTTON_SCALE, SHARE_BUTTON_DELAYS[i]);
}

void GachaResult::PulseTitle() {
    Tween::ScaleTo(title,
                   {SCALE = TITLE_PULSE, TIME = 1.f, EASE_TYPE = Ease::easeInOutQuad, LOOP_TYPE = LoopType::pingPong});
}

void GachaResult::PopStar(int star) {
    const Node shown = rareStar[star];
    shown.SetLocalScale(rareStarExpandScale);
    Tween::ScaleTo(shown, {X = 1.f, Y = 1.f, TIME = STAR_TIME, EASE_TYPE = Ease::linear});
}

// One star for every racket, a second from RARE and a third for SUPER_RARE, 0.2 s apart.
Routine GachaResult::PopStarsRoutine(int rarity) {
    co_await Seconds(0.4f);
    PopStar(0);
    co_await Seconds(0.2f);
    if (rarity >= static_cast<int>(Rarity::RARE)) PopStar(1);
    // The waits are taken whatever the rarity, so the routine lasts 0.8 s for one star as for
    // three. With RARE the stars start at 0.4 and 0.6 s.
    co_await Seconds(0.2f);
    if (rarity >= static_cast<int>(Rarity::SUPER_RARE)) PopStar(2);
}

void GachaResult::HideStars() {
    for (const Node& star : rareStar) {
        Tween::Stop(star);
        star.SetLocalScale({0, 0, 1});
    }
}

// Scales a racket to the length of model 0: one twice as long gets half the size, so they look
// equally long unless showSizeCorr says otherwise.
float GachaResult::DisplaySize(int no) {
    const Ref<RacketListManager> catalogue = RacketListManager::Instance();
    const float toStandardLength =
        catalogue->GetRacketScript(0)->GetLengthData() / catalogue->GetRacketScript(no)->GetLengthData();
    return GameDataParams::RacketSelectSizeStd.x * toStandardLength * GameDataParams::GetRacketData(no).showSizeCorr;
}

// Builds the model, or reuses the one in racketObj, as when a skip restarts the reveal after the
// model was made. Callers that want a different racket have to empty racketObj first.
void GachaResult::CreateRacket(int _no, RACKET_COLOR_TYPE _color) {
    const GameDataParams::RacketData row = GameDataParams::GetRacketData(_no);
    // The turntable is set straight and at full size while the model is placed, since a leftover
    // turn or scale would distort values given in world terms.
    rootRacketOperation.SetRotation({});
    const float size = DisplaySize(_no);
    rootRacketOperation.SetLocalScale(math::ONE);
    if (!racketObj) {
        racketObj =
            RacketListManager::Instance()->InstantiateObj(_no, rootRacketOperation.Position(), {}, rootRacketOperation);
        racketObj.SetLayer(rootRacketOperation.GetLayer());
        racketObj.SetLocalScale(math::ONE * (size * TURNTABLE_UNIT));
    }
    const Ref<RacketScript> racket = racketObj.Get<RacketScript>();
    racket->ChangeColor(static_cast<int>(_color));
    racketObj.SetEuler(row.eulerAngles);
    // The middle of the racket, not its grip end, on the turntable's axis.
    const Vec3 along = racketObj.LocalRotation() * math::FORWARD;
    // Half the drawn length: a racket of length 2 at scale 0.7 is pushed 0.7 along its axis. This
    // needs rotation and scale already set.
    racketObj.SetLocalPosition(along * (racket->GetLengthData() * 0.5f * racketObj.LocalScale().y) +
                               row.buttonOffset * TURNTABLE_UNIT);
    rootRacketOperation.SetLocalScale(math::ZERO);
    Tween::ScaleTo(rootRacketOperation, {SCALE = math::ONE, TIME = SLIDE_TIME, EASE_TYPE = Ease::linear});
    racketMessage->SetText("ラケットを手に入れたよ！");
}

void GachaResult::OnPhysicsStep() {
    if (rootRacketOperation) rootRacketOperation.RotateInWorld({0, TURN_SPEED * Time::Delta(), 0});
}

// Ends the running reveal and starts its final part at once. The old tweens and routines are
// stopped first, or they would go on moving what the new routine lays out.
void GachaResult::SkipResult() {
    if (sceneGacha->isFive) {
        Tween::StopWithChildren(sceneGacha->node);
        StopRoutine(showResultFive);
        for (RoutineId& step : showResultFiveList) StopRoutine(step);
        StopRoutine(showResultDataFive);
        // The argument makes it rebuild all five models, since a skip may come before some were
        // drawn.
        showResultDataFive = StartRoutine(ShowResultDataFiveRoutine(true));
        for (const Ref<GachaCapsule>& shown : capsuleList) {
            if (!shown) continue;
            shown->StopOpenFiveCapsule();
            shown->node.SetActive(false);
        }
        effect.SetActive(false);
        effectBack.SetActive(false);
        return;
    }
    Tween::StopWithChildren(sceneGacha->node);
    StopRoutine(showResult);
    StopRoutine(showResultData);
    if (capsule) {
        capsule->StopOpenCapsule();
        capsule->node.SetActive(false);
    }
    Tween::Stop(capsulePos);
    SetLocalY(capsulePos, CAPSULE_HIGH_Y);
    showResultData = StartRoutine(ShowResultDataRoutine());
}

// Takes the id by reference and empties it, so calling this twice, or before anything was started,
// has no effect.
void GachaResult::StopRoutine(RoutineId& id) {
    if (id != RoutineId::None) Component::StopRoutine(id);
    id = {};
}

}  // namespace brisken
