/*
 * Maps a handling choice to tyre and spring numbers. Drift names only its grips, so its springs
 * keep the struct's defaults; Default and unlisted values get the defaults throughout.
 */
#include "kits/vehicle/HandlingPreset.h"

namespace forecourt {

HandlingPreset HandlingPreset::Of(VehicleController::Handling handling) {
    switch (handling) {
        case VehicleController::Handling::Racing:
            return {.frontGrip = 1.6f,
                    .rearGrip = 1.7f,
                    .rollInfluence = .05f,
                    .stiffness = 55,
                    .compressionDamping = 3.6f,
                    .reboundDamping = 5.2f};
        case VehicleController::Handling::Drift: return {.frontGrip = 1.2f, .rearGrip = .8f};
        case VehicleController::Handling::Default: break;
    }
    return {};
}

}  // namespace forecourt
