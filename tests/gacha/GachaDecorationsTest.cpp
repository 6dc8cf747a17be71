/*
 * Builds the gacha's slot with the show and its decorations and checks the drawings on the desk
 * and the light for the time of day. The fixture replaces the scene's template with its own before
 * going there, so the real scene's logic stays out of the way. A separate test without the fixture
 * covers a show that has no desk.
 */
#include "engine/core/Time.h"  // before the show's fixture, which uses it
#include "engine/scene/Templates.h"
#include "engine/ui/Sprite.h"
#include "gacha/GachaGraffiti.h"
#include "gacha/GachaLight.h"
#include "gacha/GachaManagerTest.h"
#include "gacha/Scene_Gacha.h"
#include "gacha/templates/Builders.h"
#include "support/GameTest.h"

namespace brisken {
namespace {

// The gacha's slot with its show's desk and the decorations on it; the scene stands still.
class GachaDecorationsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Has to come before GoTo, which builds the slot from whatever template is registered by
        // then.
        Templates::Register("Scene_Gacha", [](Node root) {
            const auto scene = root.Add<Scene_Gacha>();
            scene->SetEnabled(false);
            const gacha_templates::GachaShow show = gacha_templates::AddGachaShow(root, scene);
            root.Add<GachaShowStarter>()->manager = show.manager;
            gacha_templates::AddGachaDecorations(show);
        });
        GoTo(SceneType::GACHA);
    }
};

TEST_F(GachaDecorationsTest, TheShowsDeskCarriesALaidOutLayoutAndOneLightOfTheHour) {
    const Ref<GachaGraffiti> graffiti = FindByType<GachaGraffiti>();
    ASSERT_TRUE(graffiti);
    EXPECT_EQ(graffiti->node.Parent().Name(), "DeskSurface");
    int shown = 0;
    for (const Ref<Sprite>& sprite : graffiti->graffitiList) {
        // Sprites the layout does not use are parked at the hidden position, so the picture's name
        // is checked for the others only.
        if (sprite->node.LocalPosition() == GachaGraffiti::HIDDEN_POS) continue;
        ++shown;
        EXPECT_TRUE(sprite->Picture().starts_with("graffiti_"));
    }
    EXPECT_GE(shown, 2);

    const Ref<GachaLight> light = FindByType<GachaLight>();
    ASSERT_TRUE(light);
    EXPECT_EQ(light->node.GetLayer(), Layer::Ui);
    // Which light is on depends on the hour, so the test adds up the four flags and asks for
    // exactly one.
    const int lit = light->morningLight.IsActiveSelf() + light->noonLight.IsActiveSelf() +
                    light->eveningLight.IsActiveSelf() + light->nightLight.IsActiveSelf();
    EXPECT_EQ(lit, 1);
}

TEST(GachaDecorationsAloneTest, AShowWithoutADeskGetsNoDecorations) {
    // An empty show is passed; the test succeeds by returning without touching the desk that is
    // not there.
    gacha_templates::AddGachaDecorations({});
}

}  // namespace
}  // namespace brisken
