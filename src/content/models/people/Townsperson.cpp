/*
 * Puts together townspeople, alone, seated or in a chatting ring. The public functions go through
 * AddFigure, which builds the person and hands its parts to a RandomPeople component. A ring also
 * gets a RandomPeopleGroup and a Conversation, whose endless routine reads that group's members
 * and drives their animators.
 */
#include "content/models/people/Townsperson.h"

#include "content/models/people/Person.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/town/RandomPeople.h"

namespace forecourt {

namespace {

/// Lets the members of the group on its node take turns to speak, and answer each other.
class Conversation final : public Behaviour {
private:
    void OnEnable() override { Start(Chat()); }

    Routine Chat() {
        // Needs a group with at least one member on the same node, since the turn is taken modulo
        // their number.
        const auto& members = GetNode().Get<RandomPeopleGroup>()->peoples;
        for (std::size_t turn = 0;; ++turn) {
            const Ref<Animator> speaker = members[turn % members.size()]->activeAnimator;
            // Waits before the test below, so that a round in which nobody is live still gives up
            // the frame instead of looping for ever.
            co_await NextFrame{};
            if (!speaker->IsLive()) continue;
            for (const RandomPeople* member : members) member->activeAnimator->SetBool("Talk", false);
            speaker->SetBool("Talk", true);
            co_await Seconds{random.Range(3.f, 7.f)};
            // The pick may fall on the speaker, and then nobody answers this turn.
            Animator& listener = *random.Pick(members)->activeAnimator;
            if (&listener != speaker && listener.IsLive()) listener.SetTrigger(random.Chance(.8f) ? "Agree" : "Refuse");
        }
    }

    RandomStream random{Random().Next()};
};

}  // namespace

namespace {

RandomPeople& AddFigure(Node& parent, std::string name, const Pose& pose, std::string_view startState, bool solid) {
    constexpr float radius = .28f, height = 1.75f;
    const Node& figure = parent.AddChild(std::move(name), [&](Node& node) {
        node.SetLayer(layer::people).SetLocalPose(pose);
        // The capsule is lifted by half its height, so that it stands on the node's origin as the
        // feet do.
        if (solid) node.Add<Collider>(CapsuleShape{radius, height}, axis::up * (height / 2));
        const Person person = AddPerson(node, Townsfolk::Student, startState);
        auto& people = node.Add<RandomPeople>();
        people.bodyCount = static_cast<int>(Looks().size());
        // Holds its own copy of the person, because it is called after this function's local is
        // gone. The body number is an index into Looks(), whose size is bodyCount.
        people.wear = [person](int body) { person.Wear(Looks()[body]); };
        people.activeSeller = person.node;
        people.activeAnimator = person.animator;
        people.activeHead = person.head;
    });
    return *figure.Get<RandomPeople>();
}

}  // namespace

RandomPeople& AddTownsperson(Node& parent, std::string name, Vec3 position, float yaw) {
    return AddFigure(parent, std::move(name), {position, Yaw(yaw)}, "idle", true);
}

RandomPeople& AddSeatedTownsperson(Node& parent, std::string name, const Pose& seat) {
    return AddFigure(parent, std::move(name), seat, "sit", false);
}

void AddChattingGroup(Node& place) {
    constexpr float ringRadius = .85f;
    place.AddChild("group", [](Node& node) {
        auto& group = node.Add<RandomPeopleGroup>();
        // Each stands behind the centre along their own bearing and so faces it: bearing 0 stands
        // at z -0.85 and looks towards +z. The first two are nearly opposite each other.
        for (const float bearing : {0, 165, 80, 260})
            group.peoples.emplace_back(
                AddTownsperson(node, "passer-by", Yaw(bearing) * axis::back * ringRadius, bearing));
        group.min = 2;
        group.max = static_cast<int>(group.peoples.size());
        node.Add<Conversation>();
    });
}

}  // namespace forecourt
