#include "devtools/templates/DevtoolsTemplates.h"

#include "devtools/DebugManager.h"
#include "devtools/DebugTool.h"
#include "engine/core/Log.h"
#include "frame/kit/Depth.h"
#include "frame/kit/Style.h"

namespace brisken {
namespace {

constexpr bool IS_DEVELOPER_BUILD = BRISKEN_DEBUG_TOOLS;
constexpr TextStyle LINE_STYLE = kit::LeftAligned(kit::CaptionStyle(24, 0, kit::YELLOW));

Node AddOverlay(Node main, std::string_view name) {
    const Node overlay = main.AddChild(name, {-365, 650, kit::depth::FADE});
    overlay.SetLayer(Layer::Canvas);
    return overlay;
}

}  // namespace

void AddDevtoolsManagers(Node main) {
    if (IS_DEVELOPER_BUILD) Log::SetEnabled(true);

    const auto manager = AddOverlay(main, "DebugManager").Add<DebugManager>();
    manager->DEBUG = IS_DEVELOPER_BUILD;
    manager->mDebugText = AddText(manager->node, "DEBUG", {}, LINE_STYLE)->node;
    manager->mDebugText.SetName("DebugText");
    manager->mDebugText.SetActive(IS_DEVELOPER_BUILD);

    const auto tool = AddOverlay(main, "DebugTool").Add<DebugTool>();
    tool->mDebugTool = IS_DEVELOPER_BUILD;
    tool->mFPS = AddText(tool->node, "", {0, -30}, LINE_STYLE);
    tool->mDebugText = AddText(tool->node, "", {0, -60}, LINE_STYLE);
}

}  // namespace brisken
