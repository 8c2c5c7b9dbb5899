#pragma once

#include <QImage>

// The number of set pixels of a cell image (red, green or blue not zero).
inline int setPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (qRed(image.pixel(x, y)) | qGreen(image.pixel(x, y)) | qBlue(image.pixel(x, y))) != 0;
    return n;
}
