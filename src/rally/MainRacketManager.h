#pragma once

#include <array>
#include <vector>

#include "data/GameSaveData.h"
#include "frame/SingletonCustom.h"

namespace brisken {

class MainBall;
class MainRacket;
class SuperGauge;

// Owns the match's rackets and shuttle, steps them every frame, and knows who serves and who may hit.
class MainRacketManager : public SingletonCustom<MainRacketManager> {
public:
    static constexpr int MAIN_PLAYER_RACKET_NO = 0;
    static constexpr int CPU_RACKET_NO = 1;

    Ref<MainBall> ball;
    std::array<Ref<MainRacket>, 2> arrayRacket;
    std::vector<Ref<SuperGauge>> superGauge;

    // A match is live and its CPU racket is a boss's.
    static bool IsBossMatch();

    void Init();
    void StartSettings() { serveRacketNo = MAIN_PLAYER_RACKET_NO; }
    void UpdateMethod();

    // From the right court when the server's points are even.
    void SetServeSetting(int servePoint);
    void OneMoreServeSetting(bool let);
    void NextServePlayer();
    // That racket has struck: only the other may hit now.
    void OnReceive(int racketNo);
    // Tells two people whose serve it is.
    void InstantiateEffect();

    // Super shots are not part of this game.
    void ResetSuperGauge(int /*no*/) {}
    void AddSuperGauge(int /*no*/, float /*value*/, bool /*setting*/) {}
    void SetSuperGaugePos(GameSaveData::MainGameMode) {}
    bool IsSuperGaugeMax(int /*no*/) const { return false; }
    bool IsUseSuperShot(int /*no*/) const { return false; }

    Ref<MainBall> GetBall() const { return ball; }
    const std::array<Ref<MainRacket>, 2>& ArrayRacket() const { return arrayRacket; }
    const std::vector<Ref<SuperGauge>>& SuperGaugeList() const { return superGauge; }
    int ServeRacketNo() const { return serveRacketNo; }
    Ref<MainRacket> ServeRacket() const { return arrayRacket[serveRacketNo]; }
    Ref<MainRacket> ReceiverRacket() const;

private:
    void SetUpServe(int servePoint, bool isOneMore, bool isFirstServe);

    int serveRacketNo = MAIN_PLAYER_RACKET_NO;
    Node instanceEffectYourServe;
};

}  // namespace brisken
