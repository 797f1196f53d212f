// Places the host's web view over the game.
#pragma once

#include <string>

#include "Classes/foundation/Engine.h"

namespace game {

/// It shows http and https addresses only.
class WebViewBridge : public Ref {
public:
    static Ptr<WebViewBridge> create() { return make<WebViewBridge>(); }

    /// The numbers are pixels of the frame, y from the top, and are cut to whole ones.
    void showWebView(const std::string& address, float x, float y, float width, float height);
    void updateURL(const std::string& address);
    void removeWebView();
};

}  // namespace game
