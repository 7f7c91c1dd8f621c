#include "engine/system/DesktopHost.h"

#include <memory>
#include <random>

#include <SDL.h>
#include <fmt/chrono.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unicode/uloc.h>

#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace forecourt {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

/// Drawn by lot on first use, and kept apart from the preferences so that it outlasts a new game.
std::string InstallationId() {
    const files::Path file = files::UserPath("device-id");
    if (Result<std::string> kept = files::Read(file); kept && !kept->empty()) return *kept;
    std::random_device lot;
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", lot(), lot(), lot(), lot());
    if (const Result<> written = files::Replace(file, id); !written) Log::Warning("{}", written.Error());
    return id;
}

float BatteryLevel() {
    int percent = -1;
    // A machine on the mains alone never runs low.
    if (SDL_GetPowerInfo(nullptr, &percent) == SDL_POWERSTATE_NO_BATTERY) return 1;
    return percent < 0 ? DeviceFacts::unknownBattery : percent / 100.f;
}

}  // namespace

std::string DesktopHost::Clipboard() const {
    const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopHost::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot use the clipboard: {}", SDL_GetError());
}

Result<> DesktopHost::Browse(const std::string& webAddress) {
    // The address goes to the desktop's opener as one argument; no command line is made of it.
    if (SDL_OpenURL(webAddress.c_str()) != 0) return Failure{SDL_GetError()};
    return {};
}

std::string DesktopHost::Language() const {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return "Unknown";
    std::array<UChar, ULOC_FULLNAME_CAPACITY> name;
    UErrorCode status = U_ZERO_ERROR;
    const int length = uloc_getDisplayLanguage(locales->language, "en", name.data(), name.size(), &status);
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) return "Unknown";
    // The first word is the language, and the rest its variety: "Norwegian Bokmål".
    return {name.begin(), std::find(name.begin(), name.begin() + length, u' ')};
}

std::string DesktopHost::ShortDate(std::chrono::local_days date) const {
    const std::time_t midnight = std::chrono::seconds(date.time_since_epoch()).count();
    try {
        return fmt::format(std::locale(""), "{:%x}", fmt::gmtime(midnight));
    } catch (const std::runtime_error&) {  // The region that the player named is not installed.
        return Host::ShortDate(date);
    }
}

DeviceFacts DesktopHost::Device() const {
    utsname system{};
    uname(&system);
    // OpenGL ES cannot tell how much memory it has; drivers commonly let it borrow up to half of the system's.
    const int memory = SDL_GetSystemRAM();
    return {.id = InstallationId(),
            .model = fmt::format("Desktop {}", system.machine),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .memoryMegabytes = memory,
            .graphicsMemoryMegabytes = memory / 2,
            .processorCount = SDL_GetCPUCount(),
            .batteryLevel = BatteryLevel()};
}

bool DesktopHost::IsOnline() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next)
        if (link->ifa_flags & IFF_RUNNING && !(link->ifa_flags & IFF_LOOPBACK)) return true;
    return false;
}

}  // namespace forecourt
