/*
 * Seats a figure in a cabin and ties its hands to the steering wheel. The figure's animator aims
 * at two target nodes instead of the wheel itself, and DriverHands puts these onto their grips
 * late in each frame, so a hand can be sent elsewhere without touching the animator.
 */
#include "content/models/cars/Driver.h"

#include "content/models/cars/Cabin.h"
#include "engine/render/MeshRenderer.h"

namespace forecourt {
namespace {

/// The town's looks but the first, who has no car.
constexpr std::size_t firstDriver = 1;
/// From a seated figure's feet up to its hips, as the drive pose sits.
constexpr float feetToHips = .3f;

void Hold(Node& hand, const Node& grip) { hand.SetPose(grip.GetPose()); }

}  // namespace

void DriverHands::OnLateUpdate() {
    if (leftHand && leftGrip) Hold(*leftHand, *leftGrip);
    if (rightFollows && rightHand && rightGrip) Hold(*rightHand, *rightGrip);
}

int DriverLookCount() { return static_cast<int>(Looks().size() - firstDriver); }

Driver AddDriver(const Cabin& cabin, int look) {
    const int count = DriverLookCount();
    // Numbers outside the range wrap round, below 0 too: with 5 looks, -1 % 5 is -1, which becomes
    // 4.
    const Look& worn = Looks()[firstDriver + static_cast<std::size_t>((look % count + count) % count)];

    Driver driver;
    Node& hands = cabin.node->AddChild("driver hands");
    driver.leftHand = cabin.node->AddChild("left hand target");
    driver.rightHand = cabin.node->AddChild("right hand target");
    // The targets start on the grips, so they are in place before the first OnLateUpdate.
    Hold(*driver.leftHand, *cabin.wheelLeft);
    Hold(*driver.rightHand, *cabin.wheelRight);
    driver.hands = hands.Add<DriverHands>();
    driver.hands->leftHand = driver.leftHand;
    driver.hands->rightHand = driver.rightHand;
    driver.hands->leftGrip = cabin.wheelLeft;
    driver.hands->rightGrip = cabin.wheelRight;

    driver.person = AddPerson(*cabin.seat, worn, "drive");
    const Person& person = driver.person;
    // The car's own shadow covers a seated figure's.
    person.renderer->castsShadow = false;
    person.node->SetLocalScale(Vec3(cabin.figureScale));
    // Lowers the figure until its hips are at the seat node's origin: at a scale of .9 the feet go
    // .27 below it.
    person.node->SetLocalPosition({0, -feetToHips * cabin.figureScale, 0});
    Animator& animator = *person.animator;
    animator.leftHand = {.target = driver.leftHand};
    animator.rightHand = {.target = driver.rightHand};
    animator.look = {.target = cabin.lookAt, .body = .05f, .head = .6f, .clamp = .5f};
    return driver;
}

}  // namespace forecourt
