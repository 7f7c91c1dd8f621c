#pragma once

#include <array>
#include <string_view>

namespace forecourt {

/// The settings store a language as its number.
enum class Language {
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

}  // namespace forecourt
