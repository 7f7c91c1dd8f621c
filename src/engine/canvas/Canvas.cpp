/*
 * Converts between canvas units and pixels, and uses that to paint a canvas and to find the widget
 * under a pixel. Screen and standing canvases both go through a 3x3 projection, so `PixelAt` and
 * `PointAt` need not tell them apart. Painting and picking each lay the widgets out first, so both
 * work with places that fit the current screen and insets. Being shown or hidden enters a canvas
 * in the run's list or takes it out.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Canvases.h"
#include "engine/render/Overlays.h"
#include "engine/render/Shot.h"
#include "engine/system/Screen.h"

namespace forecourt {
namespace {

// At least 1 each way, so that a window without area does not lead to a division by zero.
Vec2 ScreenSize() { return glm::max(PerRun<Screen>().size, 1); }

float PixelsPerUnit() {
    const Vec2 fits = ScreenSize() / Canvas::referenceSize;
    // The smaller ratio lets the whole reference size fit: 2560 by 1080 pixels gives 1, and an
    // extent of 2560 by 1080 units.
    return std::min(fits.x, fits.y);
}

// Seen from behind, the canvas is mirrored and the determinant turns negative; edge-on it is 0,
// which also means that there is no inverse.
bool ShowsItsFace(const Mat3& projection) { return glm::determinant(projection) > 0; }

std::optional<Vec2> Projected(const Mat3& projection, Vec2 point) {
    const Vec3 scaled = projection * Vec3(point, 1);
    return ShowsItsFace(projection) && scaled.z > 0 ? std::optional(Vec2(scaled) / scaled.z) : std::nullopt;
}

}  // namespace

Canvas::Canvas(Vec2 size, float metresWide) : takesInput(false), standing({size, metresWide / size.x}) {}

Rect Canvas::Extent() const { return {{}, standing ? standing->size : glm::round(ScreenSize() / PixelsPerUnit())}; }

std::optional<Vec2> Canvas::PixelAt(Vec2 point) const { return Projected(Projection(), point); }

std::optional<Vec2> Canvas::PointAt(Vec2 pixel) const {
    const Mat3 projection = Projection();
    return ShowsItsFace(projection) ? Projected(glm::inverse(projection), pixel) : std::nullopt;
}

void Canvas::OnShow() { Canvases::Add(*this); }

void Canvas::OnHide() { std::erase(PerRun<Canvases>().canvases, this); }

Mat4 Canvas::ToWorld() const {
    // Whoever reads it looks against the node's forward, so the reader's right is the node's left.
    const float unit = standing->metresPerUnit;
    // The canvas has its origin at the top left and y downwards, so x and y are both negated and
    // the origin is moved by half the size to keep the node at the centre.
    return GetNode().Matrix() * Compose(Vec3(standing->size * unit / 2.f, 0), {}, {-unit, -unit, unit});
}

Mat3 Canvas::Projection() const {
    const Vec2 pixels = ScreenSize();
    if (!standing) return {PixelsPerUnit(), 0, 0, 0, PixelsPerUnit(), 0, 0, 0, 1};
    const Camera* camera = Camera::Main();
    // Without a camera the zero matrix fails `ShowsItsFace`, so no point converts either way.
    return camera ? ProjectionThrough(Shot(*camera, pixels, 1).worldToClip, pixels) : Mat3(0);
}

Mat3 Canvas::ProjectionThrough(const Mat4& worldToClip, Vec2 pixels) const {
    const auto inPixels = [&](Vec4 clip) {
        // The division by w is left for `Projected`, which keeps the mapping linear. On 1920 by
        // 1080 pixels, a clip position of x 0, y 0, w 2 gives (1920, 1080, 2), which is the
        // centre, (960, 540).
        return Vec3(Vec2(clip.w + clip.x, clip.w - clip.y) * pixels / 2.f, clip.w);
    };
    const Mat4 toClip = worldToClip * ToWorld();
    // Points on the canvas have z 0, so the third column has no part in it.
    return {inPixels(toClip[0]), inPixels(toClip[1]), inPixels(toClip[3])};
}

void Canvas::LayOut() {
    if (IsLive()) Place(standing || !avoidsInsets ? Extent() : Canvases::Reserved().Inside(Extent()));
}

void Canvas::PaintInto(Overlays& overlays) {
    const Overlays::View& view = overlays.GetView();
    if (standing && !ShowsItsFace(ProjectionThrough(view.worldToClip, view.size))) return;
    Overlay* overlay = standing ? overlays.AddToWorld(ToWorld(), Extent(), isDepthTested, isHeld) : &overlays.screen;
    if (!overlay) return;
    const Overlay::Scope scope(*overlay);
    // The view may differ in size from the screen: one 540 high on a screen of 1080 halves the
    // scale, while the layout stays that of the screen.
    if (!standing) overlay->Transform(Transform2D::Scale(Vec2(PixelsPerUnit() * view.size.y / ScreenSize().y)));
    LayOut();
    Paint(*overlay);
}

Element* Canvas::PickAt(Vec2 pixel) {
    const std::optional<Vec2> point = takesInput ? PointAt(pixel) : std::nullopt;
    if (!point) return nullptr;
    LayOut();
    return Pick(*point);
}

void Inset::OnEnable() { PerRun<Canvases>().insets.push_back(this); }

void Inset::OnDisable() { std::erase(PerRun<Canvases>().insets, this); }

}  // namespace forecourt
