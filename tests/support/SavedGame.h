#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/models/office/BuildingKit.h"
#include "game/cars/CarSaveDatas.h"
#include "game/core/GameData.h"
#include "game/core/Language.h"

namespace forecourt {

/// What an earlier afternoon left on the disk, for a playthrough to begin from.
/// Unless said otherwise it is the first morning after the tutorial, beside the bed, of a player who has rated the
/// game.
class SavedGame {
public:
    SavedGame();

    SavedGame& Cash(int cash);
    SavedGame& Clock(int hour);
    /// Counted from 1, which is a Monday.
    SavedGame& Day(int totalDay);
    SavedGame& SkillPoints(int points);
    /// Those skills of the tree unlocked, and every other one open to unlock.
    SavedGame& Skills(const std::vector<std::string>& unlocked);
    SavedGame& At(Vec3 position);
    SavedGame& Preference(std::string key, int value);
    /// A car on the lot, as the office stores it.
    SavedGame& OwnedCar(const CarSaveDatas& car);
    /// A tidy car of that catalogue name, with a full tank, standing there facing that way.
    SavedGame& OwnedCar(std::string name, Vec3 position, float yaw = 0);
    /// That car's record, to change before it goes in.
    static CarSaveDatas TidyCar(std::string name, Vec3 position, float yaw = 0);
    /// The office built of these parts, in the office's space, in place of a new game's office.
    SavedGame& Building(const std::vector<office::KitPlacement>& parts);
    /// The office's upgrade level, which decides the plot it may build on.
    SavedGame& OfficeLevel(int level);
    /// A tablet in the inventory.
    SavedGame& Tablet();
    /// The settings of a player who chose that language.
    SavedGame& Speaking(Language language);
    /// Another file of the player's folder, such as "remote-config.json".
    SavedGame& File(std::string name, std::string content);

    /// Writes it into the run's user folder.
    void Store() const;

    GameData data;

private:
    std::map<std::string, int> preferences;
    std::map<std::string, std::string> otherFiles;
    std::vector<std::string> unlockedSkills;
    std::optional<Language> language;
};

}  // namespace forecourt
