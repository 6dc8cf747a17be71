/*
 * Turns a string into a row of sprites. SetNumber stores the font, scale and gap, decodes the text
 * into characters and makes sure there are enough sprites; ShowCharacters then picks the pictures,
 * LayOutRow places them and DigitsCorrection may shrink the row. The sprites are reused, so
 * mSprite can be longer than characters, and the spare ones at its end are inactive.
 */
#include "frame/widgets/NumberSpriteManager.h"

#include "engine/core/Strings.h"
#include "frame/PlacementExtensions.h"
#include "frame/widgets/UiSpriteController.h"

namespace brisken {

void NumberSpriteManager::OnCreate() {
    if (CREATE_FLG) SetNumber();
}

void NumberSpriteManager::SetNumber(std::string_view num, float scale, float strSpace, FONT_TYPE fontType) {
    if (fontType != FONT_TYPE::MAX) mFontType = fontType;
    mFontScale = scale >= 0 ? scale : SIZE;
    mStrSpace = strSpace >= 0 ? strSpace : STR_SPACE;
    characters = strings::Decode(num == "null" ? NUM : num);

    // Spare sprites are kept, but if there are too few, all are made anew. The new ones start with
    // FONT_COLOR, so a colour or alpha set earlier must be set again.
    if (mSprite.size() < characters.size()) {
        for (const Ref<UiSpriteController>& sprite : std::exchange(mSprite, {})) sprite->node.Destroy();
        while (mSprite.size() < characters.size())
            mSprite.push_back(AddUiSprite(node, Prefix() + "0", {.color = FONT_COLOR}));
    }
    ShowCharacters();
    LayOutRow();
    if (DIGITS_NUM > 0) DigitsCorrection(DIGITS_NUM);
}

// A character that the font lacks leaves a gap.
void NumberSpriteManager::ShowCharacters() {
    for (size_t i = 0; i < mSprite.size(); ++i) {
        const bool isUsed = i < characters.size();
        mSprite[i]->node.SetActive(isUsed);
        if (!isUsed) continue;
        // With the prefix "digit_", the character 7 gives "digit_7".
        const std::string picture = Prefix() + strings::Encode(characters.substr(i, 1));
        const bool exists = pictures::Exists(picture);
        // A missing picture is replaced by the zero, but disabled: nothing is drawn, yet LayOutRow
        // still has a size to leave as the gap.
        mSprite[i]->SetTextureName(exists ? picture : Prefix() + "0");
        mSprite[i]->GetSprite()->SetEnabled(exists);
    }
}

void NumberSpriteManager::LayOutRow() {
    const int count = static_cast<int>(characters.size());
    const float width = pictures::SizeOf(Prefix() + "0").x * mFontScale;
    const float advance = width + mStrSpace;

    // x is the centre of the first character, taking each to be as wide as the zero. For three
    // characters 20 wide without a gap, LEFT puts the centres at 10, 30 and 50, RIGHT at -50, -30
    // and -10, and CENTER at -20, 0 and 20.
    float x = width / 2;
    if (mAnchorType == ANCHOR_TYPE::RIGHT) x -= advance * count;
    if (mAnchorType == ANCHOR_TYPE::CENTER) x = -advance * (count - 1) / 2;

    for (int i = 0; i < count; ++i) {
        UiSpriteController& sprite = *mSprite[i];
        // Keeps the ratio of height to width that a sprite already has, so a stretch by
        // SetHeightScale outlasts a new layout. A width scale of 0 has no ratio and counts as 1.
        const float aspect = sprite.ScaleX() != 0 ? sprite.ScaleY() / sprite.ScaleX() : 1;
        sprite.SetScale(mFontScale, mFontScale * aspect);
        sprite.node.SetLocalPosition({x, 0, 0});
        x += sprite.GetSize().x + mStrSpace;
    }
}

// Scale and gap shrink alike: six characters with digits at 4 get 2/3 of both, and so take the
// room of four. Each call multiplies again, until SetNumber resets both values.
void NumberSpriteManager::DigitsCorrection(int digits) {
    if (digits >= std::ssize(characters)) return;
    const float share = static_cast<float>(digits) / characters.size();
    mFontScale *= share;
    mStrSpace *= share;
    LayOutRow();
}

// Swaps the pictures only; positions and scales stay as the last layout left them.
void NumberSpriteManager::SetFont(FONT_TYPE type) {
    if (type != FONT_TYPE::MAX) mFontType = type;
    ShowCharacters();
}

void NumberSpriteManager::SetAlpha(float alpha) {
    for (const Ref<UiSpriteController>& sprite : mSprite) sprite->SetColorA(alpha);
}

void NumberSpriteManager::SetColor(Color color) {
    for (const Ref<UiSpriteController>& sprite : mSprite) sprite->SetColor(color);
}

void NumberSpriteManager::SetHeightScale(float factor, int no) {
    for (int i = 0; Has(i); ++i) {
        if (no == -1 || no == i) mSprite[i]->SetScaleY(mSprite[i]->ScaleY() * factor);
    }
}

// One sprite's centre stays put: the first for LEFT, the last for RIGHT, the middle for CENTER.
// The others move towards it by the width lost, so the gaps keep their size. With LEFT, width 20
// and factor 0.5, the sprite at index 2 moves by 20 * 0.5 * -2 = -20.
void NumberSpriteManager::SetWidthScale(float factor) {
    const float lastNo = mSprite.size() - 1.f;
    const float fixedNo = mAnchorType == ANCHOR_TYPE::LEFT    ? 0
                          : mAnchorType == ANCHOR_TYPE::RIGHT ? lastNo
                                                              : lastNo / 2;
    for (int i = 0; Has(i); ++i) {
        UiSpriteController& sprite = *mSprite[i];
        // Must come before the new scale, since GetSize depends on it.
        AddLocalPositionX(sprite.node, sprite.GetSize().x * (1 - factor) * (fixedNo - i));
        sprite.SetScaleX(sprite.ScaleX() * factor);
    }
}

Node NumberSpriteManager::GetTransform(int no) const {
    return Has(no) ? mSprite[no]->node : node;
}

// A character that is not a digit, such as a comma, also gives 0.
int NumberSpriteManager::GetNumber(int no) const {
    if (no < 0 || no >= std::ssize(characters) || characters[no] < '0' || characters[no] > '9') return 0;
    return static_cast<int>(characters[no] - '0');
}

Vec3 NumberSpriteManager::GetCenterPos(int no) const {
    if (Has(no) || characters.empty()) return GetTransform(no).Position();
    // Takes the last used sprite, not the last in mSprite, which may be a spare.
    return (mSprite.front()->node.Position() + mSprite[characters.size() - 1]->node.Position()) * 0.5f;
}

}  // namespace brisken
