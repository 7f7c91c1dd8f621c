/*
 * Colours a drawing of the body from a car's record and works out how much of the damage each
 * dented panel accounts for. The items are reused from car to car, so both ways in start with
 * Reset; Mark then colours them and fills in the shares, unless Init stops at the cover. The
 * pointer only shows or hides texts that are already written.
 */
#include "game/cars/CarDamagePanel.h"

#include <fmt/core.h>

#include "engine/canvas/Label.h"
#include "game/cars/CarData.h"
#include "game/core/SkillData.h"

namespace forecourt {
namespace {

/// The shares are sums of weights that a float holds only nearly: 0.1 and 0.3 of 50 must read 20 and 30.
int WholePart(float percent) { return static_cast<int>(percent + 1e-3f); }

}  // namespace

// Null when the drawing has no such panel; Mark then passes over it, and its weight is not
// counted.
CarDamagePanel::PartItem* CarDamagePanel::Find(CarPartID id) {
    const auto found = std::ranges::find(parts, id, [](const PartItem& item) { return item.part.id; });
    return found == parts.end() ? nullptr : &*found;
}

void CarDamagePanel::Reset(const CarData& data) {
    if (carNameText) carNameText->SetText(data.GetName());
    for (PartItem& item : parts) {
        item.part.state = CarPartState::Original;
        item.carPartImage->SetColor(originalColor);
        item.currentMultiplier = item.damageValue = 0;
        item.damageText->SetText("");
        item.damageText->SetActive(false);
    }
}

void CarDamagePanel::Mark(const CarData& data) {
    if (lockPanel) lockPanel->SetActive(false);
    // Repainted panels go first, so that one which is also dented ends up in the dented colour and
    // state.
    for (const CarPart& painted : data.paintedParts) {
        if (PartItem* item = Find(painted.id)) {
            item->part.state = painted.state;
            item->carPartImage->SetColor(paintedColor);
        }
    }
    float weights = 0;
    int count = 0;
    for (const CarPart& damaged : data.damagedParts) {
        if (PartItem* item = Find(damaged.id)) {
            item->part.state = damaged.state;
            item->carPartImage->SetColor(changedColor);
            weights += item->damageMultiplier;
            ++count;
        }
    }
    for (PartItem& item : parts) {
        if (item.part.state != CarPartState::Changed) continue;
        // The weight that the whole panels leave is spread evenly, so that the shares add up to the car's damage.
        const float spread = count ? (1 - weights) / static_cast<float>(count) : 0;
        // Dented panels of weight 0.1 and 0.3 leave 0.6, so each gets 0.3 more: 0.4 and 0.6. At 50
        // points of damage they read 20 and 30.
        item.currentMultiplier = item.damageMultiplier + spread;
        item.damageValue = data.damageValue * item.currentMultiplier;
        item.damageText->SetText(fmt::format("%{}", WholePart(item.damageValue)));
    }
}

void CarDamagePanel::Init(const CarData& data) {
    Reset(data);
    // A car with a buy price has been paid for and is never covered. Under the cover the items
    // stay as Reset left them, so unlocking the skill shows nothing until the next Init.
    if (showDamageSkill && showDamageSkill->isLock && data.buyPrice <= 0) {
        if (lockPanel) lockPanel->SetActive(true);
        return;
    }
    Mark(data);
}

void CarDamagePanel::InitAuction(const CarData& data) {
    Reset(data);
    Mark(data);
}

void CarDamagePanel::ShowShares(bool on) {
    if (!showDamageSkill || showDamageSkill->isLock) return;
    for (const PartItem& item : parts) item.damageText->SetActive(on && item.part.state == CarPartState::Changed);
}

}  // namespace forecourt
