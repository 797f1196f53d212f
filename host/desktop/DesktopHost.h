// The host's methods on a desktop, honest about what it lacks: a test store, sharing by clipboard, a panel in place
// of the web view, and no recorder.
#pragma once

#include <string>
#include <vector>

#include "host/Host.h"
#include "host/common/TestStore.h"
#include "host/desktop/Overlay.h"

namespace host {

class DesktopHost : public Host {
public:
    DesktopHost(Overlay& overlay, const std::string& deviceId, const std::string& country);
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

private:
    void offerStore();
    void offerSharing();
    void offerWebView();

    void askToExit(Text message, Text confirm, Text cancel);
    void askToBuy(Text productId, Text payload);
    void shareByClipboard(Text message);
    void showWebPanel();
    void openInBrowser(Text address);
    void showNotice(Text title, Text notice, Text detail, std::vector<Panel::Button> buttons);

    Overlay& overlay_;
    PurchaseStatus purchaseStatus_ = PurchaseStatus::Pending;
    Receipt receipt_;
    ShareStatus shareStatus_ = ShareStatus::Running;
    std::optional<engine::Rect> webArea_;
    std::string webAddress_;
};

}  // namespace host
