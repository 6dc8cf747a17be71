#pragma once

#include "engine/render/Screen.h"
#include "frame/SingletonCustom.h"

namespace brisken {

class Camera;
class Text;

// Fits the layout into the screen. A tall screen gets bands above and below; a wide one shows more of the background,
// up to its full width, and then bands at the sides.
class GlobalCameraManager : public SingletonCustom<GlobalCameraManager> {
public:
    static constexpr Vec2 STANDARD_RESOLUTION = LAYOUT_SIZE;

    bool SHOW_WINDOW_SIZE = false;
    Ref<Text> mWindowWidthText, mWindowHeightText;

    static float GetWidth() { return STANDARD_RESOLUTION.x; }
    static float GetHeight() { return STANDARD_RESOLUTION.y; }

    // Takes the screen's size in pixels and the 2D camera. It runs again whenever the screen is resized.
    void SetInit(int width, int height, Ref<Camera> camera);
    void ViewSetting(Ref<Camera> camera);

    // The camera also follows later changes of the viewport.
    void SetCameraGlobalRect(Ref<Camera> camera) const;
    void SetGlobalRect(Rect rect);
    Rect GetGlobalRect() const { return mGlobalRect; }

    // The visible area in layout units.
    Vec3 GetWindowSize() const { return {GetWindowWidth(), GetWindowHeight(), 0}; }
    float GetWindowWidth() const { return nativeWidth; }
    float GetWindowHeight() const { return GetHeight(); }
    bool IsVerticalFull() const { return isVerticalFull; }
    Ref<Camera> GetMainCamera() const { return mMainCamera; }

    void OnScreenResize() override;

private:
    int mScreenWidth = 0, mScreenHeight = 0;
    Rect mGlobalRect{0, 0, 1, 1};
    Ref<Camera> mMainCamera;
    float nativeWidth = STANDARD_RESOLUTION.x;
    bool isVerticalFull = false;
};

}  // namespace brisken
