#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace realm {

/// A reply, or any part of one, in the client's form: whole numbers become decimal strings and booleans stay booleans.
///
///     Reply{{"gold", 120}, {"first", true}, {"award", {{"day", 1}}}}
///     // {"award":{"day":"1"},"first":true,"gold":"120"}
class Reply {
public:
    struct Member;

    /// An empty object.
    Reply();
    Reply(std::initializer_list<Member> members);
    template <std::integral Integer>
    Reply(Integer number) : json_(std::to_string(number)) {}
    Reply(bool truth) : json_(truth) {}
    Reply(std::string text) : json_(std::move(text)) {}
    Reply(std::string_view text) : json_(text) {}
    Reply(const char* text) : json_(text) {}
    /// Taken as it stands.
    Reply(engine::Json json) : json_(std::move(json)) {}

    /// A JSON integer, for the few members that are one.
    static Reply integer(std::int64_t number) { return engine::Json(number); }
    /// "1" or "0".
    static Reply flag(bool truth) { return truth ? 1 : 0; }
    static Reply list() { return engine::Json::array(); }
    /// An array of what `describe` makes of each item.
    template <class Range, class Describe>
    static Reply list(Range&& items, Describe describe) {
        Reply result = list();
        for (auto&& item : items) result.push(std::invoke(describe, item));
        return result;
    }

    Reply& set(std::string_view name, const Reply& value);
    /// Sets a member of the object `parent`.
    Reply& setIn(std::string_view parent, std::string_view name, const Reply& value);
    /// Sets every member of `other`.
    Reply& merge(const Reply& other);
    Reply& push(const Reply& item);

    const engine::Json& json() const { return json_; }

private:
    engine::Json json_;
};

struct Reply::Member {
    std::string_view name;
    Reply value;
};

/// The "result" codes that most endpoints share. 3 is missing on purpose: it traps the player in a retry box.
namespace result {
constexpr int kNoSession = 1;
constexpr int kOk = 2;
constexpr int kSuperseded = 4;
/// No screen knows this code, so each shows its general notice. For what an honest client never asks.
constexpr int kRefused = 99;
}  // namespace result

/// `members` and "result".
Reply answer(int code, Reply members = {});
inline Reply ok(Reply members = {}) { return answer(result::kOk, std::move(members)); }

/// Ends a request or a chat command, and undoes everything that it changed.
struct Refusal : std::exception {
    Refusal(int code, Reply members) : code(code), members(std::move(members)) {}
    const char* what() const noexcept override { return "refused by the realm's rules"; }

    int code;
    Reply members;
};

[[noreturn]] void refuse(int code = result::kRefused, Reply members = {});
/// Refuses unless the condition holds. Inline, so that the analyzer sees that it does not return when it fails.
inline void require(bool condition, int code = result::kRefused) {
    if (!condition) refuse(code);
}

}  // namespace realm
