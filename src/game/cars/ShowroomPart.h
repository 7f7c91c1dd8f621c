#pragma once

#include "game/cars/Turntable.h"

namespace forecourt {

/// The showroom's turntable: any collider of a car sets it turning.
class ShowroomPart final : public Turntable {
private:
    void OnFirstFrame() override;
    bool IsCar(const Collider& other) const override;
};

}  // namespace forecourt
