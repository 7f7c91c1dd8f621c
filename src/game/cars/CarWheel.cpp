/*
 * Swaps wheel designs by hiding the last node before showing the next. Body gives null for ids
 * outside the list, so -1 or a design without a node is simply skipped.
 */
#include "game/cars/CarWheel.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace forecourt {

void CarWheel::Init(int id) {
    if (Node* last = Body(lastBody)) last->SetActive(false);
    lastBody = id;
    if (Node* shown = Body(id)) shown->SetActive(true);
    if (showModel) showModel(id);
}

MeshRenderer* CarWheel::GetCurrentWheelBody() const {
    Node* shown = Body(lastBody);
    return shown ? shown->GetInChildren<MeshRenderer>() : nullptr;
}

Node* CarWheel::Body(int id) const {
    return id >= 0 && id < static_cast<int>(wheelBodys.size()) ? wheelBodys[id].Get() : nullptr;
}

}  // namespace forecourt
