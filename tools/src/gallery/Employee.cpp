#include "game/office/Employee.h"

#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

SavedGame Hired(std::vector<std::string> skills) {
    SavedGame game = SavedGame().Day(4).Clock(9).At(plan::InOffice({-3, 0, 6})).Skills(skills);
    game.data.officeData.haveEmployee = 1;
    return game;
}

/// The hired man on his way to the bin with a piece of the morning's trash.
const Moment carrying("employee", [] {
    Robot player(Hired({}));
    const Employee* employee = nullptr;
    player.WaitUntil("he carries a piece", [&] {
        if (!employee && EventManager::OfficeEvents().Office())
            if (Node* node = EventManager::OfficeEvents().Office()->employee.Get()) employee = node->Get<Employee>();
        return employee && employee->carryTrash;
    });
    player.Wait(.8f);
    const Node& man = employee->GetNode();
    const Vec3 chest = man.Position() + Vec3(0, 1.1f, 0);
    return ViewFrom(player, chest + man.Forward() * 2.6f + man.Right() * 1.2f + Vec3(0, .3f, 0), chest);
});

Employee* TheEmployee() {
    const Office* office = EventManager::OfficeEvents().Office();
    Node* node = office ? office->employee.Get() : nullptr;
    return node ? node->Get<Employee>() : nullptr;
}

/// A muddy car of the lot under the carport, which he reaches once the office's trash is out.
CarSaveDatas MuddyCar() {
    CarSaveDatas car =
        SavedGame::TidyCar("Yotaya Carova", plan::origin + plan::dealership.ToTown({-25.8f, 0, -22}), 90);
    car.dirtyValue = 90;
    car.currentColorHex = car.factoryColorHex = "E8E4DA";
    car.plateNumber = "FC40112";
    return car;
}

/// The hired man at the car a while after he set to it, seen from beside him so that the tool in his hand and the car
/// both show.
Image Washing(std::vector<std::string> skills) {
    Robot player(Hired(std::move(skills)).OwnedCar(MuddyCar()));
    player.WaitUntil(
        "he washes the car", [] { return TheEmployee() && TheEmployee()->WashCarState().washingCar; }, 300);
    player.Wait(5);
    const Node& man = TheEmployee()->GetNode();
    const Vec3 hands = man.Position() + Vec3(0, 1.1f, 0);
    const Vec3 car = TheEmployee()->WashCarState().washingCar->GetNode().Position() + Vec3(0, .7f, 0);
    const Vec3 between = glm::mix(hands, car, .35f);
    return ViewFrom(player, hands - man.Forward() * 1.6f + man.Right() * 2.4f + Vec3(0, .4f, 0), between);
}

/// Dressed for washing, with the sponge.
const Moment sponge("employee-sponge", [] { return Washing({"employeeWash"}); });
/// Dressed for the washer, with its lance.
const Moment washer("employee-washer", [] { return Washing({"employeeWash", "employeeFastWash"}); });

}  // namespace
}  // namespace forecourt
