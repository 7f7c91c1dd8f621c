/*
 * Builds a car by hand in a Rig's world, so that rules about cars can be tested without a real
 * model. The constructor only wires the nodes, components and parts together; the car is not set
 * up until a test calls Own or runs CarStateSetup itself. Afterwards Part and Look give access to
 * a panel's part and to the material it shows.
 */
#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarCreator.h"
#include "game/cars/CarDoorTrigger.h"
#include "game/cars/CarNumberPlate.h"
#include "game/cars/CarPartObj.h"
#include "game/cars/CarSettings.h"
#include "game/cars/CarTrigger.h"
#include "game/cars/CarWheel.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Rig.h"

namespace forecourt {

/// A car as small as the rules allow: a body whose material slots are its fourteen panels, a box to collide with,
/// four wheels, two plates, an enter door, a for-sale sign and a trigger. It floats: nothing but the rules moves it.
struct TestCar {
    // Panels are numbered from 1 to 14, and one number serves as part id, material slot and mesh
    // slot. Slot 0 belongs to no panel.
    static constexpr int panelCount = 14;

    CarCreator creator;
    // The car keeps a pointer to this entry, and the entry one to the creator above, so a TestCar
    // must stay in place for as long as its car is in use.
    CarData entry;
    // This pointer and those below are borrowed: the nodes and components live in the rig's tree.
    Node* node = nullptr;
    Car* car = nullptr;
    VehicleController* controller = nullptr;
    RigidBody* body = nullptr;
    MeshRenderer* renderer = nullptr;
    CarSettings* settings = nullptr;
    Node* sign = nullptr;
    CarNumberPlate* plate = nullptr;
    CarWheel* wheel = nullptr;

    explicit TestCar(Rig& rig, Vec3 position = {}, float yaw = 0) {
        creator.damageCarSkill = "softCrash";
        entry.carCreator = &creator;
        entry.brand = CarData::CarBrand::Rissan;
        entry.model = "Tester";
        entry.gearCount = 6;
        entry.maxSpeed = 180;
        node = &rig.Root().AddChild("test car", [&](Node& root) {
            root.SetLocalPose({position, Yaw(yaw)});
            body = &root.Add<RigidBody>(1200);
            body->SetGravity(false);
            root.AddChild("hull").Add<Collider>(BoxShape{{1.8f, 1.2f, 4.2f}}, Vec3(0, .6f, 0));
            controller = &root.Add<VehicleController>();
            for (const char* name : {"wheel FL", "wheel FR", "wheel RL", "wheel RR"}) {
                Node& at = root.AddChild(name);
                controller->wheelNodes.emplace_back(at);
                // Keeps the first wheel, the front left one, for tests that need just one.
                if (!wheel) wheel = &at.Add<CarWheel>();
            }
            renderer = &root.AddChild("body").Add<MeshRenderer>(PanelMesh());
            plate = &root.AddChild("plate").Add<CarNumberPlate>();

            Node& wiring = root.AddChild("settings");
            settings = &wiring.Add<CarSettings>();
            settings->enterDoor = wiring.AddChild("enter door").Add<CarDoorTrigger>();
            settings->carTrigger = wiring.AddChild("trigger").Add<CarTrigger>();
            settings->carRightClickTrigger = wiring.AddChild("right click");
            sign = &wiring.AddChild("for sale sign");
            // Starts hidden, so a test can tell when the car has been put up for sale.
            sign->SetActive(false);
            settings->sellingObjs = {*sign};

            car = &root.Add<Car>();
            car->backUpCarData = &entry;
            for (int slot = 1; slot <= panelCount; ++slot) {
                auto part = std::make_unique<CarPartObj>();
                part->id = static_cast<CarPartID>(slot);
                // All parts share one renderer and differ in their material slot, so a change to
                // one panel must touch that slot alone.
                part->rendererLods = {*renderer};
                part->matID = slot;
                car->parts.AddPart(std::move(part));
            }
        });
    }

    /// A box for each panel, side by side, each in its own material slot.
    static SharedMesh PanelMesh() {
        MeshBuilder builder;
        for (int slot = 1; slot <= panelCount; ++slot) {
            // Boxes are .25 wide and start .3 apart, which leaves a gap of .05. The first runs
            // from x -1.7 to -1.45 and the second starts at -1.4.
            const Vec3 corner(static_cast<float>(slot) * .3f - 2.f, .5f, -1);
            builder.Slot(slot).Box(corner, corner + Vec3(.25f, .5f, 2));
        }
        return builder.Build();
    }

    // Parts are stored in the order they were added, so id 1 is at index 0 and id 14 at index 13.
    // An id outside 1 to 14 has no part here.
    CarPartObj& Part(CarPartID id) const { return *car->parts.parts[static_cast<int>(id) - 1]; }
    // Materials are indexed by slot, so nothing is subtracted here, unlike in Part.
    const Material& Look(CarPartID id) const { return renderer->Materials()[static_cast<int>(id)]; }
    /// A copy of the entry, in a known colour and polish.
    CarData Record() const {
        CarData record = CarData::CreateCopyData(entry);
        record.currentColorHex = "3366CC";
        record.headLightColorHex = "FFFFFF";
        // The paired values differ, here and in the suspension, so a mix-up between the two would
        // show.
        record.smoothes = .5f, record.metallic = .25f;
        record.frontSuspension = .3f, record.rearSuspension = .4f;
        record.fuelValue = 60;
        return record;
    }
    /// Set up, owned, and showing its record.
    void Own(CarData record) {
        // The record goes in first, so that the set-up and Load work from it and not from what the
        // car held before.
        car->carData = std::move(record);
        car->CarStateSetup();
        car->carStates.isBuying = true;
        car->carPartsClass.Load();
    }
    void Own() { Own(Record()); }
};

}  // namespace forecourt
