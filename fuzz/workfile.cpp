// The calibration's container work files: the container itself, then the feature and match
// readers on top of it (including their older binary forms).

#include "FuzzSupport.h"

#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_features/MatchSet.h"
#include "kwarel_calibration_ioutils/YlmContainer.h"

#include <cstdlib>
#include <new>

namespace {
const kwarel::calibration::FeatureLogger& quietLogger()
{
    static const kwarel::calibration::FeatureLogger logger;
    return logger;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kwarel;
    const auto input = tillora::fuzz::select(data, size, 4);
    const std::string path = tillora::fuzz::Scratch::instance().write("work.bin", input.data, input.size).string();
    try {
        switch (input.variant) {
        case 0: {
            auto features = ylm::readFeatureContainer(path);
            auto matches = ylm::readMatchContainer(path);
            (void)features;
            (void)matches;
            break;
        }
        case 1:
        case 2: {
            calibration::FeatureManager manager(quietLogger());
            (void)manager.readFeatures(path, {{"a.jpg", 0}, {"b.jpg", 1}, {"c.jpg", 2}, {"/img/a.jpg", 10}},
                                       input.variant == 2);
            break;
        }
        default:
            (void)calibration::readMatchSet(path, {"a.jpg", "b.jpg", "c.jpg"}, {0, 1, 2}, quietLogger());
            break;
        }
    } catch (const std::bad_alloc&) {
        std::abort(); // a count believed without its bytes
    }
    return 0;
}
