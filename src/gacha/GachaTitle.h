#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class HavePointDisplay;
class Scene_Gacha;
class Sprite;

// The start panel: the logo, the held points, one draw and five, return, get points and a video for points.
// It sits on an object that stays active, so that its routine can start while `active` is still hidden.
class GachaTitle : public Component {
public:
    static constexpr float LOGO_START_Y = 450;
    static constexpr float LOGO_BOB_Y = 10;
    static constexpr float REFRESH_INTERVAL = 1;  // seconds between two looks at the held points

    Ref<Scene_Gacha> sceneGacha;
    Node active;
    Node title;  // the logo that drops in and bobs
    Ref<HavePointDisplay> havePointDisplay;
    Ref<Sprite> getPointBt;
    float intervalTime = 0;

    void Show();
    void Hide();
    void ClickStart();
    void ClickStart5Gacha();
    void PlayPointNone();
    void ClickPointGet();
    void ClickPlayMove();
    void PlayVideoAd();
    void CompleteVideoAd(bool _success);
    void ClickReturn();

    void OnStart() override;
    void OnUpdate() override;

private:
    Routine ShowRoutine();
    void Start(bool five);
};

}  // namespace brisken
