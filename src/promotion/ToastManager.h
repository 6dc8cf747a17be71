#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "frame/SingletonCustom.h"

namespace brisken {

class Sprite;
class Text;

// Shows short messages one after another in a fading box.
class ToastManager : public SingletonCustom<ToastManager> {
public:
    float FADE_TIME = 0.25f;
    float FADE_ALPHA = 0.85f;
    float FADE_INTERVAL = 2;
    Ref<Sprite> mBackFade;  // its colour also tints the text, so the picture itself is dark
    Ref<Text> mToastText;

    void ShowToast(std::string text);

    void OnCreate() override;
    void OnUpdate() override;

private:
    enum class FADE_STATE { IN, OUT };

    void ShowFirst();
    void SetOpacity(float share);

    FADE_STATE mFadeState = FADE_STATE::IN;
    Color mColor;
    std::vector<std::string> mTextList;
    float mFadeTime = 0;
    float mIntervalTime = 0;
};

}  // namespace brisken
