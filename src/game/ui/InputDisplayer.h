#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/player/InputType.h"

namespace forecourt {

class Action;
struct Binding;
class Element;
class GamePadIcons;
class InputManager;
class Label;
struct PadSprite;

/// The binding that prompts show for a kind of device: the first of the action's bindings for keys and the mouse, or
/// for anything else. None for `DualShock` and `Logitech`, which only rebinding rows show.
const Binding* PromptBinding(const Action& action, Device device);
/// The picture of a pad's control for that kind of pad, from those icons; none without.
const PadSprite* PadPicture(const GamePadIcons* icons, Device device, const Binding& binding);
/// Shows the picture in the icon and hides the key, or shows the text in the key and hides the icon.
void ShowBinding(const PadSprite* sprite, const std::string& text, Node& keyPanel, Label& keyText, Node& iconPanel,
                 Element& icon);

/// Tells the player which key or pad button works an action, on the device that was used last. It catches up when it
/// is shown, when the player picks up another device, and when the action is rebound.
class InputDisplayer final : public Behaviour {
public:
    Ref<Node> keyboardKeyPanel;
    Ref<Label> keyText;
    Ref<Node> gamePadPanel;
    Ref<Element> gamePadIcon;
    /// "Map/Action".
    std::string m_Action;
    /// Taken from `InputManager::Instance()` when not set.
    Ref<InputManager> inputManager;
    /// The picture last shown.
    const PadSprite* sprite = nullptr;

    void Refresh();

private:
    void OnEnable() override;
    void OnUpdate() override;

    /// Whether the last refresh hid the key from a player who plays by touch.
    bool byTouch = false;
};

/// A prompt with a description beside the key, for panels that explain their keys.
class InputKeyDisplayer final : public Behaviour {
public:
    Ref<Node> keyboardKeyPanel;
    Ref<Label> bindingText;
    Ref<Node> gamePadPanel;
    Ref<Element> bindingIcon;
    Ref<Label> descText;
    std::string m_Action;
    Ref<InputManager> inputManager;
    const PadSprite* sprite = nullptr;

    /// Shows itself with that description, a text key.
    void Init(std::string desc);
    void Refresh();

private:
    void OnEnable() override;
    void OnUpdate() override;

    /// Whether the last refresh hid the key from a player who plays by touch.
    bool byTouch = false;
};

}  // namespace forecourt
