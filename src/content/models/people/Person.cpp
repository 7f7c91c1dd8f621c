/*
 * Builds a figure as a tree of joint nodes, one per bone, with an animator and a mesh on its root.
 * `AddPerson` makes the joints first, because the head, the palms and the renderer refer to them.
 * `Wear` then sets the size and the mesh, and leaves the animator alone when it is called again
 * later. `AddOutfit` finds the same joints by bone name, so that its mesh follows the same
 * movement.
 */
#include "content/models/people/Person.h"

#include "content/models/people/PersonController.h"
#include "content/models/people/PersonMesh.h"
#include "content/models/people/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Random.h"

namespace forecourt {
namespace {

constexpr float drawnHeight = 1.78f, farFrom = 20, noticeMetres = 5;

// One stream for all figures: each takes the next numbers from it, so that neighbours do not move
// in step.
struct Tempers {
    RandomStream random{0};
};

/// Makes a figure watch the main camera, unless it has been given something else to watch.
class NoticesViewer final : public Behaviour {
public:
    // The first frame comes after the scene's own code has had its chance to set a target, which
    // is then kept.
    void OnFirstFrame() override {
        LookTarget& look = GetNode().Get<Animator>()->look;
        if (look.target || !Camera::Main()) return;
        look.target = Camera::Main()->GetNode();
        look.range = noticeMetres;
    }
};

std::vector<Node*> AddSkeleton(Node& figure) {
    const auto bones = skeleton::Bones();
    std::vector<Node*> joints{&figure.AddChild(bones[0].name, bones[0].position)};
    // Bones are placed relative to the figure but nodes relative to their parent: a bone at height
    // 1.4 under one at 1.0 gets 0.4. A parent must come before its children in the list, as its
    // joint is looked up here.
    for (const skeleton::Bone& bone : std::span(bones).subspan(1))
        joints.push_back(&joints[bone.parent]->AddChild(bone.name, bone.position - bones[bone.parent].position));
    return joints;
}

}  // namespace

void Person::Wear(const Look& look) const {
    // The mesh is scaled from the height it is drawn at: a look 0.89 tall gets a scale of 0.5.
    node->SetLocalScale(Vec3(look.height / drawnHeight));
    renderer->SetMesh(PersonMesh(look, PersonDetail::Near))
        .AddDetailLevel(PersonMesh(look, PersonDetail::Far), farFrom);
}

MeshRenderer& AddOutfit(const Person& person, Node& holder, const Look& look) {
    std::vector<Node*> joints;
    for (const skeleton::Bone& bone : skeleton::Bones()) joints.push_back(&person.node->At(bone.name));
    auto& renderer = holder.Add<MeshRenderer>(PersonMesh(look, PersonDetail::Near));
    renderer.AddDetailLevel(PersonMesh(look, PersonDetail::Far), farFrom);
    renderer.SetJoints(joints).contactShadow = Vec2(0.7f);
    return renderer;
}

Person AddPerson(Node& parent, const Look& look, std::string_view startState) {
    Person person;
    parent.AddChild("person", [&](Node& figure) {
        const std::vector<Node*> joints = AddSkeleton(figure);
        const auto palm = [&](const skeleton::Side& side) {
            return &joints[side.wrist]->AddChild("palm").SetLocalPose(skeleton::Palm(side));
        };
        person = {.node = figure,
                  .animator = figure.Add<Animator>(PersonController()),
                  .renderer = figure.Add<MeshRenderer>(),
                  .head = joints[skeleton::head],
                  .leftHand = palm(skeleton::left),
                  .rightHand = palm(skeleton::right)};
        person.Wear(look);
        person.renderer->SetJoints(joints).contactShadow = Vec2(0.7f);

        RandomStream& random = PerRun<Tempers>().random;
        person.animator->startState = startState;
        person.animator->loopOffset = random.Value();
        person.animator->speed = random.Range(0.9f, 1.1f);
        // A driver gets no such behaviour, so a viewer who comes near does not turn his head.
        if (startState != "drive") figure.Add<NoticesViewer>();
    });
    return person;
}

Node& AddStartFlag(const Person& starter) {
    constexpr int columns = 5, rows = 4;
    constexpr float square = 0.1f, poleLength = 0.72f;
    MeshBuilder pen;
    pen.Ink(0x7a553b).Cylinder({0, 0, -0.1f}, {0, 0, poleLength}, 0.011f, 5);
    const auto corner = [&](int column, int row) {
        // The sine is zero at column 0, so the cloth meets the pole there and ripples further out.
        // Each column also sags by 0.012: the free top corner, at column 5, is at 0.72 - 0.06 =
        // 0.66.
        return Vec3(0.03f * std::sin(column * 1.4f), column * square, poleLength - row * square - 0.012f * column);
    };
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            pen.Ink((column + row) % 2 ? 0x24242a : 0xf4f0e6);
            for (const Vec3& facing : {axis::left, axis::right})
                pen.Polygon({corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                             corner(column, row + 1)},
                            facing);
        }
    Node& flag = starter.rightHand->AddChild("flag");
    flag.SetLocalRotation(Euler({-25, 0, -90})).Add<MeshRenderer>(pen.Build());
    return flag;
}

}  // namespace forecourt
