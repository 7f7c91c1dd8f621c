/*
 * Turns hammer blows into scrap and dents, and finishes the car once its quota of pieces has come
 * off. Body blows and panel blows both go through SpawnMetalPart, whose count decides when Done
 * runs. Done starts the sinking on timers and at once counts the smash in the saved preferences.
 * RustPartObject only passes its own index to the car and hides itself when the answer is false.
 */
#include "game/town/RustObject.h"

#include <fmt/core.h>

#include "engine/canvas/Label.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "engine/system/Preferences.h"
#include "game/cars/JunkyardCarManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameSaver.h"
#include "game/monetization/AdsManager.h"
#include "game/player/PlayerInventory.h"
#include "game/town/RustMetalPart.h"
#include "game/ui/Feedback.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {

void RustObject::OnWake() {
    if (!mesh) mesh = GetNode().GetInChildren<MeshRenderer>();
    // Drawn once per car on waking, so it replaces the header's starting value.
    totalMetalpart = Random().Range(leastPieces, mostPieces + 1);
}

void RustObject::OnUpdate() {
    if (!outlinable) return;
    bool lit = false;
    // When no cars are left to smash, the outline stays off, even for a car that was pointed out.
    if (JunkyardCarManager::SmashedCars() < JunkyardCarManager::carsToSmash) {
        const PlayerInventory* inventory = EventManager::PlayerEvents().Inventory();
        // Once the player has a hammer, the cars still to smash stand out in the yard.
        lit = (inventory && inventory->hammerCount == 1) || isPointedOut;
    }
    if (outlinable->IsEnabled() != lit) outlinable->SetEnabled(lit);
}

void RustObject::TakeDamage(Vec3 point) { SpawnMetalPart(point); }

bool RustObject::TakeDamageToPart(int v, Vec3 point) {
    // Comes before the mesh check, so a panel blow counts towards the quota with or without a mesh
    // to dent.
    SpawnMetalPart(point);
    if (!mesh) return true;
    // From 0 the weight goes 20, 40, 60, 80, 100: four blows return true and the fifth returns
    // false. The clamp stops it at exactly fullDent.
    const float dent = std::clamp(mesh->GetBlendShapeWeight(v) + dentPerBlow, 0.f, fullDent);
    mesh->SetBlendShapeWeight(v, dent);
    return dent < fullDent;
}

void RustObject::SpawnMetalPart(Vec3 point) {
    // Done must run once only; without this check, each later blow would count another smashed
    // car.
    if (isDone) return;
    ++currentMetalPart;
    if (!metalParts.empty()) {
        RustMetalPart& piece = Random().Pick(metalParts)(Scenes::Root());
        piece.GetNode().SetPosition(point);
        piece.Jump();
    }
    if (currentMetalPart >= totalMetalpart) Done();
}

void RustObject::Done() {
    isDone = true;
    if (doneEffect) doneEffect->Play();
    if (outlinable) outlinable->SetEnabled(false);
    // The car waits 1 second, sinks 2 units over 5 seconds, and is destroyed about 6 seconds after
    // the last blow.
    After(sinkDelay, [this] {
        Node& node = GetNode();
        tween::LocalMoveY(node, node.LocalPosition().y - sinkDepth, sinkSeconds);
        After(sinkSeconds, [this] { GetNode().Destroy(); });
    });
    CountTheSmash();
}

void RustObject::CountTheSmash() const {
    const int before = JunkyardCarManager::SmashedCars();
    // Past the target nothing more is stored, announced or saved here; only the event below is
    // still sent.
    if (before < JunkyardCarManager::carsToSmash) {
        const int smashed = before + 1;
        Preferences::SetInt(JunkyardCarManager::smashedKey, smashed);
        UI_Manager* ui = UI_Manager::Instance();
        if (smashed < JunkyardCarManager::carsToSmash) {
            Notify("ui_nextjunkcar");
            JunkyardCarManager::ShowCounter(smashed);
        } else {
            if (junkyardCarManager) junkyardCarManager->SpawnJunkCar();
            if (ui) {
                SetActive(ui->junkCarCounting, false);
                SetActive(ui->JunkYardRewardCar, false);
            }
            Notify("ui_junkcarreward");
        }
        if (GameSaver* saver = EventManager::Get().GameSaver()) saver->SaveGame();
    }
    AdsManager::CustomEvent(fmt::format("Car_{}_destroyed", JunkyardCarManager::SmashedCars()));
}

void RustPartObject::Damage(Vec3 point) {
    if (!rust || rust->TakeDamageToPart(id, point)) return;
    // The panel follows this node in the car's mesh, so it goes with it.
    GetNode().SetLocalScale(Vec3(0));
    GetNode().SetActive(false);
}

}  // namespace forecourt
