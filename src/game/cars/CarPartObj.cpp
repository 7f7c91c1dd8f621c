#include "game/cars/CarPartObj.h"

#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarDirty.h"
#include "game/cars/CarNames.h"

namespace forecourt {

void CarPartObj::Init(Car& owner) {
    if (isInit) return;
    isInit = true;
    car = &owner;
    MeshRenderer* first = rendererLods.empty() ? nullptr : rendererLods.front().Get();
    if (!first) return;
    // The panels of a body share its renderer, so each panel's dirt and wash target get a node of their own.
    Node& node = first->GetNode().AddChild("dirt " + std::string(NameOf(id)));
    dirty = node.Add<CarDirty>();
    dirty->Init(owner, rendererLods, matID);
}

void CarPartObj::Damage(bool damage) {
    const bool rust = car && car->carStates.isRustCar;
    for (const Ref<MeshRenderer>& renderer : rendererLods) {
        if (!renderer) continue;
        Material& material = renderer->GetMaterial(matID);
        // A rust car's damaged panels are rusted through rather than dented.
        material.SetInt(rust ? "_isRust" : "_IsDamaged", damage ? 1 : 0);
    }
}

void CarPartObj::Paint(Color color) {
    for (const Ref<MeshRenderer>& renderer : rendererLods)
        if (renderer) renderer->GetMaterial(matID).SetColor("_Color", color);
}

void CarPartObj::Polish(Vec2 polish) {
    for (const Ref<MeshRenderer>& renderer : rendererLods) {
        if (!renderer) continue;
        Material& material = renderer->GetMaterial(matID);
        material.SetFloat("_Smoothess", polish.x);
        material.SetFloat("_Metallic", polish.y);
    }
}

void CarPartObj::AddDirty(float amount) {
    if (dirty) dirty->AddDirty(amount);
}

void CarPartObj::SetDirty(float amount) {
    if (dirty) dirty->SetDirty(amount);
}

void CarPartObj::RemoveDirty() {
    if (!dirty || dirty->isDone) return;
    dirty->value = 0;
    dirty->UpdateDirty(false);
}

}  // namespace forecourt
