#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace forecourt {

class TextField;
class Toggle;
struct FeedbackForm;

/// The tablet's feedback form: what the player thinks, the bugs met, whether they like the game and how it runs.
/// Sending shows a wait, then the thanks; a form that could not be sent comes back with its texts and says so.
class TabletFeedBacksPanel final : public Behaviour {
public:
    Ref<Node> sendPanel, sendingPanel, thanksPanel;
    /// Shown over the form when it comes back unsent.
    Ref<Node> failedText;
    Ref<TextField> feedbackField, bugsField;
    Ref<Toggle> yes, no, good, bad;
    std::string doyoulikegameText, optimizasyonText;

    void Send();

    /// The answers to the two questions: "Yes" before "No", "Good" before "Bad", and "-" for none.
    static std::string LikeAnswer(bool yes, bool no);
    static std::string PerformanceAnswer(bool good, bool bad);
    /// Whether the form holds anything worth sending.
    static bool HasAnything(const FeedbackForm& form);

private:
    void OnEnable() override;
    void Show(const Ref<Node>& view);
    Routine Sending(FeedbackForm form);
};

}  // namespace forecourt
