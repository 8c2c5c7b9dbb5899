/*
 * Connects the data sources to the correctors by double dispatch and holds the size checks that
 * correctors and models share. Both checks return quietly on a match and otherwise throw
 * InvalidData, with the caller's context at the front of the message.
 */
#include "radiometry/Correction.h"

#include "radiometry/Errors.h"

namespace kwarel::radiometry::optical {

namespace datasource {

// Every kind hands itself to the corrector's visit for its own type.
#define KWAREL_ACCEPT(Kind) \
    void Kind::accept(corrector::ICorrector& corrector) const { corrector.visit(*this); }
KWAREL_ACCEPT(ImageNormalization)
KWAREL_ACCEPT(ImageInfo)
KWAREL_ACCEPT(Sensor)
KWAREL_ACCEPT(UserSettings)
KWAREL_ACCEPT(ParrotSequoiaPlusCMOS)
KWAREL_ACCEPT(DarkCurrentModel)
KWAREL_ACCEPT(VignettingModel)
KWAREL_ACCEPT(SkyModel)
KWAREL_ACCEPT(SurfaceNormals)
KWAREL_ACCEPT(Location)
KWAREL_ACCEPT(ReflectanceTarget)
#undef KWAREL_ACCEPT

} // namespace datasource

void checkChannelCount(uint64_t found, uint64_t expected, const std::string& context)
{
    if (found != expected)
        throw InvalidData(context + ": invalid number of channels, found " + std::to_string(found) + " but expected " +
                          std::to_string(expected) + " from image metadata");
}

void checkBlockDivision(int64_t rows, int64_t cols, int64_t blockRows, int64_t blockCols, const std::string& context)
{
    // The zero tests come first because % by 0 is undefined. Both directions must also give the
    // same factor: blocks of 240 x 320 fit 960 x 1280 with 4 and 4, but are refused for 960 x 640,
    // which gives 4 and 2.
    const bool divides = blockRows > 0 && blockCols > 0 && rows % blockRows == 0 && cols % blockCols == 0 &&
                         cols / blockCols == rows / blockRows;
    if (!divides)
        throw InvalidData(context + ": matrix (" + std::to_string(rows) + "," + std::to_string(cols) +
                          ") cannot be divided in blocks of (" + std::to_string(blockRows) + "," +
                          std::to_string(blockCols) + ")");
}

} // namespace kwarel::radiometry::optical
