#include "radiometry/Correction.h"

#include "radiometry/Errors.h"

namespace kwarel::radiometry::optical {

void checkChannelCount(uint64_t found, uint64_t expected, const std::string& context)
{
    if (found != expected)
        throw InvalidData(context + ": invalid number of channels, found " + std::to_string(found) + " but expected " +
                          std::to_string(expected) + " from image metadata");
}

void checkBlockDivision(int64_t rows, int64_t cols, int64_t blockRows, int64_t blockCols, const std::string& context)
{
    const bool divides = blockRows > 0 && blockCols > 0 && rows % blockRows == 0 && cols % blockCols == 0 &&
                         cols / blockCols == rows / blockRows;
    if (!divides)
        throw InvalidData(context + ": matrix (" + std::to_string(rows) + "," + std::to_string(cols) +
                          ") cannot be divided in blocks of (" + std::to_string(blockRows) + "," +
                          std::to_string(blockCols) + ")");
}

} // namespace kwarel::radiometry::optical
