#include "content/scenes/CarrierTruck.h"

#include <optional>

#include "content/models/Palette.h"
#include "content/models/cars/CarModel.h"
#include "content/sounds/Workshop.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/system/PerRun.h"
#include "game/cars/CarSettings.h"
#include "game/cars/DeckCarTrigger.h"
#include "game/cars/LifterControlSwitcher.h"
#include "game/cars/TruckLifterControl.h"
#include "game/core/Layers.h"

namespace forecourt {
namespace {

using Key = Clip::Key;

constexpr float slideSeconds = 1.1f, tipSeconds = .6f, leverSeconds = .3f, leverThrow = 65;
/// A deck's plate, and the volume over it that notices the cars on it.
constexpr float plateThickness = .07f, volumeBelow = .3f, volumeHeight = 1.8f;
/// The upper deck's rails, which keep a car from rolling off its sides or its front.
constexpr float railHeight = .5f, railThickness = .08f;

/// The ramps and the levers of the one truck shape, which their animators share.
struct DeckMotions {
    std::optional<AnimatorController> lowerRamps, upperRamps, lever;
};

/// Slides the ramps out from under the deck, then tips them down; and back.
AnimatorController RampMotion(const CarShape& truck, bool isUpper) {
    const TruckRamp ramp = RampOf(truck, isUpper);
    const Vec3 stowed = StowedRamp(truck, isUpper), out{0, -stowed.y, DecksOf(truck).back - stowed.z};
    const Vec3 tipped{-ramp.slope, 0, 0};
    const std::string own = AnimatorController::ownNode;
    AnimatorController motion;
    motion.joints = {own};
    motion.states = {
        {"stowed"},
        {"lowering", Clip::Once({{own,
                                  {Key{}, Key{.seconds = slideSeconds, .shift = out},
                                   Key{.seconds = slideSeconds + tipSeconds, .shift = out, .turn = tipped}}}})},
        {"raising", Clip::Once({{own,
                                 {Key{.shift = out, .turn = tipped}, Key{.seconds = tipSeconds, .shift = out},
                                  Key{.seconds = slideSeconds + tipSeconds}}}})},
    };
    motion.transitions = {{"stowed", "lowering", {when::On("Slide")}, 0},
                          {"lowering", "raising", {when::Off("Slide")}, .15f},
                          {"raising", "lowering", {when::On("Slide")}, .15f}};
    return motion;
}

AnimatorController LeverMotion() {
    AnimatorController motion;
    motion.joints = {"handle"};
    motion.states = {{"up"}, {"pulled", Clip::Once({{"handle", {Key{.turn = {leverThrow, 0, 0}}}}})}};
    motion.transitions = {{"up", "pulled", {when::On("Slide")}, leverSeconds},
                          {"pulled", "up", {when::Off("Slide")}, leverSeconds}};
    return motion;
}

const AnimatorController& Motion(std::optional<AnimatorController>& made, auto make) {
    if (!made) made.emplace(make());
    return *made;
}

void SolidBox(Node& parent, std::string name, Vec3 from, Vec3 to, int layer = layer::car) {
    Node& box = parent.AddChild(std::move(name), (from + to) / 2.f);
    box.SetLayer(layer);
    box.Add<Collider>(BoxShape{glm::abs(to - from)});
}

/// Below the lower deck, the frame; along the upper deck, its rails and the bar at its front.
void AddFrameSolids(Node& solid, const CarShape& truck) {
    const TruckDecks decks = DecksOf(truck);
    const float x = truck.width / 2 - .06f;
    SolidBox(solid, "frame", {-x, truck.clearance, -truck.length / 2},
             {x, decks.lower - plateThickness - .04f, decks.front});
    const float front = UpperDeckFront(truck), top = decks.upper + railHeight;
    for (const float side : {-1.f, 1.f})
        SolidBox(solid, side < 0 ? "rail L" : "rail R", {side * x, decks.upper, decks.back},
                 {side * (x - railThickness), top, front});
    SolidBox(solid, "front bar", {-x, decks.upper, front - railThickness}, {x, top, front});
}

/// The deck's plate, on which only wheels stand: a car's body passes through it, so that no edge of a deck or a ramp
/// catches its underside on the way up.
void AddPlate(Node& deck, const CarShape& truck, float front) {
    const TruckDecks decks = DecksOf(truck);
    const float x = truck.width / 2 - .06f;
    SolidBox(deck, "plate", {-x, -plateThickness, decks.back}, {x, 0, front}, layer::wheelsOnly);
}

template <class Volume>
Volume& AddVolume(Node& deck, const CarShape& truck, float front) {
    const TruckDecks decks = DecksOf(truck);
    Node& node = deck.AddChild("deck volume");
    node.SetLayer(layer::ignoreRays);
    const float length = front - decks.back;
    node.Add<Collider>(BoxShape{{truck.width, volumeHeight, length}},
                       Vec3(0, volumeHeight / 2 - volumeBelow, decks.back + length / 2))
        .SetTrigger(true);
    return node.Add<Volume>();
}

/// The ramps' solid, switched on while they are down, and their motor.
Animator& WireRamps(Node& ramps, const CarShape& truck, bool isUpper, DeckMotions& motions) {
    const float length = RampOf(truck, isUpper).length, width = 2 * (.68f + .34f);
    ramps.SetLayer(layer::wheelsOnly);
    ramps.Add<Collider>(BoxShape{{width, .04f, length}}, Vec3(0, -.02f, -length / 2)).SetEnabled(false);
    ramps.Add<AudioSource>(Sound{.clip = sounds::LiftMotor(), .spatialBlend = 1});
    return ramps.Add<Animator>(
        Motion(isUpper ? motions.upperRamps : motions.lowerRamps, [&] { return RampMotion(truck, isUpper); }));
}

/// A lever beside the truck's back wheels, on a box of its own; a yellow knob for the lower deck, red for the upper.
LifterControlSwitcher& AddLever(Node& truck, const CarShape& shape, bool isLower, DeckMotions& motions) {
    const float x = -shape.width / 2 - .12f, z = DecksOf(shape).back + (isLower ? 1.1f : .7f);
    Node& node = truck.AddChild(isLower ? "lower deck lever" : "upper deck lever", Vec3(x, 1.05f, z));
    MeshBuilder box;
    box.Ink(palette::iron).Box({-.05f, -.3f, -.14f}, {.1f, .25f, .14f});
    box.Ink(palette::yellow).Box({-.055f, .12f, -.1f}, {-.05f, .2f, .1f});
    node.Add<MeshRenderer>(box.Build());
    MeshBuilder stick;
    stick.Ink(palette::steel).Box({-.02f, 0, -.02f}, {.02f, .32f, .02f});
    stick.Ink(isLower ? palette::yellow : palette::red).Box({-.045f, .3f, -.045f}, {.045f, .39f, .045f});
    Node& handle = node.AddChild("handle", Vec3(-.1f, -.05f, 0));
    handle.Add<MeshRenderer>(stick.Build());
    node.Add<Collider>(BoxShape{{.35f, .75f, .36f}}, Vec3(-.08f, .05f, 0)).SetTrigger(true);
    node.Add<Animator>(Motion(motions.lever, LeverMotion));
    auto& lever = node.Add<LifterControlSwitcher>();
    lever.isLowerLifter = isLower;
    return lever;
}

}  // namespace

void AddCarrierDecks(Node& truck, Node& solid, const CarShape& shape, const CarModel& model, CarSettings& settings) {
    // Wheels stand on the decks and ramps; bodies pass through them.
    Physics::SetLayersCollide(layer::wheelsOnly, layer::car, false);
    DeckMotions& motions = PerRun<DeckMotions>();
    const TruckDecks decks = DecksOf(shape);
    const float upperFront = UpperDeckFront(shape);
    AddFrameSolids(solid, shape);
    AddPlate(*model.lowerDeck, shape, decks.front);
    AddPlate(*model.upperDeck, shape, upperFront);

    auto& decksControl = truck.AddChild("decks").Add<TruckLifterControl>();
    decksControl.parent = truck.AddChild("carried cars");
    decksControl.lowerCarTrigger = AddVolume<LowerCarTrigger>(*model.lowerDeck, shape, decks.front);
    decksControl.upperCarTrigger = AddVolume<UpperCarTrigger>(*model.upperDeck, shape, upperFront);
    decksControl.lowerFloorSlider = WireRamps(*model.lowerRamps, shape, false, motions);
    decksControl.upperFloorSlider = WireRamps(*model.upperRamps, shape, true, motions);
    LifterControlSwitcher& lower = AddLever(truck, shape, true, motions);
    LifterControlSwitcher& upper = AddLever(truck, shape, false, motions);
    lower.truckLifterControl = upper.truckLifterControl = decksControl;
    decksControl.LowerLiver = lower.GetNode().Get<Animator>();
    decksControl.UpperLiver = upper.GetNode().Get<Animator>();
    settings.truckLifterControl = decksControl;
}

}  // namespace forecourt
