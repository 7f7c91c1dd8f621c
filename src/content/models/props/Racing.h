#pragma once

#include <string_view>

#include "content/models/Site.h"

/// What stands round a race track. Runs go between two (x, z) points of their site; those that stop cars are solid.
/// What stands along the whole of a track leaves no contact shadow, so that the shade near its buildings stays sharp.
namespace forecourt::props {

/// Concrete blocks with sloping feet, every other one painted `stripe`.
void JerseyBarrier(const Site& site, Vec2 from, Vec2 to, Color stripe = palette::concrete);
/// Two steel rails on posts, their face to the right of one who goes from `from` to `to`.
void Armco(const Site& site, Vec2 from, Vec2 to);
/// Tyres stacked three high and strapped together, with a band of paint on every other stack.
void TyreWall(const Site& site, Vec2 from, Vec2 to, Color band = palette::red);
/// Tall wire mesh on steel posts, to catch whatever leaves the track.
void CatchFence(const Site& site, Vec2 from, Vec2 to, float height = 4);
/// A painted line seen from any distance, for the long lines of a track; dashed with `dash` above 0.
void TrackLine(const Site& site, Vec2 from, Vec2 to, float width = .15f, Color color = palette::marking,
               float dash = 0);
/// Red and white blocks painted on the ground, `width` wide to the left of one who goes from `from` to `to`.
void Kerb(const Site& site, Vec2 from, Vec2 to, float width = 1.2f);
/// An unseen wall that no car gets through at any speed, standing to the right of one who goes from `from` to `to`.
void TrackLimit(const Site& site, Vec2 from, Vec2 to);

/// A board on two legs, read from +z.
void DistanceBoard(const Site& site, std::string_view text, Color board = palette::trim, Color ink = palette::rubber);

struct GantryStyle {
    /// From the site to each tower, along x.
    float halfSpan = 8, height = 5.6f;
    std::string_view word;
    Color color = palette::red, ink = palette::neon;
    bool isChequered = false;
    /// Start lights that face -z, towards the cars that come: two pods of amber, amber and green, unlit, at the
    /// points "start lamp P L" (pod 0 and 1, lamp 0 to 2 from the top).
    bool hasLights = false;
};
/// A beam on two towers over a road that runs along z, its banner read from both ways.
void Gantry(const Site& site, const GantryStyle& style);

/// A marshal's hut on stilts with a flag, its window towards +z.
void MarshalPost(const Site& site, Color flag = palette::yellow);
/// Stepped benches under a roof, `width` along x, facing +z, with their front at the site.
void Grandstand(const Site& site, float width, Color seats = palette::teal);
/// A gazebo with its canopy, 3 m square, centred on the site.
void Gazebo(const Site& site, Color canopy = palette::red);
/// A box trailer and its tractor unit, 14 m along z, centred on the site, in a team's colour.
void TeamTruck(const Site& site, Color color, std::string_view word);

}  // namespace forecourt::props
