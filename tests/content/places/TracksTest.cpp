#include <gtest/gtest.h>

#include "content/models/Site.h"
#include "content/places/Tracks.h"
#include "content/scenes/CarFactory.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Wheels.h"
#include "game/cars/Car.h"
#include "game/cars/CarLoadController.h"
#include "game/cars/CarsData.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

/// A place away from the town, and the stretch of it that a car drives flat out: the lanes across it at z = 0, from the
/// start to the end of its straight (or of its run-out), and how wide the way between its barriers is at most.
struct Track {
    const char* name;
    void (*build)(const Site&);
    std::vector<float> lanes;
    float from, to, widest;
};

void PrintTo(const Track& track, std::ostream* out) { *out << track.name; }

const Track tracks[] = {
    {"airfield", BuildAirfield, {-2.4f, 0, 2.4f}, -45, 1845, 19},
    {"forest track", BuildForestTrack, {-6, 0, 6}, -150, 3000, 24},
    {"desert track", BuildDesertTrack, {-9, 0, 9}, -100, 3100, 460},
};

class Tracks : public testing::TestWithParam<Track> {
protected:
    Tracks() {
        root.AddChild(GetParam().name, [&](Node& node) { GetParam().build(Site(node)); });
    }

    Rig rig;
    Node& root = rig.Root();
};

TEST_P(Tracks, TheStraightIsLevelGroundAllAlongAndItsSidesAreShut) {
    const Track& track = GetParam();
    for (const float x : track.lanes)
        for (float z = track.from; z <= track.to; z += 1.3f) {
            const auto hit = Physics::Raycast({x, 5, z}, axis::down, 6);
            ASSERT_TRUE(hit) << x << ", " << z;
            // Even a seam of a few millimetres throws a car at top speed.
            ASSERT_NEAR(hit->point.y, 0, .015f) << x << ", " << z;
        }
    for (float z = track.from + 5; z <= track.to - 5; z += 50) {
        const auto left = Physics::Raycast({0, 1, z}, axis::left, track.widest);
        const auto right = Physics::Raycast({0, 1, z}, axis::right, track.widest);
        ASSERT_TRUE(left && right) << z;
        EXPECT_LT(left->distance + right->distance, track.widest) << z;
    }
    // The ends are shut too: past the airfield's bank, past the ends of the tracks' straights.
    EXPECT_TRUE(Physics::Raycast({0, 1, track.from + 5}, axis::back, track.widest + 400));
    EXPECT_TRUE(Physics::Raycast({0, 1, track.to - 5}, axis::forward, track.widest + 400));
}

TEST_P(Tracks, ACarPlacedAtTheStartRestsOnItsWheels) {
    const Node& start = *root.Find(GetParam().name == std::string_view("airfield") ? "my start" : "start");
    const CarData& entry = *CarsData::Get().cars.front();
    Car& car = BuildCar(root, entry, start.Position() + axis::up * .3f, {0, ToEuler(start.Rotation()).y, 0});
    // Loaded from its record, as a car brought from the town is.
    const CarData record = CarData::CreateCopyData(entry);
    car.GetCarLoadController().Load(record);
    rig.Run(3);
    const Node& body = car.vehicleController->GetNode();
    const Wheels* wheels = body.Get<Wheels>();
    ASSERT_TRUE(wheels);
    for (int wheel = 0; wheel < wheels->Count(); ++wheel) EXPECT_TRUE(wheels->Read(wheel).contact) << wheel;
    EXPECT_LT(glm::distance(Flat(body.Position()), Flat(start.Position())), .3f);
    EXPECT_GT(glm::dot(body.Up(), axis::up), .99f);
    EXPECT_GT(glm::dot(body.Forward(), start.Forward()), .99f);
}

INSTANTIATE_TEST_SUITE_P(Places, Tracks, testing::ValuesIn(tracks), [](const auto& info) {
    std::string name = info.param.name;
    std::erase(name, ' ');
    return name;
});

}  // namespace
}  // namespace forecourt
