/*
 * Fills the fields by cutting one comma-separated string from the host.
 */
#include "Classes/foundation/app/DeviceData.h"

#include "Classes/foundation/app/PlatformOperation.h"

namespace game {
namespace {

// From "model=A,Country=B" the key "model=" gives "A". The last value has no comma after it and
// runs to the end of the string.
std::string valueAfter(std::string_view info, std::string_view key) {
    const std::size_t at = info.find(key);
    if (at == std::string_view::npos) return {};
    info.remove_prefix(at + key.size());
    return std::string(info.substr(0, info.find(',')));
}

}  // namespace

DeviceData::DeviceData() {
    const std::string info = PlatformOperation::getDeviceInfo();
    appId = valueAfter(info, "appId=");
    model = valueAfter(info, "model=");
    systemVersion = valueAfter(info, "systemVersion=");
    deviceId = valueAfter(info, "deviceId=");
    appVersion = valueAfter(info, "appVersion=");
    country = valueAfter(info, "Country=");
}

}  // namespace game
