/*
 * Damages the stored files of a well-filled game in seeded ways and checks that the player can
 * still reach the town. The test deals out pairs of target and damage, Inflict applies them
 * through Vandal and records the result as a Harm, and WalkIntoTheTown plays from the start screen
 * into the game. ExpectKeptOrRead then demands a copy of whatever could not be read. The damage
 * has to be done before StartGame, because the game reads its files from then on.
 */
#include <functional>
#include <map>
#include <random>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/models/office/BuildingKit.h"
#include "content/places/TownPlan.h"
#include "content/scenes/Game.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Files.h"
#include "engine/system/ImageCodec.h"
#include "engine/system/Json.h"
#include "game/core/EventManager.h"
#include "game/core/GameData.h"
#include "game/core/GameSaver.h"
#include "game/core/KellScenes.h"
#include "game/core/Settings.h"
#include "kits/localization/Localization.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// Damage done to what the player's folder holds, as a disk, a crash, an old version or a curious player might do it.
enum class Damage {
    // The order counts: NameOf uses the value as an index, and Inflict takes everything up to
    // Empty as damage to plain text and the rest as damage to a JSON value.
    Truncated,
    BitFlipped,
    Empty,
    WrongType,
    HugeNumber,
    NegativeCount,
    NanLike,
    DeepNesting,
    LongText
};
// The test runs over this list and not the enum, so a new kind of damage has to be added here and
// in NameOf as well.
constexpr Damage damages[] = {Damage::Truncated, Damage::BitFlipped,  Damage::Empty,
                              Damage::WrongType, Damage::HugeNumber,  Damage::NegativeCount,
                              Damage::NanLike,   Damage::DeepNesting, Damage::LongText};

/// What the game keeps in the player's folder, each read at the start or on the way into the town.
enum class Target { PreferencesFile, Preference, SavedGame, Layout, Settings, RemoteValues, Photo, DeviceId };
constexpr Target targets[] = {Target::PreferencesFile, Target::Preference,   Target::SavedGame, Target::Layout,
                              Target::Settings,        Target::RemoteValues, Target::Photo,     Target::DeviceId};

const char* NameOf(Damage damage) {
    constexpr const char* names[] = {"truncated",    "bit-flipped",   "emptied",
                                     "a wrong type", "a huge number", "a negative count",
                                     "not a number", "deep nesting",  "a long text"};
    return names[static_cast<int>(damage)];
}

const char* NameOf(Target target) {
    constexpr const char* names[] = {"preferences.json", "a preference",  "the saved game", "the office layout",
                                     "the settings",     "remote values", "a photo",        "the device id"};
    return names[static_cast<int>(target)];
}

// Stands in a Json tree for a token that the tree itself could not hold, until WithToken swaps it
// in the written text.
constexpr std::string_view raw = "@raw@";
constexpr std::size_t deepNesting = 100'000, longText = 1 << 20;

// Makes all its choices from one seeded generator, so the same seed and the same sequence of calls
// give the same damage again. An extra draw anywhere changes everything after it.
class Vandal {
public:
    explicit Vandal(std::uint32_t seed) : lot(seed) {}

    // The first three kinds work on bytes and take any content. The others need JSON: they parse
    // it, replace one value inside and write it out again.
    std::string Damaged(const std::string& bytes, Damage damage) {
        switch (damage) {
            // Keeps fewer bytes than there were, so something is cut off unless the content was
            // empty: 10 bytes leave 0 to 9.
            case Damage::Truncated: return bytes.substr(0, Below(bytes.size()));
            case Damage::BitFlipped: {
                std::string flipped = bytes;
                // One to eight flips, each of one bit in one byte. Two may hit the same bit and
                // cancel out, so the checks later go by whether the content parses, not by the
                // kind of damage.
                for (int flips = 1 + static_cast<int>(Below(8)); flips > 0 && !flipped.empty(); --flips)
                    flipped[Below(flipped.size())] ^= static_cast<char>(1 << Below(8));
                return flipped;
            }
            case Damage::Empty: return {};
            default: break;
        }
        Result<Json> json = Json::Parse(bytes);
        // Content that is not JSON, such as the photo, has no value to replace and gets flipped
        // bits instead.
        if (!json) return Damaged(bytes, Damage::BitFlipped);
        std::string token;
        Json& changed = AnyValueOf(*json);
        changed = Replacement(changed, damage, token);
        // The token stays empty unless the placeholder was used, and then WithToken finds nothing
        // to replace.
        return WithToken(json->Write(), token);
    }

    /// A value of the wrong kind, a number out of bounds, or a token that is no JSON, which `WithToken` puts in.
    Json Replacement(const Json& was, Damage damage, std::string& token) {
        const auto pick = [&](std::initializer_list<const char*> tokens) {
            // The token goes out through the parameter while the tree receives only the
            // placeholder, so the digits reach the file exactly as they stand here.
            token = *(tokens.begin() + Below(tokens.size()));
            return Json(raw);
        };
        switch (damage) {
            case Damage::WrongType:
                // Some replacements look like the right value in the wrong kind: a number may
                // become the text "12", and an object the text "{}". Whatever is none of the four
                // kinds becomes an empty object.
                if (was.IsText()) return Below(2) ? Json(42) : Json(Json::Array{Json("a")});
                if (was.IsNumber()) return Below(2) ? Json("12") : Json(true);
                if (was.IsArray()) return Json(Json::Members{{"0", Json(1)}});
                if (was.IsObject()) return Below(2) ? Json(Json::Array{}) : Json("{}");
                return Json(Json::Members{});
            case Damage::HugeNumber:
                // Values at or beyond the limits of common number types: 2147483648 is one more
                // than a signed 32-bit integer holds, and 1e400 is too large for a double.
                return pick({"1e400", "-1e400", "1.7976931348623157e308", "9223372036854775807", "18446744073709551616",
                             "2147483648", "3.4028236e38", "123456789012345678901234567890"});
            case Damage::NegativeCount:
                return pick({"-1", "-2147483648", "-9223372036854775808", "-1e9", "-0.5", "-100000"});
            case Damage::NanLike:
                // Half of the draws give a bare token that is not valid JSON; the other half give
                // a proper JSON text where another kind of value may be expected.
                if (Below(2)) return pick({"NaN", "Infinity", "-Infinity", "nan", "1e", "0x10", "--1"});
                return Json(Below(2) ? "NaN" : "Infinity");
            case Damage::DeepNesting:
                // The brackets are balanced, so the text is well formed and only its depth of
                // 100,000 is unusual. As a token it needs no tree of that depth here.
                token = std::string(deepNesting, '[') + std::string(deepNesting, ']');
                return Json(raw);
            case Damage::LongText: {
                // Mixes characters of several bytes with plain ones until there is at least a
                // mebibyte, so a cut at a fixed byte may fall inside a character.
                std::string text;
                while (text.size() < longText) text += Below(2) ? "Ä🚗\u202E" : "x";
                return Json(text);
            }
            // Not reached by the byte damages, which both callers handle before they come here.
            default: return was;
        }
    }

    static std::string WithToken(std::string text, std::string_view token) {
        // The quotes are replaced along with the placeholder, hence the 2: {"a":"@raw@"} with the
        // token 1e400 becomes {"a":1e400}. Only the first occurrence is replaced, and one value is
        // damaged at a time.
        if (const std::size_t at = text.find(std::string("\"") + std::string(raw) + '"'); at != std::string::npos)
            text.replace(at, raw.size() + 2, token);
        return text;
    }

    std::size_t Below(std::size_t end) {
        // Zero is answered without a draw, because end - 1 would wrap round to the largest number.
        // Otherwise the result is 0 to end - 1.
        return end == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, end - 1)(lot);
    }

private:
    /// Any value below the top of the tree: each step down picks a member or item alike, so that a short section is
    /// as likely to be hit as a long list.
    Json& AnyValueOf(Json& json) {
        Json* value = &json;
        // The top itself is returned only if it holds nothing. Further down, a container is chosen
        // one time in three and otherwise entered, and a plain value ends the walk: in
        // {"a":{"b":1}}, a is hit in a third of the draws and b in the rest.
        for (bool isTop = true;; isTop = false) {
            // The tree is not changed during the walk, so the pointers stay valid. The cast only
            // removes the const that the accessors add, since the tree was passed in as
            // changeable.
            std::vector<Json*> inside;
            if (value->IsArray())
                for (const Json& item : value->AsArray()) inside.push_back(const_cast<Json*>(&item));
            else if (value->IsObject())
                for (const Json::Member& member : value->AsObject()) inside.push_back(const_cast<Json*>(&member.value));
            if (inside.empty() || (!isTop && Below(3) == 0)) return *value;
            value = inside[Below(inside.size())];
        }
    }

    std::mt19937 lot;
};

Vec3 OnTheLot(Vec3 point) { return plan::origin + plan::dealership.ToTown(point); }

/// A dealer a few days in, with something in every file.
SavedGame Dealer() {
    SavedGame game = SavedGame().Cash(9'000).Day(4).Preference("DailyRewardDay", 2);
    game.OwnedCar("Honrda Viciv", OnTheLot({-8, 0, -10}), 90);
    // A price and a damaged part give this car nested values that the first may lack, and so more
    // places for the damage to land.
    CarSaveDatas sold = SavedGame::TidyCar("Rada Brick", OnTheLot({-2, 0, -10}), 90);
    sold.sellPrice = 4'500;
    sold.damagedParts = {{CarPartID::FrontBumper, CarPartState::Original}};
    game.OwnedCar(sold);
    Image photo(64, 64, {200, 120, 40, 255});
    return game.Building(office::DefaultOffice())
        .Speaking(Language::French)
        .File("remote-config.json", R"({"tutorial_intertimerad": 200, "christmasEvent": false, "detailedLogs": []})")
        .File("ScreenShots/screen_shot3.jpg", EncodeJpeg(photo))
        .File("device-id", "0123456789abcdef0123456789abcdef");
}

files::Path FileOf(Target target) {
    switch (target) {
        case Target::Settings: return EventManager::GetSettingsSaveJson();
        case Target::RemoteValues: return files::UserPath("remote-config.json");
        case Target::Photo: return files::UserPath("ScreenShots/screen_shot3.jpg");
        case Target::DeviceId: return files::UserPath("device-id");
        // Preferences, the saved game and the layout all live inside this one file, so damage to
        // one of them rewrites the file they share.
        default: return files::UserPath("preferences.json");
    }
}

/// A copy of the content, under the name that setting it aside gives.
::testing::AssertionResult IsKeptAside(const files::Path& file, const std::string& content) {
    // Tries the numbers 1 to 9, as earlier copies may already have taken the first ones. A copy
    // that does not exist reads as "\x01" and not as empty, so it cannot pass for empty content.
    for (int number = 1; number < 10; ++number)
        if (files::Read(file.string() + ".unreadable-" + std::to_string(number)).ValueOr("\x01") == content)
            return ::testing::AssertionSuccess();
    ::testing::AssertionResult missing = ::testing::AssertionFailure();
    missing << "no copy of " << file.filename() << " beside: ";
    // Lists what the folder does hold, so that a failure shows whether a copy was made under
    // another name.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files::UserPath("")))
        missing << entry.path().filename() << " ";
    return missing;
}

// Records what was really damaged, which may differ from what was asked for: a damaged preference
// is filed under PreferencesFile, with the whole file as its content.
struct Harm {
    Target target;
    Damage damage;
    std::string content;
};

/// Damages one stored file, or one text in the preferences, and says what it became.
Harm Inflict(Vandal& vandal, Target target, Damage damage) {
    const files::Path file = FileOf(target);
    // Reads the file as it is now, so several damages to the preferences build on one another.
    std::string bytes = files::Read(file).ValueOr("");
    if (target == Target::PreferencesFile || target == Target::Settings || target == Target::RemoteValues ||
        target == Target::Photo || target == Target::DeviceId) {
        std::string damaged = vandal.Damaged(bytes, damage);
        EXPECT_TRUE(files::Replace(file, damaged));
        return {target, damage, damaged};
    }
    auto parsed = ParseRecord<std::map<std::string, Json>>(bytes);
    // An earlier damage may have left the preferences unreadable, with no entry to pick, so the
    // whole file is damaged instead. The second call returns in the branch above and goes no
    // deeper.
    if (!parsed) return Inflict(vandal, Target::PreferencesFile, damage);
    auto& values = *parsed;
    if (target == Target::Preference) {
        auto chosen = values.begin();
        std::advance(chosen, vandal.Below(values.size()));
        Json& value = chosen->second;
        std::string token;
        // Byte damage works on the entry's text, or on its written form if it is not a text, and
        // the result is stored as a text. An emptied number thus becomes "".
        if (damage <= Damage::Empty)
            value = vandal.Damaged(value.IsText() ? value.AsText() : value.Write(), damage);
        else
            value = vandal.Replacement(value, damage, token);
        // The swap has to wait until the whole map is written, because the token may not be valid
        // JSON.
        const std::string damaged = Vandal::WithToken(WriteRecord(values), token);
        EXPECT_TRUE(files::Replace(file, damaged));
        return {Target::PreferencesFile, damage, damaged};
    }
    // Both are JSON documents stored as texts inside the preferences. Damage to the inner document
    // leaves the outer file readable, so the game has to notice it separately.
    const std::string key = target == Target::SavedGame ? "GameDataFile" : "OfficeDataFile";
    values[key] = vandal.Damaged(values[key].AsText(), damage);
    const std::string written = WriteRecord(values);
    EXPECT_TRUE(files::Replace(file, written));
    // Writing keeps to UTF-8, so the text is what the file now holds.
    return {target, damage, ParseRecord<std::map<std::string, Json>>(written)->at(key).AsText()};
}

/// From the start screen to walking in the town, whatever the first screens turn out to be. Says whether the player
/// was told on arriving that something was kept aside.
bool WalkIntoTheTown(Robot& player) {
    player.Frame();
    if (Scenes::Root().name == SceneName(KellScenes::GameEntry)) player.Press("start");
    // Both ask for the current scene at each call, since it changes while the loop runs.
    const auto inTheTown = [] { return Scenes::Root().name == SceneName(KellScenes::City); };
    const auto atTheMenu = [] { return Scenes::Root().name == SceneName(KellScenes::MainMenu); };
    // The first run chooses a language, and a game that cannot be continued is begun again.
    while (!inTheTown()) {
        player.WaitUntil("the language choice, the main menu or the town",
                         [&] { return player.Shows("confirm") || atTheMenu() || inTheTown(); });
        if (player.Shows("confirm")) {
            player.Press("English");
            player.Press("confirm");
            // Waits for the screen to go, or the next round could take the old one for a new
            // question. Leaving the menu is waited for in the same way.
            player.WaitUntil("the language chosen", [&] { return !player.Shows("confirm"); });
        } else if (atTheMenu()) {
            // New game serves as the sign that the menu is ready. Only then does a missing
            // continue button mean that there is nothing to continue.
            player.WaitUntil("the menu's buttons", [&] { return player.CanPress("new game"); });
            if (player.CanPress("continue")) {
                player.Press("continue");
            } else {
                player.Press("new game");
                // Whatever could not be read is kept aside, so starting over loses nothing.
                player.Frame();
                if (player.Shows("yes")) player.Press("yes");
            }
            player.WaitUntil("the menu left", [&] { return !atTheMenu(); });
        }
    }
    player.WaitForTown();
    // Read on arrival, before the walk, as a message need not stay on the screen.
    const bool isTold = player.Reads(Localization::Get("ui_save_kept_aside"));
    player.Hold("<Keyboard>/w");
    player.Wait(1);
    player.Release("<Keyboard>/w");
    const Vec3 at = EventManager::PlayerEvents().Player->Position();
    // A bad number from a damaged file could end up in the position, where NaN or infinity would
    // show after a second of walking.
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    return isTold;
}

/// Says whether it could not be read, and so had to be kept.
bool ExpectKeptOrRead(const Harm& harm) {
    const files::Path file = FileOf(harm.target);
    // Nothing is lost with an empty file, and nothing needs keeping.
    if (harm.content.empty()) return false;
    bool isUnreadable = false;
    // Asks for a copy only if the content does not parse, and passes that answer on to the result.
    // Content that is damaged but still readable needs no copy.
    const auto expectKept = [&](const files::Path& aside, bool unreadable, const char* what) {
        isUnreadable = unreadable;
        if (unreadable) EXPECT_TRUE(IsKeptAside(aside, harm.content)) << what;
    };
    switch (harm.target) {
        case Target::PreferencesFile:
            expectKept(file, !ParseRecord<std::map<std::string, Json>>(harm.content), "the unreadable preferences");
            break;
        case Target::SavedGame:
            // The copy of an inner document is named after its key, not after preferences.json, so
            // the first one is GameDataFile.unreadable-1.
            expectKept(files::UserPath("GameDataFile"), !ParseRecord<GameData>(harm.content), "the unreadable game");
            break;
        case Target::Layout: {
            // Valid JSON is not enough for a layout: without a list under "Data" it counts as
            // unreadable too. A failed parse is tested first, so the lookup happens only on a real
            // document.
            const Result<Json> layout = Json::Parse(harm.content);
            expectKept(files::UserPath("OfficeDataFile"), !layout || !(*layout)["Data"].IsArray(),
                       "the unreadable layout");
            break;
        }
        case Target::Settings: expectKept(file, !ParseRecord<Settings>(harm.content), "the unreadable settings"); break;
        case Target::RemoteValues:
        case Target::Photo:
            EXPECT_EQ(files::Read(file).ValueOr(""), harm.content) << "what the game only reads stays as it was";
            break;
        // The damaged id has to stay exactly as it is, and the player need not be told.
        case Target::DeviceId: EXPECT_EQ(files::Read(file).ValueOr(""), harm.content); break;
        // Inflict files this kind under PreferencesFile, so there is nothing to check here.
        case Target::Preference: break;
    }
    return isUnreadable;
}

TEST(Fuzz, StoredFiles) {
    constexpr std::uint32_t seed = 20'261'230;
    // Every damage to every file, a few files at a time, in a seeded order.
    std::mt19937 order(seed);
    std::vector<std::vector<std::pair<Target, Damage>>> starts;
    // Shifting the damages by one for each row pairs every target with every damage once: 9 rows
    // of 8 targets make 72 cases. Row 8 with the second target gives (8 + 1) % 9 = 0, which is
    // Truncated.
    for (std::size_t row = 0; row < std::size(damages); ++row) {
        std::vector<std::pair<Target, Damage>> cases;
        for (std::size_t target = 0; target < std::size(targets); ++target)
            cases.emplace_back(targets[target], damages[(row + target) % std::size(damages)]);
        std::ranges::shuffle(cases, order);
        // Each row of 8 splits into groups of 3, 3 and 2, which makes 27 starts in all.
        for (std::size_t first = 0; first < cases.size(); first += 3)
            starts.emplace_back(cases.begin() + first, cases.begin() + std::min(first + 3, cases.size()));
    }

    for (std::size_t start = 0; start < starts.size(); ++start) {
        Robot run(Dealer(), Robot::AtStartScreen);
        run.Restart();
        // Each start has its own seed, so its damage does not depend on how many draws the starts
        // before it made.
        Vandal vandal(seed + static_cast<std::uint32_t>(start));
        std::vector<Harm> harms;
        std::string told;
        std::vector<std::pair<Target, Damage>>& group = starts[start];
        // Damage to the whole preferences file comes last, as it may leave nothing inside to damage.
        std::ranges::partition(
            group, [](auto harm) { return harm.first != Target::PreferencesFile && harm.first != Target::Preference; });
        for (auto [target, damage] : group) {
            // The harms are kept in the order they were done, which the check at the end relies
            // on.
            harms.push_back(Inflict(vandal, target, damage));
            told += fmt::format("{}: {}; ", NameOf(target), NameOf(damage));
        }
        SCOPED_TRACE(told);
        StartGame();
        bool isTold = false;
        // One start that gets stuck is recorded as a failure with its trace, and the remaining
        // ones still run.
        try {
            isTold = WalkIntoTheTown(run);
        } catch (const RobotStuck& stuck) {
            ADD_FAILURE() << stuck.what();
            continue;
        }
        // Whatever error this takes is dropped on purpose, as one is to be expected with damaged
        // files.
        std::ignore = run.TakeError("ERROR :");
        // What was damaged in the preferences went with them when the whole file was damaged after.
        const auto inPreferences = [](const Harm& harm) {
            return harm.target == Target::PreferencesFile || harm.target == Target::SavedGame ||
                   harm.target == Target::Layout;
        };
        // Collected with |=, which calls the check for every harm even when an earlier one has
        // already given true.
        bool isKept = false;
        // A harm inside the preferences is skipped if the whole file was damaged later: with the
        // saved game first and the file second, only the file's content is looked for.
        for (auto harm = harms.begin(); harm != harms.end(); ++harm)
            if (!inPreferences(*harm) || std::none_of(harm + 1, harms.end(), [](const Harm& later) {
                    return later.target == Target::PreferencesFile;
                }))
                isKept |= ExpectKeptOrRead(*harm);
        // Checked in one direction only: a notice without a missing or unreadable document does
        // not fail the test.
        if (isKept) EXPECT_TRUE(isTold) << "the player hears that something was kept aside";
    }
}

}  // namespace
}  // namespace forecourt
