#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/system/JsonValue.h"
#include "game/monetization/NorvRemoteConfig.h"

namespace forecourt {

/// Reads the remote values into a copy of its own, for a scene that wants to look at them without changing the game.
class RemoteConfig final : public Behaviour {
public:
    NorvRemoteConfig values;
    Ref<Node> rateUS;

    void FetchFireBase() { Start(Fetch()); }
    /// Fetches every ten seconds from now on.
    void RefreshValues();
    void ShowRateUs() const;

private:
    Routine Fetch();
};

}  // namespace forecourt
