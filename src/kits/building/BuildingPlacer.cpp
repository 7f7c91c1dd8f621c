/*
 * Lets the player set parts down, move them or destroy them by aiming. In PLACE mode Follow runs
 * on each update: it casts a ray, moves the preview onto the grid or a free socket and works out
 * canPlace, which Confirm obeys. In EDIT mode Confirm turns the aimed part itself into the
 * preview, so moving and placing share SetDown. The registry holds the parts compared against, and
 * no preview is made without it.
 */
#include "kits/building/BuildingPlacer.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/system/PerRun.h"
#include "engine/system/Screen.h"
#include "kits/building/PartRegistry.h"

namespace forecourt {

namespace {

/// Two parts standing this near one another stand on the same socket.
constexpr float sameSpot = .05f;
/// Aiming at the side of something, the grid cell on the aimer's side of it is meant.
constexpr float towardsTheAimer = .1f;

// With a step of 3, 4.4 becomes 3 and 4.6 becomes 6; a step of 0 leaves the value as it is.
float SnapTo(float value, float step) { return step > 0 ? std::round(value / step) * step : value; }

/// A part `cells` steps of the grid across centres on a cell when that is odd, on a line between cells when even.
float SnapCentre(float at, float extent, float step) {
    if (step <= 0) return at;
    // Rounding lets a room made a little short count as whole cells: 5.9 over 3 gives 2. Two cells
    // shift the centre by half a step, so 4 snaps to 4.5 and a part of 6 covers 1.5 to 7.5; with
    // one cell, 4 snaps to 3.
    const long cells = std::max(1L, std::lround(extent / step));
    const float offset = cells % 2 == 0 ? step / 2 : 0;
    return SnapTo(at - offset, step) + offset;
}

}  // namespace

void BuildingPlacer::ChangeMode(BuildMode newMode, bool clearPreview) {
    if (clearPreview) CancelPreview();
    Mark(nullptr);
    previousMode = mode;
    mode = newMode;
    modeChanged(newMode);
}

void BuildingPlacer::Select(const PartKind& kind) {
    if (preview && (isMoving || &preview->Kind() != &kind)) CancelPreview();
    selected = &kind;
    rotateOnSocket = false;
    selectedPartChanged(kind);
}

// A part being moved is the preview too, so cancelling a move destroys that part; it does not go
// back to where it stood.
void BuildingPlacer::CancelPreview() {
    if (BuildingPart* part = preview.Get(); part && !part->IsDestroyed()) {
        previewLook.reset();
        if (PartRegistry* registry = PartRegistry::Instance())
            registry->Destroy(*part);
        else
            part->GetNode().Destroy();
    }
    preview = nullptr;
    socket = nullptr;
    isMoving = canPlace = false;
}

void BuildingPlacer::Confirm() {
    PartRegistry* registry = PartRegistry::Instance();
    if (!registry) return;
    switch (mode) {
        case BuildMode::PLACE:
            // Follows once more so that the pose and canPlace match the aim at this moment, not at
            // the last update.
            Follow();
            if (preview && canPlace && Time::RealNow() >= waitUntil) SetDown();
            break;
        case BuildMode::EDIT:
            if (BuildingPart* part = AimedPart(); part && canPick(*part)) PickUp(*part);
            break;
        case BuildMode::DESTROY:
            if (BuildingPart* part = AimedPart(); part && canDestroy(*part)) {
                Mark(nullptr);
                registry->Destroy(*part);
            }
            break;
        case BuildMode::NONE: break;
    }
}

void BuildingPlacer::Rotate() {
    if (!preview || (socket && !preview->rotateOnSocket)) return;
    // On a socket the socket's step counts, elsewhere the kind's. At 270, a step of 90 wraps round
    // to 0.
    yaw = std::fmod(yaw + (socket ? socket->turnStep : preview->Kind().turnStep), 360.f);
    Follow();
}

void BuildingPlacer::OnUpdate() {
    if (mode == BuildMode::PLACE) Follow();
    Mark(mode == BuildMode::DESTROY ? AimedPart() : nullptr);
}

void BuildingPlacer::Follow() {
    // Someone else may have taken the preview away.
    if (preview && preview->IsDestroyed()) {
        preview = nullptr;
        previewLook.reset();
        isMoving = false;
    }
    if (!preview && selected && PartRegistry::Instance()) MakePreview(*selected);
    if (!preview) return;
    const PartKind& kind = preview->Kind();
    const std::optional<RayHit> hit = AimHit();
    socket = nullptr;
    if (hit) {
        if (kind.socket.empty())
            preview->GetNode().SetPose(GridPose(kind, *hit));
        else if ((socket = NearestFreeSocket(kind.socket, *hit)))
            preview->GetNode().SetPose(SocketPose(*socket));
        else
            preview->GetNode().SetPose({hit->point, SpaceRotation() * Yaw(yaw)});
    }
    // The pose must be set by now, since CanStand reads the room where the node stands. Without a
    // hit the preview keeps its last pose and is tinted as blocked.
    canPlace = hit && (kind.socket.empty() || socket) && CanStand(*preview);
    previewLook->Tint(canPlace ? placeableTint : blockedTint);
}

void BuildingPlacer::MakePreview(const PartKind& kind) {
    const std::optional<RayHit> hit = AimHit();
    const Pose pose{hit ? hit->point : Vec3(), SpaceRotation() * Yaw(yaw)};
    BuildingPart& part = PartRegistry::Instance()->Place(kind, pose, Vec3(1), PartState::Preview);
    part.rotateOnSocket = rotateOnSocket;
    preview = part;
    previewLook.emplace(part.GetNode());
    previewLook->Lift(previewLayer);
}

void BuildingPlacer::SetDown() {
    BuildingPart& part = *preview;
    const bool wasMove = isMoving;
    previewLook->Restore();
    previewLook.reset();
    // The members let go of the part before Settle: a listener that changes the mode could
    // otherwise reach CancelPreview and destroy the part just set down.
    preview = nullptr;
    socket = nullptr;
    isMoving = canPlace = false;
    waitUntil = Time::RealNow() + placeInterval;
    PartRegistry::Instance()->Settle(part);
    // Whoever hears the part set down may have changed the mode; only a placement that goes on takes a new preview.
    if (mode != BuildMode::PLACE) return;
    if (wasMove)
        ChangeMode(BuildMode::EDIT, false);
    else
        Follow();
}

void BuildingPlacer::PickUp(BuildingPart& part) {
    pickingUp(part);
    ChangeMode(BuildMode::PLACE);
    // After the mode has changed, so that those who clear the preview on a change do not drop this part.
    PartRegistry::Instance()->Unregister(part);
    part.state = PartState::Preview;
    preview = part;
    isMoving = true;
    // Takes the space's own rotation out, as Follow multiplies it back in: in a space turned by 30
    // degrees, a part facing 120 gets a yaw of 90.
    yaw = ToEuler(glm::conjugate(SpaceRotation()) * part.GetNode().Rotation()).y;
    previewLook.emplace(part.GetNode());
    previewLook->Lift(previewLayer);
    Follow();
}

void BuildingPlacer::Mark(BuildingPart* part) {
    if (marked.Get() == part) return;
    if (markedLook) markedLook->Restore();
    markedLook.reset();
    marked = part;
    if (!part) return;
    markedLook.emplace(part->GetNode());
    markedLook->Tint(blockedTint);
}

std::optional<RayHit> BuildingPlacer::AimHit() const {
    const Camera* eye = camera ? camera.Get() : Camera::Main();
    if (!eye) return std::nullopt;
    // An aim that has been set wins; otherwise it is the screen's centre while the pointer is
    // captured, and the pointer's position when it is free.
    const Vec2 point = aim                          ? *aim
                       : Input::IsPointerCaptured() ? Vec2(PerRun<Screen>().size) / 2.f
                                                    : Input::PointerPosition();
    const Camera::Sightline sight = eye->ScreenPointToRay(point);
    // The preview is left out of the ray, or it would be hit itself and creep towards the camera.
    return Physics::Raycast(sight.origin, sight.direction, reach,
                            {aimLayers, Triggers::Ignore, preview ? &preview->GetNode() : nullptr});
}

BuildingPart* BuildingPlacer::AimedPart() const {
    PartRegistry* registry = PartRegistry::Instance();
    const std::optional<RayHit> hit = AimHit();
    if (!registry || !hit || !hit->collider) return nullptr;
    BuildingPart* part = hit->collider->GetNode().GetInParents<BuildingPart>();
    return part && part != preview.Get() && registry->IsRegistered(*part) ? part : nullptr;
}

PartSocket* BuildingPlacer::NearestFreeSocket(const std::string& fitting, const RayHit& hit) const {
    const auto& parts = PartRegistry::Instance()->Parts();
    const BuildingPart* hitPart = hit.collider ? hit.collider->GetNode().GetInParents<BuildingPart>() : nullptr;
    // A socket keeps no record of its use: it is taken when a part that needs the same fitting
    // stands within .05 of it.
    const auto isTaken = [&](const PartSocket& candidate) {
        for (const Ref<BuildingPart>& part : parts)
            if (part->Kind().socket == fitting &&
                glm::distance(part->GetNode().Position(), candidate.GetNode().Position()) < sameSpot)
                return true;
        return false;
    };
    PartSocket* nearest = nullptr;
    float nearestDistance = socketReach;
    for (const Ref<BuildingPart>& part : parts) {
        if (!part->GetNode().IsActive()) continue;
        // Where two parts' sockets share a spot, the one of the part aimed at wins.
        const float preference = part.Get() == hitPart ? sameSpot : 0;
        for (PartSocket* candidate : part->Sockets()) {
            if (candidate->fitting != fitting || !candidate->GetNode().IsActive()) continue;
            // With two sockets at a distance of 1, that of the part aimed at counts as .95 and
            // wins.
            const float distance = glm::distance(candidate->GetNode().Position(), hit.point) - preference;
            if (distance < nearestDistance && !isTaken(*candidate)) {
                nearest = candidate;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

Pose BuildingPlacer::GridPose(const PartKind& kind, const RayHit& hit) const {
    const Node* space = PartRegistry::Instance()->parent;
    // A hit at x = 4.5 lies on the line between the cells at 3 and 6. A normal along +x moves it
    // to 4.6, which picks 6; one along -x gives 4.4, which picks 3.
    const Vec3 aimed = hit.point + Flat(hit.normal) * towardsTheAimer;
    const Vec3 local = space ? space->ToLocal(aimed) : aimed;
    const Quat turn = Yaw(yaw);
    Vec3 snapped(SnapTo(local.x, kind.gridStep), local.y, SnapTo(local.z, kind.gridStep));
    if (kind.storeyStep > 0) {
        // A part of whole cells stands on them: its room, not its node, decides where it lies on the grid.
        const Bounds room = kind.room.IsEmpty() ? Bounds{Vec3(0), Vec3(0)} : kind.room.Transformed(Compose({}, turn));
        const Vec3 centre = room.Centre(), size = room.Size();
        // The room's centre is snapped, then its offset is taken off again to find the node. For a
        // room from 0 to 3 aimed at x = 1, the centre 2.5 snaps to 3 and the node goes to 1.5.
        snapped = {SnapCentre(local.x + centre.x, size.x, kind.gridStep) - centre.x, SnapTo(local.y, kind.storeyStep),
                   SnapCentre(local.z + centre.z, size.z, kind.gridStep) - centre.z};
    }
    return {space ? space->ToWorld(snapped) : snapped, SpaceRotation() * turn};
}

Pose BuildingPlacer::SocketPose(const PartSocket& on) const {
    // The yaw may have been built up in other steps, so it is snapped to the socket's: 90 with a
    // step of 180 becomes 180.
    const float turn = preview && preview->rotateOnSocket ? SnapTo(yaw, on.turnStep) : 0;
    return {on.GetNode().Position(), on.GetNode().Rotation() * Yaw(turn)};
}

bool BuildingPlacer::CanStand(const BuildingPart& part) const {
    const Bounds room = part.WorldRoom();
    const Vec3 at = part.GetNode().Position();
    // A part without a room is tested against the build area as a single point, and as it overlaps
    // nothing, the area alone can refuse it.
    if (!buildArea(room.IsEmpty() ? Bounds{at, at} : room)) return false;
    for (const Ref<BuildingPart>& placed : PartRegistry::Instance()->Parts())
        if (placed.Get() != &part && part.Overlaps(*placed)) return false;
    return true;
}

Quat BuildingPlacer::SpaceRotation() const {
    const PartRegistry* registry = PartRegistry::Instance();
    return registry && registry->parent ? registry->parent->Rotation() : Quat();
}

}  // namespace forecourt
