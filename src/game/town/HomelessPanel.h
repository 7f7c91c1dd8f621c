#pragma once

#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class Label;

/// A word with the homeless man, who can be given a few dollars or a job.
class HomelessPanel final : public UI_PanelBase {
public:
    /// His weekly wage.
    int employeeStartCash = 500;
    Ref<Label> wageText;
    /// The wage and the button that hires him. It shows only where there is an office to take him on.
    Ref<Node> jobOffer;

    void WatchVideoToHire();
    static void GiveMoney();

private:
    void OnEnable() override;
    void Hire();
};

}  // namespace forecourt
