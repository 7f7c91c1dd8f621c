#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/player/IInteractable.h"

namespace forecourt {

/// The man behind the counter, who sells a beer to whoever has the cash for it.
class BarBarman final : public Behaviour, public IInteractable {
public:
    static constexpr float noticeSeconds = 3;

    BarBarman() : IInteractable(InteractID::Buy_Beer) {}

    /// What the player is told of his beer, in his language.
    std::string buyBar;
    float beerPrice = 3;

    void OnInteract() override;
    void Localize();

private:
    void OnEnable() override;
};

}  // namespace forecourt
