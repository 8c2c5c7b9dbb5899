// The other calibration work files: camera images, point tracks, ground control tracks and
// noise records, read from their binary streams.

#include "FuzzSupport.h"

#include "kwarel_calibration_ioutils/BinStreamer.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/GaussNoise.h"
#include "kwarel_calibration_types/TrackFiles.h"

#include <stdexcept>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kwarel::calibration;
    const auto input = tillora::fuzz::select(data, size, 4);
    BinReader reader;
    reader.assign(std::vector<std::uint8_t>(input.data, input.data + input.size));
    try {
        switch (input.variant) {
        case 0: {
            CameraImageVector images;
            (void)images.read(reader);
            break;
        }
        case 1: {
            PointTrackVector tracks;
            tracks.read(reader);
            break;
        }
        case 2: {
            PointTrackControlVector controls;
            controls.read(reader, nullptr);
            break;
        }
        default: {
            GaussNoiseDiagonal<> noise;
            (void)noise.read(reader);
            break;
        }
        }
    } catch (const std::runtime_error&) {
        // The readers' own answer to short or malformed streams.
    }
    return 0;
}
