/*
 * Converts prescription rates and amounts between base units and the units shown to the user,
 * turns numbers into locale texts, moves zone grid images between QImage and OpenCV, and runs work
 * in another thread while the caller waits. The number path has two stages: a conversion that
 * picks factors by the current measurement system, then formatValue or formatFixed, which produce
 * the text. Missing values travel through it as the noValue mark, so a calculation has to test for
 * the mark before doing arithmetic on it. The thread helpers share callAndWait, whose posted call
 * and waiting caller agree through one mutex on whether the work still runs.
 */
#include "targeted_operations/helpers/utils.h"

#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "localization/LocalizationService.h"
#include "spatial/Vectorize.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDebug>
#include <QImageReader>
#include <QLocale>
#include <QLoggingCategory>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>

#include <opencv2/core/mat.hpp>

namespace utils {
namespace {

// Set when the GUI thread's event loop ends: calls queued to it after that would never run.
std::atomic<bool> guiLoopEnded{false};

// Runs when the QCoreApplication is constructed, so instance() is set here. The flag is not
// cleared again, and callAndWait reads it from other threads, which is why it is atomic.
void watchGuiLoop()
{
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { guiLoopEnded = true; });
}
Q_COREAPP_STARTUP_FUNCTION(watchGuiLoop)

constexpr double kHectare = 10000.0;
// Square metres per acre. Rates are held per square metre, so multiplying by this gives a rate per
// acre.
constexpr double kAcre = 4046.8564224;
constexpr double kGallonsPerCubicMeter = 264.17205156250003;
constexpr double kPoundsPerKilogram = 2.20462262185;
constexpr double kFoot = 0.3048;

// Asked anew on each conversion, so a change of the measurement system shows in the next text
// without any cached state to refresh.
bool imperial()
{
    return LocalizationService::measurementSystem() == application::MeasurementSystem::IMPERIAL;
}

// Scales, rounds to a whole number and scales back: 1.26 with one decimal becomes 12.6, then 13,
// then 1.3.
double roundTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace

double ratePerArea(PrescriptionUnit unit, double rate, int precision)
{
    double v = 0;
    if (imperial()) {
        v = rate * kAcre;
        if (unit == PrescriptionUnit::VOLUME)
            v *= kGallonsPerCubicMeter;
        else if (unit == PrescriptionUnit::WEIGHT)
            v *= kPoundsPerKilogram;
    } else {
        v = rate * kHectare;
        if (unit == PrescriptionUnit::VOLUME)
            v *= 1000.0;
    }
    return roundTo(v, precision);
}

// Divides by the same factors ratePerArea multiplies by, so both must change together: 200 litres
// per hectare gives 0.02, then 0.00002. A rate that ratePerArea has already rounded comes back
// with that rounding in it.
double ratePerSquareMeter(PrescriptionUnit unit, double value)
{
    if (imperial()) {
        double v = value / kAcre;
        if (unit == PrescriptionUnit::VOLUME)
            v /= kGallonsPerCubicMeter;
        else if (unit == PrescriptionUnit::WEIGHT)
            v /= kPoundsPerKilogram;
        return v;
    }
    double v = value / kHectare;
    if (unit == PrescriptionUnit::VOLUME)
        v /= 1000.0;
    return v;
}

double metricRatePerHectare(PrescriptionUnit unit, double rate, int precision)
{
    double v = rate * kHectare;
    if (unit == PrescriptionUnit::VOLUME)
        v *= 1000.0;
    return roundTo(v, precision);
}

QString ratePerAreaString(PrescriptionUnit unit, double rate, bool removeTrailingZeros, int precision)
{
    return formatFixed(ratePerArea(unit, rate, precision), removeTrailingZeros, precision);
}

// These codes are fixed and differ from the display texts: litres are "l" here but "L" in
// prescriptionUnitTextBehindValue.
QString unitPerAreaCode(PrescriptionUnit unit)
{
    const bool imp = imperial();
    QString code;
    switch (unit) {
    case PrescriptionUnit::VOLUME: code = imp ? "gal" : "l"; break;
    case PrescriptionUnit::WEIGHT: code = imp ? "lb" : "kg"; break;
    case PrescriptionUnit::PIECES: code = "seeds"; break;
    }
    return code + "/" + (imp ? "ac" : "ha");
}

// Converts a total, so no area factor is involved: 0.5 cubic metres gives 500 litres or about
// 132.09 gallons.
double displayAmount(PrescriptionUnit unit, double amount)
{
    switch (unit) {
    case PrescriptionUnit::VOLUME: return imperial() ? amount * kGallonsPerCubicMeter : amount * 1000.0;
    case PrescriptionUnit::WEIGHT: return imperial() ? amount * kPoundsPerKilogram : amount;
    case PrescriptionUnit::PIECES: return amount;
    }
    // Reached only by a value outside the three enumerators, which passes through unconverted.
    return amount;
}

double metricAmount(PrescriptionUnit unit, double amount)
{
    return unit == PrescriptionUnit::VOLUME ? amount * 1000.0 : amount;
}

QString displayAmountString(PrescriptionUnit unit, double amount, bool removeTrailingZeros, int precision)
{
    return formatFixed(displayAmount(unit, amount), removeTrailingZeros, precision);
}

QList<PrescriptionUnit> supportedPrescriptionUnits()
{
    return {PrescriptionUnit::VOLUME, PrescriptionUnit::WEIGHT, PrescriptionUnit::PIECES};
}

QString prescriptionUnitFullText(PrescriptionUnit unit)
{
    switch (unit) {
    case PrescriptionUnit::VOLUME:
        return imperial() ? QCoreApplication::translate("tops::helpers", "Gallons")
                          : QCoreApplication::translate("tops::helpers", "Liters");
    case PrescriptionUnit::WEIGHT:
        return imperial() ? QCoreApplication::translate("tops::helpers", "Pounds")
                          : QCoreApplication::translate("tops::helpers", "Kilograms");
    case PrescriptionUnit::PIECES: return QCoreApplication::translate("tops::helpers", "Seeds");
    }
    return {};
}

QString prescriptionUnitTextBehindValue(PrescriptionUnit unit)
{
    switch (unit) {
    case PrescriptionUnit::VOLUME:
        return imperial() ? QCoreApplication::translate("tops::helpers", "gal")
                          : QCoreApplication::translate("tops::helpers", "L");
    case PrescriptionUnit::WEIGHT:
        return imperial() ? QCoreApplication::translate("tops::helpers", "lb")
                          : QCoreApplication::translate("tops::helpers", "kg");
    case PrescriptionUnit::PIECES: return QCoreApplication::translate("tops::helpers", "seeds");
    }
    return {};
}

// A zero total yields the mark instead of a division by zero; 25 of 200 gives 12.5.
double percentage(double a, double b)
{
    if (!hasValue(a) || b == 0.0)
        return noValue;
    return a / b * 100.0;
}

// The sign is added by hand because the number format writes only a minus: 110 against 100 gets a
// leading plus for 10 percent, while zero and negative deviations stay as formatted.
QString deviationString(double a, double b, bool withPercent)
{
    const double d = (!hasValue(a) || b == 0.0) ? noValue : (a - b) / b * 100.0;
    const QString text = formatValue(d, 2, withPercent);
    return hasValue(d) && d > 0 ? "+" + text : text;
}

// Large numbers lose decimals so that table columns stay narrow: with precision 2, 1234.5 keeps
// two decimals, 12345.6 gets one and 123456.7 none.
QString formatNumber(double x, int precision)
{
    const QLocale locale;
    // With the 'g' format, precision counts significant digits rather than decimals, so 1234567
    // with precision 2 appears in exponent form with two digits.
    if (x >= 1000000.0)
        return locale.toString(x, 'g', precision);
    const int decimals = x >= 100000.0 ? 0 : x >= 10000.0 ? 1 : precision;
    return locale.toString(x, 'f', decimals);
}

QString formatValue(double x, int precision, bool withPercent)
{
    if (!hasValue(x))
        return QStringLiteral("-");
    return formatNumber(x, precision) + (withPercent ? QStringLiteral("%") : QString());
}

QString formatLength(double meters, int precision, bool withPercent)
{
    // The mark has to be caught before the conversion to feet; divided by kFoot it would no longer
    // equal noValue and would be printed as a number.
    if (!hasValue(meters))
        return QStringLiteral("-");
    return formatValue(imperial() ? meters / kFoot : meters, precision, withPercent);
}

QString formatFixed(double x, bool removeTrailingZeros, int precision)
{
    const QLocale locale;
    QString text = locale.toString(x, 'f', precision);
    const QString point = locale.decimalPoint();
    // Zeros are stripped only behind a decimal point, else 100 with precision 0 would shrink to 1.
    // With a point, 12.50 becomes 12.5, and 12.00 loses its zeros and then the point.
    if (removeTrailingZeros && text.contains(point)) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

TransformMatrix listToTransformMatrix(const QList<double>& list)
{
    TransformMatrix matrix;
    if (list.size() != 9) {
        CORV_LOG(corv::log::Warning) << "utils::listToTransformMatrix: Invalid input";
        return matrix;
    }
    for (int i = 0; i < 9; ++i)
        matrix.m[static_cast<std::size_t>(i)] = list[i];
    return matrix;
}

QList<double> transformMatrixToList(const TransformMatrix& matrix)
{
    return QList<double>(matrix.m.begin(), matrix.m.end());
}

QImage toZoneGridFormat(const QImage& image)
{
    if (image.format() == QImage::Format_Grayscale8)
        return image;
    // A zone grid saved with an alpha channel loads as ARGB32; returned as loaded its 4-byte pixels
    // would be read one byte each as zone numbers (wrong cells), so it takes the red channel too.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        return image;
    // Copied line by line because QImage pads its lines to four bytes, so the pixels are not one
    // continuous block.
    QImage gray(image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* dst = gray.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            dst[x] = static_cast<uchar>(qRed(src[x]));
    }
    return gray;
}

std::shared_ptr<QImage> loadZoneGridImage(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoDetectImageFormat(true);
    QImage image = reader.read();
    // A failed read gives a null QImage, which passes the conversion unchanged. The returned
    // pointer is set even then, so callers test the image it holds.
    return std::make_shared<QImage>(toZoneGridFormat(image));
}

namespace {

// Posts `work` to the thread of `context` and waits until it is done there; false, with `work`
// never run, when that thread stops taking events before it started.
bool callAndWait(QObject* context, const std::function<void()>& work)
{
    // The flags are read and written under the mutex. Either started or abandoned gets set first,
    // and that decides whether the work runs.
    struct Call {
        std::mutex mutex;
        std::condition_variable finished;
        bool started = false;
        bool done = false;
        bool abandoned = false;
        bool released = false; // the posted call is gone, run or dropped (its context deleted)
    };
    // Shared ownership, because the posted call can outlive a caller that has given up waiting.
    const auto call = std::make_shared<Call>();
    // `work` is only touched while the caller waits: the call is abandoned before it starts or
    // waited for until it is done.
    const std::function<void()>* task = &work;
    // Held by the posted call only: it says so when the call is gone, run or dropped.
    std::shared_ptr<void> token(nullptr, [call](void*) {
        // A shared_ptr with a deleter calls it even for a null pointer, so this runs when the last
        // copy of the token goes.
        std::lock_guard lock(call->mutex);
        call->released = true;
        call->finished.notify_all();
    });
    // The token is moved into the posted call. A copy left in this function would keep released
    // false for as long as the caller waits.
    QMetaObject::invokeMethod(
        context,
        [call, task, token = std::move(token)] {
            {
                // The inner scope frees the mutex before the work starts, so the waiting caller
                // can keep checking while a long task runs.
                std::lock_guard lock(call->mutex);
                if (call->abandoned) {
                    return;
                }
                call->started = true;
            }
            (*task)();
            // This lock is local to the body and is gone before the captured token is destroyed;
            // the token's deleter takes the same mutex.
            std::lock_guard lock(call->mutex);
            call->done = true;
        },
        Qt::QueuedConnection);
    QThread* target = context->thread();
    const bool gui = QCoreApplication::instance() && target == QCoreApplication::instance()->thread();
    std::unique_lock lock(call->mutex);
    // A thread gives no sign when it stops taking events; the wait looks again now and then.
    while (!call->finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return call->released; })) {
        const bool ended = target->isFinished() || (gui && (guiLoopEnded || QCoreApplication::closingDown()));
        // Once the work has started the wait goes on regardless, since the task points at the
        // caller's own function object.
        if (!call->started && ended) {
            call->abandoned = true;
            return false;
        }
    }
    // False here means the call was dropped before running, for example because its context was
    // deleted.
    return call->done;
}

} // namespace

void runInThreadOf(QObject* owner, const std::function<void()>& work)
{
    QThread* target = owner ? owner->thread() : nullptr;
    if (!target || target == QThread::currentThread() || target->isFinished() || !target->eventDispatcher()) {
        work();
        return;
    }
    // The caller is blocked until the work is done, so the work must not need a lock the caller
    // holds. The result is dropped; runInGuiThread is the variant that reports whether the work
    // ran.
    callAndWait(owner, work);
}

bool runInGuiThread(const std::function<void()>& work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        return false;
    }
    if (application->thread() == QThread::currentThread()) {
        work();
        return true;
    }
    return callAndWait(application, work);
}

} // namespace utils

namespace tops::helpers {

QString rateUnitText(PrescriptionUnit unit)
{
    return amountUnitText(unit) + QLatin1Char('/') + MeasurementSystemHelper::instance()->areaUnitText();
}

} // namespace tops::helpers

// Moving 8-bit zone grid images between QImage and OpenCV matrices.
namespace utils {


namespace {
// These formats store one byte per pixel. For Indexed8 that byte is the palette index, which is
// what the matrices then hold.
bool isByteImage(const QImage& image)
{
    return image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_Indexed8 ||
           image.format() == QImage::Format_Alpha8;
}
// Compares with the last cell only, so an outline that returns to an earlier cell lists it again.
void appendCell(std::vector<QPoint>& cells, QPoint cell)
{
    if (cells.empty() || cells.back() != cell)
        cells.push_back(cell);
}
} // namespace

// Rejected pixels keep the initial 0 and cannot be told apart from pixels that were 0 in the
// image.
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
    // bits() first detaches an image that shares its pixels, so writes through the matrix reach
    // this image only. The line length is passed because of padding: five pixels take eight bytes.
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
    // The view only borrows the matrix memory; the copy lets the result outlive the matrix.
    QImage copy = view.copy();
    return format == QImage::Format_Grayscale8 ? copy : copy.convertToFormat(format);
}

void polygonOutlineCells(const std::vector<QPointF>& points, std::vector<QPoint>& cells)
{
    // A single point has no segment to walk. Floor keeps negative coordinates in the right cell:
    // -0.5 falls in cell -1, where a plain cast would give 0.
    if (points.size() == 1) {
        appendCell(cells, {static_cast<int>(std::floor(points[0].x())), static_cast<int>(std::floor(points[0].y()))});
        return;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF& a = points[i];
        // The modulo links the last point back to the first. Neighbouring segments share a corner,
        // and appendCell drops the repeat.
        const QPointF& b = points[(i + 1) % points.size()];
        for (const cv::Point& cell : ::helpers::geometry::segmentCells({a.x(), a.y()}, {b.x(), b.y()}))
            appendCell(cells, {cell.x, cell.y});
    }
}

void appendOutline(std::vector<std::vector<cv::Point>>& outlines, std::vector<cv::Point> outline)
{
    if (!outline.empty())
        outlines.push_back(std::move(outline));
}

} // namespace utils
