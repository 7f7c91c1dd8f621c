/*
 * Adds up real time until a picture is due, then photographs the camera into the screen's texture
 * and raises the event.
 */
#include "game/player/CameraRender.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"

namespace forecourt {

void CameraRender::OnUpdate() {
    time += Time::RealDelta();
    if (time <= 1 / fps) return;
    // The overshoot is dropped, so a long frame gives one picture, not a burst.
    time = 0;
    Render();
}

void CameraRender::Render() {
    if (!cam) return;
    if (Renderer* renderer = FindPerRun<Renderer>(); renderer && screen)
        screen->SetImage(renderer->Photograph(*cam, screen->Size()));
    rendered();
}

}  // namespace forecourt
