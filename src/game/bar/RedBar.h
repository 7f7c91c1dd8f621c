#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Random.h"
#include "game/core/ITimeControl.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class BarChair;
class BarTable;

/// Makes the guest figure of that name, seated on its parent's origin.
using BarGuestTemplate = std::function<void(Node& seat, const std::string& name)>;

/// The Red Bar: who sits on its stools tonight, what stands on its tables, and its inside, which is only shown to a
/// player near enough to see it.
class RedBar final : public Behaviour, public ITimeControl {
public:
    /// A chair gets a guest when a number drawn from 0 to 99 is above this: 59 times in 100.
    static constexpr int emptyUpTo = 40;

    /// The names of the guest figures, one drawn for each seat that gets a guest. At least one.
    std::vector<std::string> barPeoplePath;
    std::vector<Ref<BarChair>> chairs;
    std::vector<Ref<BarTable>> tables;
    /// The whole inside.
    Ref<Node> allBody;
    /// What the inside is shown to: the walker, or the car he drives.
    Ref<Node> player;
    float openDistance = 30;

    static bool GetsAGuest(int drawn) { return drawn > emptyUpTo; }

    Checks TimeChecks() const override { return {.CheckSleep = true, .InitMe = true}; }
    void TimeControl(const DayInfo& info) override;
    /// Seats new guests and lays the tables anew.
    void RandomBar();
    void SetPlayer(Node& followed) { player = followed; }

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    /// Who comes in is a crowd's look, so it leaves the rules' numbers alone.
    static constexpr std::uint64_t guestsSeed = 0x72656462;
    RandomStream guests{guestsSeed};
};

/// A seat of the bar: a guest's, or free for the player, who then sees the room from it until he stands up.
class BarChair final : public Behaviour, public IInteractable {
public:
    BarChair() : IInteractable(InteractID::Sit) {}

    /// The view from the seat, shown while the player sits here.
    Ref<Node> cam;
    /// The control that stands the player up on a touch screen, shown while he sits.
    Ref<Node> standUp;
    bool onInteract = false;
    /// Where a guest sits; its first child is the guest.
    Ref<Node> sitPoint;
    BarGuestTemplate loadGuest;

    /// Seats that guest, or with an empty name nobody, in place of whoever sat here.
    void SitAI(const std::string& name);
    void OnInteract() override;
    void UnInteract();

private:
    void OnEnable() override;
    void OnDisable() override;
    void StandUpKey();

    /// The press that sat the player down is not the one that stands him up.
    std::int64_t sitFrame = -1;
};

/// A table of the bar, with one of its props on it.
class BarTable final : public Behaviour {
public:
    std::vector<Ref<Node>> randomObjs;

    /// Lays it with a prop drawn from `chance`.
    void UpdateTable(RandomStream& chance);
};

}  // namespace forecourt
