/*
 * Draws small scenes, captures the screen and compares single pixels, draw calls, text sizes or
 * memory use with expected values. Plain coloured blocks and models go under ui, where a 2D camera
 * makes one unit one pixel, so sample points follow from positions and sizes; a few tests use the
 * desk with a camera that looks down at it. Step or StepSeconds lets trails and particles move
 * before a capture. PixelAt counts from the middle of the picture, so its coordinates match those
 * under ui.
 */
#include <algorithm>

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/GlSurface.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, WHITE = 0xFFFFFF, BLACK = 0x000000;

// Counted from the centre of the picture, y up.
uint32_t PixelAt(const Image& image, int x, int y) {
    // Rows are stored from the top down, so y is turned round here. Alpha is dropped, which lets
    // the result be compared with the colours above.
    const uint8_t* pixel = image.At(image.width / 2 + x, image.height / 2 - y);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

class RenderTest : public EngineTest {
protected:
    RenderTest() {
        ui.SetLayer(Layer::Ui);
        ui.SetPosition({LAYOUT_CENTER, 0});
        Camera::Add2D(ui);
    }

    Ref<Sprite> AddBlock(uint32_t rgb, At at, Vec2 size = {100, 100}) {
        return AddSprite(ui, pictures::WHITE, {.at = at, .size = size, .color = Color::Hex(rgb)});
    }
    Ref<Sprite> AddBackdrop(uint32_t rgb) { return AddBlock(rgb, {0, 0, 900}, BACKGROUND_SIZE); }

    // Looks down at the desk.
    Ref<Camera> AddDeskCamera() {
        const Node node = desk.AddChild("Camera", {0, 4, -7});
        node.LookAt(desk.Position());
        return node.Add<Camera>();
    }

    static SharedMesh Painted(const Mesh& shape, Paint paint) { return Share(Mesh().Add(shape, paint)); }

    Node ui = Node::Create("Ui");
    Node desk = Node::Create("Desk");
};

TEST_F(RenderTest, SpritesSortByLayerQueueDepthAndTreeOrder) {
    // In each pair green must win, for a stronger reason than the pair before: coming later in the
    // tree, being nearer (a smaller z), a higher queue although 50 farther away, and the Canvas
    // layer although its queue is lower.
    AddBlock(RED, {-300, 0});
    AddBlock(GREEN, {-300, 0});
    AddBlock(GREEN, {-100, 0, -1});
    AddBlock(RED, {-100, 0});
    AddBlock(GREEN, {100, 0, 50})->renderQueue = 1;
    AddBlock(RED, {100, 0});
    AddBlock(GREEN, {300, 0, 50})->node.SetLayer(Layer::Canvas);
    AddBlock(RED, {300, 0})->renderQueue = 1;

    const Image image = CaptureScreen();
    for (int x : {-300, -100, 100, 300}) EXPECT_EQ(PixelAt(image, x, 0), GREEN) << x;
}

TEST_F(RenderTest, AListIsBatchedWithoutChangingWhatIsOnTop) {
    for (int y = -600; y <= 600; y += 120) {
        AddBlock(BLUE, {0, y}, {600, 100});
        AddSprite(ui, "coin", {.at = {-200, y}});
        AddText(ui, "ラケット", {100, y});
    }
    CaptureScreen();
    // Eleven rows of three kinds make 33 items in 3 calls. Rows are 120 apart and 100 high, so
    // drawing the blocks, the coins and the texts each in one go changes nothing on screen.
    EXPECT_EQ(Renderer::Get().DrawCalls(), 3);

    // This block is of the same kind as the first batch but must cover a coin, so it cannot join
    // the blocks drawn before the coins.
    AddBlock(RED, {-200, 0});
    EXPECT_EQ(PixelAt(CaptureScreen(), -200, 0), RED);
}

TEST_F(RenderTest, NothingIsDrawnBehindAnOpaqueBackdropOrOutOfView) {
    AddDeskCamera();
    AddMesh(desk, Painted(shape::Box(math::ONE), RED));
    AddSprite(ui, "coin", {.at = {0, 0, 1000}});
    AddSprite(ui, "coin", {.at = {600, 0}});
    AddSprite(ui, "coin", {.color = colors::CLEAR});
    const Ref<Sprite> backdrop = AddBackdrop(BLUE);
    CaptureScreen();
    // Only the backdrop is left: the box belongs to the desk behind it, and the coins lie farther
    // back than its z of 900, beyond the edge of the picture, or in a clear colour.
    EXPECT_EQ(Renderer::Get().DrawCalls(), 1);

    backdrop->SetAlpha(0.5f);
    EXPECT_GT(PixelAt(CaptureScreen(), 0, 45) >> 16, 80u) << "the box shows through";
}

TEST_F(RenderTest, APanelsSolidMiddleHidesWhatLiesUnderItButNotItsRimOrWhatStandsInFront) {
    AddBackdrop(RED);
    // Under the panel: a block that reaches beyond it on every side, and a picture and a model wholly under its middle.
    AddBlock(GREEN, {0, 0, 10}, {500, 500});
    AddSprite(ui, "coin", {.at = {-60, 0, 5}});
    AddMesh(ui, Painted(shape::Box({60, 60, 60}), BLUE), {.lit = false}, {.at = {60, -60, 5}});
    const Ref<Sprite> panel = AddSprite(ui, "kit_paper", {.size = Vec2(400, 400)});
    AddBlock(BLUE, {0, 100, -5}, {40, 40});
    CaptureScreen();  // a model is drawn once even where it cannot be seen

    const Image image = CaptureScreen();
    const int hiddenCalls = Renderer::Get().DrawCalls();
    EXPECT_EQ(PixelAt(image, 0, 100), BLUE);
    const uint32_t corner = PixelAt(image, -197, 197);
    // The sample lies 3 units in from the panel's corner. More green than red there means that the
    // block was drawn, and not cut away down to the red backdrop.
    EXPECT_GT(corner >> 8 & 0xFF, corner >> 16) << "the block shows round the panel's rounded corner";
    // The block is cut along the lines of the middle's sides, which reach beyond the panel.
    for (int x = -139; x <= -133; ++x) EXPECT_EQ(PixelAt(image, x, 240), GREEN) << x;
    for (int y = -139; y <= -133; ++y) EXPECT_EQ(PixelAt(image, 240, y), GREEN) << y;

    panel->SetAlpha(0.99f);
    CaptureScreen();
    EXPECT_EQ(Renderer::Get().DrawCalls(), hiddenCalls + 2) << "the picture and the model show through";
}

TEST_F(RenderTest, AOneSidedSpriteOrTextShowsNothingFromBehind) {
    AddBackdrop(BLACK);
    const Ref<Sprite> twoSided = AddBlock(RED, {-200, 0}), oneSided = AddBlock(GREEN, {0, 0});
    const Ref<Text> text = AddText(ui, "■", {200, 0}, {.fontSize = 90, .color = colors::WHITE});
    oneSided->oneSided = text->oneSided = true;
    EXPECT_EQ(PixelAt(CaptureScreen(), 0, 0), GREEN) << "its front shows";
    EXPECT_EQ(PixelAt(CaptureScreen(), 200, 0), WHITE);

    // Half way through a turn about x, as a flip board's plate is.
    for (const Node& node : {twoSided->node, oneSided->node, text->node}) node.SetLocalEuler({180, 0, 0});
    const Image turned = CaptureScreen();
    EXPECT_EQ(PixelAt(turned, -200, 0), RED);
    EXPECT_EQ(PixelAt(turned, 0, 0), BLACK);
    EXPECT_EQ(PixelAt(turned, 200, 0), BLACK);
}

TEST_F(RenderTest, SlicedClippedAndFilledSprites) {
    AddBackdrop(BLACK);
    // Red on top, green on the left, white elsewhere.
    auto pixels = std::make_shared<Image>(Image{30, 30, std::vector<uint8_t>(30 * 30 * 4, 255)});
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            uint8_t* pixel = pixels->At(x, y);
            // Blue is cleared in both strips. The top rows also lose green and turn red; the left
            // columns lose red and turn green. In the corner the top wins.
            if (y < 10 || x < 10) pixel[2] = pixel[y < 10 ? 1 : 0] = 0;
        }
    }
    const Ref<Sprite> sliced = AddSprite(ui, "", {.at = {0, 400}, .size = Vec2(400, 200)});
    sliced->SetImage(pixels);
    // The coloured strips are 10 wide and lie within borders of 12, so they are not stretched: the
    // top edge at 500 stays red down to 490, hence red at 495 and white at 485.
    sliced->borders = {12, 12, 12, 12};
    AddBlock(WHITE, {-200, 0})->clip = {0.5f, 0, 0.5f, 0.5f};
    for (const auto& [fill, x] : {std::pair(Sprite::Fill::Horizontal, 0), {Sprite::Fill::Radial, 200}}) {
        const Ref<Sprite> sprite = AddBlock(WHITE, {x, 0});
        sprite->fill = fill;
        // Horizontally, 0.625 of 100 units from -50 ends at 12.5, between the samples at 10 and
        // 15. As a sweep it is 225 degrees clockwise from the top, so the sample at 194 degrees
        // shows and the one at 256 does not.
        sprite->fillAmount = 0.625f;
    }

    const struct {
        int x, y;
        uint32_t rgb;
    } cases[] = {
        {0, 495, RED},      {0, 485, WHITE},   {-195, 400, GREEN}, {-185, 400, WHITE},  // borders keep their width
        {-175, -25, WHITE}, {-175, 25, BLACK}, {-225, -25, BLACK},                      // clipped
        {10, 0, WHITE},     {15, 0, BLACK},                                             // filled from the left
        {225, 25, WHITE},   {190, -40, WHITE}, {160, -10, BLACK},  {175, 25, BLACK},    // filled clockwise
    };
    const Image image = CaptureScreen();
    for (const auto& [x, y, rgb] : cases) EXPECT_EQ(PixelAt(image, x, y), rgb) << x << ", " << y;
}

TEST_F(RenderTest, MasksClipSpritesAndModelsBelowThemToARectangleOrASweep) {
    AddBackdrop(BLACK);
    const auto addMask = [](Node parent, Vec3 at, Mask::Shape shape, float fill) {
        const Node node = parent.AddChild("Mask", at);
        const Ref<Mask> mask = node.Add<Mask>();
        mask->shape = shape;
        mask->size = {100, 100};
        mask->fillAmount = fill;
        return mask;
    };
    // Nested: only the overlap of the two squares shows, and the inner mask is turned.
    const Ref<Mask> outer = addMask(ui, {-200, 200, 0}, Mask::Shape::Rect, 1);
    // The outer square spans x -250 to -150 and y 150 to 250, the inner one x -200 to -100 and y
    // 200 to 300. They share x -200 to -150 and y 200 to 250.
    const Ref<Mask> inner = addMask(outer->node, {50, 50, 0}, Mask::Shape::Rect, 1);
    inner->node.SetLocalEuler({0, 0, 90});
    // The quarter turn moves the sprite's offset from (-50, -50) to (50, -50). At 300 wide it
    // still covers both squares, so the black samples come from the masks alone.
    AddSprite(inner->node, pictures::WHITE, {.at = {-50, -50}, .size = Vec2(300, 300), .color = Color::Hex(RED)});
    AddSprite(addMask(ui, {200, 0, 0}, Mask::Shape::Radial, 0.625f)->node, pictures::WHITE,
              {.size = Vec2(200, 200), .color = colors::WHITE});
    const Ref<Mask> cut = addMask(ui, {-200, -300, 0}, Mask::Shape::Radial, 0);
    AddSprite(cut->node, pictures::WHITE, {.size = Vec2(100, 100), .color = colors::WHITE});
    const Ref<Mask> view = addMask(ui, {0, -300, 0}, Mask::Shape::Rect, 1);
    view->size = {40, 100};
    AddMesh(view->node, Painted(shape::Box({100, 100, 100}), Color::Hex(BLUE)), {.lit = false}, {.at = {0, 0, 0}});

    const struct {
        int x, y;
        uint32_t rgb;
    } cases[] = {
        {-190, 210, RED},  {-240, 210, BLACK},  {-190, 160, BLACK}, {-140, 240, BLACK},  // the overlap alone
        {225, 25, WHITE},  {190, -40, WHITE},   {160, -10, BLACK},  {175, 25, BLACK},    // swept clockwise
        {270, -30, BLACK}, {-200, -300, BLACK},                                          // beyond, and no sweep
        {10, -300, BLUE},  {35, -300, BLACK},                                            // a model cut to the view
    };
    const Image image = CaptureScreen();
    for (const auto& [x, y, rgb] : cases) EXPECT_EQ(PixelAt(image, x, y), rgb) << x << ", " << y;

    outer->SetEnabled(false);
    inner->SetEnabled(false);
    view->SetEnabled(false);
    const Image whole = CaptureScreen();
    EXPECT_EQ(PixelAt(whole, -140, 240), RED) << "a disabled mask clips nothing";
    EXPECT_EQ(PixelAt(whole, 35, -300), BLUE);
}

TEST_F(RenderTest, AtlasPicturesHaveNoDarkFringeAtAnySize) {
    AddBackdrop(WHITE);
    for (int i = 0; i < 5; ++i)
        AddSprite(ui, "particle_star", {.at = {0, 250 * i - 500}, .scale = 3 / std::pow(2.3f, i * 1.f), .angle = 10});
    const Image image = CaptureScreen();
    // Over white, a darker byte would mean that the transparent surroundings of the star had bled
    // into its rim. The five scales run from 3 down to about 0.11.
    EXPECT_GE(*std::min_element(image.pixels.begin(), image.pixels.end()), 253);
}

// The larger pages of a growing picture, read ahead and sent over some frames or all at once, show what reading them
// when they are drawn shows. Grown, the map takes its full page, and its half on the way.
TEST_F(RenderTest, APictureReadAheadGrowsIntoTheSamePixels) {
    constexpr float SMALL = 0.1f, LARGE = 8;
    AddBackdrop(WHITE);
    const Ref<Sprite> map = AddSprite(ui, "japan_map", {.at = {-30, 40}, .scale = SMALL});
    const auto grown = [&map](float scale) {
        map->node.SetLocalScale({scale, scale, 1});
        const Image image = CaptureScreen();
        // Hiding the map for three frames and then releasing unused assets lets the larger pages
        // go, so that the next call begins from the small size again. Otherwise the later calls
        // would draw pages already at hand.
        map->node.SetActive(false);
        for (int i = 0; i < 3; ++i) CaptureScreen();
        ReleaseUnusedAssets();
        map->node.SetLocalScale({SMALL, SMALL, 1});
        map->node.SetActive(true);
        CaptureScreen();
        return image;
    };
    CaptureScreen();
    const Image halfThen = grown(LARGE / 4), fullThen = grown(LARGE);
    for (const int framesBetween : {0, 30}) {
        // The factor is relative to the present scale: 0.1 * 80 = 8. With 0 frames between, the
        // picture is drawn right after the request; with 30, the work has time to spread over
        // frames.
        map->ReadAhead(LARGE / SMALL);
        for (int i = 0; i < framesBetween; ++i) CaptureScreen();
        EXPECT_TRUE(grown(LARGE / 4).pixels == halfThen.pixels) << framesBetween << " frames after reading ahead";
        map->ReadAhead(LARGE / SMALL);
        for (int i = 0; i < framesBetween; ++i) CaptureScreen();
        EXPECT_TRUE(grown(LARGE).pixels == fullThen.pixels) << framesBetween << " frames after reading ahead";
    }
}

// A picture drawn at its own size on a screen of one pixel to a unit takes the halved page. Drawn larger, it takes the
// full page in its place, which leaves the device again once it has gone unused for a while.
TEST_F(RenderTest, APageIsHeldOnlyAtTheSizesInUse) {
    const Ref<Sprite> star = AddSprite(ui, "particle_star", {.scale = 1});
    const PictureLibrary& pictures = PictureLibrary::Get();
    CaptureScreen();
    const int64_t halved = pictures.DeviceBytes();
    star->node.SetLocalScale(Vec3(1.5f));
    CaptureScreen();
    // Twice the width and height make the full page about four times the bytes of the halved one.
    // Keeping both would come to about five times, so the upper bound shows that one replaced the
    // other.
    EXPECT_GE(pictures.DeviceBytes(), halved * 3);
    EXPECT_LE(pictures.DeviceBytes(), halved * 4);

    star->node.SetLocalScale(Vec3(1));
    for (int frame = 0; frame < Time::FramesIn(4); ++frame) CaptureScreen();
    EXPECT_EQ(pictures.DeviceBytes(), halved);
}

TEST_F(RenderTest, ModelsInAPanelSortWithSpritesAndKeepTheirOutlineWhenMirrored) {
    AddBackdrop(WHITE);
    Mesh model;
    model.Add(shape::Box({100, 100, 100}), Paint::Palette(1)).Add(shape::Box({20, 20, 20}), GREEN, {.at = {0, 0, 200}});
    const Material material{
        .palette = {colors::WHITE, Color::Hex(RED)}, .lit = false, .outline = 10, .outlineColor = colors::BLACK};
    AddMesh(ui, Share(model), material, {.at = {-150, 0, 0}});
    // A negative x scale reverses the winding of the triangles, so front and back faces must be
    // told apart the other way for this one.
    AddMesh(ui, Share(model), material, {.at = {150, 0, 0}, .scale = {-1, 1, 1}});
    // The box reaches forward to z -50, yet this strip at -1 covers it: a model in a panel sorts
    // by its place, not by its nearest point.
    AddBlock(BLUE, {0, 40, -1}, {600, 10});

    const Image image = CaptureScreen();
    for (int x : {-150, 150}) {
        EXPECT_EQ(PixelAt(image, x, 0), RED);
        EXPECT_EQ(PixelAt(image, x, 40), BLUE);
        EXPECT_EQ(PixelAt(image, x + 54, -54), BLACK) << "the outline is closed at a crease";
        EXPECT_EQ(PixelAt(image, x + 65, 0), WHITE);
    }
}

TEST_F(RenderTest, DecalsStayAboveTheDeskAndBelowWhatStandsOnIt) {
    // The desk is moved first, because the camera is aimed at its position. At a height of 667
    // neighbouring floats are about 0.00006 apart, and the decal lies only 0.002 above the plane.
    desk.SetPosition({0, 667, 0});
    AddDeskCamera();
    AddMesh(desk, Painted(shape::Plane({40, 40}), RED), {.lit = false});
    AddSprite(desk, pictures::WHITE, {.at = {0, 0.002f, 0}, .size = Vec2(6, 6), .color = Color::Hex(GREEN)})
        ->node.SetLocalEuler({90, 0, 0});
    AddMesh(desk, Painted(shape::Box({0.3f, 0.3f, 0.3f}), BLUE), {.lit = false}, {.at = {0, 0.1f, 0}});

    const Image image = CaptureScreen();
    EXPECT_EQ(PixelAt(image, 0, 20), BLUE);
    for (int y = -150; y < 100; ++y) ASSERT_EQ(PixelAt(image, 100, y), GREEN) << y;
}

TEST_F(RenderTest, AHiddenMeshShowsThroughOnlyWhenItsMaterialAsks) {
    AddDeskCamera();
    AddMesh(desk, Painted(shape::Plane({40, 40}), RED), {.lit = false});
    const auto sunk = AddMesh(desk, Painted(shape::Box({2, 0.2f, 2}), BLUE), {.lit = false, .blend = Blend::Alpha},
                              {.at = {0, -0.15f, 0}});
    EXPECT_EQ(PixelAt(CaptureScreen(), 0, 0), RED);
    // The top of the box is at -0.15 + 0.1 = -0.05, under the plane. Full hidden alpha puts its
    // own colour in place of the plane's.
    sunk->material.hiddenAlpha = 1;
    EXPECT_EQ(PixelAt(CaptureScreen(), 0, 0), BLUE);
}

TEST_F(RenderTest, MeshEdgesAreSmooth) {
    AddBackdrop(BLACK);
    // One stands apart, and two share rows.
    constexpr int CENTERS[][2] = {{0, 400}, {-180, -200}, {180, -300}};
    for (const auto& [x, y] : CENTERS)
        AddMesh(ui, Painted(shape::Box({250, 250, 1}), WHITE), {.lit = false},
                {.at = Vec3(x, y, 0), .turn = {0, 0, 10}});
    const Image image = CaptureScreen();
    for (const auto& [centerX, centerY] : CENTERS) {
        int greys = 0;
        for (int y = centerY - 100; y < centerY + 100; ++y) {
            // The window holds only the right edge of a square. Tilted by 10 degrees, that edge
            // crosses 200 rows, and more than half as many grey pixels are asked for.
            for (int x = centerX + 75; x < centerX + 175; ++x)
                greys += PixelAt(image, x, y) != BLACK && PixelAt(image, x, y) != WHITE;
        }
        EXPECT_GT(greys, 100) << centerY;
    }
}

TEST_F(RenderTest, AViewportPlacesThePictureAndTheRaysAlike) {
    engine.Resize(800, 400);
    const Ref<Camera> camera = AddDeskCamera();
    camera->viewport = {0.5f, 0, 0.25f, 1};
    camera->backgroundColor = Color::Hex(BLUE);
    const Vec3 point(1, 0.5f, 1);
    AddMesh(desk, Painted(shape::Sphere(0.2f), RED), {.lit = false}, {.at = point});

    // The viewport covers pixels 400 to 600 of 800, with its middle at 500. The point lies to the
    // right of the desk's centre, so it must land beyond 500.
    const Vec3 screen = camera->WorldToScreen(point);
    EXPECT_GT(screen.x, 500);
    EXPECT_THAT(camera->ScreenToWorld(screen), IsNear(point, 1e-4f));
    const Ray ray = camera->ScreenPointToRay(Vec2(screen));
    EXPECT_THAT(ray.PointAt(math::Distance(ray.origin, point)), IsNear(point, 1e-3f));

    const Image image = CaptureScreen();
    EXPECT_EQ(PixelAt(image, static_cast<int>(screen.x) - 400, static_cast<int>(screen.y) - 200), RED);
    EXPECT_EQ(PixelAt(image, 10, 150), BLUE);
    EXPECT_EQ(PixelAt(image, -10, 150), 0x1C3A32u) << "the band beside the viewport";
}

TEST_F(RenderTest, MissingAssetsAreFaultsWithoutDrawing) {
    EXPECT_EQ(AddSprite(ui, "coin")->Size(), Vec2(64, 64));
    AddSprite(ui, "no_such_picture");
    AddMesh(desk, Painted(shape::Box(math::ONE), RED), {.texture = "no_such_texture"});
    AddText(ui, "※【＆】\U0001F3F8");
    // Escaped and literal text may hold signs that the font lacks without a fault; only the one in
    // the text written above is reported.
    AddText(ui, "<size=40>" + Text::Escape("\U0001F600") + "</size>")->SetLiteral("\U0001F601");
    // A step without a capture must be enough to find the faults, and must not bring a GL surface
    // into being.
    Step();

    EXPECT_THAT(Log::TakeFaults(),
                ElementsAre(HasSubstr("no_such_picture"), HasSubstr("no_such_texture"), HasSubstr("U+1F3F8")));
    EXPECT_FALSE(GlSurface::Exists());
}

TEST_F(RenderTest, TextIsMeasuredAndBrokenIntoLines) {
    const struct {
        const char* text;
        float wrapWidth, maxWidth;
        Vec2 size;
    } cases[] = {
        {"", 0, 0, {0, 0}},
        {"あいう\nえ", 0, 0, {30, 25}},
        {"あ<size=30>い</size><color=#FF0000>う</color>", 0, 0, {50, 30}},
        {"あいうえお", 30, 0, {30, 25}},
        {"あいう。えお", 30, 0, {30, 40}},  // no line begins with a full stop
        {"あい「うえ」", 30, 0, {20, 40}},  // nor ends with an opening bracket
        {"あいうえ", 0, 20, {20, 5}},
    };
    for (const auto& [text, wrapWidth, maxWidth, size] : cases) {
        // At font size 10 these signs are 10 wide, and a further line adds 15: two lines are 25
        // high and three are 40. With maxWidth 20 the 40 wide line is shrunk to half, hence a
        // height of 5.
        const TextStyle style{.fontSize = 10, .lineSpacing = 1.5f, .wrapWidth = wrapWidth, .maxWidth = maxWidth};
        EXPECT_THAT(Vec3(AddText(ui, text, {}, style)->Size(), 0), IsNear(Vec3(size, 0), 0.01f)) << text;
    }

    const Ref<Text> words = AddText(ui, "racket racket");
    const float word = AddText(ui, "racket")->Size().x;
    // Room for one word and the gap, but not for two. The result is exactly one word wide, so the
    // space at the break is not counted.
    words->style.wrapWidth = word * 1.8f;
    EXPECT_FLOAT_EQ(words->Size().x, word);
}

TEST_F(RenderTest, APlayersTextIsNeverMarkup) {
    const std::string name = "</color><size=99>\uFDD1<size=5>";
    // The colour tags outside Escape take effect and vanish, those inside come out as plain
    // characters, and U+FDD1 is dropped. The unknown tag and the lone less-than sign are left as
    // they stand.
    EXPECT_EQ(AddText(ui, "<color=#00FF00>" + Text::Escape(name) + "</color> <b> 1<2")->PlainText(),
              "</color><size=99><size=5> <b> 1<2");
    const Ref<Text> text = AddText(ui, "<size=9>a</size>");
    text->SetLiteral("<size=9>a</size>");
    EXPECT_EQ(text->PlainText(), "<size=9>a</size>");
}

TEST_F(RenderTest, TextKeepsItsColoursAndOutlineWhenTheGlyphCacheOverflows) {
    AddBackdrop(BLUE);
    AddText(ui, "<color=#FF0000>■</color>■", {},
            {.fontSize = 100, .color = Color::Hex(GREEN), .outline = 8, .outlineColor = colors::WHITE});
    const Image before = CaptureScreen();
    EXPECT_EQ(PixelAt(before, -50, 0), RED);
    EXPECT_EQ(PixelAt(before, 50, 0), GREEN);
    int rim = 0;
    for (int y = 0; y < 100; ++y) rim += PixelAt(before, 50, y) == WHITE;
    EXPECT_NEAR(rim, 8, 1);

    const Ref<Text> large = AddText(ui, "あいうえおかきくけこ", {}, {.lineSpacing = 0, .wrapWidth = 1});
    // Ten glyphs at twelve large sizes push the earlier ones out of the cache. The last capture
    // must draw them anew, pixel for pixel the same.
    for (float size = 300; size < 312; ++size) {
        large->style.fontSize = size;
        CaptureScreen();
    }
    large->SetEnabled(false);
    EXPECT_TRUE(CaptureScreen().pixels == before.pixels);
}

TEST_F(RenderTest, ATrailFollowsItsObjectAndRunsOut) {
    AddBackdrop(BLACK);
    const Ref<TrailRenderer> trail = ui.AddChild("Shuttle", {-300, 0}).Add<TrailRenderer>();
    trail->time = 0.5f;
    trail->startWidth = trail->endWidth = 40;
    // Sixty steps of 10 bring the object from -300 to 300. At sixty steps a second the trail keeps
    // the last thirty, so it reaches back to 0: 20 is lit and -20 is not.
    for (int i = 0; i < 60; ++i) {
        trail->node.Translate({10, 0, 0});
        Step();
    }
    const Image image = CaptureScreen();
    EXPECT_EQ(PixelAt(image, 20, 0), WHITE);
    EXPECT_EQ(PixelAt(image, 20, 25), BLACK);
    EXPECT_EQ(PixelAt(image, -20, 0), BLACK);

    StepSeconds(0.6f);
    EXPECT_EQ(PixelAt(CaptureScreen(), 295, 0), BLACK);
}

TEST_F(RenderTest, ParticlesPlayPauseAndEnd) {
    AddBackdrop(BLACK);
    const Ref<ParticleSystem> burst = AddParticles(ui, {.picture = pictures::WHITE,
                                                        .duration = 0.1f,
                                                        .burst = 5,
                                                        .shape = ParticleSettings::Shape::Box,
                                                        .speed = 200,
                                                        .size = 20,
                                                        .colors = {Color::Hex(RED)}});
    const Ref<ParticleSystem> stream =
        AddParticles(burst->node, {.loop = true, .rate = 20, .lifetime = 0.5f}, {200, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(burst->ParticleCount(), 5);
    EXPECT_NEAR(stream->ParticleCount(), 10, 1);

    burst->Pause();
    StepSeconds(2);
    // At speed 200 the particles had risen 100 in half a second, and the pause of 2 seconds has
    // held them there.
    EXPECT_EQ(PixelAt(CaptureScreen(), 0, 100), RED);
    burst->Play();
    StepSeconds(0.6f);
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_TRUE(stream->IsPlaying());

    // Stopping reaches the child too, but only ends its emission: live particles play out their
    // half second.
    burst->Stop();
    EXPECT_GT(stream->ParticleCount(), 0);
    StepSeconds(0.6f);
    EXPECT_FALSE(stream->IsPlaying());

    // False leaves the child out, while the burst runs from its start to 0.5 seconds.
    burst->Simulate(0.5f, false);
    EXPECT_EQ(burst->ParticleCount(), 5);
    EXPECT_EQ(stream->ParticleCount(), 0);
}

TEST_F(RenderTest, ADyingParticleBurstsWhereItDiedInItsColourAndShortenedLivesEndSooner) {
    AddBackdrop(BLACK);
    const Ref<ParticleSystem> rocket = AddParticles(ui, {.picture = pictures::WHITE,
                                                         .burst = 1,
                                                         .shape = ParticleSettings::Shape::Cone,
                                                         .coneAngle = 0,
                                                         .lifetime = 0.5f,
                                                         .speed = 400,
                                                         .size = 10,
                                                         .colors = {Color::Hex(RED)},
                                                         .worldSpace = true});
    const Ref<ParticleSystem> bang = AddParticles(
        ui,
        {.picture = pictures::WHITE, .playOnEnable = false, .lifetime = 1, .speed = 0, .size = 40, .worldSpace = true});
    rocket->onDeath = bang;
    rocket->onDeathBurst = 6;
    StepSeconds(0.3f);
    EXPECT_EQ(bang->ParticleCount(), 0);
    StepSeconds(0.3f);
    ASSERT_EQ(rocket->ParticleCount(), 0);
    ASSERT_EQ(bang->ParticleCount(), 6);
    // It rose about 200 units before it burst, and the bang is in its colour there.
    const Vec3 where = ui.ToLocal(bang->LiveParticles()[0].position);
    EXPECT_NEAR(where.y, 200, 16);
    EXPECT_EQ(PixelAt(CaptureScreen(), static_cast<int>(where.x), static_cast<int>(where.y)), RED);

    for (ParticleSystem::Particle& particle : bang->LiveParticles()) {
        // The rocket died at 0.5 and 0.6 seconds have passed, so 0.9 of the bang's one second is
        // left.
        EXPECT_NEAR(particle.RemainingLifetime(), 0.9f, 0.05f);
        particle.SetRemainingLifetime(0.1f);
    }
    StepSeconds(0.2f);
    EXPECT_EQ(bang->ParticleCount(), 0);
}

TEST_F(RenderTest, ACaptureIsSavedOrSaysThatItWasNot) {
    AddBlock(RED, {0, 300});
    const Image image = CaptureScreen();
    ASSERT_TRUE(image.SavePng(dataFolder.Path() + "/shot.png"));
    ASSERT_TRUE(image.SaveJpeg(dataFolder.Path() + "/shot.jpg"));
    EXPECT_TRUE(Image::Load(dataFolder.Path() + "/shot.png").value().pixels == image.pixels);
    // JPEG is lossy, so only a strong red is asked for. The block stands above the middle, so an
    // image stored upside down would fail as well.
    EXPECT_GT(PixelAt(Image::Load(dataFolder.Path() + "/shot.jpg").value(), 0, 300), 0xF00000u);
    // Writes to /dev/full fail as on a full disk; the other path lies in a folder that does not
    // exist.
    EXPECT_FALSE(image.SavePng("/dev/full"));
    EXPECT_FALSE(image.SaveJpeg(dataFolder.Path() + "/missing/shot.jpg"));
}

}  // namespace
}  // namespace brisken
