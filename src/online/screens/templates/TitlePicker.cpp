#include <array>
#include <string_view>

#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"
#include "frame/kit/Kit.h"
#include "frame/scroll/RecyclingList.h"
#include "online/screens/OnlineAchieveBase.h"
#include "online/screens/OnlineAchieveList.h"
#include "online/screens/OnlineSetAchieveList.h"
#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {
namespace {

// The picker opens to an x scale of 0.5 and leaves y as it is, so the dialog is authored at twice the size, with a y
// scale of 0.5, under a holder that doubles it back: rows 95 high in a view 6.75 rows high, as the scroll rule assumes.
constexpr float AUTHOR_SCALE = 2;
constexpr float ROW_HEIGHT = 95, VIEW_HEIGHT = ROW_HEIGHT * 6.75f;
constexpr Vec2 PANEL_SIZE{700, 850};
constexpr Vec2 ROW_SIZE{620, 86};
constexpr float TABS_Y = PANEL_SIZE.y / 2 - 120;
constexpr Vec2 TAB_SIZE{106, 84};
constexpr float TAB_STEP = 110;
constexpr float VIEW_TOP = TABS_Y - TAB_SIZE.y / 2 - 10;
constexpr float VIEW_Y = VIEW_TOP - VIEW_HEIGHT / 2;
constexpr float TAB_PAGE_Z = -2, FRONT_Z = -8;  // the rows stand a few units in front of their page

// What each tab holds, in the order of the catalogue.
constexpr std::array<std::string_view, OnlineAchieveList::TAG_NUM> TAB_NAMES = {"人物", "戦績", "ようす",
                                                                                "地名", "競技", "学校"};

constexpr Color LOCKED_FRAME = Color::Hex(0xC9C1B8);
constexpr Color CONDITION_INK = Color::Hex(0x7A5A3E);

TextStyle NewMarkStyle(float size) {
    TextStyle style = kit::CaptionStyle(size, 0, kit::YELLOW);
    style.outlineColor = kit::INK;
    return style;
}

void BuildRow(Node root, Ref<OnlineAchieveList> picker) {
    const Ref<OnlineAchieveBase> row = root.Add<OnlineAchieveBase>();
    row->onlineAchieveList = picker;
    const Node card = kit::Panel(root, {.size = ROW_SIZE, .surface = kit::Surface::Plate});
    row->imageFrame = card.Get<Sprite>();
    // The texts stand on the button, so that they press in with it and name it.
    const Node face =
        kit::PictureButton(card, {.size = ROW_SIZE, .pressScale = 1.03f, .onClick = {row, &OnlineAchieveBase::Click}})
            ->node;
    constexpr float LEFT = -ROW_SIZE.x / 2 + 24;
    TextStyle word = kit::LeftAligned(kit::BodyStyle(32, 440));
    word.weight = FontWeight::ExtraBold;
    row->nameText = AddText(face, "", {LEFT, 17, -1}, word);
    row->requireText =
        AddText(face, "", {LEFT, -21, -1}, kit::LeftAligned(kit::BodyStyle(28, ROW_SIZE.x - 48, CONDITION_INK)));
    row->newText = AddText(face, "", {ROW_SIZE.x / 2 - 62, 17, -1}, NewMarkStyle(32));
    row->newText->node.SetLocalEuler({0, 0, 8});
    row->lockIcon = AddSprite(face, "icon_lock", {.at = {ROW_SIZE.x / 2 - 48, 0, -1}, .scale = 0.6f})->node;
}

}  // namespace

void BuildAchieveList(Node root) {
    const Ref<OnlineAchieveList> picker = root.Add<OnlineAchieveList>();
    picker->ProfileColor = {kit::YELLOW, kit::WHITE, LOCKED_FRAME};
    picker->Frame = kit::Backdrop(root)->node;
    // A touch beside the panel closes it.
    kit::PictureButton(picker->Frame,
                       {.size = {1000, 1334}, .pressScale = 1, .onClick = {picker, &OnlineAchieveList::Hide}});

    const Node holder = root.AddChild("Holder", {0, 0, -10});
    holder.SetLocalScale({AUTHOR_SCALE, AUTHOR_SCALE, 1});
    picker->dialog = holder.AddChild("Dialog");
    picker->dialog.SetLocalScale({0.5f, 0.5f, 1});
    const Node panel = kit::Panel(picker->dialog, {.size = PANEL_SIZE, .blocksTouches = true});
    picker->titleText = kit::Heading(panel, {.at = {0, PANEL_SIZE.y / 2 - 10, -1}, .size = {500, 92}}).text;
    kit::RoundButton(panel, {.at = {PANEL_SIZE.x / 2 - 20, PANEL_SIZE.y / 2 - 10, -2},
                             .size = 80,
                             .tone = kit::Tone::Red,
                             .icon = "icon_close",
                             .onClick = {picker, &OnlineAchieveList::Hide}});
    kit::Panel(panel,
               {.at = {0, VIEW_Y, -1}, .size = {PANEL_SIZE.x - 40, VIEW_HEIGHT + 20}, .surface = kit::Surface::Inset});

    // The shown tab's button stands raised, by its local y. Touches do not heed the view's clipping, so the tabs and
    // strips above and below the view stand in front of the rows that have scrolled out of it: those on the panel
    // block, and the one beside it closes, as the backdrop does.
    const Node tabs = panel.AddChild("Tabs", {0, TABS_Y, FRONT_Z});
    constexpr float VIEW_BOTTOM = VIEW_Y - VIEW_HEIGHT / 2, PANEL_BOTTOM = -PANEL_SIZE.y / 2;
    panel.AddChild("AboveView", {0, VIEW_TOP + ROW_HEIGHT / 2, FRONT_Z + 1})
        .Add<TouchArea>(Vec2{PANEL_SIZE.x, ROW_HEIGHT});
    panel.AddChild("BelowView", {0, (VIEW_BOTTOM + PANEL_BOTTOM) / 2, FRONT_Z})
        .Add<TouchArea>(Vec2{PANEL_SIZE.x, VIEW_BOTTOM - PANEL_BOTTOM});
    kit::PictureButton(panel, {.at = {0, PANEL_BOTTOM - ROW_HEIGHT / 2, FRONT_Z},
                               .size = {1000, ROW_HEIGHT},
                               .pressScale = 1,
                               .onClick = {picker, &OnlineAchieveList::Hide}});
    const Template row = [picker](Node rowRoot) { BuildRow(rowRoot, picker); };
    for (int tab = 0; tab < OnlineAchieveList::TAG_NUM; ++tab) {
        const float x = TAB_STEP * (static_cast<float>(tab) - (OnlineAchieveList::TAG_NUM - 1) / 2.f);
        const Ref<kit::TabView> button = kit::Tab(tabs, {.at = {x, 0, 0},
                                                         .size = TAB_SIZE,
                                                         .caption = TAB_NAMES[tab],
                                                         .onClick = {picker, &OnlineAchieveList::ChangeTag, tab}});
        picker->tagObject[tab] = button->node;
        picker->tagNewList[tab] =
            AddText(button->node, "", {TAB_SIZE.x / 2 - 18, TAB_SIZE.y / 2 - 4, -2}, NewMarkStyle(24));
        picker->tagNewList[tab]->node.SetLocalEuler({0, 0, -12});

        picker->tagList[tab] = panel.AddChild("Tag" + std::to_string(tab), {0, 0, TAB_PAGE_Z});
        const Ref<RecyclingList> list = kit::ScrollList(
            picker->tagList[tab],
            {.at = {0, VIEW_Y, 0}, .size = {ROW_SIZE.x, VIEW_HEIGHT}, .itemSize = ROW_HEIGHT, .row = row});
        picker->scroll[tab] = list;
        picker->achieveList[tab] = list->content.Add<OnlineSetAchieveList>();
        picker->achieveList[tab]->scrollRect = list;
        picker->tagList[tab].SetActive(false);
    }
    picker->dialog.SetActive(false);
    picker->Frame.SetActive(false);
}

}  // namespace brisken::online_templates
