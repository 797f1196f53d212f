/*
 * Files endpoints and migrations under their name or number, and throws on a duplicate instead of
 * dropping either one unnoticed.
 */
#include "realm/core/Rules.h"

#include <stdexcept>
#include <string>

namespace realm {

Endpoint& Rules::endpoint(const std::string& name, Handler handler) {
    const auto [entry, fresh] = endpoints.emplace(name, Endpoint{std::move(handler)});
    if (!fresh) throw std::logic_error("The endpoint " + name + " is installed twice.");
    // Map entries do not move, so the caller can go on setting fields through this reference while
    // others are added.
    return entry->second;
}

void Rules::migration(int number, std::string sql) {
    if (!migrations.emplace(number, std::move(sql)).second) {
        throw std::logic_error("The migration " + std::to_string(number) + " is installed twice.");
    }
}

Endpoint& Rules::openEndpoint(const std::string& name, Handler handler) {
    Endpoint& added = endpoint(name, std::move(handler));
    added.open = true;
    return added;
}

}  // namespace realm
