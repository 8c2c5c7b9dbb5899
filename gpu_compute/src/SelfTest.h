#pragma once

#include <functional>
#include <string>

namespace processing {

// Raises std::runtime_error with the mismatch text when expected != actual.
void expectEqual(int expected, int actual, const char* expectedText, const char* expressionText, const char* file,
                 int line);

// Polls the condition every microsecond; gives up after 100000 polls.
void waitUntil(const std::function<bool()>& condition);

// The library's bookkeeping self-check; failure texts go to standard error.
bool runSelfTest();

} // namespace processing
