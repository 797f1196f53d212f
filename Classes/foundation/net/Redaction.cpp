/*
 * Blanks secret values in text meant for the log. redactedBody cuts a form body at each "&" and
 * compares the start of each pair, while redactedReply searches the raw text without parsing it,
 * so a reply that is cut short can be handled too.
 */
#include "Classes/foundation/net/Redaction.h"

#include <algorithm>

#include "Classes/foundation/Engine.h"

namespace game {
namespace {

constexpr std::string_view kSecretPairs[] = {"password=", "pwd=", "oldpwd=", "newpwd=", "repwd=", "key="};
constexpr std::string_view kSecretMembers[] = {"\"key\"", "\"pwd\""};
constexpr std::string_view kBlanks = " \t\r\n";

/// The position after the value that starts at `start`; the end of the text when it is cut short.
std::size_t endOfValue(std::string_view text, std::size_t start) {
    if (text[start] != '"') return std::min(text.find_first_of(",}", start), text.size());
    // A backslash skips the character after it, so an escaped quote does not end the value.
    for (std::size_t at = start + 1; at < text.size(); at += text[at] == '\\' ? 2 : 1) {
        if (text[at] == '"') return at + 1;
    }
    return text.size();
}

}  // namespace

std::string redactedBody(std::string_view body) {
    std::vector<std::string> pairs = split(body, '&');
    for (std::string& pair : pairs) {
        for (const std::string_view secret : kSecretPairs) {
            // Keeps the key and the "=": "pwd=abc&id=3" becomes "pwd=&id=3".
            if (pair.starts_with(secret)) pair = secret;
        }
    }
    return join(pairs, "&");
}

std::string redactedReply(std::string_view reply) {
    std::string text(reply);
    for (const std::string_view name : kSecretMembers) {
        for (std::size_t at = 0; (at = text.find(name, at)) != std::string::npos;) {
            at += name.size();
            const std::size_t colon = text.find_first_not_of(kBlanks, at);
            // Without a colon behind it the match is a value and not a member's name, so it stays.
            if (colon == std::string::npos || text[colon] != ':') continue;
            const std::size_t value = text.find_first_not_of(kBlanks, colon + 1);
            if (value != std::string::npos) text.replace(value, endOfValue(text, value) - value, "\"\"");
        }
    }
    return text;
}

}  // namespace game
