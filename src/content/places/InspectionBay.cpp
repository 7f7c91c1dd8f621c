/*
 * Marks out a bay on the ground with its sign and tools, and groups the inspector and his camera
 * under one node that starts switched off.
 */
#include "content/places/InspectionBay.h"

#include "content/models/people/Person.h"
#include "content/models/props/Clutter.h"
#include "content/models/props/Motoring.h"
#include "content/models/props/Signs.h"

namespace forecourt {

namespace {

/// Above the seller's camera, which stays on during the inspection.
constexpr int inspectionCameraPriority = 30;

// The four stripes enclose 3.2 by 6 m round the site's origin, where the car stands; the lettering
// lies outside, .9 beyond the +z end.
void Frame(const Site& site) {
    constexpr Vec2 half{1.6f, 3};
    constexpr Color stripe = palette::yellow;
    site.Line({-half.x, -half.y}, {half.x, -half.y}, stripe, .16f);
    site.Line({-half.x, half.y}, {half.x, half.y}, stripe, .16f);
    site.Line({-half.x, -half.y}, {-half.x, half.y}, stripe, .16f);
    site.Line({half.x, -half.y}, {half.x, half.y}, stripe, .16f);
    props::GroundText(site.At({0, 0, half.y + .9f}), "CHECK", .9f, stripe);
}

}  // namespace

void BuildInspectionBay(const Site& site) {
    Frame(site);
    props::PoleSign(site.At({-2.6f, 0, 2.4f}, 90), {{"CAR", "CHECK"}, {2.4f, 1.3f}, palette::navy, palette::yellow},
                    2.2f);
    props::ToolChest(site.At({2.4f, 0, -2.2f}, -90));
    props::TrafficCone(site.At({2.2f, 0, 3.4f}));
    // Placed on the site, not under the area below, so that switching the area off leaves it
    // alone.
    site.Point("inspected car", {}, 180);

    Node& area = site.Point("inspection area");
    AddPerson(area.AddChild("inspector").SetLocalPose({{2.1f, 0, .8f}, Yaw(-110)}), Townsfolk::Mechanic);
    // The camera is active in itself, so switching on the area is enough to bring it in, together
    // with the inspector.
    props::Lens(area, "inspection cam", {4.6f, 2.3f, 5.4f}, {0, .8f, 0}, inspectionCameraPriority, 50).SetActive(true);
    area.SetActive(false);
}

}  // namespace forecourt
