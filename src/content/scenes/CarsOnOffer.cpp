#include "content/scenes/CarsOnOffer.h"

#include <fmt/format.h>

#include "content/models/Palette.h"
#include "content/places/TownPlan.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/cars/BuyCarSpawner.h"
#include "game/cars/CarTradeArea.h"
#include "game/cars/CarsData.h"
#include "game/cars/PoolManager.h"
#include "game/cars/ShowroomPart.h"
#include "game/cars/SpawnCar.h"
#include "game/cars/TownCarSpawner.h"
#include "game/core/Layers.h"
#include "game/town/Culling.h"

namespace forecourt {
namespace {

constexpr int sellerSpots = 11, townCarSpots = 8, marketBays = 24;

/// Gathers named points under one group, where they stand, so that what stands on them is hidden as one.
std::vector<Ref<Node>> Gather(const Node& town, Node& group, std::string_view name, int count) {
    std::vector<Ref<Node>> points;
    for (int id = 0; id < count; ++id) {
        Node& point = town.At(fmt::format("{} {}", name, id));
        point.SetParent(group);
        points.emplace_back(point);
    }
    return points;
}

void AddStreetSellers(Node& town, Node& life) {
    // The gardens' middle: their bays and the drives across the road are all well inside the range.
    Node& sellers = town.AddChild("street sellers", plan::gardens.ToTown({0, 0, -31}));
    auto& spawner = life.AddChild("street seller spawner").Add<BuyCarSpawner>();
    spawner.spawnPoints = Gather(town, sellers, "seller spot", sellerSpots);
    spawner.carParents = sellers;
    spawner.disPoint = sellers;
}

TownCarSpawner& AddKerbsideCars(Node& town, Node& life) {
    Node& kerbs = town.AddChild("town cars", {15, 0, 38});
    auto& spawner = life.AddChild("town car spawner").Add<TownCarSpawner>();
    spawner.spawnPoints = Gather(town, kerbs, "town car spot", townCarSpots);
    Node& tutorialSpot = town.At("tutorial car spot");
    tutorialSpot.SetParent(kerbs);
    spawner.tutorialCarSpawn = tutorialSpot;
    spawner.carParents = kerbs;
    spawner.disPoint = kerbs;
    return spawner;
}

void AddMarket(Node& town, Node& life) {
    auto& market = life.AddChild("car market days").Add<CarTradeArea>();
    Node& cars = town.At("market cars");
    for (int id = 0; id < marketBays; ++id) market.spawnPoints.emplace_back(cars.At(fmt::format("market bay {}", id)));
    market.carParents = cars;
    market.disPoint = town.At("market centre");
    market.body = town.At("market stalls");
    market.body->SetActive(false);
}

SharedMesh Turntable(float radius, float height) {
    constexpr int sides = 24;
    MeshBuilder pen;
    pen.Ink(palette::steel).Cylinder({}, {0, height, 0}, radius, sides);
    // A stripe across, to show it turning.
    pen.Ink(palette::cream).Box({-radius * .9f, height, -.12f}, {radius * .9f, height + .005f, .12f});
    return pen.Build();
}

/// Three super cars turning on the square's podiums, each always on offer. Out of sight they stand still: a turning
/// car moves every collider it has, step after step.
void AddSuperCars(const Node& town, Node& life, Node& viewer) {
    constexpr float radius = 2.7f, height = .025f, seenWithin = 90;
    // One node for all of them, since the first day goes without them (`InGameAd::envSuperCars`).
    Node& onShow = life.AddChild("super cars on show");
    auto& opener = onShow.Add<OpenerByDistance>();
    opener.player = viewer;
    const std::pair<std::string_view, std::string_view> shown[] = {
        {"Lerrari Furia", "Lerrari"}, {"Lamrgoni Toro", "Lamrgoni"}, {"Aoudi Blitz", "Aoudi"}};
    for (int id = 0; const auto& [model, event] : shown) {
        const CarData* entry = CarsData::Get().GetCarByName(model);
        Node& stand = onShow.AddChild("super car stand");
        stand.SetPose(town.At(fmt::format("super car {}", id++)).GetPose());
        Node& table = stand.AddChild("turntable").SetLayer(layer::scenery);
        table.Add<MeshRenderer>(Turntable(radius, height));
        table.Add<RigidBody>().SetKinematic(true);
        table.Add<Collider>(CylinderShape{radius, height}, Vec3(0, height / 2, 0));
        table.Add<Collider>(CylinderShape{radius - .3f, 1.2f}, Vec3(0, .7f, 0)).SetTrigger(true);
        table.Add<ShowroomPart>().rotateSpeed = 9;
        opener.items.push_back({table, seenWithin});
        if (!entry) continue;
        // It stands on the podium through the table, which turns it but does not hold it up.
        auto& spot = table.AddChild("super car").Add<SpawnCar>();
        spot.data = *entry;
        spot.envCarEvent = event;
    }
}

}  // namespace

TownCarSpawner& AddCarsOnOffer(Node& town, Node& life, Node& viewer) {
    life.AddChild("car pool").Add<PoolManager>();
    AddStreetSellers(town, life);
    AddMarket(town, life);
    AddSuperCars(town, life, viewer);
    return AddKerbsideCars(town, life);
}

}  // namespace forecourt
