#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/cars/CarData.h"

namespace forecourt {

class Element;
class Label;
class Symbol;

/// One line of the inspection report: a fact, what the seller claims of it, and whether the car agrees.
class ExpertiseRaportSlot final : public Behaviour {
public:
    CarData::CarDataItem item = CarData::CarDataItem::None;
    Ref<Label> title, current, state, result;
    /// The tick or cross beside the verdict.
    Ref<Symbol> mark;
    Color greenColor, redColor;
    /// Text keys of the verdicts.
    std::string greenString, redString;

    /// Fills the line from the car's real record and the one the seller shows; true when they agree.
    bool Init(const CarData& raporData, const CarData& customerData);

    /// How a value of the record reads on the report: a kit is there or not.
    static std::string Shown(const std::string& value);
    /// The text key of a fact's name.
    static std::string TitleKey(CarData::CarDataItem item);
};

}  // namespace forecourt
