/*
 * Fills one line of the report by comparing a single item of the two records. Init takes both
 * values as text, decides once whether they agree, and lets that one answer pick the wording, icon
 * and colours before returning it to the report. Shown and TitleKey only turn raw values and items
 * into what is displayed.
 */
#include "game/cars/ExpertiseRaportSlot.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/Symbol.h"
#include "game/core/KellHelper.h"
#include "kits/localization/Localization.h"

namespace forecourt {

// Only the exact marks "+" and "-" are translated; other values, such as a mileage, pass through
// unchanged.
std::string ExpertiseRaportSlot::Shown(const std::string& value) {
    if (value == "+") return Localization::Get("report_fitted");
    if (value == "-") return Localization::Get("report_missing");
    return value;
}

std::string ExpertiseRaportSlot::TitleKey(CarData::CarDataItem item) {
    using Item = CarData::CarDataItem;
    switch (item) {
        case Item::Mileage: return "car_info_mileage";
        case Item::Year: return "car_year";
        case Item::Gear: return "car_info_gears";
        case Item::Damage: return "car_info_damage";
        case Item::Paint: return "car_info_paint";
        case Item::ABS: return "kit_abs";
        case Item::TCS: return "kit_tcs";
        case Item::ESP: return "kit_esp";
        case Item::DefaultKit: return "kit_defaultkit";
        case Item::RacingKit: return "kit_racingkit";
        case Item::DriftKit: return "kit_driftkit";
        case Item::Turbo: return "kit_turbo";
        case Item::NoS: return "kit_nos";
        // Items without a title of their own leave the switch and share the general kits heading.
        case Item::None:
        case Item::Kit:
        case Item::Name: break;
    }
    return "report_page_kits";
}

bool ExpertiseRaportSlot::Init(const CarData& raporData, const CarData& customerData) {
    // The raw values are compared, not their displayed texts, so the verdict does not depend on
    // the language. A claimed "+" against a found "-" disagrees, and the line then reads fitted
    // against missing.
    const std::string claimed = customerData.GetDataValue(item), found = raporData.GetDataValue(item);
    const bool agrees = claimed == found;
    if (title) title->SetKey(TitleKey(item));
    if (current) current->SetText(Shown(claimed));
    // Each widget is optional: a line without one still returns its verdict.
    if (state) {
        state->SetKey(agrees ? greenString : redString);
        state->SetColor(agrees ? greenColor : redColor);
    }
    if (mark) {
        mark->SetIcon(agrees ? "check_circle" : "cancel");
        mark->SetColor(agrees ? greenColor : redColor);
    }
    if (result) {
        // A finding that contradicts the claim is set in bold as well as in redColor.
        result->SetText(agrees ? Shown(found) : KellHelper::Bold(Shown(found)));
        result->SetColor(agrees ? greenColor : redColor);
    }
    return agrees;
}

}  // namespace forecourt
