#pragma once

#include <string>

namespace tillora::testing {

// Switches the C locale to German, whose decimal separator is ",", as a Qt program takes the
// user's: the installed one, or one compiled with localedef into `folder`. False when neither can
// be had. The caller puts the "C" locale back.
bool useDecimalCommaLocale(const std::string& folder);

} // namespace tillora::testing
