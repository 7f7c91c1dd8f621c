/*
 * Builds the town's seasonal content under one events node and wires it to the managers that run
 * it. The gift hunt gets a glass case, a rabbit, marked places for the case and the gifts, and its
 * screens; the night flyer gets a car and a path; Christmas gets a table of snow colours and two
 * sets of decorations. The case, the rabbit, the flying car and the decorations are built
 * inactive, and the managers hold references with which to show them. The event manager must be on
 * the events node before the gift hunt is added, because the hunt registers itself there.
 */
#include "content/scenes/Seasons.h"

#include <array>

#include <fmt/format.h>

#include "content/models/Palette.h"
#include "content/models/people/Person.h"
#include "content/models/props/Festive.h"
#include "content/places/Countryside.h"
#include "content/places/TownPlan.h"
#include "content/scenes/CarFactory.h"
#include "content/screens/GiftHuntScreens.h"
#include "content/sounds/Festive.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "game/core/Layers.h"
#include "game/seasons/ChristmasManager.h"
#include "game/seasons/HalloweenCarCase.h"
#include "game/seasons/HalloweenCaseRabbit.h"
#include "game/seasons/HalloweenFlyCar.h"
#include "game/seasons/Pumpkin.h"
#include "game/seasons/PumpkinSpawner.h"
#include "game/seasons/SocialEventManager.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {
namespace {

// The cover rises 2.6 units in 2.2 seconds, a little under 1.2 units a second.
constexpr float coverLift = 2.6f, coverSeconds = 2.2f;

/// A spot of a plot, in the plot's own frame, and the way it faces there.
struct Spot {
    // Kept as a reference, so the plot must outlive the spot; a temporary plot must not be passed.
    const plan::Plot& plot;
    Vec3 at;
    float yaw = 0;

    Vec3 InTown() const { return plot.ToTown(at); }
    // The plot's turn and the spot's own are added without wrapping: 180 on a plot turned by 270
    // gives 450.
    float Yaw() const { return plot.yaw + yaw; }
};

/// Where the case may stand: on open ground, with room for the rabbit and for the car to drive off.
const std::array caseSpots{
    Spot{plan::gardens, {-24, 0, -50}, 0},
    Spot{plan::gardens, {22, 0, -22}, 180},
};

/// The hunt's gifts, over the whole town: in the open, behind the bar, in the gardens, round the square, at the fuel
/// station and in the junkyard, some tucked away.
const std::array giftSpots{
    Spot{plan::square, {-30, 0, -12}},     Spot{plan::square, {30, 0, -38}},
    Spot{plan::square, {10, 0, -20}},      Spot{plan::square, {-14, 0, -30}},
    Spot{plan::square, {-26, 0, -36}},     Spot{plan::square, {28, 0, -10}},
    Spot{plan::gardens, {-30, 0, -10}},    Spot{plan::gardens, {0, 0, -22}},
    Spot{plan::gardens, {25, 0, -52}},     Spot{plan::gardens, {-8, 0, -42}},
    Spot{plan::gardens, {30, 0, -20}},     Spot{plan::gardens, {10, 0, -8}},
    Spot{plan::bar, {-15, 0, -29}},        Spot{plan::bar, {15, 0, -29}},
    Spot{plan::bar, {-18, 0, -10}},        Spot{plan::bar, {17, 0, -14}},
    Spot{plan::fuelStation, {-20, 0, -5}}, Spot{plan::fuelStation, {20, 0, -28}},
    Spot{plan::fuelStation, {0, 0, -30}},  Spot{plan::junkyard, {-24, 0, -8}},
    Spot{plan::junkyard, {20, 0, -35}},    Spot{plan::junkyard, {0, 0, -20}},
    Spot{plan::junkyard, {-20, 0, -38}},   Spot{plan::container, {8, 0, -18}},
    Spot{plan::container, {-10, 0, -5}},   Spot{plan::dealership, {-25, 0, -40}},
    Spot{plan::dealership, {25, 0, -10}},  Spot{plan::workshops, {-28, 0, -30}},
    Spot{plan::workshops, {28, 0, -5}},    Spot{plan::carMarket, {-25, 0, -38}},
    Spot{plan::carMarket, {25, 0, -20}},   Spot{plan::auctionHall, {-18, 0, -5}},
    Spot{plan::auctionHall, {18, 0, -38}}, Spot{plan::neighbourhood, {-33, 0, -5}},
    Spot{plan::racers, {18, 0, -4}},
};

Node& AddMesh(Node& parent, std::string name, SharedMesh mesh, Vec3 at = {}, float yaw = 0) {
    Node& node = parent.AddChild(std::move(name), at, yaw);
    node.Add<MeshRenderer>(std::move(mesh));
    return node;
}

// One rig is made on first use and shared after that. Its joint goes by name, so "case cover" here
// must match the name of the cover node in AddCase. The trigger "Open" plays the lift once, from
// no shift up to coverLift, and the rig has no transition back to "shut".
const AnimatorController& CoverRig() {
    static const AnimatorController rig{
        .joints = {"case cover"},
        .states = {{"shut"},
                   {"open", Clip::Once({{"case cover",
                                         {{.seconds = 0}, {.seconds = coverSeconds, .shift = {0, coverLift, 0}}}}})}},
        .transitions = {{"shut", "open", {when::On("Open")}, 0}}};
    return rig;
}

/// Somebody in a white rabbit suit, its mask and tail added to the figure.
Look RabbitSuit() {
    Look look = LookOf(Townsfolk::Student);
    look.name = "rabbit suit";
    look.top = Look::Top::Hoodie;
    look.topColor = Rgb(0xf6f4ee);
    look.underColor = Rgb(0xf2b3c0);
    look.legs = Look::Legs::Trousers;
    look.legsColor = Rgb(0xefece4);
    look.shoes = Rgb(0xf2b3c0);
    look.hat = Look::Hat::None;
    look.hair = Look::Hair::Cropped;
    look.accent = Rgb(0xd2452f);
    return look;
}

// The rabbit is a child of the case, so it moves with the case to whichever spot is chosen and
// stays hidden while the case is inactive.
void AddRabbit(Node& caseNode, HalloweenCarCase& hunt) {
    // The case node's origin is level with the top of the stage, so going down by the stage's
    // height puts the rabbit's feet on the ground.
    Node& node = caseNode.AddChild("gift rabbit", {2.6f, -props::caseStageHeight, 2.4f}, 20).SetLayer(layer::people);
    node.SetActive(false);
    node.Add<Collider>(CylinderShape{.4f, 1.8f}, Vec3(0, .9f, 0));
    const Person rabbit = AddPerson(node, RabbitSuit(), "talk");
    // The mask and the tail hang from the figure's own nodes so that they follow its movements; a
    // figure without one of these nodes goes without that part.
    if (rabbit.head) AddMesh(*rabbit.head, "rabbit head", props::RabbitHead());
    if (Node* hips = node.Find("hips")) AddMesh(*hips, "rabbit tail", props::RabbitTail(), {0, .02f, -.16f});
    node.Add<HalloweenCaseRabbit>().carCase = hunt;
    hunt.rabbit = node;
}

/// The stage, the glass cover that lifts, its lock, and a music box that plays while the hunt runs.
Node& AddCase(Node& hunt, HalloweenCarCase& carCase, PumpkinSpawner& spawner) {
    Node& caseNode = hunt.AddChild("gift case");
    caseNode.SetActive(false);
    Node& stage = AddMesh(caseNode, "case stage", props::CaseStage(), {0, -props::caseStageHeight, 0});
    stage.SetLayer(layer::scenery);
    // Half sizes, centred half the height up, so the box reaches from the stage's foot to its top.
    stage.Add<Collider>(BoxShape{{1.7f, props::caseStageHeight / 2, 3.1f}}, Vec3(0, props::caseStageHeight / 2, 0));
    Node& cover = AddMesh(caseNode, "case cover", props::CaseCover());
    // A child of the cover, so it is carried up when the cover opens.
    Node& lock = AddMesh(cover, "case lock", props::CasePadlock(), {0, 1.05f, 3.06f});
    lock.Add<HalloweenCarCaseLockObj>().caseObj = carCase;
    carCase.animator = caseNode.Add<Animator>(CoverRig());
    Node& music = caseNode.AddChild("music box", {0, 1, 0});
    // The sound plays when its node is enabled, so an inactive node keeps it silent, and switching
    // the node on is enough to start the music.
    music.SetActive(false);
    music.Add<AudioSource>(Sound{.clip = sounds::MusicBox(),
                                 .volume = .5f,
                                 .loop = true,
                                 .spatialBlend = 1,
                                 .minDistance = 4,
                                 .maxDistance = 30,
                                 .playOnEnable = true});
    spawner.soundObj = music;
    carCase.caseObj = caseNode;
    return caseNode;
}

ParticleStyle GiftSparkle() {
    ParticleStyle style = ParticleStyle::Sparks();
    // Nothing is emitted continuously; each play throws 40 sparks at once. At 2.2 units a second
    // for .9 seconds they fly about 2 units, gravity aside.
    style.rate = 0;
    style.burst = 40;
    style.duration = .6f;
    style.lifetime = .9f;
    style.speed = 2.2f;
    style.spread = 70;
    style.gravity = 2;
    style.startSize = .06f;
    style.endSize = .01f;
    style.startColor = Rgb(0xffe9b8);
    style.endColor = Rgb(0xf4bb3c, 0);
    style.glows = true;
    return style;
}

/// A gift that may come in its own wrapping or the next one.
PumpkinSpawner::GiftTemplate GiftTemplate(int kind) {
    // The function outlives this call, so it takes kind by value; a reference would dangle.
    return [kind](Node& parent) -> Pumpkin& {
        Node& node = parent.AddChild("gift").SetLayer(layer::interaction);
        node.Add<Collider>(BoxShape{{.35f, .3f, .35f}}, Vec3(0, .3f, 0));
        auto& gift = node.Add<Pumpkin>();
        // The remainder brings the last kind round to wrapping 0, which keeps the second index in
        // range.
        for (const int wrapping : {kind, (kind + 1) % props::giftKinds})
            gift.gifts.emplace_back(AddMesh(node, fmt::format("wrapping {}", wrapping), props::Gift(wrapping)));
        for (int variant = 0; variant < 3; ++variant) gift.smashSound.push_back(sounds::GiftOpened(variant));
        Node& sparkle = node.AddChild("gift sparkle", {0, .35f, 0});
        sparkle.SetEulerAngles({-90, 0, 0});
        gift.collectEffect = sparkle.Add<ParticleEmitter>(GiftSparkle());
        return gift;
    };
}

// Both components go on the hunt node first, since the lock, the rabbit and the screens are all
// handed references to them. The screens are mounted last, when the spawner already has its
// points, templates and controls.
void AddGiftHunt(Node& events, Node& town, UI_Manager& ui) {
    Node& hunt = events.AddChild("gift hunt");
    auto& carCase = hunt.Add<HalloweenCarCase>();
    auto& spawner = hunt.Add<PumpkinSpawner>();
    events.Get<SocialEventManager>()->halloweenEvent = hunt;

    Node& caseNode = AddCase(hunt, carCase, spawner);
    AddRabbit(caseNode, carCase);
    for (int i = 0; i < static_cast<int>(caseSpots.size()); ++i) {
        const Spot& spot = caseSpots[i];
        // Raised by the stage's height, because the stage hangs that far below the case's origin.
        // Were the stage .5 high, a spot at height 0 would put the case at .5 and the stage's foot
        // back at 0.
        carCase.casePosList.emplace_back(town.AddChild(fmt::format("gift case spot {}", i),
                                                       spot.InTown() + Vec3(0, props::caseStageHeight, 0), spot.Yaw()));
    }
    // Needs the list filled by the loop above, and so at least one entry in caseSpots. The first
    // spot is where the case starts out.
    caseNode.SetPose(carCase.casePosList.front()->GetPose());

    spawner.pumkinsParent = hunt.AddChild("gifts");
    for (int kind = 0; kind < props::giftKinds; ++kind) spawner.giftTemplates.push_back(GiftTemplate(kind));
    // A point's index is its place in giftSpots, so an entry put in the middle renumbers all that
    // follow it.
    for (int i = 0; i < static_cast<int>(giftSpots.size()); ++i)
        spawner.spawnPoints.push_back(
            {.index = i, .location = town.AddChild(fmt::format("gift spot {}", i), giftSpots[i].InTown())});
    spawner.playerControls = ui.PlayerMobileInputs;
    Mount(ui.GetNode(), GiftCounter(spawner));
    Mount(ui.GetNode(), GiftHuntOffer(spawner, carCase));
}

/// A loop high over the town, round the square and back over the dealership. The last point is never flown to.
void AddNightFlyer(Node& events, Node& town) {
    Node& node = events.AddChild("night flyer");
    auto& flyer = node.Add<HalloweenFlyCar>();
    constexpr float height = 42;
    const Vec3 loop[] = {{0, height, 0},    {60, height, -30}, {140, height, 0},  {150, height, 80},
                         {80, height, 110}, {0, height, 80},   {-40, height, 40}, {300, height, 300}};
    for (int i = 0; i < static_cast<int>(std::size(loop)); ++i)
        flyer.points.emplace_back(town.AddChild(fmt::format("flyer point {}", i), loop[i]));
    // A fixed seed, so the car's looks are drawn from the same random sequence on every run.
    RandomStream looks(0x1f1e5);
    Node& car = BuildDecorativeCar(node, "Buck Nightshade", looks);
    // loop[5] is (0, 42, 80) in the town's frame, like the flyer points made as the town's
    // children. The car hangs from another node and is placed in the world, so the point is
    // converted first.
    car.SetPosition(town.ToWorld(loop[5]));
    car.SetActive(false);
    // Lamps under it and a trail of sparks, to be seen against the night.
    MeshBuilder glow;
    glow.Ink(Rgb(0x8fc7ff), Surface::Glow).Halo({0, .1f, 0}, 2.4f);
    glow.Ink(Rgb(0xfff6e0), Surface::Glow).Ball({-.6f, .7f, 2.1f}, Vec3(.12f)).Ball({.6f, .7f, 2.1f}, Vec3(.12f));
    AddMesh(car, "flyer lights", glow.Build());
    ParticleStyle trail = ParticleStyle::Sparks();
    // At 40 sparks a second, each living 1.6 seconds, about 64 are in the air at a time.
    trail.rate = 40;
    trail.lifetime = 1.6f;
    trail.speed = .4f;
    trail.gravity = .5f;
    trail.startColor = Rgb(0xffe9b8);
    trail.endColor = Rgb(0x8fc7ff, 0);
    trail.glows = true;
    Node& tail = car.AddChild("flyer trail", {0, .5f, -2.2f});
    // Half a turn points the emitter backwards, away from the lamps at the car's positive z end.
    tail.SetEulerAngles({0, 180, 0});
    // The trail starts with the car: making the car active is enough, with no separate call to
    // play it.
    tail.Add<ParticleEmitter>(trail).playOnEnable = true;
    flyer.car = car;
}

// Hands the manager its work as data: colour swaps for the scenery, and in christmasData the
// decorated nodes, which start inactive.
void AddChristmas(Node& events, Node& town) {
    Node& node = events.AddChild("christmas");
    auto& christmas = node.Add<ChristmasManager>();
    christmas.snowedScenery = town;
    constexpr Color snow = Rgb(0xf3f6fa), packedSnow = Rgb(0xe4e9f0), roofSnow = Rgb(0xf6f8fb);
    // Each row gives a surface, its usual colour and its colour under snow. The usual colours are
    // read from the palette and not repeated as numbers, so a change there carries over to here.
    christmas.objectsMaterialsDatas = {
        {"grass", Surface::Ground, palette::grass, snow},
        {"paving", Surface::Ground, palette::paving, packedSnow},
        {"gravel", Surface::Ground, palette::gravel, packedSnow},
        {"red roofs", Surface::Matte, palette::roofs[0], roofSnow},
        {"slate roofs", Surface::Matte, palette::roofs[1], roofSnow},
        {"brown roofs", Surface::Matte, palette::roofs[2], roofSnow},
    };
    // The hills round the town whiten too, bluer as they fade into the distance.
    for (const auto& [hillside, snowed] : HillsUnderSnow(snow, Rgb(0xb4c4d8)))
        christmas.objectsMaterialsDatas.push_back({"hills", Surface::Matte, hillside, snowed});

    // The decorations are placed in this node's frame, which takes its position and turn from the
    // square's plot, so they keep their arrangement if the plot is moved or turned.
    Node& square = node.AddChild("christmas square", plan::square.ToTown({0, 0, -13}), plan::square.yaw);
    square.SetActive(false);
    AddMesh(square, "christmas tree", props::ChristmasTree(9));
    Node& santa = AddMesh(square, "santa box", props::SantaBox(), {0, 0, 3.4f}, 20);
    // Inactive in its own right, so switching the square on does not bring out the box; the
    // manager holds a separate reference for that.
    santa.SetActive(false);
    christmas.santaBox = santa;
    // The same pieces mirrored: x is -12.2 on one side and 12.2 on the other, and each string of
    // lights climbs from there to 1.5 from the tree's middle.
    for (const float side : {-1.f, 1.f}) {
        AddMesh(square, "wreath", props::Wreath(.45f), {side * 12.2f, 3.2f, 12.45f}, 0);
        AddMesh(square, "fairy lights", props::FairyLights({side * 12.2f, 5.2f, 12.2f}, {side * 1.5f, 9, 0}, .8f));
    }
    christmas.christmasData.emplace_back(square);

    // Across the streets.
    Node& streets = node.AddChild("christmas lights");
    streets.SetActive(false);
    // Each string crosses the street at one x and stops half a unit inside the setback on both
    // sides, so its ends lie 2 x setback - 1 apart.
    for (const float x : {10.f, 60.f, 100.f, 140.f})
        AddMesh(streets, "street lights",
                props::FairyLights({x, 6, plan::highStreet - plan::setback + .5f},
                                   {x, 6, plan::highStreet + plan::setback - .5f}, .9f));
    // The same span over the south road, with its own places along x.
    for (const float x : {20.f, 90.f})
        AddMesh(streets, "street lights",
                props::FairyLights({x, 6, plan::southRoad - plan::setback + .5f},
                                   {x, 6, plan::southRoad + plan::setback - .5f}, .9f));
    christmas.christmasData.emplace_back(streets);
}

}  // namespace

void AddSeasonalEvents(Node& root, Node& town, UI_Manager& ui) {
    (void)root;
    // A child of the town, so the events share its frame and the plots' town coordinates can be
    // used below it as they are.
    Node& events = town.AddChild("seasonal events");
    events.Add<SocialEventManager>();
    AddGiftHunt(events, town, ui);
    AddNightFlyer(events, town);
    AddChristmas(events, town);
}

}  // namespace forecourt
