/*
 * Draws one batch of the draw list as a toon-shaded body with an optional outline hull. Draw picks
 * shader features from the material, sets the GL state and runs up to five passes; before a pass
 * that needs another shader or opacity it calls Use, which selects the program and uploads its
 * uniforms. Programs are compiled on first use and kept for each combination of features. The
 * order of the passes matters, since the later ones rely on the depth that the earlier ones left.
 */
#include "engine/render/MeshPainter.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <glm/mat3x3.hpp>

#include "engine/render/DeviceMesh.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace brisken {
namespace {

// Toward the light: high over the near player's left shoulder on the desk. A panel's light is Light's to give.
constexpr Vec3 LIGHT_3D{-0.38f, 0.80f, -0.46f};

// A thinner outline would break up into dots.
constexpr float MIN_OUTLINE_PIXELS = 1.2f;
constexpr float MAX_OUTLINE_GROWTH = 2;

// Everything that can be is done for each vertex: in software, the fragments are what costs.
constexpr const char* VERTEX_SOURCE = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 paint;
layout(location = 4) in float tint;
uniform mat4 toClip;
uniform mat3 toNormal;
uniform vec3 light;
uniform vec4 shine;
uniform vec4 tints[TINT_COUNT];
uniform vec2 textureOffset;
uniform float outline;
uniform vec2 blending;  // whether the paint's alpha counts, and how much of it is written
out vec4 color;
out vec2 texel;
out float facing;
out vec3 direction;
void main() {
    bool isHull = int(tint) == OUTLINE_TINT;
    gl_Position = toClip * vec4(isHull ? position + normal * outline : position, 1.0);
    vec4 straight = paint * tints[int(tint)];
    color = vec4(straight.rgb * (255.0 / 127.0), blending.y) * mix(1.0, min(straight.a, 1.0), blending.x);
    texel = vec2(uv.x + textureOffset.x, 1.0 - uv.y - textureOffset.y);
    vec3 turned = toNormal * normal;
    direction = isHull ? -shine.xyz : turned * inversesqrt(dot(turned, turned) + 1e-20);
    facing = isHull ? 1.0 : dot(direction, light);
})";

// Light falls in three flat steps, with Band as a narrow ramp between them, 1/24 wide for the
// shading. At `lit` 0.3 the first band is 1 and the second 0, which gives HALF_LIGHT. The vertex
// shader hands a hull a `facing` of 1 and a direction opposite to the highlight's, so an outline
// drawn together with its body gets neither shade nor gloss.
constexpr const char* FRAGMENT_SOURCE = R"(
uniform sampler2D picture;
uniform vec3 lightColor;
uniform vec2 blending;
uniform vec4 shine;
in vec4 color;
in vec2 texel;
in float facing;
in vec3 direction;
out vec4 result;
const vec3 SHADE = vec3(0.75, 0.71, 0.77);
const vec3 HALF_LIGHT = vec3(0.92, 0.90, 0.90);
float Band(float value, float edge, float sharpness) {
    return clamp((value - edge) * sharpness + 0.5, 0.0, 1.0);
}
void main() {
    result = color;
#if TEXTURED
    result *= texture(picture, texel);
#endif
#if LIT
    float lit = TWO_SIDED == 1 && !gl_FrontFacing ? -facing : facing;
    result.rgb *= SHADE + (HALF_LIGHT - SHADE) * Band(lit, 0.08, 24.0) + (1.0 - HALF_LIGHT) * Band(lit, 0.54, 24.0);
    result.rgb *= lightColor;
#endif
#if GLOSSY
    float highlight = Band(dot(normalize(direction), shine.xyz), 0.965, 150.0) * shine.w;
    result.rgb = mix(result.rgb, vec3(mix(1.0, result.a, blending.x)), highlight);
#endif
})";

// A sampler overrides the texture's own settings, so one texture can repeat in one material and be
// clamped in another. In software only the nearest mipmap level is read, which saves blending two.
GLuint MakeSampler(GLint wrap, bool isSoftware) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                        isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    return sampler;
}

// Widens the outline, in mesh units, to reach the minimum on screen, but at most to twice the
// material's width. For a width of 0.02: at 100 pixels per unit it stays 0.02, at 40 it becomes
// 0.03, and at 20 it would need 0.06 but stops at 0.04.
float OutlineWidth(const MeshRenderer& renderer, const View& view) {
    const Vec3 scale = renderer.node.Scale();
    const float pixelsPerUnit = view.PixelsPerUnit(renderer.node.Position()) *
                                std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const float width = renderer.material.outline;
    return math::Clamp(MIN_OUTLINE_PIXELS / pixelsPerUnit, width, width * MAX_OUTLINE_GROWTH);
}

}  // namespace

// The features become constants ahead of the source, so a variant holds no code for what it lacks:
// 3 compiles with TEXTURED and LIT. `shader` is declared before the locations and so exists when
// they are looked up.
MeshPainter::Program::Program(int features)
    : shader(fmt::format("#define TEXTURED {:d}\n#define LIT {:d}\n#define GLOSSY {:d}\n#define TWO_SIDED {:d}\n"
                         "#define TINT_COUNT {}\n#define OUTLINE_TINT {}\n",
                         (features & TEXTURED) != 0, (features & LIT) != 0, (features & GLOSSY) != 0,
                         (features & TWO_SIDED) != 0, DeviceMesh::TINT_COUNT, DeviceMesh::OUTLINE_TINT),
             VERTEX_SOURCE, FRAGMENT_SOURCE),
      toClip(shader.Uniform("toClip")),
      toNormal(shader.Uniform("toNormal")),
      light(shader.Uniform("light")),
      lightColor(shader.Uniform("lightColor")),
      shine(shader.Uniform("shine")),
      tints(shader.Uniform("tints")),
      textureOffset(shader.Uniform("textureOffset")),
      outline(shader.Uniform("outline")),
      blending(shader.Uniform("blending")) {}

MeshPainter::MeshPainter(bool isSoftware)
    : marksPixels(isSoftware),
      repeatSampler(MakeSampler(GL_REPEAT, isSoftware)),
      clampSampler(MakeSampler(GL_CLAMP_TO_EDGE, isSoftware)) {}

MeshPainter::~MeshPainter() {
    glDeleteSamplers(1, &repeatSampler);
    glDeleteSamplers(1, &clampSampler);
}

// Uniforms belong to a program, so all of them are set again on each call. `opacity` scales the
// alpha of every tint, the outline's included.
void MeshPainter::Use(int features, const DrawList::Batch& batch, const DrawList& list, float opacity) {
    if (!programs[features]) programs[features].emplace(features);
    const Program& program = *programs[features];
    program.shader.Use();

    const View& view = list.view;
    const Material& material = batch.renderer->material;
    const glm::mat3& basis = batch.renderer->node.Basis();
    const Vec3 position = batch.renderer->node.Position();
    // The columns of the object-to-clip matrix: the three axes go through as directions, the
    // position as a point.
    const glm::vec4 toClip[] = {view.DirectionToClip(basis[0]), view.DirectionToClip(basis[1]),
                                view.DirectionToClip(basis[2]), view.ToClip(position)};
    glUniformMatrix4fv(program.toClip, 1, GL_FALSE, &toClip[0].x);

    // The cofactors turn normals as the inverse would, and exist at any scale.
    const float handedness = math::Sign(math::Dot(math::Cross(basis[0], basis[1]), basis[2]));
    const Vec3 toNormal[] = {math::Cross(basis[1], basis[2]) * handedness, math::Cross(basis[2], basis[0]) * handedness,
                             math::Cross(basis[0], basis[1]) * handedness};
    glUniformMatrix3fv(program.toNormal, 1, GL_FALSE, &toNormal[0].x);
    // Meshes wind clockwise seen from outside and a mirrored node reverses that, so the front face
    // has to follow or culling would remove the wrong side.
    glFrontFace(handedness > 0 ? GL_CW : GL_CCW);

    const Light::Lighting lighting =
        list.is2D ? Light::InPanel(batch.renderer->node) : Light::Lighting{LIGHT_3D, colors::WHITE};
    const Vec3 light = lighting.direction;
    // Taken once at the object's position, so the whole mesh shares one highlight direction.
    const Vec3 halfway = math::Normalized(light + view.TowardCamera(position));
    glUniform3fv(program.light, 1, &light.x);
    glUniform3f(program.lightColor, lighting.color.r, lighting.color.g, lighting.color.b);
    glUniform4f(program.shine, halfway.x, halfway.y, halfway.z, material.gloss);

    Color tints[DeviceMesh::TINT_COUNT];
    for (int slot = 0; slot < Paint::PALETTE_SIZE; ++slot) tints[slot] = material.palette[slot] * material.color;
    tints[DeviceMesh::FIXED_TINT] = material.color;
    // The outline takes only the alpha of the material's colour: it fades with the body but is not
    // tinted by it.
    tints[DeviceMesh::OUTLINE_TINT] = material.outlineColor * colors::WHITE.WithAlpha(material.color.a);
    for (Color& tint : tints) tint.a *= opacity;
    glUniform4fv(program.tints, DeviceMesh::TINT_COUNT, &tints[0].r);
    // Colours are premultiplied, so writing no alpha leaves the background whole and makes the
    // blend additive: white at alpha 0.5 over 0.4 gives 0.9, against 0.7 with alpha written.
    // Opaque pixels write alpha 0 when marking, otherwise 1.
    const bool writesAlpha = batch.blended ? material.blend != Blend::Additive : !marksPixels;
    glUniform2f(program.blending, batch.blended ? 1 : 0, writesAlpha ? 1 : 0);
    glUniform2fv(program.textureOffset, 1, &material.textureOffset.x);
    glUniform1f(program.outline, OutlineWidth(*batch.renderer, view));
}

int MeshPainter::Draw(const DrawList::Batch& batch, const DrawList& list) {
    const Material& material = batch.renderer->material;
    int features = batch.texture ? TEXTURED : 0;
    // Gloss and two-sided shading count only for a lit material.
    if (material.lit) features |= LIT | (material.gloss > 0 ? GLOSSY : 0) | (material.doubleSided ? TWO_SIDED : 0);
    Use(features, batch, list);
    if (batch.texture) {
        glBindTexture(GL_TEXTURE_2D, batch.texture->Id());
        glBindSampler(0, material.clampTexture ? clampSampler : repeatSampler);
    }
    glEnable(GL_DEPTH_TEST);
    // When marking, a blended pixel only fades the alpha already there: 0.25 over 1 leaves 0.75.
    // Otherwise coverage adds up: 0.25 over 0.5 gives 0.625.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, marksPixels ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    (material.doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
    (batch.blended ? glEnable : glDisable)(GL_BLEND);
    (batch.blended ? glEnable : glDisable)(GL_POLYGON_OFFSET_FILL);

    // A textured, outlined, blended mesh with `hiddenAlpha` takes the most: two hidden draws, one
    // for depth, then body and hull, five in all.
    int calls = 0;
    const auto draw = [&](DeviceMesh::Part part) {
        batch.mesh->Draw(part);
        ++calls;
    };
    const bool isOutlined = material.outline > 0;
    if (material.hiddenAlpha > 0 && batch.blended) {
        glDepthMask(GL_FALSE);
        // Passes only where something nearer is already drawn. This comes before the mesh lays
        // down its own depth, which would otherwise count as standing in front.
        glDepthFunc(GL_GREATER);
        Use(0, batch, list, material.hiddenAlpha);
        if (isOutlined) draw(DeviceMesh::Part::Hull);
        draw(DeviceMesh::Part::Body);
        // Equal depths must pass, or the body would fail against its own depth from the pass
        // below.
        glDepthFunc(GL_LEQUAL);
        // The hidden pass left the plain program active, with faded tints.
        Use(features, batch, list);
    }
    if (isOutlined && batch.blended) {
        // Its depth goes first, or the hull would show through it.
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        draw(DeviceMesh::Part::Body);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    glDepthMask(!batch.blended);

    // A textured body needs its own program, and a double-sided one has culling off while the hull
    // is drawn with culling on. Otherwise one call draws both.
    const bool isHullApart = isOutlined && (batch.texture || material.doubleSided);
    draw(isOutlined && !isHullApart ? DeviceMesh::Part::Both : DeviceMesh::Part::Body);
    if (isHullApart) {
        Use(0, batch, list);
        glEnable(GL_CULL_FACE);
        draw(DeviceMesh::Part::Hull);
    }
    return calls;
}

}  // namespace brisken
