#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"
#include "game/player/InputType.h"

namespace forecourt {

class GamePadIcons;

/// Owns the scene's input mode, and hands the escape key to whatever is in front of the player.
class InputManager final : public Behaviour, public Single<InputManager> {
public:
    /// The one way to change the mode. There is no stack: whoever leaves a mode sets the one to come back to.
    static void EnableInput(InputType type);
    static InputType CurrentInput();
    /// Switches every action off or on, as while a key is being rebound.
    static void ChangeStateInput(bool on);

    /// The pad's pictures that prompts show.
    std::shared_ptr<const GamePadIcons> gamePadIcons;

private:
    void OnWake() override;
    void OnEnable() override;
    /// A pad plugged in is the player's from now on; once the last one is pulled out, keys and the mouse are. So is
    /// whatever the player then uses, on a screen too.
    void OnUpdate() override;
    void OnEscape();

    DeviceKind lastUsed = DeviceKind::Keyboard;
};

}  // namespace forecourt
