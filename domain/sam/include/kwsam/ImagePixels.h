#pragma once

#include <QImage>

#include "kwarel_sam/TensorPreparation.h"

namespace kwsam {

// The image as the encoder reads it: one 32-bit ARGB word per pixel, height rows by width
// columns. Images of any other format are converted to ARGB32 first (an 8-bit one-band image
// holds one byte per pixel). std::bad_alloc when width x height cannot be counted.
kwarel::sam::ImageMatrix imagePixels(const QImage& image);

}  // namespace kwsam
