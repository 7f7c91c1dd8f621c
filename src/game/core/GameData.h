/*
 * Holds the saved game as plain values, one section for a manager, gathered in GameData. GameSaver
 * passes one GameData to its saveables, which copy their own section in on saving and out on
 * loading. The Fields methods name the members to a visitor, level by level. The defaults describe
 * a game that has not been played yet.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/system/JsonValue.h"

// The saved game. Stored games depend on these keys and on their order.

namespace forecourt {

struct OfficeSaveData {
    std::string officeName = "Fun Land Cars";
    int subOfficeIndex = 0;
    float letterSpace = .6f, letterSize = .8f, letterSizeMultiplier = 100;
    std::string letterColorID = "FFFFFF";
    int towSlotID = -1, haveEmployee = 0;
    /// The building's layout, which is stored apart from the rest.
    std::string officeParts;
    int officeUpgradeLevel = 0;
    bool isCarSorted = false;
    /// Kept as they were stored, so that a car this version cannot read is not lost.
    std::vector<Json> carsData;

    void Fields(auto& field) {
        field("officeName", officeName);
        field("subOfficeIndex", subOfficeIndex);
        field("letterSpace", letterSpace);
        field("letterSize", letterSize);
        field("letterSizeMultiplier", letterSizeMultiplier);
        field("letterColorID", letterColorID);
        field("towSlotID", towSlotID);
        field("haveEmployee", haveEmployee);
        field("officeParts", officeParts);
        field("officeUpgradeLevel", officeUpgradeLevel);
        field("isCarSorted", isCarSorted);
        field("carsData", carsData);
    }
};

struct GameManagerSave {
    // Tells a new game from a player who has spent everything: -1 becomes the start cash on
    // loading, while 0 stays 0.
    static constexpr int cashNotSet = -1;
    // Cash is a whole number here but a double in CashManager. GameManager takes only the value 1
    // of isHouseBuy as bought.
    int cash = cashNotSet, isHouseBuy = 0;

    void Fields(auto& field) {
        field("cash", cash);
        field("isHouseBuy", isHouseBuy);
    }
};

struct TaxDataSave {
    int noAddedCarTax = 0, officeTax = 0, carTax = 0, bankTax = 0, employeeTax = 0;

    void Fields(auto& field) {
        field("noAddedCarTax", noAddedCarTax);
        field("officeTax", officeTax);
        field("carTax", carTax);
        field("bankTax", bankTax);
        field("employeeTax", employeeTax);
    }
};

// The three belong together. A loan of 5,000, repaid as 5,500, is stored as 5500, 5500 and 1100,
// and after one instalment as 5500, 4400 and 1100. No loan is all zeros, and BankManager::Load
// raises negative values to 0.
struct BankDataSave {
    int requestTotalPayment = 0, totalPayment = 0, nextPayment = 0;

    void Fields(auto& field) {
        field("requestTotalPayment", requestTotalPayment);
        field("totalPayment", totalPayment);
        field("nextPayment", nextPayment);
    }
};

// The clock is a whole hour, so minutes are not kept. Its 7 matches the default startDay in
// DataContainer, but does not follow when tuning.json changes that one.
struct TimeDataSave {
    int totalDay = 1, day = 1, currentDayIndex = 1, clock = 7;

    void Fields(auto& field) {
        field("totalDay", totalDay);
        field("day", day);
        field("currentDayIndex", currentDayIndex);
        field("clock", clock);
    }
};

struct InventorySaveData {
    int tabletCount = 0, hammerCount = 0, beerCount = 0, metalCount = 0, lockPickCount = 0, auctionTicket = 0;

    void Fields(auto& field) {
        field("tabletCount", tabletCount);
        field("hammerCount", hammerCount);
        field("beerCount", beerCount);
        field("metalCount", metalCount);
        field("lockPickCount", lockPickCount);
        field("auctionTicket", auctionTicket);
    }
};

/// Both are stored negated: `isLock` 1 means unlocked, and `isOpenable` 1 means that it cannot be unlocked now.
struct SkillSave {
    // The default of two zeros is therefore a skill that is still locked and can be unlocked now.
    int isLock = 0, isOpenable = 0;

    void Fields(auto& field) {
        field("isLock", isLock);
        field("isOpenable", isOpenable);
    }
};

struct SkillManagerSaveData {
    int haveData = 0, skillPoint = 0, level = 0, exp = 0;
    std::vector<SkillSave> skills;

    void Fields(auto& field) {
        field("haveData", haveData);
        field("skillPoint", skillPoint);
        field("level", level);
        field("exp", exp);
        field("skills", skills);
    }
};

struct GameData {
    float saveID = 0;
    /// 1 once the game has been saved; 0 is a new game.
    int firstLogin = 0;
    int isTutorialDone = 0;
    // The day of the last save as the host's short date, without a time of day. GameSaver::Save
    // writes it.
    std::string saveDate;
    // Zero stands for no stored position: GameSaver then puts the player beside the bed.
    Vec3 playerPos;
    OfficeSaveData officeData;
    GameManagerSave gameManagerSave;
    TaxDataSave taxSave;
    BankDataSave bankSave;
    TimeDataSave timeSave;
    InventorySaveData inventorySave;
    SkillManagerSaveData skillSave;

    // A member that has no line here is neither stored nor restored by a visitor.
    void Fields(auto& field) {
        field("saveID", saveID);
        field("firstLogin", firstLogin);
        field("isTutorialDone", isTutorialDone);
        field("saveDate", saveDate);
        field("playerPos", playerPos);
        field("officeData", officeData);
        field("gameManagerSave", gameManagerSave);
        field("taxSave", taxSave);
        field("bankSave", bankSave);
        field("timeSave", timeSave);
        field("inventorySave", inventorySave);
        field("skillSave", skillSave);
    }
};

}  // namespace forecourt
