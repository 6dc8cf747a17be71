#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiSpriteController.h"
#include "online/screens/OnlineHelpDialog.h"
#include "online/screens/Scene_Online.h"
#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {

namespace {

// The pictures are drawn at 620 x 760 layout units, each with its own heading and words.
constexpr Vec2 PAGE_SIZE{620, 760};
constexpr At WINDOW_AT{0, 40, -5};
// The page count and the hint under the picture stand on a dark strip of their own, so that the page behind the
// backdrop does not show through between their letters.
constexpr float PAGER_Y = -PAGE_SIZE.y / 2 - 42;
constexpr Vec2 PAGER_SIZE{580, 58};
constexpr Color PAGER_TINT = Color::Hex(0x2A170A, 0.78f);

struct HelpSet {
    const char* name;
    int pages;
};
constexpr std::array<HelpSet, 3> HELPS = {{
    {"online_help_profile", 3},
    {"online_help_main", 3},
    {"online_help_ranking", 2},
}};

Node AddWindow(Node root, const HelpSet& help, std::vector<Node>& pages) {
    const Node window = root.AddChild(help.name, WINDOW_AT);
    for (int i = 0; i < help.pages; ++i) {
        const Node page = window.AddChild(fmt::format("Page{}", i));
        AddUiSprite(page, fmt::format("{}_{}", help.name, i), {.size = PAGE_SIZE})->ENGLISH_CHANGE_FLG = true;
        const bool last = i == help.pages - 1;
        kit::Panel(
            page, {.at = {0, PAGER_Y, -0.5f}, .size = PAGER_SIZE, .surface = kit::Surface::Plate, .color = PAGER_TINT});
        AddText(page, fmt::format("{} / {}", i + 1, help.pages), {-230, PAGER_Y, -1}, kit::CaptionStyle(30));
        AddText(page, last ? "タップでとじる" : "タップでつぎへ", {110, PAGER_Y, -1},
                kit::CaptionStyle(32, 0, kit::YELLOW));
        page.SetActive(false);
        pages.push_back(page);
    }
    window.SetActive(false);
    return window;
}

}  // namespace

void AddHelpDialog(Node root, Ref<Scene_Online> scene) {
    const Node holder = root.AddChild("HelpDialog", {0, 0, HELP_Z});
    const auto help = holder.Add<OnlineHelpDialog>();
    help->onlineProfile = scene->onlineProfile;

    // A tap anywhere turns the page: the backdrop is the help's one button.
    help->Frame = kit::Backdrop(holder, {.alpha = 0.6f})->node;
    kit::PictureButton(help->Frame,
                       {.at = {0, 0, -1}, .size = {1000, 1334}, .onClick = {help, &OnlineHelpDialog::ClickHide}});
    help->Frame.SetActive(false);

    help->dialog = {AddWindow(holder, HELPS[0], help->profilePage), AddWindow(holder, HELPS[1], help->mainPage),
                    AddWindow(holder, HELPS[2], help->rankingPage)};
    scene->helpDialog = help;
}

}  // namespace brisken::online_templates
