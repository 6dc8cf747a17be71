#pragma once

#include "frame/SingletonCustom.h"

namespace brisken {

class Text;
class UiButtonController;

// The dialog that offers more points, and the collector of those earned on the offer wall. It stays off the layer
// stack: only its touch panel keeps the screen below from being used.
class PointGetManager : public SingletonCustom<PointGetManager> {
public:
    static constexpr int VIDEO_POINT = 100;

    Node mDialogAnchor, mTouchBlock;
    Ref<Text> mHavePointText;
    Ref<UiButtonController> videoAdButton;

    void OpenDialog();  // the caller plays the button sound
    bool IsOpenDialog() const;
    void UpdatePoint(int value);

    void DialogContract();
    void ClickRewardButton();
    void ClickMovieAdButton();
    void CompleteVideoAd(bool success);

    void OnUpdate() override;

private:
    void EndOpen();
    void EndContract();
    void RefreshPointText();
    void RefreshVideoButton();

    bool mDialogShowFlg = false;  // fully open
    float mPointCheckInterval = 0;
};

}  // namespace brisken
