#pragma once

#include <functional>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/Single.h"
#include "kits/building/BuildingPart.h"
#include "kits/building/PartLook.h"

namespace forecourt {

class Camera;
struct RayHit;

/// What the placer is doing. NONE is free flight with nothing in hand.
enum class BuildMode { NONE = 0, PLACE = 1, DESTROY = 2, EDIT = 3 };

/// Sets parts down, moves and takes them away, through the `PartRegistry`, where a camera's aim falls.
///
/// In PLACE a preview of the selected kind follows the aim: snapped to the nearest free socket of its fitting, or to
/// the grid of its kind on whatever is aimed at, and tinted red wherever it cannot stand (outside `buildArea`,
/// overlapping another part, or off a socket it needs). `Confirm` sets it down. In EDIT, `Confirm` on a placed part
/// picks it up as a preview, with the previous mode EDIT; set down again, it is the same part, and the mode is EDIT
/// once more. In DESTROY, the aimed part is tinted red and `Confirm`
/// takes it away.
class BuildingPlacer final : public Behaviour, public Single<BuildingPlacer> {
public:
    /// Seconds after a placement before the next one is taken.
    float placeInterval = .2f;
    /// Whose aim is followed: by default through the pointer, or the middle of the view where there is none.
    Ref<Camera> camera;
    /// The farthest it aims.
    float reach = 120;
    /// What the aim can fall on.
    LayerMask aimLayers = allLayers;
    /// Where the preview is kept while in hand, out of the aim's way; the game names a layer that walkers and paths
    /// ignore too.
    int previewLayer = 0;
    /// How near the aim must fall to a socket for a part to snap onto it.
    float socketReach = 1.5f;
    /// Whether new previews may turn on their sockets; `Select` clears it, and the game may set it again.
    bool rotateOnSocket = false;
    /// A preview where it can stand, and where it cannot; the part that DESTROY would take away takes the second.
    Color placeableTint = Rgb(0x4fd46a, .55f), blockedTint = Rgb(0xe8453c, .55f);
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

    /// Brings the preview to where the aim falls, and tints it by whether it can stand there.
    void Follow();
    void MakePreview(const PartKind& kind);
    void SetDown();
    void PickUp(BuildingPart& part);
    /// Tints the part that DESTROY would take away, and puts the one marked before back as it was.
    void Mark(BuildingPart* part);

    std::optional<RayHit> AimHit() const;
    /// The placed part that the aim falls on.
    BuildingPart* AimedPart() const;
    PartSocket* NearestFreeSocket(const std::string& fitting, const RayHit& hit) const;
    Pose GridPose(const PartKind& kind, const RayHit& hit) const;
    Pose SocketPose(const PartSocket& on) const;
    bool CanStand(const BuildingPart& part) const;
    /// The turn of the registry's parent, which the grid and the preview's yaw are in.
    Quat SpaceRotation() const;

    BuildMode mode = BuildMode::NONE, previousMode = BuildMode::NONE;
    const PartKind* selected = nullptr;
    Ref<BuildingPart> preview;
    /// The preview is a placed part picked up in EDIT.
    bool isMoving = false;
    std::optional<PartLook> previewLook;
    Ref<BuildingPart> marked;
    std::optional<PartLook> markedLook;
    /// The socket the preview stands on, if any.
    Ref<PartSocket> socket;
    bool canPlace = false;
    /// Of the preview, in the registry's parent's space.
    float yaw = 0;
    double waitUntil = 0;
};

}  // namespace forecourt
