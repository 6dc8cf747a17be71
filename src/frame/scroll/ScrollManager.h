#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Templates.h"
#include "frame/StateBaseClass.h"

namespace brisken {

class ScrollBarManager;

// A list that finger 0 drags along one axis. On release it coasts, or pages to the next anchor. Dragging and coasting
// count frames; only the final glide uses the clock. Positions are local ones of the moved object.
class ScrollManager : public StateBaseClass {
public:
    // Where the end lies from the start. UP, LEFT and FAR lists follow the finger.
    enum class SCROLL_TYPE { NONE = 0, UP = 2, DOWN = 4, LEFT = 8, RIGHT = 16, NEAR = 32, FAR = 64 };
    enum class SCROLL_DIR { VERTIVAL = 2, HORIZONTAL = 4, BACK = 8 };
    enum class RepeatScrollDir { TOP, DOWN, RIGHT, LEFT, NONE };

    // Offsets from this component's world position.
    struct ScrollTourchArea {
        float top = 50, bottom = -50, left = -50, right = 50;
    };

    // Fills a recycled page with an item, whose number may be one beyond either end.
    using DelCallBackReplaceRepeatObj = Delegate<void(Node page, int no)>;

    SCROLL_TYPE scrollTypeVertical = SCROLL_TYPE::NONE;
    SCROLL_TYPE scrollTypeHorizon = SCROLL_TYPE::LEFT;
    SCROLL_TYPE scrollTypeDepth = SCROLL_TYPE::NONE;
    Node scrollObj;  // its own object when empty
    Node endAnchor;  // optional, in place of endPos
    Vec3 endPos;
    Vec2 effectiveNeedLength{10, 0};  // a drag starts once the finger has gone this far on both axes
    float autoScrollSpeed = 10;
    float autoScrollNeedLength = 10;
    float startAutoScrollSpeed = 30;
    float stopAutoScrollLength = 1;
    bool isAutoScrollAnchor = false;  // pages instead of coasting
    std::vector<Vec3> autoScrollAnchor;
    Vec3 scrollOverLength{10, 0, 0};
    ScrollTourchArea scrollTourchArea;
    Ref<ScrollBarManager> scrollBarManager;
    bool isRepeatScroll = false;  // recycles three pages
    Template repeatObject;
    float repeatInterval = 0;
    // Beyond an end a drag moves the list ever less, and on release it springs back. Otherwise it stops
    // scrollOverLength beyond the end.
    bool isElastic = false;
    // The share of its speed that a coast keeps after a second. Unset, a coast keeps 0.9 of it from frame to frame.
    std::optional<float> decelerationRate;

    // Runs once, at the latest at the start step.
    void InitData();

    void SetAutoScrollAnchor(const std::vector<Node>& anchors);
    void SetAutoScrollAnchor(std::span<const Vec3> anchors);
    void SetAutoScrollAnchor(std::span<const Vec3> anchors, int num);
    const std::vector<Vec3>& GetAutoScrollAnchor() const { return autoScrollAnchor; }
    Vec3 GetAutoScrollAnchor(int no) const { return autoScrollAnchor.at(no); }
    int GetNowAnchorNo() const { return nowAnchorNo; }

    // These glide...
    void ForcingMove(int anchorNo);
    void ForcingMove(Vec3 position);
    void ForcingMove(float x, float y, float z) { ForcingMove(Vec3(x, y, z)); }
    // ...and these jump.
    void SetScrollObjPos(Vec3 position);
    void SetScrollObjPos(float x, float y, float z) { SetScrollObjPos(Vec3(x, y, z)); }
    // Without SetScrollObjPos's clamp: an elastic list then springs back into its range.
    void SetContentPosition(Vec3 position);
    // Ends a coast or a glide where the list stands.
    void StopMovement();
    void SetScrollPosPer(SCROLL_DIR dir, float per);
    float GetNowScrollPer(SCROLL_DIR dir, SCROLL_TYPE type) const;

    void SetEndAnchorPos(Vec3 position);
    void SetEndAnchorPos(float x, float y, float z) { SetEndAnchorPos(Vec3(x, y, z)); }
    Vec3 GetEndAnchorLocalPos() const { return endPos; }

    // Clamps to the range; with overFlg, to scrollOverLength beyond it.
    Vec3 CheckScrollArea(Vec3 position, bool overFlg) const;
    Vec3 CheckScrollArea(bool overFlg) const { return CheckScrollArea(ListPosition(), overFlg); }
    // Resting exactly at an end counts as out.
    bool IsOutScrollArea();
    bool IsOverScroll(SCROLL_TYPE type) const { return (isOver & static_cast<int>(type)) != 0; }
    int IsOverScrollFlg() const { return isOver; }

    void SetDisableFlg(bool disable) { isDisable = disable; }
    static void SetAllDisableFlg(bool disable);
    void SetIsUnscaledDeltaTime(bool unscaled) { mIsUnscaledDeltaTime = unscaled; }
    void ShowScrollBar(bool show);
    void SettingsScrollPos() {}

    bool IsScrollFlg() const { return isScroll; }
    // A press that ends a drag is no tap.
    bool IsButtonInvalid() const { return isScroll || GetScrollLength() > 5; }
    float GetScrollLength() const { return math::Distance(touchDownObjPos, ListPosition()); }
    bool IsDidScrool() const { return GetScrollLength() >= 30; }
    bool IsScrollMove() const { return GetScrollLength() >= 50; }
    bool IsTouchScrollBarKnob() const { return isTouchScrollBarKnob; }
    bool IsAutoScrolling() { return IsState({this, &ScrollManager::StateAutoScroll}); }

    Node GetScrollObj() const { return scrollObj ? scrollObj : node; }
    Node GetScrollObjParent() const { return GetScrollObj().Parent(); }
    Vec3 GetScrollObjRootPos() const { return GetScrollObjParent().Position(); }

    void SetScrollStartCallBack(Action callBack) { onStart = std::move(callBack); }
    void SetScrollCompleteCallBack(Action callBack) { onComplete = std::move(callBack); }
    void SetCallBackReplaceRepeatObj(DelCallBackReplaceRepeatObj callBack);
    void AddCallBackReplaceRepeatObj(DelCallBackReplaceRepeatObj callBack) { onReplace.Add(std::move(callBack)); }
    void ResetCallBackReplaceRepeatObj() { onReplace.Clear(); }
    // The previous, the current and the next page.
    const std::array<Node, 3>& GetRepeatObj() const { return saveRepeatObj; }

    void OnStart() override { InitData(); }
    void OnPhysicsStep() override;

protected:
    void UpdateMethod() override;

private:
    // One scrolling axis: the coordinate it moves, and which way from the start its end lies.
    struct Axis {
        SCROLL_DIR dir;
        SCROLL_TYPE type;
        int coordinate;
        float sign;
    };

    static Axis AxisOf(SCROLL_DIR dir, SCROLL_TYPE type);
    std::vector<Axis> Axes() const;
    void MeasureRange();
    Vec3 ListPosition() const { return GetScrollObj().LocalPosition(); }
    Vec3 OnScrollingAxes(Vec3 position) const;
    int LastAnchorNo() const { return static_cast<int>(autoScrollAnchor.size()) - 1; }
    int NearestAnchor(Vec3 offset, float within) const;

    void StateScrollCheck();
    void StateAutoScroll();
    void GlideTo(Vec3 target);
    void HandleBar();
    void HandleTouch();
    void Move();
    void MoveElastic();
    float CoastDecay() const;
    void Release();

    void CreateRepeatObjects();
    void StepRepeatObjects(RepeatScrollDir dir);
    void PlaceRepeatObjectsByBar();
    void FillRepeatObjects();

    Vec3 startPos, maxScrollLength, accele, touchDownObjPos, autoScrollPos;
    bool isInit = false, isTouch = false, isScroll = false, isAutoScroll = false;
    bool isDisable = false, isTouchScrollBarKnob = false;
    int isOver = 0;
    int nowAnchorNo = 0, anchorNoWhenTouch = 0;
    Action onStart, onComplete;
    std::array<Node, 3> saveRepeatObj, repeatObjDef;
    Event<Node, int> onReplace;
};

}  // namespace brisken
