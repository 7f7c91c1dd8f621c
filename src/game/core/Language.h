/*
 * Ties each language's number to its text file name, its own name and its flag. The enum and the
 * three arrays run in parallel, so one number indexes them all, and `LanguageTitle` joins two of
 * them for display.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace forecourt {

/// The settings store a language as its number.
enum class Language {
    // These numbers are stored, so inserting or reordering entries would change what an existing
    // setting means. A new language goes last, here and in all the arrays.
    English,
    Turkish,
    German,
    Russian,
    French,
    Italian,
    Japanese,
    Spanish,
    Greece,
    Dutch,
    Arabian,
    Czech,
    Chinese,
    Portuguese,
    Polish,
    Hungarian,
    Brazillian,
    Sweden,
    Norway,
    Lithuanian,
    Slovak,
    Ukrainian
};

/// What each language's file of texts is called.
inline constexpr std::array<std::string_view, 22> languageNames{
    "English",    "Turkish", "German",  "Russian",    "French",  "Italian",    "Japanese", "Spanish",
    "Greece",     "Dutch",   "Arabian", "Czech",      "Chinese", "Portuguese", "Polish",   "Hungarian",
    "Brazillian", "Sweden",  "Norway",  "Lithuanian", "Slovak",  "Ukrainian"};

/// What each language calls itself.
inline constexpr std::array<std::string_view, languageNames.size()> languageTitles{
    "English",    "Türkçe",     "Deutsch", "Русский",  "Français",   "Italiano",  "日本語", "Español",
    "Ελληνικά",   "Nederlands", "العربية", "Čeština",  "中文",       "Português", "Polski", "Magyar",
    "Brasileiro", "Svenska",    "Norsk",   "Lietuvių", "Slovenčina", "Українська"};

// Same order as `Language`. A flag too few would still compile and leave an empty last entry.
inline constexpr std::array<std::string_view, languageNames.size()> countryFlags{
    "🇬🇧", "🇹🇷", "🇩🇪", "🇷🇺", "🇫🇷", "🇮🇹", "🇯🇵", "🇪🇸", "🇬🇷", "🇳🇱", "🇸🇦",
    "🇨🇿", "🇨🇳", "🇵🇹", "🇵🇱", "🇭🇺", "🇧🇷", "🇸🇪", "🇳🇴", "🇱🇹", "🇸🇰", "🇺🇦"};

/// Its flag and its own name.
inline std::string LanguageTitle(int index) {
    // `at` throws for an index outside 0 to 21, a negative one included. Index 1 gives "🇹🇷
    // Türkçe".
    return std::string(countryFlags.at(index)) + "  " + std::string(languageTitles.at(index));
}

}  // namespace forecourt
