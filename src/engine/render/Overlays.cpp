/*
 * Gathers the flat things of a frame and puts them in drawing order. Collect stores the view and
 * empties the lists before it raises `collecting`; listeners then fill `screen` or call
 * AddToWorld, which measures against that view and turns away what would not be seen.
 */
#include "engine/render/Overlays.h"

namespace forecourt {
namespace {

constexpr float leastDistance = 0.05f;
constexpr float leastPixels = 2;

// True only if all four corners lie beyond the same clip plane, so a large rectangle whose corners
// are all off screen but which crosses the view is kept.
bool IsOutOfView(const Mat4& toClip, const Rect& extent) {
    glm::bvec3 allBelow(true), allAbove(true);
    for (const Vec2& corner :
         {extent.min, extent.max, Vec2(extent.min.x, extent.max.y), Vec2(extent.max.x, extent.min.y)}) {
        const Vec4 clip = toClip * Vec4(corner, 0, 1);
        allBelow = allBelow && glm::lessThan(Vec3(clip), Vec3(-clip.w));
        allAbove = allAbove && glm::greaterThan(Vec3(clip), Vec3(clip.w));
    }
    return glm::any(allBelow) || glm::any(allAbove);
}

/// How many pixels a unit covers at `point`: the geometric mean of its two directions.
float PixelsPerUnit(const Mat4& toClip, Vec2 point, Vec2 screenSize) {
    const Vec4 clip = toClip * Vec4(point, 0, 1);
    const float distance = std::max(clip.w, leastDistance);
    const Vec2 onScreen = glm::clamp(Vec2(clip) / distance, -1.f, 1.f);
    // The derivative of the perspective division, with its 1 / w left for the end: a step of 1 in
    // clip x at w = 10, mid-screen, on 1000 pixels gives 500 / 10 = 50.
    const auto stretch = [&](Vec4 step) { return glm::length((Vec2(step) - onScreen * step.w) * screenSize / 2.f); };
    return std::sqrt(stretch(toClip[0]) * stretch(toClip[1])) / distance;
}

}  // namespace

Overlay* Overlays::AddToWorld(const Mat4& toWorld, const Rect& extent, bool isDepthTested, bool isHeld) {
    const Mat4 toClip = view.worldToClip * toWorld;
    if (IsOutOfView(toClip, extent)) return nullptr;
    const float pixelsPerUnit = PixelsPerUnit(toClip, extent.Centre(), view.size);
    // Written as a negation so that NaN is turned away too.
    if (!(pixelsPerUnit * glm::length(extent.Size()) >= leastPixels)) return nullptr;

    WorldOverlay& added = inWorld.emplace_back(Overlay(), toWorld, isDepthTested, isHeld);
    added.distance = (toClip * Vec4(extent.Centre(), 0, 1)).w;
    added.overlay.worldPixelsPerUnit = pixelsPerUnit;
    // Good only while collecting: later additions leave it valid, but the sort in Collect moves
    // the lists about.
    return &added.overlay;
}

void Overlays::Collect(const View& seenThrough) {
    view = seenThrough;
    screen.Clear();
    screen.Clip({{}, view.size});
    inWorld.clear();
    collecting(*this);
    // Depth-tested overlays come first, then the others over them, each group from far to near as
    // blending requires.
    std::ranges::sort(inWorld, std::greater(),
                      [](const WorldOverlay& flat) { return std::pair(flat.isDepthTested, flat.distance); });
}

}  // namespace forecourt
