/*
 * Builds the town as a backdrop, puts the office's models and a car on a turntable in it, and sets
 * up light, camera, music and the menu canvas. The town comes first, since the office and the
 * other props hang on its nodes. The daily rewards are mounted after the menu and handed to it.
 */
#include "content/scenes/MenuScene.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/models/Palette.h"
#include "content/models/cars/CarModel.h"
#include "content/models/office/BuildingKit.h"
#include "content/places/Town.h"
#include "content/places/TownPlan.h"
#include "content/screens/Canvases.h"
#include "content/screens/DailyRewardsScreen.h"
#include "content/screens/MainMenuScreen.h"
#include "content/sounds/Music.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Tween.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/DeviceChecks.h"
#include "game/player/PlayerRotation.h"
#include "game/town/Ornaments.h"
#include "game/ui/DailyRewards.h"
#include "game/ui/MainMenu.h"

namespace forecourt {
namespace {

/// Drifts to and fro along the street before the lot.
void AddCamera(Node& town) {
    Node& camera = town.AddChild("Menu Camera", plan::dealership.ToTown({14, 2.2f, 1}));
    // LookAt takes a world position, so the point goes from the lot to the town and from there to
    // the world.
    camera.LookAt(town.ToWorld(plan::dealership.ToTown({3.5f, 2, -20})));
    camera.Add<Camera>().fieldOfView = 46;
    // Needs the aim above, since the camera's right depends on it. The camera slides one unit that
    // way in 24 seconds, then back, without end.
    tween::LocalMove(camera, camera.LocalPosition() + camera.Right(), 24)
        .With(Ease::InOutSine)
        .Repeat(Tween::forever, Tween::Loop::BackAndForth);
}

void AddShowCar(Node& town) {
    constexpr float height = .16f, radius = 2.9f;
    Node& turntable = town.AddChild("turntable", plan::dealership.ToTown({8.3f, 0, -7}), 50);
    MeshBuilder pen;
    pen.Ink(palette::teal).Lathe({{radius + .15f, 0}, {radius, height}}, 32);
    pen.Ink(palette::yellow).Disc({0, height, 0}, radius, 32);
    // Raised by .01, or the two discs would flicker into each other. With radii of 2.9 and 2.78 a
    // yellow rim .12 wide shows round it.
    pen.Ink(palette::kerb, Surface::Ground).Disc({0, height + .01f, 0}, radius - .12f, 32);
    turntable.Add<MeshRenderer>(pen.Build());
    turntable.Add<moveObstacle>().speed = 14;
    // A finger that drags over the menu turns the car on show to look it over.
    Node& car = turntable.AddChild("car", axis::up * (height + .01f));
    AddCarModel(car, carStyle::coupe, palette::paints[0], "BUY ME");
    // The car turns on its own node, on top of the turntable's motion.
    car.Add<PlayerRotation>();
}

/// The office as a new game has it, with its sign and bin: in the town the building sets its parts down, and the menu
/// has no building. The parts are only models here.
void StandTheOffice(Node& town) {
    const std::vector<PartKind> kit = office::BuildingKit();
    const auto stand = [&](Node& parent, std::string_view identifier, const Pose& pose) {
        // An identifier the kit does not know adds no node.
        const auto kind = std::ranges::find(kit, identifier, &PartKind::identifier);
        if (kind != kit.end())
            parent.AddChild(kind->name, [&](Node& node) {
                node.SetPose(pose);
                kind->build(node);
            });
    };
    Node& parts = town.At("office parts");
    for (const auto& [identifier, position, yaw] : office::DefaultOffice())
        stand(parts, identifier, {parts.ToWorld(position), parts.Rotation() * Yaw(yaw)});
    // These take their pose from a node of the town, such as "OfficeSign place", and are left out
    // without it.
    for (const std::string_view identifier : {"office trash bin", "OfficeSign"})
        if (const Node* place = town.Find(fmt::format("{} place", identifier)))
            stand(parts, identifier, place->GetPose());
}

}  // namespace

void BuildMenuScene(Node& root) {
    root.AddChild("Ads").Add<AdsManager>();
    root.AddChild("Connectivity").Add<InternetCheck>();
    Node& town = BuildTown(root);
    StandTheOffice(town);
    // The whole struct is replaced, so everything but the sun's direction goes to its default.
    PerRun<Lighting>() = {.sunDirection = glm::normalize(Vec3(-.35f, .6f, .7f))};
    AddShowCar(town);
    AddCamera(town);
    root.AddChild("Music").Add<AudioSource>(
        Sound{.clip = sounds::MenuMusic(), .loop = true, .group = audioGroup::music, .playOnEnable = true});
    Node& canvas = AddCanvas(root, "Menu", CanvasOrder::Game);
    auto& menu = MountRuled(canvas, MainMenuScreen);
    // In front of the menu.
    menu.dailyRewards = MountRuled(canvas, DailyRewardsScreen);
}

}  // namespace forecourt
