// Says where a log entry comes from.
#pragma once

#include <source_location>
#include <string>

namespace pemmle::LoggerHelper {

/// The call stack, one frame a line, without this function and the logging function that calls it. A frame that the
/// program exports no name for is an offset, which `addr2line` reads.
std::string GetStacksInfo();

/// "Class.Method(): ". A logging function names its own caller by taking a `where` in the same way and passing it on.
std::string GetStackInfo(std::source_location where = std::source_location::current());

}  // namespace pemmle::LoggerHelper
