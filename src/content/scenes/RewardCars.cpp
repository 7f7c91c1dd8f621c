#include "content/scenes/RewardCars.h"

#include <fmt/format.h>

#include "content/models/Palette.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/cars/DailyCarPlateform.h"
#include "game/cars/DailyRewardManager.h"
#include "game/core/GameSaver.h"
#include "game/core/Layers.h"
#include "game/town/CarPlateform.h"
#include "game/town/HouseGarage.h"
#include "game/town/MyHouse.h"

namespace forecourt {
namespace {

constexpr float tableRadius = 2.75f, tableHeight = .03f;

SharedMesh Turntable() {
    constexpr int sides = 28;
    MeshBuilder pen;
    pen.Ink(palette::steel).Cylinder({}, {0, tableHeight, 0}, tableRadius, sides);
    pen.Ink(palette::navy, Surface::Ground).Disc({0, tableHeight + .002f, 0}, tableRadius - .18f, sides);
    // Gold spokes, to show it turning.
    pen.Ink(palette::yellow, Surface::Ground);
    for (const float yaw : {0.f, 60.f, 120.f})
        pen.At(Place({}, yaw), [&] {
            pen.Box({-tableRadius * .82f, tableHeight, -.07f}, {tableRadius * .82f, tableHeight + .006f, .07f});
        });
    return pen.Build();
}

/// A turning table on each prize podium of the square, where its car appears.
void AddPrizePlatforms(Node& root, const Node& town) {
    auto& manager = root.AddChild("daily reward cars").Add<DailyRewardManager>();
    for (int id = 0; id < DailyRewardManager::carCount; ++id) {
        Node& podium = town.At(fmt::format("reward platform {}", id));
        Node& table = podium.AddChild("prize turntable").SetLayer(layer::scenery);
        table.Add<MeshRenderer>(Turntable());
        table.Add<RigidBody>().SetKinematic(true);
        table.Add<Collider>(CylinderShape{tableRadius, tableHeight}, Vec3(0, tableHeight / 2, 0));
        table.Add<Collider>(CylinderShape{tableRadius - .3f, 1.2f}, Vec3(0, .7f, 0)).SetTrigger(true);
        table.Add<DailyCarPlateform>().rotateSpeed = 18;
        manager.carSpawnPoint[id] = table.AddChild(fmt::format("daily car {}", id), Vec3(0, tableHeight + .01f, 0));
        manager.carPlateform[id] = table;
    }
}

/// A ring of light on the floor under a new game's first step; it goes once the player has stepped off.
void AddStartMat(Node& root) {
    const GameSaver* saver = root.GetInChildren<GameSaver>();
    if (!saver || !saver->playerTutorialSP) return;
    // The start point stands a little above the floor.
    Node& mat = saver->playerTutorialSP->AddChild("start mat", {0, -.045f, 0});
    MeshBuilder pen;
    pen.Ink(palette::neon, Surface::Lamp).Lathe({{.62f, .004f}, {.5f, .004f}}, 28);
    pen.Ink(palette::yellow, Surface::Ground).Disc({0, .003f, 0}, .5f, 28);
    mat.Add<MeshRenderer>(pen.Build());
    Node& volume = mat.AddChild("start mat volume").SetLayer(layer::ignoreRays);
    volume.Add<Collider>(CylinderShape{.7f, 2}, Vec3(0, 1, 0)).SetTrigger(true);
    volume.Add<CarPlateform>().carPlateform = mat;
}

/// The luxury car, in the garage of the house for sale.
void AddHouseGarage(Node& root, const Node& town) {
    auto& garage = root.AddChild("house garage").Add<HouseGarage>();
    garage.house = town.At("house sign").Get<MyHouse>();
    garage.carSpawnPoint = town.At("luxury car spot");
    garage.door = town.At("garage door");
    garage.house->garage = garage;
}

}  // namespace

void AddRewardCars(Node& root, Node& town) {
    AddPrizePlatforms(root, town);
    AddHouseGarage(root, town);
    AddStartMat(root);
}

}  // namespace forecourt
