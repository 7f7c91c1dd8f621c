/*
 * Keeps one panel's dirt between 0 and 1, writes it to the panel's material on each mesh in
 * `lods`, and switches the wash target off once the dirt is gone. Setting, adding, sponging and
 * removing all end in UpdateDirty, which clamps, finishes and shows; the employee's washing takes
 * its own path and reports to the car's dirt manager itself. Init has to come before any cleaning,
 * because those reports go through `car`.
 */
#include "game/cars/CarDirty.h"

#include <algorithm>
#include <unordered_set>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarDirtManager.h"
#include "game/core/Layers.h"

namespace forecourt {
namespace {

/// Enough corners for the hull to follow a curved panel; more only cost time in every contact.
constexpr std::size_t hullPoints = 64;

/// The panel's corners among the mesh's vertices, thinned out evenly.
HullShape HullOfSlot(const Mesh& mesh, int slot) {
    std::vector<Vec3> points;
    std::unordered_set<std::uint64_t> seen;
    for (const Vertex& vertex : mesh.vertices) {
        if (vertex.slot != slot) continue;
        // Neighbouring faces repeat their corners; a millimetre grid tells them apart.
        const glm::i64vec3 cell(glm::round(vertex.position * 1000.f));
        const auto key = static_cast<std::uint64_t>(cell.x * 73856093 ^ cell.y * 19349663 ^ cell.z * 83492791);
        if (seen.insert(key).second) points.push_back(vertex.position);
    }
    if (points.size() <= hullPoints) return {std::move(points)};
    HullShape hull;
    // Above 64 points the stride exceeds 1, so no corner is taken twice: 160 corners give 2.5,
    // which picks 0, 2, 5, 7 and so on up to 157.
    const double stride = static_cast<double>(points.size()) / hullPoints;
    for (std::size_t i = 0; i < hullPoints; ++i) hull.points.push_back(points[static_cast<std::size_t>(i * stride)]);
    return hull;
}

}  // namespace

void CarDirty::Init(Car& owner, std::vector<Ref<MeshRenderer>> renderers, int materialID) {
    car = &owner;
    lods = std::move(renderers);
    matID = materialID;
    if (car->carStates.isBuying) AddCollider();
}

void CarDirty::AddCollider() {
    if (col) return;
    MeshRenderer* renderer = lods.empty() ? nullptr : lods.front().Get();
    if (!renderer || !renderer->GetMesh()) return;
    GetNode().SetLayer(layer::wash);
    col = GetNode().Add<Collider>(HullOfSlot(*renderer->GetMesh(), matID)).SetTrigger(true);
    col->SetEnabled(!isDone);
}

void CarDirty::SetDirty(float amount) {
    value = amount;
    // Reopened before UpdateDirty runs, which closes the panel again when the amount is 0 or less.
    isDone = false;
    if (col) col->SetEnabled(true);
    UpdateDirty(false);
}

void CarDirty::AddDirty(float amount) { SetDirty(value + amount); }

void CarDirty::Cleaning(float amount) {
    // Without this, every further stroke on a clean panel would report it as cleaned once more.
    if (isDone) return;
    value -= amount;
    UpdateDirty(true);
}

void CarDirty::UpdateDirty(bool cleaning) {
    if (value < 0) value = 0;
    if (value > 1) value = 1;
    if (value == 0) {
        Finish();
        if (cleaning) car->carDirt->ClearOneDirty();
    }
    Show();
}

void CarDirty::UpdateDirtyByEmployee(float amount) {
    if (isDone) return;
    // This path skips UpdateDirty's clamp, so it keeps the range itself: .3 less .5 gives -.2,
    // which becomes 0 below.
    value = std::min(value - amount, 1.f);
    if (value <= 0) {
        value = 0;
        Finish();
        car->carDirt->UpdateDirtyValue();
    }
    Show();
}

void CarDirty::OnRemoveDirty() {
    if (isDone) return;
    value = 0;
    UpdateDirty(false);
}

void CarDirty::Finish() {
    if (col) col->SetEnabled(false);
    isDone = true;
}

void CarDirty::Show() {
    for (const Ref<MeshRenderer>& renderer : lods)
        if (renderer) renderer->GetMaterial(matID).SetFloat("_DirtyStrength", value);
}

}  // namespace forecourt
