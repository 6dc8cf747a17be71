#include "engine/render/EdgeSmoother.h"

#include <initializer_list>

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace brisken {
namespace {

// One triangle that covers the screen.
constexpr const char* VERTEX_SOURCE = R"(
out vec2 place;
void main() {
    place = vec2(gl_VertexID & 2, (gl_VertexID << 1) & 2);
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* SHARED_SOURCE = R"(
uniform sampler2D frame;
uniform vec2 pixel;
in vec2 place;
out vec4 result;
const float MIN_CONTRAST = 0.07;

vec4 At(vec2 offset) {
    return texture(frame, place + offset * pixel);
}
float Luma(vec4 color) {
    return dot(color.rgb, vec3(0.35, 0.5, 0.15));
}
)";

// Copies the frame, and notes in the depth buffer which few pixels lie on an edge. A software renderer runs both sides
// of a branch, but skips what fails the depth test. Derivatives see the edges within each block of 2 x 2 pixels, and
// the neighbour beyond each corner those round it.
constexpr const char* FIND_SOURCE = R"(
const float MAX_MARKED_ALPHA = 0.95;
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 own = texelFetch(frame, at, 0);
    vec4 beyond = texelFetch(frame, clamp(at + (at & 1) * 2 - 1, ivec2(0), ivec2(1.0 / pixel - 0.5)), 0);
    float luma = Luma(own);
    float contrast = max(fwidth(luma), abs(Luma(beyond) - luma));
    float alpha = min(beyond.a, own.a - fwidth(own.a));
    gl_FragDepth = contrast > MIN_CONTRAST && alpha < MAX_MARKED_ALPHA ? 1.0 : 0.0;
    result = vec4(own.rgb, 1.0);
})";

// A pixel follows its edge both ways to the next steps, and takes as much of its neighbour across the edge as a
// straight line between the steps would cover.
constexpr const char* BLEND_SOURCE = R"(
// How far the edge runs that way, and how the brightness on it has changed there.
vec2 FollowEdge(vec2 start, vec2 along, float level, float tolerance) {
    vec2 end = vec2(1.0, Luma(At(start + along)) - level);
    for (float reach = 2.5; reach < 12.0 && abs(end.y) < tolerance; reach = reach * 1.5 + 0.75) {
        end = vec2(reach, Luma(At(start + along * reach)) - level);
    }
    return end;
}

void main() {
    float luma = Luma(At(vec2(0)));
    vec4 sides = vec4(Luma(At(vec2(-1, 0))), Luma(At(vec2(1, 0))), Luma(At(vec2(0, -1))), Luma(At(vec2(0, 1)))) - luma;
    vec2 corners = vec2(Luma(At(vec2(0.5, 0.5))) - Luma(At(vec2(-0.5, -0.5))), Luma(At(vec2(0.5, -0.5))) - Luma(At(vec2(-0.5, 0.5))));
    bool isUpright = abs(sides.x + sides.y) + 2.0 * abs(corners.x + corners.y) > abs(sides.z + sides.w) + 2.0 * abs(corners.x - corners.y);
    vec2 pair = isUpright ? sides.xy : sides.zw;
    vec2 along = isUpright ? vec2(0, 1) : vec2(1, 0);
    bool isBefore = abs(pair.x) > abs(pair.y);
    vec2 across = isBefore ? -along.yx : along.yx;
    float rise = isBefore ? pair.x : pair.y;

    vec2 back = FollowEdge(across * 0.5, -along, luma + rise * 0.5, abs(rise) * 0.22);
    vec2 ahead = FollowEdge(across * 0.5, along, luma + rise * 0.5, abs(rise) * 0.22);
    vec2 nearer = back.x < ahead.x ? back : ahead;
    float share = nearer.y * rise > 0.0 ? 0.5 - nearer.x / (back.x + ahead.x) : 0.0;

    // Slanting edges and single pixels have no run to follow.
    float lone = min(abs(dot(sides, vec4(0.25))) / max(abs(rise), MIN_CONTRAST), 1.0);
    result = vec4(At(across * max(share, min(lone * lone * 1.2, 0.4))).rgb, 1.0);
})";

}  // namespace

EdgeSmoother::EdgeSmoother()
    : find("", VERTEX_SOURCE, (std::string(SHARED_SOURCE) + FIND_SOURCE).c_str()),
      blend("", VERTEX_SOURCE, (std::string(SHARED_SOURCE) + BLEND_SOURCE).c_str()) {}

void EdgeSmoother::Draw(const Texture& frame, int width, int height) const {
    glBindTexture(GL_TEXTURE_2D, frame.Id());
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glViewport(0, 0, width, height);
    for (GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL}) glDisable(feature);
    glEnable(GL_DEPTH_TEST);

    const auto run = [&](const Shader& shader, GLenum depthTest, bool writesDepth) {
        shader.Use();
        glUniform2f(shader.Uniform("pixel"), 1.f / static_cast<float>(width), 1.f / static_cast<float>(height));
        glDepthFunc(depthTest);
        glDepthMask(writesDepth);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    };
    run(find, GL_ALWAYS, true);
    run(blend, GL_LEQUAL, false);
}

}  // namespace brisken
