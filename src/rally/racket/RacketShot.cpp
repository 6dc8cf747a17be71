/*
 * Turns a racket's contact with the ball into a return. The five-argument NormalShot, which
 * SmashShot and SuperShot also go through, measures how far off centre the hit was and hands it to
 * MissShot or to the three-argument NormalShot. The latter forecasts a landing point, may pull a
 * wide ball in through TryWideShot, and otherwise picks a shot by the ball's height against the
 * net and by the swing. Both routes set shotType before the hit sound, which depends on it.
 * missCheckScale carries over between hits: ordinary returns shrink it and MissShot restores it.
 */
#include <fmt/core.h>

#include <algorithm>

#include "data/GameSaveData.h"
#include "data/ResourceName.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Templates.h"
#include "frame/AudioManager.h"
#include "frame/CalcManager.h"
#include "frame/PlacementExtensions.h"
#include "frame/SceneManager.h"
#include "rally/Chance.h"
#include "rally/ball/Ball.h"
#include "rally/cpu/CpuArtificialIntelligence.h"
#include "rally/racket/Racket.h"

namespace brisken {
namespace {

// Swing speeds, on the scale of Racket::PREV_MOVE_LIMIT. A swing exactly at one plays the gentler shot.
constexpr float SMASH_SWING = 7;
constexpr float HIGH_CLEAR_SWING = 5.5f;
constexpr float SAFE_HIGH_SWING = 2;
constexpr float BRAINLESS_SMASH_SWING = 4;
constexpr float BRAINLESS_HIGH_CLEAR_SWING = 3;

// Floor for missCheckScale, so that a long rally narrows the forgiving zone to half its starting
// width and no further.
constexpr float MIN_MISS_CHECK_SCALE = 0.5f;

}  // namespace

const char* Racket::ShotName(ShotType type) {
    constexpr std::array NAMES{"NONE", "NORMAL", "HIGH_CLEAR", "DROP", "SMASH", "MAYBE_MISS", "MISS", "NET"};
    // The index counts from NONE, so the names must stay in the order of the enum. A value outside
    // the table makes at() throw.
    return NAMES.at(static_cast<int>(type) - static_cast<int>(ShotType::NONE));
}

void Racket::NormalShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize, bool isNetPlay, bool doNotMiss) {
    float offCenter = std::abs(ball->node.Position().x - hitCheckColCenterPos.x);
    // Forgiveness only cancels the distance. The smash and net-play checks in IsReturnFailed can
    // still fail the return.
    if (!isSuperReceive && IsForgiven()) offCenter = 0;

    // The failure check comes first, so its random rolls are drawn even when doNotMiss is set.
    if (IsReturnFailed(offCenter, isNetPlay) && !doNotMiss && !IsStrongHighSwing(*ball)) {
        MissShot(ball, surfacePos, opponentCourtSize, isNetPlay, offCenter);
    } else {
        NormalShot(ball, surfacePos, opponentCourtSize);
    }
    PlayReceiveSe(false);
}

void Racket::SmashShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize, bool isNetPlay) {
    // doNotMiss only rules out MissShot. The type still comes from the ball's height and
    // ChooseHighShot, so the result need not be a smash.
    NormalShot(ball, surfacePos, opponentCourtSize, isNetPlay, true);
}

void Racket::SuperShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize, bool isNetPlay) {
    NormalShot(ball, surfacePos, opponentCourtSize, isNetPlay, false);
}

// The stronger CPUs get away with hitting off centre.
bool Racket::IsForgiven() const {
    if (playType != PlayType::Cpu) return false;
    // The tiers are tested from the top down because a stronger CPU also passes the weaker tests.
    if (aiStrength >= AiStrength::GOD) return true;
    if (aiStrength >= AiStrength::EXPERT) return RollPercent() <= 80;
    return aiStrength >= AiStrength::STRONG && CalcManager::GetHalfProbability();
}

bool Racket::IsReturnFailed(float offCenter, bool isNetPlay) const {
    // With hitCheckWidth 1, controlPower 1 and a fresh missCheckScale of 1 the tolerance is 2,
    // shrinking to 1 at the floor. Net play uses a fixed 0.5 and ignores both factors.
    const float tolerance = hitCheckWidth * (isNetPlay ? 0.5f : 2 * missCheckScale * controlPower);
    if (offCenter > tolerance || isSuperReceive) return true;
    if (isSmashReceive && cpuAi && GameSaveData::IsPlayerCpu(racketNo) && cpuAi->CheckSmashReceiveMissPre())
        return true;
    // At the net even a centred hit fails on a roll of up to 30 with no control, or up to 20 with
    // full control. Receiving a smash there fails outright.
    return isNetPlay && (RollPercent() <= 30 - 10 * GetControlCorrMag() || isSmashReceive);
}

bool Racket::IsStrongHighSwing(const Ball& ball) const {
    // A CPU's limit follows its own receive speed: at 10 it must swing faster than 3, where others
    // need more than 2.
    const float limit = playType == PlayType::Cpu && cpuAi ? cpuAi->GetReceiveSpeed() * 0.3f : SAFE_HIGH_SWING;
    return ball.node.Position().y >= netTopPos && ForwardSwing() > limit;
}

void Racket::NormalShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize) {
    if (missCheckScale > MIN_MISS_CHECK_SCALE) {
        // The return in progress has already been judged, so the narrower tolerance first counts
        // at the next hit.
        missCheckScale = std::max(missCheckScale - 0.05f * GetMissAreaMag(), MIN_MISS_CHECK_SCALE);
    }
    // Must come before TryWideShot, which reads the forecast from the ball.
    CalcForecastDropPos(ball, surfacePos, opponentCourtSize);
    if (TryWideShot(ball, surfacePos, opponentCourtSize)) return;

    Log::Info(fmt::format("速さ = {}", ForwardSwing()));
    const float height = ball->node.Position().y;
    if (height >= netTopPos) {
        shotType = ChooseHighShot();
        Log::Info(shotType == ShotType::SMASH ? "SmashShot" : "NormalShot");
    } else {
        shotType = ChooseLowShot();
        Log::Info(shotType == ShotType::HIGH_CLEAR ? "HighClearShot" : "DropShot");
        // A low ball is lifted at least halfway from the desk top to the net's top: with those at
        // 0.8 and 1.0, a ball at 0.7 is hit from 0.9.
        SetPositionY(ball->node, std::max(height, (surfacePos.y + netTopPos) / 2));
    }
    HitDecidedShot(ball, surfacePos, opponentCourtSize);
    if (shotType == ShotType::SMASH) ball->SetSmashEffect();
}

// Mostly saves a shot that would go wide, by dropping it just inside the side line.
bool Racket::TryWideShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize) {
    const float halfWidth = opponentCourtSize.x / 2;
    const Vec3 forecast = ball->ForecastDropPos();
    // A forecast inside the side lines needs no help and draws no roll. For a wide one, no control
    // saves rolls up to 80 and full control rolls up to 100; otherwise the normal shot goes ahead.
    if (std::abs(surfacePos.x - forecast.x) <= halfWidth || RollPercent() > 80 + 20 * GetControlCorrMag()) return false;

    Log::Info("Maybe MissShot");
    shotType = ShotType::MAYBE_MISS;
    const float side = math::Sign(ball->Rigid()->velocity.x);
    // The target lies at most half a ball size inside the line: with a half width of 2 and a ball
    // size of 0.2, between 1.9 and 2 from the middle.
    ball->SetForecastDropPos({surfacePos.x + (halfWidth - ball->BallSize() * Random::Range(0.f, 0.5f)) * side,
                              forecast.y,
                              surfacePos.z + opponentCourtSize.z * CalcCourtPosZ(0.4f, 0.75f) * ForwardZ()});
    // Aims 0.8 above the ball, but between 0.2 and 0.8 above the net. With the net at 1.0, a ball
    // at 0.9 gives 1.7 and one at 0.2 gives 1.2.
    const float aimHeight = math::Clamp(ball->node.Position().y + 0.8f, netTopPos + 0.2f, netTopPos + 0.8f);
    CalcInitialVelocity({surfacePos.x, aimHeight, surfacePos.z}, ball, surfacePos, opponentCourtSize);
    return true;
}

Racket::ShotType Racket::ChooseHighShot() const {
    // Sideways movement counts in either direction here: 3 to the left and 5 forward make 8,
    // enough for a person's smash. In ChooseLowShot the same swing makes 2, a drop.
    const float swing = std::abs(vecPrevMove.x) + ForwardSwing();
    const bool wantsSmash = playType == PlayType::Player ? swing > SMASH_SWING
                            : cpuAi                      ? cpuAi->MyRacketShotType() == ShotType::SMASH
                                                         : swing > BRAINLESS_SMASH_SWING;
    // canSmash overrules every kind of player, the CPU's own choice included.
    return wantsSmash && canSmash ? ShotType::SMASH : ShotType::NORMAL;
}

// A person's sideways swing counts with its sign here: to the right helps a clear, to the left a drop.
Racket::ShotType Racket::ChooseLowShot() const {
    const bool wantsClear = playType == PlayType::Player ? vecPrevMove.x + ForwardSwing() > HIGH_CLEAR_SWING
                            : cpuAi                      ? cpuAi->MyRacketShotType() == ShotType::HIGH_CLEAR
                                    : std::abs(vecPrevMove.x) + ForwardSwing() > BRAINLESS_HIGH_CLEAR_SWING;
    return wantsClear ? ShotType::HIGH_CLEAR : ShotType::DROP;
}

void Racket::MissShot(Ref<Ball> ball, Vec3 surfacePos, Vec3 opponentCourtSize, bool isNetPlay, float length) {
    struct Spread {
        Vec2 side, depth;  // ranges: an offset, and a share of the court's depth
    };
    constexpr Spread MILD{{0.4f, 0.7f}, {0.6f, 0.8f}};
    constexpr Spread LOOSE{{0.1f, 0.5f}, {0.65f, 0.8f}};
    constexpr Spread WIDE{{0.3f, 0.75f}, {0.65f, 0.8f}};
    constexpr Spread LONG{{1.25f, 1.5f}, {1.25f, 1.5f}};

    missCheckScale = 1;
    // An ordinary failure starts at 30. Half of full control takes off 5, and a hit within half a
    // ball size of the centre, away from the net, halves the remaining 25 to 12.5.
    float badPercent = isSmashReceive ? (isNetPlay ? 100 : 50) : isSuperReceive ? 100 : 30;
    badPercent -= 10 * GetControlCorrMag();
    if (!isNetPlay && length <= ball->BallSize() / 2) badPercent /= 2;
    const bool isBad = badPercent >= RollPercent();

    if (isNetPlay && isBad && (RollPercent() <= 50 || isSmashReceive)) {
        // The ball is aimed at the depth of surfacePos itself, not beyond it, and drifts sideways
        // with its incoming direction. A normalized x of 0.2 with the racket 3 away gives 0.6.
        const float drift = math::Normalized(ball->Rigid()->velocity).x * std::abs(node.LocalPosition().z);
        ball->SetForecastDropPos({node.Position().x + drift, surfacePos.y + ball->BallSize(), surfacePos.z});
    } else {
        // A failed return that is not bad keeps the mild spread, whose depth stays within the
        // court. Only LONG reaches past it: at 1.3, a court 3 deep gives 3.9.
        Spread spread = MILD;
        if (isBad) {
            const int roll = RollPercent();
            spread = roll <= 40 ? LOOSE : roll <= 70 ? WIDE : LONG;
        }
        const float side = Random::Range(spread.side.x, spread.side.y) * math::Sign(vecPrevMove.x);
        const float depth = Random::Range(spread.depth.x, spread.depth.y) * opponentCourtSize.z * ForwardZ();
        ball->SetForecastDropPos(surfacePos + Vec3(node.LocalPosition().x + side, 0, depth));
    }
    Log::Info("MissShot");
    shotType = ShotType::MISS;
    CalcInitialVelocity(CalcTargetPos(shotType, surfacePos, ball->node.LocalPosition().z), ball, surfacePos,
                        opponentCourtSize);
    isReceiveReverberation = false;
}

float Racket::GetControlCorrMag() const {
    // Full control gives 1, which callers turn into 10 or 20 percentage points.
    return baseData.control[colorNo] / GameDataParams::MAX_PARAM_VALUE;
}

void Racket::PlayReceiveSe(bool powerful) {
    using GameDataParams::ReceiveSeType;
    const auto audio = AudioManager::Instance();
    // The racket's own material sound is an extra layer for the main game. The general hit sound
    // below plays in every scene.
    if (SceneManager::Instance()->CheckNowScene(SceneType::MAIN_GAME)) {
        switch (baseData.seType) {
            case ReceiveSeType::LIGHT: audio->SePlay(Se::BALL_HIT_LIGHT, false, 0, 0.5f, 0.5f); break;
            case ReceiveSeType::WOOD: audio->SePlay(Se::BALL_HIT_WOOD, false, 0, 0.25f, 1); break;
            case ReceiveSeType::METAL: audio->SePlay(Se::BALL_HIT_METAL, false, 0, 0.25f, 0.2f); break;
            default: break;
        }
    }
    // A miss never sounds powerful, even when the caller asks for it.
    const bool isPowerful = shotType != ShotType::MISS && (shotType == ShotType::SMASH || powerful);
    audio->SePlay(isPowerful ? Se::BALL_SMASH_FULLCHARGE : Se::BALL_SHOT);
}

void Racket::PlayEffectReceiveDefault(Vec3 ballPos, Node parent, bool playSe) {
    Instantiate(ResourceName::EFFECT_RECEIVE + std::to_string(baseData.hitEffect), ballPos, {}, parent);
    if (playSe) PlayReceiveSe(false);
}

}  // namespace brisken
