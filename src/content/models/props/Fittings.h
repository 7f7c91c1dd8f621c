#pragma once

#include "content/models/Site.h"

namespace forecourt {
class Bed;
class Door;
}  // namespace forecourt

/// What the player can use.
namespace forecourt::props {

struct DoorStyle {
    Color color = palette::teal;
    /// Of the opening that it fills.
    Vec2 size{1.4f, 2.3f};
    bool isGlazed = false, startsOpen = false;
};

/// The leaf alone, hinged at its origin and reaching along +x.
SharedMesh DoorLeaf(const DoorStyle& style);
/// Swings inwards. The site is the middle of the opening's threshold, in the wall's outer face.
forecourt::Door& WorkingDoor(const Site& site, std::string name, const DoorStyle& style = {});

/// 2.1 m long with its head at -z, centred on the site. One gets up at its +x side.
forecourt::Bed& BedToSleepIn(const Site& site, std::string name, Color blanket, float width = 1.1f);

/// A box on the interaction layer, for a behaviour that the player can use to be added to.
Node& Usable(const Site& site, std::string name, Vec3 from, Vec3 to);
/// Lights people and loose things between two corners like the room that they are in.
void RoomLighting(const Site& site, Vec3 from, Vec3 to);

}  // namespace forecourt::props
