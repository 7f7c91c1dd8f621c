#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"

namespace forecourt {

/// Fixed texts, each under the key of its own name. Texts are looked up when they are asked for, so none goes stale.
class LocalizeKeys {
public:
    enum class LocalizeKey {
        undamaged,
        mid_damage,
        high_damage,
        low_mil,
        mid_mil,
        high_mil,
        close_it_demo,
        next_update_coming,
        car_was_damaged,
        car_part_damaged,
        cannot_sleep,
        car_name,
        car_year
    };

    static std::string GetLocalizeKey(LocalizeKey id);
    /// Puts their keys on the clipboard, for translators.
    static void CopyKeys();
};

/// The fixed texts that doors and signs say.
class LanguageSenteces {
public:
    using Senteces = LocalizeKeys::LocalizeKey;
    static std::string GetText(Senteces sentence) { return LocalizeKeys::GetLocalizeKey(sentence); }
};

/// The texts of a numbered run of keys, "<localizeID>0" and on, kept in the current language.
class StringLibrary {
public:
    StringLibrary(std::string localizeID, int count);
    StringLibrary(const StringLibrary&) = delete;

    std::vector<std::string> list;
    Event<> localizeNOW;

    void Localize();
    const std::string& GetRandomString() const;

private:
    std::string localizeID;
    Subscription followingLanguage;
};

}  // namespace forecourt
