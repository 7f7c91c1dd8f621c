/*
 * Turns the system's low-memory signal into a log line and a `lowMemory` event, and releases
 * nothing itself.
 */
#include "game/monetization/MemoryManager.h"

#include "engine/input/Input.h"
#include "engine/system/Log.h"
#include "game/monetization/AdsManager.h"

namespace forecourt {

void MemoryManager::OnEnable() {
    Listen(Input::MemoryLow(), [] { HandleLowMemory(); });
}

void MemoryManager::HandleLowMemory() {
    Log::Info("LOW MEMORY");
    AdsManager::CustomEvent("lowMemory");
}

}  // namespace forecourt
