/*
 * Decides whether two parts collide by comparing the world-space boxes of their rooms.
 */
#include "kits/building/BuildingPart.h"

namespace forecourt {

Bounds BuildingPart::WorldRoom() const { return kind->room.Transformed(GetNode().Matrix()); }

bool BuildingPart::Overlaps(const BuildingPart& other) const {
    const Bounds mine = WorldRoom(), theirs = other.WorldRoom();
    if (mine.IsEmpty() || theirs.IsEmpty()) return false;
    // Rooms spanning 0 to 3 and 2.96 to 6 share .04, under the allowance, so they only meet; a gap
    // comes out negative.
    const Vec3 shared = glm::min(mine.max, theirs.max) - glm::max(mine.min, theirs.min);
    return glm::all(glm::greaterThan(shared, Vec3(overlapAllowance)));
}

}  // namespace forecourt
