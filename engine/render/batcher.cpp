/*
 * Quads go in through `add`, which turns each into two triangles and files them in a batch whose
 * state matches. `flush` then draws the batches in order, one call each, and starts again from
 * none. A shader program is built the first time a batch needs its combination of mask count and
 * texturing. Clipping is left to the scissor, while masks multiply their alpha into the colour in
 * the fragment shader. `add` makes no OpenGL calls, but `flush` and the destructor need the
 * context to be current.
 */
#include "engine/render/batcher.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <stdexcept>

namespace kitchen {
namespace {

// `view` has its low corner in xy and its size in zw, so the low corner lands on -1 and the high
// one on 1. Each mask has two rows of an affine map, whose dot products with (x, y, 1) give the
// point in the mask's unit square.
constexpr const char* vertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform vec4 view;
varying vec2 vUv;
varying vec4 vColor;
#if MASKS > 0
uniform vec3 maskRows[2 * MASKS];
varying vec2 vMask[MASKS];
#endif
void main() {
    vUv = uv;
    vColor = color;
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i)
        vMask[i] = vec2(dot(maskRows[2 * i], vec3(position, 1.0)), dot(maskRows[2 * i + 1], vec3(position, 1.0)));
#endif
    gl_Position = vec4((position - view.xy) / view.zw * 2.0 - 1.0, 0.0, 1.0);
})";

// `coverage` is 0 outside the mask's unit square, where the lookup would otherwise read edge
// pixels or whatever lies beside the mask's area. The masks are written out one by one, so a
// higher `mostMasks` needs another block here and another unit in `programFor`.
constexpr const char* fragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D pictures[1 + MASKS];
varying vec2 vUv;
varying vec4 vColor;
#if MASKS > 0
uniform vec4 maskAreas[MASKS];
varying vec2 vMask[MASKS];
float coverage(sampler2D mask, vec4 area, vec2 at) {
    vec2 inside = step(abs(at - 0.5), vec2(0.5));
    return inside.x * inside.y * texture2D(mask, area.xy + at * area.zw).a;
}
#endif
void main() {
    vec4 color = vColor;
#if TEXTURED
    color *= texture2D(pictures[0], vUv);
#endif
#if MASKS > 0
    color *= coverage(pictures[1], maskAreas[0], vMask[0]);
#endif
#if MASKS > 1
    color *= coverage(pictures[2], maskAreas[1], vMask[1]);
#endif
    gl_FragColor = color;
})";

void attachShader(GLuint program, GLenum kind, const char* source, const Batcher::State& state) {
    // The version line has to come first, and the defines before the code that tests them.
    const std::string text = fmt::format("#version 100\n#define MASKS {}\n#define TEXTURED {:d}\n{}", state.maskCount,
                                         state.texture != 0, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader; it lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
}

} // namespace

Batcher::Batcher() = default;

Batcher::~Batcher() {
    for (const Program& program : programs_) glDeleteProgram(program.id);
}

const Batcher::Program& Batcher::programFor(const State& state) {
    // Two slots for each mask count: no mask and no texture gives 0, two masks with a texture give
    // 5, the last.
    Program& program = programs_[size_t(2 * state.maskCount + (state.texture != 0))];
    if (program.id) return program;

    const GLuint id = glCreateProgram();
    attachShader(id, GL_VERTEX_SHADER, vertexShader, state);
    attachShader(id, GL_FRAGMENT_SHADER, fragmentShader, state);
    // Bindings count only from the next link, so they come before it. `flush` sets up slots 0 to 2
    // once and relies on them for every program.
    for (GLuint slot = 0; const char* name : {"position", "uv", "color"}) glBindAttribLocation(id, slot++, name);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512]{};
        glGetProgramInfoLog(id, sizeof reason, nullptr, reason);
        throw std::runtime_error(fmt::format("OpenGL ES refuses the shaders: {}", reason));
    }
    glUseProgram(id);
    constexpr GLint units[]{0, 1, 2};
    glUniform1iv(glGetUniformLocation(id, "pictures"), 1 + state.maskCount, units);
    // A uniform that the defines leave out gets location -1, and OpenGL ignores what is set there.
    return program = {id, glGetUniformLocation(id, "view"), glGetUniformLocation(id, "maskRows"),
                      glGetUniformLocation(id, "maskAreas")};
}

Batcher::Batch& Batcher::batchFor(const State& state, Rect bounds) {
    // A quad may join an earlier batch as long as it touches nothing that is drawn in between.
    for (size_t i = batchCount_; i-- > 0;) {
        // An equal state is tested before the overlap, because quads within one batch keep their
        // order and may cover each other. The joined bounds can include gaps; that may cost an
        // extra batch but does not upset the order.
        Batch& batch = batches_[i];
        if (batch.state == state) {
            batch.bounds = batch.bounds.joined(bounds);
            return batch;
        }
        if (batch.bounds.overlaps(bounds)) break;
    }
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    // The reference holds only until the next batch is added, since growing the vector can move
    // them all.
    Batch& batch = batches_[batchCount_++];
    batch.state = state;
    batch.bounds = bounds;
    batch.vertices.clear();
    return batch;
}

void Batcher::add(const State& state, const Affine& place, Rect rect, Rect uv, Color color) {
    // The colour is multiplied by alpha here, to suit the blend function in `flush`: red at alpha
    // 0.5 goes in as (0.5, 0, 0, 0.5).
    const float a = clamp01(color.a);
    const std::array tint{toByte(color.r * a), toByte(color.g * a), toByte(color.b * a), toByte(a)};
    // What the scissor will cut off cannot touch anything, so only the clipped bounds count for
    // the overlap.
    auto& vertices = batchFor(state, place.bounds(rect).clipped(state.clip)).vertices;
    for (Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
        vertices.push_back({place(rect.at(corner)), uv.at(corner), tint});
}

int Batcher::flush(Rect view, Rect viewport) {
    glViewport(GLint(viewport.x), GLint(viewport.y), GLsizei(viewport.width), GLsizei(viewport.height));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (GLuint slot = 0; slot < 3; ++slot) glEnableVertexAttribArray(slot);
    // Corners are rounded, not sizes, so two clips that share an edge on the canvas also share it
    // in pixels.
    const auto toPixel = [&](Vec2 point) { return IVec2(glm::round(viewport.at((point - view.low()) / view.size()))); };

    for (const auto& [state, bounds, vertices] : std::span(batches_).first(batchCount_)) {
        const Program& program = programFor(state);
        glUseProgram(program.id);
        glUniform4f(program.view, view.x, view.y, view.width, view.height);

        std::array<std::array<float, 6>, mostMasks> rows{};
        std::array<Rect, mostMasks> areas{};
        for (size_t i = 0; i < size_t(state.maskCount); ++i) {
            const auto& [region, map] = state.masks[i];
            // The axes and the origin are the columns of the map, while the shader wants its rows.
            rows[i] = {map.xAxis.x, map.yAxis.x, map.origin.x, map.xAxis.y, map.yAxis.y, map.origin.y};
            areas[i] = region.uv;
            glActiveTexture(GLenum(GL_TEXTURE1 + i));
            glBindTexture(GL_TEXTURE_2D, region.texture);
        }
        glUniform3fv(program.maskRows, 2 * state.maskCount, rows[0].data());
        glUniform4fv(program.maskAreas, state.maskCount, &areas[0].x);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, state.texture);

        const IVec2 low = toPixel(state.clip.low()), high = toPixel(state.clip.high());
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        state.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        // With no array buffer bound, these are plain memory addresses that `glDrawArrays` reads,
        // so the vertices must stay put until then. Each batch holds at least one quad, as `add`
        // fills it right after `batchFor`.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].uv);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].color);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    }
    // The scissor limits `glClear` too, so left on it would confine the clearing of the next
    // picture.
    glDisable(GL_SCISSOR_TEST);
    const size_t calls = batchCount_;
    batchCount_ = 0;
    return int(calls);
}

} // namespace kitchen
