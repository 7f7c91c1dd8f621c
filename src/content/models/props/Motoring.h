#pragma once

#include <string>

#include "content/models/Site.h"

/// What is found wherever cars are parked, sold and served.
namespace forecourt::props {

inline constexpr Vec2 baySize{3, 5.6f};

/// Marks `count` bays side by side along x, centred on the site, and names the middle of each
/// "`name` N" from `first` on.
void ParkingBays(const Site& site, int count, std::string_view name, int first = 0, Color color = palette::marking);
/// Painted on the ground, and read from +z.
void GroundText(const Site& site, std::string_view text, float height, Color color = palette::marking);
/// Points to -z.
void GroundArrow(const Site& site, Color color = palette::marking);
/// Black and white squares on a wall, centred on the site.
void Chequers(const Site& site, float width, int rows, float square);
/// A tall, narrow banner on a bent pole.
void FeatherFlag(const Site& site, Color color, std::string_view word);
void VendingMachine(const Site& site, Color color, std::string_view word);
/// A wheel whose axle runs along z, centred on the site.
void Wheel(const Site& site, Color rim, int spokes = 5);

/// A node for a camera at `from` that looks at `towards`.
Node& Viewpoint(const Site& site, std::string name, Vec3 from, Vec3 towards);
/// A switched-off camera under `parent` at `from`, looking at `towards`, that takes the view while it is switched on.
Node& Lens(Node& parent, std::string name, Vec3 from, Vec3 towards, int priority, float fieldOfView);

// Under room light.

void ToolChest(const Site& site, Color color = palette::red);
/// 2.4 m wide, with its board of tools behind it.
void Workbench(const Site& site);
/// 2.2 m wide.
void TyreRack(const Site& site);
void Compressor(const Site& site);
void EngineOnStand(const Site& site);
/// Three shelves of tins, 2 m wide.
void PaintRack(const Site& site);
/// Hangs from the site, along z.
void StripLight(const Site& site);

}  // namespace forecourt::props
