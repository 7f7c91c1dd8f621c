#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Single.h"
#include "game/player/InputType.h"

namespace forecourt {

/// Owns the scene's input mode, and hands the escape key to whatever is in front of the player.
class InputManager final : public Behaviour, public Single<InputManager> {
public:
    /// The one way to change the mode. There is no stack: whoever leaves a mode sets the one to come back to.
    static void EnableInput(InputType type);
    static InputType CurrentInput();
    /// Switches every action off or on, as while a key is being rebound.
    static void ChangeStateInput(bool on);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnEscape();
};

}  // namespace forecourt
