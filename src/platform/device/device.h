// The machine that the game runs on: what it is called, and its way to the browser and the mail program.
#pragma once

#include <string>

#include "engine/core/action.h"

namespace pemmle::Device {

/// Sixteen hexadecimal digits, drawn on first use and then stored.
std::string Id();
/// As stable, in the form of a UUID.
std::string AdvertisingId();

std::string Model();
std::string OperatingSystem();
/// The game is in English only; the country is the setting "device.country".
std::string Language();
std::string Country();

/// Hands a web or mail address to the desktop. Anything else is refused.
void Open(const std::string& address);
/// Every address that `Open` accepts. Nothing is started unless `StartDesktopOpener` listens, which in tests it
/// doesn't.
Signal<const std::string&>& Opened();
void StartDesktopOpener(const std::string& address);

}  // namespace pemmle::Device
