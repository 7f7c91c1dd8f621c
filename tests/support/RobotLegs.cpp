/*
 * Walks the player along navigation paths, turns its head and uses things, with input from
 * whichever hand the robot has. WalkToAndUse shows the whole chain: SpotToUse picks a place,
 * WalkTo follows the path corner by corner, LookAt aims, and the interact action is triggered once
 * the player's own target is the thing. Movement input stays held between corners, so whoever
 * calls the corner walk must end it with an empty stride.
 */
#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/core/EventManager.h"
#include "game/core/Layers.h"
#include "game/player/FirstPersonLook.h"
#include "game/player/IInteractable.h"
#include "game/player/PlayerInteract.h"
#include "game/town/FastTravelObj.h"
#include "game/town/TravelManager.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// Asked for anew on each call, because a restart or a load may bring another player. There must be
// one, as the pointer is not checked.
Node& Walker() { return *EventManager::PlayerEvents().Player; }
const FirstPersonLook& Eyes() { return *Walker().GetInChildren<FirstPersonLook>(); }
Node* Target() { return Walker().Get<PlayerInteract>()->Target(); }
Vec3 MiddleOf(const Node& thing) { return thing.Get<Collider>()->WorldBounds().Centre(); }

/// Paths know nothing of people.
bool IsSomebodyAhead() {
    constexpr float hipHeight = .9f, girth = .25f, reach = .6f;
    return Physics::SphereCast(Walker().Position() + axis::up * hipHeight, girth, Walker().Forward(), reach,
                               {MaskOf(layer::people)})
        .has_value();
}

std::string Describe(Vec3 point) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z); }

/// A free spot from which a thing can be seen and reached, the shortest walk away.
std::optional<Vec3> SpotToUse(const Node& thing, Vec3 from) {
    constexpr float distance = 2, eyeHeight = 1.65f;
    const Vec3 middle = MiddleOf(thing);
    std::optional<Vec3> best;
    float shortest = std::numeric_limits<float>::infinity();
    // Tries twelve spots on a circle 2 m around the thing, 30 degrees apart, each moved to
    // walkable ground within 1 m.
    for (float bearing = 0; bearing < 360; bearing += 30) {
        const auto spot =
            Navigation::NearestPoint(Vec3(middle.x, from.y, middle.z) + Yaw(bearing) * axis::forward * distance, 1);
        if (!spot) continue;
        const auto seen =
            Physics::Linecast(*spot + axis::up * eyeHeight, middle, {layer::rayTargets, Triggers::Include, &Walker()});
        // The first thing the line from the eyes meets must be the thing itself, so a spot behind
        // a wall or another object is dropped.
        if (!seen || &seen->collider->GetNode() != &thing) continue;
        if (const NavPath path = Navigation::FindPath(from, *spot); path.IsComplete() && path.Length() < shortest) {
            shortest = path.Length();
            best = spot;
        }
    }
    return best;
}

}  // namespace

Vec3 Robot::Position() const { return Walker().Position(); }

Node& Robot::FindThing(std::string_view name) const {
    Node* thing = Scenes::Root().Find(name);
    // A thing that is switched off counts as not there.
    if (!thing || !thing->IsActive()) GiveUp(fmt::format("sees no \"{}\"", name));
    return *thing;
}

void Robot::TurnTowards(Vec3 point) {
    constexpr float mostDegreesInAFrame = 12;
    const Vec3 angles = ToEuler(LookRotation(point - Eyes().GetNode().Position()));
    // Yaw and pitch still to go, by the shorter way round. The look counts pitch the other way
    // from the Euler angles, hence the minus.
    const Vec2 turn(DeltaAngle(Eyes().Rotation().x, angles.y), DeltaAngle(-Eyes().Rotation().y, angles.x));
    // Each axis is limited on its own, so a turn of 90 degrees takes eight frames: seven of 12 and
    // one of 6.
    Body().Turn(*this, glm::clamp(turn, -mostDegreesInAFrame, mostDegreesInAFrame));
}

void Robot::LookAt(Vec3 point) {
    WaitUntil(
        "its head to turn",
        [&] {
            const Node& eyes = Eyes().GetNode();
            // About half a degree off is near enough. The condition does the turning as well, one
            // step each time it is asked.
            if (glm::dot(eyes.Forward(), Direction(point - eyes.Position())) > .99995f) return true;
            TurnTowards(point);
            return false;
        },
        3);
    // Use reads the player's target right after this, so the view gets two frames to settle.
    Run(2 * frameSeconds);
}

void Robot::WalkStraightTo(Vec3 corner, const std::function<bool()>& isThere) {
    constexpr float runFrom = 2.5f, patienceSeconds = 2, doorSeconds = .5f;
    float nearest = std::numeric_limits<float>::infinity();
    for (double lastProgress = Time::Now(); !isThere(); Frame()) {
        const Vec3 way = Flat(corner - Position());
        // Only a gain of more than 5 cm on the best distance counts as progress, so jostling on
        // the spot does not put off giving up. From 3 m, 2.96 is no progress and 2.94 is.
        if (const float left = glm::length(way); left < nearest - .05f) {
            nearest = left;
            lastProgress = Time::Now();
        }
        if (Time::Now() - lastProgress > patienceSeconds)
            GiveUp(fmt::format("is stuck at {} on its way to {}", Describe(Position()), Describe(corner)));

        // The way is flat, so the eyes look level ahead, whatever the height of the corner.
        TurnTowards(Eyes().GetNode().Position() + way);
        // It walks only when facing within about 18 degrees of the way; until then it turns on the
        // spot. With somebody ahead it also steps aside while walking on.
        const bool isFacing = glm::dot(Walker().Forward(), Direction(way)) > .95f;
        Body().Stride(*this, isFacing, isFacing && IsSomebodyAhead(), glm::length(way) > runFrom);

        // Whatever offers to be opened is a door in the way.
        const IInteractable* door = Target() ? Target()->Get<IInteractable>() : nullptr;
        if (isFacing && door && door->Interact_ID() == InteractID::Open) {
            Body().Stride(*this, false, false, false);
            Trigger("Player/Interact");
            Wait(doorSeconds);
            // Standing at the door brings it no nearer, so the patience starts again.
            lastProgress = Time::Now();
        }
    }
}

void Robot::WalkTo(Vec3 goal, float nearEnough) {
    constexpr float cornerReach = .2f;
    const NavPath path = Navigation::FindPath(Position(), goal);
    if (!path.IsComplete()) GiveUp(fmt::format("finds no way from {} to {}", Describe(Position()), Describe(goal)));
    const auto isWithin = [&](Vec3 point, float metres) { return glm::length(Flat(point - Position())) < metres; };
    // Coming near enough to the goal ends the current corner and those after it at once, so the
    // last corner need not be touched.
    for (const Vec3& corner : path.corners)
        WalkStraightTo(corner, [&] { return isWithin(corner, cornerReach) || isWithin(goal, nearEnough); });
    Body().Stride(*this, false, false, false);
    Wait(.1f);
}

void Robot::WalkTo(std::string_view point) { WalkTo(FindThing(point).Position()); }

void Robot::WalkStraightTo(Vec3 goal, float nearEnough) {
    WalkStraightTo(goal, [&] { return glm::length(Flat(goal - Position())) < nearEnough; });
    Body().Stride(*this, false, false, false);
    Wait(.1f);
}

void Robot::Use(std::string_view thing) { Use(FindThing(thing)); }

void Robot::Use(const Node& thing) {
    LookAt(MiddleOf(thing));
    // Asks the game's own target, so a thing too far away or covered fails here and not silently
    // later.
    if (Target() != &thing) GiveUp(fmt::format("cannot reach \"{}\" from {}", thing.Path(), Describe(Position())));
    Trigger("Player/Interact");
}

void Robot::WalkToAndUse(std::string_view thing) { WalkToAndUse(FindThing(thing)); }

void Robot::WalkToAndUse(const Node& thing) {
    const std::optional<Vec3> spot = SpotToUse(thing, Position());
    if (!spot) GiveUp(fmt::format("finds no spot from which to use \"{}\"", thing.Path()));
    // Closer than the usual .4 m, since the view of the thing was checked from that very spot.
    WalkTo(*spot, .25f);
    Use(thing);
}

void Robot::RideBusTo(Stop stop) {
    const auto& stops = EventManager::TravelEvents().travelManager()->points;
    const FastTravelObj& nearest = **std::ranges::min_element(
        stops, {}, [](const FastTravelObj* one) { return Distance(one->GetNode(), Walker()); });
    // Already at the wanted stop, so no ticket is bought; it just walks to the place where the bus
    // would set it down.
    if (nearest.id == static_cast<int>(stop)) return WalkTo(nearest.travelPoint->Position());
    WalkToAndUse(nearest.GetNode().name);
    Press(fmt::format("stop {}", static_cast<int>(stop)));
    Press("ticket");
    // The ride counts as over when the travel screen has gone.
    WaitUntil("the bus to arrive", [&] { return !Shows("travel"); });
    Frame();
}

}  // namespace forecourt
