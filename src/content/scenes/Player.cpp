/*
 * Builds the main camera and the walker as separate nodes under the root. The walker is a capsule
 * body with a camera holder at eye height, and the "Eyes" below it carry the virtual camera and
 * the hands, so held items follow the view. The movement component is then given its look, ground
 * check and sounds.
 */
#include "content/scenes/Player.h"

#include "content/scenes/PlayerHands.h"
#include "content/sounds/Footsteps.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/Layers.h"
#include "game/player/FirstPersonAudio.h"
#include "game/player/FirstPersonLook.h"
#include "game/player/FirstPersonMovement.h"
#include "game/player/GroundCheck.h"
#include "game/player/HeadBob.h"
#include "game/player/PlayerInteract.h"

namespace forecourt {
namespace {

// The node is at the feet, so the capsule's centre sits at .89 and the eyes .13 below its top.
constexpr float radius = .3f, height = 1.78f, eyeHeight = 1.65f;

FirstPersonAudio& AddSounds(Node& node) {
    auto& audio = node.Add<FirstPersonAudio>(sounds::Footsteps(sounds::Ground::Paving));
    audio.stepAudio = node.Add<AudioSource>(Sound{.loop = true});
    audio.runningAudio = node.Add<AudioSource>(Sound{.pitch = sounds::runningPitch, .loop = true});
    audio.landingAudio = node.Add<AudioSource>();
    audio.jumpAudio = node.Add<AudioSource>();
    audio.landingSFX = sounds::Landings();
    audio.jumpSFX = sounds::Jumps();
    return audio;
}

}  // namespace

Camera& AddMainCamera(Node& root) {
    Node& node = root.AddChild("Main Camera");
    node.Add<AudioListener>();
    Camera& camera = node.Add<Camera>();
    camera.overlayLayers = MaskOf(layer::handItems);
    node.Add<CameraDirector>();
    return camera;
}

Node& AddWalker(Node& root) {
    Node& body = root.AddChild("Player").SetLayer(layer::player);
    body.tag = "Player";
    // Without friction, pushing against a wall in mid-air does not hold the body up.
    body.Add<Collider>(CapsuleShape{radius, height}, axis::up * (height / 2)).SetFriction(0);
    auto& movement = body.Add<FirstPersonMovement>();
    // Frozen rotation keeps the capsule from tipping over when it is knocked.
    movement.rigidbody = body.Add<RigidBody>().SetRotationFrozen(true);
    // The player's own capsule is on the player layer, which must stay out of the mask or his body
    // could count as a target.
    body.Add<PlayerInteract>().interactLayer =
        layer::rayTargets & ~MaskOf(layer::player, layer::handItems, layer::wash);

    auto& bob = body.Add<HeadBob>();
    bob.cameraHolder = body.AddChild("Camera Holder", axis::up * eyeHeight);
    bob.camera = bob.cameraHolder->AddChild("Eyes");
    bob.amplitude = .002f;
    bob.camera->Add<VirtualCamera>();
    // Needs the "Eyes" node, so it follows the head bob's setup.
    AddHands(body, *bob.camera);
    movement.look = bob.cameraHolder->Add<FirstPersonLook>();
    movement.look->player = body;

    movement.groundCheck = body.AddChild("Feet", axis::up * .1f).Add<GroundCheck>();
    movement.groundCheck->audio = AddSounds(body.AddChild("Sounds"));
    return body;
}

}  // namespace forecourt
