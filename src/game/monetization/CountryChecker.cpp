/*
 * Asks a web service for the country code on waking and raises a per-run flag if the answer is
 * "RU". `AdsManager` reads that flag at each banner call, so calls made before the answer arrives
 * take the unrouted way. A failed request leaves the flag as it was.
 */
#include "game/monetization/CountryChecker.h"

#include "engine/system/HttpRequest.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"

namespace forecourt {
namespace {

// " RU\n" becomes "RU". For text of blanks alone, `min` caps the failed search at the text's size,
// and the result is empty.
std::string_view Trimmed(std::string_view text) {
    constexpr const char* blanks = " \t\r\n\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

}  // namespace

bool& CountryChecker::russiaCountry() {
    struct Flag {
        bool value = false;
    };
    return PerRun<Flag>().value;
}

void CountryChecker::OnWake() {
    if (!service.empty()) Start(LookUp());
}

Routine CountryChecker::LookUp() {
    constexpr std::size_t longestAnswer = 256;
    const HttpRequest request =
        HttpRequest::Get(service + (service.ends_with('/') ? "country" : "/country"), {.bytes = longestAnswer});
    co_await Until{[&] { return request.IsDone(); }};
    if (!request.Answer()) {
        Log::Error("Error fetching country: {}", request.Answer().Error());
        co_return;
    }
    const std::string_view code = Trimmed(*request.Answer());
    Log::Info("Current country: {}", code);
    Log::Info("My country is {}Russia", code == "RU" ? "" : "not ");
    if (code == "RU") russiaCountry() = true;
}

}  // namespace forecourt
