/*
 * Checks that people's meshes are distinct, shared and cheap from afar, and that their animation
 * keeps feet planted, follows the parameters, runs smoothly and differs between two of one look.
 * Where a person is needed, it is put under a Rig, frames are run, and joints or the state name
 * are read back. Joint positions are read after SeenFrame, which poses the figures once the frame
 * has run. The clip test samples the controller's poses directly.
 */
#include <set>

#include <gtest/gtest.h>

#include "content/models/people/Person.h"
#include "content/models/people/PersonController.h"
#include "content/models/people/PersonMesh.h"
#include "content/models/people/Skeleton.h"
#include "engine/animation/AnimationPlayer.h"
#include "support/Rig.h"

namespace forecourt {
namespace {

void SeenFrame(Rig& rig) {
    rig.Frame();
    PerRun<AnimationPlayer>().PoseFigures({});
}

TEST(Person, EveryLookIsItsOwnAndCheapFromAfar) {
    Rig rig;
    std::set<const Mesh*> meshes;
    for (const Look& look : Looks()) {
        const SharedMesh near = PersonMesh(look, PersonDetail::Near);
        meshes.insert(near.get());
        EXPECT_EQ(near, PersonMesh(look, PersonDetail::Near));
        EXPECT_LT(near->TriangleCount(), 1500) << look.name;
        EXPECT_LT(PersonMesh(look, PersonDetail::Far)->TriangleCount(), 300) << look.name;
        for (const Vertex& vertex : near->vertices) ASSERT_NEAR(glm::length(vertex.normal), 1, 0.01f) << look.name;
    }
    // The set holds mesh addresses, so two looks sharing one mesh would lower the count.
    EXPECT_EQ(meshes.size(), 17u);
}

TEST(Person, AFootOnTheGroundDoesNotSlideAtAnyWalkingSpeed) {
    for (const float speed : {1.2f, 1.7f})
        for (const Townsfolk who : {Townsfolk::Grandmother, Townsfolk::Businessman}) {
            Rig rig;
            const Person person = AddPerson(rig.Root(), who);
            const Node& ankle = *person.node->Find("left ankle");
            person.animator->SetBool("Move", true);
            int framesDown = 0;
            std::optional<Vec3> planted;
            for (int frame = 0; frame < 240; ++frame) {
                person.node->SetPosition({0, 0, frame * speed * Rig::frameSeconds});
                SeenFrame(rig);
                const Vec3 toes = ankle.ToWorld({0, -skeleton::ankleHeight, skeleton::toeLength});
                const bool isDown = std::abs(toes.y) < 0.001f;
                if (isDown && planted) EXPECT_LT(glm::distance(toes, *planted), 0.005f) << speed;
                // Keeps the spot where the foot first came down until it lifts, so a slow slide
                // adds up: from 1.000, 1.002 passes and 1.006 fails, however little the foot moved
                // in one frame.
                planted = isDown ? planted.value_or(toes) : std::optional<Vec3>();
                framesDown += isDown;
            }
            // Without this, a foot that never touched the ground would pass; it must be down in
            // more than a third of the 240 frames.
            EXPECT_GT(framesDown, 80) << speed;
        }
}

TEST(Person, AnswersToTheParametersOfTheRulesAndComesBackToRest) {
    const struct {
        const char* start;
        std::vector<const char*> parameters;
        const char* state;
    } cases[] = {{"idle", {"Move"}, "walk"},
                 {"idle", {"Walk", "Carry"}, "carry walk"},
                 {"idle", {"Work"}, "scrub"},
                 {"idle", {"Work", "WorkID"}, "spray"},
                 {"idle", {"Bid"}, "bid"},
                 {"sit", {"Bid"}, "sit bid"},
                 {"mechanic", {"Work"}, "work overhead"},
                 {"flag ready", {"raceStart"}, "flag wave"},
                 {"dance 0", {"combo"}, "dance 1"}};
    for (const auto& [start, parameters, state] : cases) {
        Rig rig;
        Animator& animator = *AddPerson(rig.Root(), Townsfolk::Mechanic, start).animator;
        // SetFloat serves for switches and numbers alike: Work alone scrubs, and WorkID at 1
        // beside it turns that into spray.
        for (const char* parameter : parameters) animator.SetFloat(parameter, 1);
        rig.Run(0.5f);
        EXPECT_EQ(animator.StateName(), state);
        for (const char* parameter : parameters) animator.SetFloat(parameter, 0);
        rig.Run(2);
        EXPECT_EQ(animator.StateName(), start);
    }
}

TEST(Person, NoClipJerksAJointEvenWhereItLoops) {
    const std::vector<std::string>& joints = PersonController().joints;
    for (const auto& [name, clip, onEnter] : PersonController().states) {
        const int frames = static_cast<int>(clip.seconds / Rig::frameSeconds);
        for (int frame = 0; frame < frames; ++frame) {
            Posture before(joints), after(joints);
            clip.pose(before, static_cast<float>(frame) / frames);
            // A loop is compared across its seam: with 60 frames, frame 59 is set against share 0,
            // while in a clip that ends it is set against 1.
            clip.pose(after, static_cast<float>(clip.loops ? (frame + 1) % frames : frame + 1) / frames);
            for (const std::string& joint : joints) {
                // A quaternion and its negative are the same turn, hence abs; rounding above 1
                // would make acos give no number, hence min. The angle between the two turns is
                // twice that acos.
                const float alike = std::min(std::abs(glm::dot(before[joint].turn, after[joint].turn)), 1.f);
                ASSERT_LT(glm::degrees(2 * std::acos(alike)), 25) << name << ": " << joint << " in frame " << frame;
            }
        }
    }
}

TEST(Person, TwoOfALookDoNotMoveInStep) {
    Rig rig;
    const Person one = AddPerson(rig.Root(), Townsfolk::Runner, "dance 0");
    const Person other = AddPerson(rig.Root(), Townsfolk::Runner, "dance 0");
    float farthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        SeenFrame(rig);
        farthest = std::max(farthest, Distance(*one.rightHand, *other.rightHand));
    }
    // Both are added alike under one root, so the gap comes from their poses; the largest is taken
    // since the hands may pass close to each other.
    EXPECT_GT(farthest, 0.03f);
}

}  // namespace
}  // namespace forecourt
