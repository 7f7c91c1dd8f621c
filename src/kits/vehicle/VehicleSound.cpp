/*
 * Mixes a car's engine sound from looping clips, and adds a tyre squeal. Build makes the sources
 * once and lists the engine's as bands from idle up; Update then turns the revolutions, throttle
 * and sliding of the moment into volumes and pitches. Crossfading looks at neighbouring bands by
 * index, so the order in which Build adds them matters.
 */
#include "kits/vehicle/VehicleSound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "kits/vehicle/CarEngineSoundLibrary.h"

namespace forecourt {
namespace {

Ref<AudioSource> Loop(Node& under, std::string name, const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return nullptr;
    return under.AddChild(std::move(name))
        .Add<AudioSource>(Sound{.clip = clip,
                                .volume = 0,
                                .loop = true,
                                .spatialBlend = 1,
                                .minDistance = 2,
                                .maxDistance = 40,
                                .group = audioGroup::vehicles});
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
    // Without a clip of its own the off side borrows the on clip if the library allows it;
    // otherwise it stays empty, and Update plays the band as one without an off side.
    const auto offOf = [&](const CarEngineSoundLibrary::Clip& off, const CarEngineSoundLibrary::Clip& on) {
        return off || !library->autoCreateOffSounds ? off : on;
    };
    bands.push_back({Loop(sounds, "Idle", library->EngineIdle), nullptr, library->idleRpm});
    using enum CarEngineSoundLibrary::AudioType;
    if (library->audioType == ThreeSource || library->audioType == TwoSource)
        bands.push_back({Loop(sounds, "Low On", library->EngineLowOn),
                         Loop(sounds, "Low Off", offOf(library->EngineLowOff, library->EngineLowOn)), library->lowRpm});
    if (library->audioType == ThreeSource)
        bands.push_back({Loop(sounds, "Mid On", library->EngineMidOn),
                         Loop(sounds, "Mid Off", offOf(library->EngineMidOff, library->EngineMidOn)), library->midRpm});
    bands.push_back({Loop(sounds, "High On", library->EngineHighOn),
                     Loop(sounds, "High Off", offOf(library->EngineHighOff, library->EngineHighOn)), library->highRpm});
}

void VehicleSound::Update(const State& state) {
    // A parked car is silent, and costs nothing here once its sounds have stopped.
    const bool isQuiet = !state.running && state.skid <= .05f;
    // The first quiet update still runs to the end, because that is what stops the sources; only
    // the ones after it return here.
    if (isQuiet && isSilent) return;
    isSilent = isQuiet;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Band& band = bands[i];
        // Each band is loudest at its own engine speed and fades out towards its neighbours'.
        float weight = 0;
        const float below = i > 0 ? bands[i - 1].rpm : -INFINITY,
                    above = i + 1 < bands.size() ? bands[i + 1].rpm : INFINITY;
        // With neighbours at 1,000 and 3,000 and the engine at 1,500, the lower band weighs (3,000
        // - 1,500) / 2,000 = 0.75 and the upper 0.25. The outermost bands stay at full weight
        // beyond their own speed.
        if (state.rpm <= band.rpm)
            weight = std::isinf(below) ? 1 : std::clamp((state.rpm - below) / (band.rpm - below), 0.f, 1.f);
        else
            weight = std::isinf(above) ? 1 : std::clamp((above - state.rpm) / (above - band.rpm), 0.f, 1.f);
        // At 6,000 a band made at 2,000 would play at three times its pitch, and is held to 2.
        const float pitch = std::clamp(state.rpm / std::max(band.rpm, 1.f), .5f, 2.f);
        if (!band.off) {
            Play(band.on, state.running, weight * .8f, pitch);
            continue;
        }
        // At full load the off clip falls to 0; at none, the on clip keeps 0.35 of the weight and
        // the off clip gets 0.6.
        Play(band.on, state.running, weight * (.35f + .65f * state.load), pitch);
        Play(band.off, state.running, weight * (1 - state.load) * .6f, pitch);
    }
    Play(squeal, state.skid > .05f, std::clamp(state.skid, 0.f, 1.f), 1);
}

}  // namespace forecourt
