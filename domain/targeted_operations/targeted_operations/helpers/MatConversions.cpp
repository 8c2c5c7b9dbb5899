#include "targeted_operations/helpers/MatConversions.h"

#include <QDebug>

namespace utils {

namespace {
bool isByteImage(const QImage& image)
{
    return image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_Indexed8 ||
           image.format() == QImage::Format_Alpha8;
}
} // namespace

cv::Mat imageToMat(const QImage& image, const std::function<bool(uchar)>& filter)
{
    if (image.isNull() || !isByteImage(image))
        return {};
    cv::Mat matrix = cv::Mat::zeros(image.height(), image.width(), CV_8UC1);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* source = image.constScanLine(y);
        uchar* target = matrix.ptr<uchar>(y);
        for (int x = 0; x < image.width(); ++x)
            if (!filter || filter(source[x]))
                target[x] = source[x];
    }
    return matrix;
}

cv::Mat imageAsMat(QImage& image)
{
    if (image.isNull() || !isByteImage(image))
        return {};
    return cv::Mat(image.height(), image.width(), CV_8UC1, image.bits(), static_cast<std::size_t>(image.bytesPerLine()));
}

QImage matToImage(const cv::Mat& matrix, QImage::Format format)
{
    if (matrix.type() != CV_8UC1) {
        qWarning() << "Unimplemented code.";
        return {};
    }
    const QImage view(matrix.data, matrix.cols, matrix.rows, static_cast<qsizetype>(matrix.step),
                      QImage::Format_Grayscale8);
    QImage copy = view.copy();
    return format == QImage::Format_Grayscale8 ? copy : copy.convertToFormat(format);
}

} // namespace utils
