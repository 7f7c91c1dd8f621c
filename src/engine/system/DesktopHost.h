#pragma once

#include "engine/system/Host.h"

namespace forecourt {

/// The real desktop. Its clipboard works once there is a window.
class DesktopHost final : public Host {
public:
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    std::string Language() const override;
    std::string ShortDate(std::chrono::local_days date) const override;
    DeviceFacts Device() const override;
    bool IsOnline() const override;

private:
    Result<> Browse(const std::string& webAddress) override;
};

}  // namespace forecourt
