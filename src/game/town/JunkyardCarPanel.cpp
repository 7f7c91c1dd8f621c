/*
 * Compares the count of smashed cars with the one last shown on each update, and rewrites the
 * label only when they differ.
 */
#include "game/town/JunkyardCarPanel.h"

#include <fmt/core.h>

#include "engine/canvas/Label.h"
#include "game/cars/JunkyardCarManager.h"

namespace forecourt {

void JunkyardCarPanel::OnUpdate() {
    if (JunkyardCarManager::SmashedCars() != shown) Show();
}

void JunkyardCarPanel::Show() {
    if (!countingCarsText) return;
    const int smashed = shown = JunkyardCarManager::SmashedCars();
    // With 2 smashed out of 5, say, this reads "3" when `goToJunkYard` is set and "2 / 5"
    // otherwise.
    countingCarsText->SetPlainText(goToJunkYard ? fmt::format("{}", JunkyardCarManager::carsToSmash - smashed)
                                                : fmt::format("{} / {}", smashed, JunkyardCarManager::carsToSmash));
}

}  // namespace forecourt
