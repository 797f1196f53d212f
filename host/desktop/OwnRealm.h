// The realm that the game runs inside itself when it is given no server.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "realm/Realm.h"

namespace host {

/// Starts it in `realm`. A port that another program holds throws std::runtime_error that says what to do, in the
/// language of `country`.
void startOwnRealm(std::optional<realm::Realm>& realm, realm::Options options, std::string_view country);

}  // namespace host
