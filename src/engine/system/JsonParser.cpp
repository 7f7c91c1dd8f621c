/*
 * Turns JSON text into a `Json` tree without building the library's own document first. `Parse`
 * feeds the text to a `Parser`, whose `open` is a stack of the containers not yet closed,
 * innermost last. A finished value goes through `Add` into the container on top, or into `result`
 * once none is open. A function that returns false stops the library, and `result` then holds the
 * failure.
 */
#include <nlohmann/json.hpp>

#include "engine/system/JsonValue.h"

namespace forecourt {

/// Builds a value from the library's stream of tokens, whose protocol names these functions.
class Json::Parser {
public:
    bool null() { return Add({}); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(std::int64_t whole) { return Add(whole); }
    bool number_unsigned(std::uint64_t whole) {
        // A whole number beyond the signed range is kept as a double: 9223372036854775808, one too
        // large, loses its exactness but not its magnitude.
        return std::in_range<std::int64_t>(whole) ? Add(whole) : Add(static_cast<double>(whole));
    }
    bool number_float(double number, const std::string&) { return Add(number); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_array(std::size_t) { return Open(Array()); }
    bool end_array() { return Close(); }
    bool start_object(std::size_t) { return Open(Members()); }
    bool end_object() { return Close(); }
    bool key(std::string& name) {
        // The key waits with a null value until `Add` fills the last member in. A repeated key is
        // added again, and `Find` settles which one counts.
        std::get<Members>(open.back().value).push_back({std::move(name), {}});
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const std::exception& fault) {
        constexpr std::size_t longestMessage = 200;
        const std::string_view message = fault.what();
        // The library's messages start with a bracketed code and a space. Without a space, `npos +
        // 1` wraps to 0 and the whole message is kept.
        const std::size_t afterCode = message.find(' ') + 1;
        result = Failure{std::string(message.substr(afterCode, longestMessage))};
        return false;
    }

    Result<Json> result;

private:
    bool Add(Json finished) {
        if (open.empty())
            result = std::move(finished);
        else if (open.back().IsArray())
            open.back().Append(std::move(finished));
        else
            std::get<Members>(open.back().value).back().value = std::move(finished);
        return true;
    }
    bool Open(Json container) {
        open.push_back(std::move(container));
        // The 64th open container still passes and the 65th fails, which bounds every recursion
        // over a parsed value.
        if (open.size() > deepestNesting) result = Failure{"nested too deeply"};
        return static_cast<bool>(result);
    }
    bool Close() {
        // The container has to leave the stack before `Add`, which would otherwise put it into
        // itself rather than its parent.
        Json finished = std::move(open.back());
        open.pop_back();
        return Add(std::move(finished));
    }

    std::vector<Json> open;
};

Result<Json> Json::Parse(std::string_view text) {
    Parser parser;
    nlohmann::json::sax_parse(text, &parser);
    return std::move(parser.result);
}

}  // namespace forecourt
