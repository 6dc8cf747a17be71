#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace brisken {

class UiSpriteController;

// Draws a number as a row of pictures, one child object for each character.
class NumberSpriteManager : public Component {
public:
    enum class FONT_TYPE { NORMAL, MAX };  // MAX keeps the current font
    enum class ANCHOR_TYPE { LEFT, RIGHT, CENTER };

    // For each font, what stands before the character in its pictures' names.
    std::vector<std::string> mFont{"digit_"};
    ANCHOR_TYPE mAnchorType = ANCHOR_TYPE::LEFT;
    float SIZE = 1;
    float STR_SPACE = 0;
    std::string NUM;
    bool CREATE_FLG = false;  // draws NUM when created
    int DIGITS_NUM = -1;      // a longer number shrinks to the width of this many characters
    Color FONT_COLOR;

    // "null" stands for NUM, and a negative scale or gap for SIZE or STR_SPACE.
    void SetNumber(std::string_view num = "null", float scale = -1, float strSpace = -1,
                   FONT_TYPE fontType = FONT_TYPE::MAX);
    void DigitsCorrection(int digits);
    void SetAnchorType(ANCHOR_TYPE type) { mAnchorType = type; }
    void SetFont(FONT_TYPE type);
    void SetAlpha(float alpha);
    void SetColor(Color color);
    // These multiply the scale. -1 stands for every character.
    void SetHeightScale(float factor, int no = -1);
    void SetWidthScale(float factor);

    // Out of range, these give the component's own object, 0, and the middle of the row.
    Node GetTransform(int no = -1) const;
    int GetNumber(int no = -1) const;
    Vec3 GetCenterPos(int no = -1) const;

    void OnCreate() override;

private:
    bool Has(int no) const { return no >= 0 && no < static_cast<int>(mSprite.size()); }
    const std::string& Prefix() const { return mFont.at(static_cast<int>(mFontType)); }
    void ShowCharacters();
    void LayOutRow();

    FONT_TYPE mFontType = FONT_TYPE::NORMAL;
    std::vector<Ref<UiSpriteController>> mSprite;
    std::u32string characters;
    float mStrSpace = 0, mFontScale = 1;
};

}  // namespace brisken
