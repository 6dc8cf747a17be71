/*
 * Builds the profile page: the racket in use, a form of nine rows and a bar of buttons. Two
 * components share the page's node, OnlineProfile for the page and its buttons, OnlineProfileUser
 * for the form's values and lists, and they are linked to each other and to the scene before the
 * helpers fill in their fields. Several controls are stored in both, so replacing one means
 * updating both handles. Touches on the pickers go to the form, while registering, deleting and
 * changing the racket go to the page. The page is built inactive.
 */
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "frame/kit/Kit.h"
#include "frame/widgets/UiSlicedController.h"
#include "online/screens/InputCheck.h"
#include "online/screens/OnlineProfile.h"
#include "online/screens/OnlineProfileList.h"
#include "online/screens/OnlineProfileUser.h"
#include "online/screens/Scene_Online.h"
#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {
namespace {

// The form's rows, top to bottom, and its columns: the labels start at LABEL_X, the controls stand at CONTROL_X.
constexpr float FORM_Y = -15;
// Centred on FORM_Y, the panel spans 350 down to -380. The nine rows of 72 high controls reach
// from 341 to -371, which leaves 9 at either end, so a tenth row needs a taller panel or a smaller
// ROW_STEP.
constexpr Vec2 FORM_SIZE{690, 730};
constexpr float FIRST_ROW_Y = 305, ROW_STEP = 80;
constexpr float LABEL_X = -315, CONTROL_X = 75;
// Around CONTROL_X this spans -135 to 285. Labels start at -315 and may be 170 wide, so they end
// at -145, 10 short of the controls.
constexpr Vec2 CONTROL_SIZE{420, 72};
constexpr float RACKET_Y = 440;
constexpr float RACKET_SCALE = 1.4f;  // the racket fills the chalkboard's height under its caption
constexpr float BUTTONS_Y = -492;
// A picker keeps this much of its right end for its mark; the lock over a locked row's right end covers the mark.
constexpr float MARK_ROOM = 30, MARK_INSET = 26;
// The title's three pickers share the controls' column, with a narrow gap between them.
constexpr float TITLE_WIDTH = 176, LINK_WIDTH = 72, TITLE2_WIDTH = 164, TITLE_GAP = 4;
constexpr int NAME_LIMIT = 12;  // room to type past the 7 allowed, so that the panel can say so
constexpr int AGE_DIGITS = 3;

// Gives the centre of a row, counted from 0 at the top: row 0 is at 305, row 3 at 305 - 240 = 65
// and row 8 at -335.
float RowY(int row) {
    return FIRST_ROW_Y - ROW_STEP * static_cast<float>(row);
}

void AddLabel(Node parent, std::string_view text, float y) {
    AddText(parent, text, {LABEL_X, y, -1}, kit::LeftAligned(kit::BodyStyle(28, 170)));
}

// A picker's button: its caption is the chosen word, left of the mark that says a touch opens a list. A picker may
// be left empty (a title's link word may be none), and the mark keeps it from reading as a blank box.
Ref<Button> AddPickerButton(Node parent, At at, Vec2 size, Action onClick, Ref<Text>& label) {
    // The caption is a single space, so the button starts out blank. Its text object is handed
    // back through `label`, which lets the caller keep it in the form and change the word later.
    const Ref<UiButtonController> button = kit::Button(parent, {.at = at,
                                                                .size = size,
                                                                .tone = kit::Tone::Paper,
                                                                .caption = " ",
                                                                .fontSize = 28,
                                                                .onClick = std::move(onClick)});
    label = button->text;
    label->style.color = kit::INK;
    label->style.outline = 0;
    // The caption gives up the mark's room and 6 more: a 420 wide picker leaves 384 for the word,
    // the 72 wide link picker just 36. Moving the caption left by half of MARK_ROOM centres it in
    // what remains.
    label->style.maxWidth = size.x - MARK_ROOM - 6;
    const Vec3 captionAt = label->node.LocalPosition();
    label->node.SetLocalPosition({captionAt.x - MARK_ROOM / 2, captionAt.y, captionAt.z});
    AddSprite(button->face, "picker_mark", {.at = {size.x / 2 - MARK_INSET, captionAt.y, captionAt.z}});
    return button->GetButton();
}

// Positions are centres, but the title's boxes are laid out from their left edges. A box starting
// at -135 and 176 wide is therefore placed at -47.
float TitleX(float leftOfBox, float width) {
    return leftOfBox + width / 2;
}

// Fills the band above the form, from y 355 to 525, just clear of the form's top at 350. The
// board, the anchor and the button hang under one node, so the page can switch them together.
void AddRacketPanel(Node frame, OnlineProfile& page, OnlineProfileUser& form) {
    page.eraserFrame = frame.AddChild("EraserFrame");
    kit::Panel(page.eraserFrame, {.at = {0, RACKET_Y, 0}, .size = {690, 170}, .surface = kit::Surface::Chalkboard});
    AddText(page.eraserFrame, "使うラケット", {-170, RACKET_Y + 55, -1}, kit::ChalkStyle(26));
    // An empty node that marks where the racket goes: whatever is put under it takes on its place
    // and RACKET_SCALE. It stands 20 in front of the frame, ahead of the chalkboard.
    form.selectPenAnchor = page.eraserFrame.AddChild("SelectPenAnchor", {-170, RACKET_Y - 20, -20});
    form.selectPenAnchor.SetLocalScale(Vec3(RACKET_SCALE));
    kit::Button(page.eraserFrame, {.at = {150, RACKET_Y, -1},
                                   .size = {320, 96},
                                   .tone = kit::Tone::Blue,
                                   .icon = "icon_racket",
                                   .caption = "ラケット変更",
                                   .onClick = {&page, &OnlineProfile::ClickSelect}});
}

// Builds the form row by row and stores each control where it is needed: the form gets the texts
// and toggles it works with, the page gets the handles to the controls. Later children with a
// smaller z stand in front, which the lock at the end relies on.
void AddForm(Node frame, OnlineProfile& page, OnlineProfileUser& form) {
    page.profileFrame = frame.AddChild("ProfileFrame");
    const Node panel = kit::Panel(page.profileFrame, {.at = {0, FORM_Y, 0}, .size = FORM_SIZE});
    // Undoes the panel's own offset, so RowY and the column positions count from the page's centre
    // and not from the panel's. Moving FORM_Y thus shifts the panel but leaves the rows where they
    // are.
    const Node rows = panel.AddChild("Rows", {0, -FORM_Y, 0});

    AddLabel(rows, "なまえ", RowY(0));
    form.textName = kit::InputField(rows, {.at = {CONTROL_X, RowY(0), -1},
                                           .size = CONTROL_SIZE,
                                           .placeholder = "7文字まで",
                                           .characterLimit = NAME_LIMIT,
                                           .fontSize = 32});
    const Ref<InputCheck> filter = form.textName->node.Add<InputCheck>();
    filter->text = form.textName;
    // The filter takes the words out before the check counts what is left.
    form.textName->onValueChanged.Add({filter, &InputCheck::Check});
    form.textName->onValueChanged.Add({&form, &OnlineProfileUser::NameCheck});
    page.name = form.textName;

    AddLabel(rows, "せいべつ", RowY(1));
    // The two toggles split the controls' column: they span -135 to 69 and 81 to 285, with a gap
    // of 12 and the same outer edges as the rows around them.
    form.toggleBoy =
        kit::ToggleButton(rows, {.at = {CONTROL_X - 108, RowY(1), -1}, .size = {204, 72}, .caption = "男の子"});
    form.toggleGirl =
        kit::ToggleButton(rows, {.at = {CONTROL_X + 108, RowY(1), -1}, .size = {204, 72}, .caption = "女の子"});
    // Done after both toggles exist, because each one's group lists itself as well as the other.
    form.toggleBoy->group = form.toggleGirl->group = {form.toggleBoy, form.toggleGirl};
    // The handlers below run long after this function has returned, so they capture these handles
    // and the gender by value. Capturing the local variables by reference would leave them
    // dangling.
    const Ref<OnlineProfileUser> formRef = &form;
    const Ref<OnlineProfile> pageRef = &page;
    for (const int gender : {0, 1}) {
        const Ref<Toggle> toggle = gender == 0 ? form.toggleBoy : form.toggleGirl;
        toggle->onValueChanged.Add([formRef, pageRef, gender](bool on) {
            // Changing from one toggle to the other can report an off as well as an on. Acting on
            // the on alone keeps the toggle that was left from writing its own gender, and keeps
            // the sound to the choice made.
            if (!on) return;
            formRef->SetGender(gender);
            pageRef->SePlayGender();
        });
    }
    page.boy = form.toggleBoy;
    page.girl = form.toggleGirl;

    AddLabel(rows, "ねんれい", RowY(2));
    form.textAge = kit::InputField(rows, {.at = {CONTROL_X - 108, RowY(2), -1},
                                          .size = {204, 72},
                                          .contentType = TextField::ContentType::IntegerNumber,
                                          .characterLimit = AGE_DIGITS,
                                          .fontSize = 32});
    AddText(rows, "さい", {CONTROL_X + 20, RowY(2), -1}, kit::LeftAligned(kit::BodyStyle(28)));
    page.age = form.textAge;

    using LIST = OnlineProfileList::LIST_TYPE;
    // Makes one labelled row with a full-width picker. The list type travels with the click as an
    // int, so the single handler ShowList serves the different lists, and `text` is the form's
    // field that receives the caption's text object. Capturing by reference is fine here, as the
    // lambda is used only within this function; the click action itself is given formRef.
    const auto picker = [&](int row, std::string_view label, LIST type, Ref<Text>& text) {
        AddLabel(rows, label, RowY(row));
        return AddPickerButton(rows, {CONTROL_X, RowY(row), -1}, CONTROL_SIZE,
                               {formRef, &OnlineProfileUser::ShowList, static_cast<int>(type)}, text);
    };
    page.address = picker(3, "出身地", LIST::ADDRESS, form.textAddress);
    page.club = picker(4, "部活", LIST::CLUB, form.textClub);
    page.subject = picker(5, "好きな教科", LIST::SUBJECT, form.textSubject);
    page.tactics = picker(6, "作戦", LIST::TACTICS, form.textTactics);

    // The title's three pickers fill the controls' column, as the rows above them do.
    AddLabel(rows, "称号", RowY(7));
    // Works from left edges: the boxes start at -135, 45 and 121, and the last ends at 121 + 164 =
    // 285, the column's right edge. The three widths and two gaps must keep adding up to 420, so
    // widening one box means narrowing another.
    const float titleLeft = CONTROL_X - CONTROL_SIZE.x / 2;
    const float linkLeft = titleLeft + TITLE_WIDTH + TITLE_GAP, title2Left = linkLeft + LINK_WIDTH + TITLE_GAP;
    // The two title words share ShowAchieveList and are told apart by the argument, 0 for the
    // first and 1 for the second. The link word between them is an ordinary list and goes through
    // ShowList.
    page.achieve1 = AddPickerButton(rows, {TitleX(titleLeft, TITLE_WIDTH), RowY(7), -1}, {TITLE_WIDTH, 72},
                                    {formRef, &OnlineProfileUser::ShowAchieveList, 0}, form.textAchieve1);
    page.achieveLink = AddPickerButton(rows, {TitleX(linkLeft, LINK_WIDTH), RowY(7), -1}, {LINK_WIDTH, 72},
                                       {formRef, &OnlineProfileUser::ShowList, static_cast<int>(LIST::ACHIEVELINK)},
                                       form.textAchieveLink);
    page.achieve2 = AddPickerButton(rows, {TitleX(title2Left, TITLE2_WIDTH), RowY(7), -1}, {TITLE2_WIDTH, 72},
                                    {formRef, &OnlineProfileUser::ShowAchieveList, 1}, form.textAchieve2);

    form.noBattleTextSentence =
        AddText(rows, "他のプレイヤーからの対戦", {LABEL_X, RowY(8), -1}, kit::LeftAligned(kit::BodyStyle(28, 400)));
    // This row's sentence is longer than a label, so the switch is moved right of the column,
    // spanning 150 to 330. The sprite is the visible part; the button below is its child, of the
    // same size and without a picture, and takes the touches.
    form.noBattleButton =
        AddUiSprite<UiSlicedController>(rows, "underlay39", {.at = {240, RowY(8), -1}, .size = Vec2(180, 72)});
    kit::PictureButton(form.noBattleButton->node,
                       {.size = {180, 72}, .onClick = {formRef, &OnlineProfileUser::ClickNoBattleButton}});
    TextStyle onOff = kit::CaptionStyle(32);
    onOff.outlineColor = kit::WHITE;
    form.noBattleTextOnOff = AddText(form.noBattleButton->node, "ON", {0, 2, -1}, onOff);
    // Despite their names, these two fields hold plain colours. They are only stored here, and the
    // text starts with the caption style's own.
    form.noBattleOnMat = Color::Hex(0x1D7F45);
    form.noBattleOffMat = Color::Hex(0x776F68);

    // Over the locked fields while the lock holds: a touch says until when.
    page.changeButtonFrame = rows.AddChild("ChangeButtonFrame", {0, 0, -5});
    // Rows 0 to 5, from the name to the favourite subject, are the ones that lock; tactics, title
    // and the battle switch stay free. Each cover is 430 by 76, so it hides a 420 by 72 control
    // fully and still leaves 4 between rows. Adding or moving a form row means updating this list.
    // A pressScale of 1 keeps the covers from changing size under a touch.
    for (const int row : {0, 1, 2, 3, 4, 5}) {
        kit::PictureButton(page.changeButtonFrame, {.at = {CONTROL_X, RowY(row), 0},
                                                    .size = {CONTROL_SIZE.x + 10, ROW_STEP - 4},
                                                    .pressScale = 1,
                                                    .onClick = {pageRef, &OnlineProfile::ChangeBt}});
        AddSprite(page.changeButtonFrame, "icon_lock",
                  {.at = {CONTROL_X + CONTROL_SIZE.x / 2 - 26, RowY(row), -1}, .scale = 0.4f});
    }
    page.changeButtonFrame.SetActive(false);
}

void AddButtonBar(Node frame, OnlineProfile& page) {
    page.buttonFrame = frame.AddChild("ButtonFrame");
    kit::Button(page.buttonFrame, {.at = {110, BUTTONS_Y, 0},
                                   .size = {400, 104},
                                   .tone = kit::Tone::Orange,
                                   .icon = "icon_check",
                                   .caption = "登録する",
                                   .pulse = true,
                                   .onClick = {&page, &OnlineProfile::ClickEntry}});
    // The node is kept, not the button, so that the page can show or hide this button apart from
    // the rest of the bar.
    page.deleteBt = kit::Button(page.buttonFrame, {.at = {-235, BUTTONS_Y, 0},
                                                   .size = {210, 88},
                                                   .tone = kit::Tone::Grey,
                                                   .caption = "アカウント削除",
                                                   .fontSize = 24,
                                                   .onClick = {&page, &OnlineProfile::ClickDelete}})
                        ->node;
}

}  // namespace

// Adds both components first and links them, because the helpers below write into them and bind
// their methods. scene->onlineMain is read at once and must already be set.
void AddProfilePage(Node root, Ref<Scene_Online> scene) {
    const Node frame = root.AddChild("Profile", {0, 0, PAGE_Z});
    const Ref<OnlineProfile> page = frame.Add<OnlineProfile>();
    const Ref<OnlineProfileUser> form = frame.Add<OnlineProfileUser>();
    scene->onlineProfile = page;
    page->sceneOnline = scene;
    page->onlineMain = scene->onlineMain;
    // Both of the page's fields refer to the same form component and must stay in step.
    page->sceneProfileUser = page->profileUser = form;
    page->Frame = frame;
    form->onlineProfile = page;
    form->sceneOnline = scene;
    // These are the builders themselves, not finished lists: none is built with the page.
    form->onlineProfileList = BuildProfileList;
    form->onlineAchieveList = BuildAchieveList;

    kit::Background(frame, "bg_notebook");
    kit::Heading(frame, {.text = "プロフィール"});
    kit::BackButton(frame, {page, &OnlineProfile::ClickReturn});
    kit::RoundButton(frame, {.at = kit::CORNER_BUTTON_AT,
                             .tone = kit::Tone::Green,
                             .icon = "icon_help",
                             .onClick = {scene, &Scene_Online::ClickHelp}});

    AddRacketPanel(frame, *page, *form);
    AddForm(frame, *page, *form);
    AddButtonBar(frame, *page);
    // As a child of the page's frame its depth adds to PAGE_Z, which puts it in front of the form
    // and the buttons, and it is hidden along with the page.
    form->listParent = frame.AddChild("ListParent", {0, 0, PAGE_DIALOG_Z - 100});
    frame.SetActive(false);
}

}  // namespace brisken::online_templates
