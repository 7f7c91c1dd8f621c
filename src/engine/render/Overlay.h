#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/system/Image.h"

namespace forecourt {

class Texture;

/// Places flat things: `axes * point + origin`.
struct Transform2D {
    glm::mat2 axes{1};
    Vec2 origin;

    static Transform2D Move(Vec2 by) { return {glm::mat2(1), by}; }
    static Transform2D Scale(Vec2 by) { return {{by.x, 0, 0, by.y}, {}}; }
    /// Scales and then turns clockwise, both about `pivot`.
    static Transform2D About(Vec2 pivot, float degrees, Vec2 scale = Vec2(1)) {
        const float cos = std::cos(glm::radians(degrees)), sin = std::sin(glm::radians(degrees));
        const glm::mat2 axes(cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y);
        return {axes, pivot - axes * pivot};
    }

    Vec2 operator()(Vec2 point) const { return axes * point + origin; }
    /// `inner` first, then this.
    Transform2D operator*(const Transform2D& inner) const { return {axes * inner.axes, (*this)(inner.origin)}; }
    Transform2D Inverse() const { return {glm::inverse(axes), -(glm::inverse(axes) * origin)}; }
};

/// The radii of a rectangle's corners. None grows beyond half the shorter side, so a huge one makes a pill or a disc.
struct Corners {
    float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;

    constexpr Corners(float all = 0) : Corners(all, all, all, all) {}
    constexpr Corners(float topLeft, float topRight, float bottomRight, float bottomLeft)
        : topLeft(topLeft), topRight(topRight), bottomRight(bottomRight), bottomLeft(bottomLeft) {}

    friend bool operator==(const Corners&, const Corners&) = default;
};

/// The side towards which something runs.
enum class Towards { Right, Left, Down, Up };

/// How much of a box shows: a bar that fills up, or a hand that sweeps round.
struct Fill {
    enum class Kind { Linear, Radial };

    float amount = 1;
    Kind kind = Kind::Linear;
    /// Of a linear fill.
    Towards towards = Towards::Right;
    /// Of a radial fill: where it begins, clockwise from the top.
    float startDegrees = 0;
    bool isClockwise = true;
};

/// How a rectangle looks.
struct BoxLook {
    /// Tints the texture, if there is one.
    Color color;
    /// Makes a gradient from `color` to this.
    std::optional<Color> endColor;
    Towards gradient = Towards::Down;
    Corners corners;
    /// The border lies inside the rectangle, over the colour.
    float borderWidth = 0;
    Color borderColor;
    std::shared_ptr<Texture> texture;
    /// The part of the texture that is shown.
    Rect uv{{0, 0}, {1, 1}};
    Fill fill;
};

/// The soft shadow round a box. Nothing of it lies under the box, so glass stays clear.
struct BoxShadow {
    Color color{0, 0, 0, 0.35f};
    /// How far beyond the edge it fades out.
    float blur = 16;
    Vec2 offset{0, 4};
};

/// A ring or a part of one. Degrees run clockwise from the top.
struct ArcShape {
    Vec2 centre;
    /// An inner radius of 0 makes a disc or a slice of one.
    float innerRadius = 0, outerRadius = 0;
    float startDegrees = 0, sweepDegrees = 360;
    /// The width of the even gap that two neighbouring sectors leave between them.
    float gap = 0;
    bool hasRoundEnds = false;
};

/// A list of flat things to draw, each over the ones before, with smooth edges. x runs right and y down.
class Overlay {
public:
    /// What applies to everything that is added.
    struct State {
        Transform2D transform;
        /// In the overlay's own space, after the transform.
        Rect clip{Vec2(-1e9f), Vec2(1e9f)};
        float alpha = 1;
    };

    /// Puts the transform, clip and alpha back as they were when it goes out of scope.
    class Scope {
    public:
        explicit Scope(Overlay& overlay) : overlay(overlay), saved(overlay.state) {}
        Scope(const Scope&) = delete;
        ~Scope() { overlay.state = saved; }

    private:
        Overlay& overlay;
        State saved;
    };

    /// Each of these adds to what already applies.
    void Transform(const Transform2D& inner) { state.transform = state.transform * inner; }
    void Fade(float alpha) { state.alpha *= alpha; }
    /// Under a turned transform this clips to the upright rectangle round `rect`.
    void Clip(const Rect& rect);
    const State& GetState() const { return state; }
    /// Whether anything inside `rect` could be seen.
    bool Shows(const Rect& rect) const;

    void Box(const Rect& rect, const BoxLook& look);
    void Shadow(const Rect& rect, Corners corners, const BoxShadow& shadow);
    void Arc(const ArcShape& arc, Color color);
    /// With round ends.
    void Line(Vec2 from, Vec2 to, float width, Color color);
    /// A part of a texture as it is, with no edge of its own: a glyph.
    void Sprite(const Rect& rect, const std::shared_ptr<Texture>& texture, const Rect& uv, Color tint);

    /// Empties the list and resets the state.
    void Clear();
    bool IsEmpty() const { return vertices.empty(); }

    /// For an overlay in the world: how many screen pixels one unit of its own space covers, roughly. It decides how
    /// finely text is drawn. 0 says that the units are the screen's pixels, and upright things snap to them.
    float worldPixelsPerUnit = 0;
    /// How many screen pixels one unit covers under the current transform.
    float PixelScale() const;

    /// Whether the transform only moves and evenly scales things on the screen, so that they can lie on whole pixels.
    bool IsOnPixelGrid() const;

    /// The work that a pixel takes, from the least.
    enum class Shading { Flat, Sprite, Box, Shadow, Picture, Arc };
    struct Vertex {
        Vec2 position;
        /// From the middle of the shape, before the transform.
        Vec2 local;
        Vec2 uv;
        /// Both with their alpha multiplied in.
        Pixel color, borderColor;
        /// Half the width and height, and the border's width; of an arc, its two radii and 1 for round ends.
        Vec3 extent;
        Vec4 corners;
        /// A wedge's middle and half its sweep in radians, and half its gap; of a shadow, its offset and blur.
        Vec3 detail;
    };
    /// Triangles that are drawn at one go.
    struct Batch {
        Shading shading = Shading::Flat;
        std::shared_ptr<Texture> texture;
        int indexCount = 0;
    };
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indexes() const { return indexes; }
    std::span<const Batch> Batches() const { return batches; }

private:
    struct Shape;
    using Quad = std::array<Vec2, 4>;

    Rect Snapped(const Rect& rect, bool keepsProportions) const;
    /// Wide enough for the pixels that an edge passes through.
    float Fringe() const;
    void AddQuad(const Shape& shape, Shading shading, const Quad& quad);
    /// Covers what lies between two rectangles.
    void AddFrame(const Shape& shape, Shading shading, const Rect& outer, const Rect& inner);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indexes;
    std::vector<Batch> batches;
    State state;
};

}  // namespace forecourt
