#include "kits/vehicle/VehicleSound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "kits/vehicle/CarEngineSoundLibrary.h"

namespace forecourt {
namespace {

/// Each band fades out this far either side of its centre, in shares of the engine's range.
constexpr float bandWidth = .4f, idleFade = .15f;

Ref<AudioSource> Loop(Node& under, std::string name, const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return nullptr;
    return under.AddChild(std::move(name))
        .Add<AudioSource>(
            Sound{.clip = clip, .volume = 0, .loop = true, .spatialBlend = 1, .minDistance = 2, .maxDistance = 40});
}

void Play(const Ref<AudioSource>& source, bool on, float volume, float pitch) {
    if (!source) return;
    if (!on) {
        if (source->IsPlaying()) source->Stop();
        return;
    }
    source->SetVolume(volume);
    source->SetPitch(pitch);
    if (!source->IsPlaying()) source->Play();
}

}  // namespace

void VehicleSound::Build(Node& car, const CarEngineSoundLibrary* library, std::shared_ptr<const AudioClip> tyreSqueal) {
    Node& sounds = car.AddChild("Engine Sound");
    squeal = Loop(sounds, "Tyre Squeal", tyreSqueal);
    if (!library || library->audioType == CarEngineSoundLibrary::AudioType::Off) return;
    idle = Loop(sounds, "Idle", library->EngineIdle);
    const auto offOf = [&](const CarEngineSoundLibrary::Clip& off, const CarEngineSoundLibrary::Clip& on) {
        return off || !library->autoCreateOffSounds ? off : on;
    };
    using enum CarEngineSoundLibrary::AudioType;
    if (library->audioType == ThreeSource || library->audioType == TwoSource)
        bands.push_back({Loop(sounds, "Low On", library->EngineLowOn),
                         Loop(sounds, "Low Off", offOf(library->EngineLowOff, library->EngineLowOn)), .15f});
    if (library->audioType == ThreeSource)
        bands.push_back({Loop(sounds, "Mid On", library->EngineMidOn),
                         Loop(sounds, "Mid Off", offOf(library->EngineMidOff, library->EngineMidOn)), .5f});
    bands.push_back({Loop(sounds, "High On", library->EngineHighOn),
                     Loop(sounds, "High Off", offOf(library->EngineHighOff, library->EngineHighOn)),
                     library->audioType == OneSource ? .5f : .85f});
    if (bands.size() == 1) bands.front().centre = .5f;
}

void VehicleSound::Update(const State& state) {
    const float range = std::max(state.limitRPM - state.idleRPM, 1.f);
    const float share = std::clamp((state.rpm - state.idleRPM) / range, 0.f, 1.f);
    const float idleWeight = std::clamp(1 - share / idleFade, 0.f, 1.f);
    Play(idle, state.running, idleWeight * .8f, std::max(state.rpm, state.idleRPM * .5f) / state.idleRPM);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Band& band = bands[i];
        // The lowest and the highest band hold on beyond their centres.
        float weight = std::clamp(1 - std::abs(share - band.centre) / bandWidth, 0.f, 1.f);
        if ((i == 0 && share < band.centre) || (i + 1 == bands.size() && share > band.centre)) weight = 1;
        weight *= 1 - idleWeight;
        const float pitch = std::clamp(state.rpm / (state.idleRPM + band.centre * range), .5f, 2.f);
        Play(band.on, state.running, weight * (.35f + .65f * state.load), pitch);
        Play(band.off, state.running, weight * (1 - state.load) * .6f, pitch);
    }
    Play(squeal, state.skid > .05f, std::clamp(state.skid, 0.f, 1.f), 1);
}

}  // namespace forecourt
