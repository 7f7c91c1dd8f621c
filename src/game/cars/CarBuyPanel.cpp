/*
 * Runs the talk with a seller as a set of timed routines and button handlers over one reused
 * panel. Init loads the seller's record and starts the greeting, which ends in OpenButtons, the
 * menu that haggling and inspection come back to. Both ways to buy, at the asking price or by an
 * accepted offer, end in BuyingCar, which leaves the handover itself to the car's buyable state.
 * The flags isBuying, isExpertise, expertise2, isCarCam and isOpenTradePanel record which layer is
 * up, and the handlers test them to refuse clicks that come at the wrong moment.
 */
#include "game/cars/CarBuyPanel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/canvas/Label.h"
#include "engine/canvas/TextField.h"
#include "engine/system/Log.h"
#include "game/cars/Car.h"
#include "game/cars/CarBuyableState.h"
#include "game/cars/CarBuyingArea.h"
#include "game/cars/CarDamagePanel.h"
#include "game/cars/CarInformationPanel.h"
#include "game/cars/CarNames.h"
#include "game/cars/CarSettings.h"
#include "game/cars/ExpertiseManager.h"
#include "game/cars/ExpertiseRaport.h"
#include "game/cars/SpawnCar.h"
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
#include "kits/localization/Format.h"

namespace forecourt {
namespace {

using ID = Dialogues::DialogueID;

constexpr float baseMargin = 5, trade1Margin = 10, trade2Margin = 20;
/// The chance that a seller praises the car before naming the price.
constexpr float praiseChance = .8f;
constexpr float expertiseSeconds = 3, lineSeconds = .5f, buySeconds = .5f;
constexpr float dimmed = .4f;
constexpr const char* moneyColour = "#F4BB3C";

void Show(const Ref<Element>& element, bool on) {
    if (element) element->SetActive(on);
}
void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}
/// Interactable, or dimmed and not.
void Offer(const Ref<Element>& element, bool on) {
    // Parts that were not assigned are skipped, here and in both Show helpers.
    if (!element) return;
    element->SetInteractable(on);
    element->alpha = on ? 1 : dimmed;
}

void Stat(SteamStatsID id) { EventManager::Get().AddStats(id); }

std::string KitName(CarData::CarKit kit) {
    std::string key = "kit_" + std::string(NameOf(kit));
    // The character goes in as unsigned char because tolower is undefined for negative values.
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return KellHelper::GetLocalize(key);
}

}  // namespace

// The higher skill wins whether or not the lower one is unlocked: 20 with trade2, 10 with trade1
// alone, 5 with neither.
float CarBuyPanel::Margin(bool trade1, bool trade2) {
    return trade2 ? trade2Margin : trade1 ? trade1Margin : baseMargin;
}

// The margin is taken off as a percentage: a price of 10000 with margin 10 gives a floor of 9000,
// and an offer of exactly 9000 passes. There is no upper limit, so an offer above the asking price
// passes too.
bool CarBuyPanel::Accepts(float askingPrice, float offer, float margin) {
    return offer >= askingPrice + margin * askingPrice / -100;
}

std::optional<float> CarBuyPanel::ReadOffer(const std::string& typed) {
    float offer = 0;
    const char* end = typed.data() + typed.size();
    const auto [stop, error] = std::from_chars(typed.data(), end, offer);
    // The whole text must be used up, so "500a" and "500 " are refused. from_chars also reads
    // "inf" and "nan", which is why the result is tested for being finite.
    if (typed.empty() || error != std::errc() || stop != end || !std::isfinite(offer) || offer <= 0) return {};
    return offer;
}

std::string CarBuyPanel::Money(float amount) {
    return KellHelper::Bold(
        KellHelper::Color(KellHelper::GetFormatWithDollar(static_cast<double>(amount)), moneyColour));
}

void CarBuyPanel::OnEnable() {
    AdsManager::HideBannerAd(BannerAdTypes::BANNER);
    Show(buyHighlite, IsTutorial());
}

// Close clears isTalkOpen before it closes the panel, so after an ordinary exit only the banner is
// handled here. The rest runs when the flag is still set, and exchange makes sure it runs once for
// each talk.
void CarBuyPanel::OnDisable() {
    AdsManager::ShowBannerAd(BannerAdTypes::BANNER);
    // Something else closed the talk, such as the night: the car comes back from the bay and the seller lets go.
    if (!std::exchange(isTalkOpen, false)) return;
    // The car is fetched back only during a first inspection; a report opened again from the talk
    // never moved it. This test has to come before isExpertise is cleared below.
    if (ExpertiseManager* bay = ExpertiseManager::Instance(); bay && isExpertise) bay->PutBack();
    isExpertise = expertise2 = isBuying = false;
    ShowCams(false);
    if (car && car->states.contains(Car::ID::Buyable)) car->StateOf<CarBuyableState>(Car::ID::Buyable).EndTalkSeller();
}

void CarBuyPanel::Init(Car& offered) {
    car = offered;
    customer = offered.carSettings && offered.carSettings->carSeller
                   ? offered.carSettings->carSeller->Get<CarBuyingArea>()
                   : nullptr;
    // Everything below uses customer without a check, so a car with no seller stops here, before
    // the panel is opened.
    if (!customer) {
        Log::Error("{} is offered without a seller", offered.GetNode().Path());
        return;
    }
    if (!dialogueContainer) dialogueContainer = &Dialogues::Bank();
    // The panel serves one talk after another, so a routine left from the last one could still
    // speak or open the buttons in this one.
    StopRoutines();
    isOpenTradePanel = isCarCam = isExpertise = expertise2 = isBuying = false;
    isTalkOpen = true;
    // Sets price, which the greeting started at the end quotes.
    UpdateAllPanel();
    // Needs no check: customer is set only when carSettings exists.
    carCam = offered.carSettings->cameras.buyCam;
    customerCam = customer->cam;
    if (informationSlots.size() > 1) {
        Show(informationSlots[0], !IsUnlocked(tradeSkill));
        Show(informationSlots[1], !IsUnlocked(showDamageSkill));
    }
    if (dialoguePanel) dialoguePanel->RemoveAllDialogue();
    Show(bargainPanel, false);
    Show(mainPanel, false);
    Show(expertisePanel, false);
    Show(rightInformaation, false);
    Show(watchVideoToGetBarginOffer, false);
    Show(watchVideoPanel100Cash, false);
    if (expertiseRaport) expertiseRaport->GetNode().SetActive(false);
    // The paid flag lives on the seller, so a player who left after paying finds the code shown
    // again.
    OpenSpecialIDPanel(customer->isSpecialIDBuy);
    if (damagePanel) damagePanel->Init(carData);
    Open();
    Show(body, true);
    Show(carCam, false);
    Show(customerCam, true);
    // Only the badge of the highest unlocked level is shown, and trade2 counts as level 2 even
    // without trade1.
    const int level = IsUnlocked(trade2Skill) ? 2 : IsUnlocked(trade1Skill) ? 1 : 0;
    for (int i = 0; i < static_cast<int>(bargainStates.size()); ++i) Show(bargainStates[i], i == level);
    Start(AddFirstDialogue());
}

// Rereads the seller's record and everything derived from it, so it has to run again once an
// inspection may have changed that record. A price of 20000 gives a fee of 2000. customer must be
// set.
void CarBuyPanel::UpdateAllPanel() {
    carData = customer->GetData();
    if (infoPanel) {
        infoPanel->Init(carData);
        // What the player paid and spent means nothing for a car not yet bought.
        if (Node* prices = infoPanel->buyPricePanel ? infoPanel->buyPricePanel->Parent() : nullptr)
            prices->SetActive(false);
    }
    Show(acceptForm, customer->isHaveExpertiseRaport);
    Show(notAcceptForm, !customer->isHaveExpertiseRaport);
    expertisePrice = ExpertisePrice(carData.customerSellPrice);
    price = carData.customerSellPrice;
    if (buyPriceText) buyPriceText->SetText(KellHelper::GetFormatWithDollar(static_cast<double>(price)));
}

void CarBuyPanel::Say(const std::string& line, bool isPlayer) {
    if (dialoguePanel) dialoguePanel->AddDialogue(line, isPlayer);
}

// Picks a random line of that kind. Without a value the line is returned unformatted, so a
// placeholder in it would stay visible.
std::string CarBuyPanel::Line(ID id, const std::string& value) const {
    const std::string line = dialogueContainer ? dialogueContainer->GetRandomDilaogueByID(id) : std::string();
    return value.empty() ? line : Format(line, value);
}

// The menu opens only when the greeting is over: 3 seconds at the shortest, 4 when the seller both
// praises the car and refuses to haggle.
Routine CarBuyPanel::AddFirstDialogue() {
    co_await Seconds{1};
    Say(Line(ID::hi), true);
    co_await Seconds{.3f};
    Say(Line(ID::hi), false);
    // The praise is chosen from the record on show, and None means there is nothing to praise,
    // whatever the random draw says.
    const CarData::CarDataItem good = carData.GetGoodPart();
    if (KellHelper::GetBoolByRandom01(praiseChance) && good != CarData::CarDataItem::None) {
        co_await Seconds{.3f};
        if (good == CarData::CarDataItem::Damage)
            Say(Line(ID::hasLowDamage), false);
        else if (good == CarData::CarDataItem::Mileage)
            Say(Line(ID::hasLowMil), false);
        else if (!customer->data.currentKits.empty())
            Say(Line(ID::hasKit, KitName(KellHelper::GetRandomItemToList(customer->data.currentKits))), false);
    }
    co_await Seconds{.7f};
    Say(Line(ID::carPrice, Money(price)), false);
    // A seller who is done haggling, or who will not haggle with a beginner, says so; a video can still change that.
    if (!customer->IsTradable() || !IsUnlocked(tradeSkill)) {
        co_await Seconds{.7f};
        Say(Line(ID::dontWantBargain), false);
    }
    co_await Seconds{1};
    OpenButtons();
}

void CarBuyPanel::OpenButtons() {
    // Keeps a routine or a reward that finishes during a purchase from bringing the menu back.
    if (isBuying) return;
    Show(mainPanel, true);
    Show(bargainPanel, false);
    Show(expertisePanel, false);
    const bool hasReport = customer && customer->isHaveExpertiseRaport;
    Show(requestExpertisePanel, !hasReport);
    Show(openExpertiseRaportBttn, hasReport);
    if (!hasReport) {
        // Once paid for, the fee is not asked again, so only the damage skill decides.
        const bool affordable = customer->isSpecialIDBuy || CashManager::CheckCash(expertisePrice);
        Offer(requestExpertiseButton, affordable && IsUnlocked(showDamageSkill));
        Offer(expertiseTextCanvas, affordable && IsUnlocked(showDamageSkill));
        if (expertiseText) expertiseText->SetText(KellHelper::GetFormatWithDollar(static_cast<double>(expertisePrice)));
        Show(expertiseTextCanvas, !customer->isSpecialIDBuy);
    }
    const bool canHaggle = IsUnlocked(tradeSkill);
    Show(openBargainButton, canHaggle);
    Show(openBargainVideoButton, !canHaggle);
    // The haggling button stays visible but dimmed once the seller is done, while without the
    // skill the video button takes its place.
    if (canHaggle) Offer(openBargainButton, customer->IsTradable());
}

// A video reward also comes in through here, so neither the skill nor the seller's patience is
// tested. Closing leads back to the menu, and opening clears the last offer and unlocks the field
// that an earlier offer may have left locked.
void CarBuyPanel::Click_OpenBargainPanel(bool v) {
    if (isBuying) return;
    isOpenTradePanel = v;
    Show(bargainPanel, v);
    if (!v) return OpenButtons();
    if (tradeField) tradeField->SetText("");
    SetOfferable(true);
    Show(mainPanel, false);
}

void CarBuyPanel::SetOfferable(bool on) {
    if (tradeField) tradeField->SetInteractable(on);
    if (offerButton) offerButton->SetInteractable(on);
}

void CarBuyPanel::Click_Bargain() {
    // The field doubles as a lock: it is off while the seller thinks, so a second offer cannot
    // start before the first is answered.
    if (isBuying || !isOpenTradePanel || !tradeField || !tradeField->IsInteractable()) return;
    const std::optional<float> offer = ReadOffer(tradeField->GetText());
    // Text that is not a valid offer is ignored without a message.
    if (!offer) return;
    currentTradePrice = *offer;
    if (!CashManager::CheckCash(currentTradePrice)) return UI_Manager::NotEnoughCash();
    SetOfferable(false);
    Start(Think());
}

// Plays one round of haggling. An accepted offer passes to BuyingCar and ends this routine; a
// refused one is counted against the seller's patience and the field is unlocked again for another
// try.
Routine CarBuyPanel::Think() {
    Stat(SteamStatsID::bargain_count);
    Say(Line(ID::bargainPrice, Money(currentTradePrice)), true);
    co_await Seconds{lineSeconds};
    Say(Line(ID::think), false);
    co_await Seconds{static_cast<float>(Random().Range(1, 3))};
    if (Accepts(price, currentTradePrice, Margin(IsUnlocked(trade1Skill), IsUnlocked(trade2Skill)))) {
        // A successful bargain is counted only when a buyer takes the player's price.
        Start(BuyingCar(currentTradePrice));
        co_return;
    }
    Say(Line(ID::negativeBargain), false);
    // Counted before IsTradable is asked, so that this refusal is included in the answer.
    ++customer->bargainCount;
    if (!customer->IsTradable()) {
        Say(Line(ID::dontWantBargain), false);
        Offer(openBargainButton, false);
        // Returns to the menu, since this seller takes no more offers.
        Click_OpenBargainPanel(false);
    } else if (customer->IsAngry() && IsUnlocked(trade2Skill)) {
        Say(Line(ID::startAngry), false);
    }
    co_await Seconds{lineSeconds};
    SetOfferable(true);
}

void CarBuyPanel::Click_Buy() {
    if (isBuying) return;
    if (!CashManager::CheckCash(price)) return UI_Manager::NotEnoughCash();
    Start(BuyingCar(price));
    AdsManager::Vibrate();
}

Routine CarBuyPanel::BuyingCar(float v) {
    // Set before the first wait, so that no other purchase, offer or step back can start during
    // the handshake.
    isBuying = true;
    Say(Line(ID::buyDone), false);
    SetOfferable(false);
    Show(mainPanel, false);
    Show(bargainPanel, false);
    co_await Seconds{buySeconds};
    // The car and its state are looked up after the wait, because either may have changed during
    // it.
    Car* bought = car;
    CarBuyableState* offer = bought && bought->states.contains(Car::ID::Buyable)
                                 ? &bought->StateOf<CarBuyableState>(Car::ID::Buyable)
                                 : nullptr;
    // OnBuy takes the cash and moves the car in one step, and refuses before changing anything.
    if (!offer || !offer->OnBuy(v)) {
        // The car went, or the cash did, during the handshake: nothing has changed hands.
        isBuying = false;
        if (!CashManager::CheckCash(v)) UI_Manager::NotEnoughCash();
        // A car still for sale, as when only the cash ran short, leads back to the menu. Otherwise
        // there is nothing left to talk about and the panel closes. OpenButtons works here only
        // because isBuying has just been cleared.
        if (offer && offer->IsOnOffer()) {
            OpenButtons();
            co_return;
        }
        if (offer) offer->EndTalkSeller();
        Close();
        co_return;
    }
    // Counts as a scam only if the lie was never exposed; finishing an inspection sets foundLie.
    if (customer && customer->isLiar && !customer->foundLie) {
        Stat(SteamStatsID::expertise_scam);
        Log::Info("{}", KellHelper::Bold(KellHelper::Color("SCAM!", "red")));
    }
    if (IsTutorial()) {
        Report("Tutorial_car_buy");
    } else {
        Report("Car_Buy_successfully");
    }
    const CarData& record = bought->carData;
    if (record.level != CarData::CarLevel::VeryLow) {
        // These two models are reported by model alone, as in "Bagtati_Car_Buy"; the others have
        // the brand in front.
        const bool byModel = record.model == "Bagtati" || record.model == "Naklaram";
        Report(byModel ? record.model + "_Car_Buy"
                       : std::string(NameOf(record.brand)) + "_" + record.model + "_Car_Buy");
        if (const EnvSuperCar* shown = bought->GetNode().Get<EnvSuperCar>())
            Report("Env_" + shown->envCarEvent + "_Car_Buy");
    }
    if (NorvRemoteConfig::Get().buy_car) AdsManager::ShowInterStitial("CarBuy");
    isBuying = false;
    // EndTalkSeller is not needed after a sale, as the takeover has already shown the player
    // again.
    Close();
}

void CarBuyPanel::OpenWatchVideoPanel() { Show(watchVideoToGetBarginOffer, true); }

void CarBuyPanel::WatchVideo() {
    // The panel opens from the callback, not from the click, so the reward depends on the ad
    // reporting back.
    AdsManager::ShowRewardedAd("Rewarded_ad_watch_Bargining", *this, [this] { GiveReward(); });
}

void CarBuyPanel::GiveReward() {
    Show(watchVideoToGetBarginOffer, false);
    OnWatchVideoComplete(true);
    Report("Rewarded_ad_watch_Bargining");
}

void CarBuyPanel::WatchVideo1000() {
    AdsManager::ShowRewardedAd("Rewarded_ad_watched_CarBuy", *this, [this] { GiveReward1000(); });
}

void CarBuyPanel::GiveReward1000() {
    constexpr int reward = 1000;
    CashManager::AddCash(reward);
    Report("Rewarded_ad_watched_CarBuy");
    Show(watchVideoPanel100Cash, false);
    // Draws the menu again because the added cash may now cover the inspection fee.
    OpenButtons();
}

void CarBuyPanel::OpenSpecialIDPanel(bool v) {
    Show(specialIDPanel, v);
    if (specialIDText && customer) specialIDText->SetPlainText(customer->data.specialID);
}

// Only marks the fee as paid and shows the code; the caller must have taken the money.
void CarBuyPanel::BuySpecialID() {
    customer->isSpecialIDBuy = true;
    OpenSpecialIDPanel(true);
}

// Opens the entry for the code, charging the fee the first time only. If the payment fails, the
// menu stays as it was.
void CarBuyPanel::Click_RequestNo() {
    if (isBuying || !customer || !IsUnlocked(showDamageSkill)) return;
    if (!customer->isSpecialIDBuy) {
        if (!TryPay(expertisePrice)) return;
        BuySpecialID();
    }
    Show(mainPanel, false);
    Offer(requestExpertiseButton, false);
    Show(specialIDPanel, true);
    Show(expertisePanel, true);
    if (specialField) specialField->SetText("");
}

void CarBuyPanel::Click_Expertise() {
    if (isBuying || isExpertise || !specialField || !customer) return;
    // The text must match exactly, including case and spaces. A wrong code does nothing and costs
    // nothing.
    if (specialField->GetText() != customer->data.specialID) return;
    Start(Expertise());
}

Routine CarBuyPanel::Expertise() {
    // Stays set after this routine ends, until OnBackExpertise, so Back is ignored while the car
    // is away or the first report is open.
    isExpertise = true;
    Show(expertisePanel, false);
    Stat(SteamStatsID::expertise_car);
    Show(body, false);
    if (ExpertiseManager* bay = ExpertiseManager::Instance(); bay && car) bay->SetExpertise(*this, *car);
    co_await Seconds{expertiseSeconds};
    if (!expertiseRaport) co_return;
    expertiseRaport->GetNode().SetActive(true);
    expertiseRaport->Init(customer->data, customer->newData);
}

// Closes the report in one of two ways. A report opened again from the talk just gives way to the
// menu, since the car never left. The first report ends the inspection and brings the car back.
void CarBuyPanel::GoBackToExpertise() {
    if (expertise2) {
        Show(body, true);
        expertise2 = false;
        const bool ok = expertiseRaport && expertiseRaport->IsResultOK;
        Show(acceptForm, ok);
        Show(notAcceptForm, !ok);
        if (expertiseRaport) expertiseRaport->GetNode().SetActive(false);
        return OpenButtons();
    }
    // A click that comes before the report is on screen is ignored.
    if (!isExpertise || !expertiseRaport || !expertiseRaport->GetNode().IsActive()) return;
    expertiseRaport->GetNode().SetActive(false);
    // Set whatever the result, honest seller or not, and before the return, because
    // OnBackExpertise reads the seller's record again.
    customer->foundLie = true;
    customer->isHaveExpertiseRaport = true;
    // With no bay at work there is no return to wait for, so the talk goes on at once.
    if (ExpertiseManager* bay = ExpertiseManager::Instance(); bay && bay->IsBusy())
        bay->GoBack();
    else
        OnBackExpertise();
}

void CarBuyPanel::OnBackExpertise() {
    isExpertise = false;
    Show(body, true);
    UpdateAllPanel();
    if (damagePanel) damagePanel->Init(carData);
    const bool ok = expertiseRaport && expertiseRaport->IsResultOK;
    Log::Info("IsResultOK_{}", ok);
    Start(ExpertiseBackDialogue(ok));
}

Routine CarBuyPanel::ExpertiseBackDialogue(bool isOK) {
    // UpdateAllPanel has just shown the pass mark for any seller with a report, so both marks are
    // hidden until the verdict is spoken. The menu follows 1 second after the start on a pass and
    // 2 seconds on a fail.
    Show(acceptForm, false);
    Show(notAcceptForm, false);
    Say(Line(ID::lookExpertise), true);
    co_await Seconds{lineSeconds};
    if (isOK) {
        Show(acceptForm, true);
        Say(Line(ID::expertiseOK), true);
        co_await Seconds{lineSeconds};
    } else {
        Show(notAcceptForm, true);
        Say(Line(ID::foundLie), true);
        co_await Seconds{lineSeconds};
        Say(Line(ID::apologize), false);
        co_await Seconds{lineSeconds};
        Say(Line(ID::newBuyPrice, Money(customer->data.customerSellPrice)), false);
        co_await Seconds{lineSeconds};
    }
    OpenButtons();
}

void CarBuyPanel::Click_LookExpertise() {
    if (!expertiseRaport || !customer || !customer->isHaveExpertiseRaport) return;
    Show(body, false);
    expertiseRaport->GetNode().SetActive(true);
    expertiseRaport->Init(customer->data, customer->newData);
    // Sends Back and the report's own exit down the short way in GoBackToExpertise. isExpertise
    // stays false, so Back still works.
    expertise2 = true;
}

// The car view and the menu are exact opposites: one camera and one set of controls go on as the
// other goes off.
void CarBuyPanel::OpenCarCam(bool v) {
    Show(carCam, v);
    Show(customerCam, !v);
    isCarCam = v;
    Show(mainPanel, !v);
    Show(rightInformaation, v);
}

void CarBuyPanel::Click_CarCam() {
    if (!isBuying) OpenCarCam(true);
}

void CarBuyPanel::SetUIShow(bool v) { Show(body, v); }

// Undoes one layer for each press, in this order: video offer, car camera, haggling, reopened
// report, code entry, and finally the talk itself. During an inspection or a purchase it does
// nothing.
void CarBuyPanel::Back() {
    if (isExpertise || isBuying) return;
    if (watchVideoToGetBarginOffer && watchVideoToGetBarginOffer->IsActiveSelf())
        return Show(watchVideoToGetBarginOffer, false);
    if (isCarCam) return OpenCarCam(false);
    if (isOpenTradePanel) return Click_OpenBargainPanel(false);
    if (expertise2) return GoBackToExpertise();
    if (expertisePanel && expertisePanel->IsActiveSelf()) {
        OpenButtons();
        Show(expertisePanel, false);
        return;
    }
    // Lines still waiting to be spoken must not arrive after the player has left.
    StopRoutines();
    if (car && car->states.contains(Car::ID::Buyable)) car->StateOf<CarBuyableState>(Car::ID::Buyable).EndTalkSeller();
    Close();
}

void CarBuyPanel::ShowCams(bool on) {
    Show(carCam, on);
    Show(customerCam, on);
}

void CarBuyPanel::Close() {
    // Cleared before the base class closes the panel, so that OnDisable does not take this for an
    // interruption and end the talk again.
    isTalkOpen = false;
    ShowCams(false);
    UI_PanelBase::Close();
}

}  // namespace forecourt
