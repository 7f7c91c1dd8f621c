#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Asks for a rating of one to five stars after a minute of play, and again every `Rate_us_popup` seconds of game
/// time after it was last shown or answered, until the player gives four or five. A low answer is thanked for; a high
/// one is the last, and opens the store's review.
class RateUsPopup final : public Behaviour {
public:
    static constexpr float firstShowingSeconds = 60;
    static constexpr int starCount = 5;

    Ref<Node> rateUsBG, rateUsPanel, thankYouPanel;
    /// The lit marks of the star buttons.
    std::vector<Ref<Node>> stars;
    float timerCount = 0;
    /// Off where the pop-up waits to be asked for, as at the end of a race, and never comes by itself.
    bool timed = true;

    static bool IsRated();
    static void SetRated(bool rated);
    static bool IsFirstTimeRateUsDisplayed();
    static void SetFirstTimeRateUsDisplayed(bool displayed);

    void ShowRateUI();
    /// 0 is one star.
    void StarClick(int index);
    /// Takes the pop-up or its thanks off the screen, after which the timer runs again.
    void Close();

private:
    void OnWake() override;
    void OnUpdate() override;
    Routine Answer(int index);
};

/// On the pop-up's frame: whoever switches the frame on, as `AdsManager::ShowRateUs` does, finds the stars asked
/// afresh, not the thanks of an earlier answer.
class RateUsFrame final : public Behaviour {
public:
    Ref<RateUsPopup> popup;

private:
    void OnEnable() override;
};

}  // namespace forecourt
