/*
 * Runs the paint booth from the car's arrival to the closing of its screen: prices, payment,
 * rewarded jobs, previews and cleanup. The fixture wires a PaintArea to a test car and a mounted
 * PaintPanel, and an event subscription hands the area to the panel when the booth asks for it to
 * open. A chosen colour or slider value shows on the car at once, while the CarData record changes
 * only when a job is done. The tests therefore compare the car's look with its record, the cash
 * and the expenses.
 */
#include <gtest/gtest.h>

#include "../cars/TestCar.h"
#include "content/screens/PaintScreen.h"
#include "engine/canvas/Slider.h"
#include "game/cars/CarPaintManager.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/SkillData.h"
#include "game/office/PaintArea.h"
#include "game/office/PaintPanel.h"
#include "game/ui/UIEvents.h"
#include "kits/localization/Localization.h"
#include "support/CanvasRig.h"

namespace forecourt {
namespace {

using ID = CarPartID;

constexpr Color red = Rgb(0xd0342c);

/// An owned car standing in the paint booth, with the booth's screen mounted and opened for it.
struct PaintBooth : CanvasRig {
    TestCar test{*this};
    Skill& priceSkill = SkillData::Find("paintPrice");
    PaintArea* booth = nullptr;
    PaintPanel* panel = nullptr;
    // Stands in for whatever opens the panel in the game. The event can carry a null area, which
    // must not reach Init.
    Subscription opens = EventManager::UIEvents().OpenPaintPanel.Subscribe([this](PaintArea* area) {
        if (area) panel->Init(*area);
    });

    PaintBooth() {
        Localization::SetLanguage("English");
        // The skill comes from the SkillData table and outlives the fixture, so it is locked here
        // and again in the destructor; otherwise an unlocked price would leak into the next test.
        priceSkill.isLock = true;
        Node& bay = Root().AddChild("paint bay");
        booth = &bay.Add<PaintArea>();
        booth->priceSkill = &priceSkill;
        booth->carParent = bay.AddChild("snap point");
        booth->carTrigger = bay.AddChild("trigger").Add<CarTrigger>();
        // With a single colour in the library, "library colour 0" is red.
        booth->colors.colors = {red};
        booth->showCarCam = bay.AddChild("show car cam");
        booth->showCarCam->SetActive(false);
        panel = &MountRuled(canvas.GetNode(), PaintScreen);
        CarData record = test.Record();
        record.factoryColorHex = "E8E6DF";
        test.Own(std::move(record));
        CashManager::InitCash(10'000);
        Frame();
    }
    ~PaintBooth() override { priceSkill.isLock = true; }

    CarData& Record() const { return test.car->carData; }
    static double Cash() { return CashManager::cash()->cash; }
    // Looks at the whole tree above the control, so a button inside a disabled group counts as
    // unusable too.
    static bool Usable(std::string_view name) { return Named(name).IsInteractableInTree(); }
    /// The car drives into the trigger, and the player talks to the master.
    void TakeCar() {
        booth->carTrigger->triggerCar = *test.car;
        booth->InteractArea();
        Frame();
    }
    // Reads the colour on the car itself, which during a preview differs from the recorded one.
    Color Shown(ID part) const { return test.Look(part).color; }
};

TEST_F(PaintBooth, EachJobCostsTheHighPriceUntilTheSkillIsUnlocked) {
    Record().paintValue = 27;
    // The parts job is priced by paintValue: 27 points cost 27 * 200 = 5400 with the skill locked
    // and 27 * 125 = 3375 once it is unlocked.
    for (const auto& [locked, allCar, polish, parts] :
         {std::tuple{true, 1500.f, 1500.f, 5400.f}, std::tuple{false, 1200.f, 1200.f, 3375.f}}) {
        priceSkill.isLock = locked;
        TakeCar();
        EXPECT_EQ(booth->GetPriceAllCar(), allCar) << locked;
        EXPECT_EQ(booth->GetPricePolish(), polish) << locked;
        EXPECT_EQ(panel->partPrice, parts) << locked;
        EXPECT_EQ(Named("paint skill hint").IsActiveSelf(), locked);
        // Each round ends its visit, so that the next TakeCar opens the panel again under the
        // other price.
        panel->Close();
    }
}

TEST_F(PaintBooth, PayingForANewColourPaintsTheCarAndGoesOnItsExpenses) {
    Record().paintedParts = {{ID::Hood, CarPartState::Painted}};
    Record().paintValue = 4;
    TakeCar();
    EXPECT_EQ(test.car->CurrentStateID(), Car::ID::Paint);
    Click("library colour 0");
    EXPECT_EQ(Shown(ID::Roof), red);
    // So far the red is only a preview, and the record still holds the old colour.
    EXPECT_EQ(Record().currentColorHex, "3366CC");

    Click("paint car");
    // 10,000 less the locked price of 1,500.
    EXPECT_EQ(Cash(), 8500);
    EXPECT_EQ(Record().expenseIncurred, 1500);
    EXPECT_EQ(Record().currentColorHex, KellHelper::GetHexByColor(red));
    // A new coat covers the touch-ups too, and the same colour again is nothing to pay for.
    EXPECT_TRUE(Record().paintedParts.empty());
    EXPECT_FALSE(Usable("repaint parts"));
    EXPECT_FALSE(Usable("paint car"));
}

TEST_F(PaintBooth, RewardedJobsGoOnTheExpensesAndChargeNothing) {
    Record().paintValue = 10;
    TakeCar();
    panel->SelectColor(red);
    panel->GiveReward_PaintCar();
    EXPECT_EQ(Record().currentColorHex, KellHelper::GetHexByColor(red));
    EXPECT_EQ(Record().expenseIncurred, 1500);

    // Wear and a touched-up part are put on the record again to give the parts job something to
    // mend.
    Record().paintValue = 10;
    Record().paintedParts = {{ID::Trunk, CarPartState::Painted}};
    panel->SelectPanel(1);
    panel->GiveReward_PaintParts();
    EXPECT_EQ(Record().paintValue, 0);
    // Ten points at the locked price of 200 add 2,000, although no cash is taken.
    EXPECT_EQ(Record().expenseIncurred, 1500 + 10 * 200);

    panel->smoothesSlider->SetValue(.9f);
    panel->GiveReward_Polish();
    EXPECT_EQ(Record().smoothes, .9f);
    EXPECT_EQ(Record().expenseIncurred, 1500 + 2000 + 1500);
    EXPECT_EQ(Cash(), 10'000);
}

TEST_F(PaintBooth, NothingChangedOrTooLittleCashLeavesTheJobsUnusable) {
    TakeCar();
    // Picking the colour the car already has counts as no change.
    panel->SelectColor(KellHelper::GetColorByHex("3366CC"));
    for (const char* name : {"paint car", "paint car video", "restore colour", "repaint parts", "repaint parts video",
                             "polish car", "polish car video", "restore polish"})
        EXPECT_FALSE(Usable(name)) << name;
    EXPECT_TRUE(Named("nothing to repaint").IsActiveSelf());

    // 1,000 is less than the 1,500 of a paint job, so only the paid button goes dead; the video
    // and the restore button need no cash.
    CashManager::InitCash(1000);
    panel->SelectColor(red);
    EXPECT_FALSE(Usable("paint car"));
    EXPECT_TRUE(Usable("paint car video"));
    EXPECT_TRUE(Usable("restore colour"));
    // Calling the handler directly goes past the disabled button, and the handler must refuse by
    // itself.
    panel->ClickPaint();
    EXPECT_EQ(Record().currentColorHex, "3366CC");
    EXPECT_EQ(Cash(), 1000);
}

TEST_F(PaintBooth, ClosingPutsBackTheRecordedColourAndPolish) {
    TakeCar();
    const Color recorded = Shown(ID::Hood);
    const float smoothness = test.Look(ID::Hood).smoothness;
    panel->SelectColor(red);
    panel->smoothesSlider->SetValue(1);
    // Passes the slider values on to the car's materials, so that there is a changed polish to put
    // back.
    panel->UpdateMetallicSliders();
    EXPECT_EQ(Shown(ID::Hood), red);
    EXPECT_NE(test.Look(ID::Hood).smoothness, smoothness);

    EXPECT_TRUE(booth->showCarCam->IsActiveSelf());
    Click("close");
    EXPECT_EQ(Shown(ID::Hood), recorded);
    EXPECT_EQ(test.Look(ID::Hood).smoothness, smoothness);
    EXPECT_EQ(test.car->CurrentStateID(), Car::ID::Idle);
    EXPECT_FALSE(booth->showCarCam->IsActiveSelf());
}

TEST_F(PaintBooth, ACarThatIsGoneLeavesTheBoothFreeAndItsPanelClosed) {
    TakeCar();
    // Clearing isBuying is how a car stops being the player's, and the booth has to notice it
    // within a frame.
    test.car->carStates.isBuying = false;  // sold from the booth
    booth->carTrigger->triggerCar = nullptr;
    Frame();
    EXPECT_FALSE(booth->showCarCam->IsActiveSelf());
    EXPECT_TRUE(booth->IsEmpty());
    EXPECT_EQ(test.car->CurrentStateID(), Car::ID::Paint) << "a car that is no longer the player's is left as it is";
}

}  // namespace
}  // namespace forecourt
