#pragma once

#include "coordinates/LatLng.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Vector features as the file service reads and writes them: WGS 84 latitude/longitude, a kind,
// a point or parts (outer ring and holes), and typed attributes by UTF-8 name.
namespace core::geometry {

enum class GeometryKind : int { NONE = 0, POINT = 1, MULTIPOINT = 2, LINE = 3, MULTILINE = 4, POLYGON = 5, MULTIPOLYGON = 6 };

struct AttributeValue {
    enum Type : int { TEXT = 0, NUMBER = 1, INTEGER = 2, TEXT_LIST = 3 };
    Type type = TEXT;
    std::string text;
    double number = 0.0;
    std::int32_t integer = 0;
    std::vector<std::string> textList;

    static AttributeValue fromText(std::string value)
    {
        AttributeValue a;
        a.text = std::move(value);
        return a;
    }
    static AttributeValue fromInteger(std::int32_t value)
    {
        AttributeValue a;
        a.type = INTEGER;
        a.integer = value;
        return a;
    }
    bool operator==(const AttributeValue&) const = default;
};

struct GeometryPart {
    std::vector<corv::coordinates::LatLng> outer;
    std::vector<std::vector<corv::coordinates::LatLng>> holes;
};

struct Geometry {
    GeometryKind kind = GeometryKind::NONE;
    corv::coordinates::LatLng point;
    std::vector<GeometryPart> parts;
    std::map<std::string, AttributeValue> attributes;
};

using GeometryGroup = std::vector<Geometry>;

} // namespace core::geometry
