/*
 * Tracks whether a control is pressed, and paints its answer to hover, press, disabling and focus.
 * A press ends in `Release`, whether by letting go or by being hidden, so `OnRelease` follows it
 * either way. The glides hold only how far each effect has got; `isPressed` is what decides.
 */
#include "engine/canvas/Control.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Focus.h"

namespace forecourt {
namespace {

struct Activations {
    Event<Control&> event;
};

}  // namespace

bool Control::IsUsable() const { return IsVisible() && IsInteractableInTree(); }

Event<Control&>& Control::Activated() { return PerRun<Activations>().event; }

void Control::Press(std::optional<Vec2> point) {
    isPressed = true;
    pressShare.To(1);
    OnPress(point);
}

void Control::Release(bool activates) {
    // Clears the flag before any handler runs, so a second release of the same press does nothing.
    if (!std::exchange(isPressed, false)) return;
    pressShare.To(0);
    OnRelease();
    // Asked after `OnRelease`, since its handlers may have hidden or disabled the control.
    if (!activates || !IsUsable()) return;
    Activated()(*this);
    OnActivate();
}

void Control::OnHide() {
    Release(false);
    // Jumps rather than glides, so that it does not come back half tinted or shrunk.
    hoverShare.Jump(0);
    pressShare.Jump(0);
}

// Disabling fades to a target, not by a factor: at alpha 0.5 the fade is 0.4 / 0.5 = 0.8, which
// ends at 0.4, and at 0.4 or below it is 1.
void Control::ApplyEffects(Overlay& overlay) const {
    Element::ApplyEffects(overlay);
    // Neither its own alpha nor a disabled control around it makes it fade twice over.
    if (!IsInteractableInTree()) overlay.Fade(std::min(feedback.disabledAlpha / overlay.GetState().alpha, 1.f));
    if (const float share = pressShare.Value(); share > 0)
        overlay.Transform(Transform2D::About(Area().Centre(), 0, Vec2(Lerp(1.f, feedback.pressedScale, share))));
}

void Control::PaintBackground(Overlay& overlay) const {
    Element::PaintBackground(overlay);
    // The larger share counts, so a press by key or finger tints it without any hover.
    const float share = std::max(hoverShare.Value(), pressShare.Value());
    if (share == 0 || !IsInteractableInTree()) return;
    overlay.Box(Area(), {.color = feedback.hoverTint.WithAlpha(feedback.hoverTint.a * share), .corners = look.corners});
}

void Control::PaintOverChildren(Overlay& overlay) const {
    if (PerRun<Focus>().ringed != this) return;
    const Canvas::FocusRing& ring = GetCanvas()->focusRing;
    const float reach = ring.gap + ring.width;
    const Corners& own = look.corners;
    // The box grows by gap and width together, 8 with the defaults, and its fill is see-through so
    // that the gap stays clear. The corners grow as much, which keeps the ring parallel to the
    // control's edge.
    overlay.Box(Area().Grown(reach), {.color = ring.color.WithAlpha(0),
                                      .corners = {own.topLeft + reach, own.topRight + reach, own.bottomRight + reach,
                                                  own.bottomLeft + reach},
                                      .borderWidth = ring.width,
                                      .borderColor = ring.color});
}

}  // namespace forecourt
