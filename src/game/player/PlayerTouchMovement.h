#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class Element;
class Label;
struct Finger;

/// The stick's base, which goes where the thumb lands, and its knob.
struct FloatingJoystick {
    Ref<Element> rect, Knob;
};

/// The walking stick of the touch screen: a thumb that lands on the left half of the screen, and not on a button,
/// holds a stick there, and walks the player through the "Player/Move" action as it is pushed off its centre.
/// One thumb at a time.
class PlayerTouchMovement final : public Behaviour {
public:
    /// How the stick shows while no thumb holds it.
    static constexpr float restingAlpha = .45f;

    /// In the canvas's units, as the stick is drawn.
    Vec2 JoystickSize{300, 300};
    FloatingJoystick Joystick;
    std::optional<int> MovementFinger;
    /// Right and up are positive, at most 1 long.
    Vec2 MovementAmount;
    /// For the makers only: what the stick sees.
    Ref<Label> screenSizeText, fingerText, fingerNowText;

    void FingerDown(const Finger& finger);
    void FingerUp(const Finger& finger);

private:
    void OnUpdate() override;
    void OnDisable() override;
    void Follow(const Finger& finger);
    void Feed(Vec2 amount);
    void ShowDiagnostics(const Finger* tracked) const;
    float ReachInPixels() const;

    Vec2 startPixel, fed;
};

}  // namespace forecourt
