/*
 * Puts a car up for sale, opens and ends the talk with its seller, and hands the car to the
 * player. The OnBuy variants all go through TakeOver and differ only in the state the car must be
 * in, which also decides whether cash is taken and whether the price counts as spending.
 * carStates.isBuying marks a car as taken: it blocks a second sale and keeps EndTalkSeller from
 * removing the car.
 */
#include "game/cars/CarBuyableState.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "game/cars/CarBuyingArea.h"
#include "game/cars/CarCircleMenuController.h"
#include "game/cars/CarDirtManager.h"
#include "game/cars/CarSettings.h"
#include "game/cars/PoolManager.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/SaveID.h"
#include "game/core/TaxManager.h"
#include "game/ui/TutorialManager.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

void ShowPlayer(bool on) {
    if (const Ref<Node>& player = EventManager::PlayerEvents().Player) player->SetActive(on);
}

CarBuyingArea* SellerOf(const Car& car) {
    const CarSettings* settings = car.carSettings;
    return settings && settings->carSeller ? settings->carSeller->Get<CarBuyingArea>() : nullptr;
}

}  // namespace

void CarBuyableState::OnEnter() { BuyableEnter(); }

void CarBuyableState::BuyableEnter() {
    // A backup record is preferred as the source; without one the car's own data is copied. The
    // result has to be in place before the parts and the fuel below are loaded.
    carData = car.backUpCarData ? CarData::CreateBuyableData(*car.backUpCarData) : CarData::CreateCopyData(car.carData);
    car.carData = carData;
    car.carPartsClass.Load();
    if (VehicleController* controller = car.vehicleController) {
        controller->fuelTank = carData.fuelValue;
        controller->UpdateController();
    }
    if (CarSettings* settings = car.carSettings) settings->SetBuyable(true);
}

bool CarBuyableState::IsOnOffer() const {
    return !car.carStates.isBuying && car.CurrentStateID() == Car::ID::Buyable && car.GetNode().IsActive();
}

bool CarBuyableState::OnBuy(float v) { return TakeOver(v, Car::ID::Buyable); }
bool CarBuyableState::OnBuyDaily(float v) { return TakeOver(v, Car::ID::dailyreward); }
bool CarBuyableState::OnBuyJunk(float v) { return TakeOver(v, Car::ID::junkreward); }
bool CarBuyableState::OnBuyLuxury(float v) { return TakeOver(v, Car::ID::Luxury); }
bool CarBuyableState::OnBuyAuction(float v) { return TakeOver(v, Car::ID::Auction); }

bool CarBuyableState::TakeOver(float v, Car::ID from) {
    // A sale at 9000 takes 9000 in cash and records it as spending. An auction price is only
    // recorded, as the hall has already taken it, and a reward does neither.
    const bool paid = from == Car::ID::Buyable, spent = paid || from == Car::ID::Auction;
    const bool waiting = !car.carStates.isBuying && car.CurrentStateID() == from && car.GetNode().IsActive();
    // Zero is allowed, but a negative or non-finite price is refused. Both refusals come before
    // the first change, so false leaves the car as it was.
    if (!waiting || !std::isfinite(v) || v < 0) return false;
    if (paid && !CashManager::CheckCash(v)) return false;
    car.GetNode().Detach();
    car.carData.buyPrice = v;
    // Set before the other systems are told, so that anything they set off already sees the car as
    // taken.
    car.carStates.isBuying = true;
    if (car.carDirt) car.carDirt->AddCollider();
    if (CarSettings* settings = car.carSettings) settings->OnBuy();
    if (VehicleController* controller = car.vehicleController) controller->OnBuy();
    if (paid) CashManager::AddCash(-v);
    if (spent) {
        SaveID::Add(SaveID::DailySpend, v);
        EventManager::TaxEvents().AddTax(TaxType::Car, v);
    }
    EventManager::OfficeEvents().BuyCar(car);
    if (paid) EventManager::Get().InteractTutorialItem(TutorialID::BuyCar);
    // A reward is handed over while the player walks; a car knocked down at the auction may find them driving.
    if (from != Car::ID::Auction) ShowPlayer(true);
    car.CarCircleMenu().Bind();
    car.SetCarState(Car::ID::Idle);
    return true;
}

void CarBuyableState::StartTalkSeller() {
    CarBuyingArea* seller = SellerOf(car);
    if (!seller || !IsOnOffer()) return;
    // Marked before the panel opens, and only for a car that is still on offer.
    seller->isTalking = true;
    EventManager::UIEvents().OpenCarBuyPanel(&car);
    ShowPlayer(false);
}

void CarBuyableState::EndTalkSeller() {
    // Comes first so that the player reappears even if the seller is gone or the car has been
    // sold.
    ShowPlayer(true);
    CarBuyingArea* seller = SellerOf(car);
    // A car that has been paid for stays in the world, whatever closed the talk.
    if (!seller || car.carStates.isBuying) return;
    seller->isTalking = false;
    // A removal that was put off because of the talk is carried out now.
    if (seller->destroyAfterTalking)
        if (PoolManager* pool = PoolManager::Instance()) pool->Destory(car);
}

}  // namespace forecourt
