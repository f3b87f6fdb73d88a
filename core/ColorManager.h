#pragma once
// Colours from hexadecimal text: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", the "#" optional, alpha last.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zodi {

// A colour as alpha, red, green and blue bytes.
struct ArgbColor {
    std::uint8_t A = 0;
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;

    // 0xAARRGGBB.
    [[nodiscard]] constexpr std::uint32_t ToUInt32() const {
        return (std::uint32_t{A} << 24) | (std::uint32_t{R} << 16) | (std::uint32_t{G} << 8) | std::uint32_t{B};
    }

    friend constexpr bool operator==(const ArgbColor&, const ArgbColor&) = default;
};

class ColorManager {
public:
    // Eight digits in the order red, green, blue, alpha; no text when the length is not 3, 4, 6 or 8
    // after an optional "#". The digits are not checked here and keep their case.
    [[nodiscard]] static std::optional<std::string> ToRgbaHex(std::string_view hex);

    // Throws InvalidArgumentException (parameter "hex") when the text is not a colour; the outputs are
    // then left untouched.
    static void FromHex(std::string_view hex, std::uint8_t& a, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b);
    [[nodiscard]] static ArgbColor FromHex(std::string_view hex);
};

} // namespace zodi
