#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/player/InputType.h"

namespace forecourt {

struct Binding;
class Element;
class GamePadIcons;
class InputManager;
class Label;
class Selector;
class SettingsPanel;

/// A row of the rebinding page: the binding of one action for one kind of device, which a click asks anew.
class RebindButton final : public Behaviour {
public:
    Device device = Device::Keyboard;
    /// "Map/Action".
    std::string action;
    /// What the action is called, a text key.
    std::string title;
    Ref<Node> keyboardKeyPanel;
    Ref<Label> bindingText;
    Ref<Node> gamePadPanel;
    Ref<Element> bindingIcon;
    /// For a scene without an `InputManager`.
    std::shared_ptr<const GamePadIcons> gamepadIcons;
    Ref<InputManager> inputManager;
    Ref<SettingsPanel> settingsPanel;
    /// Rows without it only show the binding.
    bool rebind = true;

    /// The binding that the row shows and rebinds, if the action has one for its device.
    const Binding* RowBinding() const;
    void UpdateUI();
    void Click();

private:
    void OnFirstFrame() override;
};

/// The rebinding page, with a tab for each kind of device.
class RebindPanel final : public Behaviour {
public:
    std::vector<Ref<RebindButton>> keyboard, gamePad, g29;
    /// Keyboard, then pad, then wheel.
    std::vector<Ref<RebindButton>> all;
    bool isSetup = false;
    Ref<Selector> tabs;

    /// 0 keyboard, 1 pad, 2 wheel; any other shows no row.
    void SelectPanel(int id);

private:
    void OnEnable() override;
};

}  // namespace forecourt
