// The symbols shown beside store prices. Those in right-to-left scripts are written as escapes.
#include <algorithm>

#include "engine/core/log.h"
#include "framework/utils/x_utils.h"

namespace pemmle::XUtils {
namespace {

// One row of the table. Both views point at string literals, which last as long as the program.
// Some symbols end in a space or a right-to-left mark; these belong to the text and are returned
// with it. A symbol does not identify its currency, as several codes share "$".
struct Currency {
    std::string_view code;
    std::string_view symbol;
};

// clang-format off
constexpr Currency kCurrencies[] = {
    {"AED", "\u062F.\u0625.\u200F"}, {"AFN", "\u060B "}, {"ALL", "Lek"}, {"AMD", "դր."},
    {"ARS", "$"}, {"AUD", "$"}, {"AZN", "man."}, {"BAM", "KM"},
    {"BDT", "৳"}, {"BGN", "лв."}, {"BHD", "\u062F.\u0628.\u200F "}, {"BND", "$"},
    {"BOB", "$b"}, {"BRL", "R$"}, {"BYR", "р."}, {"BZD", "BZ$"},
    {"CAD", "$"}, {"CHF", "fr."}, {"CLP", "$"}, {"CNY", "¥"},
    {"COP", "$"}, {"CRC", "₡"}, {"CSD", "Din."}, {"CZK", "Kč"},
    {"DKK", "kr."}, {"DOP", "RD$"}, {"DZD", "DZD"}, {"EEK", "kr"},
    {"EGP", "\u062C.\u0645.\u200F "}, {"ETB", "ETB"}, {"EUR", "€"}, {"GBP", "£"},
    {"GEL", "Lari"}, {"GTQ", "Q"}, {"HKD", "HK$"}, {"HNL", "L."},
    {"HRK", "kn"}, {"HUF", "Ft"}, {"IDR", "Rp"}, {"ILS", "₪"},
    {"INR", "रु"}, {"IQD", "\u062F.\u0639.\u200F "}, {"IRR", "\u0631\u064A\u0627\u0644 "}, {"ISK", "kr."},
    {"JMD", "J$"}, {"JOD", "\u062F.\u0627.\u200F "}, {"JPY", "¥"}, {"KES", "S"},
    {"KGS", "сом"}, {"KHR", "៛"}, {"KRW", "₩"}, {"KWD", "\u062F.\u0643.\u200F "},
    {"KZT", "Т"}, {"LAK", "₭"}, {"LBP", "\u0644.\u0644.\u200F "}, {"LKR", "රු."},
    {"LTL", "Lt"}, {"LVL", "Ls"}, {"LYD", "\u062F.\u0644.\u200F "}, {"MAD", "\u062F.\u0645.\u200F "},
    {"MKD", "ден."}, {"MNT", "₮"}, {"MOP", "MOP$"}, {"MVR", "\u0783."},
    {"MXN", "$"}, {"MYR", "RM"}, {"NIO", "N"}, {"NOK", "kr"},
    {"NPR", "रु"}, {"NZD", "$"}, {"OMR", "\u0631.\u0639.\u200F "}, {"PAB", "B/."},
    {"PEN", "S/."}, {"PHP", "PhP"}, {"PKR", "Rs"}, {"PLN", "zł"},
    {"PYG", "Gs"}, {"QAR", "\u0631.\u0642.\u200F "}, {"RON", "lei"}, {"RSD", "Din."},
    {"RUB", "р."}, {"RWF", "RWF"}, {"SAR", "\u0631.\u0633.\u200F "}, {"SEK", "kr"},
    {"SGD", "$"}, {"SYP", "\u0644.\u0633.\u200F "}, {"THB", "฿"}, {"TJS", "т.р."},
    {"TMT", "m."}, {"TND", "\u062F.\u062A.\u200F "}, {"TRY", "TL"}, {"TTD", "TT$"},
    {"TWD", "NT$"}, {"UAH", "₴"}, {"USD", "$"}, {"UYU", "$U"},
    {"UZS", "so'm"}, {"VEF", "Bs. F."}, {"VND", "₫"}, {"XOF", "XOF"},
    {"YER", "\u0631.\u064A.\u200F "}, {"ZAR", "R"}, {"ZWL", "Z$"},
};
// clang-format on

}  // namespace

// Compares codes exactly, so "usd" does not find "USD". The scan runs from the start of the table,
// so the rows need no particular order, and if a code were listed twice the first row would win.
std::string GetCurrencySymbol(std::string_view currencyCode) {
    const Currency* found = std::ranges::find(kCurrencies, currencyCode, &Currency::code);
    if (found != std::end(kCurrencies)) return std::string(found->symbol);
    Log::Info("Code : {} Result: not found!", currencyCode);
    // An unknown or empty code still gets a symbol, so the caller can print the result without a
    // test. It cannot tell from the result whether the code was found, since "USD" gives the same
    // text.
    return "$";
}

}  // namespace pemmle::XUtils
