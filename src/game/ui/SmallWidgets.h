#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class Control;
class Element;
class Label;

/// Shows a tooltip while the pointer rests on its widget.
class ToolTipActivator final : public Behaviour {
public:
    /// `id` is the key of a text, and goes before `value`.
    explicit ToolTipActivator(std::string id, std::string value = {}) : id(std::move(id)), value(std::move(value)) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void Hover(bool isOver);

    std::string id, value;
    bool isShowing = false;
};

/// Lights a button of the dashboard while what it switches is on.
class PressBtn final : public Behaviour {
public:
    std::function<bool()> isOn;
    Ref<Node> pressState;

private:
    void OnUpdate() override;
};

/// Puts the joystick's knob back in the middle whenever its controls come up again.
class GameplayBanner final : public Behaviour {
public:
    Ref<Element> joyStickNobe;

private:
    void OnWake() override;
    void OnEnable() override;

    Vec2 startPos;
};

/// Shows some nodes, and then hides others, whenever it is switched on.
class OnEnableEvent final : public Behaviour {
public:
    std::vector<Ref<Node>> openObjects, closeObjects;

private:
    void OnEnable() override;
};

/// Buttons of which the chosen one cannot be pressed again.
class buttonsInteractableScript final : public Behaviour {
public:
    std::vector<Ref<Control>> buttons;
    /// Of the chosen button's text, and of the others'.
    Color s_color, o_color;

    void DisableInteract(Control& chosen);
    void DisableInteractWithText(Control& chosen);
};

/// One text that gathers different messages, a line each.
class GenericNotification final : public Behaviour {
public:
    Ref<Label> notificationText;

    void AddNotification(std::string_view msg);
    void RemoveNotification(std::string_view msg);
    void UpdateNotificationText();

private:
    std::string message;
};

/// A key, and what it does.
class KeyPanel final : public Behaviour {
public:
    Ref<Label> keyText, keyDesc;

    void Init(std::string key, std::string desc);
    void Close();
};

}  // namespace forecourt
