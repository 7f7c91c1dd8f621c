#include "engine/system/HttpRequest.h"

#include <memory>
#include <optional>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/system/Host.h"
#include "engine/system/PerRun.h"

namespace forecourt {
namespace {

using PendingAnswer = std::shared_future<Result<std::string>>;

struct Requests {
    std::vector<PendingAnswer> answers;
};

bool HasCome(const PendingAnswer& answer) {
    return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text)
        encoded += unreserved.find(byte) != unreserved.npos ? std::string(1, byte)
                                                            : fmt::format("%{:02X}", std::uint8_t(byte));
    return encoded;
}

/// Moves a transfer along until it is over or called off.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
    if (!driver) return CURLE_FAILED_INIT;
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });
    curl_multi_add_handle(driver.get(), transfer);

    constexpr int longestWaitMilliseconds = 1000;
    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(driver.get(), &count) == CURLM_OK && count > 0)
        curl_multi_poll(driver.get(), nullptr, 0, longestWaitMilliseconds, nullptr);

    const CURLMsg* ending = curl_multi_info_read(driver.get(), &count);
    const CURLcode outcome = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), transfer);
    return outcome;
}

}  // namespace

struct HttpRequest::Order {
    std::string address;
    std::optional<std::string> form;
    HttpLimits limits;
    std::string body;

    Result<std::string> operator()(const std::stop_token& stop) {
        if (!IsWebAddress(address)) return Failure{"not an http or https address"};
        static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
        if (started != CURLE_OK || !transfer) return Failure{curl_easy_strerror(CURLE_FAILED_INIT)};
        Configure(transfer.get());

        const CURLcode outcome = Perform(transfer.get(), stop);
        if (outcome == CURLE_WRITE_ERROR) return Failure{"the answer is too large"};
        if (outcome != CURLE_OK) return Failure{curl_easy_strerror(outcome)};
        long status = 0;
        curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status / 100 != 2) return Failure{fmt::format("the server answered {}", status)};
        return std::move(body);
    }

    void Configure(CURL* transfer) {
        constexpr long mostRedirects = 5;
        const bool isSecure = address.find(':') == std::string_view("https").size();
        curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, isSecure ? "https" : "http,https");
        curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, mostRedirects);
        curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up would wait for a name server that does not answer.
        curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, this);
        if (form) curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, form->c_str());
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
        Order& order = *static_cast<Order*>(receiver);
        if (order.body.size() + count > order.limits.bytes) return CURL_WRITEFUNC_ERROR;
        order.body.append(bytes, count);
        return count;
    }
};

HttpRequest::HttpRequest(Order order) {
    std::packaged_task<Result<std::string>(std::stop_token)> task(std::move(order));
    answer = task.get_future();
    worker = std::jthread(std::move(task));
    auto& answers = PerRun<Requests>().answers;
    std::erase_if(answers, HasCome);
    answers.push_back(answer);
}

HttpRequest HttpRequest::Get(std::string address, HttpLimits limits) {
    return HttpRequest({std::move(address), std::nullopt, limits});
}

HttpRequest HttpRequest::Post(std::string address, const Form& form, HttpLimits limits) {
    std::string encoded;
    for (const auto& [name, value] : form)
        encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", PercentEncoded(name), PercentEncoded(value));
    return HttpRequest({std::move(address), std::move(encoded), limits});
}

bool HttpRequest::IsDone() const { return HasCome(answer); }

void HttpRequest::WaitForAll() {
    for (const PendingAnswer& answer : PerRun<Requests>().answers) answer.wait();
}

}  // namespace forecourt
