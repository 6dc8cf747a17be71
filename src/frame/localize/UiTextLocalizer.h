/*
 * Writes one of two strings into the Text that its own node must carry. The strings are copied on
 * construction, so the caller's views need not outlive it.
 */
#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "frame/localize/UiLocalizer.h"

namespace brisken {

class UiTextLocalizer : public UiLocalizer {
public:
    UiTextLocalizer(std::string_view japanese, std::string_view english)
        : m_JapaneseText(japanese), m_EnglishText(english) {}

    std::string m_JapaneseText, m_EnglishText;

    void Localize(bool isEnglish) override { node.Get<Text>()->SetText(isEnglish ? m_EnglishText : m_JapaneseText); }
};

}  // namespace brisken
