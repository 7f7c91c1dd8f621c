#pragma once

#include <functional>

namespace forecourt {

/// The store's own review dialog: `PerRun<ReviewService>()`. Whether it shows the dialog is the store's decision, and
/// the game learns nothing of the answer.
class ReviewService {
public:
    enum class Error { NoError, StoreNotFound, RequestFailed, LaunchFailed };
    /// What a request hands to the launch.
    struct Flow {
        int id = 0;
    };

    virtual ~ReviewService() = default;

    virtual void RequestReviewFlow(std::function<void(Error, Flow)> done) = 0;
    virtual void LaunchReviewFlow(Flow flow, std::function<void(Error)> done) = 0;
};

constexpr const char* NameOf(ReviewService::Error error) {
    constexpr const char* names[] = {"NoError", "StoreNotFound", "RequestFailed", "LaunchFailed"};
    return names[static_cast<int>(error)];
}

/// Has no store to ask: every flow completes at once without a dialog.
class InstantReview final : public ReviewService {
public:
    /// Makes the requests, or else the launches, fail.
    Error requestError = Error::NoError, launchError = Error::NoError;
    int requests = 0, launches = 0;

    void RequestReviewFlow(std::function<void(Error, Flow)> done) override { done(requestError, {++requests}); }
    void LaunchReviewFlow(Flow, std::function<void(Error)> done) override {
        ++launches;
        done(launchError);
    }
};

}  // namespace forecourt
