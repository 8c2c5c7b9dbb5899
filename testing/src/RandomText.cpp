/*
 * Makes random texts and randomly edited copies, drawing all choices from the caller's generator,
 * so an equal generator state repeats the same results with the same standard library.
 */
#include "testing/RandomText.h"

namespace tillora::testing {

std::string randomText(std::mt19937& random, std::string_view alphabet, int longest)
{
    // The alphabet must not be empty, or the upper bound would wrap around.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (int n = std::uniform_int_distribution<int>(0, longest)(random); n > 0; --n) text += alphabet[pick(random)];
    return text;
}

std::string mutatedText(std::mt19937& random, std::string text, std::string_view alphabet, int edits)
{
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> kind(0, 2);
    for (int n = std::uniform_int_distribution<int>(0, edits)(random); n > 0; --n) {
        // The position may be one past the end, where only an insertion fits; an empty text
        // therefore grows whatever edit was drawn.
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
        const int edit = kind(random);
        if (edit == 0 && at < text.size())
            text.erase(at, 1);
        else if (edit == 1 && at < text.size())
            text[at] = alphabet[pick(random)];
        else
            text.insert(at, 1, alphabet[pick(random)]);
    }
    return text;
}

} // namespace tillora::testing
