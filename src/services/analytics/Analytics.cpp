/*
 * Appends events to a journal as JSON objects with a time and a name; the "parameters" key is left
 * out when there are none.
 */
#include "services/analytics/Analytics.h"

#include "engine/scene/Time.h"
#include "engine/system/Files.h"

namespace forecourt {

Result<> JournalAnalytics::LogEvent(std::string_view name, Json::Members parameters) {
    Json line(Json::Members{{"time", Time::Wall().utc.time_since_epoch().count()}, {"event", name}});
    if (!parameters.empty()) line.Set("parameters", std::move(parameters));
    return files::AppendLine(files::UserPath("analytics.jsonl"), line.Write());
}

}  // namespace forecourt
