/*
 * Writes PNG files of the game's picture. Set reads back the screen, while SaveCameraView has the
 * renderer draw a given camera at `photoSize`. Without a renderer neither writes anything, and a
 * failed write ends as a warning in the log.
 */
#include "game/player/NewSSManager.h"

#include <fmt/chrono.h>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/system/ImageCodec.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"

namespace forecourt {

void NewSSManager::OnUpdate() {
    // A "u" typed into a text field is a letter, not a screenshot.
    if (Input::WasPressed(key) && !Input::IsTyping()) Set();
}

std::string NewSSManager::FileName(const WallTime& time) {
    const std::chrono::local_seconds local = time.Local();
    // The local time is relabelled as system time so that its digits are printed unshifted: a
    // local 14:05:09 ends the name in 14-05-09.
    return fmt::format("Screenshot_{:%d-%m-%Y-%H-%M-%S}.png", std::chrono::sys_seconds(local.time_since_epoch()));
}

void NewSSManager::Set() {
    const Renderer* renderer = FindPerRun<Renderer>();
    if (!renderer) return;
    const files::Path file = files::UserPath("Screenshots") / FileName(Time::Wall());
    if (const Result<> written = files::Replace(file, EncodePng(renderer->ReadScreen())); !written)
        return Log::Warning("{}", written.Error());
    Log::Info("{}", file.string());
}

void NewSSManager::SaveCameraView(const Camera& cam) const {
    Renderer* renderer = FindPerRun<Renderer>();
    if (!renderer) return;
    // The name is fixed, so each view kept replaces the one before.
    const files::Path file = files::UserPath("cameracapture.png");
    if (const Result<> written = files::Replace(file, EncodePng(renderer->Photograph(cam, photoSize))); !written)
        Log::Warning("{}", written.Error());
}

}  // namespace forecourt
