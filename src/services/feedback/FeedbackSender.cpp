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
    co_return;
}

Routine WebFormFeedback::Send(FeedbackForm form, Result<>& outcome) {
    const HttpRequest request = HttpRequest::Post(to.address, {{to.feedbackField, form.feedback},
                                                               {to.bugsField, form.bugs},
                                                               {to.likesGameField, form.likesGame},
                                                               {to.performanceField, form.performance},
                                                               {to.versionField, form.version}});
    co_await Until{[&] { return request.IsDone(); }};
    outcome = request.Answer() ? Result<>() : Failure{request.Answer().Error()};
}

}  // namespace forecourt
