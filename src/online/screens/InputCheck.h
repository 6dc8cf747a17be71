#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace brisken {

class TextField;

// Takes listed words out of the name field while it is edited: a line feed, a tab and the space first, then vulgar,
// hurtful and criminal words. No entry is empty, none is listed twice, none holds another, and none is found in the
// given names that the profile page draws from, since the filter also runs on names set by code.
class InputCheck : public Component {
public:
    static constexpr int DEL_WORD_NUM = 142;
    static const std::array<std::string_view, DEL_WORD_NUM> delWord;

    std::string defaultText;  // the field's text when it started
    Ref<TextField> text;

    // In the list's order, so a removal that joins a later word is caught and one that joins an earlier is not.
    void Check();

    void OnStart() override;
};

}  // namespace brisken
