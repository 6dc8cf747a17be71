#pragma once

#include <string>

#include "engine/ui/Sprite.h"

namespace brisken {

// Wraps the sprite of its object, and switches it to its English variant when the language is English.
class UiSpriteController : public Component {
public:
    bool ENGLISH_CHANGE_FLG = false;  // there is a picture of the same name with "_English" after it

    Ref<Sprite> GetSprite() const;

    // Empty without a sprite.
    std::string TextureName() const;
    void SetTextureName(std::string_view name);
    // A collection is an atlas. Setting one shows its first picture.
    void SetCollectionData(std::string_view atlas);
    const std::string& CollectionData() const { return collection; }

    // With the sprite's scale, but not its object's.
    Vec3 GetSize() const;
    Vec3 Size() const { return GetSize(); }

    // In the world.
    void SetPositionX(float x);
    void SetPositionY(float y);
    void SetPositionZ(float z);

    // The sprite's own scale, which its children do not inherit.
    Vec2 Scale() const { return Vec2(GetSprite()->scale); }
    float ScaleX() const { return Scale().x; }
    float ScaleY() const { return Scale().y; }
    void SetScale(float scale) { SetScale(scale, scale); }
    void SetScale(float width, float height);
    void SetScale(Vec2 scale) { GetSprite()->scale = Vec3(scale, 0); }
    void SetScaleX(float x) { GetSprite()->scale.x = x; }
    void SetScaleY(float y) { GetSprite()->scale.y = y; }

    Color GetColor() const { return GetSprite()->color; }
    void SetColor(Color color) { GetSprite()->color = color; }
    Color SpriteColor() const { return GetColor(); }
    void SetSpriteColor(Color color) { SetColor(color); }
    float ColorR() const { return GetColor().r; }
    float ColorG() const { return GetColor().g; }
    float ColorB() const { return GetColor().b; }
    float ColorA() const { return GetColor().a; }
    void SetColorR(float r) { GetSprite()->color.r = r; }
    void SetColorG(float g) { GetSprite()->color.g = g; }
    void SetColorB(float b) { GetSprite()->color.b = b; }
    void SetColorA(float a) { GetSprite()->color.a = a; }
    std::array<uint8_t, 4> Color32() const;
    void SetColor32(std::array<uint8_t, 4> rgba) { SetColor(Color::Bytes(rgba[0], rgba[1], rgba[2], rgba[3])); }

    void OnStart() override;
    void OnEnable() override;

private:
    mutable Ref<Sprite> mThisSprite;
    std::string mDefTextureName;
    std::string collection;
};

// Adds a child object that shows a picture, and wraps it.
template <class Wrapper = UiSpriteController>
Ref<Wrapper> AddUiSprite(Node parent, std::string_view picture, const SpriteOptions& options = {}) {
    return AddSprite(parent, picture, options)->node.template Add<Wrapper>();
}

}  // namespace brisken
