/*
 * Builds a working security watch in the office and gives the main camera its blend checker. The
 * camera head turns after the player, the lens inside it films the room, and the monitor's
 * material shows the texture meant for that picture. If the main camera, the employee spot or the
 * player is not found, the part that depends on it is left out.
 */
#include "content/scenes/SceneCameras.h"

#include "content/models/office/SecurityCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/core/Layers.h"
#include "game/player/CameraRender.h"
#include "game/player/CameraSettings.h"
#include "game/player/CameramanFallow.h"
#include "game/player/CheckForCameraBlending.h"

namespace forecourt {
namespace {

// Where they stand in the office: the camera high in the back corner over the filing cabinets, the monitor on one.
constexpr Vec3 cameraOnWall{-6.9f, 3, -1.39f}, monitorOnCabinet{-6.9f, 1.35f, -1.12f};
// At 6 pictures a second this comes to 160 x 120 x 6 = 115,200 pixels a second.
constexpr IVec2 monitorPixels{160, 120};
/// Pictures a second: enough for a watch, and little for the renderer.
constexpr float monitorRate = 6;
constexpr float officeDepth = 14;

void AddOfficeWatch(Node& office, Node& player) {
    const Site site(office.AddChild("office watch"));
    Node& head = office::SecurityCamera(site.At(cameraOnWall));
    auto& follow = head.Add<CameramanFallow>();
    follow.target = player;
    follow.rotationSpeed = 2;

    Node& lens = head.At("lens");
    lens.Add<CameraSettings>();
    Camera& camera = lens.Add<Camera>();
    // Kept off the screen, since its picture is meant for the monitor alone.
    camera.onScreen = false;
    camera.fieldOfView = 75;
    camera.nearClip = .2f;
    camera.farClip = officeDepth;
    camera.cullingMask = ~MaskOf(layer::handItems);

    Node& screen = office::SecurityMonitor(site.At(monitorOnCabinet));
    auto& render = screen.Add<CameraRender>();
    render.fps = monitorRate;
    render.cam = camera;
    render.screen = std::make_shared<Texture>(Image(monitorPixels.x, monitorPixels.y, {20, 26, 32, 255}));
    Material& picture = screen.Get<MeshRenderer>()->GetMaterial();
    // The material holds the same texture as the renderer, so giving either of them another one
    // would cut the monitor off from the picture.
    picture.texture = render.screen;
    picture.scanAmount = 60;
}

}  // namespace

void AddSceneCameras(Node& root, Node& town) {
    if (Node* brain = root.Find("Main Camera")) brain->Add<CheckForCameraBlending>();
    Node* spot = town.Find("employee spot");
    Node* player = root.Find("Player");
    if (spot && spot->Parent() && player) AddOfficeWatch(*spot->Parent(), *player);
}

}  // namespace forecourt
