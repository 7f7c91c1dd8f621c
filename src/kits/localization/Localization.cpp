/*
 * Looks texts up by key, first in the current language and then in English, from one
 * `Localization` per run. English is loaded once with that object and stays loaded, while
 * `translated` is replaced at each change of language.
 */
#include "kits/localization/Localization.h"

#include "engine/canvas/Wording.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"

namespace forecourt {
namespace {

constexpr std::string_view fallback = "English";

std::string FileOf(std::string_view language) { return fmt::format("texts/{}.json", language); }

}  // namespace

Localization::Localization() : language(fallback), english(LoadData<Texts>(FileOf(fallback))) {}

void Localization::SetLanguage(std::string_view name) {
    Localization& self = PerRun<Localization>();
    const bool isChange = name != self.language;
    if (isChange) {
        self.language = name;
        // English leaves `translated` empty, so that every lookup falls through to `english`.
        self.translated = name == fallback ? Texts() : LoadTranslation(name);
    }
    // Done even when the language stays the same, so that setting English at the start still
    // connects the widgets. It comes after the texts are loaded and before `changed` is raised, so
    // listeners find both ready.
    Translator::Use([](std::string_view key) { return Get(key); });
    if (isChange) self.changed();
}

const std::string& Localization::CurrentLanguage() { return PerRun<Localization>().language; }

Event<>& Localization::LanguageChanged() { return PerRun<Localization>().changed; }

std::string Localization::Get(std::string_view key) {
    Localization& self = PerRun<Localization>();
    if (const std::string* text = self.Find(key)) return *text;
    if (self.reported.emplace(key).second) Log::Error("There is no text with the key \"{}\"", key);
    return std::string(key);
}

bool Localization::Has(std::string_view key) { return PerRun<Localization>().Find(key) != nullptr; }

// A missing file gives no texts and no error; one that cannot be read or parsed is logged and
// gives none either.
Localization::Texts Localization::LoadTranslation(std::string_view language) {
    const files::Path file = files::DataPath(FileOf(language));
    if (!files::Exists(file)) return {};
    const Result<std::string> content = files::Read(file);
    Result<Texts> texts = content ? ParseRecord<Texts>(*content) : Failure{content.Error()};
    if (texts) return std::move(*texts);
    Log::Error("The texts of {} cannot be read: {}", FileOf(language), texts.Error());
    return {};
}

const std::string* Localization::Find(std::string_view key) const {
    // An empty translation counts as lacking, so the English text is used.
    if (const auto own = translated.find(key); own != translated.end() && !own->second.empty()) return &own->second;
    const auto found = english.find(key);
    return found == english.end() ? nullptr : &found->second;
}

}  // namespace forecourt
