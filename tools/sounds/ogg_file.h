// Clips to and from Ogg Vorbis files. Both functions throw when they fail.
#pragma once

#include <filesystem>

#include "clip.h"

namespace pemmle::sounds {

void WriteOgg(const std::filesystem::path& path, const Clip& clip);
Clip ReadOgg(const std::filesystem::path& path);

}  // namespace pemmle::sounds
