/*
 * Writes small language files into the rig's own folder and checks what text comes back for a key.
 * English and German are written before each test, and tests add a broken file or spoil English
 * itself. The last test needs no files, as it feeds patterns straight to Format.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Wording.h"
#include "engine/system/Files.h"
#include "engine/system/PerRun.h"
#include "engine/system/StartupError.h"
#include "kits/localization/Localization.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

class Languages : public testing::Test {
protected:
    Languages() {
        PerRun<Folders>().data = rig.UserFolder();
        Write("English", R"({"buy": "Buy for {0}", "back": "Back", "sell": "Sell"})");
        Write("German", R"({"buy": "Für {0} kaufen", "sell": ""})");
    }

    // Returns void because ASSERT_TRUE leaves its function with a plain return.
    static void Write(const std::string& language, std::string_view json) {
        ASSERT_TRUE(files::Replace(files::DataPath("texts/" + language + ".json"), json));
    }

    Rig rig;
};

TEST_F(Languages, WhatALanguageLacksIsSaidInEnglish) {
    Localization::SetLanguage("German");
    EXPECT_EQ(Localization::Get("buy", 5), "Für 5 kaufen");
    // German has no "back" and an empty "sell"; both count as lacking.
    EXPECT_EQ(Localization::Get("back"), "Back");
    EXPECT_EQ(Localization::Get("sell"), "Sell");

    Localization::SetLanguage("Czech");
    EXPECT_EQ(Localization::CurrentLanguage(), "Czech");
    EXPECT_EQ(Localization::Get("buy", 5), "Buy for 5");
}

TEST_F(Languages, AChangeIsToldOnceAndReachesTheWidgets) {
    std::vector<std::string> heard;
    Localization::LanguageChanged().Add([&] { heard.push_back(Translated("buy").Resolve()); });
    // English is already current, so the first call is no change, nor is the second German: four
    // calls, two tellings.
    for (const char* language : {"English", "German", "German", "English"}) Localization::SetLanguage(language);
    EXPECT_THAT(heard, testing::ElementsAre("Für {0} kaufen", "Buy for {0}"));
}

TEST_F(Languages, MissingKeysAndBrokenFilesAreReported) {
    Write("French", R"({"back": )");
    Localization::SetLanguage("French");
    EXPECT_TRUE(rig.TakeError("French.json"));
    EXPECT_EQ(Localization::Get("back"), "Back");

    EXPECT_EQ(Localization::Get("absent"), "absent");
    EXPECT_TRUE(rig.TakeError("absent"));

    // This is valid JSON but not an object. English is what the others fall back on, so here
    // construction fails.
    Write("English", "[]");
    EXPECT_THROW(Localization(), StartupError);
}

TEST(Format, FillsPlacesAndLeavesEverythingElse) {
    // Filled-in text is not scanned again, so the {1} brought in by {0} stays. Doubled braces give
    // one: {{{1}}} becomes {7}.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{1} of {0}, {1}", "7 of {1}}, 7"},
        {"{{0}} {{{1}}}", "{0} {7}"},
        {"} {} {2} {-1} {x} {0 {99999999999999999999} {", "} {} {2} {-1} {x} {0 {99999999999999999999} {"}};
    for (const auto& [pattern, filled] : cases) EXPECT_EQ(Format(pattern, "{1}}", 7), filled);
}

}  // namespace
}  // namespace forecourt
