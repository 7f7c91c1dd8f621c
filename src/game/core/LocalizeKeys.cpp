/*
 * Looks up localized texts in two ways: fixed keys are resolved at each call, while a
 * `StringLibrary` holds a numbered run and refills it whenever the language changes.
 */
#include "game/core/LocalizeKeys.h"

#include <fmt/format.h>

#include "engine/scene/Random.h"
#include "engine/system/Host.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

// Indexed by `LocalizeKey`, so both lists must keep the same order.
constexpr std::array keys{"undamaged",       "mid_damage",       "high_damage",   "low_mil",
                          "mid_mil",         "high_mil",         "close_it_demo", "next_update_coming",
                          "car_was_damaged", "car_part_damaged", "cannot_sleep",  "car_name",
                          "car_year"};

}  // namespace

std::string LocalizeKeys::GetLocalizeKey(LocalizeKey id) { return Localization::Get(keys[static_cast<int>(id)]); }

void LocalizeKeys::CopyKeys() { Host::Current().SetClipboard(fmt::format("{}", fmt::join(keys, "\n"))); }

// The subscription captures `this`, so the object must stay where it was built.
StringLibrary::StringLibrary(std::string localizeID, int count)
    : list(count),
      localizeID(std::move(localizeID)),
      followingLanguage(Localization::LanguageChanged().Subscribe([this] { Localize(); })) {
    Localize();
}

void StringLibrary::Localize() {
    // A count of 3 reads the suffixes 0, 1 and 2. Listeners are called after the loop, when no
    // text is left in the old language.
    for (int index = 0; std::string & text : list) text = Localization::Get(localizeID + std::to_string(index++));
    localizeNOW();
}

const std::string& StringLibrary::GetRandomString() const { return Random().Pick(list); }

}  // namespace forecourt
