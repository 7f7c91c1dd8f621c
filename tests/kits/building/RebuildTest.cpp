/*
 * Drives the building kit through previews, placements, removals and loads, and checks what a
 * NavRebuilder makes of each. The fixture's listener adds one to a counter whenever a rebuild is
 * told, and Settled plays the clock on and empties it. An expectation therefore covers what
 * happened since the previous Settled, and a skipped call would spill its rebuilds into the next
 * count.
 */
#include "Plot.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "kits/building/NavRebuilder.h"

namespace forecourt {
namespace {

class Rebuilding : public Plot {
protected:
    NavRebuilder& Rebuilder(int surfaceCount) {
        std::vector<Ref<NavSurface>> surfaces;
        for (int i = 0; i < surfaceCount; ++i)
            surfaces.emplace_back(Root().AddChild("surface").Add<NavSurface>(
                Bounds::Around({i * 20.f - 10, 0, 0}, {20, 10, 40}), ~MaskOf(previewLayer)));
        NavRebuilder* made = nullptr;
        // The surfaces are set in the callback that adds the component, so they are there for the
        // rebuild on waking. The listener is added after it, and the first test still counts that
        // rebuild.
        Root().AddChild("rebuilder", [&](Node& node) {
            made = &node.Add<NavRebuilder>();
            made->surfaces = surfaces;
        });
        made->rebuilt.Add([this] { ++rebuilds; });
        return *made;
    }
    /// How many rebuilds were told of once every one asked for is done.
    int Settled() {
        Run(.2f);
        return std::exchange(rebuilds, 0);
    }

    int rebuilds = 0;
};

TEST_F(Rebuilding, EachChangeToTheBuildingRebuildsEverySurfaceAndIsToldOnce) {
    Rebuilder(2);
    EXPECT_EQ(Settled(), 1) << "on waking";

    BuildingPart& floor = PreviewAt("floor", {0, 0, 0});
    EXPECT_EQ(Settled(), 0) << "a preview changes nothing";
    placer->Confirm();
    EXPECT_EQ(Settled(), 1);

    // The two changes come with no frame between them, and still count as two.
    registry->Destroy(floor);
    Place("floor", {3, 0, 0});
    EXPECT_EQ(Settled(), 2) << "rebuilds that overlap are each told";

    const std::string layout = saver->Save();
    ASSERT_TRUE(saver->LoadFromText(layout));
    EXPECT_EQ(Settled(), 1) << "a load is one change";
    ASSERT_TRUE(saver->LoadFromText(R"({"Data":[]})"));
    EXPECT_EQ(Settled(), 0) << "a load that set nothing down";
}

TEST_F(Rebuilding, PathsKnowOfWallsSetDownOrTakenAwayOnceTheRebuildIsTold) {
    Rebuilder(1);
    const Vec3 inside{-9, 0, 0}, outside{-15, 0, 0};
    Place("floor", inside);
    Run(.2f);
    bool isReachable = true;
    // The path is searched inside the callback, so waiting on the flag also proves that paths are
    // up to date by the time a rebuild is told.
    NavRebuilder::Instance()->rebuilt.Add([&] { isReachable = Navigation::FindPath(inside, outside).IsComplete(); });

    for (auto [at, yaw] : {std::pair{Vec3(0, 0, 1.5f), 0}, {Vec3(1.5f, 0, 0), 90}, {Vec3(0, 0, -1.5f), 180}})
        Place("wall", inside + at, yaw);
    BuildingPart& last = Place("wall", inside + Vec3(-1.5f, 0, 0), 270);
    EXPECT_TRUE(RunUntil([&] { return !isReachable; }, 1));
    registry->Destroy(last);
    EXPECT_TRUE(RunUntil([&] { return isReachable; }, 1));
}

TEST_F(Rebuilding, WithoutSurfacesItOnlyWarns) {
    Rebuilder(0);
    Place("floor", {0, 0, 0});
    EXPECT_EQ(Settled(), 0);
    EXPECT_TRUE(HasLogged("no walkable surfaces"));
}

}  // namespace
}  // namespace forecourt
