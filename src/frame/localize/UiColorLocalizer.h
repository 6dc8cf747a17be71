/*
 * Tints the Sprite on its own node with one of two colours, so that node must carry a Sprite when
 * Localize runs.
 */
#pragma once

#include "engine/ui/Sprite.h"
#include "frame/localize/UiLocalizer.h"

namespace brisken {

class UiColorLocalizer : public UiLocalizer {
public:
    UiColorLocalizer(Color japanese, Color english) : m_JapaneseColor(japanese), m_EnglishColor(english) {}

    Color m_JapaneseColor, m_EnglishColor;

    void Localize(bool isEnglish) override { node.Get<Sprite>()->color = isEnglish ? m_EnglishColor : m_JapaneseColor; }
};

}  // namespace brisken
