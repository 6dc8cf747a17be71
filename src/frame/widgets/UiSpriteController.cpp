/*
 * Wraps the object's sprite and picks its picture by language. OnStart records the first picture's
 * name, and OnEnable derives the name to show from that record.
 */
#include "frame/widgets/UiSpriteController.h"

#include "data/Define.h"
#include "frame/PlacementExtensions.h"

namespace brisken {

Ref<Sprite> UiSpriteController::GetSprite() const {
    // Looked up once and kept; while there is no sprite, each call looks again.
    if (!mThisSprite) mThisSprite = node.Get<Sprite>();
    return mThisSprite;
}

std::string UiSpriteController::TextureName() const {
    return GetSprite() ? GetSprite()->Picture() : "";
}

// Needs a sprite, unlike TextureName.
void UiSpriteController::SetTextureName(std::string_view name) {
    GetSprite()->SetPicture(name);
}

void UiSpriteController::SetCollectionData(std::string_view atlas) {
    collection = atlas;
    const std::vector<std::string> names = pictures::InAtlas(atlas);
    SetTextureName(names.empty() ? "" : names.front());
}

Vec3 UiSpriteController::GetSize() const {
    return Vec3(GetSprite()->Size() * Scale(), 0);
}

void UiSpriteController::SetPositionX(float x) {
    // The qualifier reaches the free function; without it the member of the same name would hide
    // it.
    brisken::SetPositionX(node, x);
}

void UiSpriteController::SetPositionY(float y) {
    brisken::SetPositionY(node, y);
}

void UiSpriteController::SetPositionZ(float z) {
    brisken::SetPositionZ(node, z);
}

void UiSpriteController::SetScale(float width, float height) {
    SetScaleX(width);
    SetScaleY(height);
}

std::array<uint8_t, 4> UiSpriteController::Color32() const {
    // Clamps first, so values outside 0 to 1 cannot wrap around in a byte; 0.5 gives 127.5, which
    // rounds to 128.
    const auto toByte = [](float channel) { return static_cast<uint8_t>(std::lround(math::Clamp01(channel) * 255)); };
    return {toByte(ColorR()), toByte(ColorG()), toByte(ColorB()), toByte(ColorA())};
}

void UiSpriteController::OnStart() {
    // Must be set before OnEnable, which does nothing while it is empty.
    mDefTextureName = TextureName();
    OnEnable();
}

void UiSpriteController::OnEnable() {
    if (!ENGLISH_CHANGE_FLG || mDefTextureName.empty()) return;
    // Starts from the recorded name, so enabling repeatedly never adds the ending twice.
    SetTextureName(Define::IsEnglishLanguage() ? mDefTextureName + Define::TEXTURE_ENGLISH_NAME : mDefTextureName);
}

}  // namespace brisken
