/*
 * Keeps the player's cars, the sign, the employee and the tow slots, and carries them into and out
 * of the saved game. OnEnable ties the car and hiring events to methods that edit allCars and
 * sellingCars, and changes to the sale list end in UpdateSellCar, which tells the customer manager
 * whose buyer is next. Load restores the building before the cars, then applies a finished drag
 * race; Save writes the state back. TimeControl drives the daily chores, and CarSorting lays out
 * the cars of a save not yet marked as sorted.
 */
#include "game/office/Office.h"

#include <algorithm>

#include "engine/canvas/Label.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "game/cars/Car.h"
#include "game/cars/CarCreator.h"
#include "game/cars/CarLoadController.h"
#include "game/cars/CarSaveDatas.h"
#include "game/cars/CarSellableState.h"
#include "game/cars/CarSetupController.h"
#include "game/cars/CarTemplates.h"
#include "game/cars/CarsData.h"
#include "game/cars/CustomerManager.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/GameSaver.h"
#include "game/core/KellHelper.h"
#include "game/core/NameContainer.h"
#include "game/core/SkillData.h"
#include "game/core/Statistics.h"
#include "game/core/TimeManager.h"
#include "game/office/Employee.h"
#include "game/office/OfficeSign.h"
#include "game/office/OfficeUpgradeManager.h"
#include "game/office/TowManager.h"
#include "game/office/TrashManager.h"
#include "game/race/DragRaceSceneData.h"
#include "game/town/Homeless.h"
#include "game/ui/DisplayLocalizedText.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UI_Manager.h"
#include "kits/building/LayoutSaver.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

// Stands for no buyer: UpdateSellCar starts its search here and passes it on with a null sale when
// no listed car has a customer.
constexpr float noBuyerTime = 100'000;
constexpr float employeeShowsAfterLoad = 3, highestSavedHeight = 1000, heightInstead = 1;
/// Further from the office than the town reaches; a car stored there is brought back to the lot.
constexpr float furthestSavedDistance = 1000;
constexpr int partsSettleFrames = 2;
/// The hour from which a resumed game shows the sign lit.
constexpr float nightFrom = 20;

void Add(std::vector<Ref<Car>>& list, Car& car) {
    if (std::ranges::find(list, Ref<Car>(car)) == list.end()) list.emplace_back(car);
}

bool Remove(std::vector<Ref<Car>>& list, Car& car) { return std::erase(list, Ref<Car>(car)) > 0; }

}  // namespace

void Office::OnEnable() {
    OfficeEvents& events = EventManager::OfficeEvents();
    Provide(events.Office, [this] { return this; });
    Listen(events.BuyCar, &Office::AddCarToAllCars);
    Listen(events.ToSellCar, &Office::AddCarToSellingCars);
    Listen(events.RemoveSellCar, &Office::RemoveCarToSellingCars);
    Listen(events.SellCar, &Office::SellCar);
    Listen(events.HireEmployee, &Office::HireEmployee);
}

void Office::AddCarToAllCars(Car& car) {
    Add(allCars, car);
    // Experience is given here and not in Add, so cars rebuilt from a save or won in a race earn
    // none.
    EventManager::SkillEvents().AddExp(ExpType::buyCar);
}

void Office::AddCarToSellingCars(Car& car) {
    Add(sellingCars, car);
    UpdateSellCar();
}

void Office::RemoveCarToSellingCars(Car& car) {
    if (Remove(sellingCars, car)) UpdateSellCar();
}

void Office::SellCar(Car& car) {
    Remove(allCars, car);
    Remove(sellingCars, car);
    UpdateSellCar();
}

void Office::UpdateSellCar() {
    // Cars that have gone since they were listed are forgotten here.
    std::erase(allCars, nullptr);
    std::erase(sellingCars, nullptr);
    CustomerManager* manager = customerManager ? customerManager.Get() : CustomerManager::Instance();
    if (!manager) return;
    // The earliest first buyer over every car on sale; on equal hours the car posted first.
    CarSellableState* best = nullptr;
    float bestTime = noBuyerTime;
    // Gone cars must be erased before this loop, which uses car without a null check. First buyers
    // at 14, 11 and 11 pick the second car, since an equal hour does not replace the best so far.
    for (const Ref<Car>& car : sellingCars) {
        auto& sale = car->StateOf<CarSellableState>(Car::ID::Sellable);
        if (!sale.customerTimes.empty() && sale.customerTimes.front().comeTime < bestTime) {
            best = &sale;
            bestTime = sale.customerTimes.front().comeTime;
        }
    }
    manager->SetDue(best, bestTime);
}

void Office::UpdateDailyCars() {
    for (const Ref<Car>& car : allCars)
        if (car) car->GetCarSetupController().SetupDailyCar();
    // Runs after the daily setup so that the next buyer is chosen from the state it leaves; it
    // also drops the gone cars that the loop skipped.
    UpdateSellCar();
}

void Office::RemoveCarForDragRace(Car& car) {
    Remove(allCars, car);
    // The car leaves both lists before it is destroyed, since UpdateSellCar looks into the sale
    // state of the cars still listed.
    RemoveCarToSellingCars(car);
    car.DestroyCar();
}

void Office::HireEmployee() {
    EventManager::Get().SetAchievement(SteamAchievementID::hireEmployee);
    if (homeless) homeless->GetNode().SetActive(false);
    // Both figures are hidden for now. With haveEmployee at 1, the employee appears when
    // TimeControl next runs its morning part, or after a reload.
    if (employee) employee->SetActive(false);
    haveEmployee = 1;
}

void Office::ShowEmployee(bool hired) {
    if (employee) employee->SetActive(hired);
    if (homeless) homeless->GetNode().SetActive(!hired);
}

void Office::SetOpen(bool open) {
    isOpen = open;
    UpdateOfficeStateText();
    EventManager::Get().InteractTutorialItem(TutorialID::OpenOffice);
}

void Office::Localize() {
    officeLanguage = Localization::Get("office_is_open");
    openLanguage = Localization::Get("open");
    closeLanguage = Localization::Get("close");
    dirty = Localization::Get("office_dirty");
    soDirty = Localization::Get("office_so_dirty");
    if (trashManager) trashManager->UpdateLanguage(dirty, soDirty);
    UpdateOfficeStateText();
}

void Office::UpdateOfficeStateText() {
    if (!officeStateText) return;
    // With the default texts an open office reads "Office is Open", the last word bold and green;
    // when closed, the word is red.
    const std::string word =
        KellHelper::Color(KellHelper::Bold(isOpen ? openLanguage : closeLanguage), isOpen ? "green" : "red");
    DisplayLocalizedText(*officeStateText, Format(officeLanguage, word));
}

void Office::UpdateName(std::string name) {
    // From here until PayForSign or RestoreSign the sign shows the temp values. The saved ones
    // stay untouched, so Save still writes the sign last loaded or paid for, and several edits
    // share one fee.
    readyToPay = true;
    tempOfficeName = std::move(name);
    UpdateSign();
}

void Office::UpdateSize(float size) {
    readyToPay = true;
    tmpLetterSize = size;
    UpdateSign();
}

void Office::UpdateSpace(float spacing) {
    readyToPay = true;
    tempLetterSpace = spacing;
    UpdateSign();
}

void Office::UpdateColor(Color color) {
    readyToPay = true;
    tempColor = KellHelper::GetHexByColor(color);
    UpdateSign();
}

void Office::UpdateSign() {
    if (!signPanel) return;
    if (readyToPay)
        return signPanel->UpdateSign(tempOfficeName, tempLetterSpace, tmpLetterSize, letterSizeMultiplier,
                                     KellHelper::GetColorByHex(tempColor));
    signPanel->UpdateSign(officeName, letterSpace, letterSize, letterSizeMultiplier,
                          KellHelper::GetColorByHex(letterColorHEX));
    // Reached only with no edit pending, so an unpaid name does not get into the profile.
    NameContainer::Profile().officeName = officeName;
}

void Office::PayForSign() {
    if (!readyToPay) return;
    if (!CashManager::CheckCash(signFee)) {
        UI_Manager::NotEnoughCash();
        return;
    }
    CashManager::AddCash(-signFee);
    // Cleared before UpdateSign, which would otherwise take its preview branch and leave the
    // profile with the old name. It also makes a second call return without charging again.
    readyToPay = false;
    letterSpace = tempLetterSpace;
    letterSize = tmpLetterSize;
    officeName = tempOfficeName;
    letterColorHEX = tempColor;
    UpdateSign();
    EventManager::Get().InteractTutorialItem(TutorialID::UpdateSign);
    // Paid for in the editor's sidebar, the sign is done with and the editor goes back to building. The decoration
    // panel's sign editor must not start the editor.
    if (OfficeUpgradeManager* building = OfficeUpgradeManager::Instance(); building && building->isEditMode)
        building->EnableOfficeEditState();
}

void Office::RestoreSign() {
    readyToPay = false;
    UpdateSign();
}

void Office::AddTowUpgrade(int id) {
    if (id != towSlotID) SetTowUpgrade(towSlotID = id);
}

void Office::SetTowUpgrade(int id) {
    if (TowManager* tow = EventManager::OfficeEvents().TowManager()) tow->UpdateSlots(id);
}

void Office::Save(GameData& game) {
    isWorkingData = true;
    OfficeSaveData saved;
    saved.officeName = officeName;
    saved.letterSpace = letterSpace;
    saved.letterSize = letterSize;
    saved.letterSizeMultiplier = letterSizeMultiplier;
    saved.letterColorID = letterColorHEX;
    saved.towSlotID = towSlotID;
    saved.haveEmployee = haveEmployee;
    // This and the upgrade level start from what was loaded, so a save made with no upgrade
    // manager present keeps the building.
    saved.officeParts = data.officeParts;
    saved.officeUpgradeLevel = data.officeUpgradeLevel;
    if (const OfficeUpgradeManager* building = OfficeUpgradeManager::Instance()) {
        saved.officeUpgradeLevel = building->UpgradeLevel();
        // The saver hands the manager its text before it returns. While a layout is still being set down, the one
        // that was loaded is kept whole instead.
        if (LayoutSaver* saver = LayoutSaver::Instance(); saver && !saver->IsLoading()) {
            saver->Save();
            saved.officeParts = building->buildingSavedData;
        }
    }
    // A later load of this save skips CarSorting and leaves the cars where they were stored.
    saved.isCarSorted = true;
    for (const Ref<Car>& car : allCars)
        if (car) saved.carsData.push_back(ToJson(CarSaveDatas::GetSave(*car)));
    // These go back in as raw records behind the known cars, whatever their place was in the save
    // they came from.
    std::ranges::copy(unknownCars, std::back_inserter(saved.carsData));
    game.officeData = std::move(saved);
    isWorkingData = false;
}

void Office::Load(const GameData& game) {
    isWorkingData = true;
    FollowTheDay(*this);
    if (const UI_Manager* ui = EventManager::UIEvents().UIManager()) officeStateText = ui->miniPanels.officeStateText;

    data = game.officeData;
    officeName = data.officeName;
    letterSpace = data.letterSpace;
    letterSize = data.letterSize;
    letterSizeMultiplier = data.letterSizeMultiplier;
    letterColorHEX = data.letterColorID;
    towSlotID = data.towSlotID;
    haveEmployee = data.haveEmployee;
    if (OfficeUpgradeManager* building = OfficeUpgradeManager::Instance()) {
        // The building goes first, as the cars may stand on it. If its layout is still being set
        // down after CreateLoadCars, the cars are frozen until it is done.
        building->LoadOfficeBuilding(data.officeParts);
        building->SetUpgradeLevel(data.officeUpgradeLevel);
    }
    SetTowUpgrade(towSlotID);

    UpdateSign();
    Localize();
    Listen(Localization::LanguageChanged(), &Office::Localize);

    CreateLoadCars();
    if (const LayoutSaver* saver = LayoutSaver::Instance(); saver && saver->IsLoading())
        Start(HoldCarsWhileTheBuildingLoads());

    if (haveEmployee != 0) {
        After(employeeShowsAfterLoad, [this] { ShowEmployee(true); });
    } else {
        ShowEmployee(false);
    }
    if (!data.isCarSorted && carSorting) carSorting->CarSortingFunction();
    isWorkingData = false;
}

void Office::CreateLoadCars() {
    // Emptied first, or loading twice would store the same unknown record twice.
    unknownCars.clear();
    const CarCreator& creator = CarsData::Get().carCreator;
    for (const Json& stored : data.carsData) {
        const Result<CarSaveDatas> record = FromJson<CarSaveDatas>(stored);
        std::optional<CarData> carData;
        if (record) carData = creator.GetLoadData(*record);
        Car* car = nullptr;
        if (carData) {
            Vec3 position = record->pos;
            if (std::abs(position.y) > highestSavedHeight) position.y = heightInstead;
            // Measured on the ground plane, after the height is put right: a car 600 by 700 from
            // the office (about 922) stays, while one 800 by 900 away (about 1204) goes to the
            // lot, one unit above it. Without carSorting the office's own position serves as the
            // lot.
            if (const Vec3 office = GetNode().Position();
                glm::distance(Vec2(position.x, position.z), Vec2(office.x, office.z)) > furthestSavedDistance) {
                const Vec3 lot = carSorting ? carSorting->GetNode().Position() : office;
                position = {lot.x, lot.y + heightInstead, lot.z};
            }
            car = CarTemplates::Create(*CarsData::Get().GetCarByName(record->name), position, record->rot);
        }
        // Either the record could not be read, or no car could be made from it. Both are kept as
        // stored; only the first case is logged.
        if (!car) {
            if (!record) Log::Warning("A saved car cannot be read: {}", record.Error());
            unknownCars.push_back(stored);
            continue;
        }
        Add(allCars, *car);
        car->GetCarLoadController().Load(*carData);
    }
    // Comes after the saved cars are back, since it may add to allCars and then asks for a save
    // that writes the list out.
    CheckDragRaceControl();
}

Routine Office::HoldCarsWhileTheBuildingLoads() {
    std::vector<Ref<RigidBody>> held;
    // Only bodies that were not kinematic are frozen and remembered, so one that was kinematic
    // before the load is not released at the end.
    for (const Ref<Car>& car : allCars)
        if (RigidBody* body = car ? car->GetNode().Get<RigidBody>() : nullptr; body && !body->IsKinematic()) {
            body->SetKinematic(true);
            held.emplace_back(body);
        }
    co_await Until{[] { return !LayoutSaver::Instance() || !LayoutSaver::Instance()->IsLoading(); }};
    // The parts' first frames come after the last is set down: a car lift goes back up to its floor in them.
    for (int frame = 0; frame < partsSettleFrames; ++frame) co_await NextFrame{};
    for (const Ref<RigidBody>& body : held)
        if (body) body->SetKinematic(false);
}

void Office::CheckDragRaceControl() {
    dragRaceData = DragRaceSceneData::Find();
    if (!dragRaceData || !dragRaceData->isInit) return;
    DragRaceSceneData& race = *dragRaceData;
    // Cars come back only from a won race with a car at stake. RemoveCarForDragRace destroys the
    // staked car, so the player's own is rebuilt from its record. The earning below is added in
    // either case.
    if (race.isWinRace && race.betIsCar) {
        // The rival's car first, then the player's own back where it stood.
        for (const auto& [record, position, angles] : {std::tie(race.aiData, race.aiCarPos, race.aiCarRot),
                                                       std::tie(race.myData, race.myCarPos, race.myCarRot)}) {
            const CarData* entry = CarsData::Get().GetCarByName(record.GetName());
            Car* car = entry ? CarTemplates::Create(*entry, position, angles) : nullptr;
            if (!car) continue;
            Add(allCars, *car);
            car->GetCarLoadController().Load(record);
        }
    }
    CashManager::AddCash(race.earning);
    EventManager::OfficeEvents().UpdateDragRaceManager(race);
    // Applied once: the record goes, and the game is saved with what it brought as soon as the load is whole.
    if (dragRaceData) dragRaceData->GetNode().Destroy();
    dragRaceData = nullptr;
    if (GameSaver* saver = EventManager::Get().GameSaver()) saver->SaveGame();
}

void Office::TimeControl(const DayInfo& info) {
    using Type = DayInfo::InfoType;
    // The sign is lit on the very first evening too, though the daily chores wait for the second day.
    if (signPanel) {
        // A game resumed at 21 lights the sign, and one resumed at 19 takes the day branch; other
        // kinds of call leave the sign as it is.
        const bool night = info.infoType == Type::Night || (info.infoType == Type::InitMe && info.clock >= nightFrom);
        if (night) signPanel->OnNight();
        if (!night && (info.infoType == Type::Day || info.infoType == Type::InitMe)) signPanel->OnDay();
    }
    if (info.totalDay < 2) return;
    // Resuming a game does not set the cars up again for the same day; the trash and the employee
    // below are handled on both Day and InitMe.
    if (info.infoType == Type::Day) UpdateDailyCars();
    if (info.infoType != Type::Day && info.infoType != Type::InitMe) return;
    if (trashManager) trashManager->DailyUpdate();
    if (haveEmployee != 1) return;
    ShowEmployee(true);
    if (Employee* worker = employee ? employee->Get<Employee>() : nullptr) worker->StartDay();
}

void CarSorting::CarSortingFunction() {
    if (!office) return;
    closeCarList.clear();
    const Vec3 middle = office->GetNode().Position();
    for (const Ref<Car>& car : office->allCars) {
        if (!car || glm::distance(car->GetNode().Position(), middle) >= carMaxDistance) continue;
        closeCarList.push_back(car);
        car->GetNode().SetActive(false);
    }
    // This is the last row's index, not the number of rows: 23 cars in 10 columns give 2, so rows
    // 0 to 2 take 10, 10 and 3. With 20 cars row 2 is tried too, and the index check leaves it
    // empty.
    row = static_cast<int>(closeCarList.size()) / columns;
    const Node& sorter = GetNode();
    for (int r = 0; r <= row; ++r) {
        for (int column = 0; column < columns && indexHelper < static_cast<int>(closeCarList.size()); ++column) {
            Node& car = closeCarList[indexHelper++]->GetNode();
            car.SetActive(true);
            // Columns run toward negative x and rows toward positive z on the world axes: with the
            // default spacing car 12, counted from 0, is in row 1, column 2, at x - 8 and z + 6.
            // The car keeps its own height.
            const Vec3 at = sorter.Position() + Vec3(-xDistance * column, 0, zDistance * r);
            car.SetPose({{at.x, car.Position().y, at.z}, sorter.Rotation()});
        }
    }
}

}  // namespace forecourt
