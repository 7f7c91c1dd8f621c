#pragma once

#include "engine/scene/Behaviour.h"
#include "game/player/InputType.h"

namespace forecourt {

/// A screen of which one shows at a time. It sits on the screen's root, which is switched off while it is closed.
class UI_PanelBase : public Behaviour {
public:
    // What holds while it is the current panel.
    bool showCursor = true;
    InputType inputType = InputType::GameUI;
    bool useBlur = false;
    /// Whether the HUD stays up behind it.
    bool useGamePanel = false;

    /// Puts its cursor and input mode into effect.
    void UpdatePanel() const;
    virtual void Open();
    /// What escape does.
    virtual void Back() { Close(); }
    /// Hands back to the game.
    virtual void Close();
};

/// The HUD, which is the current panel while the player walks.
class GamePanel final : public UI_PanelBase {
public:
    GamePanel();
    void Close() override {}
};

}  // namespace forecourt
