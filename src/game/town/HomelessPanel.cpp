/*
 * Fills in the wage and the job offer whenever the panel is enabled, then lets the player hire the
 * man through a rewarded ad or give him money. Hiring closes the panel, while giving leaves it
 * open for another gift.
 */
#include "game/town/HomelessPanel.h"

#include "engine/canvas/Label.h"
#include "game/core/CashManager.h"
#include "game/core/EventManager.h"
#include "game/core/KellHelper.h"
#include "game/core/Report.h"
#include "game/monetization/AdsManager.h"
#include "game/office/Office.h"
#include "game/ui/Feedback.h"
#include "kits/localization/Localization.h"

namespace forecourt {

void HomelessPanel::OnEnable() {
    wageText->SetText(Localization::Get("ui_homeless_weeklyWage", KellHelper::GetFormatWithDollar(employeeStartCash)));
    // Only an office with a worker's place in it can take him on.
    const Office* office = EventManager::OfficeEvents().Office();
    jobOffer->SetActive(office && office->employee);
}

void HomelessPanel::WatchVideoToHire() {
    // The hiring waits in the callback handed to the ad, so asking for the video does not hire him
    // by itself.
    AdsManager::ShowRewardedAd("Employee_Rewarded", *this, [this] { Hire(); });
}

void HomelessPanel::Hire() {
    EventManager::OfficeEvents().HireEmployee();
    Notify("ui_employee_hireNotification");
    Report("Employee_Rewarded");
    Close();
}

void HomelessPanel::GiveMoney() {
    constexpr int least = 5, most = 29;
    constexpr float noticeSeconds = 3;
    // The upper end of the range is left out, hence the 1: Range(5, 30) gives 5 to 29.
    const int amount = Random().Range(least, most + 1);
    // The notice names the amount as given, so it must come after the payment has gone through.
    if (!TryPay(amount)) return;
    EventManager::Get().NewNotification(fmt::format("{} {}$", Localization::Get("ui_employee_donated"), amount),
                                        noticeSeconds);
}

}  // namespace forecourt
