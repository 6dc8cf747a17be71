/*
 * Switches a tab's picture and caption between selected and not; the button and its text must
 * exist first.
 */
#include "frame/kit/TabView.h"

#include "frame/kit/Style.h"

namespace brisken::kit {

void TabView::SetSelected(bool selected) {
    isSelected = selected;
    button->SetTextureName(selected ? "kit_tab_on" : "kit_tab_off");
    TextStyle& style = button->text->style;
    // The whole style is replaced, so only font size and width limit survive. Selected is white
    // with an outline, otherwise ink without one.
    style = (selected ? CaptionStyle : ChalkStyle)(style.fontSize, style.maxWidth, selected ? WHITE : INK);
}

}  // namespace brisken::kit
