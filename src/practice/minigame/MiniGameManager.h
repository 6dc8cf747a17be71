#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace brisken {

class Camera;
class RigidBody;
class UiSpriteController;

// The roulette. A stroke spins the wheel, a spinning racket drops onto it, and the sector that the racket points at
// when both have come to rest is the prize. Its own object marks the wheel's centre on the screen, for the strokes.
class MiniGameManager : public Component {
public:
    enum class PlayState { NONE, CAMERA_MOVE, ROULETTE, RACKET_ROT, ROULETTE_STOP, RESULT };
    enum class CameraType { START, KICK_CHECK, SHOOT, RESULT };

    static constexpr std::array<int, 4> POINT_TABLE{500, 1000, 300, 100};  // by sector
    static constexpr int MIN_POINT = 50;

    Node cameraAnchor;
    Ref<Camera> camera;
    std::vector<Node> cameraMoveAnchor;  // by CameraType; the camera takes the opposite of its pitch
    Ref<RigidBody> roulette;
    std::vector<Node> roulettePointAnchor;  // on the wheel, where each sector begins; at rising heading from 0
    Ref<RigidBody> racket;
    Node racketDirAnchor;
    Node playText;                           // shows at local height 0
    Ref<UiSpriteController> operationArrow;  // sweeps from its parent to the mirrored place

    void Init();
    void ResetGame();
    void GameStart();
    void RouletteStart();
    void UpdateMethod();

    Ref<Camera> GetCamera() const { return camera; }
    PlayState GetPlayState() const { return playState; }
    bool IsFinish() const { return isFinish; }
    int GetTotalPoint();

    Routine MoveCameraRoutine(CameraType type, float delayTime, float moveTime, Ease ease);
    Routine MoveOperationArrowRoutine(float delay);

private:
    // Radians a second. The acceleration is per layout unit of a frame's stroke, and per second.
    static constexpr float rotAccel = 1.5f, rotMinSpeed = 2.5f, rotMaxSpeed = 50;

    void KeepOnAxis();
    void UpdateTicking();
    void PlaySeRoulette();
    void UpdateRoulette();
    void TakeStroke();
    void SpinRacket();
    void UpdateRacketRot();
    int PointedSector() const;

    bool isInit = false;
    Vec3 cameraLocalPosDef, racketLocalPosDef;
    Quat cameraLocalRotDef, racketLocalRotDef;

    PlayState playState = PlayState::NONE;
    bool isFinish = false;
    int getPoint = 0;
    float delayTIme = 0;  // the states wait this long
    float rotSpeed = 0;
    float rouletteTime = 0;   // since the wheel began to turn
    float racketRotTime = 0;  // until the racket drops
    bool isRot = false;       // let go after a stroke
    bool isOperationArrowFade = false;
    bool isPlaySeRoulette = false;
    float playSeRouletteInterval = 0;
};

}  // namespace brisken
