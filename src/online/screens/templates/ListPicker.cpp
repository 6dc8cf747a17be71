#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "frame/scroll/RecyclingList.h"
#include "online/screens/OnlineProfileBase.h"
#include "online/screens/OnlineProfileList.h"
#include "online/screens/OnlineSetProfileList.h"
#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {
namespace {

// The picker opens to an x scale of 0.5 and leaves y as it is, so the dialog is authored at twice the size, with a y
// scale of 0.5, under a holder that doubles it back: rows 80 high in a view 710 high, as the scroll rule assumes.
constexpr float AUTHOR_SCALE = 2;
constexpr float ROW_HEIGHT = 80, VIEW_HEIGHT = 710;
constexpr Vec2 PANEL_SIZE{560, 860};
constexpr Vec2 ROW_SIZE{480, 72};
constexpr float VIEW_Y = -30;
// The heading stands left of the close button, which sits on the panel's top right corner.
constexpr Vec2 HEADING_SIZE{430, 92};
constexpr float HEADING_X = -40;

void BuildRow(Node root, Ref<OnlineProfileList> picker) {
    const Ref<OnlineProfileBase> row = root.Add<OnlineProfileBase>();
    row->onlineProfileList = picker;
    const Node card =
        kit::Panel(root, {.at = {0, -ROW_HEIGHT / 2, 0}, .size = ROW_SIZE, .surface = kit::Surface::Plate});
    row->imageFrame = card.Get<Sprite>();
    row->nameText = AddText(card, "", {0, 1, -1}, kit::BodyStyle(32, ROW_SIZE.x - 40));
    kit::PictureButton(card, {.size = ROW_SIZE, .pressScale = 1.04f, .onClick = {row, &OnlineProfileBase::Click}});
}

}  // namespace

void BuildProfileList(Node root) {
    const Ref<OnlineProfileList> picker = root.Add<OnlineProfileList>();
    picker->ProfileColor = {kit::YELLOW, kit::WHITE};
    picker->Frame = kit::Backdrop(root)->node;
    // A touch beside the panel closes it.
    kit::PictureButton(picker->Frame,
                       {.size = {1000, 1334}, .pressScale = 1, .onClick = {picker, &OnlineProfileList::Hide}});

    const Node holder = root.AddChild("Holder", {0, 0, -10});
    holder.SetLocalScale({AUTHOR_SCALE, AUTHOR_SCALE, 1});
    picker->dialog = holder.AddChild("Dialog");
    picker->dialog.SetLocalScale({0.5f, 0.5f, 1});
    const Node panel = kit::Panel(picker->dialog, {.size = PANEL_SIZE, .blocksTouches = true});
    picker->titleText = kit::Heading(panel, {.at = {HEADING_X, PANEL_SIZE.y / 2 - 10, -1}, .size = HEADING_SIZE}).text;
    kit::RoundButton(panel, {.at = {PANEL_SIZE.x / 2 - 20, PANEL_SIZE.y / 2 - 10, -2},
                             .size = 80,
                             .tone = kit::Tone::Red,
                             .icon = "icon_close",
                             .onClick = {picker, &OnlineProfileList::Hide}});
    kit::Panel(panel,
               {.at = {0, VIEW_Y, -1}, .size = {PANEL_SIZE.x - 40, VIEW_HEIGHT + 20}, .surface = kit::Surface::Inset});

    const Template row = [picker](Node rowRoot) { BuildRow(rowRoot, picker); };
    const Ref<RecyclingList> list = kit::ScrollList(
        panel, {.at = {0, VIEW_Y, -2}, .size = {ROW_SIZE.x, VIEW_HEIGHT}, .itemSize = ROW_HEIGHT, .row = row});
    picker->profileList = list->content.Add<OnlineSetProfileList>();
    picker->profileList->scrollRect = list;
    picker->dialog.SetActive(false);
    picker->Frame.SetActive(false);
}

}  // namespace brisken::online_templates
