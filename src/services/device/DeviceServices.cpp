#include "services/device/DeviceServices.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/system/Host.h"

namespace forecourt {

bool DesktopServices::IsReachable() {
    if (!needsNetwork) return true;
    // It is asked in every frame while all is well, and the system is slow to answer.
    if (!wasOnline || Time::RealNow() >= nextLookAt) {
        wasOnline = Host::Current().IsOnline();
        nextLookAt = Time::RealNow() + 1;
    }
    return wasOnline;
}

void DesktopServices::Vibrate(float seconds) { Input::Rumble(.6f, seconds); }

}  // namespace forecourt
