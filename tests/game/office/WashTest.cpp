/*
 * Checks the wash bay in a full game, with a robot player pressing the buttons. Each test loads a
 * saved game whose only car already stands in the bay, talks to the master and then pays for the
 * wash or watches a video. While it runs, the bay holds the car and drives the brushes, foam and
 * sound; at the end, or when the car is sold or destroyed, it must let go of all of them. Helpers
 * look up the bay, panel and car on each call, since a restart or a removed car would leave an
 * older reference dangling.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarDirtManager.h"
#include "game/cars/CarDirty.h"
#include "game/cars/CarPartObj.h"
#include "game/cars/CarSaveDatas.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"
#include "game/office/Office.h"
#include "game/office/WashArea.h"
#include "game/office/WashPanel.h"
#include "game/player/HandCleaner.h"
#include "game/player/PlayerInventory.h"
#include "game/ui/UI_Manager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// Where the wash bay's car stands, nose in.
constexpr Vec3 washBay{3.8f, 0, -21};

// The current and factory colours are the same, so the car counts as never repainted, and the tank
// is full. Only the place, the heading and the dirt vary between tests.
CarSaveDatas DirtyCar(Vec3 position, float yaw, float dirt) {
    return {.name = "Honrda Viciv",
            .pos = position,
            .rot = {0, yaw, 0},
            .dirtyValue = dirt,
            .fuelValue = 100,
            .currentColorHex = "2A64B0",
            .factoryColorHex = "2A64B0",
            .currentKits = {CarData::CarKit::DefaultKit},
            .plateNumber = "FC24170"};
}

// The bay's place is given relative to the workshops, so it is converted to the town's axes and
// moved by the town's origin. Adding 180 degrees to the workshops' heading turns the car nose in.
SavedGame InTheWash(float dirt, int cash = 1'000) {
    return SavedGame().Cash(cash).Clock(10).OwnedCar(
        DirtyCar(plan::origin + plan::workshops.ToTown(washBay), plan::workshops.yaw + 180, dirt));
}

WashArea& Wash(Robot& player) { return *player.Root().At("wash bay").Get<WashArea>(); }
WashPanel& Panel(Robot& player) { return *player.Root().GetInChildren<WashPanel>(); }

Car& OnlyCar() {
    const Office* office = EventManager::OfficeEvents().Office();
    // The checks run from left to right, so a missing office or an empty entry is never followed.
    // A count other than one stops the test with a clear message.
    if (!office || office->allCars.size() != 1 || !office->allCars[0])
        throw RobotStuck("there is not one car on the lot");
    return *office->allCars[0];
}

/// Talks to the master, once the bay has seen the car.
void BringIn(Robot& player) {
    // The bay needs some frames to notice the loaded car, and talking to the master before that
    // would find nothing to wash.
    player.WaitUntil("the bay to see the car", [&] { return Wash(player).TriggerCar(); }, 3);
    Wash(player).InteractArea();
    player.Wait(.1f);
}

// True only if both brushes, the foam, the sound and the bay's own flag agree, so a wash that has
// only partly started fails.
bool BrushesRun(Robot& player) {
    const WashArea& wash = Wash(player);
    return wash.rotateObject1->GetBool("Work") && wash.rotateObject2->GetBool("Work") &&
           wash.foamParticle->IsPlaying() && wash.workSound && wash.isWash;
}

// Skills are shared by name, so this changes the price or speed for any wash started afterwards.
void SetLock(std::string_view skill, bool locked) { SkillData::Find(skill).isLock = locked; }

}  // namespace

TEST(WashBay, PriceAndLengthFollowTheSkills) {
    // The skills act separately: one lowers the price from 100 to 65, the other shortens the wash
    // from 120 seconds to 80. The four cases cover each combination.
    const struct {
        bool priceUnlocked, speedUnlocked;
        float price, seconds;
    } cases[] = {{false, false, 100, 120}, {true, false, 65, 120}, {false, true, 100, 80}, {true, true, 65, 80}};
    Robot player(InTheWash(50));
    BringIn(player);
    WashArea& wash = Wash(player);
    for (const auto [priceUnlocked, speedUnlocked, price, seconds] : cases) {
        SetLock("washPrice", !priceUnlocked);
        SetLock("washSpeed", !speedUnlocked);
        EXPECT_EQ(wash.GetPrice(), price) << priceUnlocked;
        // Starting directly skips the payment, so the cash does not limit how many cases can run.
        wash.StartWash();
        EXPECT_EQ(wash.washMaxTime, seconds) << speedUnlocked;
        wash.DoneWash();
        // The finished wash left the car clean, and the bay refuses a clean car. It is made dirty
        // again and brought in for the next case.
        OnlyCar().carDirt->SetDirty(.5f);
        BringIn(player);
    }
}

TEST(WashBay, APaidWashCostsThePriceOnceAndReleasesTheCarCleanAfterItsLength) {
    Robot player(InTheWash(60));
    BringIn(player);
    Car& car = OnlyCar();
    ASSERT_EQ(UI_Manager::Instance()->GetState(), UI_Manager::State::Wash);
    EXPECT_TRUE(player.Reads("100 $"));
    const float expenses = car.carData.expenseIncurred;
    player.Press("wash");
    EXPECT_EQ(player.Cash(), 900);
    EXPECT_EQ(car.carData.expenseIncurred, expenses + 100);
    EXPECT_TRUE(BrushesRun(player));
    EXPECT_FALSE(player.Shows("wash")) << "a wash that runs is not paid for again";

    // Paying again, or a video's reward, neither charges nor starts it over.
    WashArea& wash = Wash(player);
    player.Wait(1);
    // A wash that started over would fall back below this time.
    const float ran = wash.washTime;
    Panel(player).ClickWash();
    Panel(player).GiveRewardWash();
    EXPECT_EQ(player.Cash(), 900);
    EXPECT_GE(wash.washTime, ran);

    // The car goes on the first frame after the wash has run its length.
    wash.washTime = wash.washMaxTime - .05f;
    float before = 0;
    while (wash.isWash) {
        // Keeps the time as it was before the frame that ends the wash. It has to lie past the
        // full length, but by no more than about one frame.
        before = wash.washTime;
        player.Frame();
    }
    EXPECT_GT(before, wash.washMaxTime);
    EXPECT_LE(before, wash.washMaxTime + Rig::frameSeconds * 1.5f);
    EXPECT_EQ(car.carData.dirtyValue, 0);
    for (const CarPartObj* part : car.parts.parts)
        if (part && part->dirty) EXPECT_EQ(part->dirty->value, 0);
    EXPECT_FALSE(wash.rotateObject1->GetBool("Work"));
    EXPECT_FALSE(wash.foamParticle->IsPlaying());
    // The bay's hold on the car is undone as well: physics moves it again, it hangs directly under
    // the scene's root, and it is idle.
    EXPECT_FALSE(car.GetNode().Get<RigidBody>()->IsKinematic());
    EXPECT_EQ(car.GetNode().Parent(), &player.Root());
    EXPECT_EQ(car.CurrentStateID(), Car::ID::Idle);
    EXPECT_FALSE(wash.currentCar);
    player.WaitUntil(
        "the panel to close", [] { return UI_Manager::Instance()->GetState() == UI_Manager::State::Game; }, 1);
}

TEST(WashBay, AVideoWashesForNothing) {
    Robot player(InTheWash(60));
    BringIn(player);
    const float expenses = OnlyCar().carData.expenseIncurred;
    player.Press("wash video");
    player.WatchVideo();
    EXPECT_TRUE(BrushesRun(player));
    EXPECT_EQ(player.Cash(), 1'000);
    EXPECT_EQ(OnlyCar().carData.expenseIncurred, expenses);
}

TEST(WashBay, TakesOnlyADirtyCar) {
    // Zero dirt is the limit at which the master turns a car away and says so.
    Robot clean(InTheWash(0));
    BringIn(clean);
    EXPECT_FALSE(Wash(clean).currentCar);
    EXPECT_TRUE(clean.Reads("needs nothing here"));
}

TEST(WashBay, ShortOfCashNothingStarts) {
    // 50 is half the price of a wash, so pressing the button must neither start it nor take what
    // there is.
    Robot player(InTheWash(60, 50));
    BringIn(player);
    player.Press("wash");
    EXPECT_FALSE(Wash(player).isWash);
    EXPECT_EQ(player.Cash(), 50);
}

TEST(WashBay, ACarSoldOrGoneDuringTheWashFreesTheBay) {
    // Neither function captures anything, so each converts to a plain function pointer.
    const struct {
        const char* how;
        void (*takeAway)(Car&);
    } cases[] = {{"sold", [](Car& car) { car.carStates.isBuying = false; }},
                 {"destroyed", [](Car& car) { car.DestroyCar(); }}};
    for (const auto [how, takeAway] : cases) {
        SCOPED_TRACE(how);
        Robot player(InTheWash(60));
        BringIn(player);
        player.Press("wash");
        // Closing the panel must not stop the wash, which the assertion below confirms before the
        // car is taken away.
        player.TapKey("escape");
        player.Wait(1);
        ASSERT_TRUE(Wash(player).isWash);
        // Talking to the master again shows the running wash, and takes nothing new.
        Wash(player).InteractArea();
        player.Wait(.1f);
        EXPECT_TRUE(player.Shows("wash progress"));
        EXPECT_TRUE(Wash(player).showCarCam->IsActiveSelf()) << "the brushes are shown at work";
        player.TapKey("escape");
        EXPECT_FALSE(Wash(player).showCarCam->IsActiveSelf());

        // The car goes while the panel is closed, so the bay has to notice the loss by itself.
        takeAway(OnlyCar());
        player.Wait(.2f);
        const WashArea& wash = Wash(player);
        EXPECT_FALSE(wash.isWash);
        EXPECT_FALSE(wash.currentCar);
        EXPECT_FALSE(wash.rotateObject1->GetBool("Work"));
        EXPECT_FALSE(wash.foamParticle->IsPlaying());
    }
}

TEST(WashBay, ACarSavedInTheWashLoadsOnItsWheels) {
    Robot player(InTheWash(60));
    BringIn(player);
    player.Press("wash");
    // The game is saved and loaded in the middle of the wash, while the bay still holds the car.
    player.Wait(2);
    player.RestartGame();
    // Fetched after the restart, because the earlier car went with the old scene.
    Car& car = OnlyCar();
    player.Wait(2);
    EXPECT_FALSE(car.GetNode().Get<RigidBody>()->IsKinematic());
    EXPECT_EQ(car.GetNode().Parent(), &player.Root());
    // A dot product above .99 allows a tilt of about 8 degrees.
    EXPECT_GT(glm::dot(car.GetNode().Up(), axis::up), .99f);
    // The car must stay where the bay held it, within .3 in height and .5 along the ground,
    // instead of falling or being pushed away on loading.
    const Vec3 bay = player.Root().At("wash bay").Find("snap point")->Position();
    EXPECT_LT(std::abs(car.GetNode().Position().y - bay.y), .3f);
    EXPECT_LT(glm::length(Flat(car.GetNode().Position() - bay)), .5f);
    EXPECT_FALSE(Wash(player).isWash);
}

}  // namespace forecourt
