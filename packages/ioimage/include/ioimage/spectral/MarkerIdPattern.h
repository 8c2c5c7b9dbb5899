#pragma once

#include <string_view>

namespace kwarel::ioimage::spectral {

// Whether a marker's decoded text matches a pattern of the target tables in full. The patterns are
// written as regular expressions but only in the small form the tables use: literal characters,
// '.', \d, \w, \s, a class such as [0-3] or [45], a count {n}, {m,n}, '?', '*' or '+' after one of
// these, groups of literal alternatives such as (63|217) and ^ and $ at the ends. A repeat takes
// every character it can and never gives one back (no pattern of the tables needs that), so the
// text is read once. A pattern outside this form throws std::invalid_argument.
bool markerIdMatches(std::string_view pattern, std::string_view text);

} // namespace kwarel::ioimage::spectral
