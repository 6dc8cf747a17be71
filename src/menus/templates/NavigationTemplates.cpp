/*
 * Two menu screens share one layout here and differ in their heading and in the scene component on
 * the root. Each registered lambda adds its own component and hands it to BuildNavigation, which
 * takes it as a NavigationScene, so the click handlers are bound once, through that base.
 */
#include "engine/scene/Templates.h"
#include "frame/kit/Kit.h"
#include "menus/Scene_DeskSelect.h"
#include "menus/Scene_DoublesTypeSelect.h"
#include "menus/templates/MenuParts.h"

namespace brisken {
namespace {

void BuildNavigation(Ref<NavigationScene> screen, const char* heading) {
    const Node root = screen->node;
    kit::Background(root, "bg_notebook");
    kit::Heading(root, {.text = heading});
    kit::BackButton(root, {screen, &NavigationScene::ClickReturnButton});

    // The sprite and both buttons below are placed relative to this panel, not to the screen: with
    // the panel at y 40, the racket button at -76 ends up at -36.
    const Node panel = kit::Panel(root, {.at = {0, 40}, .size = {620, 680}});
    AddSprite(panel, "loading_obj_0", {.at = {0, 160}});
    kit::Button(panel, {.at = {0, -76},
                        .size = {480, 116},
                        .icon = "icon_racket",
                        .caption = "ラケット選択へ",
                        .pulse = true,
                        .onClick = {screen, &NavigationScene::ClickRacketSelectButton}});
    kit::Button(panel, {.at = {0, -226},
                        .tone = kit::Tone::Blue,
                        .icon = "icon_home",
                        .caption = "タイトルへ",
                        .onClick = {screen, &NavigationScene::ClickTitleButton}});
}

}  // namespace

void RegisterNavigationTemplates() {
    Templates::Register("Scene_DeskSelect",
                        [](Node root) { BuildNavigation(root.Add<Scene_DeskSelect>(), "つくえ選択"); });
    Templates::Register("Scene_DoublesTypeSelect",
                        [](Node root) { BuildNavigation(root.Add<Scene_DoublesTypeSelect>(), "ダブルス"); });
}

}  // namespace brisken
