#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/core/GameData.h"
#include "game/core/ITimeControl.h"

namespace forecourt {

class CarTradeArea;
class ISaveable;

/// Loads the town when its scene starts, one manager after another, and saves it on request.
class GameSaver final : public Behaviour {
public:
    /// The small sign that shows while saving.
    Ref<Node> savePanel;
    /// Where a new game begins.
    Ref<Node> playerTutorialSP;
    /// The car market, whose days decide how long a resumed game lets the town fill before it is shown.
    Ref<CarTradeArea> tradeArea;
    /// Makes every load a new game.
    bool isEditor = false;

    void LoadGame();
    /// Writes the game now; while it is still being loaded, as soon as that is done. Once a frame at most.
    void SaveGame();
    /// Sets the preference in the same write as the next saved game that begins from now on, so that a reward and
    /// the mark that it was given reach the disk together, or neither does. Saving is still to be asked for.
    void SetWithNextSave(std::string key, int value);
    /// Saves the game now with that preference in the same write; without a saver, only sets it.
    static void SaveWithMark(std::string key, int value);
    /// Takes it back, when what it belonged with did not happen.
    void ForgetNextSave(std::string_view key);
    static void RemoveData();
    /// Cash earned outside the town, which the town pays in as it next loads: the town's load would overwrite it.
    static void ParkRewardedCash(double amount);

    bool IsLoading() const { return isLoading; }
    bool IsSaving() const { return saving.IsRunning(); }

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnQuitting();

    Routine Load();
    void PlacePlayer(bool isNewGame);
    /// A resumed load waits longer for it.
    bool MarketOpensToday(Day today) const;
    void EndLoading();
    Routine Save();

    GameData data;
    /// In the order they load and save. They live as long as the scene.
    std::vector<ISaveable*> saveables;
    bool isLoading = false;
    /// Until this holds, a save would store half a game.
    bool isGameWhole = false;
    bool isSaveWaiting = false;
    Job saving;
    std::int64_t lastSaveFrame = -1;
    /// Preferences for the next write; the first `writesTaken` of them belong to the save that is running.
    std::vector<std::pair<std::string, int>> writesAlong;
    std::size_t writesTaken = 0;
    /// Cash from outside the town that has been paid in, but is in no saved game yet.
    float unsavedReward = 0;
};

}  // namespace forecourt
