#include "game/office/Employee.h"

#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Vec3 InTheOffice(Vec3 point) { return plan::origin + plan::dealership.ToTown(plan::dealership.FromTown({}) + point); }

SavedGame Hired(std::vector<std::string> skills) {
    SavedGame game = SavedGame().Day(4).Clock(9).At(InTheOffice({-3, 0, 6})).Skills(skills);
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

}  // namespace
}  // namespace forecourt
