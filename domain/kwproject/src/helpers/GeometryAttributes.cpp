/*
 * Reads and writes the typed attributes of a geometry record, and builds on them the named
 * properties of an annotation: name, role, fill, colour, creation date, extreme points and
 * attachments. Setters store under the full name and replace what was there. Several readers also
 * accept the name cut to ten characters, the form in which a shapefile returns it. The typed
 * readers return false when the attribute is missing or has another type, so callers must check
 * the result before using the output.
 */
#include "kwproject/helpers/GeometryAttributes.h"

#include "common/storage/JsonKeys.h"
#include "common/storage/VisualTypeForms.h"

#include <cmath>
#include <limits>

namespace helpers::geometry {

namespace {
using corv::geometry::AttributeType;
using corv::geometry::AttributeValue;
using Key = data::storage::AnnotationPropertyKey;

QString nameOf(Key key) { return geometryAttributeName(static_cast<int>(key)); }

// The longest field name a shapefile's attribute table can hold.
constexpr int kShortNameLength = 10;

// The pointer leads into the record itself and must not be used after that attribute is removed;
// null means there is no such name.
const AttributeValue* findExact(const GeometryRecord& record, const QString& name)
{
    const auto it = record.attributes.find(name.toStdString());
    return it == record.attributes.end() ? nullptr : &it->second;
}

// The full name, else (when absent and longer than ten characters) its first ten characters.
const AttributeValue* findWithShortName(const GeometryRecord& record, const QString& name)
{
    if (const AttributeValue* value = findExact(record, name))
        return value;
    // A name of ten characters or fewer has no cut form, so a second search would repeat the
    // first. Long names that share their first ten characters cannot be told apart once cut.
    if (name.size() > kShortNameLength)
        return findExact(record, name.left(kShortNameLength));
    return nullptr;
}

QStringList toStringList(const std::vector<std::string>& list)
{
    QStringList result;
    result.reserve(static_cast<qsizetype>(list.size()));
    for (const std::string& entry : list)
        result.append(QString::fromStdString(entry));
    return result;
}

// Each double quote opens an item that runs to the next one; text outside quotes is skipped.
QStringList quotedItems(const QString& text)
{
    // The text "a", "b" with its quotes gives the items a and b, and a pair of quotes with nothing
    // between gives an empty item. There is no escape for a quote inside an item.
    QStringList items;
    qsizetype position = 0;
    while (true) {
        const qsizetype open = text.indexOf(QLatin1Char('"'), position);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1Char('"'), open + 1);
        // An opening quote without a partner ends the scan; the text after it is dropped, and the
        // items found so far are kept.
        if (close < 0)
            break;
        items.append(text.mid(open + 1, close - open - 1));
        // Continues behind the closing quote, which would otherwise be taken as the opening of the
        // next item.
        position = close + 1;
    }
    return items;
}
} // namespace

// Replaces any earlier value, even one of another type. An entry under the cut name is left alone,
// but readers that know both forms look for the full name first.
void setGeometryAttribute(GeometryRecord& record, const QString& name, const QString& value)
{
    record.attributes[name.toStdString()] = AttributeValue(value.toStdString());
}

void setGeometryAttribute(GeometryRecord& record, const QString& name, float value)
{
    // Widened to double without rounding, so 0.1f reads back as about 0.100000001.
    record.attributes[name.toStdString()] = AttributeValue(static_cast<double>(value));
}

void setGeometryAttribute(GeometryRecord& record, const QString& name, const QStringList& value)
{
    std::vector<std::string> list;
    list.reserve(static_cast<std::size_t>(value.size()));
    for (const QString& entry : value)
        list.push_back(entry.toStdString());
    record.attributes[name.toStdString()] = AttributeValue(std::move(list));
}

void removeGeometryAttribute(GeometryRecord& record, const QString& name) { record.attributes.erase(name.toStdString()); }

namespace {
// Strict on type: a number is not turned into text. On failure the output keeps its earlier value,
// as it does in readList.
bool readText(const AttributeValue* found, QString& value)
{
    if (!found || found->type != AttributeType::TEXT)
        return false;
    value = QString::fromStdString(found->text);
    return true;
}

bool readList(const AttributeValue* found, QStringList& value)
{
    if (!found || found->type != AttributeType::TEXT_LIST)
        return false;
    value = toStringList(found->list);
    return true;
}
} // namespace

// A free name is matched exactly, while the overload taking a key also tries the cut name. The
// list readers below are split in the same way.
bool geometryTextAttribute(const GeometryRecord& record, const QString& name, QString& value)
{
    return readText(findExact(record, name), value);
}

bool geometryTextAttribute(const GeometryRecord& record, AttributeKey attribute, QString& value)
{
    return readText(findWithShortName(record, nameOf(attribute)), value);
}

// Takes a free name but still tries its cut form. Only real numbers pass; a value stored as an
// integer makes it return false.
bool geometryNumberAttribute(const GeometryRecord& record, const QString& name, double& value)
{
    const AttributeValue* found = findWithShortName(record, name);
    if (!found || found->type != AttributeType::NUMBER)
        return false;
    value = found->number;
    return true;
}

bool geometryListAttribute(const GeometryRecord& record, const QString& name, QStringList& value)
{
    return readList(findExact(record, name), value);
}

bool geometryListAttribute(const GeometryRecord& record, AttributeKey attribute, QStringList& value)
{
    return readList(findWithShortName(record, nameOf(attribute)), value);
}

bool geometryTextListAttribute(const GeometryRecord& record, const QString& name, QStringList& value)
{
    const AttributeValue* found = findExact(record, name);
    if (!found)
        return false;
    if (found->type == AttributeType::TEXT_LIST) {
        value = toStringList(found->list);
        return true;
    }
    // A list may also be stored as one text of quoted items. Text without any quotes still
    // succeeds and gives an empty list.
    if (found->type == AttributeType::TEXT) {
        value = quotedItems(QString::fromStdString(found->text));
        return true;
    }
    return false;
}

void setGeometryName(GeometryRecord& record, const QString& name) { setGeometryAttribute(record, nameOf(Key::NAME), name); }

// The title steps in when the name is missing or empty; with neither, the result is an empty
// string.
QString geometryDisplayName(const GeometryRecord& record)
{
    QString text;
    if (geometryTextAttribute(record, Key::NAME, text) && !text.isEmpty())
        return text;
    text.clear();
    if (geometryTextAttribute(record, Key::TITLE, text) && !text.isEmpty())
        return text;
    return {};
}

void setGeometryVisualType(GeometryRecord& record, ::geometry::VisualGeometryType type)
{
    setGeometryAttribute(record, nameOf(Key::VISUAL_TYPE), ::geometry::visualGeometryTypeName(type));
}

// The role's name; besides it, the role number (0-8) that legacy boundary and annotation files
// hold and that the boundary migrator keeps on the obstacles it carries over unchanged (a shapefile
// column that mixes them with names reads back as text, "4"). Read as UNSET, such an obstacle or
// annotation makes no item: it vanishes from the map and is lost from the file at the next save.
::geometry::VisualGeometryType geometryVisualType(const GeometryRecord& record)
{
    const auto it = record.attributes.find(nameOf(Key::VISUAL_TYPE).toStdString());
    if (it == record.attributes.end())
        return ::geometry::VisualGeometryType::UNSET;
    const AttributeValue& stored = it->second;
    switch (stored.type) {
    case AttributeType::TEXT:
        // Exact, case-sensitive; anything unknown reads as UNSET.
        return static_cast<::geometry::VisualGeometryType>(
            data::storage::visualTypeFromText(QString::fromStdString(stored.text)));
    case AttributeType::INTEGER:
        // Integer and real columns both go through the number lookup, so a role number is
        // understood whichever way the file typed it.
        return static_cast<::geometry::VisualGeometryType>(data::storage::visualTypeFromNumber(stored.integer));
    case AttributeType::NUMBER:
        return static_cast<::geometry::VisualGeometryType>(data::storage::visualTypeFromNumber(stored.number));
    default:
        return ::geometry::VisualGeometryType::UNSET;
    }
}

void setGeometryFilled(GeometryRecord& record, bool filled)
{
    // Stored as a real number because geometryFilled reads it through geometryNumberAttribute,
    // which accepts no other type.
    setGeometryAttribute(record, nameOf(Key::FILL), filled ? 1.0f : 0.0f);
}

// For kinds other than polygons the answer is a successful "not filled", whatever the record
// stores. A polygon without the attribute also sets false but returns false, so the caller can
// tell "unknown" from "not filled".
bool geometryFilled(const GeometryRecord& record, bool& filled)
{
    if (!(record.kind == corv::geometry::POLYGON || record.kind == corv::geometry::MULTIPOLYGON)) {
        filled = false;
        return true;
    }
    double value = 0.0;
    if (!geometryNumberAttribute(record, nameOf(Key::FILL), value)) {
        filled = false;
        return false;
    }
    // Any number clearly different from zero counts as filled, so 0.5 does, and so does NaN.
    filled = std::isnan(value) || std::abs(value) > std::numeric_limits<double>::min();
    return true;
}

void setGeometryColor(GeometryRecord& record, const QColor& color)
{
    // Keeps only red, green and blue: a half-transparent red is stored as #ff0000 and its alpha is
    // lost.
    setGeometryAttribute(record, nameOf(Key::COLOR), color.name(QColor::HexRgb));
}

bool geometryColor(const GeometryRecord& record, QString& color)
{
    return geometryTextAttribute(record, Key::COLOR, color);
}

void setGeometryCreationDate(GeometryRecord& record, const QDateTime& time)
{
    // Converted to UTC first, so 12:00 at an offset of +2 hours is stored as 10:00 with a Z
    // suffix. Milliseconds are not kept.
    setGeometryAttribute(record, nameOf(Key::CREATION_DATE), time.toUTC().toString(Qt::ISODate));
}

bool geometryCreationDate(const GeometryRecord& record, QDateTime& time)
{
    QString text;
    if (!geometryTextAttribute(record, Key::CREATION_DATE, text))
        return false;
    // True means only that the text was there. If it cannot be parsed, the time is invalid, so
    // callers should test isValid().
    time = QDateTime::fromString(text, Qt::ISODate).toUTC();
    return true;
}

void setGeometryCoordinate(GeometryRecord& record, const QGeoCoordinate& coordinate, const QString& name)
{
    setGeometryAttribute(record, name,
                         QStringList{QString::asprintf("%f", coordinate.latitude()),
                                     QString::asprintf("%f", coordinate.longitude())});
}

bool geometryCoordinate(const GeometryRecord& record, const QString& name, QGeoCoordinate& coordinate)
{
    QStringList values;
    // The extreme points are attributes of the table: a shapefile holds them under cut names.
    if (!readList(findWithShortName(record, name), values) || values.size() != 2)
        return false;
    // An entry that is not a number becomes 0 here rather than making the read fail.
    coordinate = QGeoCoordinate(values.at(0).toDouble(), values.at(1).toDouble());
    return true;
}

void setGeometryHighestLowestPoints(const QGeoCoordinate& highest, const QGeoCoordinate& lowest, GeometryRecord& record)
{
    // Other kinds are left unchanged, without any notice to the caller.
    if (!(record.kind == corv::geometry::POLYGON || record.kind == corv::geometry::MULTIPOLYGON))
        return;
    setGeometryCoordinate(record, highest, nameOf(Key::HIGHEST_POINT));
    setGeometryCoordinate(record, lowest, nameOf(Key::LOWEST_POINT));
}

bool geometryHighestPoint(const GeometryRecord& record, QGeoCoordinate& coordinate)
{
    return geometryCoordinate(record, nameOf(Key::HIGHEST_POINT), coordinate);
}

bool geometryLowestPoint(const GeometryRecord& record, QGeoCoordinate& coordinate)
{
    return geometryCoordinate(record, nameOf(Key::LOWEST_POINT), coordinate);
}

bool geometryAttachments(const GeometryRecord& record, QStringList& names, QStringList& paths)
{
    // Both reads run before the results are combined, so the paths are filled even when the names
    // are missing. The lengths are not compared; a caller that pairs the lists must do so.
    const bool namesRead = geometryTextListAttribute(record, nameOf(Key::ATTACHMENT_NAME), names);
    const bool pathsRead = geometryTextListAttribute(record, nameOf(Key::ATTACHMENT_PATH), paths);
    return namesRead && pathsRead;
}

bool hasGeometryAttachments(const GeometryRecord& record)
{
    // Checks presence only, not type, so geometryAttachments can still return false for a record
    // that passes here.
    return findExact(record, nameOf(Key::ATTACHMENT_NAME)) && findExact(record, nameOf(Key::ATTACHMENT_PATH));
}

void removeGeometryAttachments(GeometryRecord& record)
{
    // Both go together, because hasGeometryAttachments needs the pair.
    removeGeometryAttribute(record, nameOf(Key::ATTACHMENT_PATH));
    removeGeometryAttribute(record, nameOf(Key::ATTACHMENT_NAME));
}

// Overwrites the role, name and fill of the record; its other attributes, such as colour and date,
// stay as they were.
void markAsTopsBoundary(GeometryRecord& record, const QString& name)
{
    setGeometryVisualType(record, ::geometry::VisualGeometryType::BOUNDARY_TOPS);
    setGeometryName(record, name);
    setGeometryFilled(record, false);
}

} // namespace helpers::geometry
