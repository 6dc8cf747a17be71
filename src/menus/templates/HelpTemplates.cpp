/*
 * Builds two kinds of help: a two-picture window for a single screen, and a six-page guide that
 * hangs under the main node. Both create all their pages or page names up front and store them in
 * a component, whose methods or the caller's action then handle the taps.
 */
#include <fmt/core.h>

#include "data/Define.h"
#include "frame/kit/Kit.h"
#include "menus/HelpPanel.h"
#include "menus/Scene_Help.h"
#include "menus/templates/MenuParts.h"

namespace brisken {

// The backdrop and the buttons of both pages share onTurn, so that one action has to work out
// whether to turn the page or close.
Ref<HelpPanel> AddHelpPanel(Node screen, std::string_view stem, Action onTurn) {
    constexpr int PAGE_COUNT = 2;

    const Node root = screen.AddChild("Help", {0, 0, kit::depth::SCREEN_POPUP});
    const auto help = root.Add<HelpPanel>();
    help->helpBack = AddTapBackdrop(root, 10, 0.8f, onTurn);
    help->helpObj = root.AddChild("Window", {0, 40});
    // Zero width and height keep the window from drawing until it is scaled up.
    help->helpObj.SetLocalScale({0, 0, 1});

    for (int no = 0; no < PAGE_COUNT; ++no) {
        const Node page = help->helpPage.emplace_back(help->helpObj.AddChild("Page"));
        // Cancels the window's open scale: at OPEN_SCALE the product is 1, so a page appears at
        // its designed size.
        page.SetLocalScale({1 / HelpPanel::OPEN_SCALE, 1 / HelpPanel::OPEN_SCALE, 1});
        AddLocalSprite(page, fmt::format("{}{}", stem, no), {.at = {0, 60}, .scale = 1.08f});
        const bool isLast = no == PAGE_COUNT - 1;
        kit::Button(page, {.at = {0, -432},
                           .size = {340, 100},
                           .icon = isLast ? "icon_check" : "icon_right",
                           .caption = isLast ? "とじる" : "つぎへ",
                           .onClick = onTurn});
    }
    return help;
}

void AddHelpPages(Node main) {
    constexpr int PAGE_COUNT = 6;
    constexpr float DOT_PITCH = 48;

    const Node root = main.AddChild("Scene_Help", {0, 0, kit::depth::HELP});
    const auto help = root.Add<Scene_Help>();
    help->mBackGround = AddTapBackdrop(root, 10, 1, {help, &Scene_Help::ClickHelp});
    AddSprite(help->mBackGround, "bg_chalkboard");
    AddText(help->mBackGround, "あそびかた", {-330, 592}, kit::LeftAligned(kit::ChalkStyle(48)));
    AddText(help->mBackGround, "タップでつぎへ", {0, -540}, kit::ChalkStyle(28));

    help->spriteRenderer = AddSprite(root, "", {.at = {0, 36}});
    help->mReturnButton = kit::RoundButton(root, {.at = {303, 592},
                                                  .tone = kit::Tone::Red,
                                                  .icon = "icon_close",
                                                  .onClick = {help, &Scene_Help::ClickCloseHelp}})
                              ->node;

    help->mSelectedIcon = root.AddChild("PageDots", {0, -494});
    kit::Panel(
        help->mSelectedIcon,
        {.size = {DOT_PITCH * (PAGE_COUNT + 1), 42}, .surface = kit::Surface::Plate, .color = Color::Hex(0x1D3F36)});
    // The two name lists and the lit dots grow together, so one page index serves all three. The
    // dots centre on 0: page 0 sits at 48 * -2.5 = -120 and page 5 at 120.
    for (int page = 0; page < PAGE_COUNT; ++page) {
        help->helpSpriteJp.push_back(fmt::format("help_page_{}", page));
        help->helpSpriteEn.push_back(help->helpSpriteJp.back() + Define::TEXTURE_ENGLISH_NAME);

        const At at{DOT_PITCH * (page - (PAGE_COUNT - 1) / 2.f), 0};
        AddSprite(help->mSelectedIcon, "page_dot_off", {.at = at});
        help->mSelectedIconList.push_back(AddSprite(help->mSelectedIcon, "page_dot_on", {.at = at})->node);
        help->mSelectedIconList.back().SetActive(false);
    }

    // Hides the parts but leaves the root and its Scene_Help active. This has to come last, since
    // a child added afterwards would stay visible.
    for (const Node& part : root.Children()) part.SetActive(false);
}

}  // namespace brisken
