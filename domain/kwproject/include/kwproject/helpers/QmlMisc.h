#pragma once

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <QWindow>

// Small services QML screens need: name validation, file URLs, the highest or lowest point of a
// shape on the map, winding order, fuzzy comparison, data sizes and month names, screen sizes.
// Stateless; each QML engine makes its own instance.
class QmlMisc : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Misc)
    QML_SINGLETON
public:
    enum class InvalidCharsOption { ALL_INVALID_CHARS = 0, SEPARATOR_ONLY = 1 };
    Q_ENUM(InvalidCharsOption)

    explicit QmlMisc(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE bool validFileOrFolderName(const QString& name,
                                           InvalidCharsOption option = InvalidCharsOption::ALL_INVALID_CHARS) const;
    Q_INVOKABLE QString folderContainingFile(const QUrl& fileUrl) const;
    Q_INVOKABLE QString toLocalPathSeparators(const QUrl& url) const;
    Q_INVOKABLE QRegularExpression validEmailRegEx() const;
    Q_INVOKABLE QVariantList geoCoordinateToMapPixelPoints(double zoomLevel, const QGeoCoordinate& origin,
                                                           const QList<QGeoCoordinate>& coordinates) const;
    Q_INVOKABLE QGeoCoordinate geoCoordinateWithLowestPixelPosition(const QList<QGeoPolygon>& polygons) const;
    Q_INVOKABLE QGeoCoordinate getHighestPixelPointFromGeoPolygons(const QList<QGeoPolygon>& polygons) const;
    Q_INVOKABLE QGeoCoordinate geoCoordinateWithHighestPixelPosition(const QList<QGeoCoordinate>& coordinates) const;
    Q_INVOKABLE int indexOfGeoCoordinateWithHighestPixelPosition(const QList<QGeoCoordinate>& coordinates) const;
    Q_INVOKABLE int indexOfGeoPolygonPathWithHighestPixelPosition(const QGeoPolygon& polygon) const;
    Q_INVOKABLE bool isClockwiseWindingOrder(const QList<QGeoCoordinate>& coordinates) const;
    Q_INVOKABLE QString formattedDataSize(qint64 sizeInBytes, int precision = 1) const;
    Q_INVOKABLE QString formattedCalendarMonthYear(const QString& month, const QString& year) const;
    Q_INVOKABLE bool almostEquals(double a, double b) const;
    Q_INVOKABLE bool almostEquals(float a, float b) const;
    Q_INVOKABLE QString textFieldDuplicateName() const;
    Q_INVOKABLE QString textFieldInvalidChars(InvalidCharsOption option = InvalidCharsOption::ALL_INVALID_CHARS) const;
    Q_INVOKABLE QString textFieldInvalidName() const;
    Q_INVOKABLE int maximumAnnotationTitleChars() const { return 46; }
    Q_INVOKABLE QSize availableCurrentScreenSize(int virtualX, int virtualY) const;
    Q_INVOKABLE int verticalFrameMargins(QWindow* window) const;

private:
    static QString invalidChars(InvalidCharsOption option);
    // Pixel point of the coordinate relative to the origin at the zoom level (y grows south).
    static QPointF mapPixelPoint(double zoomLevel, const QGeoCoordinate& origin, const QGeoCoordinate& coordinate);
    static int extremeIndex(const QList<QGeoCoordinate>& coordinates, bool highest);
};
