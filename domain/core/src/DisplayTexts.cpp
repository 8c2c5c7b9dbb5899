#include "core/DisplayTexts.h"


#include "common/Product.h"
#include "localization/CommonStrings.h"
#include "localization/TrHelpers.h"
#include "image/BandNaming.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QMap>
#include <QScreen>

#include <cmath>

namespace helpers {
namespace {

QString tr(const char* text) { return QCoreApplication::translate("helpers", text); }

constexpr const char* kIndexNames[] = {"NDVI",    "NDRE",      "VARI",       "TGI",      "SIPI2",      "LCI",
                                       "BNDVI",   "GNDVI",     "MCARI",      "Thermal",  "NDMI",       "NIR band",
                                       "REDGE band", "RED band", "GREEN band", "BLUE band", "SWIR band"};

// Capital runs that are index names keep their letters: the name gets a number instead.
bool isProtectedIndexName(const QString& run)
{
    for (int type = 0; type <= 15; ++type)
        if (type != 10 && run == QLatin1String(kIndexNames[type]))
            return true;
    return false;
}

// Counts a run of capitals up like a base-26 number (A = 0 ... Z = 25).
QString nextLetters(QString run)
{
    for (int i = run.size() - 1; i >= 0; --i) {
        if (run[i] != QLatin1Char('Z')) {
            run[i] = QChar(run[i].unicode() + 1);
            return run;
        }
        run[i] = QLatin1Char('A');
    }
    return QLatin1Char('A') + run;
}

} // namespace

QString layerTypeDisplayName(application::ImageLayerType type)
{
    using application::ImageLayerType;
    switch (type) {
    case ImageLayerType::ORTHOMOSAIC:
        return Product::isDornal() ? commonStrings::LayerTypeTexts().visual() : commonStrings::LayerTypeTexts().orthomosaic();
    case ImageLayerType::INDEX:
        return commonStrings::LayerTypeTexts().index();
    case ImageLayerType::DSM:
        return Product::isDornal() ? commonStrings::LayerTypeTexts().elevation() : tr("Surface model");
    default:
        return {};
    }
}

QString layerCreationTypeName(application::LayerCreationType type)
{
    using application::LayerCreationType;
    switch (type) {
    case LayerCreationType::IMPORT:
        return tr("Imported");
    case LayerCreationType::PROCESSED:
        return tr("Processed");
    case LayerCreationType::SATELLITE:
        return commonStrings::MiscTexts().satellite();
    case LayerCreationType::BASEMAP:
        return commonStrings::LayerTypeTexts().basemapLayer();
    default:
        return {};
    }
}

QString indexName(std::int32_t indexType)
{
    // A type outside the table would read past the end of the name table.
    if (indexType < 0 || indexType > 16)
        return QString::fromLatin1(kIndexNames[0]);
    return QString::fromLatin1(kIndexNames[indexType]);
}

QStringList bandNames(const std::vector<corv::image::BandInfo>& bands)
{
    QStringList names;
    for (const std::string& name : corv::image::bandDisplayNames(bands, false))
        names << QString::fromUtf8(name.c_str());
    return names;
}

QString radiometricCorrectionName(const QByteArray& key)
{
    static const struct {
        const char* snake;
        const char* camel;
        const char* name;
    } kModes[] = {
        {"camera", "Camera", "Camera Only"},
        {"sky_sensor_without_angle", "SkySensorWithoutAngle", "Camera and Sun Irradiance"},
        {"sky_sensor_with_angle_pose_from_camera", "SkySensorWithAnglePoseFromCamera",
         "Camera, Sun Irradiance and Sun Angle"},
        {"sky_sensor_with_angle_pose_from_imu", "SkySensorWithAnglePoseFromIMU",
         "Camera, Sun Irradiance and Sun Angle using DLS IMU"},
        {"sky_sensor_with_provided_illumination_model", "SkySensorWithProvidedIlluminationModel",
         "Camera, Sun Irradiance and Sun Angle using Illumination Model"},
    };
    if (key == "none" || key == "None")
        return tr("None");
    for (const auto& mode : kModes)
        if (key == mode.snake || key == mode.camel)
            return QString::fromLatin1(mode.name);
    return tr("Unknown");
}

QStringList radiometricCorrectionTexts(const QList<QByteArray>& modeKeys, const std::vector<corv::image::BandInfo>& bands)
{
    if (modeKeys.size() == 1)
        return {radiometricCorrectionName(modeKeys.front())};
    const QStringList names = bandNames(bands);
    QMap<QByteArray, QStringList> groups;
    for (int i = 0; i < modeKeys.size() && i < names.size(); ++i)
        groups[modeKeys[i]] << names[i];
    QStringList texts;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        texts << it.value().join(QStringLiteral(", ")) + QStringLiteral(": ") + radiometricCorrectionName(it.key());
    return texts;
}

QString dataTypeName(int dataType)
{
    switch (dataType) {
    case 0:
        return QStringLiteral("UInt8");
    case 1:
        return QStringLiteral("UInt16");
    case 2:
        return QStringLiteral("Float32");
    default:
        return QStringLiteral("Int32");
    }
}

QString formatDataSize(qint64 bytes, int decimals)
{
    // Base 1024 with its own units (KiB, MiB, GiB): "MB" would claim a base of 1000, and a
    // flight's 64.9 MB of photos were shown as "61.89 MB".
    return QLocale().formattedDataSize(bytes, decimals, QLocale::DataSizeIecFormat);
}

QString approximateDataSize(qint64 bytes, int decimals) { return tr("about %1").arg(formatDataSize(bytes, decimals)); }

double megapixels(int width, int height)
{
    const double millions = static_cast<double>(width) * static_cast<double>(height) / 1e6;
    return std::trunc(millions * 100.0) / 100.0;
}

QString capitalized(const QString& text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1).toLower();
}

QStringList toStringList(const QList<QByteArray>& texts)
{
    QStringList list;
    for (const QByteArray& text : texts)
        list << QString::fromUtf8(text);
    return list;
}

QScreen* primaryScreen() { return QGuiApplication::primaryScreen(); }

double devicePixelRatio()
{
    const QScreen* screen = primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isAsciiCapital(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }
bool isAsciiWordCharacter(QChar c)
{
    return isAsciiDigit(c) || isAsciiCapital(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           c == QLatin1Char('_');
}

} // namespace

QString numberedName(const QSet<QString>& existing, const QString& base, int firstNumber)
{
    QString candidate = base;
    int n = firstNumber;
    while (existing.contains(candidate))
        candidate = base + trHelpers::spaceTr() + QString::number(n++);
    return candidate;
}

QString uniqueName(const QSet<QString>& existing, const QString& wanted, bool simpleNumbering)
{
    if (existing.isEmpty() || !existing.contains(wanted))
        return wanted;
    if (simpleNumbering)
        return numberedName(existing, wanted, 2);

    // The name comes from the user or from a file: the two patterns "(\\d{0,9}$)" and
    // "(.\\b)([A-Z]+$)" are read by plain scans from the end, with "$" also before a final line feed.
    const qsizetype end = wanted.endsWith(QLatin1Char('\n')) ? wanted.size() - 1 : wanted.size();
    qsizetype start = end;
    while (start > 0 && end - start < 9 && isAsciiDigit(wanted[start - 1]))
        --start;
    bool ok = false;
    qint64 value = start < end ? wanted.mid(start, end - start).toLongLong(&ok) : 0;
    if (ok) {
        const int width = int(end - start);
        for (;;) {
            ++value;
            // The run keeps its width: "Run 05" is followed by "Run 06". Writing the number over
            // the run from its start gave "Run 65", a copy numbered past 59 others.
            const QString digits = QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
            const QString candidate = wanted.left(start) + digits + wanted.mid(end);
            if (!existing.contains(candidate))
                return candidate;
        }
    }

    // A run of capitals at the end that follows some other character across a word boundary.
    qsizetype runStart = end;
    while (runStart > 0 && isAsciiCapital(wanted[runStart - 1]))
        --runStart;
    const bool capitalsMatch = runStart < end && runStart > 0 && !isAsciiWordCharacter(wanted[runStart - 1]) &&
                               wanted[runStart - 1] != QLatin1Char('\n');
    if (capitalsMatch && !isProtectedIndexName(wanted.mid(runStart, end - runStart))) {
        QString run = wanted.mid(runStart, end - runStart);
        for (;;) {
            run = nextLetters(run);
            const QString candidate = wanted.left(runStart) + run;
            if (!existing.contains(candidate))
                return candidate;
        }
    }
    return numberedName(existing, wanted, 2);
}

} // namespace helpers
