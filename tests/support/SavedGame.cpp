#include "support/SavedGame.h"

#include <gtest/gtest.h>

#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "game/core/SaveManager.h"

namespace forecourt {

SavedGame::SavedGame()
    : data{.firstLogin = 1, .isTutorialDone = 1}, preferences{{"FirstTimeAppOpen", 1}, {"isTutorialEnd", 1}} {}

SavedGame& SavedGame::Cash(int cash) {
    data.gameManagerSave.cash = cash;
    return *this;
}

SavedGame& SavedGame::Clock(int hour) {
    data.timeSave.clock = hour;
    return *this;
}

SavedGame& SavedGame::Day(int totalDay) {
    data.timeSave = {totalDay, (totalDay - 1) % 30 + 1, (totalDay - 1) % 7 + 1, data.timeSave.clock};
    return *this;
}

SavedGame& SavedGame::SkillPoints(int points) {
    data.skillSave.skillPoint = points;
    return *this;
}

SavedGame& SavedGame::At(Vec3 position) {
    data.playerPos = position;
    return *this;
}

SavedGame& SavedGame::Preference(std::string key, int value) {
    preferences[std::move(key)] = value;
    return *this;
}

SavedGame& SavedGame::File(std::string name, std::string content) {
    otherFiles[std::move(name)] = std::move(content);
    return *this;
}

void SavedGame::Store() const {
    for (const auto& [key, value] : preferences) Preferences::SetInt(key, value);
    for (const auto& [name, content] : otherFiles) EXPECT_TRUE(files::Replace(files::UserPath(name), content));
    EXPECT_TRUE(SaveManager::SaveGameData(data));
}

}  // namespace forecourt
