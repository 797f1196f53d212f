/*
 * Splits a form-encoded body into decoded names and values, and reads them as text, numbers or id
 * lists. The typed readers go through `wholeNumber`, so a missing value, which reads as empty
 * text, is refused like a malformed one.
 */
#include "realm/core/Form.h"

#include <charconv>
#include <limits>
#include <set>

#include "engine/core/Text.h"
#include "realm/core/Reply.h"

namespace realm {
namespace {

std::string decode(std::string_view encoded) {
    std::string bytes;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        const std::string_view digits = encoded.substr(at + 1, 2);
        unsigned char byte = 0;
        // Both digits must be used up: "%41" becomes "A", while "%4g" and a trailing "%4" stay as
        // they are.
        if (encoded[at] == '%' && digits.size() == 2 &&
            std::from_chars(digits.begin(), digits.end(), byte, 16).ptr == digits.end()) {
            bytes += static_cast<char>(byte);
            at += digits.size();
        } else {
            bytes += encoded[at] == '+' ? ' ' : encoded[at];
        }
    }
    // Done on the whole text, because one character may span several escapes, as in "%C3%A9".
    return engine::encodeUtf8(engine::decodeUtf8(bytes));
}

}  // namespace

std::int64_t wholeNumber(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Refuses "", "12a", "+5" and numbers beyond 64 bits; "-5" passes.
    require(error == std::errc() && end == text.end());
    return number;
}

Form::Form(std::string_view body) {
    // Split before decoding, so an escaped "&" or "=" stays within its value. Only the first "="
    // divides, and the last of several equal names wins.
    for (const std::string& pair : engine::split(body, '&')) {
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos) pairs_[decode(pair.substr(0, equals))] = decode(pair.substr(equals + 1));
    }
}

bool Form::has(std::string_view name) const { return pairs_.contains(name); }

const std::string& Form::text(std::string_view name) const {
    static const std::string kMissing;
    const auto found = pairs_.find(name);
    return found == pairs_.end() ? kMissing : found->second;
}

int Form::integer(std::string_view name) const {
    return integer(name, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int Form::integer(std::string_view name, int low, int high) const {
    // Read in 64 bits, so 3,000,000,000 fails the range check instead of wrapping.
    const std::int64_t number = wholeNumber(text(name));
    require(number >= low && number <= high);
    return static_cast<int>(number);
}

Id Form::id(std::string_view name) const { return wholeNumber(text(name)); }

std::vector<Id> Form::ids(std::string_view name) const {
    std::vector<Id> list;
    std::set<Id> seen;
    for (const std::string& item : engine::split(text(name), ',')) {
        list.push_back(wholeNumber(item));
        require(seen.insert(list.back()).second);
    }
    return list;
}

}  // namespace realm
