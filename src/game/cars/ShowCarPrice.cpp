/*
 * Fills in the five price labels and turns the needle, or shows "?" and the locked angle and stops
 * before any price is worked out.
 */
#include "game/cars/ShowCarPrice.h"

#include <algorithm>

#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "game/cars/CarCreator.h"
#include "game/cars/CarData.h"
#include "game/core/KellHelper.h"
#include "game/core/SkillData.h"

namespace forecourt {

// An empty or reversed range gives 0 instead of a division by zero, and a value outside the range
// counts as the nearer end.
float ShowCarPrice::GetOffest(float min, float max, float current) {
    return max > min ? std::clamp((current - min) / (max - min), 0.f, 1.f) : 0;
}

void ShowCarPrice::Init(const CarData& data, float sellPrice) {
    const bool isLocked = bestPriceSkill && bestPriceSkill->isLock;
    if (skillInfo) skillInfo->SetActive(isLocked);
    group->alpha = isLocked ? lockedAlpha : 1;
    Label* texts[] = {lowPriceText.Get(), lowAverageText.Get(), averageText.Get(), upAverageText.Get(),
                      highAverageText.Get()};
    if (isLocked) {
        for (Label* text : texts) text->SetPlainText("?");
        point->rotation = lockedDegrees;
        return;
    }
    const CarCreator* creator = carCreator ? carCreator : data.carCreator;
    const CarCreator::SellPriceInformation bands = creator->CreateSellPriceInformation(data, sellPrice);
    const Vec2 order[] = {bands.veryLowPrice, bands.lowPrice, bands.averagePrice, bands.highPrice, bands.veryHighPrice};
    for (int i = 0; i < 5; ++i)
        texts[i]->SetText(KellHelper::GetFormatWithDollar(order[i].x) + "-" +
                          KellHelper::GetFormatWithDollar(order[i].y));
    // With bands running from 1000 to 3000, a price of 1500 gives 0.25 and so 45 degrees, while
    // 4000 is clamped to 1 and rests at 180.
    point->rotation = lowestDegrees + sweepDegrees * GetOffest(bands.veryLowPrice.x, bands.veryHighPrice.y, sellPrice);
}

}  // namespace forecourt
