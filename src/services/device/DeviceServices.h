#pragma once

#include <string_view>

namespace forecourt {

/// What the game asks of the device itself: `PerRun<DeviceServices>()`.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    /// Whether the services that the game uses can be reached.
    virtual bool IsReachable() = 0;
    /// The level of Android's interface; 0 on anything else.
    virtual int AndroidVersion() const = 0;
    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission) = 0;
    virtual void Vibrate(float seconds) = 0;
    /// Whether another app of a phone's store is there.
    virtual bool IsInstalled(std::string_view /*package*/) const { return false; }
};

/// A desktop asks no permissions, and vibrates through the pad.
class DesktopServices final : public DeviceServices {
public:
    explicit DesktopServices(bool needsNetwork) : needsNetwork(needsNetwork) {}

    bool IsReachable() override;
    int AndroidVersion() const override { return 0; }
    bool HasPermission(std::string_view) const override { return true; }
    void RequestPermission(std::string_view) override {}
    void Vibrate(float seconds) override;

private:
    bool needsNetwork, wasOnline = false;
    double nextLookAt = 0;
};

}  // namespace forecourt
