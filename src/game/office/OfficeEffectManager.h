#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class BuildingPart;

/// Plays the effects of each part that the player sets down in the office.
class OfficeEffectManager final : public Behaviour {
public:
    bool isShowEffect = false;

private:
    void OnEnable() override;
    void OnPlaced(BuildingPart& part);
};

}  // namespace forecourt
