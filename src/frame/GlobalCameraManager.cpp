/*
 * Works out which part of the screen the 2D camera draws to, and shares that rectangle with other
 * cameras. Both the first setup and a resize go through ViewSetting, which stores the result by
 * SetGlobalRect and so refreshes the GlobalViewport components.
 */
#include "frame/GlobalCameraManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "frame/GlobalViewport.h"

namespace brisken {

void GlobalCameraManager::SetInit(int width, int height, Ref<Camera> camera) {
    mScreenWidth = width;
    mScreenHeight = height;
    mMainCamera = camera;
    ViewSetting(camera);
}

void GlobalCameraManager::OnScreenResize() {
    SetInit(Screen::Width(), Screen::Height(), mMainCamera);
}

void GlobalCameraManager::ViewSetting(Ref<Camera> camera) {
    // Without a real size the divisions below would fail, so the last viewport stays.
    if (mScreenWidth <= 0 || mScreenHeight <= 0) return;
    const Vec2 screen(mScreenWidth, mScreenHeight);
    const Vec2 fit = screen / STANDARD_RESOLUTION;
    isVerticalFull = fit.x > fit.y;

    // The smaller ratio lets the whole layout fit: ratios of 1.5 and 1.2 give 1.2 pixels per unit
    // and a wide screen.
    const float pixelsPerUnit = std::min(fit.x, fit.y);
    const float visibleWidth = isVerticalFull ? std::min(screen.x / pixelsPerUnit, BACKGROUND_SIZE.x) : GetWidth();
    // Only the reported width loses its fraction; the viewport uses the exact one.
    nativeWidth = std::trunc(visibleWidth);

    const Vec2 share = Vec2(visibleWidth, GetHeight()) * pixelsPerUnit / screen;
    // Splits the rest evenly: a share of 0.8 starts at 0.1.
    SetGlobalRect({(1 - share.x) / 2, (1 - share.y) / 2, share.x, share.y});
    camera->viewport = mGlobalRect;

    if (SHOW_WINDOW_SIZE) {
        mWindowWidthText->SetText(fmt::format("Width   : {}", GetWindowWidth()));
        mWindowHeightText->SetText(fmt::format("Height : {}", GetWindowHeight()));
        mWindowWidthText->node.SetActive(true);
        mWindowHeightText->node.SetActive(true);
    }
}

void GlobalCameraManager::SetGlobalRect(Rect rect) {
    // Must be stored first, since Apply reads it back.
    mGlobalRect = rect;
    for (const Ref<GlobalViewport>& viewport : FindAllByType<GlobalViewport>()) viewport->Apply();
}

void GlobalCameraManager::SetCameraGlobalRect(Ref<Camera> camera) const {
    camera->viewport = mGlobalRect;
    camera->node.GetOrAdd<GlobalViewport>();
}

}  // namespace brisken
