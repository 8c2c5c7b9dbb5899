/*
 * Gives QML code answers about file names, paths, map positions, texts and screens, keeping no
 * state beyond a few constant strings and one compiled pattern. The map part projects coordinates
 * to Mercator pixels through mercator and mapPixelPoint; the searches for an extreme point and the
 * winding test build on these. Pixel y grows towards the south, so "highest" means the smallest y.
 * Lists of polygons are first flattened into one list of perimeter points, which extremeIndex then
 * searches.
 */
#include "kwproject/helpers/QmlMisc.h"

#include "core/DateTimeHelpers.h"
#include "core/DisplayTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QWindow>

#include <cfloat>
#include <cmath>

namespace {

// Places a coordinate on a world square of side 1: x runs from 0 at 180° west to 1 at 180° east, y
// is 0.5 at the equator and shrinks northwards. Latitude 0, longitude 0 gives (0.5, 0.5). A pole
// has no finite y, so latitudes must stay short of ±90.
QPointF mercator(const QGeoCoordinate& c)
{
    const double phi = c.latitude() * M_PI / 180.0;
    return {(c.longitude() + 180.0) / 360.0, 0.5 - std::log((1.0 + std::sin(phi)) / (1.0 - std::sin(phi))) / (4.0 * M_PI)};
}

QList<QGeoCoordinate> perimeters(const QList<QGeoPolygon>& polygons)
{
    QList<QGeoCoordinate> all;
    for (const QGeoPolygon& polygon : polygons)
        all += polygon.perimeter();
    return all;
}

} // namespace

QString QmlMisc::invalidChars(InvalidCharsOption option)
{
    static const QString all = QStringLiteral("/.\\<>:\"|?*%");
    static const QString separators = QStringLiteral("/\\");
    return option == InvalidCharsOption::SEPARATOR_ONLY ? separators : all;
}

// Tests characters alone, so an empty name passes. "a:b" passes with SEPARATOR_ONLY and fails with
// the full set.
bool QmlMisc::validFileOrFolderName(const QString& name, InvalidCharsOption option) const
{
    for (const QChar c : invalidChars(option))
        if (name.contains(c))
            return false;
    return true;
}

QString QmlMisc::folderContainingFile(const QUrl& fileUrl) const
{
    const QFileInfo info(fileUrl.toLocalFile());
    // A folder or a missing file gives an empty string; otherwise the result is a URL in text
    // form, not a plain path.
    if (!info.isFile())
        return {};
    return QUrl::fromLocalFile(info.absolutePath()).toString();
}

QString QmlMisc::toLocalPathSeparators(const QUrl& url) const
{
    return QDir::toNativeSeparators(url.toLocalFile());
}

QRegularExpression QmlMisc::validEmailRegEx() const
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(([^<>()\[\]\.,;:\s@"]+(\.[^<>()\[\]\.,;:\s@"]+)*)|(".+"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,}))$)"));
    return pattern;
}

QPointF QmlMisc::mapPixelPoint(double zoomLevel, const QGeoCoordinate& origin, const QGeoCoordinate& coordinate)
{
    // The world is 256 pixels wide at zoom 0 and doubles with each level. At zoom 3 it is 2048
    // pixels, so a point 45° east of the origin gets x = 256.
    return std::pow(2.0, zoomLevel + 8.0) * (mercator(coordinate) - mercator(origin));
}

QVariantList QmlMisc::geoCoordinateToMapPixelPoints(double zoomLevel, const QGeoCoordinate& origin,
                                                   const QList<QGeoCoordinate>& coordinates) const
{
    QVariantList points;
    if (!origin.isValid())
        return points;
    for (const QGeoCoordinate& c : coordinates)
        points.append(mapPixelPoint(zoomLevel, origin, c));
    return points;
}

// Returns -1 for an empty list; callers must test for it before they index.
int QmlMisc::extremeIndex(const QList<QGeoCoordinate>& coordinates, bool highest)
{
    if (coordinates.isEmpty())
        return -1;
    int best = 0;
    double bestY = 0.0;
    for (int i = 0; i < coordinates.size(); ++i) {
        // The zoom level only scales the distances and cannot change which point wins.
        const double y = mapPixelPoint(19.0, coordinates.first(), coordinates.at(i)).y();
        // The comparison is strict, so among points of equal height the first one keeps its place.
        if (i == 0 || (highest ? y < bestY : y > bestY)) {
            best = i;
            bestY = y;
        }
    }
    return best;
}

int QmlMisc::indexOfGeoCoordinateWithHighestPixelPosition(const QList<QGeoCoordinate>& coordinates) const
{
    return extremeIndex(coordinates, true);
}

QGeoCoordinate QmlMisc::geoCoordinateWithHighestPixelPosition(const QList<QGeoCoordinate>& coordinates) const
{
    const int index = extremeIndex(coordinates, true);
    return index < 0 ? QGeoCoordinate() : coordinates.at(index);
}

int QmlMisc::indexOfGeoPolygonPathWithHighestPixelPosition(const QGeoPolygon& polygon) const
{
    return extremeIndex(polygon.perimeter(), true);
}

QGeoCoordinate QmlMisc::getHighestPixelPointFromGeoPolygons(const QList<QGeoPolygon>& polygons) const
{
    return geoCoordinateWithHighestPixelPosition(perimeters(polygons));
}

QGeoCoordinate QmlMisc::geoCoordinateWithLowestPixelPosition(const QList<QGeoPolygon>& polygons) const
{
    const QList<QGeoCoordinate> all = perimeters(polygons);
    const int index = extremeIndex(all, false);
    // Without points the result is a default coordinate, which isValid() reports as invalid.
    return index < 0 ? QGeoCoordinate() : all.at(index);
}

bool QmlMisc::isClockwiseWindingOrder(const QList<QGeoCoordinate>& coordinates) const
{
    if (coordinates.size() < 2)
        return false;
    QList<QPointF> points;
    for (const QGeoCoordinate& c : coordinates)
        points.append(mapPixelPoint(3.0, coordinates.first(), c));
    // A closed ring repeats its first point at the end; the repeat is dropped so that the count
    // below sees distinct corners.
    if (almostEquals(points.last().x(), points.first().x()) && almostEquals(points.last().y(), points.first().y()))
        points.removeLast();
    if (points.size() < 3)
        return true;
    double sum = 0.0;
    for (int i = 0; i < points.size(); ++i) {
        const QPointF& p = points.at(i);
        const QPointF& next = points.at((i + 1) % points.size());
        // Shoelace sum over the edges, the last one leading back to the first point. With y
        // growing downwards a clockwise ring gives a negative sum: (0,0), (1,0), (1,1), (0,1)
        // gives -2. A ring without area gives 0 and counts as not clockwise.
        sum += (next.x() - p.x()) * (next.y() + p.y());
    }
    return sum < 0.0;
}

QString QmlMisc::formattedDataSize(qint64 sizeInBytes, int precision) const
{
    return helpers::formatDataSize(sizeInBytes, precision);
}

QString QmlMisc::formattedCalendarMonthYear(const QString& month, const QString& year) const
{
    if (year.size() != 4)
        return {};
    return helpers::datetime::formatCalendarMonthYear(month, year);
}

bool QmlMisc::almostEquals(double a, double b) const
{
    if (std::isnan(a) || std::isnan(b))
        return false;
    return std::fabs(a - b) <= DBL_MIN;
}

bool QmlMisc::almostEquals(float a, float b) const
{
    if (std::isnan(a) || std::isnan(b))
        return false;
    return std::fabs(a - b) <= FLT_MIN;
}

QString QmlMisc::textFieldDuplicateName() const
{
    return tr("Name already exists, please rename");
}

QString QmlMisc::textFieldInvalidChars(InvalidCharsOption option) const
{
    // Takes the characters from the same function as the name check, so the message and the check
    // agree.
    return tr("Invalid characters, %1 not permitted").arg(invalidChars(option));
}

QString QmlMisc::textFieldInvalidName() const
{
    return tr("Invalid name");
}

QSize QmlMisc::availableCurrentScreenSize(int virtualX, int virtualY) const
{
    // The position is in the coordinates of the whole virtual desktop. A position outside the
    // screens gives an invalid size.
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().contains(virtualX, virtualY))
            return screen->availableSize();
    return {};
}

int QmlMisc::verticalFrameMargins(QWindow* window) const
{
    if (window == nullptr)
        return 0;
    const QMargins margins = window->frameMargins();
    return margins.top() + margins.bottom();
}
