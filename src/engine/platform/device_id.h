/// A stable identifier of this device, which reveals nothing of the machine it was made from.
#pragma once

#include <string>

namespace cog {

/// 32 lower-case hexadecimal digits, the same in every run on the same device.
const std::string& DeviceId();

}  // namespace cog
