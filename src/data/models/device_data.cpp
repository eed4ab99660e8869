#include "data/models/device_data.h"

#include "online/platform_util.h"

namespace pemmle {

void DeviceData::Initilize() {
    if (DeviceId().empty()) DeviceId = PlatformUtil::GetDeviceId();
}

}  // namespace pemmle
