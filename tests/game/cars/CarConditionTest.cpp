/*
 * Checks how a car's damage, dirt, paint and tuning are kept in its record and shown on its
 * panels. A test usually edits a CarData record, hands it to a test car with Own, works one of the
 * car's managers and then compares the record with what Look reports of a panel. Lasting changes
 * write to the record, while previews touch only what is shown until a restore brings the record
 * back. The total damage is the damage plus the paint value, and the dirt in the record is the
 * mean of the panels in percent.
 */
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "TestCar.h"
#include "engine/render/Light.h"
#include "engine/scene/Time.h"
#include "game/cars/CarDamageManager.h"
#include "game/cars/CarDirtManager.h"
#include "game/cars/CarDirty.h"
#include "game/cars/CarPaintManager.h"
#include "game/cars/CarSaveDatas.h"
#include "game/cars/CarTuning.h"
#include "game/cars/CarsData.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Layers.h"
#include "game/core/SkillData.h"
#include "kits/vehicle/VehicleLight.h"

namespace forecourt {
namespace {

using ID = CarPartID;

// Positions are in the car's own space, with +x to its right and +z ahead. The front begins past z
// = 0.3: at 0.31 a hit near the middle takes the bumper or the hood, at exactly 0.3 one on the
// side still takes the door.
TEST(CarDamage, AContactStrikesThePanelOnThatSideOfTheCarsOwnSpace) {
    const struct {
        Vec3 local;
        std::set<ID> parts;
    } cases[] = {
        {{1, 0, 2}, {ID::FrontRightFender}},
        {{-1, 0, 2}, {ID::FrontLeftFender}},
        {{.3f, 0, 2}, {ID::FrontBumper, ID::Hood}},
        {{-.3f, 0, .31f}, {ID::FrontBumper, ID::Hood}},
        {{1, 0, 0}, {ID::FrontRightDoor}},
        {{-1, 0, .3f}, {ID::FrontLeftDoor}},
        {{0, 1, 0}, {ID::Roof}},
        {{1, 0, -2}, {ID::BackRightFender}},
        {{-1, 0, -2}, {ID::BackLeftFender}},
        {{0, 0, -2}, {ID::BackBumper, ID::Trunk}},
    };
    Rig rig;
    for (const auto& [local, parts] : cases) {
        std::set<ID> struck;
        // A hit in the middle of the front or back picks one of two panels at random. Forty hits
        // gather the set; if both are equally likely, one would be absent about once in 5 * 10^11
        // runs.
        for (int hit = 0; hit < 40; ++hit) struck.insert(CarDamageManager::PartAt(local));
        EXPECT_EQ(struck, parts) << local.x << ", " << local.z;
    }

    TestCar test(rig, {10, 0, 0}, 90);  // facing +x: its right is -z
    test.Own();
    // The point is one unit toward -z from the car, which is its right when it faces +x. That
    // makes (1, 0, 0) in its own space, the front right door of the table above.
    test.car->carDamage->AddDamagePoint({10, 0, -1}, DamageType::Low);
    ASSERT_EQ(test.car->carData.damagedParts.size(), 1);
    EXPECT_EQ(test.car->carData.damagedParts[0].id, ID::FrontRightDoor);
}

// The points are drawn at random within a range, so only its ends are checked. The skill moves a
// hard hit from 6 to 8 points down to 4 to 6, and a light one from 2 to 4 down to 0.5 to 2.
TEST(CarDamage, AHitAddsPointsByItsStrengthAndTheSkill) {
    const struct {
        DamageType type;
        bool unlocked;
        float least, most;
    } cases[] = {{DamageType::High, false, 6, 8},
                 {DamageType::High, true, 4, 6},
                 {DamageType::Low, false, 2, 4},
                 {DamageType::Low, true, .5f, 2},
                 {DamageType::None, false, 0, 0}};
    for (auto [type, unlocked, least, most] : cases) {
        Rig rig;
        // Set both ways in each case, so that a case does not depend on what the one before left
        // unlocked.
        SkillData::Find("softCrash").isLock = !unlocked;
        TestCar test(rig);
        test.Own();
        std::string notice;
        const Subscription heard = EventManager::Get().NewNotification.Subscribe([&](const std::string& text, float) {
            // Keeps only the first notice, the one that tells the points; later ones are ignored.
            // A hit of type None is announced as well, as "Damage +0.0".
            if (notice.empty()) notice = text;
        });
        CarData& record = test.car->carData;
        // Paint already stands at 5, so a hit of 7 points has to make a total of 12.
        record.paintValue = 5;
        test.car->carDamage->AddDamage(ID::Hood, type);
        EXPECT_GE(record.damageValue, least);
        EXPECT_LE(record.damageValue, most);
        EXPECT_FLOAT_EQ(record.totalDamageValue, record.damageValue + 5);
        EXPECT_EQ(notice, fmt::format("Damage +{:.1f}", record.damageValue));
    }
}

TEST(CarDamage, SeventyPointsBreakTheCarAndAHundredIsTheMost) {
    Rig rig;
    TestCar test(rig);
    test.Own();
    CarData& record = test.car->carData;
    // A hard hit adds at least 4 points even with the skill, so 68 becomes 72 or more and passes
    // the 70 at which the car breaks.
    record.damageValue = 68;
    test.car->carDamage->AddDamage(ID::Hood, DamageType::High);
    EXPECT_TRUE(test.controller->carIsNotUsable);

    // At least 102 points would come of this, so the damage stops at 100. The paint is added after
    // that limit, which is why the total may be 103.
    record.damageValue = 98;
    record.paintValue = 3;
    record.damagedParts.clear();
    test.car->carDamage->AddDamage(ID::Roof, DamageType::High);
    EXPECT_EQ(record.damageValue, 100);
    EXPECT_EQ(record.totalDamageValue, 103);
    // With no panel dented yet the hit would be free to list one, but at the full hundred it
    // leaves the list empty.
    EXPECT_TRUE(record.damagedParts.empty());
}

// Two panels are dented at the start, so a third needs more than 20 points. From 18.5 a light hit
// gives 20.5 to 22.5 and dents the hood; from 15 it gives 19 at most and does not. The roof is
// listed already and must not be listed twice.
TEST(CarDamage, ANewPanelIsDentedOnlyPastTenPointsForEachDentedOne) {
    const struct {
        float before;
        ID hit;
        std::size_t parts;
    } cases[] = {{18.5f, ID::Hood, 3}, {15, ID::Hood, 2}, {18.5f, ID::Roof, 2}};
    for (auto [before, hit, parts] : cases) {
        Rig rig;
        TestCar test(rig);
        CarData record = test.Record();
        record.damagedParts = {{ID::Roof, CarPartState::Changed}, {ID::Trunk, CarPartState::Changed}};
        record.damageValue = before;
        test.Own(record);
        test.car->carDamage->AddDamage(hit, DamageType::Low);  // 2 to 4 points
        EXPECT_EQ(test.car->carData.damagedParts.size(), parts) << before;
        EXPECT_EQ(test.Look(ID::Hood).isDamaged, parts == 3) << before;
        EXPECT_TRUE(test.Look(ID::Trunk).isDamaged);
    }
}

TEST(CarDamage, RepairingMendsTheDentsButNotThePaint) {
    Rig rig;
    TestCar test(rig);
    CarData record = test.Record();
    record.damagedParts = {{ID::Roof, CarPartState::Changed}};
    record.paintedParts = {{ID::Hood, CarPartState::Painted}};
    record.damageValue = 75, record.paintValue = 8;
    test.Own(record);
    test.controller->SetCarNotUsable(true);
    EXPECT_TRUE(test.Look(ID::Roof).isDamaged);

    // Repair returns whether the damage is used up: 75 less 70 leaves 5, and the next 10 take it
    // to 0, not below.
    EXPECT_FALSE(test.car->carDamage->Repair(70));
    EXPECT_TRUE(test.car->carDamage->Repair(10));
    // Called once Repair has reported that nothing is left. The checks after it cover the dents,
    // the total and whether the car can be used again.
    test.car->carDamage->OnRepair();
    EXPECT_FALSE(test.car->carDamage->Repairable());
    EXPECT_FALSE(test.Look(ID::Roof).isDamaged);
    EXPECT_FALSE(test.controller->carIsNotUsable);
    EXPECT_EQ(test.car->carData.paintValue, 8);
    EXPECT_EQ(test.car->carData.totalDamageValue, 8);
    EXPECT_EQ(test.car->carData.paintedParts.size(), 1);
}

TEST(CarDamage, ARustCarRustsWhereItWouldDent) {
    Rig rig;
    TestCar test(rig);
    // Set before Own, because loading the record is what decides between a dent and rust on a
    // listed panel.
    test.car->carStates.isRustCar = true;
    CarData record = test.Record();
    record.damagedParts = {{ID::Roof, CarPartState::Changed}};
    test.Own(record);
    EXPECT_TRUE(test.Look(ID::Roof).isRust);
    EXPECT_FALSE(test.Look(ID::Roof).isDamaged);
    EXPECT_FALSE(test.Look(ID::Hood).isRust);
}

// The test calls the controller's callback itself, so useDamage has to be honoured at the time of
// the hit.
TEST(CarDamage, TheControllersHitsDamageTheCarOnlyWhileItTakesDamage) {
    Rig rig;
    TestCar test(rig);
    test.Own();
    const VehicleCollision hit{.strength = 3, .point = {0, 0, 2}};
    test.controller->useDamage = false;
    test.controller->onCollision(hit);
    EXPECT_EQ(test.car->carData.damageValue, 0);
    test.controller->useDamage = true;
    test.controller->onCollision(hit);
    EXPECT_GE(test.car->carData.damageValue, 6) << "a hard hit";
    // The first hit left 6 to 8 points, so another 2 to 4 would take the value above 8 in nearly
    // every draw. A strength of 0 must therefore add nothing.
    test.controller->onCollision({.strength = 0, .point = {0, 0, 2}});
    EXPECT_LE(test.car->carData.damageValue, 8);
}

// A plain mean from 0 to 1 in which each panel counts the same, whatever its size. The record
// keeps percent, so callers multiply by 100. The car must have at least one panel.
float MeanDirt(const TestCar& test) {
    float sum = 0;
    for (CarPartObj* part : test.car->parts.parts) sum += part->dirty->value;
    return sum / static_cast<float>(test.car->parts.parts.size());
}

TEST(CarDirt, LoadsEvenlyAndKeepsTheRecordAtTheMeanOfItsPanels) {
    Rig rig;
    TestCar test(rig);
    CarData record = test.Record();
    record.dirtyValue = 50;
    test.Own(record);
    CarData& data = test.car->carData;
    EXPECT_EQ(data.dirtyValue, 50);
    // Panel ids run from 1 to panelCount. A record of 50 puts 0.5 on each of them.
    for (int slot = 1; slot <= TestCar::panelCount; ++slot)
        EXPECT_EQ(test.Look(static_cast<ID>(slot)).dirt, .5f) << slot;

    // Takes off more than the 0.5 that is there, so the value has to stop at 0.
    test.Part(ID::Hood).dirty->Cleaning(2);
    EXPECT_EQ(test.Part(ID::Hood).dirty->value, 0) << "clamped";
    EXPECT_TRUE(test.Part(ID::Hood).dirty->isDone);
    EXPECT_NEAR(data.dirtyValue, MeanDirt(test) * 100, 1e-3f);
    // Thirteen of the fourteen panels still hold 0.5, so the mean is 6.5 / 14, or about 46.4
    // percent.
    EXPECT_NEAR(data.dirtyValue, 50.f * 13 / 14, 1e-3f);

    // More than full dirt is cut to 1, which is 100 in the record. It also has to take back
    // isDone, or the hood could not be washed again.
    test.car->carDirt->SetDirty(1.5f);
    EXPECT_EQ(data.dirtyValue, 100);
    EXPECT_FALSE(test.Part(ID::Hood).dirty->isDone);
    test.car->carDirt->CloseAllDirty();
    EXPECT_EQ(data.dirtyValue, 0);
    EXPECT_FALSE(test.car->carDirt->Washable());
}

TEST(CarDirt, AnOwnedCarHasAWashTargetOnEveryPanelWhileItIsDirty) {
    Rig rig;
    TestCar test(rig);
    test.Own();  // clean
    // The wash targets are made even for a clean car but stay disabled; they come on as soon as
    // their panel gets dirty.
    test.car->carDirt->AddCollider();
    for (CarPartObj* part : test.car->parts.parts) {
        const Collider& target = *part->dirty->col;
        EXPECT_EQ(target.GetNode().Layer(), layer::wash);
        EXPECT_TRUE(target.IsTrigger());
        EXPECT_FALSE(target.IsEnabled()) << "nothing to wash";
        // The width of the target's own shape, which shows that it was fitted to the panel and not
        // left at a default size.
        const Bounds bounds = BoundsOf(target.GetShape());
        EXPECT_NEAR(bounds.max.x - bounds.min.x, .25f, 1e-4f) << "shaped like its panel";
    }
    // Adds a random 0.1 to 0.4 to each panel. They start from 0 here, so the value itself shows
    // the range.
    test.car->carDirt->AddDirty();
    for (CarPartObj* part : test.car->parts.parts) {
        EXPECT_GE(part->dirty->value, .1f);
        EXPECT_LE(part->dirty->value, .4f);
        EXPECT_TRUE(part->dirty->col->IsEnabled());
    }
    EXPECT_NEAR(test.car->carData.dirtyValue, MeanDirt(test) * 100, 1e-3f);
}

// Washing a panel clean earns clearOneDirty, and the panel that makes the whole car clean earns
// clearOneCar on top. Only the roof and the hood are dirty, so the hood, washed second, brings
// both.
TEST(CarDirt, ThePlayerEarnsForEachPanelAndForASpotlessCarButTheEmployeeEarnsNothing) {
    for (const bool employee : {false, true}) {
        Rig rig;
        TestCar test(rig);
        test.Own();
        test.car->carDirt->AddCollider();
        test.Part(ID::Roof).SetDirty(.2f);
        test.Part(ID::Hood).SetDirty(.2f);
        std::vector<ExpType> earned;
        const Subscription heard =
            EventManager::SkillEvents().AddExp.Subscribe([&](ExpType type) { earned.push_back(type); });
        for (ID id : {ID::Roof, ID::Hood}) {
            if (employee)
                test.Part(id).dirty->UpdateDirtyByEmployee(.5f);
            else
                test.Part(id).dirty->Cleaning(.5f);
            // The panel is already done, so this may not earn a second time, nor pay the player
            // for the employee's work.
            test.Part(id).dirty->Cleaning(.5f);  // done already: nothing more
        }
        EXPECT_EQ(test.car->carData.dirtyValue, 0);
        EXPECT_FALSE(test.Part(ID::Hood).dirty->col->IsEnabled());
        if (employee)
            EXPECT_TRUE(earned.empty());
        else
            EXPECT_EQ(earned, (std::vector{ExpType::clearOneDirty, ExpType::clearOneDirty, ExpType::clearOneCar}));
    }
}

TEST(CarDirt, WithoutARecordTheMeanIsNotKept) {
    Rig rig;
    TestCar test(rig);
    // Sets up the car's state without giving it a record, in place of Own. The dirt is then logged
    // as having no data and the record's value stays 0.
    test.car->CarStateSetup();
    test.car->carDirt->SetDirty(.5f);
    EXPECT_TRUE(rig.HasLogged("No Data Dirt Manager"));
    EXPECT_EQ(test.car->carData.dirtyValue, 0);
}

TEST(CarPaint, APreviewLeavesTheRecordAndRestoringShowsItAgain) {
    Rig rig;
    TestCar test(rig);
    test.Own();
    // The colour that the test car's own record starts with; its polish is 0.5 smoothness and 0.25
    // metallic.
    const Color recorded = KellHelper::GetColorByHex("3366CC");
    EXPECT_EQ(test.Look(ID::Hood).color, recorded);

    // The Update calls change only the panels. RestoreAll can therefore bring the old look back
    // from the record, whose colour is still the old one.
    test.car->carPaint->UpdateTempColor(Rgb(0xff0000));
    test.car->carPaint->UpdatePolish({1, 1});
    EXPECT_EQ(test.Look(ID::Hood).color, Rgb(0xff0000));
    EXPECT_EQ(test.Look(ID::Trunk).smoothness, 1);
    test.car->carPaint->RestoreAll();
    EXPECT_EQ(test.Look(ID::Hood).color, recorded);
    EXPECT_EQ(test.Look(ID::Trunk).smoothness, .5f);
    EXPECT_EQ(test.Look(ID::Trunk).metallic, .25f);
    EXPECT_EQ(test.car->carData.currentColorHex, "3366CC");

    // SetPolish takes smoothness and then metallic, and writes both to the record. The restore
    // after the second preview must give these values and not the ones from before.
    test.car->carPaint->SetPolish({.8f, .6f});
    test.car->carPaint->UpdatePolish({0, 0});
    test.car->carPaint->RestorePolish();
    EXPECT_EQ(test.Look(ID::Roof).smoothness, .8f);
    EXPECT_EQ(test.car->carData.metallic, .6f);
}

TEST(CarPaint, RepaintingTheWholeCarClearsThePaintDamageAndLeavesNoTint) {
    Rig rig;
    TestCar test(rig);
    // A grey that differs from the body colour, so a tint left on the painted hood would show in
    // the comparison with the roof.
    test.creator.paintedColor = {.5f, .5f, .5f, 1};
    CarData record = test.Record();
    record.paintedParts = {{ID::Hood, CarPartState::Painted}};
    record.damageValue = 12, record.paintValue = 9;
    test.Own(record);
    test.Part(ID::Hood).state = CarPartState::Painted;
    test.car->carPaint->UpdateColor(true);
    EXPECT_EQ(test.Look(ID::Hood).color, test.Look(ID::Roof).color);

    const std::string red = KellHelper::GetHexByColor(Rgb(0xff0000));
    // Takes the colour as hex text, in the form the record stores it. The painted panels and the
    // paint value of 9 go, while the 12 points of damage stay, so the total falls from 21 to 12.
    test.car->carPaint->PaintAllCar(red);
    const CarData& data = test.car->carData;
    EXPECT_EQ(data.currentColorHex, red);
    EXPECT_TRUE(data.paintedParts.empty());
    EXPECT_EQ(data.paintValue, 0);
    EXPECT_EQ(data.totalDamageValue, 12);
    EXPECT_EQ(test.Part(ID::Hood).state, CarPartState::None);
    EXPECT_EQ(test.Look(ID::Hood).color, Rgb(0xff0000));
}

/// Whether the controller's springs stand as those stored heights make them.
bool ShowsSuspension(VehicleController& controller, float front, float rear) {
    // The shown distances are read first because SetSuspension overwrites them. Both pairs come
    // from the same calculation, so they can be compared exactly. When the answer is false, the
    // controller is left at the heights that were passed in.
    const float shownFront = controller.frontSuspensionDistance, shownRear = controller.rearSuspensionDistance;
    controller.SetSuspension(front, rear);
    return controller.frontSuspensionDistance == shownFront && controller.rearSuspensionDistance == shownRear;
}

TEST(CarTuning, TheRearRisesAndSinksByOneStepWithinItsBounds) {
    const struct {
        float before;
        bool up;
        float after;
    } cases[] = {{.95f, true, 1},   {.05f, true, .15f}, {.5f, true, .6f},
                 {.5f, false, .4f}, {.15f, false, .1f}, {.05f, false, .1f}};
    Rig rig;
    TestCar test(rig);
    test.Own();
    // One frame has to pass first, so that Time::Delta holds a frame's length for the division
    // below.
    rig.Frame();
    test.car->carTuning->suspensionSpeed = .1f / Time::Delta();  // a step of 0.1 a frame
    for (auto [before, up, after] : cases) {
        test.car->carData.rearSuspension = before;
        up ? test.car->carTuning->UpRearSuspension() : test.car->carTuning->DownRearSuspension();
        EXPECT_NEAR(test.car->carData.rearSuspension, after, 1e-5f) << before << (up ? " up" : " down");
        EXPECT_EQ(test.car->carData.frontSuspension, .3f);
        EXPECT_TRUE(ShowsSuspension(*test.controller, .3f, test.car->carData.rearSuspension)) << before;
    }
}

TEST(CarTuning, ShowsTheRecordAndPreviewsUntilRestored) {
    Rig rig;
    TestCar test(rig);
    // The models must be there before Own, since the record picks one of them by its index, 2.
    for (int model = 0; model < 3; ++model) test.wheel->wheelBodys.emplace_back(test.wheel->GetNode().AddChild("m"));
    CarData record = test.Record();
    record.plateNumber = "AB 123C";
    record.plateType = 4;
    record.wheelModelType = 2;
    test.Own(record);
    CarTuning& tuning = *test.car->carTuning;
    EXPECT_EQ(test.plate->text, "AB 123C");
    EXPECT_EQ(test.plate->style, 4);
    EXPECT_EQ(test.wheel->lastBody, 2);
    EXPECT_TRUE(ShowsSuspension(*test.controller, .3f, .4f));

    tuning.UpdatePlateNumber("ZZ 999Z");
    tuning.UpdateWheelModel(1);
    // Choosing the model that is already on must not hide it, as it would if the last one were
    // switched off after the new one came on.
    tuning.UpdateWheelModel(1);
    EXPECT_TRUE(test.wheel->wheelBodys[1]->IsActiveSelf());
    EXPECT_FALSE(test.wheel->wheelBodys[2]->IsActiveSelf());
    tuning.UpdateSuspension({.2f, .9f});
    // The plate, the wheel and the springs have been previewed but not set, so one call has to
    // bring all three back from the record.
    tuning.RestoreAll();
    EXPECT_EQ(test.plate->text, "AB 123C");
    EXPECT_EQ(test.wheel->lastBody, 2);
    EXPECT_FALSE(test.wheel->wheelBodys[1]->IsActiveSelf());
    EXPECT_TRUE(ShowsSuspension(*test.controller, .3f, .4f));

    // Unlike the Update calls, the Set calls write to the record.
    tuning.SetPlateType(7);
    tuning.SetFrontLight(Rgb(0x00ff00));
    EXPECT_EQ(test.car->carData.plateType, 7);
    EXPECT_EQ(test.car->carData.headLightColorHex, KellHelper::GetHexByColor(Rgb(0x00ff00)));
}

TEST(CarTuning, ACarOfTheCatalogueAndOneSavedWithoutAHeadlightColourLightTheRoad) {
    Rig rig;
    const CarsData& catalogue = CarsData::Get();
    CarData record = CarData::CreateBuyableData(catalogue.GetRandomLowCar());
    // A save that holds only a name, so its headlight colour is left at the default. The name has
    // to be one the catalogue knows for the car to load.
    CarSaveDatas save{.name = record.GetName()};
    const std::optional<CarData> older = catalogue.carCreator.GetLoadData(save);
    ASSERT_TRUE(older);
    for (const CarData& each : {record, *older}) {
        TestCar test(rig);
        Node& lamp = test.node->AddChild("head light", Vec3(0, .6f, 2));
        // Starts dark, far below the brightness asked for below, so the light passes only if the
        // record's colour reached it.
        lamp.Add<Light>().color = Rgb(0x102030);
        VehicleLight& head = lamp.Add<VehicleLight>();
        test.Own(each);
        // Set by hand, as nobody enters this car or starts its engine.
        test.controller->canControl = test.controller->engineRunning = true;
        test.controller->OnLowBeamHeadlights();
        const Color shone = head._light->color;
        // White would make 3, so 2.5 asks for a light that is nearly white.
        EXPECT_GT(shone.r + shone.g + shone.b, 2.5f) << each.GetName() << " shines " << each.headLightColorHex;
        EXPECT_EQ(shone.a, 1);
    }
}

TEST(CarTuning, KitsFromTheRecordSwitchOnlyTheirAids) {
    Rig rig;
    TestCar test(rig);
    VehicleController& controller = *test.controller;
    // All of these start switched on, so the record's kits have to turn off the ones they do not
    // name as well as turn ABS on.
    controller.useNOS = controller.useTurbo = controller.TCS = controller.ESP = true;
    CarData record = test.Record();
    record.currentKits = {CarData::CarKit::DefaultKit, CarData::CarKit::ABS};
    test.Own(record);
    EXPECT_TRUE(controller.ABS);
    EXPECT_FALSE(controller.useNOS || controller.useTurbo || controller.TCS || controller.ESP);

    CarTuning& tuning = *test.car->carTuning;
    // Using the racing kit changes the wheel type in the record at once but adds nothing to the
    // two kits there. The handling follows only when the car is entered.
    tuning.BuyAndUseKit(CarData::CarKit::RacingKit);
    EXPECT_EQ(test.car->carData.currentWheelType, 1);
    EXPECT_EQ(test.car->carData.currentKits.size(), 2) << "used, not fitted";
    EXPECT_EQ(controller.handling, VehicleController::Handling::Default) << "until the car is entered";
    tuning.EnterCar();
    EXPECT_EQ(controller.handling, VehicleController::Handling::Racing);

    // A kit bought this way is fitted at once and also recorded.
    tuning.BuyKit(CarData::CarKit::Turbo);
    EXPECT_TRUE(controller.useTurbo);
    EXPECT_TRUE(test.car->carData.CheckHaveKit(CarData::CarKit::Turbo));
}

}  // namespace
}  // namespace forecourt
