#pragma once

// Short random texts for tests that compare a scanner with a reference reading (such as the
// regular expression it replaced) on many inputs.

#include <random>
#include <string>
#include <string_view>

namespace tillora::testing {

// Up to `longest` characters drawn from `alphabet`.
std::string randomText(std::mt19937& random, std::string_view alphabet, int longest);
// `seed` after up to `edits` random deletions, replacements and insertions from `alphabet`.
std::string mutatedText(std::mt19937& random, std::string seed, std::string_view alphabet, int edits = 3);

} // namespace tillora::testing
