#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "kits/building/BuildingPart.h"

/// The parts that the office is built from, as kinds of the building kit.
namespace forecourt::office {

/// Every kind the shop sells or a layout may hold, each with its model, solids and sockets.
std::vector<PartKind> BuildingKit();

/// A part of a layout made in code, relative to the office's parts parent.
struct KitPlacement {
    std::string identifier;
    Vec3 position;
    float yaw = 0;
};
/// The office of a new game.
std::vector<KitPlacement> DefaultOffice();

/// Takes each kind's thumbnail, where frames are drawn; elsewhere they stay null.
void TakeThumbnails(std::vector<PartKind>& kinds);

}  // namespace forecourt::office
