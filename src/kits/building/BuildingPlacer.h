#pragma once

#include <functional>
#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/Single.h"
#include "kits/building/BuildingPart.h"

namespace forecourt {

class Camera;

/// What the placer is doing. NONE is free flight with nothing in hand.
enum class BuildMode { NONE = 0, PLACE = 1, DESTROY = 2, EDIT = 3 };

/// Sets parts down, moves and takes them away, through the `PartRegistry`, where a camera's aim falls.
///
/// In PLACE a preview of the selected kind follows the aim: snapped to the nearest free socket of its fitting, or to
/// the grid of its kind on whatever is aimed at, and tinted red wherever it cannot stand (outside `buildArea`,
/// overlapping another part, or off a socket it needs). `Confirm` sets it down. In EDIT, `Confirm` on a placed part
/// picks it up as a preview, with the previous mode EDIT. In DESTROY, the aimed part is tinted red and `Confirm`
/// takes it away.
class BuildingPlacer final : public Behaviour, public Single<BuildingPlacer> {
public:
    /// Seconds after a placement before the next one is taken.
    float placeInterval = .2f;
    /// Whose aim is followed: by default through the pointer, or the middle of the view where there is none.
    Ref<Camera> camera;
    /// The farthest it aims.
    float reach = 120;
    /// Where parts may stand, in the world; every box of the part's room must lie in one of these.
    std::function<bool(const Bounds&)> buildArea = [](const Bounds&) { return true; };
    /// The game's say on taking away and on picking up a placed part: false refuses, and the game tells why.
    std::function<bool(BuildingPart&)> canDestroy = [](BuildingPart&) { return true; };
    std::function<bool(BuildingPart&)> canPick = [](BuildingPart&) { return true; };

    /// Raised with the new mode on each change.
    Event<BuildMode> modeChanged;
    /// Raised when another kind is chosen.
    Event<const PartKind&> selectedPartChanged;
    /// Raised as a placed part is picked up in EDIT, before it becomes a preview.
    Event<BuildingPart&> pickingUp;

    BuildMode CurrentMode() const { return mode; }
    BuildMode PreviousMode() const { return previousMode; }
    /// Cancels the preview when asked to, keeps the current mode as the previous one, and raises `modeChanged`.
    void ChangeMode(BuildMode newMode, bool clearPreview = true);

    /// Chooses the kind that PLACE sets down, and raises `selectedPartChanged`.
    void Select(const PartKind& kind);
    const PartKind* Selected() const { return selected; }

    bool HasPreview() const { return static_cast<bool>(preview); }
    BuildingPart* Preview() const { return preview.Get(); }
    /// Whether the preview could be set down where it is.
    bool CanPlace() const { return canPlace; }
    /// Takes the preview away; a part picked up to be moved goes with it (the game puts it back).
    void CancelPreview();

    /// Where the aim falls, in pixels of the screen; unset follows the pointer.
    std::optional<Vec2> aim;
    /// Sets down, picks up or takes away, by the mode.
    void Confirm();
    /// Turns the preview by one step of its socket or its kind.
    void Rotate();

private:
    void OnWake() override { BecomeInstance(); }
    void OnUpdate() override;

    BuildMode mode = BuildMode::NONE, previousMode = BuildMode::NONE;
    const PartKind* selected = nullptr;
    Ref<BuildingPart> preview;
    bool canPlace = false;
    float yaw = 0;
    float waitUntil = 0;
};

}  // namespace forecourt
