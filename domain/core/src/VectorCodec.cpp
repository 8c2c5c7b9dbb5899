#include "VectorCodec.h"

#include "geometryio/ShapeFileWrapper.h"
#include "sys/file/UniqueTemporaryDir.h"
#include "utils/Archive.h"
#include "utils/Log.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace core::vectorcodec {
namespace {

using geometry::AttributeValue;
using geometry::Geometry;
using geometry::GeometryGroup;
using geometry::GeometryKind;
using geometry::GeometryPart;
using corv::coordinates::LatLng;

[[noreturn]] void fail(const std::string& message)
{
    CORV_LOG(corv::log::Error) << message;
    throw std::runtime_error(message);
}

struct DatasetCloser {
    void operator()(GDALDataset* ds) const { GDALClose(ds); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

struct TransformDeleter {
    void operator()(OGRCoordinateTransformation* t) const { OGRCoordinateTransformation::DestroyCT(t); }
};
using Transform = std::unique_ptr<OGRCoordinateTransformation, TransformDeleter>;

OGRSpatialReference wgs84()
{
    OGRSpatialReference srs;
    srs.SetWellKnownGeogCS("WGS84");
    srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return srs;
}

Dataset openForReading(const std::string& path)
{
    GDALAllRegister();
    const std::string prefix = corv::utils::archivePrefix(path);
    GDALDataset* ds = static_cast<GDALDataset*>(GDALOpenEx((prefix + path).c_str(), GDAL_OF_VECTOR, corv::geometryio::allowedReadDrivers(), nullptr, nullptr));
    if (!ds && !prefix.empty())
        ds = static_cast<GDALDataset*>(GDALOpenEx(path.c_str(), GDAL_OF_VECTOR, corv::geometryio::allowedReadDrivers(), nullptr, nullptr));
    if (!ds)
        fail("Cannot open file(s) " + path);
    return Dataset(ds);
}

std::vector<LatLng> ring(const OGRLineString* line, OGRCoordinateTransformation* transform)
{
    std::vector<LatLng> points;
    points.reserve(static_cast<size_t>(line->getNumPoints()));
    for (int i = 0; i < line->getNumPoints(); ++i) {
        double x = line->getX(i);
        double y = line->getY(i);
        if (transform && !transform->Transform(1, &x, &y)) {
            std::ostringstream text;
            text << "Wrong transformation XY " << line->getX(i) << ", " << line->getY(i);
            throw std::runtime_error(text.str());
        }
        points.push_back({y, x});
    }
    return points;
}

GeometryPart polygonPart(const OGRPolygon* polygon, OGRCoordinateTransformation* transform)
{
    GeometryPart part;
    if (const OGRLinearRing* exterior = polygon->getExteriorRing())
        part.outer = ring(exterior, transform);
    for (int i = 0; i < polygon->getNumInteriorRings(); ++i)
        part.holes.push_back(ring(polygon->getInteriorRing(i), transform));
    return part;
}

void readGeometry(const OGRGeometry* g, OGRCoordinateTransformation* transform, Geometry& out)
{
    switch (wkbFlatten(g->getGeometryType())) {
    case wkbPoint: {
        const auto* p = g->toPoint();
        double x = p->getX();
        double y = p->getY();
        if (transform && !transform->Transform(1, &x, &y))
            throw std::runtime_error("Wrong transformation of a point");
        out.kind = GeometryKind::POINT;
        out.point = {y, x};
        break;
    }
    case wkbLineString:
        out.kind = GeometryKind::LINE;
        out.parts.push_back({ring(g->toLineString(), transform), {}});
        break;
    case wkbPolygon:
        out.kind = GeometryKind::POLYGON;
        out.parts.push_back(polygonPart(g->toPolygon(), transform));
        break;
    case wkbMultiPoint:
        out.kind = GeometryKind::MULTIPOINT;
        for (const OGRPoint* p : *g->toMultiPoint()) {
            double x = p->getX();
            double y = p->getY();
            if (transform && !transform->Transform(1, &x, &y))
                throw std::runtime_error("Wrong transformation of a point");
            out.parts.push_back({{LatLng{y, x}}, {}});
        }
        break;
    case wkbMultiLineString:
        out.kind = GeometryKind::MULTILINE;
        for (const OGRLineString* line : *g->toMultiLineString())
            out.parts.push_back({ring(line, transform), {}});
        break;
    case wkbMultiPolygon:
        out.kind = GeometryKind::MULTIPOLYGON;
        for (const OGRPolygon* polygon : *g->toMultiPolygon())
            out.parts.push_back(polygonPart(polygon, transform));
        break;
    default:
        CORV_LOG(corv::log::Warning) << "Geometry " << g->getGeometryName() << " not supported.";
        break;
    }
}

void readFieldValues(OGRFeature* feature, Geometry& out)
{
    OGRFeatureDefn* defn = feature->GetDefnRef();
    for (int i = 0; i < defn->GetFieldCount(); ++i) {
        const OGRFieldDefn* field = defn->GetFieldDefn(i);
        const std::string name = field->GetNameRef();
        if (out.attributes.count(name))
            continue;
        AttributeValue value;
        switch (field->GetType()) {
        case OFTStringList: {
            value.type = AttributeValue::TEXT_LIST;
            char** list = feature->GetFieldAsStringList(i);
            for (int k = 0; list && list[k]; ++k)
                value.textList.emplace_back(list[k]);
            break;
        }
        case OFTReal:
        case OFTInteger:
            value.type = AttributeValue::NUMBER;
            value.number = feature->GetFieldAsDouble(i);
            break;
        default:
            value.text = feature->GetFieldAsString(i);
            break;
        }
        out.attributes.emplace(name, std::move(value));
    }
}

GeometryGroup readAll(const std::string& path, bool withGeometry, bool transformToWgs84)
{
    Dataset ds = openForReading(path);
    GeometryGroup group;
    const OGRSpatialReference target = wgs84();
    for (int l = 0; l < ds->GetLayerCount(); ++l) {
        OGRLayer* layer = ds->GetLayer(l);
        layer->ResetReading();
        Transform transform;
        if (withGeometry && transformToWgs84) {
            const OGRSpatialReference* source = layer->GetSpatialRef();
            if (!source)
                throw std::runtime_error("Cannot get Spatial Reference System to make transformation");
            OGRSpatialReference traditional(*source);
            traditional.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
            transform.reset(OGRCreateCoordinateTransformation(&traditional, &target));
            if (!transform)
                fail("Cannot create transformation to WGS84");
        }
        while (OGRFeature* raw = layer->GetNextFeature()) {
            std::unique_ptr<OGRFeature> feature(raw);
            Geometry geometry;
            if (withGeometry) {
                if (const OGRGeometry* g = feature->GetGeometryRef())
                    readGeometry(g, transform.get(), geometry);
                else
                    CORV_LOG(corv::log::Error) << "No geometry in shape feature!";
            }
            readFieldValues(feature.get(), geometry);
            group.push_back(std::move(geometry));
        }
    }
    return group;
}

// One writer per output data set.
class Writer {
public:
    Writer(Format format, const std::string& path, const std::string& targetWkt) : format_(format)
    {
        GDALAllRegister();
        const char* driverName = format == Format::ESRI_SHAPEFILE ? "ESRI Shapefile"
                                 : format == Format::GEOJSON      ? "GeoJSON"
                                                                  : "KML";
        driverName_ = driverName;
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName);
        if (!driver)
            fail(std::string("Cannot load driver ") + driverName);
        srs_ = wgs84();
        if (!targetWkt.empty()) {
            OGRSpatialReference target;
            if (target.importFromWkt(targetWkt.c_str()) != OGRERR_NONE)
                throw std::runtime_error("Cannot make Spatial Reference System to make transformation");
            target.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
            transform_.reset(OGRCreateCoordinateTransformation(&srs_, &target));
            if (!transform_)
                throw std::runtime_error("Cannot create Spatial Reference System transformation");
            srs_ = target;
        }
        GDALDataset* ds = driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
        if (!ds)
            fail("Cannot create file(s) " + path + " for driver " + driverName);
        ds_.reset(ds);
        if (format == Format::ESRI_SHAPEFILE)
            while (ds_->GetLayerCount() > 0)
                ds_->DeleteLayer(ds_->GetLayerCount() - 1);
    }

    std::string polygonName = "boundaries";
    std::string pointName = "points";

    bool write(const GeometryGroup& group)
    {
        for (const Geometry& g : group)
            for (const auto& [name, value] : g.attributes)
                schema_[name] = value.type;
        for (const Geometry& g : group)
            if (!writeOne(g))
                return false;
        return true;
    }

    bool close()
    {
        if (!ds_)
            return false;
        CPLErrorReset();
        ds_->FlushCache();
        ds_.reset();
        return CPLGetLastErrorType() < CE_Failure;
    }

private:
    OGRLayer* layerFor(GeometryKind kind)
    {
        std::string name = "layer";
        if (format_ == Format::ESRI_SHAPEFILE) {
            switch (kind) {
            case GeometryKind::POINT:
                name = pointName;
                break;
            case GeometryKind::MULTIPOINT:
                name = "counts";
                break;
            case GeometryKind::LINE:
            case GeometryKind::MULTILINE:
                name = "lines";
                break;
            default:
                name = polygonName;
                break;
            }
        }
        auto found = layers_.find(name);
        if (found != layers_.end())
            return found->second;
        char** options = nullptr;
        if (format_ == Format::ESRI_SHAPEFILE)
            options = CSLSetNameValue(options, "ENCODING", "UTF-8");
        OGRLayer* layer = ds_->CreateLayer(name.c_str(), &srs_, wkbUnknown, options);
        CSLDestroy(options);
        if (!layer) {
            CORV_LOG(corv::log::Error) << "Cannot create layer " << name;
            return nullptr;
        }
        for (const auto& [field, type] : schema_) {
            OGRFieldType ogrType = type == AttributeValue::NUMBER    ? OFTReal
                                   : type == AttributeValue::INTEGER ? OFTInteger
                                   : type == AttributeValue::TEXT_LIST ? OFTStringList
                                                                      : OFTString;
            if (ogrType == OFTStringList && format_ == Format::ESRI_SHAPEFILE) {
                CORV_LOG(corv::log::Warning) << "StringList not valid on shapefile";
                continue;
            }
            OGRFieldDefn defn(field.c_str(), ogrType);
            if (layer->CreateField(&defn, TRUE) != OGRERR_NONE) {
                CORV_LOG(corv::log::Error) << "Cannot create field [" << field << "]";
                return nullptr;
            }
        }
        layers_[name] = layer;
        return layer;
    }

    void addPoint(OGRLineString& line, const LatLng& p)
    {
        double x = p.longitude;
        double y = p.latitude;
        if (transform_)
            transform_->Transform(1, &x, &y);
        line.addPoint(x, y);
    }

    std::unique_ptr<OGRPolygon> polygon(const GeometryPart& part)
    {
        auto result = std::make_unique<OGRPolygon>();
        auto makeRing = [&](const std::vector<LatLng>& points) {
            auto r = std::make_unique<OGRLinearRing>();
            for (const LatLng& p : points)
                addPoint(*r, p);
            r->closeRings();
            return r;
        };
        result->addRingDirectly(makeRing(part.outer).release());
        for (const auto& hole : part.holes)
            result->addRingDirectly(makeRing(hole).release());
        return result;
    }

    bool writeOne(const Geometry& g)
    {
        std::unique_ptr<OGRGeometry> ogr;
        OGRLayer* layer = nullptr;
        switch (g.kind) {
        case GeometryKind::POINT: {
            layer = layerFor(g.kind);
            double x = g.point.longitude;
            double y = g.point.latitude;
            if (transform_)
                transform_->Transform(1, &x, &y);
            ogr = std::make_unique<OGRPoint>(x, y);
            break;
        }
        case GeometryKind::MULTIPOINT: {
            layer = layerFor(g.kind);
            auto multi = std::make_unique<OGRMultiPoint>();
            for (const GeometryPart& part : g.parts) {
                if (part.outer.empty())
                    continue;
                double x = part.outer.front().longitude;
                double y = part.outer.front().latitude;
                if (transform_)
                    transform_->Transform(1, &x, &y);
                OGRPoint p(x, y);
                multi->addGeometry(&p);
            }
            ogr = std::move(multi);
            break;
        }
        case GeometryKind::LINE: {
            layer = layerFor(g.kind);
            if (g.parts.empty())
                return true;
            auto line = std::make_unique<OGRLineString>();
            for (const LatLng& p : g.parts.front().outer)
                addPoint(*line, p);
            ogr = std::move(line);
            break;
        }
        case GeometryKind::MULTILINE: {
            layer = layerFor(g.kind);
            auto multi = std::make_unique<OGRMultiLineString>();
            for (const GeometryPart& part : g.parts) {
                auto line = std::make_unique<OGRLineString>();
                for (const LatLng& p : part.outer)
                    addPoint(*line, p);
                multi->addGeometryDirectly(line.release());
            }
            ogr = std::move(multi);
            break;
        }
        case GeometryKind::POLYGON:
            layer = layerFor(g.kind);
            if (g.parts.empty())
                return true;
            ogr = polygon(g.parts.front());
            break;
        case GeometryKind::MULTIPOLYGON: {
            layer = layerFor(g.kind);
            auto multi = std::make_unique<OGRMultiPolygon>();
            for (const GeometryPart& part : g.parts)
                multi->addGeometryDirectly(polygon(part).release());
            ogr = std::move(multi);
            break;
        }
        default:
            return true;
        }
        if (!layer || !ogr)
            return false;
        std::unique_ptr<OGRFeature> feature(OGRFeature::CreateFeature(layer->GetLayerDefn()));
        for (const auto& [name, value] : g.attributes) {
            const int index = feature->GetFieldIndex(name.c_str());
            if (index < 0)
                continue;
            switch (value.type) {
            case AttributeValue::NUMBER:
                feature->SetField(index, value.number);
                break;
            case AttributeValue::INTEGER:
                feature->SetField(index, value.integer);
                break;
            case AttributeValue::TEXT_LIST: {
                std::vector<const char*> list;
                for (const std::string& s : value.textList)
                    list.push_back(s.c_str());
                list.push_back(nullptr);
                feature->SetField(index, const_cast<char**>(list.data()));
                break;
            }
            default:
                feature->SetField(index, value.text.c_str());
                break;
            }
        }
        feature->SetGeometry(ogr.get());
        if (layer->CreateFeature(feature.get()) != OGRERR_NONE) {
            CORV_LOG(corv::log::Error) << "Cannot create " << ogr->getGeometryName() << " for driver " << driverName_;
            return false;
        }
        return true;
    }

    Format format_;
    std::string driverName_;
    OGRSpatialReference srs_;
    Transform transform_;
    Dataset ds_;
    std::map<std::string, int> schema_;
    std::map<std::string, OGRLayer*> layers_;
};

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

GeometryGroup readFeatures(const std::string& path, bool transformToWgs84) { return readAll(path, true, transformToWgs84); }

GeometryGroup readAttributes(const std::string& path) { return readAll(path, false, false); }

bool writeGeoJson(const std::string& path, const GeometryGroup& group, const std::string& targetWkt)
{
    Writer writer(Format::GEOJSON, path, targetWkt);
    const bool ok = writer.write(group);
    return writer.close() && ok;
}

bool writeKml(const std::string& path, const GeometryGroup& group)
{
    Writer writer(Format::KML, path, {});
    const bool ok = writer.write(group);
    return writer.close() && ok;
}

bool writeShapeFile(const std::string& path, const GeometryGroup& group, const std::string& polygonLayerName,
                    const std::string& pointLayerName)
{
    const bool archive = corv::utils::isArchivePath(path);
    std::unique_ptr<kwarel::sys::file::UniqueTemporaryDir> temporary;
    std::string target = path;
    if (archive) {
        temporary = std::make_unique<kwarel::sys::file::UniqueTemporaryDir>();
        target = kwarel::sys::file::toUtf8String(temporary->path());
    }
    Writer writer(Format::ESRI_SHAPEFILE, target, {});
    if (!polygonLayerName.empty() && !equalsIgnoringCase(polygonLayerName, "points") &&
        !equalsIgnoringCase(polygonLayerName, "lines"))
        writer.polygonName = polygonLayerName;
    if (!pointLayerName.empty() && !equalsIgnoringCase(pointLayerName, writer.polygonName) &&
        !equalsIgnoringCase(pointLayerName, "lines"))
        writer.pointName = pointLayerName;
    const bool written = writer.write(group);
    if (!writer.close() || !written)
        return false;
    return !archive || corv::utils::zipDirectory(target, path);
}

} // namespace core::vectorcodec
