#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace brisken {

class OnlineProfile;
class Text;

// The profile page's questions and notes: before sign-up, before a save that starts the lock, while the lock holds,
// over an invalid name or age, and twice before the deletion of the account.
class OnlineEditableDialog : public Component {
public:
    enum class DIALOG_TYPE {
        EDITABLE_EDIT_CHECK,
        EDITABLE_EDIT_NO,
        EDITABLE_TEXT,
        EDITABLE_DELETE,
        EDITABLE_DELETE_CHECK,
        EDITABLE_EDIT_FIRST_CHECK,
    };

    DIALOG_TYPE dialogType = DIALOG_TYPE::EDITABLE_EDIT_CHECK;
    Ref<OnlineProfile> onlineProfile;
    std::array<Node, 6> dialog;  // a panel per type
    Ref<Text> check_text;        // EDITABLE_EDIT_CHECK's date line
    Ref<Text> no_text;           // EDITABLE_EDIT_NO's
    Node Frame;                  // the backdrop
    Node touchBlock;             // a dialog is open, or still closing, while it is active
    bool checkFlg = false;       // the first delete question was answered OK

    // Ignored while a panel is open or closing.
    void Show(DIALOG_TYPE type);
    void Hide();
    void ClickOk();
    void ClickHide();
    void ClickDeleteOk();
    void ClickDeleteCheckOk();

    void OnStart() override;

private:
    void OpenPanel();
    void Closed();
    bool TakesAnswer() const { return !isClosing; }

    // From a button's answer until the panel has gone: a second answer would close it twice, and the second close
    // would take away the next question's panel while its backdrop stayed over the screen.
    bool isClosing = false;
};

}  // namespace brisken
