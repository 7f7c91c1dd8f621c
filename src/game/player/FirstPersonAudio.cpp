/*
 * Each fixed step measures how far the body moved and from that lets the walking source, the
 * running source or neither play; jumps and landings play on the events of the movement and the
 * ground check. The steps rely on the character found in the first frame.
 */
#include "game/player/FirstPersonAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/player/FirstPersonMovement.h"
#include "game/player/GroundCheck.h"

namespace forecourt {

void FirstPersonAudio::OnFirstFrame() {
    character = GetNode().GetInParents<FirstPersonMovement>();
    SetLibrary(defLibrary);
    Listen(character->Jumped, [this] { PlayRandomClip(*jumpAudio, jumpSFX); });
    if (character->groundCheck)
        Listen(character->groundCheck->Grounded, [this] { PlayRandomClip(*landingAudio, landingSFX); });
}

void FirstPersonAudio::OnFixedStep() {
    // Height is left out, so moving straight up or down does not count as walking.
    const Vec3 position = Flat(character->rigidbody->SimulatedPose().position);
    const float moved = glm::distance(position, std::exchange(lastCharacterPosition, position));
    const bool isStepping = moved >= velocityThreshold && character->groundCheck && character->groundCheck->isGrounded;
    PlayOnly(!isStepping ? nullptr : character->IsRunning() ? runningAudio.Get() : stepAudio.Get());
}

void FirstPersonAudio::OnUpdate() {
    // While time stands still there is no fixed step to notice that the walker does too.
    if (Time::Delta() == 0) PlayOnly(nullptr);
}

void FirstPersonAudio::PlayOnly(const AudioSource* chosen) {
    for (AudioSource* source : {stepAudio.Get(), runningAudio.Get()}) {
        if (source != chosen)
            source->Pause();
        else if (!source->IsPlaying())
            source->Play();
    }
}

void FirstPersonAudio::SetLibrary(const AudioClipLibrary& library) {
    // Libraries are told apart by address, so being given the current one again keeps its clip. An
    // empty one becomes current too, but leaves the clips as they were.
    if (std::exchange(currentLibrary, &library) == &library || library.empty()) return;
    stepAudio->SetClip(luck.Pick(library));
    runningAudio->SetClip(stepAudio->Clip());
}

void FirstPersonAudio::PlayRandomClip(AudioSource& source, const AudioClipLibrary& clips) {
    if (clips.empty()) return;
    AudioClipLibrary others = clips;
    // Taking out the clip last played keeps a sound from coming twice in a row; when nothing else
    // is left, the same clip plays again.
    std::erase(others, source.Clip());
    if (!others.empty()) source.SetClip(luck.Pick(others));
    source.Play();
}

}  // namespace forecourt
