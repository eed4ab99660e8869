// Says where a log entry comes from.
#pragma once

#include <source_location>
#include <span>
#include <string>
#include <string_view>

namespace pemmle::LoggerHelper {

/// The call stack, one frame a line, without this function and the logging function that calls it. Each frame reads
/// as in `CallerNames`.
std::string GetStacksInfo();

/// "Class.Method(): ". A logging function names its own caller by taking a `where` in the same way and passing it on.
std::string GetStackInfo(std::source_location where = std::source_location::current());

/// The functions that return addresses lie in, one a line, such as "BaseGame.AnswerCheckQueue", from the first that is
/// not a logging function's own. A function that neither the program's symbol table nor its library names reads as
/// its file and offset, "pemmle+0x1a2b3c", which `addr2line` reads.
std::string CallerNames(std::span<void* const> callers);

/// A demangled name without the namespace of the game, its parameters, template arguments and return type:
/// "void pemmle::Pan::Load<int>(int) const" reads "Pan.Load".
std::string ShortFunctionName(std::string_view demangled);

}  // namespace pemmle::LoggerHelper
