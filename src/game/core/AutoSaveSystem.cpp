/*
 * Adds up frame time and, once past the interval, saves at the first update that finds the
 * player's node active.
 */
#include "game/core/AutoSaveSystem.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/core/DataContainer.h"
#include "game/core/EventManager.h"
#include "game/core/GameSaver.h"
#include "game/core/Report.h"
#include "game/monetization/InGameAd.h"

namespace forecourt {

void AutoSaveSystem::SaveGame() {
    if (GameSaver* saver = EventManager::Get().GameSaver()) saver->SaveGame();
}

void AutoSaveSystem::OnUpdate() {
    if (tmpTime <= DataContainer::Get().autoSaveSeconds) {
        tmpTime += Time::Delta();
    } else if (const Node* player = EventManager::PlayerEvents().Player; player && player->IsActive()) {
        // Restarted even when the save is then skipped, so a tutorial or office edit puts it off
        // by a whole interval.
        tmpTime = 0;
        const InGameAd* ads = InGameAd::Instance();
        if (!IsTutorial() && !(ads && ads->isOfficeEdit)) SaveGame();
    }
}

}  // namespace forecourt
