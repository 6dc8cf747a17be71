#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace brisken {

class Text;

// The ranking page's notice pop-up. Show does nothing, so it never opens.
class OnlineRankingDialog : public Component {
public:
    enum class DIALOG_TYPE { RANKING_OPEN };

    DIALOG_TYPE dialogType = DIALOG_TYPE::RANKING_OPEN;
    std::array<Node, 1> dialog;  // by type
    Ref<Text> message;
    Node Frame;  // the backdrop

    void Show(DIALOG_TYPE type);
    void ClickHide();
    void Hide();

private:
    void DeactivateDialogs();
};

}  // namespace brisken
