#pragma once

#include <array>

#include "challenge/ChallengeData.h"
#include "engine/scene/Templates.h"
#include "frame/SingletonCustom.h"
#include "rally/racket/Racket.h"

namespace brisken {

class BoxCollider;
class Camera;
class ChallengeBall;
class ChallengeObj;
class ChallengeRacket;
class ChallengeStage;
class DeskScript;
class ServeMachine;
class UiSpriteController;

// The challenge's field: it builds the selected stage and the net on the desk, answers the rackets' and the
// shuttle's questions about courts and serves, and moves the camera after the shuttle.
class ChallengeStageManager : public SingletonCustom<ChallengeStageManager> {
public:
    static constexpr float CAMERA_MODE_CHANGE_INTERVAL = 0.25f;

    Node stageCreateAnchor;
    Ref<DeskScript> desk;
    Ref<BoxCollider> netObj;
    Node smashHeightBorder;
    Node deskSurfaceAnchor;
    Node cameraAnchor;
    Ref<Camera> stageCamera;
    // 0 lies on the drop point, 1 is a part of it that turns.
    std::array<Ref<UiSpriteController>, 2> forecastDropPosMark;
    float forecastDropPosMarkRotSpeed = 80;
    // Played instead of the catalogue's selected stage when set, as by a preview of one stage.
    Template stageTemplate;

    void Init();
    void CreateStage();
    void CreateNet(int _no);
    void UpdateMethod();
    void UpdateCameraPos(bool _isPromptly);
    void UpdateCameraRot(bool _isPromptly);
    void ShowForecastDropPosMark(bool _show);

    // The stored choice, or 0 where it lies outside the catalogue.
    static int SelectedAreaNo();
    static int SelectedStageNo();

    Ref<ChallengeStage> GetStage() const { return challengeStage; }
    Ref<ChallengeObj> GetObj(Node _obj) const;
    bool IsAllObjStop() const;
    bool IsAllObjStopOrDrop() const;
    bool CheckPlayType(ChallengeData::PlayType _type) const;
    bool CheckClearType(ChallengeData::ClearType _type) const;
    bool CheckServeType(ChallengeData::ServeType _type) const;

    Ref<DeskScript> Desk() const { return desk; }
    Node NetObj() const;
    Node SHB() const { return smashHeightBorder; }
    Node SurfaceAnchor() const { return deskSurfaceAnchor; }
    Node CameraAnchor() const { return cameraAnchor; }
    Ref<Camera> StageCamera() const { return stageCamera; }
    Vec3 WorldPosDesk() const;
    Vec3 SurfacePos() const { return deskSurfaceAnchor.Position(); }
    Vec3 SurfaceLocalPos() const { return deskSurfaceAnchor.LocalPosition(); }
    float NetTopPos() const;

    bool CheckInCourt(Vec3 _pos, int _dNo, float _size = -1) const;
    bool CheckNetPlay(Vec3 _pos, int _racketNo) const;
    bool CheckCanService(Vec3 _localPos, Racket::ServePosType _servePosType) const;
    bool CheckInDesk(Vec3 pos) const;
    Vec3 GetServeTargetPos(int _racketNo, Vec3 _racketPos, Racket::ServePosType _posType, Vec3 _shotDir) const;

    // The serve machines.
    void StartingServeMachine(Ref<ChallengeRacket> _racket, Ref<ChallengeBall> _ball);
    Ref<ServeMachine> GetStartingServeMachine() const;
    Vec3 GetStartingServeMachinePos() const;
    int ServeMachineNo() const { return serveMachineNo; }

    void OnCreate() override;
    void OnLateUpdate() override;

protected:
    Ref<ChallengeStage> challengeStage;

private:
    void DrawServeMachine();
    Routine ServeRoutine(Ref<ChallengeRacket> _racket, Ref<ChallengeBall> _ball);
    void FollowServe(bool _isPromptly);
    void FollowShuttle();
    void KeepCameraInBounds();
    void KeepPitchInBounds();
    float Pitch() const;
    void SetPitch(float pitch);

    Vec3 cameraLocalPosDef;
    Vec3 cameraLocalRotDef;  // Euler angles of the rig's world rotation
    float cameraRacketDistance = 0;
    float cameraModeChangeInterval = 0;
    float forecastDropPosMarkDefAlpha = 1;
    int serveMachineNo = 0;
};

}  // namespace brisken
