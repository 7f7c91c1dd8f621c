#pragma once

#include "content/models/Site.h"

/// What stands in and on the office. Each is centred on its site and faces +z.
namespace forecourt::office {

// Nodes with meshes of their own, for what the game uses, changes or moves.

/// "office computer", with its "screen" and the "computer cam" of one who sits at it.
Node& Computer(const Site& site);
/// "office bin"
Node& Bin(const Site& site);
/// "office sign": an `OfficeSign` with its letters and lights, empty until the office names it.
Node& NameSign(const Site& site);
/// "open sign": a board on a stand, with the faces "open" and "closed", of which the second shows.
Node& OpenSign(const Site& site);

// Scenery

inline constexpr float deskHeight = .78f;
/// Whoever works at it sits on its +z side.
void Desk(const Site& site);
/// "office chair", a node of its own so that it can be outlined.
Node& SwivelChair(const Site& site);
void FilingCabinet(const Site& site);
void WaterCooler(const Site& site);
void Trophy(const Site& site);

// On a wall, centred on the site.

void KeyBoard(const Site& site);
void SalesChart(const Site& site);
void WallClock(const Site& site);
void CarPoster(const Site& site, Color ground, Color paint, std::string_view slogan);

}  // namespace forecourt::office
