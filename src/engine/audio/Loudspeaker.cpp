/*
 * Opens a stereo float device through SDL, whose callback pulls the mix from a `Mixer`. The mixer
 * is installed for the run only if the device opened; otherwise it is dropped on return. A device
 * opens paused, so pulling begins only after the mixer is in place.
 */
#include "engine/audio/Loudspeaker.h"

#include <SDL.h>

#include "engine/audio/Mixer.h"
#include "engine/system/Log.h"
#include "engine/system/PerRun.h"

namespace forecourt {
namespace {

constexpr Uint16 framesPerPull = 1024;

void Pull(void* mixer, Uint8* bytes, int count) {
    // SDL counts in bytes and a frame is one `Vec2` of two floats, so 8192 bytes are 1024 frames.
    static_cast<Mixer*>(mixer)->Pull({reinterpret_cast<Vec2*>(bytes), count / sizeof(Vec2)});
}

}  // namespace

Loudspeaker::Loudspeaker() : hasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    auto mixer = std::make_unique<Mixer>();
    const SDL_AudioSpec format{.freq = AudioClip::sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = framesPerPull,
                               .callback = Pull,
                               .userdata = mixer.get()};
    // With no changes allowed, SDL converts to the hardware's own format, so the mixer can rely on
    // this one.
    if (hasDriver) device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (!device) {
        Log::Info("No audio device, so the game is silent: {}", SDL_GetError());
        return;
    }
    Install(std::move(mixer));
    SDL_PauseAudioDevice(device, SDL_FALSE);
}

Loudspeaker::~Loudspeaker() {
    if (device) SDL_CloseAudioDevice(device);
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace forecourt
