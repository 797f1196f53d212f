// The desktop host's own few texts, in the language that the game is played in.
#pragma once

#include <string_view>

namespace host {

enum class HostText {
    StoreTitle,
    StoreNotice,
    Buy,
    Cancel,
    ShareTitle,
    ShareNotice,
    Ok,
    WebTitle,
    WebNotice,
    OpenBrowser,
    NoBrowser,
    PortTaken,
    RealmAlone,
};

/// In the language of the game.
const char* hostText(HostText text);
/// Before the game has started, in the language of a country.
const char* hostText(HostText text, std::string_view country);

}  // namespace host
