#pragma once

#include <string_view>
#include <vector>

#include "content/models/Site.h"

namespace forecourt::props {

/// Lettering on a coloured board. The lines are made as large as fit, and shine at night.
struct Sign {
    std::vector<std::string_view> lines;
    Vec2 size{3, .8f};
    Color board = palette::teal, ink = palette::neon;
};

/// Hangs on a wall, centred on the site.
void SignBoard(const Site& site, const Sign& sign);
/// Stands on two posts, with its lower edge `clearance` above the ground, and is read from both sides.
void PoleSign(const Site& site, const Sign& sign, float clearance = 4);
/// A chalk board on the pavement.
void SandwichBoard(const Site& site, std::vector<std::string_view> lines);

/// An arm of a finger post.
struct Finger {
    std::string_view text;
    float yaw;
};
void FingerPost(const Site& site, const std::vector<Finger>& fingers);

inline constexpr Vec2 billboardSize{8, 3.6f};
/// A blank one. Returns a node named "billboard" in the middle of the picture, just in front of it.
Node& Billboard(const Site& site);

}  // namespace forecourt::props
