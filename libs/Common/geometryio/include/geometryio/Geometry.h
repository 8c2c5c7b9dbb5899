#pragma once

#include "coordinates/LatLng.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corv::geometry {

namespace detail {
template <class U>
U zeroPoint()
{
    if constexpr (requires { U::Zero(); })
        return U::Zero();
    else
        return U{};
}
} // namespace detail

// Kinds of a feature. The values are stored and compared by number: each multi-kind directly
// follows its single kind.
enum GeometryKind : std::int32_t {
    NONE = 0,
    POINT = 1,
    MULTIPOINT = 2,
    LINE = 3,
    MULTILINE = 4,
    POLYGON = 5,
    MULTIPOLYGON = 6,
};

enum AttributeType : std::int32_t {
    TEXT = 0,
    NUMBER = 1,
    INTEGER = 2,
    TEXT_LIST = 3,
};

// One attribute value. Every member is present; only the one named by `type` carries the value.
struct AttributeValue {
    AttributeType type = TEXT;
    std::string text;
    double number = 0.0;
    std::int32_t integer = 0;
    std::vector<std::string> list;

    AttributeValue() = default;
    AttributeValue(std::string value) : type(TEXT), text(std::move(value)) {}
    AttributeValue(const char* value) : type(TEXT), text(value) {}
    AttributeValue(double value) : type(NUMBER), number(value) {}
    AttributeValue(std::vector<std::string> values) : type(TEXT_LIST), list(std::move(values)) {}

    static AttributeValue fromInteger(std::int32_t value)
    {
        AttributeValue result;
        result.type = INTEGER;
        result.integer = value;
        return result;
    }

    friend bool operator==(const AttributeValue&, const AttributeValue&) = default;
};

using AttributeMap = std::unordered_map<std::string, AttributeValue>;

// One polygon, line or multi-point member. Rings are kept exactly as given: closed when read
// from a file, possibly open when built by the program.
template <class T>
struct GeometryPart {
    std::vector<T> outer;
    std::vector<std::vector<T>> holes;

    friend bool operator==(const GeometryPart&, const GeometryPart&) = default;
};

// One feature: a point (kind POINT uses `point`) or the parts of the other kinds, with its
// attributes.
template <class T = coordinates::LatLng>
struct Geometry {
    GeometryKind kind = NONE;
    T point = detail::zeroPoint<T>();
    std::vector<GeometryPart<T>> parts;
    AttributeMap attributes;

    Geometry() = default;
    Geometry(const Geometry&) = default;
    Geometry& operator=(const Geometry&) = default;
    // Takes over parts and attributes; the source keeps its kind and point but is left with
    // neither parts nor attributes.
    Geometry(Geometry&& other) noexcept
        : kind(other.kind), point(other.point), parts(std::move(other.parts)), attributes(std::move(other.attributes))
    {
        other.parts.clear();
        other.attributes.clear();
    }
    Geometry& operator=(Geometry&& other) noexcept
    {
        if (this != &other) {
            kind = other.kind;
            point = other.point;
            parts = std::move(other.parts);
            attributes = std::move(other.attributes);
            other.parts.clear();
            other.attributes.clear();
        }
        return *this;
    }
    ~Geometry()
    {
        // Attributes first, then the parts.
        attributes.clear();
        parts.clear();
    }
};

// An ordered list of features handled as one unit; order is file order for readers and
// write order for writers.
template <class T = coordinates::LatLng>
class GeometryGroup : public std::vector<Geometry<T>> {
public:
    using std::vector<Geometry<T>>::vector;
    GeometryGroup() = default;
    GeometryGroup(const std::vector<Geometry<T>>& geometries) : std::vector<Geometry<T>>(geometries) {}
    GeometryGroup(std::vector<Geometry<T>>&& geometries) : std::vector<Geometry<T>>(std::move(geometries)) {}

    // Appends a POINT without attributes; answers its index.
    std::size_t appendPointGeometry(const T& position)
    {
        Geometry<T> geometry;
        geometry.kind = POINT;
        geometry.point = position;
        this->push_back(std::move(geometry));
        return this->size() - 1;
    }

    // Appends a LINE of one part through the points; answers its index.
    std::size_t appendLineGeometry(const std::vector<T>& points)
    {
        Geometry<T> geometry;
        geometry.kind = LINE;
        geometry.parts.push_back(GeometryPart<T>{points, {}});
        this->push_back(std::move(geometry));
        return this->size() - 1;
    }

    // Sets a NUMBER attribute of the geometry at `index`, replacing an earlier value.
    void setGeometryAttribute(std::size_t index, const std::string& name, double value)
    {
        this->at(index).attributes.insert_or_assign(name, AttributeValue(value));
    }
};

// Insert or replace one attribute of a feature: text, number, null-terminated text, integer.
template <class T>
void setGeometryAttribute(Geometry<T>& geometry, const std::string& key, const std::string& value)
{
    geometry.attributes.insert_or_assign(key, AttributeValue(value));
}

template <class T>
void setGeometryAttribute(Geometry<T>& geometry, const std::string& key, double value)
{
    geometry.attributes.insert_or_assign(key, AttributeValue(value));
}

template <class T>
void setGeometryAttribute(Geometry<T>& geometry, const std::string& key, const char* value)
{
    geometry.attributes.insert_or_assign(key, AttributeValue(std::string(value)));
}

template <class T>
void setGeometryAttribute(Geometry<T>& geometry, const std::string& key, int value)
{
    geometry.attributes.insert_or_assign(key, AttributeValue::fromInteger(value));
}

// The geometry over another point type: f is applied to `point` and to every vertex of every
// outer ring and hole; kind, structure and attributes are kept. Whatever f throws passes through.
template <class T, class F>
auto convertGeometry(const Geometry<T>& geometry, F&& f) -> Geometry<std::decay_t<std::invoke_result_t<F&, const T&>>>
{
    using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
    Geometry<U> result;
    result.kind = geometry.kind;
    // Only a POINT carries its point: the unused point of other kinds is never converted, so a
    // conversion that cannot reach (0, 0) does not fail a polygon far from it.
    if (geometry.kind == POINT)
        result.point = f(geometry.point);
    else
        result.point = detail::zeroPoint<U>();
    result.parts.reserve(geometry.parts.size());
    for (const auto& part : geometry.parts) {
        GeometryPart<U> converted;
        converted.outer.reserve(part.outer.size());
        for (const auto& vertex : part.outer)
            converted.outer.push_back(f(vertex));
        converted.holes.reserve(part.holes.size());
        for (const auto& hole : part.holes) {
            std::vector<U> ring;
            ring.reserve(hole.size());
            for (const auto& vertex : hole)
                ring.push_back(f(vertex));
            converted.holes.push_back(std::move(ring));
        }
        result.parts.push_back(std::move(converted));
    }
    result.attributes = geometry.attributes;
    return result;
}

template <class T, class F>
auto convertGroup(const std::vector<Geometry<T>>& group, F&& f)
    -> GeometryGroup<std::decay_t<std::invoke_result_t<F&, const T&>>>
{
    using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
    GeometryGroup<U> result;
    result.reserve(group.size());
    for (const auto& geometry : group)
        result.push_back(convertGeometry(geometry, f));
    return result;
}

} // namespace corv::geometry
