#include "engine/system/Host.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/system/PerRun.h"

namespace forecourt {

bool IsWebAddress(std::string_view address) {
    const auto hasScheme = [address](std::string_view scheme) {
        const auto lower = [](unsigned char letter) { return std::tolower(letter); };
        return address.size() > scheme.size() &&
               std::ranges::equal(address.substr(0, scheme.size()), scheme, {}, lower);
    };
    const auto isUnprintable = [](unsigned char byte) { return byte <= ' ' || byte == '\x7F'; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(address, isUnprintable);
}

Host& Host::Current() {
    Host* installed = FindPerRun<Host>();
    return installed ? *installed : PerRun<InertHost>();
}

std::string Host::ShortDate(std::chrono::local_days date) const {
    const std::chrono::year_month_day parts(date);
    return fmt::format("{:02}/{:02}/{}", unsigned{parts.month()}, unsigned{parts.day()}, int{parts.year()});
}

Result<> Host::OpenLink(const std::string& address) {
    return IsWebAddress(address) ? Browse(address) : Failure{"not an http or https address"};
}

Result<> InertHost::Browse(const std::string& webAddress) {
    openedLinks.push_back(webAddress);
    return {};
}

}  // namespace forecourt
