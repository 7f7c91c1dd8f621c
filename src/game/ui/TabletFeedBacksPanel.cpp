#include "game/ui/TabletFeedBacksPanel.h"

#include "engine/canvas/TextField.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Node.h"
#include "engine/system/PerRun.h"
#include "engine/system/Program.h"
#include "services/feedback/FeedbackSender.h"

namespace forecourt {
namespace {

constexpr std::string_view unanswered = "-";

std::string TextOf(const Ref<TextField>& field) { return field ? field->GetText() : std::string(); }

bool IsOn(const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); }

}  // namespace

std::string TabletFeedBacksPanel::LikeAnswer(bool yes, bool no) {
    return std::string(yes ? "Yes" : no ? "No" : unanswered);
}

std::string TabletFeedBacksPanel::PerformanceAnswer(bool good, bool bad) {
    return std::string(good ? "Good" : bad ? "Bad" : unanswered);
}

bool TabletFeedBacksPanel::HasAnything(const FeedbackForm& form) {
    return !form.feedback.empty() || !form.bugs.empty() || form.likesGame != unanswered ||
           form.performance != unanswered;
}

void TabletFeedBacksPanel::OnEnable() {
    Show(sendPanel);
    if (failedText) failedText->SetActive(false);
}

void TabletFeedBacksPanel::Show(const Ref<Node>& view) {
    for (const Ref<Node>& each : {sendPanel, sendingPanel, thanksPanel})
        if (each) each->SetActive(each == view);
}

void TabletFeedBacksPanel::Send() {
    doyoulikegameText = LikeAnswer(IsOn(yes), IsOn(no));
    optimizasyonText = PerformanceAnswer(IsOn(good), IsOn(bad));
    FeedbackForm form{TextOf(feedbackField), TextOf(bugsField), doyoulikegameText, optimizasyonText,
                      std::string(ProgramVersion())};
    if (!HasAnything(form)) return;
    Start(Sending(std::move(form)));
}

Routine TabletFeedBacksPanel::Sending(FeedbackForm form) {
    Show(sendingPanel);
    Result<> sent;
    co_await PerRun<FeedbackSender>().Send(std::move(form), sent);
    if (sent) {
        Show(thanksPanel);
        for (const Ref<TextField>& field : {feedbackField, bugsField})
            if (field) field->SetText("");
        for (const Ref<Toggle>& toggle : {yes, no, good, bad})
            if (toggle) toggle->SetOn(false);
        co_return;
    }
    Show(sendPanel);
    if (failedText) failedText->SetActive(true);
}

}  // namespace forecourt
