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

// Along the top edge, between the lobby's help and rewards buttons and over nothing else that takes a touch on any
// page. Thinner than a player's button, since only developers see it.
constexpr At STRIP_AT{0, 640, DEBUG_Z};
constexpr Vec2 SWITCH_SIZE{200, 44}, ENTRY_SIZE{130, 44};
constexpr float SWITCH_X = -20, ENTRY_X = 170;
constexpr float CAPTION_SIZE = 22;

}  // namespace

void AddDebugSwitch(Node root, Ref<Scene_Online> scene) {
    if (!HasDeveloperTools()) return;
    const Node strip = root.AddChild("DebugObjects", STRIP_AT);
    strip.Add<DebugObject>();

    // The switch is a button whose caption tells its state.
    const auto failed = strip.Add<OnlineDebugAccessFailed>();
    const auto button = kit::Button(strip, {.at = {SWITCH_X, 0},
                                            .size = SWITCH_SIZE,
                                            .tone = kit::Tone::Purple,
                                            .caption = "通信失敗：OFF",
                                            .fontSize = CAPTION_SIZE,
                                            .onClick = {failed, &OnlineDebugAccessFailed::ClickSwitch}});
    failed->text = button->node.GetInChildren<Text>(true);
    scene->debugFailed = failed;

    const auto entry = strip.Add<NetworkTestEntry>();
    kit::Button(strip, {.at = {ENTRY_X, 0},
                        .size = ENTRY_SIZE,
                        .tone = kit::Tone::Purple,
                        .caption = "通信テスト",
                        .fontSize = CAPTION_SIZE,
                        .onClick = {entry, &NetworkTestEntry::ClickOpen}});
}

}  // namespace brisken::online_templates
