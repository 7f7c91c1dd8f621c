/*
 * Prices the booth's jobs by the price skill, takes a car in from the trigger and shows off a
 * finished job. StartArea opens the panel, which asks here for the prices, handles the payment and
 * the change to the car itself, and then calls Paint, PaintParts or Polish. Those update the
 * achievement and end in Spray.
 */
#include "game/office/PaintArea.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleEmitter.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/SkillData.h"
#include "game/ui/UIEvents.h"

namespace forecourt {
namespace {

/// Polish leaves no colour of its own: the spray is a clear, bright mist.
constexpr Color polishMist = Rgb(0xF4F8FF, .8f);

}  // namespace

float PaintArea::GetPriceOnePart() {
    return priceByOnePart = BySkill(priceSkill, priceHighByOnePart, priceLowByOnePart);
}

float PaintArea::GetPriceAllCar() { return priceAllCar = BySkill(priceSkill, priceHighAllCar, priceLowAllCar); }

float PaintArea::GetPricePolish() const { return BySkill(priceSkill, priceHighPolish, priceLowPolish); }

// An empty trigger passes here, because StartArea answers that case with ShowNoCar.
bool PaintArea::CheckCarForStartArea() {
    const Car* car = TriggerCar();
    if (!car || car->carStates.isBuying) return true;
    ShowNotUsable();
    return false;
}

void PaintArea::StartArea() {
    if (!TriggerCar()) return ShowNoCar();
    CarAreaBase::StartArea();
    Car* car = TakeTriggerCar();
    car->SetCarState(Car::ID::Paint);
    EventManager::UIEvents().OpenPaintPanel(this);
}

void PaintArea::Paint(Color color) {
    UpdateAchievement();
    Spray(color);
}

void PaintArea::PaintParts() {
    if (currentCar) Paint(KellHelper::GetColorByHex(currentCar->carData.currentColorHex));
}

void PaintArea::Polish() {
    UpdateAchievement();
    Spray(polishMist);
}

void PaintArea::Spray(Color color) {
    if (paintParticle) {
        // The hue stays the same to the end and just the alpha falls to 0, so the mist fades out
        // instead of changing colour.
        paintParticle->style.startColor = color;
        paintParticle->style.endColor = color.WithAlpha(0);
        paintParticle->Play();
    }
    if (workSound) workSound->Play();
}

}  // namespace forecourt
