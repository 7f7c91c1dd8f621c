/*
 * Lays outlines and a blur over a finished picture, by passes that cover a whole target with one
 * triangle. For outlines, the silhouettes are first painted flat into a mask, and `Trace` then
 * blends a widened ring of that mask onto the picture, within a scissor around what was outlined.
 * The blur shrinks the picture, smears it along each axis in turn and copies it back.
 */
#include "engine/render/ScreenEffects.h"

#include "engine/math/Rect.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshPainter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Shaders.h"

namespace forecourt {
namespace {

/// As a share of the picture's height.
constexpr float outlineWidth = .005f;
constexpr int blurredRows = 180;

/// The part of the picture that a box can cover, each side from 0 to 1.
Rect Projected(const Bounds& box, const Mat4& worldToClip) {
    const Rect whole{Vec2(0), Vec2(1)};
    // Starts inside out, so that the first corner within the picture sets both sides.
    Rect covered{Vec2(1), Vec2(0)};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose min or max for x, y and z: 5 is max x, min y, max z.
        const Vec4 clip =
            worldToClip * Vec4(glm::mix(box.min, box.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2)), 1);
        // Dividing by such a w would mirror the corner to the wrong side, so the box is taken to
        // cover everything.
        if (clip.w <= 0) return whole;
        const Vec2 point = Vec2(clip) / clip.w * .5f + .5f;
        covered = {glm::min(covered.min, point), glm::max(covered.max, point)};
    }
    return covered.Intersection(whole);
}

}  // namespace

ScreenEffects::ScreenEffects() : outline({glsl::cover, glsl::outline}), blur({glsl::cover, glsl::blur}) {}

void ScreenEffects::DrawOutlines(const Shot& shot, MeshPainter& meshes, const gl::Target& picture) {
    std::vector<std::pair<Subject, Color>> outlined;
    Rect covered{Vec2(1), Vec2(0)};
    float shift = Graphics::OutlineDilateShift();
    for (const Outline* one : Outline::AllLive())
        for (const MeshRenderer* renderer : one->GetNode().GetAllInChildren<MeshRenderer>()) {
            if (!renderer->IsLive() || !(shot.WorldLayers() & MaskOf(renderer->GetNode().Layer()))) continue;
            if (const auto subject = shot.SubjectOf(*renderer, shot.frustum)) {
                const Rect area = Projected(subject->bounds, shot.worldToClip);
                covered = {glm::min(covered.min, area.min), glm::max(covered.max, area.max)};
                outlined.emplace_back(*subject, one->color);
                shift = std::max(shift, one->dilateShift);
            }
        }
    if (covered.IsEmpty()) return;

    const gl::Target& mask = gl::Fit(silhouettes, {picture.Size(), false});
    mask.Use();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const auto& [subject, color] : outlined) meshes.PaintSilhouette(subject, color);

    const Vec2 size = picture.Size();
    // One width serves all outlines, from the largest shift: 1080 rows give 5.4 pixels at shift 0
    // and 8.1 at shift 1.
    const float width = std::max(size.y * outlineWidth * (1 + shift / 2), 1.f);
    // The ring lies outside the bounds, so the scissor needs room for its width and for rounding.
    const Rect pixels = Rect{covered.min * size, covered.max * size}.Grown(width + 2);
    const IVec2 corner = pixels.min, extent = pixels.Size();
    glScissor(corner.x, corner.y, extent.x, extent.y);
    glEnable(GL_SCISSOR_TEST);
    Trace(mask, picture, width);
    glDisable(GL_SCISSOR_TEST);
}

void ScreenEffects::Trace(const gl::Target& mask, const gl::Target& picture, float width) const {
    glEnable(GL_BLEND);
    // The ring's colour is added as it is, and its alpha dims the picture beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Cover(outline, mask, picture, Vec2(width));
    glDisable(GL_BLEND);
}

void ScreenEffects::WarmUp(MeshPainter& meshes, const gl::Target& picture) {
    const gl::Target& mask = gl::Fit(silhouettes, {picture.Size(), false});
    mask.Use();
    meshes.WarmUpSilhouettes();
    Trace(mask, picture, 1);
    Blur(picture);
}

void ScreenEffects::Blur(const gl::Target& picture) {
    // A 1920 by 1080 picture is blurred at 320 by 180, where few samples reach far. The lower
    // limit of 1 keeps a very narrow picture from a width of 0.
    const IVec2 size = glm::max(picture.Size() * blurredRows / picture.Size().y, 1);
    const gl::Target &across = gl::Fit(small, {size, false}), &down = gl::Fit(smeared, {size, false});
    Cover(blur, picture, across, {1, 0});
    Cover(blur, across, down, {0, 1});
    down.CopyTo(picture);
}

void ScreenEffects::Cover(const gl::Program& program, const gl::Target& source, const gl::Target& target,
                          Vec2 reach) const {
    target.Use();
    program.Use();
    gl::Bind(source.Color(), 0);
    // From pixels to a share of the target, as texture coordinates are.
    reach /= Vec2(target.Size());
    glUniform2f(program.Uniform("reach"), reach.x, reach.y);
    glBindVertexArray(noVertices);
    // The covering triangle runs counter-clockwise, and culling would drop it if clockwise faces
    // were the front.
    glFrontFace(GL_CCW);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    gl::Bind(0, 0);
}

}  // namespace forecourt
