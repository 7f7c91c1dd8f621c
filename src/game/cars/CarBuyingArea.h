#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/cars/CarData.h"
#include "game/player/IInteractable.h"

namespace forecourt {

class Car;
class RandomPeople;
struct Skill;

/// The seller who stands beside a car on offer. The player talks to the seller to haggle for the car. A seller may lie:
/// the record the seller shows is then better than the car, and the asking price higher.
class CarBuyingArea final : public Behaviour, public IInteractable {
public:
    CarBuyingArea() : IInteractable(InteractID::Talk) {}

    Ref<Car> car;
    /// The car's real record, and the one the seller shows.
    CarData data, newData;
    float lieRange = .55f;
    bool isLiar = false;
    /// An inspection report has been taken back to the talk.
    bool foundLie = false;
    /// The chance that the hint of the seller's honesty is wrong.
    float showLieRange = .3f;
    /// Offers refused so far, and how many the seller puts up with.
    int bargainCount = 0, bargainMaxCount = 3;
    const Skill* angrySkill = nullptr;
    const Skill* showFeelingSkill = nullptr;
    std::vector<Ref<Node>> peopleBodys;
    Ref<RandomPeople> people;
    /// The inspection fee has been paid and the car's code shown.
    bool isSpecialIDBuy = false;
    bool isHaveExpertiseRaport = false;
    /// The hint of the seller's honesty.
    std::string feelState;
    /// Frames the seller during the talk.
    Ref<Node> cam;
    /// A talk is open, or ended in a purchase.
    bool isTalking = false;
    /// The car goes back to the pool when the talk ends.
    bool destroyAfterTalking = false;

    /// The car has been offered: a new seller, a new lie or none, a new patience.
    void Init(Car& offered);
    void RandomData();
    void OnInteract() override;
    /// The car's spawner has closed during the talk.
    void DestoryAfterTalking() { destroyAfterTalking = true; }

    bool IsTradable() const { return bargainCount < bargainMaxCount; }
    bool IsAngry() const { return bargainCount >= bargainMaxCount - 1; }
    bool IsLikeBargain() const;
    /// The record that the talk is about: the seller's while a lie stands, else the real one.
    const CarData& GetData() const { return isLiar && !foundLie ? newData : data; }
};

}  // namespace forecourt
