/*
 * Sets up the junkyard on points the town has named beforehand: the spots for wrecks and scrap,
 * two platforms for reward cars, two people to talk to and the dealer's panel. AddStock runs
 * first, because the panel looks up the Junkyard that it creates.
 */
#include "content/scenes/Junkyard.h"

#include <fmt/core.h>

#include "content/models/people/Person.h"
#include "content/models/props/Scrap.h"
#include "content/screens/BlackMarketScreen.h"
#include "content/screens/Hud.h"
#include "engine/canvas/Widget.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/cars/DailyCarPlateform.h"
#include "game/cars/JunkyardCarManager.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"
#include "game/town/BlackMarketMan.h"
#include "game/town/BlackMarketPanel.h"
#include "game/town/Junkyard.h"
#include "game/town/JunkyardMan.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

// Counts from 0 and stops at the first number that is missing: with "metal spot 0", "metal spot 1"
// and "metal spot 3" in the town, two points come back. With no number 0 the list is empty.
std::vector<Ref<Node>> Numbered(const Node& town, const char* name) {
    std::vector<Ref<Node>> points;
    for (int number = 0; Node* point = town.Find(fmt::format("{} {}", name, number)); ++number)
        points.emplace_back(*point);
    return points;
}

/// Someone to talk to, standing on a point of the town.
template <class Talk>
Talk& AddStanding(Node& point, const char* name, Townsfolk who) {
    Node& node = point.AddChild(name).SetLayer(layer::people);
    // The centre is at half the height of 1.8, so the cylinder's foot is on the point.
    node.Add<Collider>(CylinderShape{.4f, 1.8f}, Vec3(0, .9f, 0));
    AddPerson(node, who);
    return node.Add<Talk>();
}

/// Turns the car on show once round while it waits to be handed over, so that it is handed over as it was placed.
void AddShowPlatform(Node& platform, float radius) {
    platform.SetLayer(layer::ignoreRays);
    platform.Add<RigidBody>();
    // As a trigger it does not push the car standing on it.
    platform.Add<Collider>(CylinderShape{radius, 1.5f}, Vec3(0, .75f, 0)).SetTrigger(true);
    // A full turn shared out over the seconds of the show; a show of 6 seconds would give 60
    // degrees a second.
    platform.Add<DailyCarPlateform>().rotateSpeed = 360 / JunkyardCarManager::showSeconds;
}

void AddStock(Node& town) {
    Node& yard = town.AddChild("junkyard stock");
    auto& cars = yard.Add<JunkyardCarManager>();
    cars.carSpawnPoint = town.At("junk reward car");
    cars.carPlateform = town.At("junk reward car platform");
    cars.carrierTruckSpawnPoint = town.At("carrier truck spot");
    cars.carrierTruckPlateform = town.At("carrier truck spot platform");
    AddShowPlatform(*cars.carPlateform, 2.6f);
    // The carrier truck gets twice the radius of the car's platform.
    AddShowPlatform(*cars.carrierTruckPlateform, 5.2f);

    auto& stock = yard.Add<Junkyard>();
    stock.carSP = Numbered(town, "junk car spot");
    stock.metalSP = Numbered(town, "metal spot");
    stock.rustCarPrefab = props::RustCarKinds();
    stock.metalPrefabs = props::ScrapKinds();
    stock.junkyardCarManager = cars;
}

}  // namespace

void AddJunkyard(Node& town, UI_Manager& ui) {
    AddStock(town);
    AddStanding<JunkyardMan>(town.At("junkyard man"), "scrap buyer", Townsfolk::Mechanic).interactID =
        InteractID::SellMetal;
    AddStanding<BlackMarketMan>(town.At("black market man"), "black market dealer", Townsfolk::Rocker);

    auto& panel = MountRuled(ui.GetNode(), BlackMarketScreen);
    panel.junkyard = town.GetInChildren<Junkyard>();
    ui.Serve(EventManager::UIEvents().OpenBlackMarketPanel, UI_Manager::State::BlackMarket, panel);
    Mount(ui.GetNode(), JunkyardMission(ui));
}

}  // namespace forecourt
