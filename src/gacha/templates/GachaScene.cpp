#include "engine/ui/Sprite.h"
#include "engine/ui/TouchArea.h"
#include "frame/kit/Kit.h"
#include "gacha/GachaFade.h"
#include "gacha/GachaResult.h"
#include "gacha/Scene_Gacha.h"
#include "gacha/templates/Builders.h"
#include "menus/HavePointDisplay.h"

namespace brisken::gacha_templates {
namespace {

constexpr Vec2 COVER_SIZE{4000, 4000};  // also the bands beside the letterbox
constexpr float FADE_Z = kit::depth::SCREEN_FRONT + 50;
constexpr float SKIP_Z = kit::depth::SCREEN_FRONT + 100;
constexpr At SKIP_AT{251, 590, SKIP_Z};  // 24 units in from the right edge
// From the resting place to above the top edge of the tallest phone.
constexpr float SKIP_MOVE = 300;

void AddFade(Node root, Ref<Scene_Gacha> scene) {
    const Node node = root.AddChild("GachaFade", {0, 0, FADE_Z});
    const auto fade = scene->fade = node.Add<GachaFade>();
    fade->image = AddSprite(node, pictures::WHITE, {.size = COVER_SIZE, .color = fade->coverColor});
    fade->touchBlock = node.AddChild("TouchBlock");
    fade->touchBlock.Add<TouchArea>(COVER_SIZE);
}

void AddSkipButton(Node root, Ref<Scene_Gacha> scene) {
    const Node place = root.AddChild("SkipPlace", SKIP_AT);
    scene->skipBtn = kit::Button(place, {.size = {200, kit::MIN_TOUCH_SIZE},
                                         .tone = kit::Tone::Blue,
                                         .icon = "icon_skip",
                                         .caption = "スキップ",
                                         .fontSize = 32,
                                         .onClick = {scene, &Scene_Gacha::ClickSkipBtn}})
                         ->node;
    scene->skipBtnMovePos = SKIP_MOVE;
    scene->skipBtn.SetActive(false);
}

// The picture shows the prize, not what a finger can press, nor the question above the retry buttons.
void HideFromScreenShot(Ref<Scene_Gacha> scene) {
    const Ref<GachaResult> result = scene->result;
    scene->invisibleScreenShotObj = {
        result->titleBt,          result->retryBt,   result->retry5Bt,  result->LineBt,
        result->TwitterBt,        result->CameraBt,  result->pointBack, result->havePointDisPlay->node,
        result->getPointBt->node, result->racketText};
}

}  // namespace

void BuildGachaScene(Node root) {
    const auto scene = root.Add<Scene_Gacha>();
    const GachaShow show = AddGachaShow(root, scene);
    AddGachaDecorations(show);
    AddGachaTitlePanel(root, scene);
    AddGachaResultPanel(root, scene);
    HideFromScreenShot(scene);
    AddSkipButton(root, scene);
    AddFade(root, scene);
}

}  // namespace brisken::gacha_templates
