/*
 * Turns return addresses into short, readable function names for the log. `GetStacksInfo` collects
 * the addresses and `CallerNames` names each one, asking the dynamic linker first and then the
 * program's own symbol table, which is read from disk once. Whatever name is found is demangled
 * and shortened. `GetStackInfo` takes a cheaper path: it only trims the signature that the
 * compiler recorded for the caller.
 */
#include "framework/logging/call_stack.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/core/strings.h"

namespace pemmle::LoggerHelper {
namespace {

/// The functions in the program's own symbol table. The dynamic linker only knows those that a program exports, which
/// ours are not.
class ProgramSymbols {
public:
    static const ProgramSymbols& Instance() {
        // Read at the first lookup and kept until the program exits, so the views that `NameAt`
        // returns stay valid.
        static const ProgramSymbols symbols;
        return symbols;
    }

    /// The mangled name of the function at that address, given where the program was loaded; empty when unknown.
    std::string_view NameAt(std::uintptr_t address, std::uintptr_t loadedAt) const {
        // In a relocatable program the symbol values count from the load address: loaded at
        // 0x10000, the address 0x11234 is looked up as 0x1234. Otherwise they are addresses
        // already.
        const std::uintptr_t value = relocatable ? address - loadedAt : address;
        // Finds the first function that starts after the value, so the one before it is the
        // candidate. With functions at 0x100 to 0x120 and 0x200 to 0x240, the value 0x110 gives
        // the first, while 0x130 lies in the gap and gives nothing.
        auto after = std::ranges::upper_bound(functions, value, {}, &Function::start);
        if (after == functions.begin() || value >= std::prev(after)->end) return {};
        return names.c_str() + std::prev(after)->name;
    }

private:
    struct Function {
        std::uintptr_t start;
        // The first address past the function.
        std::uintptr_t end;
        // An offset into `names`, where the text ends at a zero byte.
        std::size_t name;
    };

    // Fills `into` with raw bytes, so `T` has to be laid out as in the file. False when fewer than
    // `count` items could be read.
    template <class T>
    static bool ReadAt(std::ifstream& file, std::uint64_t offset, T* into, std::size_t count) {
        file.seekg(static_cast<std::streamoff>(offset));
        return static_cast<bool>(
            file.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count * sizeof(T))));
    }

    // Each early return leaves `functions` empty, and `NameAt` then finds nothing.
    ProgramSymbols() {
        std::ifstream file("/proc/self/exe", std::ios::binary);
        Elf64_Ehdr header{};
        if (!ReadAt(file, 0, &header, 1) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
            header.e_ident[EI_CLASS] != ELFCLASS64) {
            return;
        }
        relocatable = header.e_type == ET_DYN;
        std::vector<Elf64_Shdr> sections(header.e_shnum);
        if (!ReadAt(file, header.e_shoff, sections.data(), sections.size())) return;
        // An installed program has had its table stripped, and its frames read as offsets.
        auto table = std::ranges::find(sections, Elf64_Word{SHT_SYMTAB}, &Elf64_Shdr::sh_type);
        // The symbol table's `sh_link` is the index of the section that holds its names. It is
        // checked because it is used as an index below.
        if (table == sections.end() || table->sh_link >= sections.size()) return;

        const Elf64_Shdr& strings = sections[table->sh_link];
        std::vector<Elf64_Sym> symbols(table->sh_size / sizeof(Elf64_Sym));
        names.resize(strings.sh_size);
        if (!ReadAt(file, strings.sh_offset, names.data(), names.size()) ||
            !ReadAt(file, table->sh_offset, symbols.data(), symbols.size())) {
            names.clear();
            return;
        }
        names.push_back('\0');
        for (const Elf64_Sym& symbol : symbols) {
            // Skips data, functions that are only imported, which have no address here, and names
            // that would start outside the string table.
            if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_value == 0 || symbol.st_name >= names.size()) {
                continue;
            }
            // A symbol of size 0 counts as one byte long, so that at least its first address is
            // found.
            functions.push_back(
                {symbol.st_value, symbol.st_value + std::max<std::uint64_t>(symbol.st_size, 1), symbol.st_name});
        }
        // The binary search in `NameAt` needs this order.
        std::ranges::sort(functions, {}, &Function::start);
    }

    std::string names;
    std::vector<Function> functions;
    bool relocatable = false;
};

// A name that cannot be demangled comes back unchanged. The demangler allocates its result with
// `malloc`, hence `std::free`.
std::string Demangled(std::string_view mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(std::string(mangled).c_str(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// Where the program itself is loaded, found by asking for the module that contains this very
// function.
const void* ProgramBase() {
    static const void* base = [] {
        Dl_info program{};
        return dladdr(reinterpret_cast<void*>(&ProgramBase), &program) != 0 ? program.dli_fbase : nullptr;
    }();
    return base;
}

/// A return address points past its call, which may be the first byte of the next function.
std::string NameOfCall(void* returnAddress) {
    const auto address = reinterpret_cast<std::uintptr_t>(returnAddress) - 1;
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(address), &library) == 0 || !library.dli_fname) {
        return fmt::format("{:#x}", address);
    }
    const auto loadedAt = reinterpret_cast<std::uintptr_t>(library.dli_fbase);
    std::string_view mangled = library.dli_sname ? library.dli_sname : "";
    // Only for frames of the program: an address in a library would be matched against the wrong
    // table.
    if (mangled.empty() && library.dli_fbase == ProgramBase())
        mangled = ProgramSymbols::Instance().NameAt(address, loadedAt);
    if (!mangled.empty()) return ShortFunctionName(Demangled(mangled));
    return fmt::format("{}+{:#x}", std::filesystem::path(library.dli_fname).filename().string(), address - loadedAt);
}

// Expects shortened names. The dot matters: "Log.Error" is a logging function,
// "LogFileWriter.WriteLog" is not.
bool IsLoggingFunction(std::string_view name) {
    return name.starts_with("Log.") || name.starts_with("LoggerHelper.");
}

/// The symbols that may follow "operator" in an operator's name.
bool IsOperatorSymbol(char c) {
    return std::strchr("<>=!+-*/%&|^~[],", c) != nullptr;
}

}  // namespace

// Works by stages. "bool pemmle::Cell::operator<(int) const" loses the namespace, then the
// brackets, which leaves "bool Cell::operator< const", then the qualifier and the return type, and
// ends as "Cell.operator<".
std::string ShortFunctionName(std::string_view demangled) {
    std::string name = ReplaceAll(ReplaceAll(demangled, "(anonymous namespace)::", ""), "pemmle::", "");
    // A lambda, or an object that is called.
    name = ReplaceAll(name, "::operator()", "");

    // Leave out what is in brackets: template arguments, parameters and tags such as "[abi:cxx11]".
    std::string outside;
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Copied whole before brackets are counted, since the sign in "operator<" would open a
        // bracket that nothing closes and swallow the rest.
        if (depth == 0 && std::string_view(name).substr(i).starts_with("operator")) {
            std::size_t end = i + std::strlen("operator");
            while (end < name.size() && IsOperatorSymbol(name[end])) ++end;
            outside += name.substr(i, end - i);
            // The loop's own step then lands on `end`.
            i = end - 1;
            continue;
        }
        const char c = name[i];
        if (c == '<' || c == '(' || c == '[') {
            ++depth;
        } else if (c == '>' || c == ')' || c == ']') {
            // Held at 0, because below it the text that follows would no longer count as outside.
            depth = std::max(depth - 1, 0);
        } else if (depth == 0) {
            outside += c;
        }
    }
    std::string_view text = Trim(outside);
    for (std::string_view qualifier : {" const", " volatile", " &&", " &"}) {
        if (text.ends_with(qualifier)) text.remove_suffix(qualifier.size());
    }
    // What is left before the last space is the return type.
    if (std::size_t space = text.rfind(' '); space != text.npos) text.remove_prefix(space + 1);
    return ReplaceAll(text, "::", ".");
}

std::string CallerNames(std::span<void* const> callers) {
    std::string text;
    bool fromCaller = false;
    for (void* caller : callers) {
        const std::string name = NameOfCall(caller);
        // Once set, this stays set, so a logging function further out is kept. Of "Log.Error",
        // "Pan.Load" and "Log.Info", the last two are listed.
        fromCaller = fromCaller || !IsLoggingFunction(name);
        if (fromCaller) text += name + '\n';
    }
    return text;
}

// Kept out of line so that it has a frame of its own, which `kOwnFrames` counts on.
[[gnu::noinline]] std::string GetStacksInfo() {
    constexpr int kMostFrames = 128;
    // A deeper stack loses its outermost frames.
    constexpr int kOwnFrames = 2;
    void* frames[kMostFrames];
    const int count = backtrace(frames, kMostFrames);
    // Of five frames the last three are named. With two or fewer the span would have nothing to
    // hold or end before it starts.
    return count > kOwnFrames ? CallerNames(std::span(frames + kOwnFrames, frames + count)) : "";
}

std::string GetStackInfo(std::source_location where) {
    // From "void pemmle::(anonymous namespace)::Pan::Load(int)" to its last two names.
    std::string signature = ReplaceAll(where.function_name(), "(anonymous namespace)::", "");
    signature = signature.substr(0, signature.find('('));
    // Drops the return type with any pointer or reference mark. When there is none, `npos + 1` is
    // 0 and nothing is erased.
    signature.erase(0, signature.find_last_of(" *&") + 1);
    std::vector<std::string> names = Split(ReplaceAll(signature, "::", "."), '.');
    // A name without a qualifier leaves the first part empty, as in ".main(): ".
    return fmt::format("{}.{}(): ", names.size() > 1 ? names[names.size() - 2] : "", names.back());
}

}  // namespace pemmle::LoggerHelper
