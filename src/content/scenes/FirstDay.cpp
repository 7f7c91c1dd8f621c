#include "content/scenes/FirstDay.h"

#include "content/models/Palette.h"
#include "content/places/Streets.h"
#include "content/places/TownPlan.h"
#include "engine/navigation/RoadMap.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEmitter.h"
#include "game/cars/TownCarSpawner.h"
#include "game/core/GameSaver.h"
#include "game/core/Layers.h"
#include "game/monetization/InGameAd.h"
#include "game/office/ParkingScript.h"
#include "game/town/NavmeshPathDraw.h"
#include "game/town/WaypointManager.h"
#include "game/ui/LerpOutline.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/TutorialTrigger.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

/// The office's walls, from the plan's origin on its floor.
constexpr float officeSide = 7.5f, officeFront = 7.5f, storey = 2.8f;
constexpr float guideWidth = .35f, guideDashes = 1.2f;

Outline& PulsingOutline(Node& node, Color color = palette::yellow) {
    auto& outline = node.Add<Outline>();
    outline.color = color;
    outline.SetEnabled(false);
    node.Add<LerpOutline>();
    return outline;
}

/// A tall post with a round sign, that stands out from the scenery of a stop and can carry an outline.
Node& StopMarker(Node& stop, std::string name, Vec3 place) {
    Node& marker = stop.AddChild(std::move(name), place);
    MeshBuilder pen;
    pen.Ink(palette::iron).Cylinder({}, {0, 2.9f, 0}, .05f);
    pen.Ink(palette::yellow, Surface::Lamp).Cylinder({0, 2.9f, -.04f}, {0, 2.9f, .04f}, .38f, 16);
    pen.Ink(palette::navy).Cylinder({0, 2.9f, -.05f}, {0, 2.9f, .05f}, .24f, 16);
    marker.Add<MeshRenderer>(pen.Build());
    marker.SetSiblingIndex(0);
    return marker;
}

NavmeshPathDraw& Guide(Node& parent, std::string name, Vec3 from, Node* to) {
    Node& node = parent.AddChild(std::move(name), from);
    auto& line = node.Add<LineRenderer>();
    line.width = guideWidth;
    line.dashSpacing = guideDashes;
    line.color = palette::yellow;
    auto& guide = node.Add<NavmeshPathDraw>();
    guide.destination = to;
    guide.groundLayers = MaskOf(layer::scenery);
    node.SetActive(false);
    return guide;
}

/// The way by road to the carport: along the streets, in at the lot's west gate and down past the bays.
std::function<std::vector<Vec3>(Vec3, Vec3)> RoadsTo(Vec3 carport) {
    RoadMap roads = TownRoads();
    const auto onLot = [](float x, float z) { return plan::origin + Vec3(x, 0, z); };
    roads.AddRoad({onLot(-17, plan::highStreet) + Vec3(0, -plan::kerbHeight, 0), onLot(-17.5f, 26), onLot(-17, 18),
                   onLot(-15, 11), onLot(-16, 5), carport});
    return [roads = std::move(roads)](Vec3 from, Vec3 to) { return roads.Route(from, to); };
}

/// Unseen walls across the front of the office, so that the first morning's trash is cleared before going out.
Node& OfficeBarrier(Node& root) {
    Node& barrier = root.AddChild("first day barrier", plan::InOffice({0, 0, officeFront - .45f}));
    barrier.SetLayer(layer::ignoreRays);
    barrier.Add<Collider>(BoxShape{{officeSide * 2, storey, .2f}}, Vec3(0, storey / 2, 0));
    barrier.SetActive(false);
    return barrier;
}

/// An unseen volume that tells the lesson when the player comes into it, on foot or by bus.
void Arrival(Node& parent, std::string name, Vec3 centre, Vec3 size, void (TutorialManager::*onEnter)()) {
    Node& volume = parent.AddChild(std::move(name), centre);
    volume.SetLayer(layer::ignoreRays);
    volume.Add<Collider>(BoxShape{size}, Vec3(0, size.y / 2, 0)).SetTrigger(true);
    volume.Add<TutorialTrigger>().onEnter = onEnter;
}

/// Sparkles and a lit frame on the carport's floor, and its trigger that offers the button to get out.
void CarportMarks(Node& root, TutorialManager& tutorial) {
    const Node* volume = root.Find("garage volume");
    if (!volume) return;
    const Collider* area = volume->Get<Collider>();
    Node& marks = root.AddChild("first day parking");
    marks.SetPose(volume->GetPose());
    if (area) {
        marks.Add<Collider>(area->GetShape(), area->Offset()).SetTrigger(true);
        marks.SetLayer(layer::ignoreRays);
        marks.Add<ParkingScript>();
    }

    constexpr Vec2 bay{2.8f, 5.2f};
    constexpr float frame = .14f, lift = .03f;
    Node& cube = marks.AddChild("parking marker");
    MeshBuilder pen;
    pen.Ink(palette::yellow, Surface::Lamp);
    for (const float side : {-1.f, 1.f}) {
        pen.Box({side * bay.x / 2 - frame / 2, 0, -bay.y / 2}, {side * bay.x / 2 + frame / 2, lift, bay.y / 2});
        pen.Box({-bay.x / 2, 0, side * bay.y / 2 - frame / 2}, {bay.x / 2, lift, side * bay.y / 2 + frame / 2});
    }
    cube.Add<MeshRenderer>(pen.Build()).castsShadow = false;
    cube.SetActive(false);
    tutorial.parkingCube = cube;

    ParticleStyle sparkle{.rate = 24,
                          .lifetime = 1.6f,
                          .speed = .9f,
                          .spread = 10,
                          .area = {bay.x, 0, bay.y},
                          .gravity = -.2f,
                          .startSize = .09f,
                          .endSize = .02f,
                          .startColor = palette::yellow,
                          .endColor = Rgb(0xfff2c0, 0),
                          .softness = .3f,
                          .glows = true};
    Node& particles = marks.AddChild("parking particles");
    particles.SetRotation(Euler({-90, 0, 0}));
    particles.Add<ParticleEmitter>(sparkle).playOnEnable = true;
    particles.SetActive(false);
    tutorial.officeParkingParticles = particles;
}

}  // namespace

void AddFirstDay(Node& root, GameSaver& saver) {
    TutorialManager* found = root.GetInChildren<TutorialManager>();
    if (!found) return;
    TutorialManager& tutorial = *found;
    Node& guides = root.AddChild("first day guides");

    Node& officeStop = root.At("bus stop 0");
    Node& homeStop = root.At("bus stop 5");
    Node& neighbourhood = root.At("bus stop 1");
    Node& bed = root.At("container bed");
    StopMarker(officeStop, "bus stop sign", {3, 0, -.4f});
    Node& containerSign = StopMarker(homeStop, "bus stop sign", {3, 0, -.4f});
    PulsingOutline(*officeStop.Children().front());
    tutorial.containerOutline = PulsingOutline(containerSign);
    tutorial.bedOutline = PulsingOutline(bed);

    tutorial.busStationPos = officeStop;
    tutorial.bedPos = bed;
    tutorial.officePos = root.Find("garage volume");
    tutorial.wayPointManager = root.GetInChildren<WaypointManager>();
    tutorial.CarSpawner = root.GetInChildren<TownCarSpawner>();
    tutorial.navMesh = guides;

    const Vec3 officeDoor = plan::InOffice({0, 0, officeFront + 1.5f});
    tutorial.officeToBusPath = Guide(guides, "office to bus stop", officeDoor, &officeStop.At("arrival"));
    tutorial.busStopToContainer = Guide(guides, "bus stop to container", homeStop.At("arrival").Position(), &bed);
    tutorial.myCarNavPath = Guide(guides, "to the first car", neighbourhood.At("arrival").Position(), nullptr);
    // The first car's own guide, from wherever it is driven to the carport by road; it is the car's once it is bought.
    tutorial.carToOfficePath = Guide(guides, "car to carport", {}, tutorial.officePos.Get());
    if (tutorial.officePos) tutorial.carToOfficePath->findWay = RoadsTo(tutorial.officePos->Position());
    // Once the car is parked, its guide fades; driven off again, it comes back.
    tutorial.navMeshObj = tutorial.carToOfficePath->GetNode();

    // The neighbourhood's stop and the pavement along to the first car, and the container's stop.
    const Vec3 firstCar = neighbourhood.At("arrival").Position() + Vec3(3.5f, 0, -1.5f);
    Arrival(guides, "neighbourhood arrival", firstCar, {26, 4, 12}, &TutorialManager::ArriveInNeighbourhood);
    Arrival(guides, "container arrival", homeStop.At("arrival").Position(), {14, 4, 10},
            &TutorialManager::StartPathContainer);

    tutorial.tutColliders = OfficeBarrier(root);
    if (Node* door = root.Find("office door")) tutorial.doorCollider = door->Get<Collider>();
    tutorial.restoreObjs = root.Find("restore objs");
    tutorial.blackMarketMan = root.Find("black market man");
    CarportMarks(root, tutorial);

    if (InGameAd* ads = root.GetInChildren<InGameAd>()) {
        if (Node* chair = root.Find("office chair")) {
            PulsingOutline(*chair);
            ads->officeChair = chair;
        }
    }
    if (const UI_Manager* ui = root.GetInChildren<UI_Manager>(); ui && ui->watchVideoSleep)
        tutorial.watchVideo = root.Find("sleep video");
    tutorial.bin = root.Find("office bin");
    // The first buyer is not to be sent away.
    tutorial.dontSellButton = root.Find("dont sell");
    if (Node* cashVideo = root.Find("cash video")) tutorial.objsToOffOnTutorial.emplace_back(*cashVideo);
    // The first morning begins beside the office desk, looking out over the trash.
    Node& start = root.AddChild("first day start", plan::InOffice({-3, .05f, -.6f}));
    start.SetRotation(Yaw(30));
    saver.playerTutorialSP = start;
}

}  // namespace forecourt
