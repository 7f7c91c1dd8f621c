/*
 * Resolves wordings that are keys through the function held in PerRun<Translator>(), and hands the
 * others back unchanged.
 */
#include "engine/canvas/Wording.h"

#include "engine/system/PerRun.h"

namespace forecourt {

std::string Wording::Resolve() const { return kind == Kind::Key && !text.empty() ? Translator::Translate(text) : text; }

void Translator::Use(Function translate) {
    PerRun<Translator>().translate = std::move(translate);
    // Fired only after the new function is in place, because listeners may ask for their texts at
    // once.
    Changed()();
}

std::string Translator::Translate(std::string_view key) {
    const Function& translate = PerRun<Translator>().translate;
    return translate ? translate(key) : std::string(key);
}

Event<>& Translator::Changed() { return PerRun<Translator>().changed; }

}  // namespace forecourt
