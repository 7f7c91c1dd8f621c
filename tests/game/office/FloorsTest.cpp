/*
 * Checks how heights turn into floor numbers, and how the floor buttons hide and show the office's
 * parts, sockets and ground blocker, hold its cars and affect the baking of paths. The fixture
 * wires a floor check to a registry, an office and a row of buttons; parts are announced through
 * the registry's placing signal and withdrawn through destroying. Tests click by floor number, or
 * with hideAll and showAll, and read the result from which nodes are active. A click works at
 * once, whereas a part set down on a partly hidden office needs a frame before its sockets follow.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Symbol.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/office/FloorButton.h"
#include "game/office/FloorsButtonManager.h"
#include "game/office/Office.h"
#include "game/office/OfficeFloorCheck.h"
#include "game/office/PartFloor.h"
#include "kits/building/NavRebuilder.h"
#include "kits/building/PartRegistry.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

TEST(FloorNumber, CountsWholeStepsOverTheGroundAndJustBelowItIsStillTheGround) {
    const struct {
        float height;
        int floor;
    } cases[] = {{0, 0}, {-.3f, 0}, {1.99f, 0}, {2, 1}, {3.9f, 1}, {4, 2}, {13, 6}};
    // The ground is passed as -1 and the step as 2, so 13 m up is a height of 12, and 13 / 2 = 6.5
    // counts as 6 whole steps. At -.3 plain rounding down would give floor -1, where 0 is wanted.
    for (auto [height, floor] : cases) EXPECT_EQ(FloorAt(height - 1, -1, 2), floor) << height << " m up";
}

/// An office of a few parts, two floors 2 m apart over ground at 0, and the floor buttons.
class Floors : public testing::Test, public Rig {
protected:
    Floors() {
        Node& managers = Root().AddChild("managers");
        registry = &managers.Add<PartRegistry>();
        office = &managers.Add<Office>();
        blocker = &Root().AddChild("ground blocker");
        blocker->SetActive(false);
        floors = &managers.Add<OfficeFloorCheck>();
        floors->ground = Root().AddChild("ground");
        floors->groundBlocker = *blocker;
        floors->office = *office;
        floors->registry = *registry;
        buttons = &Root().AddChild("buttons").Add<FloorsButtonManager>();
        // The upper bound is included, and a button's index in floorButtons is its floor number,
        // which EyeOpen relies on.
        for (int floor = 0; floor <= OfficeFloorCheck::highestFloor; ++floor) {
            Node& button = buttons->GetNode().AddChild("floor button");
            button.Add<FloorButton>().eyeImage = button.Add<Symbol>("visibility", 24);
            buttons->floorButtons.emplace_back(*button.Get<FloorButton>());
        }
        floors->floorsButtonManager = *buttons;
        // Run only when all the references are wired, so that the components start with a complete
        // setup.
        Frame();
    }

    /// A part announced as the player set it down, with sockets at the heights given, over its node.
    BuildingPart& Part(float height, std::initializer_list<float> sockets = {}) {
        Node& node = Root().AddChild("part", {0, height, 0});
        // Socket heights are relative to the part: a socket at 2.1 on a part at height 0 belongs
        // to floor 1, although the part itself is on floor 0.
        for (const float socket : sockets) node.AddChild("socket", {0, socket, 0}).Add<PartSocket>();
        BuildingPart& part = node.Add<BuildingPart>(kind);
        // Raised last, so that whoever listens finds the part with its sockets already in place.
        registry->placing(part);
        return part;
    }
    static bool Shows(const BuildingPart& part) { return part.GetNode().IsActive(); }
    static bool ShowsSocket(const BuildingPart& part, int index) {
        return part.Sockets().at(index)->GetNode().IsActive();
    }
    bool EyeOpen(int floor) const {
        return buttons->floorButtons[floor]->eyeImage->GetIcon() == buttons->floorButtons[floor]->openEye;
    }
    // The car needs a rigid body because being held is read from it, and it must be in allCars,
    // the list the floor check can reach through its office.
    Car& OwnedCar() {
        Node& node = Root().AddChild("car");
        node.Add<Collider>(BoxShape{Vec3(1)});
        node.Add<RigidBody>(1000);
        Car& car = node.Add<Car>();
        office->allCars.emplace_back(car);
        return car;
    }
    // A kinematic body is not moved by gravity or contacts, so a held car stays where it is even
    // when the floor under it is hidden.
    static bool IsHeld(const Car& car) { return car.GetNode().Get<RigidBody>()->IsKinematic(); }

    PartKind kind{.identifier = "floor", .name = "floor", .type = "Floor"};
    PartRegistry* registry;
    Office* office;
    OfficeFloorCheck* floors;
    FloorsButtonManager* buttons;
    Node* blocker;
};

TEST_F(Floors, OnlyTheButtonsOfBuiltFloorsShow) {
    const auto shown = [&] {
        int count = 0;
        for (const Ref<FloorButton>& button : buttons->floorButtons) count += button->GetNode().IsActive();
        return count;
    };
    EXPECT_EQ(shown(), 1) << "floor 0 has a button even before anything stands";
    Part(0);
    BuildingPart& upper = Part(4.1f);
    // A height of 4.1 is floor 2, and floor 1 gets its button too although nothing stands on it:
    // 0, 1 and 2 make three.
    EXPECT_EQ(shown(), 3);
    // The signal comes before the node goes. With the upper part withdrawn the highest one left is
    // on floor 0, so the count falls from 3 to 1 without a frame in between.
    registry->destroying(upper);
    upper.GetNode().Destroy();
    EXPECT_EQ(shown(), 1);
}

TEST_F(Floors, AFloorHidesAndShowsWithItsEyeAndFloorZeroWithTheGroundBlocker) {
    // With steps of 2 m the heights .1, 2.3 and 4.1 fall on floors 0, 1 and 2.
    BuildingPart &ground = Part(.1f), &first = Part(2.3f), &second = Part(4.1f);
    for (const int floor : {0, 1}) {
        SCOPED_TRACE(floor);
        floors->OnFloorButtonClicked(floor);
        EXPECT_FALSE(Shows(floor == 0 ? ground : first));
        EXPECT_TRUE(Shows(floor == 0 ? first : ground));
        EXPECT_TRUE(Shows(second));
        EXPECT_FALSE(EyeOpen(floor));
        EXPECT_EQ(blocker->IsActive(), floor == 0);
        // The same click toggles: the first one hid the floor and this one brings it back, so each
        // round starts with everything showing.
        floors->OnFloorButtonClicked(floor);
        EXPECT_TRUE(Shows(ground) && Shows(first));
        EXPECT_TRUE(EyeOpen(floor));
        EXPECT_FALSE(blocker->IsActive());
    }

    floors->OnFloorButtonClicked(OfficeFloorCheck::hideAll);
    EXPECT_FALSE(Shows(ground) || Shows(first) || Shows(second));
    EXPECT_TRUE(blocker->IsActive());
    EXPECT_FALSE(EyeOpen(0) || EyeOpen(2));
    floors->OnFloorButtonClicked(OfficeFloorCheck::showAll);
    EXPECT_TRUE(Shows(ground) && Shows(first) && Shows(second));
    EXPECT_FALSE(blocker->IsActive());
    EXPECT_TRUE(EyeOpen(0) && EyeOpen(2));

    // A number past the last button must be ignored, not used as an index into floorButtons.
    floors->OnFloorButtonClicked(9);
    EXPECT_TRUE(Shows(ground) && Shows(first) && Shows(second)) << "a floor beyond the buttons' changes nothing";
}

TEST_F(Floors, CarsAreHeldUntilEveryFloorShowsAgainOrEscapeIsPressed) {
    Part(0);
    Part(4.1f);
    Car& car = OwnedCar();
    Car& onTheLift = OwnedCar();
    // Made kinematic before any floor is hidden, so the floor check has not taken hold of it
    // itself and must not release it later.
    onTheLift.GetNode().Get<RigidBody>()->SetKinematic(true);
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape);
        floors->OnFloorButtonClicked(2);
        EXPECT_TRUE(IsHeld(car));
        // Floor 2 was the only hidden one, yet toggling it back does not release the cars. They
        // wait for showAll, for escape or for the end of edit mode.
        floors->OnFloorButtonClicked(2);
        EXPECT_TRUE(IsHeld(car)) << "one floor shown again is not all of them";
        if (byEscape)
            EventManager::OfficeEvents().OnEscapeInBuildMode();
        else
            floors->OnFloorButtonClicked(OfficeFloorCheck::showAll);
        EXPECT_FALSE(IsHeld(car));
        EXPECT_TRUE(IsHeld(onTheLift)) << "what a bay holds, the bay lets go";
    }
    floors->OnFloorButtonClicked(OfficeFloorCheck::hideAll);
    EXPECT_TRUE(IsHeld(car));
    EventManager::OfficeEvents().OnEditModeStatusChanged(false);
    EXPECT_FALSE(IsHeld(car)) << "leaving edit mode shows the office whole";
}

TEST_F(Floors, NothingIsBuiltOntoAFloorThatIsHidden) {
    // A floor slab of floor 0 whose sockets on top belong to floor 1, and a wall of floor 1 over it.
    BuildingPart& slab = Part(0, {0, 2.1f});
    // The wall's only socket is at its foot, so it stands at 2.1 like the slab's upper one and
    // shares floor 1 with it.
    BuildingPart& wall = Part(2.1f, {0});
    // Each socket goes by its own height and not by its part's floor: the slab stays visible and
    // loses just the upper of its two.
    floors->OnFloorButtonClicked(1);
    EXPECT_TRUE(ShowsSocket(slab, 0));
    EXPECT_FALSE(ShowsSocket(slab, 1)) << "the sockets on a hidden floor are hidden";
    floors->OnFloorButtonClicked(1);
    EXPECT_TRUE(ShowsSocket(slab, 1));
    EXPECT_TRUE(ShowsSocket(wall, 0));

    // A part set down while the floor over it is hidden loses its sockets up there at the end of the frame.
    floors->OnFloorButtonClicked(1);
    BuildingPart& another = Part(0, {0, 2.1f});
    EXPECT_TRUE(ShowsSocket(another, 1));
    Frame();
    EXPECT_FALSE(ShowsSocket(another, 1));
    EXPECT_TRUE(ShowsSocket(another, 0));
    floors->OnFloorButtonClicked(OfficeFloorCheck::showAll);
    // Both kinds of hidden socket must return: the slab's, hidden by the click, and the new
    // part's, hidden at the end of its frame.
    EXPECT_TRUE(ShowsSocket(another, 1) && ShowsSocket(slab, 1));
}

TEST_F(Floors, PathsBakedWhileAFloorWasHiddenAreBakedAgainOnceEveryFloorShows) {
    Root().AddChild("ground slab").Add<Collider>(BoxShape{{20, .2f, 20}}, Vec3(0, -.1f, 0));
    auto& surface = Root().AddChild("walkable").Add<NavSurface>(Bounds{{-10, -1, -10}, {10, 3, 10}});
    auto& rebuilder = Root().AddChild("rebuilder").Add<NavRebuilder>();
    rebuilder.surfaces.emplace_back(surface);
    int rebuilds = 0;
    const Subscription counting = rebuilder.rebuilt.Subscribe([&] { ++rebuilds; });
    // Five frames give the rebuilder time to finish what is pending, so that the count read
    // afterwards no longer changes.
    const auto settle = [&] {
        for (int frame = 0; frame < 5; ++frame) Frame();
    };
    settle();

    floors->OnFloorButtonClicked(OfficeFloorCheck::showAll);
    settle();
    EXPECT_EQ(rebuilds, 0) << "showing what was never hidden changes no path";

    // One part stands before floor 0 is hidden and another is set down while it is, so the bake
    // set off by the second runs without the hidden floor.
    Part(0);
    floors->OnFloorButtonClicked(0);
    Part(0);
    settle();
    // Bakes caused by the placing do not matter here. From zero, the count shows that showAll
    // brings exactly one more, not one for each part.
    rebuilds = 0;
    floors->OnFloorButtonClicked(OfficeFloorCheck::showAll);
    settle();
    EXPECT_EQ(rebuilds, 1);
}

}  // namespace
}  // namespace forecourt
