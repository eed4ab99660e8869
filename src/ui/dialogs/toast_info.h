// A request for a toast: a line of text that shows for a moment.
#pragma once

#include <string>

namespace pemmle {

enum class ToastPositionEnum { high, middle, low, verylow };

struct ToastInfo {
    static constexpr float kUsualTime = 1.2f;

    std::string message;
    ToastPositionEnum positionEnum = ToastPositionEnum::low;
    float time = kUsualTime;  ///< seconds until it fades out
    float scale = 1;
};

}  // namespace pemmle
