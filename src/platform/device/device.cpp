/*
 * Describes the machine from preferences, settings and the system's own name, and passes addresses
 * out through a signal. Opening an address only filters and emits it; a process starts when the
 * desktop opener is called, as a listener or directly.
 */
#include "platform/device/device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/core/crypto.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/storage/prefs.h"

namespace pemmle::Device {

std::string Id() {
    constexpr char kKey[] = "device.id";
    // An empty stored text counts as none. The format pads with zeros, so 255 becomes
    // 00000000000000ff.
    if (Prefs::GetString(kKey).empty()) Prefs::SetString(kKey, fmt::format("{:016x}", Random::Bits()));
    return Prefs::GetString(kKey);
}

std::string AdvertisingId() {
    // Derived from the stored identifier, so it needs no key of its own and changes only when that
    // does.
    std::string id = Crypto::Md5Hex("advertising " + Id());
    // Each position allows for the dashes already inserted: 32 digits become groups of 8, 4, 4, 4
    // and 12.
    for (int dash : {8, 13, 18, 23}) id.insert(dash, "-");
    return id;
}

std::string Model() {
    return Settings::GetString("device.model", "Desktop");
}

std::string OperatingSystem() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.machine) : "Unknown";
}

std::string Language() {
    return "English";
}

std::string Country() {
    return Settings::GetString("device.country", "US");
}

void Open(const std::string& address) {
    if (address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:")) {
        Opened()(address);
    } else {
        Log::Warning("Not a web or mail address: {}", address);
    }
}

Signal<const std::string&>& Opened() {
    static Signal<const std::string&> opened;
    return opened;
}

// The detached thread waits for the child, which would otherwise stay a zombie after it exits.
void StartDesktopOpener(const std::string& address) {
    std::string program = Settings::GetString("device.opener", "xdg-open");
    std::string argument = address;
    // No shell is involved, so the address arrives as one argument whatever characters it holds.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error comes back as the result, not in errno.
    if (int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        return Log::Warning("Could not start {}: {}", program, std::strerror(error));
    }
    // An opener may run for as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace pemmle::Device
