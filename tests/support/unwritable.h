// Makes a folder and everything in it refuse writes, for root too, for as long as it lives: the immutable flag of
// chattr. It needs root and a file system that keeps the flag, so a test asks `Holds` and skips without it.
//
//     Unwritable frozen(game.DataFolder());
//     if (!frozen.Holds()) GTEST_SKIP() << Unwritable::kWhyNot;
#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

namespace pemmle {

class Unwritable {
public:
    static constexpr const char* kWhyNot =
        "chattr cannot make files immutable here: it needs root and ext4 or the like";

    explicit Unwritable(std::filesystem::path folder) : folder(std::move(folder)) { holds = Chattr("+i"); }
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;
    ~Unwritable() { Chattr("-i"); }

    bool Holds() const { return holds; }

private:
    bool Chattr(const char* flag) const {
        return std::system(fmt::format("chattr -R {} '{}' 2>/dev/null", flag, folder.string()).c_str()) == 0;
    }

    std::filesystem::path folder;
    bool holds = false;
};

}  // namespace pemmle
