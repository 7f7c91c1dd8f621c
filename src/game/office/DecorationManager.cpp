/*
 * Passes the game's save and load on to each decoration area by its index, and asks the UI events
 * to open or leave the decoration panel. isWorkingData is true for the length of either pass.
 */
#include "game/office/DecorationManager.h"

#include "engine/system/Log.h"
#include "game/core/EventManager.h"
#include "game/office/DecorationArea.h"
#include "game/ui/UIEvents.h"

namespace forecourt {

void DecorationManager::OnEnable() {
    Provide(EventManager::Get().DecorationManager, [this] { return this; });
}

void DecorationManager::StartDecaration() { EventManager::UIEvents().OpenDecarationPanel(this); }

void DecorationManager::EndDecaration() { EventManager::UIEvents().ToGame(); }

void DecorationManager::Save(GameData&) {
    isWorkingData = true;
    // An empty slot is skipped but still counts, so the areas after it keep the index that their
    // keys are built on.
    for (int a = 0; a < std::ssize(areas); ++a)
        if (areas[a]) areas[a]->Save(a);
    isWorkingData = false;
}

void DecorationManager::Load(const GameData&) {
    isWorkingData = true;
    for (int a = 0; a < std::ssize(areas); ++a) {
        if (!areas[a]) continue;
        if (const Result<> loaded = areas[a]->Load(a); !loaded) Log::Error("Kell Error: {}", loaded.Error());
    }
    isWorkingData = false;
}

}  // namespace forecourt
