#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Button;
class Label;
class OfficeUISidebarControl;

/// Buys the office a larger plot: one button to a level, priced by the tuning, which shows the land the level adds
/// while the pointer is over it. Until its video has been watched, the video button stands over it.
class AreaUpgradeButton final : public Behaviour {
public:
    /// The level it sells: 1 the second, 2 the third; 0 the first, which is never sold.
    int id = 0;
    /// Taken from the tuning for the second and third levels; any other keeps what it was given.
    float price = 0;
    Ref<OfficeUISidebarControl> sideBar;
    Ref<Button> m_button;
    Ref<Label> priceText;
    Ref<Node> watchVideoBtn, watchVideoBtnArea2;

    /// 1 once the level's video has been watched.
    static std::string UnlockKey(int id) { return "unlock" + std::to_string(id); }

    void BuyArea();
    void WatchVideo();
    void GiveReward();
    /// Open: it can be clicked and shows its price. Closed: neither.
    void SetOpen(bool open);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnHover(bool on);
    void ShowVideo(bool on);
};

}  // namespace forecourt
