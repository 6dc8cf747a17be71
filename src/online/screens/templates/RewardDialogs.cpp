/*
 * Builds two dialogs of the online scene: one that presents a newly won racket, and one that lists
 * the rackets with the wins each needs. Each has a manager on a holder node, with a backdrop and a
 * window as separate children. Both of these start switched off and the window also starts shrunk,
 * so opening a dialog takes switching on both and scaling the window up. The rackets themselves
 * are not made here: the managers get anchor nodes to put them on.
 */
#include <fmt/core.h>

#include "data/GameDataParams.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "online/screens/OnlineRewardListManager.h"
#include "online/screens/OnlineRewardManager.h"
#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {
namespace {

// At a hundredth of its size the reward window, 620 by 700, starts as 6.2 by 7.
constexpr float CLOSED = 0.01f;
constexpr Vec2 CELL_SIZE{200, 250};
// Each step is 10 more than the cell's size, which is the gap between cells.
constexpr float CELL_STEP_X = 210, CELL_STEP_Y = 260;
constexpr int COLUMNS = 3;
constexpr float GRID_TOP_Y = 280;          // the first row's centre, just below the heading
constexpr float CELL_RACKET_SCALE = 1.8f;  // so that a racket fills its cell down to the label

Ref<OnlineRewardManager> AddRewardDialog(Node root, Ref<Scene_Online> scene) {
    // The smaller z puts this dialog 20 in front of the reward list.
    const Node holder = root.AddChild("RewardDialog", {0, 0, PAGE_DIALOG_Z - 40});
    const auto manager = holder.Add<OnlineRewardManager>();
    manager->mSceneOnline = scene;
    manager->mBackBlock = kit::Backdrop(holder)->node;
    manager->mBackBlock.SetActive(false);

    const Node window = holder.AddChild("Window", {0, 80, -10});
    kit::Panel(window, {.size = {620, 700}});
    const kit::Labelled heading = kit::Heading(window, {.at = {0, 350, -2}, .size = {500, 96}});
    manager->mHeadingText = heading.text;
    const Ref<Sprite> burst = AddSprite(
        window, "start_burst", {.at = {0, 60, -1}, .size = Vec2(460, 460), .color = kit::YELLOW.WithAlpha(0.6f)});
    manager->mEraserEffect = burst->node;
    // One step in front of the burst and at the same spot, so a racket placed here has the rays
    // behind it.
    manager->mEraserCreateAnchor = window.AddChild("RacketAnchor", {0, 60, -2});
    AddText(window, "新しいラケットを手に入れた！", {0, -180, -2}, kit::BodyStyle(36, 540));
    kit::Button(window, {.at = {0, -270, -2},
                         .size = {300, 96},
                         .icon = "icon_check",
                         .caption = "OK",
                         .onClick = {manager, &OnlineRewardManager::CloseDialog}});
    window.SetLocalScale({CLOSED, CLOSED, 1});
    window.SetActive(false);
    manager->mRewardDialog = window;
    return manager;
}

Ref<OnlineRewardListManager> AddRewardList(Node root, Ref<Scene_Online> scene) {
    const Node holder = root.AddChild("RewardList", {0, 0, PAGE_DIALOG_Z - 20});
    const auto list = holder.Add<OnlineRewardListManager>();
    list->sceneOnline = scene;
    list->mBackBlock = kit::Backdrop(holder)->node;
    list->mBackBlock.SetActive(false);

    const Node window = holder.AddChild("Window", {0, 20, -10});
    kit::Panel(window, {.size = {680, 1000}, .title = "勝利数報酬"});
    int i = 0;
    // Cell i belongs to the table's entry i, so whatever fills the anchors or marks by index has
    // to follow the same order.
    for (const auto& [racket, wins] : GameDataParams::RACKET_UNLOCK_NEED_NUM) {
        // Stops before i passes the last index of the anchors and marks. With a shorter table, the
        // later ones are left unset.
        if (i >= OnlineRewardListManager::REWARD_NUM) break;
        const int row = i / COLUMNS, column = i % COLUMNS;
        // Subtracting 1 centres the columns only while there are three: x is -210, 0 or 210. Entry
        // 4 is in row 1, column 1, at x 0 and y 280 - 260 = 20. A third row ends at -365, above
        // the close button's top at -400, and a fourth would run into it.
        const At at{CELL_STEP_X * static_cast<float>(column - 1), GRID_TOP_Y - CELL_STEP_Y * static_cast<float>(row),
                    -1};
        const Node cell = kit::Panel(window, {.at = at, .size = CELL_SIZE, .surface = kit::Surface::Card});
        list->penCreateAnchor[i] = cell.AddChild("RacketAnchor", {0, 20, -1});
        // The scale is on the anchor alone, so the label and the mark, which hang from the cell,
        // keep their size.
        list->penCreateAnchor[i].SetLocalScale({CELL_RACKET_SCALE, CELL_RACKET_SCALE, 1});
        const Node label = kit::Panel(
            cell, {.at = {0, -95, -1}, .size = {170, 48}, .surface = kit::Surface::Plate, .color = kit::CHALKBOARD});
        AddText(label, fmt::format("{}勝", wins), {0, 2, -1}, kit::ChalkStyle(32, 150));
        const kit::Labelled mark =
            kit::Badge(cell, {.at = {55, 100, -3}, .size = {110, 46}, .text = "獲得済", .angle = 12});
        list->mSettledMark[i] = mark.node;
        mark.node.SetActive(false);
        ++i;
    }
    kit::Button(window, {.at = {0, -445, -2},
                         .size = {300, 90},
                         .tone = kit::Tone::Green,
                         .icon = "icon_close",
                         .caption = "とじる",
                         .onClick = {list, &OnlineRewardListManager::CloseDialog}});
    window.SetLocalScale({CLOSED, CLOSED, 1});
    window.SetActive(false);
    list->mRewardDialog = window;
    return list;
}

}  // namespace

RewardDialogs AddRewardDialogs(Node root, Ref<Scene_Online> scene) {
    // Braces evaluate from left to right, so the reward dialog is added to root before the list.
    return {AddRewardDialog(root, scene), AddRewardList(root, scene)};
}

}  // namespace brisken::online_templates
