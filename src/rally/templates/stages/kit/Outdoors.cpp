/*
 * Paints an outdoor backdrop and builds toy-block props for stages. The backdrop functions add
 * shapes to the scenery's flat model at places given by InSky, whose layer, not the order of
 * calls, decides what covers what. The prop functions touch no scenery: they return a Model about
 * its own origin, which the caller places. The cat and the rabbit start from one seated body and
 * add their own ears.
 */
#include "rally/templates/stages/kit/Outdoors.h"

namespace brisken::stages {
namespace {

constexpr float SKY_HEIGHT = 40, HAZE_HEIGHT = 9;

Model Cloud() {
    constexpr uint32_t CLOUD = 0xEAF7FF;
    Model cloud;
    cloud.Cutout(shape::RoundedRect({6, 1.5f}, 0.75f, 4), CLOUD);
    return cloud.Dot({1.4f, 1.3f}, CLOUD, {-0.8f, 0.8f, 0}).Dot({1.1f, 1}, CLOUD, {1, 0.6f, 0});
}

Model SittingAnimal(Paint fur) {
    Model animal{.sides = 12};
    animal.Blob({0.55f, 0.6f, 0.5f}, fur, {0, 0.55f, 0}).Blob({0.56f, 0.47f, 0.48f}, fur, {0, 1.35f, -0.1f});
    return animal.Eyes(0.44f, 0.06f, {0, 1.44f, -0.58f}).Dot({0.07f, 0.05f}, RED, {0, 1.3f, -0.6f});
}

}  // namespace

void AddSky(Scenery& set, uint32_t low, uint32_t middle, uint32_t high) {
    // A panel stands on its lower edge, so the haze fills y = 0 to 9 and the upper band the 31
    // units from there to 40. Both have the middle colour where they meet, which hides the seam.
    set.flat.Fade({SET_WIDTH, HAZE_HEIGHT}, low, middle, InSky(0, 0, 0));
    set.flat.Fade({SET_WIDTH, SKY_HEIGHT - HAZE_HEIGHT}, middle, high, InSky(0, HAZE_HEIGHT, 0));
}

void AddClouds(Scenery& set) {
    // Here z is the cloud's scale, not a depth.
    for (const Vec3& cloud :
         {Vec3(-13, 7.5f, 0.9f), {14, 8.5f, 1}, {-12, 17, 1.2f}, {13, 21, 1.3f}, {-23, 12, 1.3f}, {24, 14, 1.2f}}) {
        set.flat.Put(Cloud(), InSky(cloud.x, cloud.y), 0, cloud.z);
    }
}

void AddStars(Scenery& set, int count) {
    // The fixed seed gives the same stars at each build.
    RandomStream random(7);
    for (int i = 0; i < count; ++i) {
        const float radius = random.Range(0.14f, 0.34f), x = random.Range(-28.f, 28.f);
        set.flat.Cutout(shape::Star(4, radius, 0.4f * radius), i % 3 ? 0xA8B4F0 : 0xFFE690,
                        InSky(x, random.Range(2.f, 32.f)));
    }
}

void AddHills(Scenery& set, Paint paint, float height, float wavelength, float layer) {
    std::vector<Vec2> outline{{SET_WIDTH / 2, 0}, {-SET_WIDTH / 2, 0}};
    for (float x = -SET_WIDTH / 2; x <= SET_WIDTH / 2; ++x) {
        const float phase = 2 * math::PI * x / wavelength + layer;
        // The two waves keep the ridge between 0.24 and 1 times the height, as 0.26 + 0.12 is
        // taken from or added to 0.62. The layer in the phase shifts overlapping ranges against
        // each other.
        outline.push_back({x, height * (0.62f + 0.26f * std::sin(phase) + 0.12f * std::sin(2.3f * phase))});
    }
    set.flat.Cutout(outline, paint, InSky(0, 0, layer));
}

Model Tree(uint32_t crown) {
    Model tree;
    tree.Cone(0.5f, 0.3f, 3.4f, DARK_WOOD);
    tree.sides = 16;
    tree.Blob({1.9f, 1.6f, 1.6f}, Lighter(crown, 0.15f), {0, 5.2f, 0});
    return tree.Blob({1.6f, 1.3f, 1.4f}, crown, {-1.35f, 4, -0.3f})
        .Blob({1.5f, 1.25f, 1.4f}, crown, {1.4f, 4.1f, -0.4f});
}

Model Bush(Paint paint) {
    return Model{.sides = 12}
        .Blob({1.1f, 1, 0.9f}, paint, {-0.4f, 0.5f, 0})
        .Blob({0.85f, 0.7f, 0.8f}, paint, {0.75f, 0.4f, -0.2f});
}

Model Rock(Paint paint) {
    // The middle lies lower than the radius, so the underside sinks into the floor and leaves no
    // gap.
    return Model{.sides = 9}.Blob({1, 0.8f, 0.85f}, paint, {0, 0.3f, 0}, {10, 0, 14});
}

Model Flower(Paint petals) {
    constexpr Vec3 HEAD{0, 0.8f, 0}, TILT{55, 0, 0};
    Model flower;
    flower.Panel({0.07f, HEAD.y}, 0x3C9850, {})
        .Cutout(shape::Smooth(shape::Star(5, 0.44f, 0.22f), 2, true), petals, HEAD, TILT);
    return flower.Dot({0.13f, 0.13f}, 0xFFB830, HEAD + Vec3(0, 0.02f, -0.02f), TILT);
}

Model House(Paint walls, Paint roof) {
    Model house;
    // The quarter turn runs the roof's thickness of 4 along x, 0.3 past the walls at either end,
    // and its 3.6 wide gable along z, 0.5 past the front and back.
    house.Box({3.4f, 2, 2.6f}, walls).Slab({{-1.8f, 0}, {1.8f, 0}, {0, 1.5f}}, 4, roof, {0, 2, 0}, {0, 90, 0});
    return house.Panel({0.7f, 1.4f}, DARK_WOOD, {-0.8f, 0, -1.32f}).Panel({1.2f, 0.75f}, GLASS, {0.6f, 0.7f, -1.32f});
}

Model Lantern(uint32_t paper) {
    Model lantern;
    lantern.Cutout(shape::RoundedRect({0.9f, 1.1f}, 0.42f), paper)
        .Dot({0.26f, 0.4f}, Lighter(paper, 0.5f), {0, 0, -0.02f});
    // Panels are placed by their lower edge, so the bars cover y = 0.5 to 0.64 and -0.64 to -0.5,
    // evenly about the centre.
    return lantern.Panel({0.44f, 0.14f}, INK, {0, 0.5f, -0.02f}).Panel({0.44f, 0.14f}, INK, {0, -0.64f, -0.02f});
}

Model Cat(Paint fur) {
    Model cat = SittingAnimal(fur);
    // The minus sign leans both ears outwards; their bases are sunk in the head, whose top is at
    // 1.82.
    for (float side : BOTH_SIDES) cat.Cone(0.22f, 0, 0.42f, fur, {side * 0.3f, 1.62f, -0.1f}, {0, 0, -side * 20});
    return cat.Rod({{0.4f, 0.15f, 0.2f}, {0.85f, 0.3f, 0.1f}, {0.95f, 0.85f, 0}}, 0.1f, fur);
}

Model Rabbit() {
    constexpr uint32_t FUR = 0xFFEEF2;
    Model rabbit = SittingAnimal(FUR);
    rabbit.sides = 6;
    for (float side : BOTH_SIDES) {
        rabbit.Blob({0.17f, 0.55f, 0.1f}, FUR, {side * 0.26f, 2.15f, -0.1f}, {0, 0, -side * 10});
        rabbit.Dot({0.07f, 0.32f}, PINK, {side * 0.26f, 2.15f, -0.21f}, {0, 0, -side * 10});
    }
    return rabbit;
}

}  // namespace brisken::stages
