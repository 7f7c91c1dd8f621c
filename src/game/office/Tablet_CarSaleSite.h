#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace forecourt {

class Car;
class Element;
class Label;
class PanelOpener;
class Tablet_CarSlot;
class Tablet_PostPanel;

/// The site on which the player puts cars up for sale: a list of every owned car, filtered by whether it is on
/// sale, and the posting form of the car chosen. It reads the office's cars afresh each time the list shows.
class Tablet_CarSaleSite final : public Behaviour {
public:
    enum Category { All = 0, OnSale = 1, NotOnSale = 2 };
    /// The site's own pages.
    static constexpr int listPage = 0, formPage = 1;

    std::vector<Ref<Car>> allCar;
    /// The rows made so far; as many more are made as there are cars to list.
    std::vector<Ref<Tablet_CarSlot>> carSlots;
    /// Makes another row at the end of the list.
    std::function<Tablet_CarSlot&()> addSlot;
    Ref<Car> selectCar;
    Ref<Tablet_PostPanel> postPanel;
    Ref<PanelOpener> panelOpener;
    Ref<Node> noHaveCarText;
    Ref<Label> leftAllCars, leftSalesCar, leftNotSalesCar;
    /// The buttons of the three categories, by id: the one shown stands out.
    std::array<Ref<Element>, 3> categoryTabs;
    Color chosenTab, otherTab;

    void UpdateCars();
    void SetCategory(int id);
    void SelectCar(Tablet_CarSlot& slot);

private:
    void OnEnable() override;
    Tablet_CarSlot& SlotAt(int index);
};

}  // namespace forecourt
