/*
 * Turns, scales, drifts or spins nodes frame by frame; the two that depend on the player stay as
 * they are while there is none.
 */
#include "game/town/Ornaments.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/ui/UI_Manager.h"

namespace forecourt {

void LookAtPlayer::OnUpdate() {
    const UI_Manager* ui = UI_Manager::Instance();
    if (ui && ui->player) GetNode().LookAt(ui->player->Position());
}

void GrowsWithDistance::OnLateUpdate() {
    const UI_Manager* ui = UI_Manager::Instance();
    if (!ui || !ui->player) return;
    const float distance = glm::distance(ui->player->Position(), GetNode().Position());
    // With the defaults, 6 metres gives a scale of 1, 24 gives 2 and 60 is held at 4.
    GetNode().SetLocalScale(Vec3(std::clamp(distance / from, 1.f, most)));
}

void Movement::OnUpdate() { GetNode().SetPosition(GetNode().Position() + movementVector * Time::Delta()); }

void moveObstacle::OnUpdate() {
    // Normalising stops rounding errors from piling up over many small turns.
    GetNode().SetLocalRotation(glm::normalize(GetNode().LocalRotation() * Yaw(speed * Time::Delta())));
}

}  // namespace forecourt
