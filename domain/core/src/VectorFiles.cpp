#include "core/VectorFiles.h"

#include "core/FileService.h"

#include "VectorCodec.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "utils/Log.h"

#include <QColor>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <exception>
#include <functional>
#include <cctype>
#include <map>
#include <set>
#include <string>

namespace fileService {
namespace {

using core::geometry::AttributeValue;
using core::geometry::GeometryGroup;
using core::geometry::GeometryKind;

std::string local8(const QString& text) { return text.toLocal8Bit().toStdString(); }

bool isPolygonKind(GeometryKind kind) { return kind == GeometryKind::POLYGON || kind == GeometryKind::MULTIPOLYGON; }

template <typename Ring>
void reverse(Ring& ring)
{
    std::reverse(ring.begin(), ring.end());
}

bool lowerEquals(const std::string& name, const char* wanted)
{
    return QString::fromStdString(name).toLower() == QLatin1String(wanted);
}


constexpr std::size_t kShapefileFieldNameBytes = 10;

// The longest start of a UTF-8 text that fits in the given bytes without cutting a character.
std::string utf8Prefix(const std::string& text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

// The field name every attribute of the group gets in a shapefile: names that fit stay, longer
// ones are cut at a character boundary and, where the cut name is already taken, numbered, so
// that no two attributes end in one field and no value is lost. The driver tells field names
// apart without regard to letter case, and so does this.
std::map<std::string, std::string> shapefileFieldNames(const GeometryGroup& group)
{
    std::set<std::string> names;
    for (const auto& geometry : group)
        for (const auto& attribute : geometry.attributes)
            names.insert(attribute.first);
    const auto key = [](std::string name) {
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
    };
    std::set<std::string> taken;
    std::map<std::string, std::string> fields;
    for (const auto& name : names)
        if (name.size() <= kShapefileFieldNameBytes && taken.insert(key(name)).second)
            fields[name] = name;
    for (const auto& name : names) {
        if (fields.count(name) > 0)
            continue;
        std::string field = utf8Prefix(name, kShapefileFieldNameBytes);
        for (int n = 1; taken.count(key(field)) > 0; ++n) {
            std::string number(1, '_');
            number += std::to_string(n);
            field = utf8Prefix(name, kShapefileFieldNameBytes - number.size()) + number;
        }
        taken.insert(key(field));
        fields[name] = field;
    }
    return fields;
}

} // namespace

QJsonDocument readJsonFile(const QString& path, QString* why)
{
    if (why)
        why->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        CORV_LOG(corv::log::Warning) << "Could not read json file: " << local8(path);
        if (why)
            *why = QStringLiteral("it cannot be opened: ") + file.errorString();
        return {};
    }
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        CORV_LOG(corv::log::Warning) << "Error during parsing json file: " << local8(path)
                                     << ", error:" << local8(error.errorString());
        if (why)
            *why = (error.error == QJsonParseError::DeepNesting
                        ? QStringLiteral("it is nested too deep")
                        : QStringLiteral("it is damaged: ") + error.errorString()) +
                   QStringLiteral(" (at byte %1)").arg(error.offset);
    }
    return document;
}

ResultWrapper writeJsonFile(const QString& path, const QJsonDocument& document)
{
    CORV_LOG(corv::log::Debug) << "FileService: Writing JSON file " << local8(path);
    checkNotInDataFolder(path);
    // Written through a temporary file and renamed, so a crash or a full disk never leaves half a
    // JSON file in place of the previous one.
    if (!writeFileAtomically(path, document.toJson(QJsonDocument::Indented))) {
        CORV_LOG(corv::log::Warning) << "Could not write json file: " << local8(path);
        return ResultWrapper::failure(errorMessage(FileErrorKind::WRITE_FILE, path));
    }
    return ResultWrapper::withResult(application::Result::SUCCESS);
}

void normalizeTitleAttribute(GeometryGroup& group)
{
    for (auto& geometry : group) {
        auto& attributes = geometry.attributes;
        const auto title = attributes.find("title");
        if (title != attributes.end() && title->second.type == AttributeValue::TEXT && !title->second.text.empty())
            continue;
        for (const char* wanted : {"title", "name"}) {
            const auto replacement = std::find_if(attributes.begin(), attributes.end(), [&](const auto& entry) {
                return lowerEquals(entry.first, wanted) && entry.second.type == AttributeValue::TEXT &&
                       !entry.second.text.empty();
            });
            if (replacement != attributes.end()) {
                const AttributeValue value = replacement->second;
                attributes["title"] = value;
                break;
            }
        }
    }
}

ResultWrapper readShapefile(const QString& path, GeometryGroup& output, bool keepHoles)
{
    GeometryGroup group;
    try {
        group = core::vectorcodec::readFeatures(path.toStdString(), true);
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Cannot parse shape file: " << local8(path) << " with reason: " << e.what();
        // A read failure has its own text: the write text would tell the user a file they opened
        // could not be written.
        return ResultWrapper::failure(errorMessage(FileErrorKind::READ_FILE, path));
    }
    normalizeTitleAttribute(group);
    bool dropped = false;
    for (auto& geometry : group) {
        if (!isPolygonKind(geometry.kind))
            continue;
        for (auto& part : geometry.parts) {
            if (!helpers::coordinates::isClockwise(part.outer))
                reverse(part.outer);
            if (keepHoles) {
                for (auto& hole : part.holes)
                    if (helpers::coordinates::isClockwise(hole))
                        reverse(hole);
            } else if (!part.holes.empty()) {
                part.holes.clear();
                dropped = true;
            }
        }
    }
    output = std::move(group);
    return ResultWrapper::withResult(dropped ? application::Result::INCOMPLETE : application::Result::SUCCESS);
}

ResultWrapper readShapefileMetadata(const QString& path, GeometryGroup& output)
{
    try {
        output = core::vectorcodec::readAttributes(path.toStdString());
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Cannot parse shape file meta data: " << local8(path)
                                   << " with reason: " << e.what();
        return ResultWrapper::failure(errorMessage(FileErrorKind::READ_FILE, path));
    }
    return ResultWrapper::withResult(application::Result::SUCCESS);
}

ResultWrapper writeGeoJson(const QString& path, GeometryGroup group, const QString& targetWkt)
{
    CORV_LOG(corv::log::Debug) << "FileService: Writing GeoJSON file " << local8(path);
    checkNotInDataFolder(path);
    for (auto& geometry : group) {
        if (!isPolygonKind(geometry.kind))
            continue;
        for (auto& part : geometry.parts) {
            reverse(part.outer);
            for (auto& hole : part.holes)
                reverse(hole);
        }
    }
    try {
        if (core::vectorcodec::writeGeoJson(path.toStdString(), group, targetWkt.toStdString()))
            return ResultWrapper::withResult(application::Result::SUCCESS);
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Cannot write geojson file: " << local8(path) << " with reason: " << e.what();
    }
    return ResultWrapper::failure(errorMessage(FileErrorKind::WRITE_FILE, path));
}

ResultWrapper writeKml(const QString& path, GeometryGroup group)
{
    CORV_LOG(corv::log::Debug) << "FileService: Writing KML file " << local8(path);
    checkNotInDataFolder(path);
    removeAttachmentAttributes(group);
    for (auto& geometry : group)
        if (isPolygonKind(geometry.kind))
            for (auto& part : geometry.parts)
                reverse(part.outer);
    try {
        if (!core::vectorcodec::writeKml(path.toStdString(), group))
            return ResultWrapper::failure(errorMessage(FileErrorKind::WRITE_FILE, path));
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Cannot write kml file: " << local8(path) << " with reason: " << e.what();
        return ResultWrapper::failure(errorMessage(FileErrorKind::WRITE_FILE, path));
    }
    finishKml(path);
    return ResultWrapper::withResult(application::Result::SUCCESS);
}

namespace {

// Rewrites a KML file in place through a DOM tree; a file that cannot be read, parsed or written
// back is left as the codec wrote it.
bool rewriteKml(const QString& path, const std::function<void(QDomDocument&)>& change)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        CORV_LOG(corv::log::Error) << "Cannot reopen kml file for removing tags: " << local8(path)
                                   << " with reason: " << local8(file.errorString());
        return false;
    }
    QDomDocument document;
    if (!document.setContent(&file)) {
        CORV_LOG(corv::log::Error) << "Failed to parse XML content of kml file for removing tags: " << local8(path);
        return false;
    }
    file.close();
    change(document);
    // The rewritten document goes through a save file so a failed write keeps the codec's KML.
    QByteArray bytes;
    {
        QTextStream stream(&bytes);
        document.save(stream, 1, QDomNode::EncodingFromDocument);
    }
    if (!writeFileAtomically(path, bytes)) {
        CORV_LOG(corv::log::Error) << "Cannot reopen kml file for removing tags: " << local8(path)
                                   << " with reason: the file could not be written";
        return false;
    }
    return true;
}

void liftPlacemarksOutOfFolders(QDomDocument& document)
{
    const QDomNodeList found = document.documentElement().elementsByTagName(QStringLiteral("Folder"));
    QList<QDomElement> folders;
    for (int i = 0; i < found.size(); ++i)
        folders << found.at(i).toElement();
    for (QDomElement& folder : folders) {
        const QDomElement first = folder.firstChild().toElement();
        if (!first.isNull() && first.tagName() == QLatin1String("name") && first.text() == QLatin1String("layer"))
            folder.removeChild(first);
        QDomNode parent = folder.parentNode();
        for (QDomNode child = folder.firstChild(); !child.isNull(); child = child.nextSibling())
            parent.insertBefore(child.cloneNode(true), folder);
        parent.removeChild(folder);
    }
}

// The text of the placemark's extended-data value of that name; null when it has none.
QString placemarkValue(const QDomElement& placemark, const QString& name)
{
    const QDomNodeList values = placemark.elementsByTagName(QStringLiteral("SimpleData"));
    for (int i = 0; i < values.size(); ++i) {
        const QDomElement value = values.at(i).toElement();
        if (value.attribute(QStringLiteral("name")) == name)
            return value.text();
    }
    return {};
}

// KML writes colours as aabbggrr in hexadecimal.
QString kmlColor(const QColor& color, int alpha)
{
    return QStringLiteral("%1%2%3%4")
        .arg(alpha, 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.red(), 2, 16, QLatin1Char('0'));
}

QDomElement textElement(QDomDocument& document, const QString& tag, const QString& text)
{
    QDomElement element = document.createElement(tag);
    element.appendChild(document.createTextNode(text));
    return element;
}

// Every placemark that carries the item's "color" is drawn in that colour: its line and point
// icon opaque, its area filled translucently when the item is filled ("fill" not 0) and left
// open otherwise, as on the map.
void styleColouredPlacemarks(QDomDocument& document)
{
    constexpr int kFillAlpha = 0x66;
    const QDomNodeList placemarks = document.documentElement().elementsByTagName(QStringLiteral("Placemark"));
    for (int i = 0; i < placemarks.size(); ++i) {
        QDomElement placemark = placemarks.at(i).toElement();
        const QColor color = QColor::fromString(placemarkValue(placemark, QStringLiteral("color")));
        if (!color.isValid())
            continue;
        const QString fillText = placemarkValue(placemark, QStringLiteral("fill"));
        bool numeric = false;
        const double fill = fillText.toDouble(&numeric);
        const bool filled = numeric && fill != 0.0;
        QDomElement style = document.createElement(QStringLiteral("Style"));
        QDomElement line = document.createElement(QStringLiteral("LineStyle"));
        line.appendChild(textElement(document, QStringLiteral("color"), kmlColor(color, 0xff)));
        line.appendChild(textElement(document, QStringLiteral("width"), QStringLiteral("2")));
        QDomElement area = document.createElement(QStringLiteral("PolyStyle"));
        area.appendChild(textElement(document, QStringLiteral("color"), kmlColor(color, kFillAlpha)));
        area.appendChild(textElement(document, QStringLiteral("fill"), filled ? QStringLiteral("1") : QStringLiteral("0")));
        QDomElement icon = document.createElement(QStringLiteral("IconStyle"));
        icon.appendChild(textElement(document, QStringLiteral("color"), kmlColor(color, 0xff)));
        style.appendChild(icon);
        style.appendChild(line);
        style.appendChild(area);
        // The codec styles every line and area red when it is given no style; that one is replaced.
        const QDomElement codecStyle = placemark.firstChildElement(QStringLiteral("Style"));
        if (!codecStyle.isNull()) {
            placemark.replaceChild(style, codecStyle);
            continue;
        }
        // A style comes after the name and description and before the data and the geometry.
        QDomElement before = placemark.firstChildElement();
        while (!before.isNull() && (before.tagName() == QLatin1String("name") ||
                                    before.tagName() == QLatin1String("description")))
            before = before.nextSiblingElement();
        if (before.isNull())
            placemark.appendChild(style);
        else
            placemark.insertBefore(style, before);
    }
}

} // namespace

bool removeKmlFolderTags(const QString& path) { return rewriteKml(path, liftPlacemarksOutOfFolders); }

bool finishKml(const QString& path)
{
    // Besides the folder clean-up, each placemark gets its item's colour: without a style of its
    // own every placemark is drawn in the writer's default red.
    return rewriteKml(path, [](QDomDocument& document) {
        liftPlacemarksOutOfFolders(document);
        styleColouredPlacemarks(document);
    });
}

bool removeAttachmentAttributes(GeometryGroup& group)
{
    bool removed = false;
    for (auto& geometry : group) {
        removed |= geometry.attributes.erase("attachmentName") > 0;
        removed |= geometry.attributes.erase("attachmentPath") > 0;
    }
    return removed;
}

ResultWrapper writeShapefile(const QString& path, GeometryGroup group, ShapefileLayerNaming naming,
                             const QString& layerName, const std::vector<std::string>& fieldOrder)
{
    CORV_LOG(corv::log::Debug) << "FileService: Writing shapefile " << local8(path);
    checkNotInDataFolder(path);
    removeAttachmentAttributes(group);
    const std::map<std::string, std::string> fields = shapefileFieldNames(group);
    std::vector<std::string> fieldNames;
    for (const std::string& name : fieldOrder)
        if (const auto field = fields.find(name); field != fields.end())
            fieldNames.push_back(field->second);
    for (auto& geometry : group) {
        std::map<std::string, AttributeValue> shortened;
        for (auto& [name, value] : geometry.attributes)
            shortened.emplace(fields.at(name), value);
        geometry.attributes = std::move(shortened);
    }
    const QString fileName = QFileInfo(path).fileName();
    const QString baseName = fileName.left(fileName.indexOf(QLatin1Char('.')) < 0 ? fileName.size()
                                                                                : fileName.indexOf(QLatin1Char('.')));
    std::string polygonName;
    std::string pointName;
    switch (naming) {
    case 1:
        polygonName = "zonation";
        break;
    case 2:
        polygonName = "areas";
        break;
    case 3:
    case 4:
        polygonName = baseName.toStdString();
        break;
    case 5:
        polygonName = layerName.toStdString();
        break;
    case 6:
        pointName = layerName.toStdString();
        break;
    default:
        break;
    }
    // The path is used as given: decoding "%XX" in it would write another file than the one asked
    // for (a folder or file whose name holds a real "%41") or reach outside the chosen folder.
    try {
        if (core::vectorcodec::writeShapeFile(path.toStdString(), group, polygonName, pointName, fieldNames))
            return ResultWrapper::withResult(application::Result::SUCCESS);
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Cannot write shape file: " << local8(path) << " with reason: " << e.what();
    }
    return ResultWrapper::failure(errorMessage(FileErrorKind::WRITE_FILE, path));
}

} // namespace fileService
