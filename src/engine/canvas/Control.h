#pragma once

#include <optional>

#include "engine/canvas/Element.h"

namespace forecourt {

/// A widget that the player works, by pointer, finger, keys or pad. Its events tell what the player did: setting its
/// value from code raises none.
class Control : public Element {
public:
    /// How it answers.
    struct Feedback {
        /// Laid over its background under the mouse.
        Color hoverTint{1, 1, 1, 0.12f};
        float pressedScale = 0.96f;
        float disabledAlpha = 0.4f;
    };

    Control() { catches = Catch::Always; }

    Feedback feedback;
    bool takesFocus = true;
    /// Whether the focus starts here.
    bool isFocusedFirst = false;

    /// Whether it is visible and interactable, and so is everything around it.
    bool IsUsable() const;
    bool IsPressed() const { return isPressed; }

    /// Raised when the player activates any control, just before it acts.
    static Event<Control&>& Activated();

protected:
    /// `point` is in its own space; a press by key or pad has none.
    virtual void OnPress(std::optional<Vec2> /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    /// Follows every press, however it ends.
    virtual void OnRelease() {}
    /// It was pressed and let go without leaving it.
    virtual void OnActivate() {}
    /// Offers it a step of the arrows or pad while it has the focus; true keeps the focus from moving.
    virtual bool OnStep(IVec2 /*direction*/) { return false; }
    /// Whether a drag that starts on it is its own, or scrolls the list that it is in.
    virtual bool KeepsDrag() const { return false; }

    void OnHide() override;
    void OnHover(bool on) override { hoverShare.To(on); }
    void ApplyEffects(Overlay& overlay) const override;
    void PaintBackground(Overlay& overlay) const override;
    void PaintOverChildren(Overlay& overlay) const override;

private:
    friend class Focus;
    friend class Pointers;

    void Press(std::optional<Vec2> point);
    void Release(bool activates);

    bool isPressed = false;
    Glide hoverShare, pressShare{0.08f};
};

/// Sets a control that may have gone, or was never set.
template <class T>
void SetInteractable(const Ref<T>& control, bool on) {
    if (control) control->SetInteractable(on);
}

}  // namespace forecourt
