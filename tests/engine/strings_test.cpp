/*
 * Passes texts to BreakLines and compares each whole result, line breaks included.
 */
#include "engine/core/strings.h"

#include <gtest/gtest.h>

namespace pemmle {
namespace {

TEST(Strings, BreakLinesKeepsEachLineWithinItsWidth) {
    struct Case {
        std::string_view text;
        std::size_t width;
        std::string_view broken;
    };
    // Widths count characters, not bytes: "héé héé" fits into 7 although it takes 11 bytes in
    // UTF-8. A word wider than the limit stays whole.
    const Case cases[] = {
        {"one two three four", 9, "one two\nthree\nfour"},
        {"one two", 7, "one two"},
        {"first\n\nthird line here", 10, "first\n\nthird line\nhere"},
        {"see /a/very/long/path/to/settings.json now", 10, "see\n/a/very/long/path/to/settings.json\nnow"},
        {"  blanks   between  ", 20, "blanks between"},
        {"héé héé héé", 7, "héé héé\nhéé"},
        {"", 10, ""},
    };
    for (const Case& each : cases) EXPECT_EQ(BreakLines(each.text, each.width), each.broken) << each.text;
}

}  // namespace
}  // namespace pemmle
