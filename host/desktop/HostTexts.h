// The desktop host's own few texts, in the language that the game is played in.
#pragma once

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
};

const char* hostText(HostText text);

}  // namespace host
