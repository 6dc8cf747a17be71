#pragma once

#include <string_view>

#include "engine/tween/Ease.h"
#include "frame/SingletonCustom.h"

namespace brisken {

class Sprite;
class Text;

// The navigator, a girl or a boy, with a speech balloon on the left. Positions are world positions of the body's
// centre; she is about 360 by 500 at scale 1, and her balloon reaches to 520 left of her.
class CharacterManager : public SingletonCustom<CharacterManager> {
public:
    // Callers pass these as numbers. RANDOM is whoever SetRandomChara drew last.
    enum CharaType { GIRL, BOY, RANDOM };
    enum class FaceType { SP_0, SP_1, SP_2, SP_3, NORMAL, MAX };  // wink, joy, upset, in tears; NORMAL blinks
    enum class Status { Close, HalfClose, Open };

    Ref<Sprite> caddieSprite, faceSprite;
    std::vector<Ref<Sprite>> girlHandSprite;
    Ref<Sprite> boyHandSprite;
    Node foggyEffect;
    Node shineEffect, exclamationEffect;  // optional; no face asks for them
    Ref<Sprite> wordObj;                  // turned a quarter, so its width follows the number of lines
    Ref<Text> wordText;
    bool showHand = false;
    bool isPlayEffect = false;

    float timeBlink = 0.15f;
    float halfOpenRate = 0.05f;  // the share of a blink spent half closed
    float fluctuation = 0.05f;   // of a blink's length
    float threshold = 0.3f;      // the chance that a check does not blink
    float interval = 2;          // between checks

    void Show(int chara, Vec3 pos, FaceType face = FaceType::NORMAL, float size = 1, bool isFade = false,
              float fadeTime = 0.5f);
    // Without a fade there is no delay either.
    void Hide(float delay = 0, bool isFade = false, float fadeTime = 0.5f);
    void SetVisible(bool isVisible, bool isFade = false, float fadeTime = 0.5f);
    void MoveTo(Vec3 pos, float time, float delay, Ease easeType, bool isFade = false, float fadeFrom = 0,
                float fadeTo = 1, float fadeTime = 0.5f);
    void SetPosition(Vec3 pos);
    // She stands in front of every screen. This puts her at a world z among its parts, until she is next placed.
    void SetDepth(float z);
    void SetRandomChara();

    void SetEffectVisible(bool value);
    void HideEffect();

    void ShowWord(std::string_view text, float delay = 0);
    void HideWord();
    // At a scene change: gone at once, balloon and all.
    void SceneReset() {
        Hide();
        HideWord();
    }

private:
    Node Body() const;
    void SetAlpha(float alpha);
    void FadeIn(float time);
    void FadeOut(float delay, float time);
    void BeginFadeOut();
    void EndFadeOut();
    void HideAtOnce();
    void ShowHands();
    void ShowEffect();
    Routine Blink();
    void SetEyes(Status status);
    void PopWord();

    int charaType = GIRL;
    int randomChara = GIRL;
    FaceType faceType = FaceType::NORMAL;
    float scale = 1;
    RoutineId blink = RoutineId::None;
};

}  // namespace brisken
