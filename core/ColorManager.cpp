/*
 * Reads colours in two steps: ToRgbaHex brings the accepted lengths to eight characters, then
 * ParseHex32 turns them into one number whose bytes become the channels. Both report failure as an
 * empty optional, which FromHex turns into an exception.
 */
#include "core/ColorManager.h"

#include "core/Errors.h"

namespace zodi {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Unsigned 32-bit hexadecimal number, white space allowed around it, no sign or "0x".
std::optional<std::uint32_t> ParseHex32(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so value is at most 0xFFFFFFFF before the next multiplication
        // and the 64-bit arithmetic cannot wrap.
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

std::optional<std::string> ColorManager::ToRgbaHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#')
        hex.remove_prefix(1);
    switch (hex.size()) {
    case 8: return std::string(hex);
    case 6: return std::string(hex) + "FF";
    case 3:
    case 4: {
        // Short forms repeat each digit: "1af" becomes "11aaff", then gets "FF" as opaque alpha.
        std::string doubled;
        for (const char c : hex)
            doubled.append(2, c);
        if (hex.size() == 3)
            doubled += "FF";
        return doubled;
    }
    default: return std::nullopt;
    }
}

void ColorManager::FromHex(std::string_view hex, std::uint8_t& a, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    // A wrong length ("12345") and a non-hex digit ("GGG") both end as an empty v and share one
    // exception.
    const auto rgba = ToRgbaHex(hex);
    const auto v = rgba ? ParseHex32(*rgba) : std::nullopt;
    if (!v)
        throw InvalidArgumentException("Hexadecimal string is not in the correct format.", "hex");
    // Red is the top byte and alpha the lowest; the casts keep the low eight bits. "80FF0040"
    // gives r = 128, g = 255, b = 0, a = 64.
    r = static_cast<std::uint8_t>(*v >> 24);
    g = static_cast<std::uint8_t>(*v >> 16);
    b = static_cast<std::uint8_t>(*v >> 8);
    a = static_cast<std::uint8_t>(*v);
}

ArgbColor ColorManager::FromHex(std::string_view hex) {
    ArgbColor color;
    FromHex(hex, color.A, color.R, color.G, color.B);
    return color;
}

} // namespace zodi
