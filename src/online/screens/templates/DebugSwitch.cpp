#include "devtools/DebugObject.h"
#include "devtools/NetworkTestEntry.h"
#include "devtools/OnlineDebugAccessFailed.h"
#include "devtools/templates/DevtoolsTemplates.h"
#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "online/screens/Scene_Online.h"
#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {
namespace {

// Low on the left, clear of the lobby's buttons; the test screen's entry beside it.
constexpr At STRIP_AT{-190, -470, DEBUG_Z};

}  // namespace

void AddDebugSwitch(Node root, Ref<Scene_Online> scene) {
    if (!HasDeveloperTools()) return;
    const Node strip = root.AddChild("DebugObjects", STRIP_AT);
    strip.Add<DebugObject>();

    // The switch is a button whose caption tells its state.
    const auto failed = strip.Add<OnlineDebugAccessFailed>();
    const auto button = kit::Button(strip, {.size = {280, 88},
                                            .tone = kit::Tone::Purple,
                                            .caption = "通信失敗：OFF",
                                            .fontSize = 28,
                                            .onClick = {failed, &OnlineDebugAccessFailed::ClickSwitch}});
    failed->text = button->node.GetInChildren<Text>(true);
    scene->debugFailed = failed;

    const auto entry = strip.Add<NetworkTestEntry>();
    kit::RoundButton(strip, {.at = {210, 0},
                             .size = 88,
                             .tone = kit::Tone::Purple,
                             .icon = "icon_gear",
                             .caption = "通信テスト",
                             .onClick = {entry, &NetworkTestEntry::ClickOpen}});
}

}  // namespace brisken::online_templates
