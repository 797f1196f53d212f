// A host that has every method, notes the calls (but not the polls), and answers what a test tells it to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/Host.h"

namespace support {

/// Its functions may be replaced at any time, and emptied to play a host that lacks them.
class TestHost : public host::Host {
public:
    TestHost();
    TestHost(const TestHost&) = delete;

    int callCount(std::string_view method) const;
    /// The arguments of the latest such call, joined by "|"; empty when there was none.
    std::string lastCall(std::string_view method) const;

    // What it answers.
    std::string deviceId = "test";
    std::string country = "US";
    host::PurchaseStatus purchaseStatus = host::PurchaseStatus::Pending;
    /// What sellPrudect turns `purchaseStatus` into. It also makes a `purchase` and `signature` that the realm takes.
    host::PurchaseStatus purchaseOutcome = host::PurchaseStatus::Consumed;
    std::string purchase;
    std::string signature;
    host::ShareStatus shareStatus = host::ShareStatus::Shared;
    bool canRecord = true;
    /// Follows startRecording and stopRecording.
    int recordingStatus = 1;
    bool recordingPaused = false;

private:
    struct Call {
        std::string method;
        std::string arguments;
    };

    void note(std::string method, const std::vector<std::string>& arguments = {});

    std::vector<Call> calls_;
};

}  // namespace support
