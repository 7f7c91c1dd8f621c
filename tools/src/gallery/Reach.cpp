#include "Moment.h"
#include "content/models/office/BuildingKit.h"
#include "content/places/TownPlan.h"
#include "engine/system/Json.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// The office of a new game, and three cells walled in along its east side, as a saved game holds them.
std::string WalledInLayout() {
    std::vector<office::KitPlacement> parts = office::DefaultOffice();
    for (const float z : {-3.f, 0.f, 3.f}) {
        parts.push_back({"foundation", {9, 0, z}});
        parts.push_back({"wall", {10.5f, 0, z}, 90});
    }
    parts.push_back({"wall", {9, 0, -4.5f}, 180});
    parts.push_back({"wall", {7.5f, 0, -3}, 270});
    parts.push_back({"wall", {9, 0, 4.5f}});

    Json data = Json::Array{};
    const auto vector = [](Vec3 v) { return Json::Members{{"x", v.x}, {"y", v.y}, {"z", v.z}}; };
    for (const auto& [identifier, position, yaw] : parts)
        data.Append(Json::Members{{"identifier", identifier},
                                  {"name", identifier},
                                  {"position", vector(position)},
                                  {"rotation", vector({0, yaw, 0})},
                                  {"scale", vector(Vec3(1))}});
    return Json(Json::Members{{"Data", std::move(data)}}).Write();
}

/// The warning under the clock, seen from the lot before the walls that cut the car off.
const Moment walledIn("walled-in-car", [] {
    SavedGame game = SavedGame().Cash(8'400).Clock(10).At(plan::InOffice({14, 0, 13}));
    game.OwnedCar("Honrda Viciv", plan::InOffice({9, 0, 2}));
    game.data.officeData.officeParts = WalledInLayout();
    Robot player(game);
    player.LookAt(plan::InOffice({8, 1.5f, 3}));
    player.WaitUntil("the warning", [&] { return player.Shows("reach warning"); }, 5);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
