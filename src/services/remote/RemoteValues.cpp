/*
 * Reads a JSON object from the web or a local file; with neither, the text stays "{}" and gives an
 * empty object, not a failure.
 */
#include "services/remote/RemoteValues.h"

#include "engine/system/Files.h"
#include "engine/system/HttpRequest.h"

namespace forecourt {

Routine JsonRemoteValues::Fetch(Result<Json>& outcome) {
    Result<std::string> text = std::string("{}");
    if (!address.empty())
        co_await Download(address, text);
    else if (const files::Path file = files::UserPath("remote-config.json"); files::Exists(file))
        text = files::Read(file);

    // A failed download or read keeps its own error and is never parsed.
    outcome = text ? Json::Parse(*text) : Failure{text.Error()};
    // Refuses valid JSON such as an array or a number.
    if (outcome && !outcome->IsObject()) outcome = Failure{"the values are not a JSON object"};
}

Routine Download(std::string address, Result<std::string>& outcome) {
    const HttpRequest request = HttpRequest::Get(std::move(address));
    co_await Until{[&] { return request.IsDone(); }};
    outcome = request.Answer();
}

}  // namespace forecourt
