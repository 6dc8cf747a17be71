#pragma once

#include <array>
#include <string>

#include "data/GameSaveData.h"
#include "engine/scene/Component.h"

namespace brisken {

class GachaCapsule;
class HavePointDisplay;
class Scene_Gacha;
class Sprite;
class Text;

// The result panel: the capsule flies up and opens, then the racket turns on its turntable with its name, colour and
// stars; the five-draw's row and detail; the retry, share and screenshot buttons.
class GachaResult : public Component {
public:
    using RACKET_COLOR_TYPE = GameSaveData::RACKET_COLOR_TYPE;
    static constexpr int FIVE = 5;
    static constexpr int STAR_NUM = 3;
    static constexpr int VIDEO_POINT = 100;
    // The racket table's display sizes and offsets into the turntable's units.
    static constexpr float TURNTABLE_UNIT = 0.007f;
    static constexpr float FIVE_SLOT_SIZE = 0.55f;
    static constexpr float DETAIL_SIZE = 1.8f;  // of the row's size
    static constexpr float TURN_SPEED = 40;     // degrees a second
    static constexpr float CAPSULE_LOW_Y = -5, CAPSULE_HIGH_Y = 16.75f;

    Ref<Scene_Gacha> sceneGacha;
    Node active;  // the visible panel, below this component's own object, which stays active
    Node racketObj;
    Node rootRacketOperation;  // the turntable
    Node capsulePos;
    Ref<GachaCapsule> capsule;
    std::array<Ref<GachaCapsule>, FIVE> capsuleList{};
    Node effect, effectBack;
    Node title;
    Node color;
    Node racketName;
    Node racketRare;
    Node racketText;
    Node titleBt, retryBt, retry5Bt;
    Node LineBt, TwitterBt, CameraBt;
    Ref<Text> racketNameText;
    Ref<Sprite> backFade;
    bool waitFlg = true;
    std::array<Node, STAR_NUM> rareStar{};
    Vec3 rareStarExpandScale{5, 5, 1};
    Ref<Text> racketMessage;
    Node fiveAnchor;
    std::array<Node, FIVE> fiveRacketParents{};
    std::array<Node, FIVE> fiveRacketObjs{};
    Node fiveDetailObj;
    Node hitCheckArea;
    Node detailCloseBt;
    Node detailCreateTrans;
    bool isDetailView = false;
    bool isCanDetailView = true;
    Node detailRotObj;
    bool isTouch = false;
    Ref<HavePointDisplay> havePointDisPlay;
    Ref<Sprite> getPointBt;
    Node pointBack;
    RoutineId showResult{}, showResultData{}, showResultDataFive{}, showResultFive{};
    std::array<RoutineId, FIVE> showResultFiveList{};
    float intervalTime = 0;

    // In the panel's units: where a five-draw's racket flies off to, and where its copy waits for the row. Both lie
    // above the top of the tallest screen.
    float sendAwayHeight = 1100;
    float parkHeight = 1500;

    void Show();
    void Hide();
    bool isShow() const;
    void SkipResult();
    void CreateRacket(int _no, RACKET_COLOR_TYPE _color);

    // The five-draw and its detail.
    void ShowFive(int _no);
    void ClickItem5Detail(int _no);
    // The model of fiveRacketObjs[i] into its slot of the row; false when there is none.
    bool PlaceInSlot(int i);
    // A copy of the row's model in the detail window, its drawn middle on the pivot.
    void PlaceDetail(int no);

    // The buttons.
    void ClickTitle();
    void ClickRetry();
    void ClickRetry5Gacha();
    void ClickLine();
    void ClickTwitter();
    void ClickCamera();
    void ClickPlayMove();
    void ClickPointGet();
    void PlayPointNone();
    void PlayVideoAd();
    void CompleteVideoAd(bool _success);
    // "新ラケット「…」をゲット！" for the latest racket drawn.
    std::string ShareText() const;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

private:
    Routine ShowResultRoutine();
    Routine ShowResultDataRoutine();
    Routine FiveIntervalRoutine();
    Routine ShowFiveRoutine(int no);
    Routine MoveRacketFiveRoutine(Node _racketObj);
    Routine ShowResultDataFiveRoutine(bool _skip);
    Routine DetailViewDirection(int no);

    // The racket table's display size of the model, by the length of model 0.
    static float DisplaySize(int no);
    void ResetPanel(bool isFiveDraw);
    void OpenPanel();
    void TakeCapsule(Ref<GachaCapsule> taken);
    void DropCapsule();
    void DestroyRacketObj();
    void GrowButtons();
    void GrowShareButtons();
    void PulseTitle();
    // From rareStarExpandScale down to its place.
    void PopStar(int star);
    void HideStars();
    Routine PopStarsRoutine(int rarity);
    void CloseDetail(bool animate);
    void StopRoutine(RoutineId& id);
    void DetailDrag();
    // Title and retries: also refused while a reveal runs.
    bool TakesResultPress() const;
    // Share and camera.
    bool TakesSharePress() const;
    void Retry(bool five);

    RoutineId detailDirection{};
};

}  // namespace brisken
