#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"

namespace forecourt {

/// What a widget says. A bare string literal is a text key.
struct Wording {
    enum class Kind { Key, Markup, Plain };

    Wording() = default;
    Wording(const char* key) : Wording(Kind::Key, key) {}
    Wording(Kind kind, std::string text) : kind(kind), text(std::move(text)) {}

    /// The text to show in the current language.
    std::string Resolve() const;

    Kind kind = Kind::Markup;
    std::string text;

    friend bool operator==(const Wording&, const Wording&) = default;
};

/// The text of that key, in whichever language is chosen.
inline Wording Translated(std::string key) { return {Wording::Kind::Key, std::move(key)}; }
/// The same in every language; its tags are read.
inline Wording Literal(std::string markup) { return {Wording::Kind::Markup, std::move(markup)}; }
/// Shown letter for letter: for whatever a player typed.
inline Wording Verbatim(std::string text) { return {Wording::Kind::Plain, std::move(text)}; }

/// Turns the widgets' text keys into texts. Until it is told how, a key shows as itself.
class Translator {
public:
    using Function = std::function<std::string(std::string_view key)>;

    /// Every widget that shows a key asks again, so call it after a change of language too.
    static void Use(Function translate);
    static std::string Translate(std::string_view key);
    static Event<>& Changed();

private:
    Function translate;
    Event<> changed;
};

}  // namespace forecourt
