/*
 * Runs a sale day from the morning's set-up to the hand-over of the won cars. A day event reaches
 * TimeControl, which calls Setup to draw the records and place the cars; the chosen hour, or a
 * rewarded ad, then calls StartAuction. From there control alternates between CarSequence, a timed
 * routine that brings one car out and opens the bidding, and OnUpdate, which counts the seconds
 * since the last bid, bids for the house and knocks the car down. The two meet in roomIndex,
 * currentValue and isCarStart. The last car and the night both end in CloseSale, which hands won
 * cars over before ResetAuction clears the rest.
 */
#include "game/cars/CarAuctionManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Element.h"
#include "engine/canvas/Label.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "game/cars/AuctionRoom.h"
#include "game/cars/Car.h"
#include "game/cars/CarAuctionPanel.h"
#include "game/cars/CarAuctionState.h"
#include "game/cars/CarNames.h"
#include "game/cars/CarSetupController.h"
#include "game/cars/CarsData.h"
#include "game/cars/PoolManager.h"
#include "game/core/CashManager.h"
#include "game/core/DataContainer.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/TimeManager.h"
#include "game/monetization/AdsManager.h"
#include "game/player/PlayerInventory.h"
#include "game/ui/UI_Manager.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

// Setup plays both sources at the first pair of volumes; StartAuction fades the voices up and the
// music down to the second pair.
constexpr float voicesVolume = .35f, musicVolume = .1f, saleVoicesVolume = .5f, saleMusicVolume = .05f;
// Added to the car's start value as the first house bid, so a car starting at 5000 opens at 5150.
constexpr float openingBid = 150;
/// The height of a car's middle.
constexpr float carMiddle = .8f;
/// Seats left to the crowd below which nobody more comes in, so that the player finds one.
constexpr std::size_t seatsKept = 4;
// Both sale hours are inclusive: Setup adds one to the last because Range leaves out its upper
// bound for whole numbers.
constexpr int firstSaleHour = 11, lastSaleHour = 14, mostLatecomers = 19;
constexpr std::string_view skipPlacement = "Rewarded_video_watch_AuctionSkip";
/// A won car that has moved further from its show point than this has been driven off, and is left where it is.
constexpr float drivenOff = 3;

// Like the helpers below, does nothing on a null reference, so a hall with some labels, sounds or
// nodes unset still runs.
void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void PlayAt(const Ref<AudioSource>& source, float volume) {
    if (!source) return;
    // Set on each play, because the last sale's fades left the source at another volume.
    source->SetVolume(volume);
    source->Play();
}

void Stop(const Ref<AudioSource>& source) {
    if (source) source->Stop();
}

void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

/// Takes a random one out of `from`.
Ref<Node> TakeRandom(std::vector<Ref<Node>>& from) {
    // Needs a list that isn't empty; the callers check this first.
    const auto at = from.begin() + Random().Range(0, static_cast<int>(from.size()));
    Ref<Node> taken = *at;
    from.erase(at);
    return taken;
}

}  // namespace

// With `w` at 4 the three delays are 1.5, 2.4 and 9 seconds. The last must stay above `w`:
// OnUpdate knocks the car down once `w` has passed, so a house bid due at 9 seconds never comes.
float CarAuctionManager::NextBidDelay(float value, float midValue, float ceiling, float w) {
    if (value < midValue) return w * 30 / 100 + .3f;
    if (value < ceiling) return w - w * 35 / 100 - w * 5 / 100;
    return w + 5;
}

// 11 gives "11: 00 am", 12 gives "12: 00 pm" and 14 gives "02: 00 pm".
std::string CarAuctionManager::SaleHour(int hour) {
    return fmt::format("{:02}: 00 {}", hour > 12 ? hour - 12 : hour, hour > 11 ? "pm" : "am");
}

void CarAuctionManager::OnEnable() {
    Listen(EventManager::TimeEvents().NewClock, &CarAuctionManager::NewClock);
    Listen(Localization::LanguageChanged(), &CarAuctionManager::Localize);
}

void CarAuctionManager::OnFirstFrame() {
    FollowTheDay(*this);
    rareCarRatio = DataContainer::Get().auctionConfig.rareCarRatio;
    if (const UI_Manager* ui = EventManager::UIEvents().UIManager()) {
        // A panel or label that is already set wins over the one from the UI manager.
        if (!openUIPanel) openUIPanel = ui->miniPanels.auctionPanel;
        if (!openUIText) openUIText = ui->miniPanels.auctionTimeText;
    }
    Show(openUIPanel, false);
    Show(ticketSaler, false);
    Show(auctionMainCam, false);
    Show(playerModel, false);
    KellHelper::SetActiveList(peoples, false);
    KellHelper::SetActiveList(groups, false);
    // Comes last because the HUD line has just been hidden: Localize shows it again if today is
    // already a sale day.
    Localize();
}

void CarAuctionManager::Localize() {
    SetText(ticketPriceText, KellHelper::GetFormatWithDollar(ticketPrice));
    if (isOpenToday) ShowHudLine();
}

void CarAuctionManager::ShowHudLine() {
    Show(openUIPanel, true);
    SetText(openUIText,
            isStart ? "Auction Started" : Localization::Get("ui_auction_startToClock", SaleHour(openClock)));
}

// The night also acts when isOpenToday is false but cars are still listed, so none stays behind in
// the rooms.
void CarAuctionManager::TimeControl(const DayInfo& info) {
    using enum DayInfo::InfoType;
    if (info.infoType == Day && KellHelper::IsInList(openDays, info.day)) {
        Log::Info("Auction day");
        openClock = Random().Range(firstSaleHour, lastSaleHour + 1);
        Setup();
    } else if (info.infoType == Sleep && (isOpenToday || !auctionCars.empty())) {
        // The night cuts the sale short, but what the player has paid for is handed over first.
        CloseSale();
        if (isSitting) ExitArea();
    }
}

// isStart keeps a sale that the rewarded ad brought forward from starting again when its hour
// strikes.
void CarAuctionManager::NewClock(int hour) {
    if (isOpenToday && !isStart && hour == openClock) StartAuction();
}

void CarAuctionManager::Setup() {
    // Must come before the rest: it hides the HUD panel that ShowHudLine shows below, clears
    // isStart so that the line tells the hour, and hides yesterday's crowd while inPeoples and
    // inGroup still list it.
    ResetAuction();
    SetText(ticketPriceText, KellHelper::GetFormatWithDollar(ticketPrice));
    PlayAt(speakPeoplesSource, voicesVolume);
    PlayAt(jazzMusicSource, musicVolume);
    isOpenToday = true;
    ShowHudLine();
    // A ticket serves one sale day.
    if (PlayerInventory* inventory = EventManager::PlayerEvents().Inventory()) inventory->RemoveAuctionTicket();
    Show(ticketSaler, true);

    newCustomerTime = 10;
    // Refills the waiting lists from the full crowd; figures and groups then move from the tmp
    // lists to the in lists as they arrive.
    tmpPeoples = peoples, tmpGroups = groups;
    inPeoples.clear(), inGroup.clear();
    auctionCarsData.clear();

    using Level = CarData::CarLevel;
    const CarsData& catalogue = carsData ? *carsData : CarsData::Get();
    // Drawn without putting back, so four rooms get one low, two mid and one high car in random
    // order. A room beyond the fourth gets no record.
    std::vector<Level> bag{Level::Mid, Level::Low, Level::High, Level::Mid};
    for (const Ref<AuctionRoom>& room : rooms) {
        room->isRareCar = false;
        if (bag.empty()) {
            Log::Info("def!");
            continue;
        }
        const auto drawn = bag.begin() + Random().Range(0, static_cast<int>(bag.size()));
        const Level level = *drawn;
        bag.erase(drawn);
        const std::vector<CarData*>& tier = level == Level::Low   ? catalogue.lowCars
                                            : level == Level::Mid ? catalogue.midCars
                                                                  : catalogue.highCars;
        const CarData* entry = nullptr;
        // The bag holds a single high car, so a day has at most one rare car. When the chance
        // fails or no rare cars are listed, the ordinary high tier is used.
        if (level == Level::High && !catalogue.auctionHighCars.empty() && Random().Chance(rareCarRatio)) {
            room->isRareCar = true;
            entry = &catalogue.GetAuctionHighCar();
        } else if (!tier.empty()) {
            entry = Random().Pick(tier);
        }
        if (entry) auctionCarsData.push_back(CarData::CreateAuctionData(*entry));
    }
    for (int index = 0; index < static_cast<int>(auctionCarsData.size()); ++index) Place(index);
}

// Takes the car from the pool at the room's spawn point and gives it the day's record. Without a
// pool, a spawn point or a car, the room is left as it is.
void CarAuctionManager::Place(int index) {
    AuctionRoom& room = *rooms[index];
    PoolManager* pool = PoolManager::Instance();
    if (!pool || !room.carSpawnPoint) return;
    Node& spawn = *room.carSpawnPoint;
    Car* car = pool->GetCar(auctionCarsData[index], spawn.Position(), spawn.EulerAngles(), &spawn);
    if (!car) return;
    car->GetNode().SetParent(spawn);
    car->GetCarSetupController().SetupAuctionCar(auctionCarsData[index]);
    if (RigidBody* body = car->GetNode().Get<RigidBody>()) body->SetInterpolated(false);
    auctionCars.emplace_back(*car);
    // The range gives 1 to 3, so the appetite is Mid, Hard or VeryHard and never None.
    room.Setup(static_cast<PeopleType>(Random().Range(1, 4)), *car);
}

void CarAuctionManager::OnUpdate() {
    if (isOpenToday && !isStart) {
        newCustomerTime -= Time::Delta();
        if (newCustomerTime <= 0) {
            // The first arrival comes 10 seconds after Setup, later ones 15 to 19 seconds apart.
            // Once the sale starts, this branch no longer runs and nobody else comes in this way.
            newCustomerTime = static_cast<float>(Random().Range(15, 20));
            if (tmpPeoples.size() > seatsKept) BringIn(tmpPeoples, inPeoples);
            if (!tmpGroups.empty()) BringIn(tmpGroups, inGroup);
        }
    }
    // Stands before the early return so that won cars are also watched before and between
    // biddings.
    ReleaseDrivenOff();
    if (!isCarStart) return;
    // The house raises by the lowest step plus up to one dollar. It doesn't look at who bid last,
    // so without the player it keeps raising its own bid until the value reaches the ceiling.
    // NewBid sets the count back to zero, so the knock-down test below can't pass in the same
    // frame.
    if (tmpWaitNewBidTime > aiBindTime) NewBid(Random().Range(bidValues[0], bidValues[0] + 1), false);
    if (tmpWaitNewBidTime > waitNewBidTime) {
        EndCarAuction();
    } else {
        tmpWaitNewBidTime += Time::Delta();
        if (panel) panel->UpdateTimeBar();
    }
}

void CarAuctionManager::ReleaseDrivenOff() {
    // A won car is kept at its collection bay only while it still stands on show: once the player has taken it, it
    // is saved where it is.
    for (const Ref<AuctionRoom>& room : rooms) {
        // Once restingPlace has been cleared it no longer equals the exit point, so a released car
        // is skipped from then on.
        if (!room->isWinPlayer || !room->car || room->car->restingPlace != room->carExitPoint) continue;
        Car& car = *room->car;
        const bool shown =
            room->carShowPoint && glm::distance(car.GetNode().Position(), room->carShowPoint->Position()) < drivenOff;
        if (car.carStates.inCar || !shown) car.restingPlace = nullptr;
    }
}

void CarAuctionManager::BringIn(std::vector<Ref<Node>>& from, std::vector<Ref<Node>>& into) {
    Ref<Node> figure = TakeRandom(from);
    Show(figure, true);
    into.push_back(figure);
}

void CarAuctionManager::FadeTo(const Ref<AudioSource>& source, float volume, float seconds) {
    if (!source) return;
    // The lambdas run after this call has returned, so they hold the audio source itself and not
    // the `source` parameter.
    AudioSource& faded = *source;
    tween::Property(
        faded, [&faded] { return faded.Volume(); }, [&faded](float v) { faded.SetVolume(v); }, volume, seconds);
}

void CarAuctionManager::PlayIfSitting(const Ref<AudioSource>& source) const {
    if (isSitting && source) source->Play();
}

void CarAuctionManager::StartAuction() {
    // The hour and the ad reward can both lead here; the second call is ignored.
    if (isStart || !isOpenToday) return;
    isStart = true;
    ShowHudLine();
    FadeTo(speakPeoplesSource, saleVoicesVolume, 5);
    FadeTo(jazzMusicSource, saleMusicVolume, 10);
    if (isSitting) {
        Show(auctionMainCam, true);
        RefreshPanel();
    }
    roomIndex = 0;
    // With nothing to sell, the sale closes at once instead of starting a sequence on a room that
    // may not exist.
    if (rooms.empty() || auctionCarsData.empty()) return EndAuction();
    Start(CarSequence(roomIndex));
}

// Null when roomIndex is past the last room, for example when there are no rooms; callers must
// test it.
AuctionRoom* CarAuctionManager::CurrentRoom() const {
    return roomIndex < static_cast<int>(rooms.size()) ? rooms[roomIndex].Get() : nullptr;
}

// Bidding opens 9.2 seconds after the start, the sum of the waits below. Until then isCarStart is
// false, so OnUpdate doesn't count time and AddMyBid refuses the player.
Routine CarAuctionManager::CarSequence(int index) {
    AuctionRoom& room = *rooms[index];
    startValue = currentValue = room.startValue;
    // The steps are 2, 4, 6 and 8 percent of the start value: 100, 200, 300 and 400 for a car
    // starting at 5000.
    for (int step = 0; step < static_cast<int>(bidValues.size()); ++step)
        bidValues[step] = startValue * static_cast<float>(2 * (step + 1)) / 100;
    SetText(room.lastPlayerText, Localization::Get("ui_auction_isStarting"));
    co_await Seconds{.5f};

    if (room.isRareCar) Show(room.rareEffects, true);
    if (room.door) {
        const Vec3 scale = room.door->LocalScale();
        // Only the height changes. GetCarsFromAuction and ResetAuction set it back to 1 when the
        // sale closes.
        tween::Scale(*room.door, {scale.x, .1f, scale.z}, .5f);
    }
    co_await Seconds{1.2f};

    if (room.car && room.carShowPoint) {
        tween::Move(room.car->GetNode(), room.carShowPoint->Position(), .5f);
        // The hall's camera turns to the car as it comes out.
        if (auctionMainCam) {
            const Vec3 towards = room.carShowPoint->Position() + axis::up * carMiddle - auctionMainCam->Position();
            tween::Rotate(*auctionMainCam, LookRotation(towards), 1);
        }
    }
    co_await Seconds{1.5f};

    isCarWait = true;
    RefreshPanel();
    SetText(room.lastPlayerText, Localization::Get("ui_auction_isStart"));
    if (room.auctionState) {
        room.auctionState->SetColor(startColor);
        room.auctionState->GetNode().SetActive(true);
    }
    co_await Seconds{5};

    RefreshPanel();
    SetText(room.lastPlayerText, Localization::Get("ui_auction_wasStart"));
    if (startBidSource) startBidSource->Play();
    co_await Seconds{1};

    // Set before the opening bid so that OnUpdate starts timing from it. That bid is the house's,
    // which also clears an isLastBidPlayer left over from the car before.
    isCarStart = true;
    RefreshPanel();
    NewBid(openingBid, false);
}

// `v` is the raise, not the new total. Nothing here tests whether bidding is open; the player's
// path does that in AddMyBid.
void CarAuctionManager::NewBid(float v, bool isPlayer) {
    tmpWaitNewBidTime = 0;
    currentValue += v;
    AuctionRoom* room = CurrentRoom();
    if (room) {
        room->currentValue = currentValue;
        SetText(room->lastBidText, KellHelper::GetFormatWithDollar(currentValue));
        SetText(room->lastPlayerText, isPlayer ? nameContainer.ShownName() : nameContainer.GetRandomName());
        // Worked out from the raised value. With a middle value of 5500 and a ceiling of 6000, a
        // bid to 5400 is answered after 1.5 seconds and one to 5700 after 2.4, while one to 6000
        // gets no answer and wins.
        aiBindTime = NextBidDelay(currentValue, room->midValue, room->aiLastBid, waitNewBidTime);
    }
    if (isPlayer) {
        PlayIfSitting(bidSound);
        isWaitingPlayer = false;
        Bid(playerModel);
    } else {
        PlayIfSitting(aiBidSound);
        if (!inPeoples.empty()) Bid(Random().Pick(inPeoples));
        isWaitingPlayer = true;
    }
    // Set before the refresh, so the panel is updated with the new last bidder in place.
    isLastBidPlayer = isPlayer;
    RefreshBids();
}

void CarAuctionManager::Bid(const Ref<Node>& figure) {
    if (!figure) return;
    if (Animator* animator = figure->GetInChildren<Animator>()) animator->SetTrigger("Bid");
}

bool CarAuctionManager::AddBid(int id) {
    // Guards the array index; a step outside 0 to 3 is refused like a bid made out of turn.
    if (id < 0 || id >= static_cast<int>(bidValues.size())) return false;
    return AddMyBid(bidValues[id]);
}

bool CarAuctionManager::AddMyBid(float v) {
    // The player can't raise their own bid and has to wait until the house has bid again.
    if (!isCarStart || isLastBidPlayer) return false;
    NewBid(v, true);
    return true;
}

void CarAuctionManager::EndCarAuction() {
    if (endBidSource) endBidSource->Play();
    // Cleared first, so OnUpdate stops timing this car; isCarStart stays false until the next
    // sequence opens the bidding.
    isCarWait = isCarStart = false;
    AuctionRoom* room = CurrentRoom();
    if (room && room->auctionState) room->auctionState->SetColor(endColor);
    if (room && isLastBidPlayer && room->car) {
        // The car is the player's from the hammer on: a game saved before the sale ends keeps it, standing where it
        // is to be collected.
        Car& car = *room->car;
        // The money is taken and the room marked as won only if OnBuy accepts. The price is the
        // full value: a start of 5000, the opening 150 and a player's raise of 200 make 5350.
        if (car.StateOf<CarAuctionState>(Car::ID::Auction).OnBuy(currentValue)) {
            room->isWinPlayer = true;
            room->buyPrice = currentValue;
            CashManager::AddCash(-room->buyPrice);
            car.restingPlace = room->carExitPoint;
            AdsManager::CustomEvent(fmt::format("{}_{}_Car_Buy", NameOf(car.carData.brand), car.carData.model));
        }
    }
    // With four rooms and four records, the car at index 3 is the last. The smaller count is used
    // so that neither list is overrun.
    if (roomIndex + 1 >= static_cast<int>(std::min(rooms.size(), auctionCarsData.size()))) return EndAuction();
    ++roomIndex;
    RefreshPanel();
    Start(CarSequence(roomIndex));
}

void CarAuctionManager::EndAuction() {
    Log::Info("EndAuction");
    CloseSale();
    // CloseSale leaves isSitting alone, so it still tells here whether the player has to be taken
    // out of the hall.
    if (isSitting) {
        EventManager::UIEvents().ToGame();
        ExitArea();
    }
}

void CarAuctionManager::CloseSale() {
    isOpenToday = false;
    Stop(speakPeoplesSource);
    Stop(jazzMusicSource);
    // Stops a CarSequence that the night has caught waiting; otherwise it would resume and open
    // the bidding on a cleared room.
    StopRoutines();
    Show(ticketSaler, false);
    // Must run before ResetAuction, which clears isWinPlayer and the room's car, the two things
    // the hand-over relies on.
    GetCarsFromAuction();
    ResetAuction();
}

void CarAuctionManager::GetCarsFromAuction() {
    for (const Ref<AuctionRoom>& room : rooms) {
        if (room->isWinPlayer && room->car) {
            Car& car = *room->car;
            const bool stillShown = room->carShowPoint &&
                                    glm::distance(car.GetNode().Position(), room->carShowPoint->Position()) < drivenOff;
            // The car is moved only if it is within 3 units of its show point and the player isn't
            // in it. Without a show point it counts as driven off and stays put.
            if (stillShown && room->carExitPoint && !car.carStates.inCar) {
                if (RigidBody* body = car.GetNode().Get<RigidBody>()) {
                    body->SetInterpolated(false);
                    // Stopped before it is moved, so that it doesn't roll on from the collection
                    // bay with its old speed.
                    body->SetVelocity({});
                    body->SetAngularVelocity({});
                }
                car.GetNode().SetPose(room->carExitPoint->GetPose());
            }
            if (car.restingPlace == room->carExitPoint) car.restingPlace = nullptr;
            // Lets go of the won car, so ResetAuction finds no car in this room to remove.
            room->car = nullptr;
        }
        if (room->door) {
            const Vec3 scale = room->door->LocalScale();
            tween::Scale(*room->door, {scale.x, 1, scale.z}, .1f);
        }
        Show(room->rareEffects, false);
    }
}

// Brings the hall back to its state between sales. It runs at the end of a sale and again at the
// start of the next, so it must work on rooms that are already empty.
void CarAuctionManager::ResetAuction() {
    Show(openUIPanel, false);
    auctionCarsData.clear();
    auctionCars.clear();
    KellHelper::SetActiveList(inPeoples, false);
    KellHelper::SetActiveList(inGroup, false);
    for (const Ref<AuctionRoom>& room : rooms) {
        if (room->door) {
            const Vec3 scale = room->door->LocalScale();
            tween::Scale(*room->door, {scale.x, 1, scale.z}, .1f);
        }
        SetText(room->lastBidText, {});
        SetText(room->lastPlayerText, {});
        if (room->auctionState) room->auctionState->GetNode().SetActive(false);
        room->buyPrice = 0;
        room->isWinPlayer = false;
        // A car the player owns is only forgotten by the room; any other goes back to the pool, or
        // is destroyed if there is no pool.
        if (room->car && !room->car->carStates.isBuying) {
            if (PoolManager* pool = PoolManager::Instance())
                pool->Destory(*room->car);
            else
                room->car->DestroyCar();
        }
        room->car = nullptr;
    }
    currentValue = startValue = tmpWaitNewBidTime = 0;
    roomIndex = 0;
    isLastBidPlayer = isSetup = isStart = isCarWait = isCarStart = isWaitingPlayer = false;
}

// Fills the hall at once for a sale brought forward, since arrivals stop when it starts. With 5
// figures already in, it makes 4 to 19 passes, each bringing in at most one figure and one group.
void CarAuctionManager::AddPeopleToAuction() {
    const int least = inPeoples.empty() ? 0 : static_cast<int>(inPeoples.size()) - 1;
    const int count = Random().Range(least, mostLatecomers + 1);
    if (!inPeoples.empty()) {
        Log::Info("noOfPeoples_{}", count);
        Log::Info("inPeoples_{}", inPeoples.size());
    }
    for (int i = 0; i < count; ++i) {
        if (tmpPeoples.size() > seatsKept) {
            const auto at = tmpPeoples.begin() + Random().Range(0, static_cast<int>(tmpPeoples.size()));
            if ((*at)->IsActiveSelf()) {
                (*at)->SetActive(false);
            } else {
                (*at)->SetActive(true);
                // Copied before the erase, which makes `at` invalid.
                inPeoples.push_back(*at);
                tmpPeoples.erase(at);
            }
        }
        std::vector<Ref<Node>> waiting;
        // Collects only the groups still hidden, so the pick below can't choose one that already
        // stands in the hall.
        for (const Ref<Node>& group : tmpGroups)
            if (!group->IsActiveSelf()) waiting.push_back(group);
        if (!waiting.empty()) {
            Ref<Node> group = Random().Pick(waiting);
            std::erase(tmpGroups, group);
            group->SetActive(true);
            inGroup.push_back(group);
        }
    }
}

void CarAuctionManager::EnterArea() {
    isSitting = true;
    Show(auctionMainCam, true);
    if (!tmpPeoples.empty() && playerModel) {
        // Takes the seat out of the waiting list so that no arrival is shown in the player's
        // place; ExitArea puts it back. If the list is empty, the player sits without a visible
        // figure.
        tmpPlayerModel = TakeRandom(tmpPeoples);
        playerModel->SetPose(tmpPlayerModel->GetPose());
        playerModel->SetActive(true);
    }
    EventManager::UIEvents().OpenAuctionPanel(this);
    // Has an effect only once InitUI has set the panel.
    RefreshPanel();
}

void CarAuctionManager::ExitArea() {
    if (tmpPlayerModel) tmpPeoples.push_back(tmpPlayerModel);
    tmpPlayerModel = nullptr;
    Show(playerModel, false);
    isSitting = false;
    Show(auctionMainCam, false);
    // From here on the refresh calls do nothing, so a sale can run on without the player in the
    // hall.
    panel = nullptr;
}

void CarAuctionManager::InitUI(CarAuctionPanel& screen) { panel = screen; }

void CarAuctionManager::RefreshPanel() const {
    if (!panel) return;
    panel->UpdateAuctionState();
    panel->UpdateBidPanels();
}

void CarAuctionManager::RefreshBids() const {
    if (panel) panel->UpdateBidPanels();
}

void CarAuctionManager::WatchVideo_AuctionSkipp() {
    // Only a sale that is still to come can be brought forward, once.
    if (!isOpenToday || isStart) return;
    AdsManager::ShowRewardedAd(skipPlacement, *this, [this] { GiveReward_AuctionSkipp(); });
}

void CarAuctionManager::GiveReward_AuctionSkipp() {
    // Tested again because the sale's hour may strike, or the night close the sale, while the ad
    // is playing.
    if (!isOpenToday || isStart) return;
    Preferences::SetInt("AuctionSkipp", 1);
    // Comes before StartAuction so that the crowd is in when the opening bid picks a figure from
    // inPeoples.
    AddPeopleToAuction();
    StartAuction();
    AdsManager::CustomEvent(skipPlacement);
}

}  // namespace forecourt
