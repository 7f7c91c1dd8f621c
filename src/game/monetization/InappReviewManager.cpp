/*
 * Runs the review dialog as a routine in two steps, first requesting a flow and then launching it.
 * Each callback fills a shared slot that the routine polls, and an error at either step is logged
 * and ends the routine.
 */
#include "game/monetization/InappReviewManager.h"

#include <memory>
#include <optional>

#include "engine/system/Log.h"
#include "engine/system/PerRun.h"
#include "services/review/ReviewService.h"

namespace forecourt {
namespace {

using Error = ReviewService::Error;

constexpr float settleSeconds = .1f;

}  // namespace

Routine InappReviewManager::requireRate() {
    Log::Info("Trying to Show Native Rate Menu");
    co_await RealSeconds{settleSeconds};
    Log::Info("Native Rate corot delay complete");
    ReviewService& service = PerRun<ReviewService>();
    // The answers are shared, so that one that comes after this routine has stopped lands safely.
    const auto request = std::make_shared<std::optional<std::pair<Error, ReviewService::Flow>>>();
    service.RequestReviewFlow([request](Error error, ReviewService::Flow flow) { *request = {error, flow}; });
    Log::Info("Native Rate Create Request Flow");
    // There is no time limit: the routine stays here until an answer comes. Reading the slot below
    // relies on this wait.
    co_await Until{[request] { return request->has_value(); }};
    const auto [requestError, flow] = **request;
    Log::Info("Native Rate Request Flow Error {}", NameOf(requestError));
    if (requestError != Error::NoError) {
        Log::Info("Rate Us {}", NameOf(requestError));
        co_return;
    }
    const auto launch = std::make_shared<std::optional<Error>>();
    service.LaunchReviewFlow(flow, [launch](Error error) { *launch = error; });
    co_await Until{[launch] { return launch->has_value(); }};
    if (**launch != Error::NoError) {
        Log::Info("Rate Us {}", NameOf(**launch));
        co_return;
    }
    // The answer carries nothing but an error code, so this does not say whether the player left a
    // review.
    Log::Info("Rate Us operation successfull");
}

}  // namespace forecourt
