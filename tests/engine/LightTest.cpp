/*
 * Renders two identical white boxes, one below a light and one beside it, and reads pixels back to
 * see which light reached them. The fixture leaves the light off, so each test starts in the fixed
 * light that models get when no light applies. The first test looks at captured pictures, the
 * second asks Light::InPanel for the chosen light without drawing.
 */
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Sprite.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

struct Rgb {
    int r, g, b;
};

// Counted from the centre of the picture, y up.
Rgb PixelAt(const Image& image, int x, int y) {
    // Rows of the image count downwards, so y is subtracted.
    const uint8_t* pixel = image.At(image.width / 2 + x, image.height / 2 - y);
    return {pixel[0], pixel[1], pixel[2]};
}

// Two white lit boxes in a panel, each facing the camera: the left one under `lit`, which may hold a light.
class LightTest : public EngineTest {
protected:
    LightTest() {
        ui.SetLayer(Layer::Ui);
        // With the panel in the middle of the layout, a box placed at x 200 is found by PixelAt at
        // 200.
        ui.SetPosition({LAYOUT_CENTER, 0});
        Camera::Add2D(ui);
        AddSprite(ui, pictures::WHITE, {.at = {0, 0, 900}, .size = BACKGROUND_SIZE, .color = colors::BLACK});
        const SharedMesh box = Share(Mesh().Add(shape::Box({120, 120, 120}), colors::WHITE));
        AddMesh(lit, box, {}, {});
        AddMesh(ui, box, {}, {.at = {200, 0, 0}});
        light = lit.Add<Light>();
        // A light is on when created, so it has to be switched off here.
        light->SetOn(false);
    }

    Node ui = Node::Create("Ui");
    // Built from `ui`, which must therefore be declared first.
    Node lit = ui.AddChild("Lit", {-200, 0, 0});
    Ref<Light> light;
};

TEST_F(LightTest, ASwitchedOnLightShadesOnlyTheModelsBelowItAndOffGivesTheFixedLightBack) {
    const Image fixed = CaptureScreen();
    const Rgb before = PixelAt(fixed, -200, 0);
    const Rgb other = PixelAt(fixed, 200, 0);
    EXPECT_GT(before.r, 200);
    EXPECT_EQ(before.g, other.g) << "both start in the fixed light";

    light->color = Color::Hex(0xFF0000);
    // The box is white, so under pure red its red stays high while green falls to almost nothing.
    // Green is thus the channel that tells the two lights apart.
    light->SetOn(true);
    EXPECT_TRUE(light->IsOn());
    const Image red = CaptureScreen();
    EXPECT_GT(PixelAt(red, -200, 0).r, 200);
    EXPECT_LT(PixelAt(red, -200, 0).g, 10) << "lit in the light's colour";
    EXPECT_EQ(PixelAt(red, 200, 0).g, other.g) << "a model beside the light keeps the fixed one";

    light->color = colors::WHITE;
    light->direction = {0, 0, 1};  // from behind: the face that shows is in shade
    const Rgb behind = PixelAt(CaptureScreen(), -200, 0);
    EXPECT_LT(behind.g, before.g - 30);

    light->SetOn(false);
    EXPECT_FALSE(light->IsOn());
    const Rgb after = PixelAt(CaptureScreen(), -200, 0);
    EXPECT_EQ(after.r, before.r);
    EXPECT_EQ(after.g, before.g);
}

TEST_F(LightTest, TheNearestLightCountsAndNonsenseSettingsFallBackSafely) {
    // The light above this model is off, so this is the fixed light: white, with a direction of
    // length 1.
    Light::Lighting fixed = Light::InPanel(lit.AddChild("Model"));
    EXPECT_NEAR(math::Length(fixed.direction), 1, 1e-5f);
    EXPECT_EQ(fixed.color.r, 1);

    const Node inner = lit.AddChild("Inner");
    const Ref<Light> near = inner.Add<Light>();
    near->color = Color::Hex(0x00FF00);
    light->SetOn(true);
    // The outer light is now on and white, so a red of 0 can come just from the green one.
    EXPECT_EQ(Light::InPanel(inner.AddChild("Model")).color.r, 0) << "the inner light is the one that counts";

    // A zero vector has no direction and can't be normalized, yet the result must still have
    // length 1.
    near->direction = {};
    near->intensity = -3;
    const Light::Lighting odd = Light::InPanel(inner);
    EXPECT_NEAR(math::Length(odd.direction), 1, 1e-5f);
    EXPECT_EQ(odd.color.g, 0) << "a negative intensity is darkness, not a negative colour";
    // An empty node has no parents to search and gets the fixed light.
    EXPECT_EQ(Light::InPanel(Node()).color.r, 1);
}

}  // namespace
}  // namespace brisken
