/*
 * Checks conversions between UTF-8, UTF-16 and wide text: valid text survives the round trip,
 * malformed text raises std::range_error in either direction, and empty text stays empty.
 */
#include "sys/Utf8.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kwarel::sys;

TEST(Utf8, RoundTripsAllPlanes)
{
    // ASCII, Latin-1, CJK, and a character beyond the basic plane (needs a surrogate pair).
    const std::string text = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x8C\xBE";
    EXPECT_EQ(wideToUtf8(utf8ToWide(text)), text);
    EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text);

    const std::u16string utf16 = utf8ToUtf16(text);
    // Three characters take one unit each and the last takes two. U+1F33E less 0x10000 is 0xF33E;
    // its upper bits, 0x3C, give 0xD83C and its lower ten, 0x33E, give 0xDF3E.
    ASSERT_EQ(utf16.size(), 5u);
    EXPECT_EQ(utf16[3], 0xD83C);
    EXPECT_EQ(utf16[4], 0xDF3E);
    EXPECT_EQ(utf16, u"a\u00E9\u65E5\U0001F33E");
    EXPECT_EQ(utf8ToWide(text), L"a\u00E9\u65E5\U0001F33E");
}

TEST(Utf8, InvalidInputRaisesBadConversion)
{
    const std::string badUtf8[] = {
        "\xFF", "\xC3", "\xC3(", "\xE0\x80\x80" /* overlong */, "\xED\xA0\x80" /* surrogate */,
        "\xF4\x90\x80\x80" /* beyond U+10FFFF */,
    };
    for (const std::string& bad : badUtf8) {
        EXPECT_FALSE(isValidUtf8(bad));
        try {
            utf8ToWide(bad);
            ADD_FAILURE() << "accepted invalid UTF-8";
        } catch (const std::range_error& error) {
            EXPECT_STREQ(error.what(), "bad conversion");
        }
        EXPECT_THROW(utf8ToUtf16(bad), std::range_error);
    }
    // Half a surrogate pair encodes no character, so a high or a low one alone is refused.
    EXPECT_THROW(utf16ToUtf8(std::u16string(1, char16_t(0xD800))), std::range_error);
    EXPECT_THROW(utf16ToUtf8(std::u16string(1, char16_t(0xDC00))), std::range_error);
    EXPECT_THROW(wideToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), std::range_error);
}

TEST(Utf8, EmptyTextConverts)
{
    EXPECT_TRUE(utf8ToWide("").empty());
    EXPECT_TRUE(wideToUtf8(L"").empty());
    EXPECT_TRUE(isValidUtf8(""));
}
