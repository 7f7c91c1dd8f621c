#pragma once

#include <string>
#include <string_view>

/// Text as people see it. A character is what reads as one: a letter with its accents, a flag. Offsets are bytes.
namespace forecourt::utf8 {

/// The text with a replacement character for whatever is not UTF-8.
std::string Sanitized(std::string_view text);

/// Where the character after the one at `offset` begins; the end at most.
std::size_t Next(std::string_view text, std::size_t offset);
/// Where the character before `offset` begins; 0 at least.
std::size_t Previous(std::string_view text, std::size_t offset);
/// How many characters there are.
std::size_t Length(std::string_view text);
/// The first `count` characters.
std::string_view Prefix(std::string_view text, std::size_t count);

/// `locale` is a code such as "tr", where the capital of i has a dot.
std::string ToUpper(std::string_view text, const char* locale = "");
std::string ToLower(std::string_view text, const char* locale = "");

/// The text in a form that shows as it stands when put into markup: for whatever a player typed.
std::string EscapeMarkup(std::string_view text);

/// Reads the code point at `offset` and moves past it. Broken bytes read as U+FFFD.
char32_t Decode(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t codePoint);

}  // namespace forecourt::utf8
