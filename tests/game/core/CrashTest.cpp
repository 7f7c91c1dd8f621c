#include <chrono>
#include <csignal>
#include <optional>
#include <random>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/models/office/BuildingKit.h"
#include "content/places/TownPlan.h"
#include "content/scenes/Game.h"
#include "engine/system/Files.h"
#include "engine/system/ImageCodec.h"
#include "engine/system/Json.h"
#include "game/cars/Car.h"
#include "game/core/AutoSaveSystem.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SettingsManager.h"
#include "game/office/Office.h"
#include "game/player/NewPhotoCapturer.h"
#include "kits/building/PartRegistry.h"
#include "kits/localization/Localization.h"
#include "support/FullDisk.h"
#include "support/ReadOnlyFolder.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* carNames[] = {"Honrda Viciv", "Rada Brick",    "Tofask Dogan", "Fiyat Pando",
                                    "Saz Kaptan",   "Pejot Rallo",   "Koda Fela",    "Kiya Pikko",
                                    "Rissan Lumo",  "Yotaya Carova", "Unday Aksa",   "Mizda Tres"};

/// A dealer some weeks in: a lot full of cars and the office with extra parts in it.
SavedGame BusyDealer() {
    SavedGame game = SavedGame().Cash(48'000).Day(23).Speaking(Language::German);
    for (int i = 0; i < 24; ++i) {
        const Vec3 spot(-24 + 6 * (i % 6), 0, -30 + 5 * (i / 6));
        CarSaveDatas car =
            SavedGame::TidyCar(carNames[i % std::size(carNames)], plan::origin + plan::dealership.ToTown(spot), 90);
        car.plateNumber = fmt::format("FC{:05}", i);
        game.OwnedCar(car);
    }
    return game.Building(office::DefaultOffice()).At(plan::InOffice({-12, 0, 12}));
}

files::Path PreferencesFile() { return files::UserPath("preferences.json"); }
files::Path PhotoFile() { return NewPhotoCapturer::PathOf(EventManager::GetPhotoDataPath(), 7); }

std::string Contents(const files::Path& file) { return files::Read(file).ValueOr(""); }

/// What the game would load from the preferences as they stand on the disk.
struct Stored {
    int cash = 0;
    std::vector<std::string> plates;
    std::size_t parts = 0;

    bool operator==(const Stored&) const = default;
    friend void PrintTo(const Stored& stored, std::ostream* out) {
        *out << "cash " << stored.cash << ", " << stored.plates.size() << " cars, " << stored.parts << " parts";
    }
};

Stored StoredOnDisk() {
    const auto values = ParseRecord<std::map<std::string, Json>>(Contents(PreferencesFile()));
    if (!values) return {.cash = -2};
    const Result<GameData> game =
        ParseRecord<GameData>(values->contains("GameDataFile") ? values->at("GameDataFile").AsText() : std::string());
    if (!game) return {.cash = -3};
    Stored stored{.cash = game->gameManagerSave.cash};
    for (const Json& car : game->officeData.carsData) stored.plates.push_back(car["plateNumber"].AsText());
    if (values->contains("OfficeDataFile"))
        stored.parts = Json::Parse(values->at("OfficeDataFile").AsText()).ValueOr(Json())["Data"].AsArray().size();
    return stored;
}

Stored InTheTown() {
    Stored town{.cash = static_cast<int>(CashManager::cash().value().cash)};
    for (const Ref<Car>& car : EventManager::OfficeEvents().Office()->allCars)
        if (car) town.plates.push_back(CarSaveDatas::GetSave(*car).plateNumber);
    town.parts = PartRegistry::Instance()->Parts().size();
    return town;
}

std::vector<files::Path> SetAside(const files::Path& folder) {
    std::vector<files::Path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().string().find(".unreadable") != std::string::npos) found.push_back(entry.path());
    return found;
}

/// Everything the game writes as it is played: the saved game with its layout, the settings, a photo.
void SaveEverything(int round) {
    AutoSaveSystem::SaveGame();
    SettingsManager& options = SettingsManager::Instance();
    options.settings.mouseSensitivity = 10 + round % 7;
    options.SaveSettings();
    Image photo(256, 256, {static_cast<std::uint8_t>(round), 90, 160, 255});
    std::ignore = files::Replace(PhotoFile(), EncodeJpeg(photo));
}

/// How a copy of the game is stopped while it saves: after a while, or as soon as a file it writes would pass a
/// size. The second needs no clock: the kernel stops the copy at that byte with SIGXFSZ, as a kill would.
struct Kill {
    Clock::duration after{};
    std::optional<rlim_t> atByte;
};

/// Runs the save in a copy of this process and stops it as `stop` says. Says whether the copy had finished by then.
bool KillWhileSaving(int round, Kill stop) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t copy = fork();
    if (copy == 0) {
        close(ready[0]);
        std::ignore = write(ready[1], "s", 1);
        if (stop.atByte) {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{*stop.atByte, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        SaveEverything(round);
        std::ignore = write(ready[1], "d", 1);
        for (;;) pause();
    }
    close(ready[1]);
    char began = 0;
    EXPECT_EQ(read(ready[0], &began, 1), 1);
    char done = 0;
    bool finished = false;
    if (stop.atByte) {
        finished = read(ready[0], &done, 1) == 1;
        kill(copy, SIGKILL);
    } else {
        std::this_thread::sleep_for(stop.after);
        kill(copy, SIGKILL);
    }
    int status = 0;
    waitpid(copy, &status, 0);
    if (!stop.atByte) finished = read(ready[0], &done, 1) == 1;
    close(ready[0]);
    return finished;
}

TEST(Crash, KillDuringSave) {
    Robot player(BusyDealer());
    const Stored loaded = InTheTown();
    ASSERT_EQ(loaded.plates.size(), 24u);
    ASSERT_GT(loaded.parts, 60u);
    AutoSaveSystem::SaveGame();
    const Stored saved = StoredOnDisk();

    // How long writing everything takes here, so that the kills fall inside it: a busy machine slows some saves.
    std::vector<Clock::duration> took;
    for (int round = 0; round < 5; ++round) {
        CashManager::AddCash(1);
        player.Frame();
        const Clock::time_point start = Clock::now();
        SaveEverything(round);
        took.push_back(Clock::now() - start);
    }
    std::ranges::sort(took);
    const Clock::duration typical = took[took.size() / 2];

    // Half the kills fall at a byte of the saved game as it is written, the others at a moment of the whole save:
    // between two files, or while the settings or the photo are written.
    const auto savedBytes = static_cast<rlim_t>(Contents(PreferencesFile()).size());
    std::mt19937 lot(20'260'130);
    std::uniform_int_distribution<Clock::rep> moment(0, typical.count());
    std::uniform_int_distribution<rlim_t> byte(0, savedBytes - 1);
    int cutShort = 0, cutAtAByte = 0;
    for (int round = 0; round < 200; ++round) {
        CashManager::AddCash(round + 1);
        player.Frame();
        const Stored before = StoredOnDisk();
        const std::string oldGame = Contents(PreferencesFile()),
                          oldSettings = Contents(EventManager::GetSettingsSaveJson()), oldPhoto = Contents(PhotoFile());

        const bool atAByte = round % 2 == 0;
        const rlim_t at = byte(lot);
        const bool finished = atAByte ? KillWhileSaving(round, {.atByte = at})
                                      : KillWhileSaving(round, {.after = Clock::duration(moment(lot))});
        cutShort += !finished;
        // Stopped at that byte, the saved game's next content stands half written beside it.
        cutAtAByte += atAByte && !finished && Contents(files::Path(PreferencesFile()) += ".tmp").size() == at;
        const std::string game = Contents(PreferencesFile()), settings = Contents(EventManager::GetSettingsSaveJson()),
                          photo = Contents(PhotoFile());
        const Stored after = StoredOnDisk();

        // The same save, finished, is what the copy was writing.
        SaveEverything(round);
        const Stored whole = StoredOnDisk();
        ASSERT_EQ(whole.plates, saved.plates);
        ASSERT_EQ(whole.parts, saved.parts);
        ASSERT_TRUE(game == oldGame || game == Contents(PreferencesFile())) << "round " << round;
        ASSERT_TRUE(after == before || after == whole) << "round " << round << ": cash " << after.cash;
        ASSERT_TRUE(settings == oldSettings || settings == Contents(EventManager::GetSettingsSaveJson()))
            << "round " << round;
        ASSERT_TRUE(photo == oldPhoto || photo == Contents(PhotoFile())) << "round " << round;

        if (round % 50 == 49) {
            // What the copy left is what the game loads.
            ASSERT_TRUE(files::Replace(PreferencesFile(), game));
            const Stored expected{.cash = after.cash, .plates = after.plates, .parts = loaded.parts};
            player.Restart();
            StartGame();
            player.ContinueGame();
            EXPECT_EQ(InTheTown(), expected) << "round " << round;
        }
    }
    EXPECT_EQ(cutAtAByte, 100) << "kills that fell inside the writing of the saved game";
    EXPECT_GT(cutShort, cutAtAByte) << "kills that fell at a moment of the save";
    EXPECT_TRUE(SetAside(player.UserFolder()).empty());
}

/// The game the player last saved, and the notice they see when the next save cannot be written.
void ExpectSavingFailsSafely(Robot& player, const std::function<void()>& whileFailing) {
    const Stored before = InTheTown();
    const std::string oldGame = Contents(PreferencesFile());
    CashManager::AddCash(500);
    player.Frame();
    whileFailing();
    EXPECT_EQ(Contents(PreferencesFile()), oldGame);
    player.Restart();
    StartGame();
    player.ContinueGame();
    EXPECT_EQ(InTheTown(), before);
    EXPECT_TRUE(SetAside(player.UserFolder()).empty());
}

TEST(Crash, AFullDiskOrAReadOnlyFolderKeepsTheLastSaveAndTellsThePlayer) {
    Robot player(BusyDealer());
    ASSERT_EQ(Localization::CurrentLanguage(), "German");
    const std::string notice = Localization::Get("ui_save_failed");
    const auto saveAndSeeTheNotice = [&] {
        AutoSaveSystem::SaveGame();
        player.Frame();
        EXPECT_TRUE(player.Reads(notice)) << "the player sees why the game was not saved";
        player.Wait(7);
    };
    ExpectSavingFailsSafely(player, [&] {
        const FullDisk full;
        saveAndSeeTheNotice();
    });
    ExpectSavingFailsSafely(player, [&] {
        const ReadOnlyFolder locked(player.UserFolder());
        saveAndSeeTheNotice();
    });
}

}  // namespace
}  // namespace forecourt
