/*
 * Listens for the faint event, then moves the player and the view to one random point, switches
 * him off and leaves the view on until a delayed call gives him back control and adds the
 * drunkenness.
 */
#include "game/bar/FaintingManager.h"

#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "game/bar/DrunkManager.h"
#include "game/core/EventManager.h"

namespace forecourt {

void FaintingManager::OnEnable() {
    if (EventManager::PlayerEvents().Player) player = EventManager::PlayerEvents().Player;
    Listen(EventManager::PlayerEvents().FaintPlayer, &FaintingManager::Faint);
}

void FaintingManager::Faint() {
    // Covers a player who was not yet known when this was enabled.
    if (!player) player = EventManager::PlayerEvents().Player;
    SetActive(faintCam, true);
    // With no points he faints where he stands, and the view stays where it was.
    if (!points.empty())
        if (const Ref<Node>& spot = Random().Pick(points)) {
            if (player) player->SetPose(spot->GetPose());
            if (faintCam) faintCam->SetPose(spot->GetPose());
        }
    // Lying on the ground, he neither walks, nor looks about, nor uses anything.
    if (player) player->SetActive(false);
    After(faintSeconds, [this] { OnGame(); });
}

void FaintingManager::OnGame() {
    SetActive(faintCam, false);
    SetActive(player, true);
    EventManager::PlayerEvents().AddDrunk(DrunkManager::mostDrunk);
}

}  // namespace forecourt
