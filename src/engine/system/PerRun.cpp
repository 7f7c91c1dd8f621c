/*
 * Keeps the release functions that `Install` registers and calls them, last one first, when the
 * run ends.
 */
#include "engine/system/PerRun.h"

#include <vector>

#include "engine/system/Log.h"

namespace forecourt {
namespace {

std::vector<void (*)()> releases;

}  // namespace

void detail::AtEndOfRun(void (*release)()) { releases.push_back(release); }

void detail::FailNotInstalled(const std::type_info& type) { Log::Fatal("This run has no {}", type.name()); }

void EndRun() {
    while (!releases.empty()) {
        const auto release = releases.back();
        // Removed before it is called, because a destructor may install something new; the loop
        // then releases that too. A type installed twice is released twice, the second time on a
        // null pointer.
        releases.pop_back();
        release();
    }
}

}  // namespace forecourt
