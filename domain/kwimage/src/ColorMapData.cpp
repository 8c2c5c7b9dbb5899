/*
 * Holds the colour map settings of an image layer, namely mode, equalization, out-of-bounds
 * handling and the user's value range, next to the value ranges measured from the image. NaN marks
 * a value that is not known, and the object cannot become valid until updateImageBasedProperties
 * has supplied the image ranges. Setters compare, store, refresh the validity and then emit.
 * Changes of the three modes are announced for storage at once, whereas a changed user range waits
 * for saveUserSetMinMaxValue or setDefault.
 */
#include "kwimage/ColorMapData.h"

#include "kwimage/ImageManager.h"
#include "kwimage/ImageUrls.h"
#include "utils/Log.h"

#include <cmath>
#include <limits>

using application::ColorMapEqualizationMode;
using application::ColorMapOutOfBoundsMode;
using application::ColorMode;

namespace {

// An absolute distance in pixel value units: the range setters ignore a change no larger than
// this.
constexpr double tolerance = 1e-6;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

bool nearlyEqual(double a, double b)
{
    // Two NaN count as equal here, unlike with ==, so setting an unknown bound to unknown again
    // emits nothing.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::abs(a - b) <= tolerance;
}

bool sameImageBound(double a, double b)
{
    // The margin is the smallest normal double, so this is in effect an exact comparison, and NaN
    // matches nothing.
    return !std::isnan(a) && !std::isnan(b) && std::abs(a - b) <= std::numeric_limits<double>::min();
}

} // namespace

ColorMapData::ColorMapData(ColorMode mode, ColorMapEqualizationMode equalizationMode,
                           ColorMapOutOfBoundsMode outOfBoundsMode, std::pair<double, double> userMinMax,
                           QObject* parent)
    : QObject(parent), m_mode(mode), m_equalizationMode(equalizationMode), m_outOfBoundsMode(outOfBoundsMode),
      m_userSetMinValue(userMinMax.first), m_userSetMaxValue(userMinMax.second), m_imageMinValue(notANumber),
      m_imageMaxValue(notANumber), m_tailRemovedMinValue(notANumber), m_tailRemovedMaxValue(notANumber)
{
    // The setters emit just their own signal; these connections turn it into a storage request and
    // a fresh look at isDefault.
    connect(this, &ColorMapData::modeChanged, this, [this] {
        emit storageDataChanged(MODE);
        emit isDefaultChanged();
    });
    connect(this, &ColorMapData::equalizationModeChanged, this, [this] {
        emit storageDataChanged(EQUALIZATION_MODE);
        emit isDefaultChanged();
    });
    connect(this, &ColorMapData::outOfBoundsModeChanged, this, [this] {
        emit storageDataChanged(OUT_OF_BOUNDS_MODE);
        emit isDefaultChanged();
    });
    // Must be set before updateIsValid, which compares against it. The image ranges are still NaN
    // at this point, so the object starts invalid and no signal is emitted.
    m_isValid = false;
    updateIsValid();
}

void ColorMapData::updateIsValid()
{
    const bool valid = !std::isnan(m_userSetMinValue) && !std::isnan(m_userSetMaxValue) &&
                       !std::isnan(m_imageMinValue) && !std::isnan(m_imageMaxValue) &&
                       !std::isnan(m_tailRemovedMinValue) && !std::isnan(m_tailRemovedMaxValue) &&
                       m_mode != ColorMode::INVALID && m_equalizationMode != ColorMapEqualizationMode::INVALID &&
                       m_outOfBoundsMode != ColorMapOutOfBoundsMode::INVALID;
    // Emits on a real change alone, so it can be called after any write to the fields it tests.
    if (valid != m_isValid) {
        m_isValid = valid;
        emit isValidChanged();
    }
}

void ColorMapData::setMode(ColorMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    // Refreshed before modeChanged is emitted, so that slots reading the validity see the one that
    // belongs to the new mode.
    updateIsValid();
    emit modeChanged();
}

void ColorMapData::setEqualizationMode(ColorMapEqualizationMode mode)
{
    if (mode == m_equalizationMode)
        return;
    m_equalizationMode = mode;
    updateIsValid();
    emit equalizationModeChanged();
}

void ColorMapData::setOutOfBoundsMode(ColorMapOutOfBoundsMode mode)
{
    if (mode == m_outOfBoundsMode)
        return;
    m_outOfBoundsMode = mode;
    updateIsValid();
    emit outOfBoundsModeChanged();
}

void ColorMapData::setUserSetMinValue(double value)
{
    // Snaps the value already stored, not the incoming one, to the exact image bound, and does so
    // without a signal. With an image minimum of 2, a stored 2.0000004 becomes 2 even if the new
    // value is then ignored as nearly equal. renderRange relies on such exact matches to recognise
    // an image bound.
    if (nearlyEqual(m_userSetMinValue, m_imageMinValue))
        m_userSetMinValue = m_imageMinValue;
    if (nearlyEqual(m_userSetMinValue, value))
        return;
    m_userSetMinValue = value;
    updateIsValid();
    emit userSetMinValueChanged();
}

void ColorMapData::setUserSetMaxValue(double value)
{
    if (nearlyEqual(m_userSetMaxValue, m_imageMaxValue))
        m_userSetMaxValue = m_imageMaxValue;
    if (nearlyEqual(m_userSetMaxValue, value))
        return;
    m_userSetMaxValue = value;
    updateIsValid();
    emit userSetMaxValueChanged();
}

// Lets a caller move the range through many values, as the range setters do not request storage,
// and have the final one stored once.
void ColorMapData::saveUserSetMinMaxValue()
{
    emit storageDataChanged(USER_MIN_MAX);
    emit isDefaultChanged();
}

bool ColorMapData::isDefault(application::ImageLayerType type) const
{
    // Index layers take the range without tails as their default, other layers the full image
    // range. The colour mode is not part of the test, so a layer with another mode can still be
    // default.
    const bool index = type == application::ImageLayerType::INDEX;
    const double lo = index ? m_tailRemovedMinValue : m_imageMinValue;
    const double hi = index ? m_tailRemovedMaxValue : m_imageMaxValue;
    return nearlyEqual(m_userSetMinValue, lo) && nearlyEqual(m_userSetMaxValue, hi) &&
           m_equalizationMode == ColorMapEqualizationMode::DISABLED &&
           m_outOfBoundsMode == ColorMapOutOfBoundsMode::TRANSPARENT;
}

void ColorMapData::setDefault(application::ImageLayerType type)
{
    const bool index = type == application::ImageLayerType::INDEX;
    if (nearlyEqual(m_userSetMinValue, m_imageMinValue))
        m_userSetMinValue = m_imageMinValue;
    const double targetMin = index ? m_tailRemovedMinValue : m_imageMinValue;
    if (!nearlyEqual(m_userSetMinValue, targetMin)) {
        // Assigned directly, since the target may be NaN or an image bound that has to be kept
        // exactly.
        m_userSetMinValue = targetMin;
        updateIsValid();
        emit userSetMinValueChanged();
    }
    if (nearlyEqual(m_userSetMaxValue, m_imageMaxValue))
        m_userSetMaxValue = m_imageMaxValue;
    const double targetMax = index ? m_tailRemovedMaxValue : m_imageMaxValue;
    if (!nearlyEqual(m_userSetMaxValue, targetMax)) {
        m_userSetMaxValue = targetMax;
        updateIsValid();
        emit userSetMaxValueChanged();
    }
    // Sent even if neither bound moved.
    emit storageDataChanged(USER_MIN_MAX);
    emit isDefaultChanged();
    // The range is already in place when these setters emit isDefaultChanged again, so the last
    // such signal finds the whole default state. The colour mode is left as it is.
    setOutOfBoundsMode(ColorMapOutOfBoundsMode::TRANSPARENT);
    setEqualizationMode(ColorMapEqualizationMode::DISABLED);
}

QString ColorMapData::displayNameFromMode(ColorMode mode) const
{
    return helpers::colormode::displayNameFromMode(mode);
}

QVariantList ColorMapData::gradientColorsFromMode(ColorMode mode) const
{
    return helpers::colormode::gradientColorsFromMode(mode);
}

void ColorMapData::updateImageBasedProperties(std::pair<double, double> imageMinMax,
                                              std::pair<double, double> tailRemovedMinMax, double pixelSize,
                                              double height, double width)
{
    // The user range is not adjusted to the new image values; a caller wanting that has to use the
    // setters or setDefault.
    std::tie(m_imageMinValue, m_imageMaxValue) = imageMinMax;
    std::tie(m_tailRemovedMinValue, m_tailRemovedMaxValue) = tailRemovedMinMax;
    // Width and height in pixels times the pixel size, followed by the span of the image values:
    // 1000 pixels of 0.05 give 50.
    m_turboColorModeData = {width * pixelSize, height * pixelSize, m_imageMaxValue - m_imageMinValue};
    CORV_LOG(corv::log::Debug) << "Updating image based color map properties:\n\timageMinMax: " << m_imageMinValue
                               << " | " << m_imageMaxValue << "\n\ttailRemovedMinMax: " << m_tailRemovedMinValue
                               << " | " << m_tailRemovedMaxValue << "\n";
    updateIsValid();
    emit imageBasedPropertiesChanged();
}

ColorMapData::RenderRange ColorMapData::renderRange(bool nudgeToImageBounds) const
{
    // The last field is true for any out-of-bounds mode other than TRANSPARENT.
    RenderRange range{m_userSetMinValue, m_userSetMaxValue,
                      m_outOfBoundsMode != ColorMapOutOfBoundsMode::TRANSPARENT};
    if (nudgeToImageBounds) {
        // Moves a bound inwards only where it coincides with the image's own: a user range of 0 to
        // 1 on an image of 0 to 1 becomes 0.000001 to 0.999999, while 0.2 to 1 keeps its 0.2.
        if (sameImageBound(range.min, m_imageMinValue))
            range.min += 1e-6;
        if (sameImageBound(range.max, m_imageMaxValue))
            range.max -= 1e-6;
    }
    return range;
}

void ColorMapData::setColorConversionShaderImageSource(const QString& source)
{
    if (source == m_colorConversionShaderImageSource)
        return;
    m_colorConversionShaderImageSource = source;
    emit colorConversionShaderImageSourceChanged();
}

void ColorMapData::setColorConversionShaderImage(const QImage& image, const application::Uuid& sourceId,
                                                 ImageManager& manager)
{
    // A source that already has an image id keeps it; a new id is made only for a source without
    // one.
    application::Uuid id = manager.colorConversionShaderImageId(sourceId);
    if (id.isNull())
        id = QUuid::createUuid();
    // The image is registered before the source string changes, because that change emits a signal
    // whose slots may ask for the image at once. The setter ignores an unchanged string, so the
    // new URL is formed from the current one.
    manager.addColorConversionShaderImage(id, image, sourceId);
    setColorConversionShaderImageSource(imageurls::nextImageUrl(id, m_colorConversionShaderImageSource));
}

bool ColorMapData::operator==(const ColorMapData& other) const
{
    // Compares the user's settings alone. Image ranges and the shader image source are left out,
    // so maps of two different images can be equal.
    return m_mode == other.m_mode && m_equalizationMode == other.m_equalizationMode &&
           m_outOfBoundsMode == other.m_outOfBoundsMode && nearlyEqual(m_userSetMinValue, other.m_userSetMinValue) &&
           nearlyEqual(m_userSetMaxValue, other.m_userSetMaxValue);
}
