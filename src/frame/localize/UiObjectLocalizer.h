/*
 * Keeps one of two given nodes active and the other inactive. Both are set on each call, so their
 * earlier states don't matter.
 */
#pragma once

#include "frame/localize/UiLocalizer.h"

namespace brisken {

// Shows one of two objects.
class UiObjectLocalizer : public UiLocalizer {
public:
    UiObjectLocalizer(Node japanese, Node english) : m_JapaneseObject(japanese), m_EnglishObject(english) {}

    Node m_JapaneseObject, m_EnglishObject;

    void Localize(bool isEnglish) override {
        m_JapaneseObject.SetActive(!isEnglish);
        m_EnglishObject.SetActive(isEnglish);
    }
};

}  // namespace brisken
