#pragma once

#include <string>
#include <vector>

#include "engine/effects/Curve.h"
#include "engine/scene/Component.h"

namespace brisken {

struct AppData;
class Sprite;
class Text;
class TipsManager;

// A panel that shows one house ad. The one before a match is also the loading screen. Every part is optional, but a
// panel has either all of the loading parts or none.
class NativeAdManager : public Component {
public:
    Node nativeObj;  // the ad's own parts
    Ref<Text> adTitle;
    Ref<Text> adDescription;
    Ref<Sprite> adTex;

    Ref<Sprite> gaugeTex;
    std::vector<Curve> animetionCarve;  // from a run's progress to the gauge's fill; each run takes one
    Node startButton, startButtonUnload;
    Node loadingTextNow, loadingTextEnd;
    Ref<TipsManager> tipsManager;

    // The bottom banner makes way for any panel, and comes back whenever one is hidden.
    void Show(bool show);
    bool IsShow() const { return node.IsActiveSelf(); }
    void SetNativeObjActive(bool isActive);

    void Fill(const AppData& data);
    void SetHouseAdClickListener(const AppData& data);
    // Makes the ad button run the event, shortly after the click, instead of opening the link.
    void SetAdClickEvent(Action event) { adClickEvent = std::move(event); }

    void LoadStart(Action callBack);

    void ClickAd();
    void ClickAdButton();
    void ClickCheck();
    void ClickStart();
    void ClickClose();

    void OnUpdate() override;

private:
    void ShowLoadingParts(float fill, bool isDone);
    Routine RunAdClickEvent();

    float LOAD_TIME = 0;
    float loadTime = 0;
    bool isLoad = false;
    int animetionCarveNo = 0;
    Action callBack;
    std::string houseAdUrl;
    Action adClickEvent;
};

}  // namespace brisken
