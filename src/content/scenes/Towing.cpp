/*
 * Turns nodes the town already holds into working tow slots and a fuel pump. The nodes are looked
 * up by name, so the names here must match those the town is built with. The slots go to a
 * TowManager and their prices to the Office; the pump's area component gathers its trigger,
 * camera, attendant, sound and text ids, and its panel is tied to the event that opens it.
 */
#include "content/scenes/Towing.h"

#include <fmt/core.h>

#include "content/models/props/Motoring.h"
#include "content/screens/TowingScreens.h"
#include "content/sounds/Things.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Widget.h"
#include "engine/physics/Collider.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Node.h"
#include "game/cars/CarTrigger.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"
#include "game/core/SkillData.h"
#include "game/office/AreaInteracter.h"
#include "game/office/GasStationArea.h"
#include "game/office/GasStationPanel.h"
#include "game/office/Office.h"
#include "game/office/TowManager.h"
#include "game/office/TowSlot.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

// Sizes the price list and counts the pairs "tow slot open N" and "tow slot closed N", N from 0 to
// 2, that the town must hold. Raised without a new price, it would leave the added slot priced at
// 0.
constexpr int towSlots = 3;
/// What the office asks for each slot, in the order they are bought.
constexpr float towPrices[towSlots] = {2'000, 5'000, 10'000};
constexpr float slotTriggerHeight = 2;
/// Over the walker's own view while the pump's panel is open.
constexpr int pumpCameraPriority = 20;
constexpr float pumpCameraFieldOfView = 50;

void AddTowSlots(Node& town) {
    auto& manager = town.At("tow yard").Add<TowManager>();
    for (int slot = 0; slot < towSlots; ++slot) {
        Node& open = town.At(fmt::format("tow slot open {}", slot));
        open.SetLayer(layer::ignoreRays);
        // The box stops .2 short of the bay's edge on each side and is lifted by half its height,
        // so it spans 0 to 2 above the floor.
        open.Add<Collider>(BoxShape{{props::baySize.x - .4f, slotTriggerHeight, props::baySize.y - .4f}},
                           axis::up * (slotTriggerHeight / 2))
            .SetTrigger(true);
        auto& towSlot = open.Add<TowSlot>();
        towSlot.closedLook = town.At(fmt::format("tow slot closed {}", slot));
        towSlot.SetOpen(false);
        // Added in slot order, so a slot's index in the list is the number in its node's name.
        manager.towSlots.emplace_back(towSlot);
    }
    if (Office* office = town.GetInChildren<Office>())
        office->towPrices.assign(std::begin(towPrices), std::end(towPrices));
}

/// The pump's bay notices the car standing beside the island; its attendant is whom the player talks to.
void AddFuelPump(Node& town, UI_Manager& ui) {
    Node& bay = town.At("fuel bay");
    auto& pump = bay.Add<GasStationArea>();
    pump.carParent = bay.At("snap point");
    Node& camera = bay.At("show car cam");
    auto& lens = camera.Add<VirtualCamera>();
    lens.priority = pumpCameraPriority;
    lens.fieldOfView = pumpCameraFieldOfView;
    // Off from the start, as an active lens of priority 20 would outrank the walker's view.
    camera.SetActive(false);
    pump.showCarCam = camera;
    pump.priceSkill = &SkillData::Find("fuelPrice");
    pump.masterID = "fuel_master";
    pump.haventCarID = "fuel_no_car";
    pump.carNotUsableID = "fuel_not_usable";
    pump.fakeCarID = "fuel_fake_car";
    pump.workSound = bay.Add<AudioSource>(Sound{.clip = sounds::FuelPump(), .loop = true, .spatialBlend = .6f});

    Node& volume = bay.AddChild("pump trigger", axis::up);
    volume.SetLayer(layer::ignoreRays);
    volume.Add<Collider>(BoxShape{{6, 2, 3.2f}}).SetTrigger(true);
    pump.carTrigger = volume.Add<CarTrigger>();
    pump.carTrigger->areaID = static_cast<int>(CarAreaBase::AreaID::GasStation);

    Node& master = bay.At("master");
    master.SetLayer(layer::people);
    master.Add<Collider>(CylinderShape{.4f, 1.8f}, axis::up * .9f).SetTrigger(true);
    master.Add<AreaInteracter>().area = pump;
    pump.employee = master;

    ui.Serve(EventManager::UIEvents().OpenGasStationPanel, UI_Manager::State::GasStation,
             MountRuled(ui.GetNode(), GasStationScreen));
}

}  // namespace

void AddTowingAndFuel(Node& root, Node& town) {
    AddTowSlots(town);
    // The slots work without an interface; the pump is left out whole when root holds no
    // UI_Manager.
    if (UI_Manager* ui = root.GetInChildren<UI_Manager>()) AddFuelPump(town, *ui);
}

}  // namespace forecourt
