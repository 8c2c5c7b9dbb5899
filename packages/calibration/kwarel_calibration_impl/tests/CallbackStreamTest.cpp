/*
 * Pins down a stream that gathers text and hands it to a callback as one line when it is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kwarel_calibration_impl/CallbackStream.h"

using namespace kwarel::calibration;

TEST(CallbackStream, DeliversTheWholeLineOnceAtTheEnd) {
  std::vector<std::string> lines;
  {
    CallbackStream line([&](const std::string& t) { lines.push_back(t); });
    line << "weights ";
    writeLogList(line, std::vector<double>{0.299, 0.587, 0.114});
    EXPECT_TRUE(lines.empty());
  }
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "weights [ 0.299 0.587 0.114 ]");
}

// With a null callback the text is dropped without a call; an empty list still prints its
// brackets.
TEST(CallbackStream, EmptyCallbackAndEmptyList) {
  { CallbackStream line(nullptr); line << "dropped"; }
  std::string text;
  { CallbackStream line([&](const std::string& t) { text = t; }); writeLogList(line, std::vector<std::string>{}); }
  EXPECT_EQ(text, "[ ]");
}
