#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"
#include "kits/localization/Format.h"

namespace forecourt {

/// The game's texts by key, from `data/texts/<language>.json`. What a language lacks is said in English.
/// Once a language has been set, widgets that are declared by key show these texts and follow the language.
class Localization {
public:
    /// Begins in English. Throws a `StartupError` when that cannot be read.
    Localization();

    /// Such as "Turkish". A language without a file reads as English.
    static void SetLanguage(std::string_view name);
    static const std::string& CurrentLanguage();
    /// Raised when the language has become another, after the widgets have followed.
    static Event<>& LanguageChanged();

    /// A key that not even English has is an error, logged once, and reads as itself.
    static std::string Get(std::string_view key);
    /// The text with its places "{0}", "{1}" and so on filled.
    template <class... Values>
    static std::string Get(std::string_view key, const Values&... values) {
        return Format(Get(key), values...);
    }
    static bool Has(std::string_view key);

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    static Texts LoadTranslation(std::string_view language);
    const std::string* Find(std::string_view key) const;

    std::string language;
    Texts english, translated;
    std::set<std::string> reported;
    Event<> changed;
};

}  // namespace forecourt
