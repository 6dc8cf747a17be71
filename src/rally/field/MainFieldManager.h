#pragma once

#include "data/GameDataParams.h"
#include "data/GameSaveData.h"
#include "frame/SingletonCustom.h"
#include "rally/field/ServeHighlights.h"
#include "rally/racket/Racket.h"

namespace brisken {

class DeskScript;
class LandingMark;
class MainRacket;
class MeshRenderer;
class Sprite;
class StageScript;

// The field of a match. It builds the stage, answers the rules' questions about where a point lies, and moves the
// camera and the marks on the desk. Positions are in the world; sides are racket numbers.
class MainFieldManager : public SingletonCustom<MainFieldManager> {
public:
    Node cameraAnchor;
    Ref<Camera> stageCamera;
    Node deskSurfaceAnchor;
    Ref<Sprite> courtSprite;
    ServeHighlights serveCourt;
    Ref<MeshRenderer> renderFloor;
    CourtBoxes arrayBoxColAreaObj;
    Node smashHeightBorder;
    Ref<DeskScript> deskScript;
    Ref<LandingMark> forecastDropPosMark;

    void Init();

    void CreateField(int no);
    void CreateStage(int no);
    void CreateDesk(GameDataParams::DeskType type);
    void CreateNet(int no);
    void SetDropDeskObj();

    // A line counts as in up to 0.45 × size beyond it. A negative size stands for the shuttle's.
    bool CheckInCourt(Vec3 pos, int dNo, float size = -1) const;
    bool CheckInServiceCourt(Vec3 pos, int racketNo, Racket::ServePosType servePosType, float size = -1) const;
    bool CheckNetPlay(Vec3 pos, int racketNo) const;
    bool CheckCanService(Vec3 localPos, Racket::ServePosType servePosType) const;
    bool CheckInDesk(Vec3 pos) const;
    Vec3 GetServeTargetPos(int racketNo, Vec3 ballPos, Racket::ServePosType posType, Vec3 shotDir) const;

    void SetCameraStandby(GameSaveData::MainGameMode mode);
    void ResetCameraPos();
    void ResetCameraRot();
    void UpdateCameraPos(bool isPromptly);
    void UpdateCameraRot(bool isPromptly);

    void ShowForecastDropPosMark(bool show);
    void StopChengeServeCourtColor();

    Node CameraAnchor() const { return cameraAnchor; }
    Ref<Camera> StageCamera() const { return stageCamera; }
    Vec3 SurfacePos() const { return deskSurfaceAnchor.Position(); }
    Vec3 SurfaceLocalPos() const { return deskSurfaceAnchor.LocalPosition(); }
    Node SurfaceAnchor() const { return deskSurfaceAnchor; }
    Node SHB() const { return smashHeightBorder; }
    Ref<DeskScript> Desk() const { return deskScript; }
    Node Net() const { return net->node; }
    Vec3 NetSize() const { return net->size * net->node.LocalScale(); }
    float NetTopPos() const;
    int StageNo() const { return stageNo; }
    int NetNo() const { return netNo; }

    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    Vec3 CourtSize() const;
    Vec3 ServiceCourtSize() const;
    Vec3 FromNet(Vec3 pos) const;
    void ChangeServeCourtColor();

    void AimCameraAtRally();
    void AimCameraAtServe();

    Vec3 cameraLocalPosDef;
    Vec3 cameraLocalRotDef;  // Euler angles
    float cameraRacketDistance = 0;
    Vec3 cameraMoveLocalPos;
    Vec3 cameraMoveSpeed;            // shares of the remaining way a second
    Ref<MainRacket> receivedRacket;  // the one whose shot is in the air

    Ref<StageScript> stageScript;
    Ref<BoxCollider> net;
    Node deskSubsetObj;
    int stageNo = -1, netNo = -1, deskAcceNo = -1;
    GameDataParams::DeskType deskType = GameDataParams::DeskType::MAX;
};

}  // namespace brisken
