#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brisken {

class Text;

// Wraps the text of its object. Each time it is enabled, the text goes back to its first wording and size, or to the
// English ones.
class TextLabelController : public Component {
public:
    bool IS_ENGLISH_CHANGE = true;
    std::string ENGLISH_TEXT;
    float ENGLISH_SIZE = -1;  // a character size; negative keeps the text's own

    Ref<Text> Instance();
    const std::string& GetText();
    void SetText(std::string_view text);

    void OnEnable() override;

private:
    Ref<Text> label;
    std::string defaultText;
    float defaultSize = 1;
};

}  // namespace brisken
