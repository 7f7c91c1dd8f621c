/*
 * Shows the officer whole, gives the paper when he is talked to, then dissolves him and switches
 * his node off until the next `Init`. `materialValue` holds the dissolve height throughout: the
 * tween lowers it and `UpdateMaterial` copies it to the materials.
 */
#include "game/town/Police.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "game/core/EventManager.h"
#include "game/player/PlayerInventory.h"

namespace forecourt {

void Police::OnWake() {
    if (!box) box = GetNode().Get<Collider>();
}

void Police::Init(std::string name) {
    carName = std::move(name);
    // A dissolve still running would go on lowering the height and switch off the figure just
    // shown.
    tween::Kill(*this);
    GetNode().SetActive(true);
    materialValue = shownHeight;
    if (box) box->SetEnabled(true);
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (renderer) renderer->castsShadow = true;
    UpdateMaterial();
}

void Police::OnInteract() {
    if (PlayerInventory* inventory = EventManager::PlayerEvents().Inventory()) inventory->AddPaper(carName);
    // Off before the dissolve starts, so that he cannot be talked to again, and give a second
    // paper, while he melts.
    if (box) box->SetEnabled(false);
    GoClose();
}

void Police::GoClose() {
    // A shadow would stand on whole while the figure melts.
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (renderer) renderer->castsShadow = false;
    // Runs evenly from the present height: from 3 to -2 over two seconds, it stands at .5 after
    // one.
    tween::Value<float>(*this, materialValue, goneHeight, dissolveSeconds,
                        [this](float height) {
                            materialValue = height;
                            UpdateMaterial();
                        })
        .With(Ease::Linear)
        .OnComplete([this] { GetNode().SetActive(false); });
}

void Police::UpdateMaterial() {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer) continue;
        renderer->GetMaterial(0);
        const int slots = static_cast<int>(renderer->Materials().size());
        // Each slot gets the height, so that a figure of several materials dissolves as one.
        for (int slot = 0; slot < slots; ++slot) renderer->GetMaterial(slot).SetFloat("_Cutoff_Height", materialValue);
    }
}

}  // namespace forecourt
