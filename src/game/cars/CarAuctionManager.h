#pragma once

#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/cars/CarData.h"
#include "game/core/ITimeControl.h"
#include "game/core/NameContainer.h"

namespace forecourt {

class AudioSource;
class AuctionRoom;
class Car;
class CarAuctionPanel;
class CarsData;
class Label;

/// The auction hall. On its days the crowd gathers through the morning, and at the sale's hour four cars are shown
/// one after another, each knocked down when nobody has bid for a while. The house's bidders go up to what their
/// appetite for the car allows, the player bids with four steps, and a car won is paid for at the hammer.
class CarAuctionManager final : public Behaviour, public ITimeControl {
public:
    /// The house bidders' appetite for a car.
    enum class PeopleType { None, Mid, Hard, VeryHard };

    /// The catalogue to draw from; the game's own when not set.
    const CarsData* carsData = nullptr;
    /// The day's records and cars, in room order.
    std::vector<CarData> auctionCarsData;
    std::vector<Ref<Car>> auctionCars;
    std::vector<Ref<AuctionRoom>> rooms;
    /// The crowd: a figure for each seat, and groups that stand. Hidden until they come in.
    std::vector<Ref<Node>> peoples, groups;
    /// Those not yet in the hall, and those in it.
    std::vector<Ref<Node>> tmpPeoples, tmpGroups, inPeoples, inGroup;
    /// The player's seated figure, and the seat's figure whose place it took.
    Ref<Node> playerModel, tmpPlayerModel;

    bool isSetup = false;
    /// The sale has begun.
    bool isStart = false;
    /// A car is on show.
    bool isCarWait = false;
    /// Bidding on it is open.
    bool isCarStart = false;
    /// A house bid awaits the player's answer.
    bool isWaitingPlayer = false;
    /// The player sits in the hall.
    bool isSitting = false;
    /// The car now on sale, 0 to 3.
    int roomIndex = 0;
    float startValue = 0, currentValue = 0;
    /// The bid steps of the car.
    std::array<float, 4> bidValues{};
    bool isLastBidPlayer = false;
    /// Seconds without a bid after which the car is knocked down.
    float waitNewBidTime = 4;
    /// Seconds since the last bid, and when the house bids next.
    float tmpWaitNewBidTime = 0, aiBindTime = 0;
    /// The hall's camera, on while the player sits.
    Ref<Node> auctionMainCam;
    Ref<CarAuctionPanel> panel;

    std::vector<Day> openDays{Day::Wednesday, Day::Saturday};
    /// The hour of today's sale.
    int openClock = 0;
    /// Today is a sale day, and the sale has not ended.
    bool isOpenToday = false;
    /// Seconds to the next arrival in the hall.
    float newCustomerTime = 0;
    /// Shown on sale days.
    Ref<Node> ticketSaler;
    /// The HUD's auction line.
    Ref<Node> openUIPanel;
    Ref<Label> openUIText;
    Ref<AudioSource> speakPeoplesSource, jazzMusicSource, startBidSource, endBidSource, bidSound, aiBidSound;
    float ticketPrice = 250;
    /// The price board at the ticket booth.
    Ref<Label> ticketPriceText;
    NameContainer& nameContainer = NameContainer::Profile();
    /// The status lamp while a car is on show, and once it is sold.
    Color startColor, endColor;
    /// The chance that the high car is a rare one.
    float rareCarRatio = .05f;

    /// Where a computer bid falls after the last bid, `w` being `waitNewBidTime`: soon while the value is under the
    /// bidders' middle value, later up to their ceiling, and past the knock-down above it.
    static float NextBidDelay(float value, float midValue, float ceiling, float w);
    /// "01: 00 pm": the sale's hour as the HUD tells it.
    static std::string SaleHour(int hour);

    Checks TimeChecks() const override { return {.CheckDay = true, .CheckSleep = true, .InitMe = true}; }
    void TimeControl(const DayInfo& info) override;
    void NewClock(int hour);

    void Setup();
    void StartAuction();
    void EnterArea();
    void ExitArea();
    /// The player's bid of step `id`, or of `v`. Refused unless bidding is open and the last bid was another's.
    bool AddBid(int id);
    bool AddMyBid(float v);
    void NewBid(float v, bool isPlayer);
    void EndCarAuction();
    void EndAuction();
    void GetCarsFromAuction();
    void ResetAuction();
    void AddPeopleToAuction();
    void InitUI(CarAuctionPanel& screen);
    void WatchVideo_AuctionSkipp();
    void GiveReward_AuctionSkipp();
    void Localize();
    /// The room of the car now on sale.
    AuctionRoom* CurrentRoom() const;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    Routine CarSequence(int index);
    void Place(int index);
    void ShowHudLine();
    void RefreshPanel() const;
    void RefreshBids() const;
    /// What the end of the sale and the night both do: the hall quiet, the won cars handed over, the rest gone.
    void CloseSale();
    void ReleaseDrivenOff();
    void BringIn(std::vector<Ref<Node>>& from, std::vector<Ref<Node>>& into);
    void FadeTo(const Ref<AudioSource>& source, float volume, float seconds);
    void PlayIfSitting(const Ref<AudioSource>& source) const;
    static void Bid(const Ref<Node>& figure);
};

}  // namespace forecourt
