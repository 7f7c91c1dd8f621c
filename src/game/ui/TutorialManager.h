#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/ISaveable.h"

namespace forecourt {

enum class TutorialID {
    None,
    CollectTrash,
    UpdateSign,
    TravelTo,
    BuyCar,
    ToSell,
    OpenOffice,
    Customer,
    OnSell,
    Sleep,
    END
};

/// Whether the player is still on the first day. It has no lessons to give, so it hands a new game over at once.
class TutorialManager final : public Behaviour, public ISaveable {
public:
    bool isTutorial = false;
    /// The current step's place in the list, or -1 before the first.
    int tutorialIndex = -1;

    /// Releases the clock and the controls of a new game.
    void StartNewGameTut();

    std::string_view DataID() const override { return "Tutorial"; }
    void Save(GameData& game) override;
    void Load(const GameData& game) override;

private:
    void OnEnable() override;
};

}  // namespace forecourt
