#include "game/cars/CarBuyingArea.h"

#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarBuyableState.h"
#include "game/cars/CarCreator.h"
#include "game/core/KellHelper.h"
#include "game/core/Layers.h"
#include "game/core/SkillData.h"
#include "game/town/RandomPeople.h"

namespace forecourt {
namespace {

constexpr const char* looksHonest = "Dürüst gözüküyor.";
constexpr const char* looksLiar = "Yalancı gibi gözüküyor";
/// Offers refused before the seller gives up on haggling: the least, and one past the most, without and with the
/// patience skill.
constexpr Vec2 patienceRange{2, 4}, patientRange{3, 5};

}  // namespace

void CarBuyingArea::Init(Car& offered) {
    car = offered;
    data = offered.carData;
    // A car back from the pool is a new offer: what the last player found out about it is forgotten.
    bargainCount = 0;
    foundLie = isSpecialIDBuy = isHaveExpertiseRaport = false;
    isTalking = destroyAfterTalking = false;
    RandomData();
    GetNode().SetActive(true);
    for (const Ref<Node>& body : peopleBodys)
        if (body) body->SetActive(false);
    if (!peopleBodys.empty())
        if (const Ref<Node>& body = KellHelper::GetRandomItemToList(peopleBodys)) {
            body->SetActive(true);
            people = body->Get<RandomPeople>();
        }
    GetNode().SetLayer(layer::people);
}

void CarBuyingArea::RandomData() {
    newData = CarData::CreateCopyData(data);
    isLiar = KellHelper::GetBoolByRandom01(lieRange);
    if (isLiar && data.carCreator) data.carCreator->CreateLieData(data, newData);
    const float hint = Random().Value();
    if (!IsUnlocked(showFeelingSkill))
        feelState.clear();
    else if (isLiar)
        feelState = hint < showLieRange ? looksHonest : looksLiar;
    else
        feelState = hint < showLieRange ? looksLiar : looksHonest;
    bargainMaxCount = KellHelper::GetRandomIntByVector2(IsUnlocked(angrySkill) ? patientRange : patienceRange);
}

void CarBuyingArea::OnInteract() {
    if (car && car->CurrentStateID() == Car::ID::Buyable)
        car->StateOf<CarBuyableState>(Car::ID::Buyable).StartTalkSeller();
}

bool CarBuyingArea::IsLikeBargain() const {
    return bargainMaxCount == static_cast<int>((IsUnlocked(angrySkill) ? patientRange : patienceRange).y) - 1;
}

}  // namespace forecourt
