#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/cars/CarData.h"

namespace forecourt {

class CarDamagePanel;
class Element;
class ExpertiseRaportSlot;
class Label;

/// The inspection report: a book of four pages that sets what the seller claims against what the car is, fact by
/// fact. One fact that does not agree fails it.
class ExpertiseRaport final : public Behaviour {
public:
    /// The car's real record, and the one the seller shows.
    CarData oldData, newData;
    /// Every page heads with the car's name, plate and code.
    std::vector<Ref<Label>> carNameText, plateNumberText, specialIDText;
    /// The damage the seller claims, and the damage found.
    Ref<CarDamagePanel> oldDamage, newDamage;
    /// In page order.
    std::vector<Ref<ExpertiseRaportSlot>> states;
    Ref<Element> resultOK, resultNotOK;
    bool IsResultOK = true;
    Ref<Element> backButton;
    /// The pages of the book, and the one open.
    std::vector<Ref<Element>> book;
    int page = 0;
    Ref<Label> pageNumber;

    void Init(const CarData& real, const CarData& claimed);
    /// Judges one line; a failing line fails the report.
    void SetState(ExpertiseRaportSlot& slot);
    /// Turns forward with a positive `by`.
    void TurnPage(int by);
    void OpenPage(int at);
};

}  // namespace forecourt
