/*
 * Collects the state of a saved game in memory and writes it to disk in one go. The setters return
 * the object itself, so calls chain, and each changes only members; no file or preference is
 * touched until Store runs. Store writes the settings, the preferences, the extra files and last
 * the game data, which it completes on a copy.
 */
#include "support/SavedGame.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/Preferences.h"
#include "game/core/SaveManager.h"
#include "game/core/SettingsManager.h"
#include "game/core/SkillData.h"

namespace forecourt {

SavedGame::SavedGame()
    : data{.firstLogin = 1, .isTutorialDone = 1},
      preferences{{"FirstTimeAppOpen", 1}, {"isTutorialEnd", 1}, {"RateUsPopup_IsRated", 1}} {}

SavedGame& SavedGame::Cash(int cash) {
    data.gameManagerSave.cash = cash;
    return *this;
}

SavedGame& SavedGame::Clock(int hour) {
    data.timeSave.clock = hour;
    return *this;
}

SavedGame& SavedGame::Day(int totalDay) {
    // Day 31, for instance, gives 30 % 30 + 1 = 1 for the month and 30 % 7 + 1 = 3, a Wednesday,
    // for the week. The clock is handed through, so Day and Clock may be called in either order.
    // Needs a day of at least 1.
    data.timeSave = {totalDay, (totalDay - 1) % 30 + 1, (totalDay - 1) % 7 + 1, data.timeSave.clock};
    return *this;
}

SavedGame& SavedGame::SkillPoints(int points) {
    data.skillSave.skillPoint = points;
    return *this;
}

SavedGame& SavedGame::Skills(const std::vector<std::string>& unlocked) {
    unlockedSkills = unlocked;
    return *this;
}

SavedGame& SavedGame::At(Vec3 position) {
    data.playerPos = position;
    return *this;
}

SavedGame& SavedGame::Preference(std::string key, int value) {
    // A later value for the same key wins, over the constructor's three as well.
    preferences[std::move(key)] = value;
    return *this;
}

SavedGame& SavedGame::OwnedCar(const CarSaveDatas& car) {
    // Adds to the cars already there, so repeated calls fill the lot.
    data.officeData.carsData.push_back(ToJson(car));
    data.officeData.isCarSorted = true;
    return *this;
}

SavedGame& SavedGame::OwnedCar(std::string name, Vec3 position, float yaw) {
    return OwnedCar(TidyCar(std::move(name), position, yaw));
}

CarSaveDatas SavedGame::TidyCar(std::string name, Vec3 position, float yaw) {
    return {.name = std::move(name),
            .pos = position,
            .rot = {0, yaw, 0},
            .mileage = 60'000,
            .year = 2015,
            .dirtyValue = 20,
            .fuelValue = 100,
            .buyPrice = 3'000,
            .currentColorHex = "2A64B0",
            .factoryColorHex = "2A64B0",
            .headLightColorHex = "FFFFFF",
            .frontSuspension = .5f,
            .rearSuspension = .5f,
            .smoothes = .7f,
            .metallic = .3f,
            .currentKits = {CarData::CarKit::DefaultKit},
            .plateNumber = "FC24170",
            .plateType = 0};
}

SavedGame& SavedGame::Building(const std::vector<office::KitPlacement>& parts) {
    const auto xyz = [](Vec3 v) { return Json::Members{{"x", v.x}, {"y", v.y}, {"z", v.z}}; };
    Json layout = Json::Array{};
    for (const office::KitPlacement& part : parts)
        layout.Append(Json::Members{{"identifier", part.identifier},
                                    {"name", part.identifier},
                                    {"position", xyz(part.position)},
                                    {"rotation", xyz({0, part.yaw, 0})},
                                    {"scale", xyz(Vec3(1))}});
    // The layout goes into the save as text, a JSON document within a field, and replaces any
    // earlier building. With no parts it still holds an empty "Data" array.
    data.officeData.officeParts = Json(Json::Members{{"Data", std::move(layout)}}).Write();
    return *this;
}

SavedGame& SavedGame::OfficeLevel(int level) {
    data.officeData.officeUpgradeLevel = level;
    return *this;
}

SavedGame& SavedGame::Tablet() {
    data.inventorySave.tabletCount = 1;
    return *this;
}

SavedGame& SavedGame::File(std::string name, std::string content) {
    otherFiles[std::move(name)] = std::move(content);
    return *this;
}

SavedGame& SavedGame::Speaking(Language chosen) {
    language = chosen;
    return *this;
}

void SavedGame::Store() const {
    // With no language chosen, no settings are written at all.
    if (language) {
        Settings settings;
        settings.languageIndex = settings.languageIndexClick = static_cast<int>(*language);
        EXPECT_TRUE(SettingsManager::Save(settings));
    }
    for (const auto& [key, value] : preferences) Preferences::SetInt(key, value);
    for (const auto& [name, content] : otherFiles) EXPECT_TRUE(files::Replace(files::UserPath(name), content));
    // Store is const and leaves the builder as it was, so the skills are filled in on a copy.
    GameData stored = data;
    if (!unlockedSkills.empty()) {
        // The save stores whether each skill of the tree, in its order, is unlocked.
        stored.skillSave.haveData = 1;
        // Entries are matched to skills by position alone, so any already in the data must go
        // first. With the second of three skills listed, the values are 0, 1, 0.
        stored.skillSave.skills.clear();
        for (const Skill& skill : SkillData::Get().skills)
            stored.skillSave.skills.push_back(
                {.isLock = std::ranges::find(unlockedSkills, skill.skillID) != unlockedSkills.end() ? 1 : 0});
    }
    // A failed write marks the test as failed but does not stop it.
    EXPECT_TRUE(SaveManager::SaveGameData(stored));
}

}  // namespace forecourt
