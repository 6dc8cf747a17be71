/*
 * Builds the developer tools into the main scene and the stages. AddDevtoolsManagers makes the two
 * debug overlays and sets the debug switches from the build flag; the other two functions add
 * capture tools and hand them the list of objects that a picture must leave out. DeveloperLines
 * adds the overlays to that list from the instances that exist at that moment, so the managers
 * have to be added before the capture tools.
 */
#include "devtools/templates/DevtoolsTemplates.h"

#include <algorithm>
#include <iterator>

#include "challenge/ChallengeData.h"
#include "devtools/ChallengeDebug.h"
#include "devtools/DebugManager.h"
#include "devtools/DebugTool.h"
#include "devtools/ScreenShotScript.h"
#include "devtools/ThumbnailScreenShot.h"
#include "engine/core/Log.h"
#include "frame/kit/Depth.h"
#include "frame/kit/Kit.h"
#include "frame/kit/Style.h"

namespace brisken {
namespace {

constexpr bool IS_DEVELOPER_BUILD = BRISKEN_DEBUG_TOOLS;
constexpr TextStyle LINE_STYLE = kit::LeftAligned(kit::CaptionStyle(24, 0, kit::YELLOW));

// Under the stage's pause button, clear of the desk, which starts further in.
constexpr float PANEL_X = -303, PANEL_TOP_Y = 476, PANEL_PITCH = 112;
constexpr float PANEL_BUTTON_SIZE = kit::MIN_TOUCH_SIZE;

// The overlay gets its layer explicitly, since `main` is on Layer::Ui.
Node AddOverlay(Node main, std::string_view name) {
    const Node overlay = main.AddChild(name, {-365, 650, kit::depth::FADE});
    overlay.SetLayer(Layer::Canvas);
    return overlay;
}

// Rows count down from the top: row 0 sits at 476, row 1 at 364 and row 2 at 252.
Node AddPanelButton(Node panel, int row, std::string_view icon, std::string_view caption, Action onClick) {
    return kit::RoundButton(panel, {.at = {PANEL_X, PANEL_TOP_Y - PANEL_PITCH * static_cast<float>(row)},
                                    .size = PANEL_BUTTON_SIZE,
                                    .tone = kit::Tone::Purple,
                                    .icon = icon,
                                    .caption = caption,
                                    .onClick = std::move(onClick)})
        ->node;
}

// The developers' own lines, which no picture should show. The frame rate is only there in a developer build.
std::vector<Node> DeveloperLines() {
    std::vector<Node> lines;
    if (const Ref<DebugManager> manager = DebugManager::Instance()) lines.push_back(manager->node);
    if (IS_DEVELOPER_BUILD && DebugTool::Exists()) lines.push_back(DebugTool::Instance()->node);
    return lines;
}

}  // namespace

void AddDevtoolsManagers(Node main) {
    if (IS_DEVELOPER_BUILD) Log::SetEnabled(true);
    ChallengeData::DEBUG = IS_DEVELOPER_BUILD;

    // Both managers are made in every build; the flag only switches them and the DEBUG text on or
    // off.
    const auto manager = AddOverlay(main, "DebugManager").Add<DebugManager>();
    manager->DEBUG = IS_DEVELOPER_BUILD;
    manager->mDebugText = AddText(manager->node, "DEBUG", {}, LINE_STYLE)->node;
    manager->mDebugText.SetName("DebugText");
    manager->mDebugText.SetActive(IS_DEVELOPER_BUILD);

    const auto tool = AddOverlay(main, "DebugTool").Add<DebugTool>();
    tool->mDebugTool = IS_DEVELOPER_BUILD;
    tool->mFPS = AddText(tool->node, "", {0, -30}, LINE_STYLE);
    tool->mDebugText = AddText(tool->node, "", {0, -60}, LINE_STYLE);

    if (IS_DEVELOPER_BUILD) main.AddChild("ScreenShotScript").Add<ScreenShotScript>();
}

// The resume button stands where the pause button was, and shows while time stands still.
void AddChallengeDebug(Node hudRoot, std::vector<Node> hud) {
    const auto panel = hudRoot.AddChild("ChallengeDebug").Add<ChallengeDebug>();
    const Action toggle{panel, &ChallengeDebug::ClickDebugBtn};
    const Node resume = AddPanelButton(panel->node, 0, "icon_play", "再開", toggle);
    resume.SetActive(false);
    // Resume and pause share row 0 and one handler, so only one of them may be active at a time.
    // At the start it is pause, since resume was hidden above.
    panel->debugBtnList = {
        resume,
        AddPanelButton(panel->node, 0, "icon_pause", "停止", toggle),
        AddPanelButton(panel->node, 1, "icon_check", "クリア", {panel, &ChallengeDebug::ClickChallengeClear}),
        AddPanelButton(panel->node, 2, "icon_camera", "撮影", {panel, &ChallengeDebug::ClickScreenShotBtn}),
    };
    // The list is filled once, here, so an object added to the HUD later is not in it.
    panel->invisibleScreenShotObj = std::move(hud);
    panel->invisibleScreenShotObj.push_back(panel->node);
    std::ranges::copy(DeveloperLines(), std::back_inserter(panel->invisibleScreenShotObj));
}

void AddThumbnailScreenShot(Node matchRoot, std::vector<Node> hud) {
    if (!IS_DEVELOPER_BUILD) return;
    // Added to the match root itself and not to a child, so it is enabled and disabled with the
    // match.
    const auto capture = matchRoot.Add<ThumbnailScreenShot>();
    capture->hideObj = std::move(hud);
    std::ranges::copy(DeveloperLines(), std::back_inserter(capture->hideObj));
}

}  // namespace brisken
