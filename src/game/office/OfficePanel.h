#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Element;
class Label;
class Office;

/// The office computer's page of tow slots: a card for each slot with its price, a tick on those bought and the next
/// one raised above the rest. Only the next slot can be bought, and its video stands over its buy button until it has
/// been watched.
class OfficePanel final : public Behaviour {
public:
    static constexpr float nextScale = 1.1f, laterAlpha = .6f;

    Ref<Office> office;
    /// The key of the text that stands in place of a bought slot's price.
    std::string tickText = "tow_bought";
    /// One of each per slot, by its index; a video button may be missing.
    std::vector<Ref<Element>> towUpgradeButtons;
    std::vector<Ref<Label>> towUpgradePrices;
    std::vector<Ref<Element>> twoVideoBtns;
    /// The mark on a bought slot's card, and the card itself.
    std::vector<Ref<Element>> towTicks, towCards;
    /// The slot whose video plays.
    int twoVideoIndex = -1;

    /// The buy button of slot `id`.
    void UpgradeTow(int id);
    /// The video button of slot `index`.
    void WatchVideo(int index);
    void GiveReward();
    void UpdateTowPanel();

    /// The preference that remembers a slot's watched video.
    static std::string VideoKey(int index);

private:
    void OnEnable() override;
    int Level() const;
};

}  // namespace forecourt
