/*
 * Runs the talk with a buyer at a posted car, from greeting to sale or parting. Init binds buyer
 * and car and starts AddFirstDialogue, which ends by showing the main buttons. Selling there goes
 * straight to OnSellCar; haggling goes from Click_Offer through Think, and then either to
 * OnSellCar or to FollowUp, which reopens the price field or falls back to the main buttons. The
 * timed parts are coroutines that share the panel's fields, so the buyer may be gone after a wait.
 * OnSellCar charges currentTradePrice, which has to be set before it is called.
 */
#include "game/cars/CarSellPanel.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/canvas/Control.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/TextField.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "game/cars/Car.h"
#include "game/cars/CarDamagePanel.h"
#include "game/cars/CarInformationPanel.h"
#include "game/cars/CarNames.h"
#include "game/cars/CarSellableState.h"
#include "game/cars/Customer.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/core/SkillData.h"
#include "game/core/Statistics.h"
#include "game/monetization/AdsManager.h"
#include "game/monetization/NorvRemoteConfig.h"
#include "game/ui/DialoguePanel.h"
#include "game/ui/UI_Manager.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

// Per cent above the buyer's offer: on an offer of 1000 the buyer goes up to 1070, 1120 or 1170.
constexpr float baseMargin = 7, firstMargin = 12, secondMargin = 17;
constexpr float goodPartChance = .7f;

std::string KitName(CarData::CarKit kit) {
    std::string key = "kit_" + std::string(NameOf(kit));
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return Localization::Get(key);
}

}  // namespace

float CarSellPanel::BargainMargin(bool sellMargin1, bool sellMargin2) {
    // The widest margin wins, and sellMargin2 gives it even without sellMargin1.
    return sellMargin2 ? secondMargin : sellMargin1 ? firstMargin : baseMargin;
}

CarSellPanel::Answer CarSellPanel::AnswerTo(float counterOffer, float buyersOffer, float askingPrice,
                                            float marginPercent) {
    // NaN fails the comparisons below, so without this test it would drop through to Accepted.
    if (!std::isfinite(counterOffer) || counterOffer <= 0) return Answer::Refused;
    // Checked before the margin: with an offer of 1000, 12 per cent and a posted price of 1100,
    // asking 1110 gives UpToStartPrice though the margin reaches 1120. At a posted price of 1500,
    // 1120 is still accepted and 1121 is countered.
    if (counterOffer > askingPrice) return Answer::UpToStartPrice;
    if (counterOffer > buyersOffer + marginPercent * buyersOffer / 100) return Answer::Countered;
    return Answer::Accepted;
}

std::optional<float> CarSellPanel::ReadOffer(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "1,200" leaves end short of the
    // text and is turned down. It also reads "inf" and "nan", which the isfinite test catches.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

void CarSellPanel::OnWake() {
    if (!trade1Skill) trade1Skill = &SkillData::Find("sellHaggle");
    if (!trade2Skill) trade2Skill = &SkillData::Find("sellMargin1");
    if (!trade3Skill) trade3Skill = &SkillData::Find("sellMargin2");
    if (!dialogues) dialogues = &Dialogues::Bank();
}

void CarSellPanel::OnEnable() {
    if (buyHighlite) buyHighlite->SetActive(IsTutorial());
    AdsManager::HideBannerAd(BannerAdTypes::BANNER);
    // Night ends the talk as escape would: whatever was not yet agreed is not sold.
    Listen(EventManager::TimeEvents().checkNight, [this](bool isNight) {
        if (isNight && customer) {
            customer->ExitTalking();
            Close();
        }
    });
}

void CarSellPanel::OnDisable() {
    AdsManager::ShowBannerAd(BannerAdTypes::BANNER);
    if (customer && customer->IsInteracting) customer->ExitTalking();
}

void CarSellPanel::Init(Customer& buyer) {
    customer = buyer;
    car = buyer.data.car;
    if (!car) return Close();
    // A copy, so ReportSale can still read it after OnSell has destroyed the car.
    carData = car->carData;
    // The panel serves one buyer after another; a flag left from the last sale would block this
    // one.
    isSold = false;
    lines.clear();
    if (infoPanel) infoPanel->Init(carData);
    if (carDamagePanel) carDamagePanel->Init(carData);
    if (tradePanel) tradePanel->SetActive(false);
    // Both button groups stay hidden until the greeting ends in OpenButtons.
    if (mainPanel) mainPanel->SetActive(false);
    isTradePanel = false;
    Open();
    if (dialoguePanel) dialoguePanel->RemoveAllDialogue();
    currentTradePrice = buyer.data.tradePrice > 0 ? buyer.data.tradePrice : carData.sellPrice;
    if (sellPriceText) sellPriceText->SetPlainText(KellHelper::GetFormatWithDollar(double{currentTradePrice}));
    if (!informationSlots.empty() && informationSlots[0]) informationSlots[0]->SetActive(!IsUnlocked(trade1Skill));
    const std::size_t level = IsUnlocked(trade3Skill) ? 2 : IsUnlocked(trade2Skill) ? 1 : 0;
    for (std::size_t i = 0; i < bargainStates.size(); ++i)
        if (bargainStates[i]) bargainStates[i]->SetActive(i == level);
    Start(AddFirstDialogue());
}

// Takes about 4.3 seconds until the buttons show, or 5.6 when a good part is praised.
Routine CarSellPanel::AddFirstDialogue() {
    co_await Seconds{1};
    Say(DialogueID::hi, true);
    co_await Seconds{.3f};
    Say(DialogueID::hi, false);
    const CarData::CarDataItem good = carData.GetGoodPart();
    if (Random().Chance(goodPartChance) && good != CarData::CarDataItem::None) {
        co_await Seconds{.3f};
        if (good == CarData::CarDataItem::Damage) Say(DialogueID::hasLowDamage, true);
        if (good == CarData::CarDataItem::Mileage) Say(DialogueID::hasLowMil, true);
        // A kit car with no kits listed gets no line here, though the pause after it still runs.
        if (good == CarData::CarDataItem::Kit && !carData.currentKits.empty())
            SayText(Format(dialogues->GetRandomDilaogueByID(DialogueID::hasKit),
                           KitName(Random().Pick(carData.currentKits))),
                    true);
        co_await Seconds{1};
    }
    Say(DialogueID::carPrice, true, carData.sellPrice);
    co_await Seconds{.5f};
    Say(DialogueID::think, false);
    co_await Seconds{1.5f};
    // Posted at 1200 with an offer of 1000, the buyer names 1000; an offer equal to the posted
    // price is agreed to directly. CreateCustomerData caps offers at the posted price.
    if (carData.sellPrice > currentTradePrice) {
        Say(DialogueID::bargainPrice, false, currentTradePrice);
    } else {
        Say(DialogueID::sellDirectOK, false);
    }
    co_await Seconds{1};
    OpenButtons();
}

void CarSellPanel::OpenButtons() {
    if (mainPanel) mainPanel->SetActive(true);
    if (openBargainButton)
        openBargainButton->SetInteractable(customer && customer->IsTradable() && IsUnlocked(trade1Skill));
    if (tradePanel) tradePanel->SetActive(false);
}

void CarSellPanel::OnUpdate() {
    // halfAngryTime sits on the customer and is set once, so the warning is not repeated at each
    // update. With angryTime at 60 it comes once currentAngryTime passes 30.
    if (!customer || customer->halfAngryTime) return;
    if (customer->currentAngryTime > customer->angryTime * angryShare) {
        customer->halfAngryTime = true;
        Say(DialogueID::igoing, false);
    }
}

void CarSellPanel::Click_DontSell() {
    if (customer) customer->ExitDontSell();
    Close();
}

void CarSellPanel::Click_OpenBargain(bool open) {
    isTradePanel = open;
    if (tradePanel) tradePanel->SetActive(open);
    if (mainPanel) mainPanel->SetActive(!open);
    if (tradeField) tradeField->SetText("");
    // Puts the price back to the buyer's own offer, which is what Click_Sell then charges.
    if (!open && customer) currentTradePrice = customer->data.tradePrice;
    if (offerButton) offerButton->SetInteractable(false);
}

// Tests only for emptiness; whether the text is a price is settled in Click_Offer.
void CarSellPanel::UpdateField(const std::string& text) {
    if (offerButton) offerButton->SetInteractable(!text.empty());
}

void CarSellPanel::Click_Offer() {
    if (!tradeField) return;
    const std::optional<float> offer = ReadOffer(tradeField->GetText());
    if (!offer) {
        // Not a price: the buyer hears nothing and the try is kept.
        tradeField->SetText("");
        if (offerButton) offerButton->SetInteractable(false);
        return;
    }
    Start(Think(*offer));
}

Routine CarSellPanel::Think(float offer) {
    EventManager::Get().AddStats(SteamStatsID::bargain_count);
    // Hidden while the buyer thinks, so that its button cannot send a second offer meanwhile.
    if (tradePanel) tradePanel->SetActive(false);
    Say(DialogueID::carPrice, true, offer);
    co_await Seconds{.5f};
    Say(DialogueID::think, false);
    co_await Seconds{static_cast<float>(Random().Range(1, 3))};
    // During the waits the buyer may have left, the car been sold or the panel closed, and
    // customer is dereferenced below.
    if (!IsTalking()) co_return;
    // The margin is measured from the buyer's stored offer, which this panel never raises, so
    // further tries do not widen the limit.
    const float buyersOffer = customer->data.tradePrice;
    const float margin = BargainMargin(IsUnlocked(trade2Skill), IsUnlocked(trade3Skill));
    switch (AnswerTo(offer, buyersOffer, carData.sellPrice, margin)) {
        case Answer::UpToStartPrice:
            Say(DialogueID::upToStartPrice, false);
            ++customer->bargainCount;
            break;
        case Answer::Countered:
            Say(DialogueID::bargainPrice, false, buyersOffer);
            ++customer->bargainCount;
            co_await Seconds{1};
            break;
        case Answer::Accepted:
            EventManager::Get().AddStats(SteamStatsID::success_bargain_count);
            Say(DialogueID::buyDone, false);
            co_await Seconds{1};
            // Set before OnSellCar, which reads it and checks again that the talk still stands
            // after the last wait.
            currentTradePrice = offer;
            OnSellCar();
            co_return;
        case Answer::Refused: co_return;
    }
    co_await FollowUp();
}

Routine CarSellPanel::FollowUp() {
    if (!customer) co_return;
    if (!customer->IsTradable()) {
        Say(DialogueID::dontWantBargain, false);
        co_await Seconds{1};
        if (!customer) co_return;
        SayText(Money(customer->data.tradePrice) + " ?", false);
        currentTradePrice = customer->data.tradePrice;
        // With the flag down, Back leaves the talk instead of returning to the main buttons
        // already shown.
        isTradePanel = false;
        OpenButtons();
        co_return;
    }
    if (customer->IsAngry()) {
        Say(DialogueID::startAngry, false);
        co_await Seconds{.5f};
    }
    ReopenTrade();
}

// isTradePanel is not touched: it is still true from Click_OpenBargain, so Back leads to the main
// buttons.
void CarSellPanel::ReopenTrade() {
    Say(DialogueID::priceDown, false);
    if (tradePanel) tradePanel->SetActive(true);
    if (tradeField) {
        tradeField->SetText("");
        tradeField->SetInteractable(true);
    }
    if (offerButton) offerButton->SetInteractable(false);
}

bool CarSellPanel::IsTalking() const { return customer && car && car->carStates.isSelling && GetNode().IsActive(); }

void CarSellPanel::OnSellCar() {
    // The cash, the buyer's leaving and the car's sale go together or not at all.
    if (isSold || !IsTalking()) return;
    // Set before the calls below, so a nested call returns at once.
    isSold = true;
    const float price = currentTradePrice;
    CashManager::AddCash(price);
    customer->OnBuy();
    // Comes after the payment and OnBuy, because it takes the car off sale and destroys it.
    car->StateOf<CarSellableState>(Car::ID::Sellable).OnSell(price);
    AdsManager::Vibrate();
    ReportSale();
    if (NorvRemoteConfig::Get().carSell && AdsManager::IsInterstitialAdAvailable())
        AdsManager::ShowInterStitial("CarSell");
    // Cleared before Close so that OnDisable does not also call ExitTalking on a buyer who has
    // bought.
    customer = nullptr;
    Close();
}

void CarSellPanel::ReportSale() const {
    Report("Car_sell_successfully", "Tutorial_car_sell");
    if (carData.level == CarData::CarLevel::VeryLow) return;
    const bool isKnownByModel = carData.model == "Bagtati" || carData.model == "Naklaram";
    Report(isKnownByModel ? carData.model + "_Car_Sell"
                          : std::string(NameOf(carData.brand)) + "_" + carData.model + "_Car_Sell");
}

void CarSellPanel::Back() {
    if (isTradePanel) return Click_OpenBargain(false);
    if (customer) customer->ExitTalking();
    Close();
}

void CarSellPanel::Close() { EventManager::UIEvents().ToGame(); }

void CarSellPanel::Say(DialogueID id, bool isPlayer, std::optional<float> money) {
    lines.push_back({id, isPlayer});
    std::string text = dialogues ? dialogues->GetRandomDilaogueByID(id) : std::string();
    if (money) text = Format(text, Money(*money));
    SayText(text, isPlayer);
}

void CarSellPanel::SayText(const std::string& text, bool isPlayer) {
    if (dialoguePanel) dialoguePanel->AddDialogue(text, isPlayer);
}

std::string CarSellPanel::Money(float amount) {
    // In the colour of money on every screen.
    return KellHelper::Bold(KellHelper::Color(KellHelper::GetFormatWithDollar(double{amount}), "yellow"));
}

}  // namespace forecourt
