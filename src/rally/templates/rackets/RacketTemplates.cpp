#include "rally/templates/rackets/RacketTemplates.h"

#include <algorithm>

#include "data/GameDataParams.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "rally/Geometry.h"
#include "rally/racket/RacketScript.h"
#include "rally/templates/rackets/Design.h"

namespace brisken {
namespace {

using rackets::Design;

constexpr float SKETCH_UNIT = 0.01f;
constexpr float OUTLINE_WIDTH = 0.011f;
// How far a slim or a broad racket's box may differ in width from the standard one.
constexpr float BOX_WIDTH_PLAY = 0.04f;

std::string ResourceNameOf(int no) {
    return "Racket/Racket_" + std::to_string(no);
}

// Lays a sketch along -z with its grip at the origin, so that the row's display angles show it upright and from the
// front. A row that shows its grip at the top is therefore held by the top of its sketch.
Mesh BuildModel(const Design& design) {
    rackets::Sketch sketch;
    design.draw(sketch);
    const Bounds bounds = sketch.GetMesh().GetBounds();

    const Quat display = math::Euler(GameDataParams::GetRacketData(design.no).eulerAngles);
    const bool isGripAtTop = (display * math::FORWARD).y > 0;
    const bool showsUpperSide = (display * math::UP).z < 0;

    Mesh upright, lying, model;
    upright.Merge(sketch.GetMesh(), isGripAtTop ? Placement{.at = {0, bounds.Max().y, 0}, .turn = {0, 0, 180}}
                                                : Placement{.at = {0, -bounds.Min().y, 0}});
    lying.Merge(upright, {.turn = {-90, 0, 0}, .scale = Vec3(SKETCH_UNIT)});
    model.Merge(lying, {.turn = {0, 0, showsUpperSide ? 180 : 0}});
    return model;
}

Material MaterialOf(const Design& design, const rackets::Livery& livery) {
    return {.palette = {Color::Hex(livery.main), Color::Hex(livery.accent), Color::Hex(livery.trim)},
            .texture = design.print,
            .gloss = design.gloss,
            .outline = OUTLINE_WIDTH};
}

// The box ends at the tip. A racket that its row holds further out gets a longer one, to cover the usual heights.
void AddHitBox(Node root, Vec3 modelSize, float heldOutBy) {
    const Vec3 standard = geometry::RACKET_BOX_SIZE;
    const Vec3 size{std::clamp(modelSize.x, standard.x - BOX_WIDTH_PLAY, standard.x + BOX_WIDTH_PLAY), standard.y,
                    std::min(standard.z + heldOutBy, modelSize.z)};
    root.Add<BoxCollider>(size, Vec3(0, 0, size.z / 2 - modelSize.z))->isQueryOnly = true;
}

void BuildRacketModel(Node root, const Design& design) {
    const SharedMesh mesh = CachedMesh(ResourceNameOf(design.no), [&] { return BuildModel(design); });
    const Vec3 size = mesh->GetBounds().size;

    root.SetTag(GameDataParams::TAG_RACKET);
    const auto script = root.Add<RacketScript>();
    script->length = size.z;
    for (const rackets::Livery& livery : design.liveries) script->colorMaterial.push_back(MaterialOf(design, livery));
    root.Add<MeshRenderer>(mesh, script->colorMaterial.front());
    AddHitBox(root, size, GameDataParams::GetRacketData(design.no).offsetY);
}

}  // namespace

void RegisterRacketTemplates() {
    using namespace rackets;
    for (const auto family : {StrungRackets(), PrizeRackets(), Stationery(), SchoolThings(), HouseholdThings(),
                              Instruments(), Playthings()}) {
        for (const Design& design : family) {
            Templates::Register(ResourceNameOf(design.no), [&design](Node root) { BuildRacketModel(root, design); });
        }
    }
}

std::vector<RacketListManager::ResNameData> RacketResourceNames() {
    std::vector<RacketListManager::ResNameData> names;
    for (int no = 0; no < GameDataParams::GetRacketNum(); ++no) names.push_back({ResourceNameOf(no)});
    return names;
}

}  // namespace brisken
