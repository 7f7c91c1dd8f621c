/*
 * Finds which triggers and colliders begin, go on and cease to meet, and tells the behaviours on
 * both sides. Moved fixtures queue up, and Report checks just those, settling all links before it
 * sends a hook. Partners are listed in each other's `touching`, while `stays` holds the pairs of
 * which someone wants to hear at every report. Meetings cut short by destruction wait for
 * ReportDestroyed.
 */
#include "engine/physics/TriggerTracker.h"

#include "engine/physics/PhysicsWorld.h"

namespace forecourt {
namespace {

void TellBoth(const Party& first, const Party& second, Hook hook, void (Behaviour::*call)(Collider&)) {
    if (!first.collider || !second.collider) return;
    first.Send(hook, [&](Behaviour& behaviour) { (behaviour.*call)(*second.collider); });
    second.Send(hook, [&](Behaviour& behaviour) { (behaviour.*call)(*first.collider); });
}

bool IsHeardAtAll(const Fixture& fixture) {
    return IsHeard(fixture, Hook::TriggerEnter) || IsHeard(fixture, Hook::TriggerExit) ||
           IsHeard(fixture, Hook::TriggerStay);
}

}  // namespace

void TriggerTracker::NoteMoved(Fixture& fixture) {
    // The flag keeps a fixture from being queued twice, however often it moves between reports.
    if (!std::exchange(fixture.awaitsTriggerCheck, true)) moved.push_back(&fixture);
}

void TriggerTracker::Forget(Fixture& fixture) {
    if (fixture.awaitsTriggerCheck) std::erase(moved, &fixture);
    // Walks a copy, as Unlink erases from the list itself. An exit is noted only if the collider
    // is being destroyed; otherwise the link goes without a hook.
    for (Fixture* other : std::vector(fixture.touching)) {
        if (fixture.collider.IsDestroyed()) endedByDestruction.push_back({Party(fixture), Party(*other)});
        Unlink(fixture, *other);
    }
}

void TriggerTracker::Report() {
    Meetings entries, exits;
    for (Fixture* fixture : moved) Check(*fixture, entries, exits);
    // Emptied before any hook runs, so that what a hook moves is queued for the next report.
    moved.clear();

    std::vector<PairKey> staying;
    // A pair that has just entered is left out, so it hears of entering now and of staying from
    // the next report on.
    for (const auto& [key, meeting] : stays)
        if (!entries.contains(key)) staying.push_back(key);

    for (const auto& [key, exit] : exits)
        TellBoth(exit.first, exit.second, Hook::TriggerExit, &Behaviour::OnTriggerExit);
    // An earlier hook may have switched off either side, and then nobody is told of the entry.
    for (const auto& [key, entry] : entries)
        if (entry.first.IsLive() && entry.second.IsLive())
            TellBoth(entry.first, entry.second, Hook::TriggerEnter, &Behaviour::OnTriggerEnter);
    for (PairKey key : staying) {
        // A hook may end any meeting, also the one that it is being told of.
        const auto found = stays.find(key);
        if (found == stays.end()) continue;
        const Meeting stay = found->second;
        TellBoth(stay.first, stay.second, Hook::TriggerStay, &Behaviour::OnTriggerStay);
    }
}

void TriggerTracker::ReportDestroyed() {
    // The list is emptied first, so colliders destroyed by a hook go into a fresh one and not into
    // the one being walked.
    for (const Meeting& exit : std::exchange(endedByDestruction, {}))
        TellBoth(exit.first, exit.second, Hook::TriggerExit, &Behaviour::OnTriggerExit);
}

bool TriggerTracker::AreMeeting(const Fixture& a, const Fixture& b) const {
    // Equal bodies are either the same one, or none on both sides.
    return a.body != b.body && world.LayersCollide(a, b) && a.Overlaps(b);
}

void TriggerTracker::Check(Fixture& fixture, Meetings& entries, Meetings& exits) {
    // Cleared before the pairs are looked at. If A and B have both moved, A's check skips B, which
    // still waits, and B's check then finds A done and judges the pair once.
    fixture.awaitsTriggerCheck = false;
    // Backwards, because Unlink removes the entry at hand.
    for (std::size_t i = fixture.touching.size(); i-- > 0;) {
        Fixture& other = *fixture.touching[i];
        // A pair that have both moved is left to the one that is checked last.
        if (other.awaitsTriggerCheck || AreMeeting(fixture, other)) continue;
        exits.try_emplace(KeyOf(fixture, other), Party(fixture), Party(other));
        Unlink(fixture, other);
    }

    // A meeting that no one would hear of is not looked for: a car's triggers pass a great deal of scenery.
    const bool isHeard = IsHeardAtAll(fixture);
    const auto meet = [&](Fixture& other) {
        if (other.awaitsTriggerCheck || (!isHeard && !IsHeardAtAll(other)) ||
            std::ranges::count(fixture.touching, &other) || !AreMeeting(fixture, other))
            return;
        entries.try_emplace(KeyOf(fixture, other), Party(fixture), Party(other));
        Link(fixture, other);
    };
    // Two solids never meet here, so the solids are searched just for a trigger. The fixture may
    // come upon itself, but AreMeeting turns that down since the bodies are equal.
    world.triggers.VisitWithin(fixture.bounds, meet);
    if (fixture.isTrigger) world.solids.VisitWithin(fixture.bounds, meet);
}

void TriggerTracker::Link(Fixture& a, Fixture& b) {
    a.touching.push_back(&b);
    b.touching.push_back(&a);
    if (IsHeard(a, Hook::TriggerStay) || IsHeard(b, Hook::TriggerStay))
        stays.try_emplace(KeyOf(a, b), Party(a), Party(b));
}

void TriggerTracker::Unlink(Fixture& a, Fixture& b) {
    std::erase(a.touching, &b);
    std::erase(b.touching, &a);
    // A pair may be unlinked in the other order than it was linked, so KeyOf has to give the same
    // key for both.
    stays.erase(KeyOf(a, b));
}

}  // namespace forecourt
