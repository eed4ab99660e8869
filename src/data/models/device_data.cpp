#include "data/models/device_data.h"

#include "online/platform_util.h"

namespace pemmle {

void DeviceData::Initialize() {
    if (DeviceId().empty()) DeviceId = PlatformUtil::GetDeviceId();
}

}  // namespace pemmle
