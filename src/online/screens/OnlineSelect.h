#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace brisken {

class OnlineSelectList;
class ParamGauge;
class ParamSuperShot;
class Scene_Online;
class Sprite;
class Text;

// The racket picker page, opened from the profile page: the rackets owned in their first colour, twelve to a page in
// the catalogue's order, and the chosen one as a large model with its name, gauges, super shot and stars. A second
// tap on the chosen racket toggles its second colour. The choice goes straight into the scene's record; the return
// button puts back what the record held at the opening.
class OnlineSelect : public Component {
public:
    static constexpr int LIST_NUM = 12;  // buttons a page
    static constexpr int RARITY_NUM = 3;
    static constexpr float POWER_ANIM_TIME = 0.3f;
    static constexpr float CONTROL_ANIM_TIME = 0.3f;
    static constexpr float CHARGE_ANIM_TIME = 0.3f;
    static constexpr float RARITY_ANIM_TIME = 0.3f;
    static constexpr float RARITY_ANIM_INTERVAL = 0.08f;

    Node Frame;  // the page is open while it is active
    Ref<Scene_Online> sceneOnline;
    std::array<Ref<OnlineSelectList>, LIST_NUM> onlineSelectList;  // in screen order
    std::vector<int> openPenList;                                  // the rackets shown, made again at each opening
    int workPen = 0;                                               // the record's racket at the opening
    int page = 0;                                                  // kept between openings
    int pageMax = 0;
    Node selectObjRenderer;  // the marker over the chosen racket's button
    // The parts that slide in and out; they rest at (0, 0).
    Node textFrame, eraserFrame, selectFrame, buttonFrame;
    std::vector<Node> selectPenObj;  // the previews by racket number, each made on first use
    Node selectRacketAnchor;
    float racketScaleCorr = 1;  // brings the racket lists' sizes to the layout's units
    Ref<Text> racketNameText;
    Ref<ParamGauge> powerGauge, controlGauge, chargeGauge;
    Ref<ParamSuperShot> superShot;
    std::array<Ref<Sprite>, RARITY_NUM> rarity;
    int nowAnimRarityNo = 0;
    std::array<Vec3, 5> rarityDefaultPos{};  // the stars' resting places, taken when a racket is first shown

    void Show();
    void Hide(float time);
    bool IsActive() const;

    void ClickReturn();
    void ClickChange();
    void ClickArrowRight();
    void ClickArrowRight2();
    void ClickArrowLeft();
    void ClickArrowLeft2();
    // ClickList0 to ClickList11 differ only in the button.
    void ClickList(int i);
    void ClickList0() { ClickList(0); }
    void ClickList1() { ClickList(1); }
    void ClickList2() { ClickList(2); }
    void ClickList3() { ClickList(3); }
    void ClickList4() { ClickList(4); }
    void ClickList5() { ClickList(5); }
    void ClickList6() { ClickList(6); }
    void ClickList7() { ClickList(7); }
    void ClickList8() { ClickList(8); }
    void ClickList9() { ClickList(9); }
    void ClickList10() { ClickList(10); }
    void ClickList11() { ClickList(11); }
    void ClickAbilityHelpButton();

    void ChangePage();
    // The colour that a tap on racket `index` leaves in the record, before the racket changes.
    void ChangeColor(int index);
    void CreateSelectPen(int _no);
    void AnimationPower(float _power);
    void AnimationControl(float _control);
    void AnimationCharge(float _charge);
    void AnimationRarity(int _rarity);
    void SetRarityAlpha0(float alpha) { SetRarityAlpha(0, alpha); }
    void SetRarityAlpha1(float alpha) { SetRarityAlpha(1, alpha); }
    void SetRarityAlpha2(float alpha) { SetRarityAlpha(2, alpha); }

    void OnCreate() override;

private:
    void SetRarityAlpha(int star, float alpha);
    void MoveMarker(Node button);

    int workColor = 0;  // the record's colour at the opening
};

}  // namespace brisken
