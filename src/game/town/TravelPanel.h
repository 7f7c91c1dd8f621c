#pragma once

#include <vector>

#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class Button;
class FastTravelObj;
class Label;

/// Where to go by bus, how to pay for it, and the ride.
class TravelPanel final : public UI_PanelBase {
public:
    enum class Fare { Video, Ticket };
    static constexpr float rideSeconds = 5;

    // One of each for every stop: its button, its you-are-here mark, and its name over the choice of fare.
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Node>> hereMarks, travelPoint;
    Ref<Label> travelPriceText;
    Ref<Node> travelTypePanel, travelingPanel;

    /// The bus has left for the stop of that number.
    Event<int> departed;

    void Init(const FastTravelObj& from);
    void SelectTravelPoint(int id);
    void TravelType(Fare kind);
    /// From the choice of fare back to the map.
    void TravelRewardedPanelBack();
    static void BannerAndMRec();

    void Back() override;

private:
    void BuyTicket();
    void GiveReward();
    void Depart();
    void GoNewPoint();

    int travelPrice = 0, selectPoint = 0;
    bool isTraveling = false;
};

}  // namespace forecourt
