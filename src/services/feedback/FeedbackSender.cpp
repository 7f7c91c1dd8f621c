/*
 * Delivers a feedback form to a local journal or to a hosted web form. Both senders are coroutines
 * that write their result through a reference, so the caller's outcome must outlive the routine.
 */
#include "services/feedback/FeedbackSender.h"

#include "engine/scene/Time.h"
#include "engine/system/Files.h"
#include "engine/system/HttpRequest.h"
#include "engine/system/JsonValue.h"

namespace forecourt {

Routine JournalFeedback::Send(FeedbackForm form, Result<>& outcome) {
    const Json line(Json::Members{{"time", Time::Wall().utc.time_since_epoch().count()},
                                  {"feedback", form.feedback},
                                  {"bugs", form.bugs},
                                  {"likesGame", form.likesGame},
                                  {"performance", form.performance},
                                  {"version", form.version}});
    outcome = files::AppendLine(files::UserPath("feedback.jsonl"), line.Write());
    // Nothing is awaited here; this statement is what makes the function a coroutine, as the
    // interface requires.
    co_return;
}

Routine WebFormFeedback::Send(FeedbackForm form, Result<>& outcome) {
    HttpRequest::Form fields;
    // A form that does not ask for an answer has no field for it.
    for (auto [name, value] :
         {std::pair{to.feedbackField, form.feedback}, std::pair{to.bugsField, form.bugs},
          std::pair{to.likesGameField, form.likesGame}, std::pair{to.performanceField, form.performance},
          std::pair{to.versionField, form.version}})
        if (!name.empty()) fields.emplace_back(std::move(name), std::move(value));
    // Lives in the coroutine's frame, so the condition below can refer to it across the wait.
    const HttpRequest request = HttpRequest::Post(to.address, fields);
    co_await Until{[&] { return request.IsDone(); }};
    // Only success or the error is passed on; the text of the answer is dropped.
    outcome = request.Answer() ? Result<>() : Failure{request.Answer().Error()};
}

}  // namespace forecourt
