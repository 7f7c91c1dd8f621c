#pragma once

#include "engine/math/Color.h"
#include "game/office/CarAreaBase.h"
#include "game/office/ColorLibrary.h"

namespace forecourt {

class AudioSource;
class ParticleEmitter;
struct Skill;

/// The paint booth. It paints the whole car in a new colour, repaints the patched panels in the colour the car has, or
/// polishes it. A job is done the moment it is paid for, and the spray shows it in the job's colour.
class PaintArea final : public CarAreaBase {
public:
    PaintArea() { areaID = AreaID::Paint; }

    /// Each price as last worked out, and what it is while the price skill is locked and once it is unlocked.
    float priceByOnePart = 200, priceLowByOnePart = 125, priceHighByOnePart = 200;
    float priceAllCar = 1500, priceLowAllCar = 1200, priceHighAllCar = 1500;
    float pricePolish = 1500, priceLowPolish = 1200, priceHighPolish = 1500;
    const Skill* priceSkill = nullptr;
    Ref<AudioSource> workSound;
    Ref<ParticleEmitter> paintParticle;
    /// Offered beside the picker.
    ColorLibrary colors;

    /// For each point of the car's paint damage.
    float GetPriceOnePart();
    float GetPriceAllCar();
    float GetPricePolish() const;

    /// Takes the car in the trigger onto the snap point and opens the panel for it.
    void StartArea() override;
    /// Only a car of the player's own is served; any other is turned away.
    bool CheckCarForStartArea() override;

    /// What the player sees and hears of a finished job.
    void Paint(Color color);
    void PaintParts();
    void Polish();

private:
    void Spray(Color color);
};

}  // namespace forecourt
