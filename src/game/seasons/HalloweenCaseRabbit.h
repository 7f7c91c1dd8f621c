#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class HalloweenCarCase;

/// The rabbit beside the case, who hands out the gift hunt and opens the case at its end.
class HalloweenCaseRabbit final : public Behaviour, public IInteractable {
public:
    HalloweenCaseRabbit() : IInteractable(InteractID::Talk) {}

    Ref<HalloweenCarCase> carCase;

    void OnInteract() override;
};

/// The lock on the case. Nothing strikes it: the case opens only at the end of the hunt.
class HalloweenCarCaseLockObj final : public Behaviour {
public:
    Ref<HalloweenCarCase> caseObj;

    void OnDamage();
};

}  // namespace forecourt
