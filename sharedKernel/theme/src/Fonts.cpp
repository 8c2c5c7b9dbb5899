#include "style/Fonts.h"

#include "utils/Log.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace style {

QString Fonts::familyName(const QString& weightName) { return QStringLiteral("Roboto-%1").arg(weightName); }

QStringList Fonts::cjkFallbackFamilies()
{
    return {QStringLiteral("Noto Sans JP Light"), QStringLiteral("Noto Sans SC Light"), QStringLiteral("Noto Sans KR Light")};
}

QStringList Fonts::families(const QString& weightName) { return QStringList{familyName(weightName)} + cjkFallbackFamilies(); }

QFont Fonts::makeFont(const QString& weightName, int pixelSize, int weight, QFont::Capitalization capitalization)
{
    QFont font;
    font.setFamilies(families(weightName));
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setCapitalization(capitalization);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::PreferQuality | QFont::NoSubpixelAntialias));
    return font;
}

} // namespace style

namespace {

// Maps the "Roboto-<face>" names the styles use to the families the font files declare.
void installFontSubstitutions()
{
    // The Roboto files installed here declare the families "Roboto" and "Roboto Light", not the
    // face names above; without the mapping every font would fall back to another family.
    QFont::insertSubstitution(QStringLiteral("Roboto-Light"), QStringLiteral("Roboto Light"));
    QFont::insertSubstitution(QStringLiteral("Roboto-Regular"), QStringLiteral("Roboto"));
    QFont::insertSubstitution(QStringLiteral("Roboto-Bold"), QStringLiteral("Roboto"));
}

} // namespace

bool StyleHelpers::loadFonts(const QString& folder)
{
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFontDatabase::addApplicationFont(path) < 0) {
            CORV_LOG(1) << "Failed to add font from file: " << path.toStdString();
            return false;
        }
    }
    installFontSubstitutions();
    return true;
}

