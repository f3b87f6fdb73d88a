/*
 * Checks how colour texts of 3, 4, 6 or 8 characters, with or without a leading #, become
 * channels. Normalising doubles the digits of short forms and appends FF when alpha is missing,
 * judging the text by its length alone; parsing then rejects what is not hexadecimal. The text
 * carries alpha last, while the packed value carries it first.
 */
#include "core/ColorManager.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "core/Errors.h"

namespace zodi {
namespace {

struct ColorCase {
    const char* Text;
    const char* Normalised;
    int A, R, G, B;
};

class ColorManagerParses : public testing::TestWithParam<ColorCase> {};

TEST_P(ColorManagerParses, IntoChannelsWithAlphaLast) {
    const auto& c = GetParam();
    EXPECT_EQ(ColorManager::ToRgbaHex(c.Text), std::optional<std::string>(c.Normalised));

    // No row expects a 1, so a channel left unwritten would show.
    std::uint8_t a = 1, r = 1, g = 1, b = 1;
    ColorManager::FromHex(c.Text, a, r, g, b);
    EXPECT_EQ((std::array<int, 4>{a, r, g, b}), (std::array<int, 4>{c.A, c.R, c.G, c.B}));

    const auto color = ColorManager::FromHex(c.Text);
    EXPECT_EQ(color, (ArgbColor{a, r, g, b}));
}

// "1234" doubles to 11223344, giving red 17, green 34, blue 51 and alpha 68. The padded text is
// already 8 long, so no alpha is added, and its digits read as one number, 00FF00FF: red 0, green
// 255, blue 0, alpha 255.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColorManagerParses,
    testing::Values(ColorCase{"#3EAAD7", "3EAAD7FF", 255, 62, 170, 215},
                    ColorCase{"abc", "aabbccFF", 255, 170, 187, 204}, ColorCase{"1234", "11223344", 68, 17, 34, 51},
                    ColorCase{"#FF00FF80", "FF00FF80", 128, 255, 0, 255},
                    ColorCase{"#aBcD", "aaBBccDD", 221, 170, 187, 204}, ColorCase{"00000000", "00000000", 0, 0, 0, 0},
                    // White space around the digits is allowed when parsing; it counts towards the length.
                    ColorCase{" FF00FF ", " FF00FF ", 255, 0, 255, 0}));

TEST(ColorManagerTest, ColourValueIsAlphaRedGreenBlue) {
    EXPECT_EQ(ColorManager::FromHex("#3EAAD7").ToUInt32(), 0xFF3EAAD7u);
    EXPECT_EQ(ColorManager::FromHex("FF00FF80").ToUInt32(), 0x80FF00FFu);
}

TEST(ColorManagerTest, NormalisingChecksOnlyTheLength) {
    EXPECT_EQ(ColorManager::ToRgbaHex("#xyz"), "xxyyzzFF");
    // Only one # is removed: "##abc0" leaves 5 characters and fails, where removing both would
    // leave a valid 4.
    for (const char* text : {"", "#", "#12345", "1234567", "123456789", "##abc0"})
        EXPECT_EQ(ColorManager::ToRgbaHex(text), std::nullopt) << text;
}

TEST(ColorManagerTest, TextsThatAreNotColoursFailAndLeaveTheOutputsAlone) {
    // "#xyz", "0x12", "-abc" and "##abc" have an accepted length and fail only on their
    // characters: a prefix, a sign or a second # is not a digit.
    for (const char* text : {"#12345", "", "#", "123456789", "GGHHII", "#xyz", "0x12", "-abc", "##abc", "  "}) {
        std::uint8_t a = 1, r = 2, g = 3, b = 4;
        try {
            ColorManager::FromHex(text, a, r, g, b);
            ADD_FAILURE() << "no failure for \"" << text << '"';
        } catch (const InvalidArgumentException& e) {
            EXPECT_STREQ(e.what(), "Hexadecimal string is not in the correct format.") << text;
            EXPECT_EQ(e.ParamName(), "hex");
        }
        // The outputs must stay untouched on failure, so a caller's defaults survive a bad text.
        EXPECT_EQ((std::array<int, 4>{a, r, g, b}), (std::array<int, 4>{1, 2, 3, 4})) << text;
        EXPECT_THROW((void)ColorManager::FromHex(text), InvalidArgumentException) << text;
    }
}

} // namespace
} // namespace zodi
