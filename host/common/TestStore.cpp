/*
 * Builds a receipt whose signature repeats the random order id in the purchase JSON, so that the
 * two halves can be matched without a key.
 */
#include "host/common/TestStore.h"

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace host {

Receipt makeTestReceipt(const std::string& productId, const std::string& payload) {
    const std::string orderId = engine::format("TEST.{:016x}", engine::Random().next());
    const auto purchase =
        engine::Json::object({{"orderId", orderId}, {"productId", productId}, {"developerPayload", payload}});
    return {purchase.dump(), "test-store:" + orderId};
}

}  // namespace host
