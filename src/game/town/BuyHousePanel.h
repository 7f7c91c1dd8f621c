#pragma once

#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class Label;
class MyHouse;

/// Offers the house.
class BuyHousePanel final : public UI_PanelBase {
public:
    Ref<Label> priceText;

    void Init(MyHouse& house);
    void Click_Buy();

private:
    /// However the panel goes, the player gets their own view back.
    void OnDisable() override;

    Ref<MyHouse> myHouse;
};

}  // namespace forecourt
