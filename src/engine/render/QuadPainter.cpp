/*
 * Draws quads, textured or plain, out of one streamed vertex buffer. Upload copies the vertices of
 * a draw list to the device and sees to it that there are enough indices; Draw then picks the
 * shader for a batch and draws its range of that buffer. An Upload with vertices replaces those of
 * the one before, so the batches of one list must be drawn before the next list is uploaded.
 */
#include "engine/render/QuadPainter.h"

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace brisken {
namespace {

constexpr const char* VERTEX_SOURCE = R"(
layout(location = 0) in vec4 clip;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 texel;
out vec4 tint;
void main() {
    gl_Position = clip;
    texel = uv;
    tint = color;
})";

constexpr const char* FRAGMENT_SOURCE = R"(
uniform sampler2D picture;
in vec2 texel;
in vec4 tint;
out vec4 result;
void main() {
    result = tint * SAMPLE;
})";

// In the order of Variant, which indexes it. A coverage texture has its value in red, and that
// scales all four channels of the tint, as premultiplied colours need.
constexpr const char* VARIANT_DEFINES[] = {"#define SAMPLE 1.0\n", "#define SAMPLE texture(picture, texel)\n",
                                           "#define SAMPLE texture(picture, texel).r\n"};

constexpr uint32_t QUAD_INDICES[] = {0, 1, 2, 0, 2, 3};

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so that 255 reaches the shader as 1; floats go as they are.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                          reinterpret_cast<void*>(offset));
}

}  // namespace

QuadPainter::QuadPainter() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array records this binding, so Upload must bind the array before it fills the
    // index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeAttribute(0, 4, GL_FLOAT, offsetof(DrawList::Vertex, clip));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
}

QuadPainter::~QuadPainter() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void QuadPainter::Upload(std::span<const DrawList::Vertex> vertices) {
    if (vertices.empty()) return;
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);

    const size_t quads = vertices.size() / 4;
    if (quads <= indexedQuads) return;
    // Room for twice as many, so that slow growth seldom rebuilds them: 100 quads make 1200
    // indices.
    indexedQuads = quads * 2;
    std::vector<uint32_t> indices;
    for (uint32_t quad = 0; quad < indexedQuads; ++quad) {
        for (uint32_t corner : QUAD_INDICES) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
}

void QuadPainter::Draw(const DrawList::Batch& batch, bool depthTested) {
    Variant variant = PLAIN;
    if (batch.texture) {
        variant = batch.texture->GetFormat() == Texture::Format::Color ? COLOR : COVERAGE;
        glBindTexture(GL_TEXTURE_2D, batch.texture->Id());
    }
    if (!shaders[variant]) shaders[variant].emplace(VARIANT_DEFINES[variant], VERTEX_SOURCE, FRAGMENT_SOURCE);
    shaders[variant]->Use();

    // A sampler object left on the unit would override the texture's own filtering.
    glBindSampler(0, 0);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    (depthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
    (depthTested ? glEnable : glDisable)(GL_POLYGON_OFFSET_FILL);
    (batch.blended ? glEnable : glDisable)(GL_BLEND);
    glBindVertexArray(vertexArray);
    // Six indices of four bytes a quad: firstVertex 8 and vertexCount 12 start at byte 48 and draw
    // 18 indices.
    glDrawElements(GL_TRIANGLES, batch.vertexCount / 4 * std::ssize(QUAD_INDICES), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstVertex / 4 * sizeof QUAD_INDICES));
}

}  // namespace brisken
