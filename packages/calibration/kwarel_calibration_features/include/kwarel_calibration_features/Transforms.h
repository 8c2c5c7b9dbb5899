#pragma once

#include "kwarel_calibration_features/Keypoint.h"

namespace kwarel::calibration {

class ITransform {
public:
    virtual ~ITransform() = default;
    // The image detection and description work on (the input itself or one owned by the transform).
    virtual const FloatImage& transformImage(const FloatImage& image) = 0;
    virtual const ByteImage& transformImage(const ByteImage& image) = 0;
    // kept: keypoints in the processed image (to describe); mapped: the same in the input's frame.
    virtual void transformKeypoints(const KeypointList& detected, KeypointList& kept, KeypointList& mapped,
                                    unsigned width, unsigned height) = 0;
};

class DefaultTransform : public ITransform {
public:
    const FloatImage& transformImage(const FloatImage& image) override { return image; }
    const ByteImage& transformImage(const ByteImage& image) override { return image; }
    void transformKeypoints(const KeypointList& detected, KeypointList& kept, KeypointList& mapped, unsigned,
                            unsigned) override
    {
        kept = detected;
        mapped = detected;
    }
};

// Equirectangular images (columns = 2 x rows): the +-45 degree band with wrap-around margins and,
// below it, the two polar caps in gnomonic projection. Keypoints map back to equirectangular pixels;
// those in margins and overlaps are dropped.
class SphericalTransform : public ITransform {
public:
    const FloatImage& transformImage(const FloatImage& image) override;
    const ByteImage& transformImage(const ByteImage& image) override;
    void transformKeypoints(const KeypointList& detected, KeypointList& kept, KeypointList& mapped, unsigned width,
                            unsigned height) override;

    bool active = false;
    FloatImage floatImage;
    ByteImage byteImage;
};

} // namespace kwarel::calibration
