/*
 * Starts the town twice, once from a plain save and once from a save with the skills named in the
 * table, and reads the price, duration or rate of each workshop and tool from the live scene. A
 * row holds the skill, the number expected before and after it, and a function that fetches the
 * number from the running game. Both runs walk the same rows, so another price needs one more row
 * and no new test body.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "game/cars/CarData.h"
#include "game/core/EventManager.h"
#include "game/office/Employee.h"
#include "game/office/GasStationArea.h"
#include "game/office/Office.h"
#include "game/office/PaintArea.h"
#include "game/office/RepairArea.h"
#include "game/office/TuningArea.h"
#include "game/office/WashArea.h"
#include "game/player/HandCleaner.h"
#include "game/player/PlayerInventory.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// The place must exist and carry a T, because the component found there is dereferenced directly.
template <class T>
T& In(Robot& player, std::string_view place) {
    return *player.Root().At(place).Get<T>();
}

// The sponge is reached through the inventory's item list, not by a place in the town, so its row
// ignores the Robot it is given.
const HandCleaner& Sponge() {
    return *EventManager::PlayerEvents().Inventory()->inventoryList[PlayerInventory::Sponge]->Get<SpongeHand>();
}

/// Every price and length of the workshops, as the town's bays and tools have them, by whether the skill that
/// lowers it has been bought.
TEST(Workshops, PricesAndTimesFollowTheirSkills) {
    using Reading = std::function<float(Robot&)>;
    // One skill may govern several rows: paintPrice moves three and tuningPrice four. Prices fall
    // with the skill, turbo from 1800 to 1440, while speeds rise, repair from .1 to .4 points a
    // second, so unlocked is not always the smaller number.
    const struct {
        const char* what;
        const char* skill;
        float locked, unlocked;
        Reading read;
    } table[] = {
        {"repair, a point of damage", "repairPrice", 20, 15,
         [](Robot& player) { return In<RepairArea>(player, "repair bay 0").PricePerDamage(false); }},
        {"repair, points a second", "repairSpeed", .1f, .4f,
         [](Robot& player) { return In<RepairArea>(player, "repair bay 1").RepairSpeed(); }},
        {"wash", "washPrice", 100, 65, [](Robot& player) { return In<WashArea>(player, "wash bay").GetPrice(); }},
        {"wash, seconds", "washSpeed", 120, 80,
         [](Robot& player) { return In<WashArea>(player, "wash bay").WashLength(); }},
        {"by hand, dirt a second", "washer", .1f, .5f, [](Robot&) { return Sponge().Rate(); }},
        {"paint, whole car", "paintPrice", 1'500, 1'200,
         [](Robot& player) { return In<PaintArea>(player, "paint bay").GetPriceAllCar(); }},
        {"paint, a touched-up panel", "paintPrice", 200, 125,
         [](Robot& player) { return In<PaintArea>(player, "paint bay").GetPriceOnePart(); }},
        {"polish", "paintPrice", 1'500, 1'200,
         [](Robot& player) { return In<PaintArea>(player, "paint bay").GetPricePolish(); }},
        {"turbo", "tuningPrice", 1'800, 1'440,
         [](Robot& player) { return In<TuningArea>(player, "tuning bay").GetKitPrice(CarData::CarKit::Turbo); }},
        {"suspension", "tuningPrice", 120, 96,
         [](Robot& player) { return In<TuningArea>(player, "tuning bay").GetSuspensionPrice(); }},
        {"headlight colour", "tuningPrice", 80, 64,
         [](Robot& player) { return In<TuningArea>(player, "tuning bay").GetLightPrice(); }},
        {"plate", "tuningPrice", 30, 0,
         [](Robot& player) { return In<TuningArea>(player, "tuning bay").GetPlatePrice(); }},
        {"fuel, a unit", "fuelPrice", 1, .5f,
         [](Robot& player) { return In<GasStationArea>(player, "fuel bay").GetPrice(); }},
        {"the hired man's walk, metres a second", "employeeWalk", 1.2f, 1.7f,
         [](Robot&) {
             return EventManager::OfficeEvents().Office()->employee->Get<Employee>()->GetEmployeeWalkSpeed();
         }},
        {"the hired man's wash, dirt a second", "employeeFastWash", .02f, .05f,
         [](Robot&) { return EventManager::OfficeEvents().Office()->employee->Get<Employee>()->GetWashSpeed(); }},
    };
    // Names repeat here as they do in the rows. The skills are unlocked together, so two starts of
    // the game cover the whole table.
    std::vector<std::string> skills;
    for (const auto& row : table) skills.emplace_back(row.skill);

    for (const bool isUnlocked : {false, true}) {
        // Skills and the hired man go into the save before the Robot starts from it.
        SavedGame game = isUnlocked ? SavedGame().Skills(skills) : SavedGame();
        game.data.officeData.haveEmployee = 1;
        Robot player(game);
        // The last two rows read the hired man's own component, so the readings wait until he is
        // active.
        player.WaitUntil("the hired man at work",
                         [] { return EventManager::OfficeEvents().Office()->employee->IsActive(); });
        for (const auto& row : table)
            EXPECT_FLOAT_EQ(row.read(player), isUnlocked ? row.unlocked : row.locked)
                << row.what << (isUnlocked ? ", with " : ", without ") << row.skill;
    }
}

}  // namespace
}  // namespace forecourt
