/*
 * Takes the avatar and shown name from the profile once, at the first frame, and does not refresh
 * them; separately, copies the device's figures into plain fields when asked.
 */
#include "game/monetization/GetSteamProfile.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/system/Host.h"

namespace forecourt {
namespace {

/// What OpenGL ES 3.0, which the renderer speaks, is counted as.
constexpr int shaderLevelOfTheRenderer = 30;

}  // namespace

void GetSteamProfile::OnFirstFrame() {
    if (playerPicture) playerPicture->SetTexture(nameContainer.steamAvatar);
    if (playerName) playerName->SetPlainText(nameContainer.ShownName());
}

void FindUserPCData::Find() {
    const DeviceFacts device = Host::Current().Device();
    graphicsMemorySize = device.graphicsMemoryMegabytes;
    // Fixed by the renderer, unlike the figures around it, which come from the device.
    graphicsShaderLevel = shaderLevelOfTheRenderer;
    processorCount = device.processorCount;
    systemMemorySize = device.memoryMegabytes;
}

}  // namespace forecourt
