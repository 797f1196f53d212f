/*
 * Encodes values for a form body: "a b&c" under the key k becomes "k=a+b%26c". Keys are written as
 * they are, so they must not contain reserved characters.
 */
#include "Classes/foundation/net/FormBody.h"

#include "Classes/foundation/Engine.h"

namespace game {
namespace {

bool travelsUnchanged(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '*';
}

}  // namespace

// The commas are encoded later with the rest, so the items 1 and 2 travel as "1%2C2".
FormValue::FormValue(const std::vector<std::string>& items) : text(join(items, ",")) {}

std::string formBody(const std::vector<FormPair>& pairs) {
    std::string body;
    for (const auto& [key, value] : pairs) {
        if (!body.empty()) body += '&';
        body += key + '=';
        for (const char c : value.text) {
            if (travelsUnchanged(c)) {
                body += c;
            } else {
                // The cast keeps bytes above 127 from turning negative where char is signed: 0xC3
                // gives "%C3".
                body += c == ' ' ? "+" : format("%{:02X}", static_cast<unsigned char>(c));
            }
        }
    }
    return body;
}

}  // namespace game
