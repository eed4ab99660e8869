// Which shipped layouts are pieces of others, for the tests that go through every layout.
#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/layout/layout.h"

namespace pemmle {

/// A piece is whole only where it is used, with its parameters and its surroundings, and is met there.
inline bool IsLayoutPiece(const AssetFile& file) {
    static const std::string allLayouts = [] {
        std::string text;
        for (const AssetFile& each : Assets::List<Layout>()) text += each.Read();
        for (const AssetFile& each : Assets::List<SceneLayout>()) text += each.Read();
        return text;
    }();
    return file.Read().find("<param ") != std::string::npos ||
           allLayouts.find(fmt::format("use=\"{}\"", file.name)) != std::string::npos;
}

}  // namespace pemmle
