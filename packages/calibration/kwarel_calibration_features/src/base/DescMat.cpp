/*
 * Sizes, copies and joins matrices of packed descriptor rows, held as one flat array of 64-bit
 * words whose row width follows from the descriptor type.
 */
#include "kwarel_calibration_features/DescMat.h"

#include <stdexcept>

namespace kwarel::calibration {

void DescMat::resize(std::int64_t rowCount, std::uint8_t descriptorType)
{
    type = descriptorType;
    wordsPerRow = wordsForType(descriptorType);
    // Words already held keep their values and are not rearranged for a new width; only words
    // beyond the old end become zero.
    words.resize(static_cast<std::size_t>(rowCount) * wordsPerRow, 0);
    rows = rowCount;
}

void DescMat::clear()
{
    words.clear();
    rows = 0;
}

void DescMat::copyRow(std::int64_t src, DescMat& destination, std::int64_t dst) const
{
    if (src < 0 || src >= rows || dst < 0 || dst >= destination.rows)
        throw std::runtime_error("Invalid index into DescMat");
    if (wordsPerRow != destination.wordsPerRow)
        throw std::runtime_error("Cannot assign to DescMat of different type");
    std::copy(row(src), row(src) + wordsPerRow, destination.row(dst));
}

void DescMat::append(const DescMat& other)
{
    // An empty matrix takes over the type and width of the other.
    if (other.wordsPerRow != wordsPerRow && !words.empty())
        throw std::runtime_error("Cannot assign to DescMat of different type");
    type = other.type;
    wordsPerRow = other.wordsPerRow;
    words.insert(words.end(), other.words.begin(), other.words.end());
    rows = static_cast<std::int64_t>(words.size() / wordsPerRow);
}

} // namespace kwarel::calibration
