/*
 * Keeps the colour-map settings of a layer next to the values measured on its image, and exposes
 * both to QML as properties with change signals. Settings come in through the constructor and the
 * setters, while measured values have no property setter and come in together through one update
 * call. The image for the shader is represented here by a source string, not by pixels.
 * ColorModes.h only forward-declares this class, so the include runs one way, from here to there.
 */
#pragma once

#include "common/Uuid.h"
#include "common/enums/ApplicationEnums.h"
#include "kwimage/ColorModes.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <utility>

// A forward declaration is enough because the manager is only taken by reference in this header.
class ImageManager;

// The colour-map state of a single-band raster layer: ramp, equalisation, out-of-bounds handling,
// the user's bounds, the ranges measured on the image and the shader's conversion image.
class ColorMapData : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isValid READ isValid NOTIFY isValidChanged)
    Q_PROPERTY(QString colorConversionShaderImageSource READ colorConversionShaderImageSource NOTIFY
                   colorConversionShaderImageSourceChanged)
    Q_PROPERTY(application::ColorMode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QString modeDisplayName READ modeDisplayName NOTIFY modeChanged)
    Q_PROPERTY(QVariantList gradientColors READ gradientColors NOTIFY modeChanged)
    Q_PROPERTY(application::ColorMapEqualizationMode equalizationMode READ equalizationMode WRITE
                   setEqualizationMode NOTIFY equalizationModeChanged)
    Q_PROPERTY(application::ColorMapOutOfBoundsMode outOfBoundsMode READ outOfBoundsMode WRITE setOutOfBoundsMode
                   NOTIFY outOfBoundsModeChanged)
    Q_PROPERTY(double userSetMinValue READ userSetMinValue WRITE setUserSetMinValue NOTIFY userSetMinValueChanged)
    Q_PROPERTY(double userSetMaxValue READ userSetMaxValue WRITE setUserSetMaxValue NOTIFY userSetMaxValueChanged)
    Q_PROPERTY(double imageMinValue READ imageMinValue NOTIFY imageBasedPropertiesChanged)
    Q_PROPERTY(double imageMaxValue READ imageMaxValue NOTIFY imageBasedPropertiesChanged)
    Q_PROPERTY(double tailRemovedMinValue READ tailRemovedMinValue NOTIFY imageBasedPropertiesChanged)
    Q_PROPERTY(double tailRemovedMaxValue READ tailRemovedMaxValue NOTIFY imageBasedPropertiesChanged)
    Q_PROPERTY(TurboColorModeData turboColorModeData READ turboColorModeData NOTIFY imageBasedPropertiesChanged)
public:
    // Tells listeners of storageDataChanged which setting is concerned. Both user bounds share one
    // value, so a listener cannot tell from it which of the two moved.
    enum StoragePropertyType { MODE = 0, EQUALIZATION_MODE = 1, OUT_OF_BOUNDS_MODE = 2, USER_MIN_MAX = 3 };
    Q_ENUM(StoragePropertyType)

    struct RenderRange {
        double min = 0.0;
        double max = 0.0;
        bool solid = false;
    };

    // Measured ranges are not parameters, since they depend on an image and arrive later through
    // updateImageBasedProperties.
    ColorMapData(application::ColorMode mode, application::ColorMapEqualizationMode equalizationMode,
                 application::ColorMapOutOfBoundsMode outOfBoundsMode, std::pair<double, double> userMinMax,
                 QObject* parent = nullptr);

    bool isValid() const { return m_isValid; }
    QString colorConversionShaderImageSource() const { return m_colorConversionShaderImageSource; }
    application::ColorMode mode() const { return m_mode; }
    // Worked out from the current mode on each call, as are the gradient colours, which is why
    // both properties notify through modeChanged.
    QString modeDisplayName() const { return helpers::colormode::displayNameFromMode(m_mode); }
    QVariantList gradientColors() const { return helpers::colormode::gradientColorsFromMode(m_mode); }
    application::ColorMapEqualizationMode equalizationMode() const { return m_equalizationMode; }
    application::ColorMapOutOfBoundsMode outOfBoundsMode() const { return m_outOfBoundsMode; }
    double userSetMinValue() const { return m_userSetMinValue; }
    double userSetMaxValue() const { return m_userSetMaxValue; }
    double imageMinValue() const { return m_imageMinValue; }
    double imageMaxValue() const { return m_imageMaxValue; }
    double tailRemovedMinValue() const { return m_tailRemovedMinValue; }
    double tailRemovedMaxValue() const { return m_tailRemovedMaxValue; }
    // Returns a copy, so changing the result does not alter the stored values.
    TurboColorModeData turboColorModeData() const { return m_turboColorModeData; }

    void setMode(application::ColorMode mode);
    void setEqualizationMode(application::ColorMapEqualizationMode mode);
    void setOutOfBoundsMode(application::ColorMapOutOfBoundsMode mode);
    void setUserSetMinValue(double value);
    void setUserSetMaxValue(double value);

    // Takes no arguments, so QML has to set the bounds before calling it.
    Q_INVOKABLE void saveUserSetMinMaxValue();
    // The answer depends on a layer type, so this is a method and not a property. A QML binding
    // that calls it is not refreshed by a notify signal of its own; QML has to react to
    // isDefaultChanged.
    Q_INVOKABLE bool isDefault(application::ImageLayerType type) const;
    Q_INVOKABLE void setDefault(application::ImageLayerType type);
    // Takes the mode as an argument, so QML can label modes other than the current one without
    // switching to them. The free function of the same name cannot be called from QML directly.
    Q_INVOKABLE QString displayNameFromMode(application::ColorMode mode) const;
    Q_INVOKABLE QVariantList gradientColorsFromMode(application::ColorMode mode) const;

    // Mind the argument order: the full range comes before the tail-removed one, and height before
    // width, although TurboColorModeData lists width first. Neighbouring arguments share a type,
    // so a swap compiles without a warning.
    void updateImageBasedProperties(std::pair<double, double> imageMinMax, std::pair<double, double> tailRemovedMinMax,
                                    double pixelSize, double height, double width);
    RenderRange renderRange(bool nudgeToImageBounds) const;
    void setColorConversionShaderImageSource(const QString& source);
    // The manager is borrowed by reference and no member here keeps it, so it only has to live
    // through the call.
    void setColorConversionShaderImage(const QImage& image, const application::Uuid& sourceId, ImageManager& manager);

    // Mode, equalisation, out-of-bounds equal and user bounds within 1e-6.
    bool operator==(const ColorMapData& other) const;

signals:
    void isValidChanged();
    void isDefaultChanged();
    void colorConversionShaderImageSourceChanged();
    void modeChanged();
    void equalizationModeChanged();
    void outOfBoundsModeChanged();
    void userSetMinValueChanged();
    void userSetMaxValueChanged();
    // Shared by the two measured ranges and the turbo data, so one emission refreshes the bindings
    // of all five properties.
    void imageBasedPropertiesChanged();
    // The enum is written with its class name because string-based Qt connections compare argument
    // types as text.
    void storageDataChanged(ColorMapData::StoragePropertyType data);

private:
    void updateIsValid();

    // Read-only from outside: the property has no WRITE, and updateIsValid is private.
    bool m_isValid = false;
    QString m_colorConversionShaderImageSource;
    application::ColorMode m_mode;
    application::ColorMapEqualizationMode m_equalizationMode;
    application::ColorMapOutOfBoundsMode m_outOfBoundsMode;
    double m_userSetMinValue;
    double m_userSetMaxValue;
    // The four measured values have no initialiser here, unlike m_isValid, so the constructor must
    // set them before a getter reads them.
    double m_imageMinValue;
    double m_imageMaxValue;
    double m_tailRemovedMinValue;
    double m_tailRemovedMaxValue;
    // Its own members default to zero, so it needs nothing from the constructor. Its defaulted
    // equality lets old and new data be compared as a whole.
    TurboColorModeData m_turboColorModeData;
};
