// A store that charges nothing. Anybody can make its receipts, so only a realm for trying the game may accept them.
#pragma once

#include <string>

namespace host {

struct Receipt {
    /// JSON with "orderId" (new each time), "productId" and "developerPayload".
    std::string purchase;
    /// "test-store:" and the order's id.
    std::string signature;
};

Receipt makeTestReceipt(const std::string& productId, const std::string& payload);

}  // namespace host
