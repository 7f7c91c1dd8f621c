#pragma once

#include <string>

#include "engine/scene/Routine.h"
#include "engine/system/Result.h"

namespace forecourt {

/// What a player tells of the game, with the version they play.
struct FeedbackForm {
    std::string feedback, bugs, likesGame, performance, version;
};

/// Where a hosted form takes its answers, and the name that it gives each field. An empty address is none.
struct FeedbackAddress {
    std::string address;
    std::string feedbackField, bugsField, likesGameField, performanceField, versionField;

    void Fields(auto& field) {
        field("address", address);
        field("feedbackField", feedbackField);
        field("bugsField", bugsField);
        field("likesGameField", likesGameField);
        field("performanceField", performanceField);
        field("versionField", versionField);
    }
};

/// Takes the players' feedback: `PerRun<FeedbackSender>()`.
class FeedbackSender {
public:
    virtual ~FeedbackSender() = default;
    /// Leaves whether it was taken in `outcome`.
    virtual Routine Send(FeedbackForm form, Result<>& outcome) = 0;
};

/// Writes each form as a line of "feedback.jsonl" in the player's folder. Nothing leaves the machine.
class JournalFeedback final : public FeedbackSender {
public:
    Routine Send(FeedbackForm form, Result<>& outcome) override;
};

/// Posts each form to a hosted web form, its fields under the names that the form gives them; a field without a name
/// is left out.
class WebFormFeedback final : public FeedbackSender {
public:
    explicit WebFormFeedback(FeedbackAddress address) : to(std::move(address)) {}
    Routine Send(FeedbackForm form, Result<>& outcome) override;

private:
    FeedbackAddress to;
};

}  // namespace forecourt
