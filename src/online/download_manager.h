// Runs downloads and posts, a few at a time.
#pragma once

#include "framework/engine/module.h"

namespace pemmle {

class DownloadManager : public IModule {};  // TODO(online)

}  // namespace pemmle
