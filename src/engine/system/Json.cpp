#include "engine/system/Json.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/system/Files.h"
#include "engine/system/StartupError.h"

namespace forecourt {

Failure detail::WrongType(const Json& found, std::string_view expected) {
    return {fmt::format("expected {}, found {:.40}", expected, found.Write())};
}

Failure detail::Inside(std::string_view place, const Result<>& failed) {
    const bool hasPath = failed.Error().starts_with('/');
    return {fmt::format("/{}{}{}", place, hasPath ? "" : ": ", failed.Error())};
}

Result<> detail::ReadHexColor(std::string_view text, Color& color) {
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    const bool hasShape = text.starts_with('#') && (hasAlpha || text.size() == std::string_view("#RRGGBB").size());
    std::uint32_t hex = 0;
    if (!hasShape || std::from_chars(text.begin() + 1, text.end(), hex, 16).ptr != text.end())
        return WrongType(text, "a colour");
    color = hasAlpha ? Rgb(hex >> 8, (hex & 255) / 255.f) : Rgb(hex);
    return {};
}

void detail::FailData(std::string_view name, std::string_view cause) {
    throw StartupError(fmt::format("Cannot use the data file {}: {}", name, cause));
}

Json LoadDataJson(std::string_view name) {
    const Result<std::string> text = files::Read(files::DataPath(name));
    if (!text) detail::FailData(name, text.Error());
    Result<Json> json = Json::Parse(*text);
    if (!json) detail::FailData(name, json.Error());
    return std::move(*json);
}

}  // namespace forecourt
