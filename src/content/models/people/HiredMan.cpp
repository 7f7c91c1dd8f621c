/*
 * Builds the worker as one node with a single skeleton and three interchangeable bodies, then
 * wires its parts into an Employee component that drives them. Outfit derives each body's clothes
 * from the homeless man's look, and the mesh and particle helpers feed AddTool, which hangs the
 * tools on the right hand. AddHiredMan ties these together: the person must exist before outfits
 * and tools can attach to it, and the Employee must exist before its references are filled in.
 */
#include "content/models/people/HiredMan.h"

#include "content/models/Palette.h"
#include "content/models/people/Person.h"
#include "content/sounds/Washing.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/core/Layers.h"
#include "game/office/Employee.h"
#include "game/office/EmployeeTrigger.h"

namespace forecourt {
namespace {

constexpr Color overallsTeal = Rgb(0x1f7f86), overallsNavy = Rgb(0x27405f), shirtWhite = Rgb(0xf4f0e6);

/// The same man in three sets of clothes: his face, hair and beard stay.
Look Outfit(int skills) {
    // This is a copy, so the shared table entry stays untouched. What a case below does not set
    // carries over from the homeless man: skills 0 keeps his beanie and its colour, for instance.
    Look look = LookOf(Townsfolk::HomelessMan);
    look.beard = Look::Beard::Stubble;
    look.legsColor = Rgb(0x4a4a52);
    look.shoes = Rgb(0x2e2624);
    switch (skills) {
        case 0:
            // Each outfit needs its own name, because looks of the same name share their meshes.
            // The name also becomes that of the body's node.
            look.name = "hired man";
            look.top = Look::Top::Shirt;
            look.sleeves = Look::Sleeves::Rolled;
            look.topColor = Rgb(0x9c8f74);
            look.underColor = Rgb(0x6f6c48);
            break;
        case 1:
            look.name = "hired man washing";
            look.top = Look::Top::Dungarees;
            look.sleeves = Look::Sleeves::Rolled;
            look.topColor = look.legsColor = overallsTeal;
            look.underColor = shirtWhite;
            look.hat = Look::Hat::Cap;
            look.hatColor = overallsTeal;
            break;
        // Takes 2 and also whatever is neither 0 nor 1, so a number out of range still yields a
        // complete outfit.
        default:
            look.name = "hired man with the washer";
            look.top = Look::Top::Dungarees;
            look.sleeves = Look::Sleeves::Short;
            look.topColor = look.legsColor = overallsNavy;
            look.underColor = Rgb(0xf4bb3c);
            look.hat = Look::Hat::Cap;
            look.hatColor = Rgb(0xf4bb3c);
            look.toolBelt = true;
            break;
    }
    return look;
}

/// A yellow sponge with its green scouring side, held in the palm.
SharedMesh Sponge() {
    MeshBuilder pen;
    pen.Ink(Rgb(0xf2c84b)).Box({-.05f, -.065f, -.035f}, {.05f, -.015f, .065f}, .9f);
    // Starts at y -.065, where the yellow part ends, and overhangs it by a thousandth on the
    // sides.
    pen.Ink(Rgb(0x4f9a57)).Box({-.051f, -.077f, -.036f}, {.051f, -.065f, .066f});
    return pen.Build();
}

/// A pressure washer's gun in the fist, its lance pointing ahead of the thumb.
SharedMesh Washer() {
    constexpr Color body = Rgb(0xf4bb3c), dark = Rgb(0x30343a);
    MeshBuilder pen;
    pen.Ink(dark).Box({-.02f, -.05f, -.02f}, {.02f, .05f, .02f}, .8f);
    pen.Ink(body).Box({-.026f, -.06f, .02f}, {.026f, .06f, .12f}, .85f);
    pen.Ink(palette::steel, Surface::Chrome).Cylinder({0, 0, .12f}, {0, 0, .62f}, .008f, 8);
    pen.Ink(dark).Cylinder({0, 0, .6f}, {0, 0, .66f}, .016f, 8);
    pen.Ink(Rgb(0x1c1e22)).Tube({0, -.05f, 0}, {0, -.35f, -.15f}, .011f, .011f, 7);
    return pen.Build();
}

/// Suds squeezed out of the sponge as he rubs.
ParticleStyle Suds() {
    ParticleStyle suds = ParticleStyle::Foam();
    suds.rate = 30;
    suds.area = Vec3(.1f);
    return suds;
}

/// A jet that reaches the panel he aims at, a pace ahead of the lance.
ParticleStyle Jet() {
    ParticleStyle jet = ParticleStyle::Spray();
    jet.rate = 160;
    // Speed 5 over a lifetime of .3 carries a drop about 1.5 ahead, before any drag or gravity.
    jet.speed = 5;
    jet.lifetime = .3f;
    return jet;
}

/// The tool shows only while he washes, and its effect with it.
Node& AddTool(const Person& person, const char* name, SharedMesh mesh, const Pose& grip, const Vec3& tip,
              const ParticleStyle& effect) {
    Node& tool = person.rightHand->AddChild(name).SetLocalPose(grip);
    tool.Add<MeshRenderer>(std::move(mesh));
    // The effect is a child of the tool and plays on enable, so switching the tool node on is
    // enough to start it.
    tool.AddChild("effect", tip).Add<ParticleEmitter>(effect).playOnEnable = true;
    tool.SetActive(false);
    return tool;
}

}  // namespace

Employee& AddHiredMan(Node& parent, const Pose& pose) {
    constexpr float radius = .28f, height = 1.75f, turning = 360;
    Employee* employee = nullptr;
    parent.AddChild("employee", [&](Node& node) {
        node.SetLayer(layer::people).SetPose(pose);
        // Doors see him coming; nothing is stopped by him.
        node.Add<Collider>(CapsuleShape{radius, height}, axis::up * (height / 2)).SetTrigger(true);
        node.Add<EmployeeTrigger>();
        const Person person = AddPerson(node, Outfit(0));
        // Only the skeleton and animator of this first body are used. Left enabled, its renderer
        // would draw through the outfits added below.
        person.renderer->SetEnabled(false);

        auto& agent = node.Add<NavAgent>();
        agent.angularSpeed = turning;
        agent.SetEnabled(false);

        // The callback hands the component out through this pointer, which is dereferenced once
        // AddChild has returned.
        employee = &node.Add<Employee>();
        employee->agent = agent;
        employee->animator = person.animator;
        // The index into bodys is the skill number given to Outfit, and just the body for 0 starts
        // active. Whoever switches clothes must turn one off and another on.
        for (int skills = 0; skills < 3; ++skills) {
            Node& body = person.node->AddChild(std::string(Outfit(skills).name));
            AddOutfit(person, body, Outfit(skills));
            body.SetActive(skills == 0);
            employee->bodys[skills] = body;
        }
        employee->handPos = node.AddChild("carried", {0, 1.02f, .36f});
        // The suds come from the middle of the scouring side: y -.07 lies within its -.077 to
        // -.065, and z .015 is halfway between the sponge's ends.
        employee->spongeObj = AddTool(person, "sponge", Sponge(), {}, {0, -.07f, .015f}, Suds());
        // The jet starts at z .67, just past the nozzle, which ends at .66.
        employee->washMachineObj =
            AddTool(person, "washer", Washer(), {{0, -.03f, .02f}, Euler({-100, 30, 0})}, {0, 0, .67f}, Jet());
        employee->washSound =
            node.Add<AudioSource>(Sound{.clip = sounds::Scrubbing(), .volume = .6f, .loop = true, .spatialBlend = 1});
        node.SetActive(false);
    });
    return *employee;
}

}  // namespace forecourt
