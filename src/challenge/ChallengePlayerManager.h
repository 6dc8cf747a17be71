#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "frame/SingletonCustom.h"

namespace brisken {

class ChallengeBall;
class ChallengeRacket;
class DisplayStockNum;
class Text;

// The challenge's stock, time and serves: it steps the shuttle and the rackets, counts the time down, and serves the
// shuttle again once it and every stage object rest, or declares the stage failed.
class ChallengePlayerManager : public SingletonCustom<ChallengePlayerManager> {
public:
    static constexpr float BALL_SET_INTERVAL = 0.5f;  // seconds of rest before the next serve
    static constexpr Vec3 POS_DEFAULT{0, 8.2f, -3.7f};

    Ref<ChallengeBall> ball;
    std::array<Ref<ChallengeRacket>, 2> arrayRacket;  // 0 the player's, 1 the far one
    Ref<DisplayStockNum> displayStockNum;
    Node rootEffect;
    Ref<Text> customText;
    Node customTextBack;

    void Init();
    void StartSettings();
    void SetServeStandby(bool _isRetry);
    void GameStart();
    void OnReceive(int _racket_no);
    void UpdateMethod();

    Ref<ChallengeBall> BallObj() const { return ball; }
    Ref<ChallengeBall> GetBall() const { return ball; }
    Vec3 BallPos() const;
    const std::array<Ref<ChallengeRacket>, 2>& ArrayRacket() const { return arrayRacket; }
    Ref<ChallengeRacket> GetRacket(int _player) const { return arrayRacket[_player]; }
    Ref<ChallengeRacket> ServeRacket() const { return arrayRacket[ServeRacketNo]; }
    Ref<ChallengeRacket> ReceiveRacket() const { return arrayRacket[0]; }
    Node RootEffect() const { return rootEffect; }
    int GetStockNum() const { return stockNum; }
    float GetLimitTime() const { return limitTime; }
    void AddLimitTime(float _addTime) { limitTime += _addTime; }
    void SetCustomText(const std::string& _text);
    void SetCustomText(const std::string& /*_title*/, const std::string& /*_text*/, const std::string& /*_maxText*/) {}

    int ServeRacketNo = 0;

private:
    bool IsTimed() const;
    bool IsStocked() const;
    bool IsEndless() const;
    bool IsAllResting() const;
    void CountTime();
    void ServeAgain();
    void ShowTime(float seconds);

    int stockNum = 0;
    float limitTime = 0;
    float ballSetInterval = 0;
};

}  // namespace brisken
