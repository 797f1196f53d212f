/*
 * Edits the one JSON value that a reply wraps; the setters return the reply itself so that calls
 * chain, and a refusal leaves by exception.
 */
#include "realm/core/Reply.h"

namespace realm {

Reply::Reply() : json_(engine::Json::object()) {}

Reply::Reply(std::initializer_list<Member> members) : Reply() {
    for (const Member& member : members) set(member.name, member.value);
}

Reply& Reply::set(std::string_view name, const Reply& value) {
    json_.set(name, value.json_);
    return *this;
}

Reply& Reply::setIn(std::string_view parent, std::string_view name, const Reply& value) {
    json_.edit(parent).set(name, value.json_);
    return *this;
}

Reply& Reply::merge(const Reply& other) {
    for (const auto& [name, value] : other.json_.members()) json_.set(name, value);
    return *this;
}

Reply& Reply::push(const Reply& item) {
    json_.push(item.json_);
    return *this;
}

// "result" goes in last, so the code wins over a "result" among the members.
Reply answer(int code, Reply members) { return members.set("result", code); }

void refuse(int code, Reply members) { throw Refusal(code, std::move(members)); }

}  // namespace realm
