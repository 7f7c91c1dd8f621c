/*
 * Holds each language's texts against the English ones and checks the English file itself. Read()
 * turns a file into a map from key to text, small helpers pick out what has to match or differ,
 * and TextLayout tells whether the fonts can draw it. EveryLanguage runs once per translation and
 * gathers the faulty keys, so that one run names them all.
 */
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/canvas/text/TextLayout.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "game/core/Language.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

// Gives an empty map both for a missing file and for one that does not parse, so callers have to
// check for emptiness.
Texts Read(std::string_view language) {
    const Result<std::string> content = files::Read(files::DataPath(fmt::format("texts/{}.json", language)));
    if (!content) return {};
    Result<Texts> texts = ParseRecord<Texts>(*content);
    return texts ? std::move(*texts) : Texts();
}

// A multiset ignores order but counts repeats: "{1} of {0}" matches "{0} of {1}", while a text
// with {0} twice does not match one that has it once.
std::multiset<std::string> PlacesIn(const std::string& text) {
    static const std::regex place(R"(\{[^{}]+\})");
    std::multiset<std::string> places;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), place); found != std::sregex_iterator(); ++found)
        places.insert(found->str());
    return places;
}

/// Whether a text holds a word that a translation would change: three letters of the Latin alphabet in a row.
bool HasEnglishWord(const std::string& text) {
    static const std::regex word("[A-Za-z]{3}");
    return std::regex_search(text, word);
}

// Each language is its own case, so that a fault names it.
class EveryLanguage : public testing::TestWithParam<std::string_view> {
protected:
    // Declared ahead of english, so that the rig is up before the first file is read.
    Rig rig;
    const Texts english = Read("English");
};

TEST_P(EveryLanguage, SaysEveryTextWithItsPlacesInGlyphsItHas) {
    const std::string_view language = GetParam();
    const Texts texts = Read(language);
    ASSERT_FALSE(texts.empty()) << "texts/" << language << ".json cannot be read";

    std::vector<std::string> missing, extra, wrongPlaces, noGlyph, asInEnglish;
    for (const auto& [key, text] : english) {
        const auto found = texts.find(key);
        if (found == texts.end() || found->second.empty()) {
            missing.push_back(key);
            continue;
        }
        if (PlacesIn(found->second) != PlacesIn(text)) wrongPlaces.push_back(key);
        if (!TextLayout(found->second, {}).HasEveryGlyph()) noGlyph.push_back(key);
        // Equal texts are tolerated up to a limit of 4%: with 500 English texts, at most 19 may
        // stay the same.
        if (found->second == text && HasEnglishWord(text)) asInEnglish.push_back(key);
    }
    for (const auto& [key, text] : texts)
        if (!english.contains(key)) extra.push_back(key);

    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_THAT(extra, testing::IsEmpty()) << "keys that English does not have";
    EXPECT_THAT(wrongPlaces, testing::IsEmpty()) << "texts whose places {0}, {1} differ from English";
    EXPECT_THAT(noGlyph, testing::IsEmpty()) << "texts with a character that no font has";
    // A few words stay as they are: the cars' made-up names, units, words such as "Turbo" or "Name" in German.
    EXPECT_LT(asInEnglish.size(), english.size() / 25) << "too much is left in English: " << asInEnglish.front();
}

// English comes first in languageNames and is left out, as it would only equal itself.
INSTANTIATE_TEST_SUITE_P(Texts, EveryLanguage, testing::ValuesIn(languageNames.begin() + 1, languageNames.end()),
                         [](const auto& info) { return std::string(info.param); });

TEST(Texts, EnglishHasEveryKeyOnceInOrderAndInGlyphs) {
    Rig rig;
    const Result<std::string> content = files::Read(files::DataPath("texts/English.json"));
    ASSERT_TRUE(content);
    // A key written twice would lose one of its texts without a word.
    std::vector<std::string> keys;
    // Goes through raw lines, because a parsed map can hold a key only once. It expects one key
    // per line behind two spaces; the size check below catches lines that do not fit.
    const std::regex line(R"re(^  "([^"]+)": )re");
    std::istringstream lines(*content);
    for (std::string text; std::getline(lines, text);)
        if (std::smatch match; std::regex_search(text, match, line)) keys.push_back(match[1]);
    // is_sorted lets equal neighbours pass, and adjacent_find sees doubles only where they are
    // neighbours, so each check needs the other.
    EXPECT_TRUE(std::ranges::is_sorted(keys));
    EXPECT_EQ(std::ranges::adjacent_find(keys), keys.end());
    EXPECT_EQ(keys.size(), Read("English").size());
    for (const auto& [key, text] : Read("English")) EXPECT_TRUE(TextLayout(text, {}).HasEveryGlyph()) << key;
}

}  // namespace
}  // namespace forecourt
