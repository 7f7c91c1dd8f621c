#include "game/cars/CenterOfMassRuntimeChanger.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"

namespace forecourt {

void CenterOfMassRuntimeChanger::OnFirstFrame() {
    if (!rigidBody) rigidBody = GetNode().GetInParents<RigidBody>();
}

void CenterOfMassRuntimeChanger::OnUpdate() {
    if (!Target || !rigidBody) return;
    // The body's centre is along its own node's axes, which this node may share or not.
    const Vec3 wanted = rigidBody->GetNode().ToLocal(Target->Position());
    constexpr float leastSquaredChange = 1e-10f;
    const Vec3 change = wanted - rigidBody->CentreOfMass();
    if (glm::dot(change, change) > leastSquaredChange) rigidBody->SetCentreOfMass(wanted);
}

}  // namespace forecourt
