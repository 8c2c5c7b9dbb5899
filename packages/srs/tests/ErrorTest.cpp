/*
 * Fixes the exact wording and the behaviour of the error type, its message table and the number
 * formatting, so a changed text shows up here.
 */
#include "srs/Error.h"

#include <gtest/gtest.h>

#include <string>

using kwarel::srs::Error;
using kwarel::srs::ErrorCode;
using kwarel::srs::errorMessage;
using kwarel::srs::formatDouble;

TEST(ErrorTest, TextIsPrefixCodeTextAndOptionalDetail) {
    // With an empty detail the colon and the space are left out as well.
    EXPECT_STREQ(Error(ErrorCode::InvalidOption, "").what(), "[kwarel::srs::Error] Invalid option");
    EXPECT_STREQ(Error(ErrorCode::InvalidOption, "x").what(), "[kwarel::srs::Error] Invalid option: x");
    EXPECT_STREQ(Error(ErrorCode::WktExportFailed, "").what(),
                 "[kwarel::srs::Error] Failed to produce WKT for the spatial reference frame in the requested "
                 "convention");
}

TEST(ErrorTest, KeepsItsCodeAndCopies) {
    const Error original(ErrorCode::InitFailed, "detail");
    const Error copy(original);
    EXPECT_EQ(copy.code(), ErrorCode::InitFailed);
    EXPECT_STREQ(copy.what(), original.what());
    try {
        // Thrown as Error but caught as its base class, so handlers for std::runtime_error also
        // get the full text.
        throw Error(ErrorCode::ConversionFailed, "p");
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "[kwarel::srs::Error] Error while converting coordinates: p");
    }
}

TEST(ErrorTest, MessageTableAndOutOfRangeValues) {
    // The codes are plain integers so that values outside the enumeration can be tried. 21 and -1
    // must fall back to the text that code 12 has, without reading beyond the table.
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {0, "Error while opening spatial reference system database"},
        {1, "Computed invalid UTM zone"},
        {3, "Invalid user input"},
        {4, "Cannot read axis from the spatial reference system"},
        {5, "Cannot initialize the spatial reference system conversion"},
        {9, "Wrong spatial reference system type"},
        {12, "Something went wrong in the spatial reference system library"},
        {14, "Unsupported spatial reference system conversion"},
        {19, "Error parsing Trimble CAL file"},
        {20, "Error asking for undefined operation"},
        {21, "Something went wrong in the spatial reference system library"},
        {-1, "Something went wrong in the spatial reference system library"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorMessage(static_cast<ErrorCode>(c.code)), c.text) << c.code;
}

TEST(ErrorTest, FormatDoubleIsPrintfFixed) {
    EXPECT_EQ(formatDouble(59.5), "59.500000");
    EXPECT_EQ(formatDouble(-0.5), "-0.500000");
    EXPECT_EQ(formatDouble(1e20), "100000000000000000000.000000");
    // 1e300 has 301 digits before the point; the point and six decimals add 7, which makes 308
    // characters. A short fixed buffer would cut this off.
    EXPECT_EQ(formatDouble(1e300).size(), 301u + 7u);
}
