/*
 * Puts a racer at each racer spot of the town and joins the race entry panel to the interface.
 * Each racer gets a collider, a figure and a controller before being hidden, and the controller
 * goes on the city manager's list. One id runs through it all: it picks the spot and the look, and
 * it is the controller's race id.
 */
#include "content/scenes/StreetRacers.h"

#include <fmt/core.h>

#include "content/models/people/Person.h"
#include "content/screens/DragRaceEntryScreen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"
#include "game/race/DragRaceCityManager.h"
#include "game/race/DragRaceSelectPanel.h"
#include "game/race/DragRaceStreetRacerController.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

using Hair = Look::Hair;
using Beard = Look::Beard;
using Hat = Look::Hat;
using Glasses = Look::Glasses;
using Top = Look::Top;
using Sleeves = Look::Sleeves;

// clang-format off
constexpr Look racerLooks[] = {
    {.name = "racer in leather", .height = 1.82f, .build = 0.3f, .skin = Rgb(0xd9a476),
     .hair = Hair::Quiff, .hairColor = Rgb(0x2a2326), .beard = Beard::Stubble, .glasses = Glasses::Dark,
     .top = Top::Jacket, .topColor = Rgb(0xd2452f), .underColor = Rgb(0x2a2326), .accent = Rgb(0xf4bb3c),
     .legsColor = Rgb(0x2e3440), .shoes = Rgb(0xf4f0e6)},
    {.name = "racer in a hoodie", .height = 1.76f, .build = 0.15f, .skin = Rgb(0x96613f),
     .hair = Hair::Cropped, .hairColor = Rgb(0x2a2326), .hat = Hat::Cap, .hatColor = Rgb(0x1f7f86),
     .top = Top::Hoodie, .topColor = Rgb(0x27405f), .accent = Rgb(0x55e6e0),
     .legsColor = Rgb(0x3a3a44), .shoes = Rgb(0x55e6e0)},
    {.name = "racer in overalls", .isWoman = true, .height = 1.7f, .build = 0.2f, .skin = Rgb(0xefbd98),
     .hair = Hair::Ponytail, .hairColor = Rgb(0xbd5a28),
     .top = Top::Dungarees, .sleeves = Sleeves::Short, .topColor = Rgb(0xff5c9d), .underColor = Rgb(0x2a2326),
     .accent = Rgb(0xf4f0e6), .legsColor = Rgb(0xff5c9d), .shoes = Rgb(0x2a2326)},
};
// clang-format on

/// A racer standing by his spot's bay, turned a little towards the car, and hidden until a day shows him.
DragRaceStreetRacerController& AddRacer(Node& spot, int id) {
    // Measured from the way the spot's marker faces, since the racer is the marker's child.
    constexpr float turnedToTheCar = -25;
    Node& racer = spot.At("racer")
                      .AddChild(fmt::format("street racer {}", id))
                      .SetLocalPose({{}, Yaw(turnedToTheCar)})
                      .SetLayer(layer::people);
    // One size for all the racers, though their looks run from 1.7 to 1.82 tall. Centred at half
    // its height, it stands on the ground.
    racer.Add<Collider>(CylinderShape{.4f, 1.8f}, Vec3(0, .9f, 0));
    // racerLooks has three entries, so id must be 0, 1 or 2; a higher racerCount calls for another
    // look first.
    AddPerson(racer, racerLooks[id]);
    auto& controller = racer.Add<DragRaceStreetRacerController>();
    controller.raceId = id;
    // The 0 is part of the name and does not follow id: every racer spot needs its own "rival car
    // 0".
    controller.carSPPoint = spot.At("rival car 0");
    racer.SetActive(false);
    return controller;
}

}  // namespace

void AddStreetRacers(Node& town, UI_Manager& ui) {
    auto& manager = town.AddChild("street racers").Add<DragRaceCityManager>();
    // Filled in id order, so a controller's index equals its raceId: the racer from "racer spot 1"
    // is at index 1.
    for (int id = 0; id < DragRaceSceneData::racerCount; ++id)
        manager.dragRaceStreetRacers.emplace_back(AddRacer(town.At(fmt::format("racer spot {}", id)), id));

    auto& panel = MountRuled(ui.GetNode(), DragRaceEntryScreen);
    // Ties the event, the interface state and the panel together.
    ui.Serve(EventManager::UIEvents().OpenDragRaceEntryPanel, UI_Manager::State::DragRaceData, panel);
}

}  // namespace forecourt
