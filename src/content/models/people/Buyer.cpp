#include "content/models/people/Buyer.h"

#include "content/models/people/LessonMarks.h"
#include "content/models/people/Person.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"
#include "game/cars/Customer.h"
#include "game/core/Layers.h"
#include "game/core/SkillData.h"
#include "game/town/RandomPeople.h"

namespace forecourt {

Customer& AddBuyer(Node& parent, Vec3 position, float yaw) {
    constexpr float radius = .28f, height = 1.75f, walkingSpeed = 1.5f, turning = 240;
    Customer* customer = nullptr;
    parent.AddChild("buyer", [&](Node& node) {
        node.SetLayer(layer::people).SetPose({position, Yaw(yaw)});
        // Something to talk to, that neither the walker nor a car is stopped by.
        node.Add<Collider>(CapsuleShape{radius, height}, axis::up * (height / 2)).SetTrigger(true);
        const Person person = AddPerson(node, Random().Pick(Looks()));
        auto& nav = node.Add<NavAgent>();
        nav.speed = walkingSpeed;
        nav.angularSpeed = turning;
        nav.SetEnabled(false);
        customer = &node.Add<Customer>();
        customer->nav = nav;
        customer->anim = person.animator;
        customer->angrySkill = &SkillData::Find("patience");
        // Already dressed: the figure only carries the marks that the first day points a buyer out with.
        auto& people = node.Add<RandomPeople>();
        people.enableRandom = false;
        people.activeSeller = person.node;
        people.activeAnimator = person.animator;
        people.activeHead = person.head;
        AddLessonMarks(people);
    });
    return *customer;
}

}  // namespace forecourt
