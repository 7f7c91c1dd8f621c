#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "engine/system/JsonValue.h"
#include "game/core/GameData.h"
#include "game/core/ISaveable.h"
#include "game/core/ITimeControl.h"

namespace forecourt {

class Car;
class CarSorting;
class CustomerManager;
class DragRaceSceneData;
class Homeless;
class Label;
class OfficeSign;
class TrashManager;

/// The player's business: every car the player owns and those posted for sale, the office's share of the saved game
/// with every owned car in it, the name on the sign, the open state, the tow slots and the employee.
class Office final : public Behaviour, public ISaveable, public ITimeControl {
public:
    static constexpr float signFee = 10;

    OfficeSaveData data;
    Ref<CarSorting> carSorting;
    /// Customers are brought only while it is open.
    bool isOpen = false;
    std::string officeName;
    std::vector<Ref<Car>> allCars, sellingCars;
    Ref<Label> officeStateText;
    /// A sign edit is waiting to be paid for, and the sign shows it.
    bool readyToPay = false;
    float letterSpace = .6f, letterSize = .8f, letterSizeMultiplier = 100;
    std::string letterColorHEX = "FFFFFF";
    float tempLetterSpace = .6f, tmpLetterSize = .8f;
    std::string tempColor = "FFFFFF", tempOfficeName;
    /// The highest tow slot bought, or -1.
    int towSlotID = -1;
    std::vector<float> towPrices;
    Ref<Node> employee;
    int haveEmployee = 0;
    Ref<Homeless> homeless;
    /// Told whose buyer comes next; the scene's own when unset.
    Ref<CustomerManager> customerManager;
    /// Strews the day's trash and tells how dirty the office is.
    Ref<TrashManager> trashManager;
    /// The heaps of trash that a new game starts with, hidden until the first morning shows them.
    Ref<Node> restoreObjs;
    std::string officeLanguage = "Office is {0}", openLanguage = "Open", closeLanguage = "Close";
    std::string dirty = "Office is filthy", soDirty = "Office is so dirty";
    /// The race that the town came back from, while it is applied.
    Ref<DragRaceSceneData> dragRaceData;

    void AddCarToAllCars(Car& car);
    void AddCarToSellingCars(Car& car);
    void RemoveCarToSellingCars(Car& car);
    void SellCar(Car& car);
    /// Chooses whose buyer comes next.
    void UpdateSellCar();
    void UpdateDailyCars();
    void CreateLoadCars();
    /// Applies the race that the town came back from, once: the cars won, the cash won, then a save.
    void CheckDragRaceControl();
    /// A staked car leaves the lot, and the sale list, for good.
    void RemoveCarForDragRace(Car& car);
    void HireEmployee();
    void SetOpen(bool open);
    void UpdateOfficeStateText();
    void Localize();

    // The sign
    void UpdateName(std::string name);
    void UpdateSize(float size);
    void UpdateSpace(float spacing);
    void UpdateColor(Color color);
    void UpdateSign();
    void PayForSign();
    void RestoreSign();

    void AddTowUpgrade(int id);
    void SetTowUpgrade(int id);

    /// The name over the front.
    Ref<OfficeSign> signPanel;

    std::string_view DataID() const override { return "Office"; }
    bool IsWorkingData() const override { return isWorkingData; }
    void Save(GameData& game) override;
    void Load(const GameData& game) override;

    Checks TimeChecks() const override { return {.CheckDay = true, .CheckNight = true, .InitMe = true}; }
    void TimeControl(const DayInfo& info) override;

private:
    void OnEnable() override;
    void ShowEmployee(bool hired);
    /// Keeps the loaded cars where they were saved while the building they may stand on is set down again.
    Routine HoldCarsWhileTheBuildingLoads();

    bool isWorkingData = false;
    /// Saved cars that this version cannot rebuild, kept as they were stored so that saving does not lose them.
    std::vector<Json> unknownCars;
};

/// Lays the office's cars out in rows once, for a saved game from before the cars were placed one by one.
class CarSorting final : public Behaviour {
public:
    float xDistance = 4, zDistance = 6;
    int columns = 10;
    Ref<Office> office;
    float carMaxDistance = 50;

    void CarSortingFunction();

private:
    std::vector<Ref<Car>> closeCarList;
    int indexHelper = 0, row = 0;
};

}  // namespace forecourt
