#pragma once

#include "kwarel_calibration_features/Keypoint.h"

#include <cmath>

// A smooth pattern with enough corners and blobs for a few hundred keypoints.
inline kwarel::calibration::FloatImage texture(int rows, int cols)
{
    kwarel::calibration::FloatImage img(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            img(r, c) = 0.5f + 0.25f * std::sin(0.21f * static_cast<float>(r)) * std::cos(0.17f * static_cast<float>(c)) +
                        0.2f * std::sin(0.05f * static_cast<float>(r * c % 97));
    return img;
}
