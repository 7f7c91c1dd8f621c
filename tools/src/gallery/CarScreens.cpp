/*
 * Pictures two car panels over a small 3D scene: the information sheet and the driving display.
 * CarOnAYard builds the ground, car, camera and canvas inside the caller's Rig; the moment then
 * mounts a screen on that canvas, fills it with sample values and takes the screenshot. The canvas
 * belongs to the Rig's node tree, so the Rig has to outlive the reference.
 */
#include "content/screens/CarScreens.h"

#include "Moment.h"
#include "content/models/Palette.h"
#include "content/models/cars/CarModel.h"
#include "content/screens/DriveScreen.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/CarDamagePanel.h"
#include "game/cars/CarData.h"
#include "game/cars/CarPanel.h"
#include "game/cars/DrivePanel.h"
#include "game/core/SkillData.h"
#include "kits/localization/Localization.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// A car on a yard, seen from where the player stands or sits.
Canvas& CarOnAYard(Rig& rig, Vec3 eye, Vec3 towards) {
    MeshBuilder pen;
    pen.Ink(palette::grass, Surface::Ground).Flat(Vec2(-300), Vec2(300), -.05f);
    pen.Ink(palette::asphalt, Surface::Ground).Flat({-8, -60}, {8, 60});
    // Odd numbers take leaves[0] and even ones leaves[2]. This holds left of the middle too: -13 %
    // 2 is -1, which still counts as true.
    for (int bush = -14; bush <= 14; ++bush)
        pen.Ink(palette::leaves[bush % 2 ? 0 : 2]).Lump({bush * 1.4f, .6f, 14}, Vec3(1), 3);
    rig.Root().AddChild("yard").Add<MeshRenderer>(pen.Build());
    AddCarModel(rig.Root().AddChild("car", {0, 0, 0}, 180), carStyle::hatchback, palette::paints[0], "FC 2417");
    rig.Root().AddChild("Tripod", eye).LookAt(towards).Add<Camera>().fieldOfView = 50;
    // The language is set before the caller mounts its screen.
    Localization::SetLanguage("English");
    return rig.Root().AddChild("Interface").Add<Canvas>();
}

const Moment carSheet("car-sheet", [] {
    Rig rig;
    Canvas& canvas = CarOnAYard(rig, {3.6f, 1.7f, -4.2f}, {0, .6f, 0});
    SkillData::Find("showDamage").Unlock();
    CarPanel& panel = MountRuled(canvas.GetNode(), CarInfoScreen);
    CarData car;
    car.brand = CarData::CarBrand::Mizda;
    car.model = "Swift";
    car.year = 2014;
    car.mileage = 88'410;
    car.gearType = CarData::GearType::Manuel;
    // Factory and current colour differ on purpose of the sheet only; the car in the yard gets its
    // paint in CarOnAYard and takes nothing from this data.
    car.factoryColorHex = "2A64B0";
    car.currentColorHex = "D0342C";
    car.damageValue = 24, car.paintValue = 12, car.dirtyValue = 46, car.fuelValue = 71;
    // Buying at 9'500 and spending 1'240 makes 10'740, so the selling price leaves a gain of
    // 1'160.
    car.buyPrice = 9'500, car.expenseIncurred = 1'240, car.sellPrice = 11'900;
    car.damagedParts = {{CarPartID::FrontLeftFender, CarPartState::Changed},
                        {CarPartID::FrontBumper, CarPartState::Changed}};
    car.paintedParts = {{CarPartID::Trunk, CarPartState::Painted}};
    car.currentKits = {CarData::CarKit::ABS, CarData::CarKit::ESP, CarData::CarKit::Turbo};
    panel.Show(car);
    // No pointer moves in this scene, so the hover is called directly, after Show has passed the
    // car in.
    panel.carDamagePanel->OnPointerEnter();
    rig.Run(1.2f);  // The bars fill one after another.
    return Screenshot(rig);
});

const Moment driveHud("drive-hud", [] {
    Rig rig;
    Canvas& canvas = CarOnAYard(rig, {0, 3.4f, 7.5f}, {0, -.4f, -14});
    DrivePanel& panel = MountRuled(canvas.GetNode(), DriveScreen);
    panel.Open();
    // Fields not named here keep their default values, so a new field needs an entry only if the
    // picture should show it.
    panel.Show({.speed = 87,
                .rpm = 4'300,
                .gear = 3,
                .fuel = .62f,
                .nos = .7f,
                .hasNos = true,
                .hasABS = true,
                .hasESP = true,
                .leftIndicator = true,
                .lowBeam = true,
                .engineRunning = true});
    return Screenshot(rig);
});

}  // namespace
}  // namespace forecourt
