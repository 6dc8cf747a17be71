#pragma once

#include "engine/scene/Component.h"

namespace brisken {

class Scene_Gacha;
class Sprite;
class Text;

// A points panel: the held points, 100 points for a video, the too-few-points question, the points dialog, and a
// developer's button that adds 500 points.
class GachaMenu : public Component {
public:
    static constexpr float REFRESH_TIME = 1;  // seconds of game time between rewrites of the points
    static constexpr int DEBUG_POINT = 500;

    Ref<Scene_Gacha> sceneGacha;  // none on a test bench, where only a fade or a dialog can cover the panel
    Node active;                  // shown while active
    Node frame;                   // grows from no height
    Node pointObj;                // slides in from the right
    Ref<Text> textHavePoint;
    Ref<Sprite> getPointBt;
    float intervalTime = 0;

    void OnStart() override;
    void OnUpdate() override;

    void Show();
    void Hide();
    void ClickPlayMove();
    void PlayVideoAd();
    void CompleteVideoAd(bool success);
    // A second form of the video's handler, which lets the production add the points.
    void OpenPointGetDialog(bool success);
    void PlayPointNone();
    void ClickPoingGet();
    // Only a developer's build shows its button, and only while the developer switch is on does it pay.
    void ClickDebugPoint();

private:
    Routine ShowRoutine();
    Routine HideRoutine();
    void WritePoints();
    bool TakesInput() const;
    static void RestartMusic();
};

}  // namespace brisken
