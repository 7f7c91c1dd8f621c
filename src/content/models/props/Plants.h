#pragma once

#include "content/models/Site.h"

namespace forecourt::props {

enum class TreeKind { Oak, Lime, Maple, Cherry, Birch, Poplar, Pine };

/// About 6 m tall at size 1, and turned by chance.
void Tree(const Site& site, TreeKind kind, float size = 1);
/// As `Tree`, for woods out of reach: without a trunk to bump into or a shadow on the ground, and gone from view
/// beyond `viewDistance`, where the fog has taken it.
void DistantTree(const Site& site, TreeKind kind, float size = 1, float viewDistance = 700);
/// A broad-leaved tree whose kind and size are left to chance.
void AnyTree(const Site& site, float size = 1);
/// `size` is its radius. Walkers push through it.
void Bush(const Site& site, float size = .7f);
void FloweringBush(const Site& site, float size = .7f);
/// Clipped, and solid.
void Hedge(const Site& site, Vec2 from, Vec2 to, float height = 1.1f);
/// A bed at ground level with a stone edge, centred on the site.
void FlowerBed(const Site& site, Vec2 size);
/// A trough of flowers, 1.4 m along x.
void Planter(const Site& site);
void PottedPlant(const Site& site, float size = 1);
/// Tufts of long grass and wild flowers, strewn between two (x, z) corners.
void Weeds(const Site& site, Vec2 from, Vec2 to, int count);
void Rock(const Site& site, float size = .6f);
/// A column cactus with arms, about 4 m tall at size 1. Solid.
void Cactus(const Site& site, float size = 1);

}  // namespace forecourt::props
