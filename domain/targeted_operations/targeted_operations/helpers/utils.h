#pragma once

#include "targeted_operations/TOpsCommon.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QObject;

// Prescription units, number texts of the zone tables and small matrix and image helpers.
namespace utils {

// "No value" of mean indices, percentages and deviations; shown as "-".
inline constexpr double noValue = -2147483648.0;
inline bool hasValue(double x) { return x != noValue; }

using tops::common::PrescriptionUnit;

// Per hectare (metric) or per acre (imperial) in the unit's display quantity, rounded half away
// from zero to `precision` decimals.
double ratePerArea(PrescriptionUnit unit, double ratePerSquareMeter, int precision = 2);
// The inverse of ratePerArea, without rounding.
double ratePerSquareMeter(PrescriptionUnit unit, double ratePerArea);
// Per hectare in litres, kilograms or seeds whatever the measurement system.
double metricRatePerHectare(PrescriptionUnit unit, double ratePerSquareMeter, int precision);
QString ratePerAreaString(PrescriptionUnit unit, double ratePerSquareMeter, bool removeTrailingZeros = false,
                          int precision = 2);
// Untranslated unit and area code, e.g. "l/ha", "lb/ac".
QString unitPerAreaCode(PrescriptionUnit unit);
double displayAmount(PrescriptionUnit unit, double amount);
double metricAmount(PrescriptionUnit unit, double amount);
QString displayAmountString(PrescriptionUnit unit, double amount, bool removeTrailingZeros, int precision);

QString prescriptionUnitFullText(PrescriptionUnit unit);
QString prescriptionUnitTextBehindValue(PrescriptionUnit unit);

double percentage(double a, double b);
QString deviationString(double a, double b, bool withPercent);
QString formatNumber(double x, int precision);
QString formatValue(double x, int precision, bool withPercent);
QString formatLength(double meters, int precision, bool withPercent);
QString formatFixed(double x, bool removeTrailingZeros, int precision);
inline double multiply(double a, double b) { return a * b; }
// VOLUME, WEIGHT, PIECES.
QList<PrescriptionUnit> supportedPrescriptionUnits();

// 3 x 3 pixel-to-CRS matrix stored column by column (element i is row i % 3 of column i / 3).
struct TransformMatrix {
    std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
    double operator()(int row, int col) const { return m[static_cast<std::size_t>(col * 3 + row)]; }
    bool operator==(const TransformMatrix&) const = default;
};
// A list of other than nine numbers gives the identity and a WARNING.
TransformMatrix listToTransformMatrix(const QList<double>& list);
QList<double> transformMatrixToList(const TransformMatrix& matrix);

// An 8-bit greyscale copy of a zone grid image: greyscale as is, 32-bit RGB by its red channel;
// any other format (also a null image) unchanged.
QImage toZoneGridFormat(const QImage& image);
// Loads the file and converts it as above; null when the file cannot be read.
std::shared_ptr<QImage> loadZoneGridImage(const QString& path);

// Runs `work` in the thread of `owner` and waits for it: at once when already there, without an
// owner, or when the owner's thread has no running event loop to take it. When that thread stops
// taking events before `work` started (the GUI thread at the end of the program), `work` is left
// out.
void runInThreadOf(QObject* owner, const std::function<void()>& work);

// Runs `work` in the application's GUI thread and waits for it (at once when called there); true
// when it ran. False without an application, and when the GUI thread stopped taking events (the
// application is quitting) before `work` started: it then never runs, so that a worker waiting
// here cannot hold up a GUI thread that waits for the workers at the end.
bool runInGuiThread(const std::function<void()>& work);

} // namespace utils

// The unit texts and conversions by the names the prescription writers and the report pages use.
// Moving 8-bit zone grid images between QImage and OpenCV matrices (OpenCV's headers stay out of
// this header: callers that use the matrices include them).
namespace cv {
class Mat;
template <typename T>
class Point_;
}

namespace utils {

// A new zero-filled 8-bit matrix of the image's size holding the pixels the filter accepts (all
// without filter). An image that is not 8-bit gives an empty matrix.
cv::Mat imageToMat(const QImage& image, const std::function<bool(uchar)>& filter = {});
// A matrix over the image's own pixels (no copy): valid only as long as those pixels are.
cv::Mat imageAsMat(QImage& image);
// A deep copy of an 8-bit single-channel matrix in the given format; other matrices give a null
// image and a warning.
QImage matToImage(const cv::Mat& matrix, QImage::Format format = QImage::Format_Grayscale8);

// Appends to `cells` the integer cells an outline passes through (every cell a segment crosses),
// closed, without repeats of the cell appended last (also against what `cells` already holds).
void polygonOutlineCells(const std::vector<QPointF>& points, std::vector<QPoint>& cells);
// OpenCV's polygon drawing asserts on a contour without points: empty outlines are left out.
void appendOutline(std::vector<std::vector<cv::Point_<int>>>& outlines, std::vector<cv::Point_<int>> outline);

} // namespace utils

namespace tops::helpers {

using tops::common::PrescriptionUnit;

// The unit's short text in the user's measurement system: "L" or "gal", "kg" or "lb", "seeds".
inline QString amountUnitText(PrescriptionUnit unit) { return utils::prescriptionUnitTextBehindValue(unit); }
// The amount unit, "/" and the area unit ("ha" or "ac"), e.g. "L/ha", "lb/ac".
QString rateUnitText(PrescriptionUnit unit);
inline double ratePerAreaInMeasurementSystem(PrescriptionUnit unit, double ratePerSquareMeter, int precision)
{
    return utils::ratePerArea(unit, ratePerSquareMeter, precision);
}
inline QString rateText(PrescriptionUnit unit, double ratePerSquareMeter, bool removeTrailingZeros, int precision)
{
    return utils::ratePerAreaString(unit, ratePerSquareMeter, removeTrailingZeros, precision);
}
// An amount in base units (cubic metres, kilograms, seeds) in the unit of amountUnitText.
inline QString amountText(PrescriptionUnit unit, double amount, bool removeTrailingZeros, int precision)
{
    return utils::displayAmountString(unit, amount, removeTrailingZeros, precision);
}
// "-" for the no-value mark, else the number with fewer decimals for large values.
inline QString numberText(double value, int precision, bool withPercent)
{
    return utils::formatValue(value, precision, withPercent);
}
inline QString deviationText(double value, double reference, bool withPercent)
{
    return utils::deviationString(value, reference, withPercent);
}
// The area's share of the total in percent; the no-value mark without an area or total.
inline double coverage(double area, double total) { return utils::percentage(area, total); }

} // namespace tops::helpers
