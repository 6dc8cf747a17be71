/*
 * Holds the racket models to the measurements that the rally's geometry works with, and the
 * effects to their behaviour over time. Models are examined straight after being built, with no
 * frame run. The one-shot effects are put under a common parent, looked at after a moment and
 * counted again later, when none may be left. The fixture registers both groups of templates
 * before each test, because Instantiate finds them by name.
 */
#include <set>

#include "data/GameDataParams.h"
#include "data/ResourceName.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/render/PictureLibrary.h"
#include "rally/Geometry.h"
#include "rally/racket/RacketScript.h"
#include "rally/templates/effects/EffectTemplates.h"
#include "rally/templates/rackets/RacketTemplates.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

class RacketAndEffectTemplatesTest : public EngineTest {
protected:
    void SetUp() override {
        RegisterRacketTemplates();
        RegisterEffectTemplates();
    }
};

TEST_F(RacketAndEffectTemplatesTest, EveryRowHasAModelThatFitsTheRally) {
    // Three indices make a triangle, so a mesh may have up to 7500 of them.
    constexpr size_t TRIANGLE_BUDGET = 2500;
    const auto names = RacketResourceNames();
    ASSERT_EQ(std::ssize(names), GameDataParams::GetRacketNum());
    for (const auto& [name] : names) {
        SCOPED_TRACE(name);
        const Node model = Instantiate(name);
        ASSERT_TRUE(model);
        EXPECT_EQ(model.Tag(), GameDataParams::TAG_RACKET);

        const auto script = model.Get<RacketScript>();
        const Mesh& mesh = *model.Get<MeshRenderer>()->mesh;
        EXPECT_LE(mesh.indices.size() / 3, TRIANGLE_BUDGET);
        // With the grip at z 0 the model reaches into negative z, so its tip is at the smallest z.
        // The box's end is compared with that below: a centre at -1 and a size of 2 would end at
        // -2.
        EXPECT_NEAR(mesh.GetBounds().Max().z, 0, 1e-4) << "the grip is at the origin";
        EXPECT_NEAR(script->length, geometry::RACKET_LENGTH, 0.25);

        const auto box = model.Get<BoxCollider>();
        EXPECT_TRUE(box->isQueryOnly);
        EXPECT_NEAR(box->size.x, geometry::RACKET_BOX_SIZE.x, 0.05);
        // The box may be longer than the rally's measure but not shorter, while its width has to
        // match.
        EXPECT_GE(box->size.z, geometry::RACKET_BOX_SIZE.z);
        EXPECT_NEAR(box->center.z - box->size.z / 2, mesh.GetBounds().Min().z, 1e-4) << "the box ends at the tip";

        const auto& colors = script->colorMaterial;
        ASSERT_EQ(colors.size(), 3);
        // The remainder closes the circle, comparing 0 with 1, 1 with 2 and 2 with 0, so no two of
        // the three colours share a palette.
        for (size_t i = 0; i < 3; ++i) EXPECT_NE(colors[i].palette, colors[(i + 1) % 3].palette);
        if (!colors[0].texture.empty()) PictureLibrary::Get().ExpectMeshTexture(colors[0].texture);
    }
}

// Nothing else removes them, and their parent is on the 2D layer.
TEST_F(RacketAndEffectTemplatesTest, EveryOneShotShowsOnTheDeskAndRemovesItself) {
    std::set<std::string> names{ResourceName::EFFECT_WAVE, ResourceName::EFFECT_SMASH_WAVE, ResourceName::EFFECT_SMASH,
                                "AppearEffect"};
    for (int no = 0; no < GameDataParams::GetRacketNum(); ++no) {
        // Rows that share a hit effect add the same name, which the set keeps once.
        names.insert(ResourceName::EFFECT_RECEIVE + std::to_string(GameDataParams::GetRacketData(no).hitEffect));
    }
    const Node rootEffect = Node::Create("RootEffect");
    // An effect that merely took over its parent's layer would fail the check for the World layer
    // below.
    rootEffect.SetLayer(Layer::Ui);
    for (const std::string& name : names) ASSERT_TRUE(Instantiate(name, rootEffect)) << name;

    // The loop sees just the children still present, so this moment has to fall within the
    // effects' life.
    StepSeconds(0.15f);
    for (const Node& effect : rootEffect.Children()) {
        const auto sparks = effect.GetInChildren<ParticleSystem>();
        EXPECT_EQ(sparks->node.GetLayer(), Layer::World) << effect.Name();
        EXPECT_GT(sparks->ParticleCount(), 0) << effect.Name();
    }

    // Joins after the loop and so is not asked for sparks, but it must be gone with the others two
    // seconds later.
    Instantiate(ResourceName::EFFECT_YOUR_SERVE, rootEffect);
    StepSeconds(2);
    EXPECT_EQ(rootEffect.ChildCount(), 0);
}

TEST_F(RacketAndEffectTemplatesTest, EveryTrailColourHasATrail) {
    for (int no = 0; no <= static_cast<int>(GameDataParams::BallTrailColorType::THREE); ++no) {
        EXPECT_TRUE(Instantiate("Trail/Trail_" + std::to_string(no)).Get<TrailRenderer>()) << no;
    }
}

}  // namespace
}  // namespace brisken
