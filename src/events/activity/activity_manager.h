// Opens and closes the timed activities.
#pragma once

#include "framework/runtime/singleton.h"

namespace pemmle {

// TODO(events)
class ActivityManager : public Singleton<ActivityManager> {
public:
    void Init() override {}
    /// Every frame.
    void OnTimer() {}
};

}  // namespace pemmle
