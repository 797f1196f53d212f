// The device's identity, asked of the host once. A fact that the host leaves out is empty.
#pragma once

#include <string>

#include "Classes/foundation/Engine.h"

namespace game {

class DeviceData : public Singleton<DeviceData> {
public:
    DeviceData();

    std::string getDeviceId() const { return deviceId; }

    std::string appId;
    std::string model;
    std::string systemVersion;
    std::string deviceId;
    std::string appVersion;
    std::string country;
};

}  // namespace game
