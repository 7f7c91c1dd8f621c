#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Result.h"

namespace forecourt {

/// Whether it is an http or https address, with no spaces or control characters in it.
bool IsWebAddress(std::string_view address);

struct DeviceFacts {
    static constexpr float unknownBattery = -1;

    /// The same from run to run, and says nothing about the machine or its owner.
    std::string id;
    std::string model;
    /// With its version.
    std::string operatingSystem;
    int memoryMegabytes = 0, graphicsMemoryMegabytes = 0, processorCount = 0;
    /// 0 to 1.
    float batteryLevel = unknownBattery;
};

/// The machine and desktop around the game.
class Host {
public:
    /// The one installed with `Install<Host>`; failing that, the run's `InertHost`.
    static Host& Current();
    virtual ~Host() = default;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Shows a web address in the player's browser. Anything else is refused.
    Result<> OpenLink(const std::string& address);
    /// The English name of the player's language, such as "German"; "Unknown" for one that has none here.
    virtual std::string Language() const = 0;
    /// A date as the player's region writes it in short.
    virtual std::string ShortDate(std::chrono::local_days date) const;
    virtual DeviceFacts Device() const = 0;
    /// Whether the machine is on any network. Nothing is sent to find out.
    virtual bool IsOnline() const = 0;

private:
    virtual Result<> Browse(const std::string& webAddress) = 0;
};

/// A host that touches nothing: it answers from its fields and remembers what it was asked. `PerRun<InertHost>()`.
class InertHost final : public Host {
public:
    std::string clipboard, language = "English";
    std::vector<std::string> openedLinks;
    DeviceFacts device{"inert", "Desktop", "None", 8192, 2048, 8, 1};
    bool isOnline = true;

    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    std::string Language() const override { return language; }
    DeviceFacts Device() const override { return device; }
    bool IsOnline() const override { return isOnline; }

private:
    Result<> Browse(const std::string& webAddress) override;
};

}  // namespace forecourt
