#include "core/FileExtensionHelper.h"

#include "common/Product.h"

#include <QHash>

namespace {

using E = FileExtensionHelper::Extension;

struct Lists {
    QHash<int, QStringList> suffixes;
    QHash<int, QString> defaults;
};

// Built once before main; combined lists are made from the lists they join.
const Lists kLists = [] {
    Lists t;
    auto add = [&t](E e, QStringList s, QString d) {
        t.suffixes.insert(static_cast<int>(e), std::move(s));
        t.defaults.insert(static_cast<int>(e), std::move(d));
    };
    add(E::TIF, {"tif", "tiff"}, "tif");
    add(E::JPG, {"jpg", "jpeg"}, "jpeg");
    add(E::PNG, {"png"}, "png");
    add(E::GEOJSON, {"geojson", "json"}, "geojson");
    add(E::SVG, {"svg"}, "svg");
    add(E::PDF, {"pdf"}, "pdf");
    add(E::XML, {"xml"}, "xml");
    add(E::ZIP, {"zip"}, "zip");
    add(E::KML, {"kml"}, "kml");
    add(E::PLAN, {"plan"}, "plan");
    add(E::JSON, {"json"}, "json");
    add(E::TFW, {"tfw"}, "tfw");
    add(E::SHP, {"shp"}, "shp");
    add(E::TXT, {"txt"}, "txt");
    auto get = [&t](E e) { return t.suffixes.value(static_cast<int>(e)); };
    add(E::TIF_AND_JPG, get(E::TIF) + get(E::JPG), QString());
    add(E::ATTACHMENT_IMAGE, get(E::PNG) + get(E::SVG) + get(E::JPG) + get(E::TIF), QString());
    add(E::GEOMETRY, get(E::GEOJSON) + get(E::KML) + get(E::SHP) + get(E::ZIP), "zip");
    return t;
}();

QString projectsIOSuffix()
{
    const Product* product = Product::instance();
    return product ? product->projectsIOFileSuffix() : QString();
}

} // namespace

QStringList FileExtensionHelper::suffixes(Extension extension)
{
    if (extension == Extension::PRJIO)
        return {projectsIOSuffix()};
    return kLists.suffixes.value(static_cast<int>(extension));
}

QString FileExtensionHelper::defaultSuffix(Extension extension)
{
    if (extension == Extension::PRJIO)
        return projectsIOSuffix();
    return kLists.defaults.value(static_cast<int>(extension));
}

QStringList FileExtensionHelper::nameFilterPatterns(Extension extension)
{
    QStringList patterns;
    for (const QString& suffix : suffixes(extension))
        patterns << QStringLiteral("*.%1").arg(suffix);
    return patterns;
}

QString FileExtensionHelper::asString(Extension extension)
{
    QStringList dotted;
    for (const QString& suffix : suffixes(extension))
        dotted << QLatin1Char('.') + suffix;
    return dotted.join(QLatin1Char(' '));
}

QString FileExtensionHelper::fileDialogNameFilter(Extension extension)
{
    return QStringLiteral(" (%1)").arg(nameFilterPatterns(extension).join(QLatin1Char(' ')));
}

QUrl FileExtensionHelper::appendDefaultSuffix(const QUrl& filePathUrl, Extension extension)
{
    // The bare suffix is tested, without its dot.
    const QString text = filePathUrl.toString();
    for (const QString& suffix : suffixes(extension)) {
        if (text.endsWith(suffix) || text.endsWith(suffix.toUpper()))
            return filePathUrl;
    }
    const QString fallback = defaultSuffix(extension);
    return QUrl(QStringLiteral("%1.%2").arg(text, fallback), QUrl::TolerantMode);
}

bool FileExtensionHelper::hasExtension(Extension extension, const QFileInfo& file)
{
    return suffixes(extension).contains(file.suffix().toLower());
}
