#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/LocalizeKeys.h"
#include "game/player/IInteractable.h"

namespace forecourt {

/// The door of the repair hall's store room, which only says why it stays shut.
class RepairDoor final : public Behaviour, public IInteractable {
public:
    static constexpr float noticeSeconds = 2;

    RepairDoor() : IInteractable(InteractID::Enter) {}

    LanguageSenteces::Senteces senteces = LanguageSenteces::Senteces::next_update_coming;

    void OnInteract() override;
};

}  // namespace forecourt
