/*
 * Tests Expected through a small digit parser that returns either a number or a ParseFailure. The
 * cases cover both alternatives, the exception raised by reading a missing value, and moving a
 * value out.
 */
#include "sys/Expected.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using kwarel::sys::Expected;

namespace {

struct ParseFailure : std::runtime_error {
    ParseFailure(std::string text, int code) : std::runtime_error(std::move(text)), code(code) {}
    int code;
};

Expected<int, ParseFailure> parseDigit(char c)
{
    if (c < '0' || c > '9')
        return ParseFailure("not a digit", 7);
    return c - '0';
}

} // namespace

TEST(Expected, HoldsValueOrError)
{
    const auto good = parseDigit('4');
    ASSERT_TRUE(good.hasValue());
    EXPECT_EQ(good.index(), 0u);
    EXPECT_EQ(good.value(), 4);

    const auto bad = parseDigit('x');
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.index(), 1u);
    EXPECT_EQ(bad.error().code, 7);
    // Reading the value of a failed result throws the stored error with its own type, so the code
    // is still available to the handler.
    try {
        (void)bad.value();
        ADD_FAILURE() << "no exception";
    } catch (const ParseFailure& failure) {
        EXPECT_STREQ(failure.what(), "not a digit");
        EXPECT_EQ(failure.code, 7);
    }
}

TEST(Expected, MovesTheValueOut)
{
    Expected<std::string, ParseFailure> text(std::string(100, 'a'));
    const std::string moved = std::move(text).value();
    EXPECT_EQ(moved.size(), 100u);
}
