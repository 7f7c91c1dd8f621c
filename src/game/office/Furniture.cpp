#include "game/office/Furniture.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace forecourt {

void Furniture::SelectIndex(int i) {
    if (!HasVariant(i)) return;
    if (type == PartType::Texture)
        SelectTexture(i);
    else
        SelectModel(i);
}

void Furniture::SelectModel(int i) {
    // Every other model is hidden, not just the last one shown, for the scene may have built them all switched on.
    for (int other = 0; other < std::ssize(marketList); ++other)
        if (other != i && marketList[other].model) marketList[other].model->SetActive(false);
    if (IsOwned(i)) selectedIndex = i;
    lastIndex = i;
    if (marketList[i].model) marketList[i].model->SetActive(true);
}

void Furniture::SelectTexture(int i) {
    for (const RenderItem& item : textureRenderers)
        if (item.renderer) item.renderer->GetMaterial(item.matID) = marketList[i].material;
    if (IsOwned(i)) selectedIndex = i;
    lastIndex = i;
}

void Furniture::Check() {
    if (lastIndex != selectedIndex) SelectIndex(selectedIndex);
    lastIndex = selectedIndex;
}

void Furniture::Buy(int i) {
    if (!HasVariant(i)) return;
    marketList[i].unLock = true;
    selectedIndex = i;
}

}  // namespace forecourt
