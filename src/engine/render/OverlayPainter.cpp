/*
 * Paints overlay draw lists with signed-distance shaders, so that curved and sloping edges are
 * smoothed in the fragment stage without multisampling. The constructor compiles one shader source
 * once for each shading and records the vertex layout. PaintWorld and PaintScreen choose a matrix
 * and pass each list to Paint, which refills one shared pair of buffers and draws the list's
 * batches in order. Colours are premultiplied by alpha from the vertices to the blending, and a
 * change to one of these stages has to be matched in the others.
 */
#include "engine/render/OverlayPainter.h"

#include <fmt/core.h>

#include "engine/render/TextureUploads.h"

namespace forecourt {
namespace {

// A software renderer pays for every branch, taken or not, so each shading is a program of its own.
constexpr const char* shadingNames[] = {"FLAT", "SPRITE", "BOX", "SHADOW", "PICTURE", "ARC"};

// Coverage divides a distance by the size of a pixel in local units and gives 0.5 right on the
// edge. At two pixels per unit the derivatives are (0.5, 0) and (0, 0.5), so the factor is 2, and
// a point 0.125 units outside gets 0.5 - 0.25 = 0.25. With y down, `corners` runs top left, top
// right, bottom right, bottom left. `extent.xy` is half the size of a box, but the inner and outer
// radius of an arc.
constexpr const char* shader = R"(
VARYING vec2 local, uv;
VARYING vec4 color;
flat VARYING vec4 borderColor, corners, wedge;
flat VARYING vec3 extent, detail;

#ifdef VERTEX
uniform mat4 toClip;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inLocal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inBorderColor;
layout(location = 5) in vec3 inExtent;
layout(location = 6) in vec4 inCorners;
layout(location = 7) in vec3 inDetail;

void main() {
    gl_Position = toClip * vec4(inPosition, 0, 1);
    local = inLocal;
    uv = inUv;
    color = inColor;
    borderColor = inBorderColor;
    extent = inExtent;
    corners = inCorners;
    detail = inDetail;
#if defined(PICTURE) || defined(ARC)
    wedge = vec4(sin(inDetail.x), -cos(inDetail.x), sin(inDetail.y), cos(inDetail.y));
#endif
}
#else
uniform sampler2D picture;
out vec4 result;

// Distances are to the edge of a shape, and negative inside it.
float Coverage(float distance) {
    vec4 pixel = vec4(dFdx(local), dFdy(local));
    return clamp(0.5 - distance * inversesqrt(dot(pixel, pixel) * 0.5), 0.0, 1.0);
}

float BoxDistance(vec2 point) {
    vec2 side = point.x < 0.0 ? corners.xw : corners.yz;
    float radius = point.y < 0.0 ? side.x : side.y;
    vec2 beyond = abs(point) - extent.xy + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

// The point with the wedge's middle along y, folded onto one half.
vec2 InWedge() { return vec2(abs(local.x * wedge.y - local.y * wedge.x), dot(local, wedge.xy)); }
float BeyondWedge() { return dot(InWedge(), vec2(wedge.w, -wedge.z)); }
float WedgeDistance() {
    vec2 point = InWedge();
    return sign(BeyondWedge()) * length(point - wedge.zw * max(dot(point, wedge.zw), 0.0)) + detail.z;
}

vec4 Textured() {
    vec4 texel = texture(picture, uv);
    return color * vec4(texel.rgb * texel.a, texel.a);
}

vec4 Boxed(vec4 inside) {
    float distance = BoxDistance(local);
    vec4 border = borderColor + inside * (1.0 - borderColor.a);
    float inner = Coverage(distance + extent.z);
    return inside * inner + border * (Coverage(distance) - inner);
}

void main() {
#if defined(FLAT)
    result = color;
#elif defined(SPRITE)
    result = Textured();
#elif defined(BOX)
    result = Boxed(color);
#elif defined(PICTURE)
    result = Boxed(Textured()) * Coverage(WedgeDistance());
#elif defined(SHADOW)
    float shade = 1.0 - smoothstep(-detail.z, detail.z, BoxDistance(local - detail.xy));
    result = color * shade * (1.0 - Coverage(BoxDistance(local)));
#elif defined(ARC)
    float middle = (extent.x + extent.y) * 0.5, halfWidth = extent.y - middle, radius = length(local);
    float ring = extent.x > 0.0 ? abs(radius - middle) - halfWidth : radius - extent.y;
    float rounded = BeyondWedge() > 0.0 ? distance(InWedge(), wedge.zw * middle) - halfWidth : ring;
    result = color * Coverage(extent.z > 0.0 ? rounded : max(ring, WedgeDistance()));
#endif
}
#endif
)";

// The vertex array and the vertex buffer must both be bound, because glVertexAttribPointer records
// the buffer bound at the time of the call.
void DescribeVertex() {
    using Vertex = Overlay::Vertex;
    // A row's place in the table is its attribute location, so rows have to stay in the order of
    // the shader's `layout(location = ...)` lines.
    const struct {
        int count;
        GLenum type;
        std::size_t offset;
    } attributes[] = {{2, GL_FLOAT, offsetof(Vertex, position)},
                      {2, GL_FLOAT, offsetof(Vertex, local)},
                      {2, GL_FLOAT, offsetof(Vertex, uv)},
                      {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                      {4, GL_UNSIGNED_BYTE, offsetof(Vertex, borderColor)},
                      {3, GL_FLOAT, offsetof(Vertex, extent)},
                      {4, GL_FLOAT, offsetof(Vertex, corners)},
                      {3, GL_FLOAT, offsetof(Vertex, detail)}};
    for (GLuint location = 0; const auto& [count, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // Whatever is not a float is normalized: a colour byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    }
}

}  // namespace

// The define goes ahead of the shared source, where it selects one branch of the fragment stage's
// `main`; "ARC" yields `#define ARC`.
OverlayPainter::Program::Program(const char* shading) : program({fmt::format("#define {}\n", shading), shader}) {}

OverlayPainter::OverlayPainter(TextureUploads& textures) : textures(textures) {
    // Paint indexes `programs` with the value of `Overlay::Shading`, so the names must keep the
    // order of that enum.
    for (const char* shading : shadingNames) programs.emplace_back(shading);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // This binding is stored in the vertex array, unlike the GL_ARRAY_BUFFER one, so it has to
    // happen while the vertex array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    DescribeVertex();
    glBindVertexArray(0);
}

// Called once for each value of `held`, since the held overlays need another projection and a
// cleared depth buffer. The order of InWorld() is kept within each call.
void OverlayPainter::PaintWorld(const Overlays& overlays, bool held, const Mat4& worldToClip) {
    // A sign may lie right on its wall.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative values pull only the depth towards the viewer, by the slope of the surface plus two
    // of the smallest depth steps; the position on the screen stays the same.
    glPolygonOffset(-1, -2);
    for (const WorldOverlay& flat : overlays.InWorld())
        if (flat.isHeld == held) Paint(flat.overlay, worldToClip * flat.toWorld, flat.isDepthTested);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void OverlayPainter::PaintScreen(const Overlays& overlays) {
    const Vec2 size = overlays.GetView().size;
    // Maps pixels with y down to clip space. On a screen of 800 by 600, (0, 0) lands on (-1, 1)
    // and (800, 600) on (800 * 2 / 800 - 1, 1 - 600 * 2 / 600) = (1, -1).
    Paint(overlays.screen, Compose({-1, 1, 0}, {}, {2 / size.x, -2 / size.y, 1}), /*isDepthTested=*/false);
}

void OverlayPainter::Paint(const Overlay& overlay, const Mat4& toClip, bool isDepthTested) {
    if (overlay.IsEmpty()) return;
    if (!isDepthTested) glDisable(GL_DEPTH_TEST);
    // Overlays test depth but never write it, so that coplanar shapes of one list can cover each
    // other in drawing order.
    glDepthMask(GL_FALSE);
    // An overlay shows from behind too, and whichever way its matrix turns the winding.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Must come before the index buffer is filled, or the binding of that buffer would change in
    // some other vertex array.
    glBindVertexArray(vertexArray);
    gl::Fill(GL_ARRAY_BUFFER, vertexBuffer, overlay.Vertices(), GL_STREAM_DRAW);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, overlay.Indexes(), GL_STREAM_DRAW);

    // In bytes, as glDrawElements wants it. Batches lie back to back in the index buffer: after
    // batches of 6 and 12 indexes the third starts at 18 * 4 = 72.
    std::size_t offset = 0;
    for (const auto& [shading, texture, indexCount] : overlay.Batches()) {
        const auto& [program, toClipUniform] = programs[static_cast<std::size_t>(shading)];
        program.Use();
        glUniformMatrix4fv(toClipUniform, 1, GL_FALSE, &toClip[0][0]);
        // The other shadings never sample `picture`, so their batches need no valid texture.
        if (shading == Overlay::Shading::Sprite || shading == Overlay::Shading::Picture) textures.Bind(texture, 0);
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
        offset += indexCount * sizeof(std::uint32_t);
    }

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace forecourt
