/*
 * Copies what identifies an image and its camera into a flat WarningImage. The entry overload
 * forwards the entry's own image and capture uid, so both routes build the record in the same
 * place.
 */
#include "cameracreation/CaptureRecords.h"

namespace kwarel::cameracreation {

WarningImage warningImageOf(const CaptureImage& image, uint64_t captureUid)
{
    WarningImageDetails details;
    details.pixelType = image.description.pixelType;
    details.width = image.width;
    details.height = image.height;
    details.bandCount = image.description.bands.size();
    details.modelInfo = image.modelInfo;
    details.cameraModelName = image.cameraModelName;
    details.imageUid = image.imageUid;
    details.captureUid = captureUid;
    return {image.description.path, static_cast<int>(image.description.page), details};
}

WarningImage warningImageOf(const ImageCaptureEntry& entry) { return warningImageOf(entry.image, entry.captureUid); }

} // namespace kwarel::cameracreation
