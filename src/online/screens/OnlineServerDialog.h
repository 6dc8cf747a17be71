#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace brisken {

class Scene_Online;
class Text;

// Says that the game is too old for the server, with the store and the title, or shows the server's notice, with a
// button to go on.
class OnlineServerDialog : public Component {
public:
    enum class DIALOG_TYPE { SERVER_VERSION, SERVER_MESSAGE, SERVER_ERROR };

    DIALOG_TYPE dialogType = DIALOG_TYPE::SERVER_VERSION;
    Ref<Scene_Online> sceneOnline;
    std::array<Node, 3> dialog;  // a panel per type
    Ref<Text> message;           // of SERVER_MESSAGE; the server's words, drawn literally
    Ref<Text> error;             // of SERVER_ERROR
    Node Frame;                  // the root

    void Show(DIALOG_TYPE type, std::string_view text);
    void Hide();
    void ClickHide();
    // The message panel's button to go on.
    void ToStart();
    void ToTitle();
    void ToMarket();
    // The back key while a panel is up: the version panel leads to the title, the message panel goes on, the error
    // panel closes.
    void LayerEnd();

private:
    std::string shownMessage;  // the notice on the message panel, which continue marks as read

    void PopPanel();
    void Closed();
};

}  // namespace brisken
