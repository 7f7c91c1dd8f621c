/*
 * Sets up two uniformed figures, each a node with its game behaviour and the drawn person as a
 * child. The behaviour is made inside the `AddChild` callback and returned by reference
 * afterwards.
 */
#include "content/models/people/PoliceOfficer.h"

#include "content/models/people/Person.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/core/Layers.h"
#include "game/town/Police.h"
#include "game/town/ThiefPolice.h"

namespace forecourt {

Police& AddPoliceOfficer(Node& parent, Vec3 at, float yaw) {
    Police* officer = nullptr;
    Node& node = parent.AddChild("police officer", [&](Node& figure) {
        figure.SetLayer(layer::people).SetLocalPosition(at).SetLocalEuler({0, yaw, 0});
        officer = &figure.Add<Police>();
        // Its centre is at half of the 1.9 height, so the box stands on the ground.
        officer->box = figure.Add<Collider>(BoxShape{{.7f, 1.9f, .5f}}, Vec3(0, .95f, 0));
        const Person person = AddPerson(figure, Townsfolk::PoliceOfficer);
        officer->renderers.emplace_back(person.renderer);
    });
    node.SetActive(false);
    return *officer;
}

ThiefPolice& AddGuard(Node& parent, Node& path) {
    ThiefPolice* guard = nullptr;
    parent.AddChild("guard", [&](Node& figure) {
        // Starts on the first point of the round, so `path` needs at least one child by now.
        figure.SetLayer(layer::people).SetPosition(path.Children().front()->Position());
        guard = &figure.Add<ThiefPolice>();
        guard->path = path;
        const Person person = AddPerson(figure, Townsfolk::PoliceOfficer);
        person.animator->SetBool("Walk", true);
    });
    return *guard;
}

}  // namespace forecourt
