/*
 * Writes image properties and georeferences to text streams, the fuller form reusing the printer
 * of the basic one, and builds the affine transformation of an unrotated image.
 */
#include "ioimage/ImageProperties.h"

namespace kwarel::ioimage {

std::ostream& operator<<(std::ostream& out, const BasicImageProperties& p)
{
    return out << "Pixel type: " << static_cast<int32_t>(p.pixelType) << " width: " << p.width
               << " height: " << p.height << " channels: " << p.channels;
}

std::ostream& operator<<(std::ostream& out, const Georeference& g)
{
    return out << "Coordinate system: " << g.coordinateSystem << " affine transformation: " << g.affineTransformation;
}

std::ostream& operator<<(std::ostream& out, const ImageProperties& p)
{
    out << "Image properties: " << static_cast<const BasicImageProperties&>(p) << " top left corner of full image: "
        << p.topLeftCorner[0] << "," << p.topLeftCorner[1];
    if (p.georeference)
        out << " georeference: " << *p.georeference;
    else
        out << " not georeferenced";
    return out;
}

AffineTransformation northUpAffine(double x, double y, double pixelSize)
{
    AffineTransformation m;
    // Filled row by row. With x 100, y 200 and pixelSize 0.5, column 4 and row 2 map to (102,
    // 199): y falls as rows go down.
    m << pixelSize, 0.0, x, 0.0, -pixelSize, y;
    return m;
}

} // namespace kwarel::ioimage
