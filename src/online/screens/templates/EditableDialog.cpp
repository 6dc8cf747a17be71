/*
 * Builds the profile page's notices and confirmations from one table: each row of PANELS becomes a
 * panel with a title, a body, a date line where the row asks for one, and one or two buttons. The
 * panels lie at the same place, share one component, backdrop and touch sheet, and are stored by
 * their type's number. The profile page has to be built first, since its reference is copied from
 * the scene here.
 */
#include <array>

#include "engine/ui/Text.h"
#include "frame/kit/Kit.h"
#include "online/screens/OnlineEditableDialog.h"
#include "online/screens/Scene_Online.h"
#include "online/screens/templates/Builders.h"

namespace brisken::online_templates {
namespace {

using DIALOG_TYPE = OnlineEditableDialog::DIALOG_TYPE;

constexpr Vec2 PANEL_SIZE{620, 520};
constexpr float BUTTONS_Y = -170, DATE_Y = -60;
constexpr std::string_view LOCKED_FIELDS = "なまえ・せいべつ・ねんれい・\n出身地・部活・好きな教科";

struct PanelRow {
    DIALOG_TYPE type;
    std::string_view title;
    std::string_view text;
    std::string_view ok;  // none: a single close button
    bool hasDate;
};

// Rows may stand in any order, as the type picks the slot. The count must match them: a row too
// few would leave a zeroed entry, which builds an empty panel into slot 0.
constexpr std::array<PanelRow, 6> PANELS{{
    {DIALOG_TYPE::EDITABLE_EDIT_CHECK, "変更の確認", "を変更すると、\nしばらく変更できなくなります。", "変更する",
     true},
    {DIALOG_TYPE::EDITABLE_EDIT_NO, "まだ変更できません", "は\n変更したばかりです。", "", true},
    {DIALOG_TYPE::EDITABLE_TEXT, "入力を確かめてね", "なまえは1〜7文字、\nねんれいは数字で\n入力してください。", "",
     false},
    {DIALOG_TYPE::EDITABLE_DELETE, "アカウント削除", "アカウント削除の確認に\n進みますか？\n（まだ何も消えません）",
     "進む", false},
    {DIALOG_TYPE::EDITABLE_DELETE_CHECK, "最後の確認",
     "本当によろしいですか？\n（プロフィールと記録は\nこのまま残ります）", "はい", false},
    {DIALOG_TYPE::EDITABLE_EDIT_FIRST_CHECK, "登録の確認", "このプロフィールで登録しますか？\n", "登録する", false},
}};

// The list of locked fields runs straight into the row's words for the two edit rows, and follows
// them for the first registration. A new row that names the fields needs a case here.
std::string BodyOf(const PanelRow& row) {
    switch (row.type) {
        case DIALOG_TYPE::EDITABLE_EDIT_CHECK:
        case DIALOG_TYPE::EDITABLE_EDIT_NO: return std::string(LOCKED_FIELDS) + std::string(row.text);
        case DIALOG_TYPE::EDITABLE_EDIT_FIRST_CHECK:
            return std::string(row.text) + std::string(LOCKED_FIELDS) + "は\n登録から1週間、変更できません。";
        default: return std::string(row.text);
    }
}

}  // namespace

void AddEditableDialog(Node root, Ref<Scene_Online> scene) {
    const Node frame = root.AddChild("EditableDialog", {0, 0, PAGE_DIALOG_Z});
    const Ref<OnlineEditableDialog> dialogs = frame.Add<OnlineEditableDialog>();
    scene->editableDialog = dialogs;
    dialogs->onlineProfile = scene->onlineProfile;
    dialogs->Frame = kit::Backdrop(frame, {.z = 0})->node;
    // One unit in front of the dark backdrop, yet behind the panels at -10 and their buttons.
    dialogs->touchBlock = kit::Backdrop(frame, {.z = -1, .alpha = 0})->node;
    dialogs->touchBlock.SetName("TouchBlock");

    for (const PanelRow& row : PANELS) {
        const Node panel =
            kit::Panel(frame, {.at = {0, 0, -10}, .size = PANEL_SIZE, .title = row.title, .blocksTouches = true});
        dialogs->dialog[static_cast<int>(row.type)] = panel;
        // The date line stands at -60, so a body above it moves up from 40 to 70.
        const float textY = row.hasDate ? 70 : 40;
        AddText(panel, BodyOf(row), {0, textY, -1}, kit::BodyStyle(30, PANEL_SIZE.x - 80));
        if (row.hasDate) {
            // Two rows have a date, each with its own reference; a third would land in `no_text`
            // and replace the one there.
            const Ref<Text> date = AddText(panel, "", {0, DATE_Y, -1}, kit::BodyStyle(32, PANEL_SIZE.x - 80));
            date->style.weight = FontWeight::ExtraBold;
            (row.type == DIALOG_TYPE::EDITABLE_EDIT_CHECK ? dialogs->check_text : dialogs->no_text) = date;
        }
        if (row.ok.empty()) {
            kit::Button(panel, {.at = {0, BUTTONS_Y, -1},
                                .size = {300, 100},
                                .tone = kit::Tone::Green,
                                .icon = "icon_close",
                                .caption = "とじる",
                                .onClick = {dialogs, &OnlineEditableDialog::ClickHide}});
            continue;
        }
        // The edit check and the first registration keep ClickOk; the two delete steps each
        // replace it with their own handler.
        Action ok{dialogs, &OnlineEditableDialog::ClickOk};
        if (row.type == DIALOG_TYPE::EDITABLE_DELETE) ok = {dialogs, &OnlineEditableDialog::ClickDeleteOk};
        if (row.type == DIALOG_TYPE::EDITABLE_DELETE_CHECK) ok = {dialogs, &OnlineEditableDialog::ClickDeleteCheckOk};
        // The pair spans -270 to -10 and 10 to 270: a gap of 20, and 40 to the panel's sides.
        kit::Button(panel, {.at = {-140, BUTTONS_Y, -1},
                            .size = {260, 100},
                            .tone = kit::Tone::Grey,
                            .caption = "やめる",
                            .onClick = {dialogs, &OnlineEditableDialog::ClickHide}});
        kit::Button(panel, {.at = {140, BUTTONS_Y, -1},
                            .size = {260, 100},
                            .tone = kit::Tone::Orange,
                            .caption = row.ok,
                            .onClick = std::move(ok)});
    }
}

}  // namespace brisken::online_templates
