#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"

namespace forecourt {

class BuildingPart;
class BuildingPlacer;
class Car;
class FloorsButtonManager;
class Office;
class PartFloor;
class PartRegistry;

/// The floors of the office in edit mode: each can be hidden to build inside the one below it, with the sockets of
/// a hidden floor hidden too, and the office's cars held where they stand until every floor shows again.
class OfficeFloorCheck final : public Behaviour, public Single<OfficeFloorCheck> {
public:
    /// The floor buttons: the hide-all and show-all controls call `OnFloorButtonClicked` with these.
    static constexpr int hideAll = -2, showAll = -1;
    /// Floors 0 to this one can be hidden.
    static constexpr int highestFloor = 6;

    /// The rise from one floor to the next.
    float floorDistance = 2;
    /// Its height is the bottom of floor 0.
    Ref<Node> ground;
    std::vector<Ref<PartFloor>> parts;
    Ref<PartRegistry> registry;
    Ref<BuildingPlacer> placer;
    /// Whose cars are held still; the scene's own when unset.
    Ref<Office> office;
    Ref<FloorsButtonManager> floorsButtonManager;
    /// Shown while floor 0 is hidden.
    Ref<Node> groundBlocker;
    /// Whether each floor shows.
    std::map<int, bool> floorsData;
    /// Which parts have a floor; by default every one.
    std::function<bool(const BuildingPart&)> takesPart = [](const BuildingPart&) { return true; };

    /// Adds a part once, and forgets those that have gone.
    void AddPart(PartFloor& part);
    /// A floor's button hides or shows that floor; `hideAll` and `showAll` do so for all.
    void OnFloorButtonClicked(int floor);
    /// The highest floor any part stands on, and 0 when none stands higher.
    int GetMaxNumberOfFloors() const;
    void FreezeAllCars(bool isFreeze);

private:
    void OnWake() override { BecomeInstance(); }
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnPlaced(BuildingPart& part);
    void OnDestroyed(BuildingPart& part);
    /// The part's `PartFloor`, made where it has none, knowing where the part now stands.
    PartFloor& FloorOf(BuildingPart& part);
    void DropMissing();
    void UpdateButtons();
    void ShowFloor(int floor, bool shown);
    void NotePathsBakedWhileHidden();

    /// The cars it made kinematic, and only those, are let go again.
    std::vector<Ref<Car>> frozenCars;
    /// The building changed while a floor was hidden, so the paths were baked without it: bake them again once
    /// every floor shows.
    bool arePathsStale = false;
};

}  // namespace forecourt
