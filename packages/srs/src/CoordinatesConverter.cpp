/*
 * Converts points between two reference systems, or through a PROJ pipeline, with one PJ that the
 * constructor builds and later calls reuse. Each transform overload ends in transformCoord, which
 * fills in missing coordinates, applies the stored direction and turns an unusable result into
 * Error ConversionFailed. basisChangeMatrix derives local axis directions from the same transforms
 * by finite differences. PROJ lets a PJ and its context serve one thread at a time, so parallel
 * threads each need their own converter; a copy has its own context.
 */
#include "srs/CoordinatesConverter.h"

#include "CoordinatesConverterImpl.h"
#include "CrsHelpers.h"
#include "HeightAdjustment.h"
#include "srs/Error.h"
#include "srs/ProjEnvironment.h"

#include <proj/util.hpp>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

namespace kwarel::srs {

// The object is created in the context from threadContext, then moved to a clone that ProjObject
// keeps with it. Later calls on the object therefore use the clone and leave the first context
// alone.
ProjObject projObjectFromText(const std::string& text) {
    PJ_CONTEXT* ctx = threadContext();
    if (!ctx)
        throw Error(ErrorCode::ConversionInitFailed, "Failed to create PROJ context");
    PJ* object = proj_create(ctx, text.c_str());
    if (!object)
        throw Error(ErrorCode::ConversionInitFailed, "Failed to create PJ object");
    ProjContext own(proj_context_clone(ctx));
    proj_assign_context(object, own.get());
    return ProjObject(object, std::move(own));
}

namespace {

// The converter's messages name an unnamed reference "Unknown".
std::string messageName(const SpatialReference& reference) {
    std::string name = reference.name();
    return name.empty() ? std::string("Unknown") : name;
}

// A compound passes only with a vertical part and a geographic or projected part. A system with a
// single axis, such as a height alone, is refused with UnsupportedConversion.
void checkConvertible(const SpatialReference& reference) {
    if (reference.isEngineering() ||
        (reference.isCompound() && !(reference.isVertical() && (reference.isGeographic() || reference.isProjected()))))
        throw Error(ErrorCode::ConversionInitFailed, "Engineering spatial reference systems are not allowed");
    if (reference.axes().size() == 1)
        throw Error(ErrorCode::UnsupportedConversion, std::string());
}

// The system reaches PROJ as PROJJSON text that is parsed anew. The bound form is preferred
// because the plain CRS would lose the transformation attached to it.
ProjObject projObjectOf(const SpatialReference& reference) {
    const auto bound = canonicalBoundOrSelf(mutableCrs(reference.crs()));
    return projObjectFromText(exportProjJson(bound.as_nullable(), false));
}

// "( 1.500000000 20.250000000  0.000000000)": fixed, 9 decimals, right-aligned to the widest.
std::string pointText(const double* values, int count) {
    std::vector<std::string> texts;
    std::size_t width = 0;
    for (int i = 0; i < count; ++i) {
        std::ostringstream text;
        // Under a global locale with a decimal comma the numbers would otherwise be printed with
        // commas.
        text.imbue(std::locale::classic());
        text << std::fixed << std::setprecision(9) << values[i];
        texts.push_back(text.str());
        width = std::max(width, texts.back().size());
    }
    std::string result = "(";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            result += ' ';
        result += std::string(width - texts[i].size(), ' ') + texts[i];
    }
    return result + ")";
}

// Shows the input point, not PROJ's output. A pipeline converter adds the pipeline text, marked
// (INV) when direction is -1; a converter built from two references adds their names instead.
std::string conversionFailureDetail(const CoordinatesConverter::Impl& impl, const double* values, int count) {
    std::string detail = pointText(values, count);
    if (!impl.pipeline.empty()) {
        detail += " with projpipeline " + impl.pipeline;
        if (impl.direction == -1)
            detail += " (INV)";
    } else {
        detail += " from " + impl.sourceName + " to " + impl.targetName;
    }
    return detail;
}

// PROJ takes four coordinates: a missing height becomes 0 and a missing time becomes infinity, its
// mark for no time. Only the first count outputs are checked, so a 2D call ignores the resulting
// height.
PJ_COORD transformCoord(const CoordinatesConverter::Impl& impl, const double* values, int count) {
    constexpr double noTime = std::numeric_limits<double>::infinity();
    const PJ_COORD input = proj_coord(values[0], values[1], count >= 3 ? values[2] : 0.0,
                                      count >= 4 ? values[3] : noTime);
    const PJ_COORD output = proj_trans(impl.transformation.get(), static_cast<PJ_DIRECTION>(impl.direction), input);
    // PROJ flags a failure with +infinity in the first coordinate. A NaN or an infinity in any other
    // coordinate is no converted point either: handed back as a success it would place whatever
    // uses it nowhere without a word, so it fails the same way.
    for (int i = 0; i < count; ++i) {
        // An infinite time given in (no time) comes back unchanged and is no failure.
        const bool bad = i == 3 ? std::isnan(output.v[i]) || (std::isinf(output.v[i]) && std::isfinite(values[i]))
                                : !std::isfinite(output.v[i]);
        if (bad)
            throw Error(ErrorCode::ConversionFailed, conversionFailureDetail(impl, values, count));
    }
    return output;
}

} // namespace

// The adjusted systems, not the given ones, are checked, stored and named in messages. One area
// handle goes through the source call, then the target call, and then to PROJ, where it guides the
// choice of operation; an empty handle sets no region. Nothing here reorders axes, so points keep
// the axis order and units of the adjusted systems: EPSG:4326 takes latitude first.
CoordinatesConverter::CoordinatesConverter(const SpatialReference& source, const HeightMode& sourceHeight,
                                           const SpatialReference& target, const HeightMode& targetHeight)
    : impl_(std::make_unique<Impl>()) {
    AreaHandle area;
    const detail::AxisReplacer replaceAxis = detail::replaceVerticalAxis;
    auto adjustedSource = detail::adjustForHeightMode(source, sourceHeight, area, replaceAxis);
    auto adjustedTarget = detail::adjustForHeightMode(target, targetHeight, area, replaceAxis);
    impl_->sourceReference = std::move(adjustedSource);
    impl_->targetReference = std::move(adjustedTarget);
    const auto& src = *impl_->sourceReference;
    const auto& dst = *impl_->targetReference;
    checkConvertible(src);
    checkConvertible(dst);

    const auto sourceAxes = src.axes();
    const auto targetAxes = dst.axes();
    // Entries 0 to 2 describe the source and 3 to 5 the target, padded with Other. A 2D
    // latitude/longitude source and an easting/northing/height target give North, East, Other,
    // East, North, Up.
    Directions directions{};
    for (std::size_t i = 0; i < 3; ++i) {
        directions[i] = i < sourceAxes.size() ? sourceAxes[i].direction : AxisDirection::Other;
        directions[i + 3] = i < targetAxes.size() ? targetAxes[i].direction : AxisDirection::Other;
    }
    impl_->axisDirections = directions;

    ProjObject sourceObject = projObjectOf(src);
    impl_->sourceIsGeographic = src.isGeographic();
    ProjObject targetObject = projObjectOf(dst);
    impl_->targetIsProjected = dst.isProjected();

    PJ_CONTEXT* ctx = threadContext();
    if (!ctx)
        throw Error(ErrorCode::ConversionInitFailed, "Failed to create PROJ context");
    // PROJ 9.1 keeps every candidate operation by default and rejects ONLY_BEST as unknown;
    // from 9.2 on it must be asked for so that a missing grid falls back to the next candidate.
#if PROJ_VERSION_MAJOR > 9 || (PROJ_VERSION_MAJOR == 9 && PROJ_VERSION_MINOR >= 2)
    const char* const options[] = {"ONLY_BEST=NO", nullptr};
#else
    const char* const options[] = {nullptr};
#endif
    PJ* transformation =
        proj_create_crs_to_crs_from_pj(ctx, sourceObject.get(), targetObject.get(), area.get(), options);
    if (!transformation)
        throw Error(ErrorCode::ConversionInitFailed, "Failed to create PJ object");
    ProjContext own(proj_context_clone(ctx));
    proj_assign_context(transformation, own.get());
    impl_->transformation = ProjObject(transformation, std::move(own));
    impl_->sourceName = messageName(src);
    impl_->targetName = messageName(dst);
}

CoordinatesConverter::CoordinatesConverter(const SpatialReference& source, const SpatialReference& target)
    : CoordinatesConverter(source, None{}, target, None{}) {}

// The pipeline text is kept for failure messages and any creation error is rethrown with it. No
// reference is known here, so both kind flags stay false and axisDirections stays empty;
// basisChangeMatrix throws until setTargetIsProjected(true) is called.
CoordinatesConverter::CoordinatesConverter(const std::string& pipeline, bool inverse)
    : impl_(std::make_unique<Impl>()) {
    impl_->pipeline = pipeline;
    if (pipeline.empty())
        throw Error(ErrorCode::ConversionInitFailed, "Cannot initialize converter with empty pipeline");
    try {
        impl_->transformation = projObjectFromText(pipeline);
    } catch (const std::exception&) {
        throw Error(ErrorCode::ConversionInitFailed, "Cannot initialize converter pipeline: " + pipeline);
    }
    if (inverse) {
        // Checked now so that a one-way pipeline fails at construction and not at the first point.
        // The value -1 is PJ_INV.
        if (proj_pj_info(impl_->transformation.get()).has_inverse)
            impl_->direction = -1;
        else
            throw Error(ErrorCode::ConversionInitFailed, "Cannot create inverse converter for pipeline: " + pipeline);
    }
}

// The PJ is cloned into a context of its own, so copy and original share no PROJ state. The other
// converter must not be moved-from, since its impl_ would then be null.
CoordinatesConverter::CoordinatesConverter(const CoordinatesConverter& other)
    : impl_(std::make_unique<Impl>()) {
    const Impl& from = *other.impl_;
    impl_->sourceName = from.sourceName;
    impl_->targetName = from.targetName;
    impl_->direction = from.direction;
    impl_->pipeline = from.pipeline;
    impl_->sourceIsGeographic = from.sourceIsGeographic;
    impl_->targetIsProjected = from.targetIsProjected;
    impl_->axisDirections = from.axisDirections;
    impl_->sourceReference = from.sourceReference;
    impl_->targetReference = from.targetReference;
    if (from.transformation.context()) {
        ProjContext own(proj_context_clone(from.transformation.context()));
        PJ* clone = from.transformation ? proj_clone(own.get(), from.transformation.get()) : nullptr;
        // A copy without its PJ would crash at its first conversion.
        if (from.transformation && !clone)
            throw Error(ErrorCode::ConversionInitFailed, "Failed to create PJ object");
        impl_->transformation = ProjObject(clone, std::move(own));
    }
}

CoordinatesConverter::CoordinatesConverter(CoordinatesConverter&& other) noexcept = default;

CoordinatesConverter& CoordinatesConverter::operator=(const CoordinatesConverter& other) {
    if (this != &other) {
        // The copy is completed before impl_ is replaced, so a failed clone leaves this converter
        // unchanged.
        CoordinatesConverter copy(other);
        impl_ = std::move(copy.impl_);
    }
    return *this;
}

CoordinatesConverter& CoordinatesConverter::operator=(CoordinatesConverter&& other) noexcept = default;

// Defaulted here because unique_ptr needs the complete Impl type to delete it.
CoordinatesConverter::~CoordinatesConverter() = default;

Eigen::Vector2d CoordinatesConverter::transform(const Eigen::Vector2d& point) const {
    const PJ_COORD out = transformCoord(*impl_, point.data(), 2);
    return {out.v[0], out.v[1]};
}

Eigen::Vector3d CoordinatesConverter::transform(const Eigen::Vector3d& point) const {
    const PJ_COORD out = transformCoord(*impl_, point.data(), 3);
    return {out.v[0], out.v[1], out.v[2]};
}

std::array<double, 3> CoordinatesConverter::transform(const std::array<double, 3>& point) const {
    const Eigen::Vector3d out = transform(Eigen::Vector3d(point[0], point[1], point[2]));
    return {out[0], out[1], out[2]};
}

// The fourth value is the time; infinity means none and comes back without an error.
Eigen::Vector4d CoordinatesConverter::transform(const Eigen::Vector4d& point) const {
    const PJ_COORD out = transformCoord(*impl_, point.data(), 4);
    return {out.v[0], out.v[1], out.v[2], out.v[3]};
}

std::tuple<double, double, double> CoordinatesConverter::transform(double x, double y, double z) const {
    const Eigen::Vector3d out = transform(Eigen::Vector3d(x, y, z));
    return {out[0], out[1], out[2]};
}

std::tuple<double, double, double> CoordinatesConverter::transform(const std::tuple<double, double, double>& point) const {
    return transform(std::get<0>(point), std::get<1>(point), std::get<2>(point));
}

// Column i is the unit direction, in target coordinates, in which a point moves when source
// coordinate i grows. It comes from a central difference, so the point needs convertible
// neighbours on both sides, and a failure in one of the six conversions throws. Each column is
// normalised on its own: scale is lost and the columns need not be orthogonal.
Eigen::Matrix3d CoordinatesConverter::basisChangeMatrix(const Eigen::Vector3d& point) const {
    if (!impl_->targetIsProjected)
        throw Error(ErrorCode::UnsupportedConversion, "The target CRS of a basis change matrix must be projected");
    std::array<double, 3> steps{};
    for (std::size_t i = 0; i < 3; ++i) {
        // Steps are in source units. A geographic source with axes North, East, Up gets 0.001,
        // 0.001 and 10; a step of 10 on latitude or longitude would span far too much of the globe
        // for a local direction. Without known directions the first two axes count as horizontal.
        bool horizontal = i < 2;
        if (impl_->axisDirections) {
            const auto d = (*impl_->axisDirections)[i];
            horizontal = d == AxisDirection::North || d == AxisDirection::South || d == AxisDirection::East ||
                         d == AxisDirection::West;
        }
        steps[i] = impl_->sourceIsGeographic && horizontal ? 0.001 : 10.0;
    }
    std::array<Eigen::Vector3d, 3> plus;
    std::array<Eigen::Vector3d, 3> minus;
    for (int i = 0; i < 3; ++i)
        plus[i] = transform(Eigen::Vector3d(point + steps[i] * Eigen::Vector3d::Unit(i)));
    for (int i = 0; i < 3; ++i)
        minus[i] = transform(Eigen::Vector3d(point - steps[i] * Eigen::Vector3d::Unit(i)));
    Eigen::Matrix3d basis;
    for (int i = 0; i < 3; ++i) {
        const Eigen::Vector3d d = plus[i] - minus[i];
        // A coordinate without effect on the result leaves a zero column, where dividing by the
        // norm would give NaN.
        basis.col(i) = d.squaredNorm() > 0.0 ? Eigen::Vector3d(d / d.norm()) : d;
    }
    return basis;
}

Eigen::Matrix3d CoordinatesConverter::basisChangeMatrix(double x, double y, double z) const {
    return basisChangeMatrix(Eigen::Vector3d(x, y, z));
}

// These setters only influence basisChangeMatrix; the PJ and the transform results stay as they
// are. They supply what a pipeline cannot tell and override what the reference constructor found.
void CoordinatesConverter::setSourceIsGeographic(bool value) { impl_->sourceIsGeographic = value; }
void CoordinatesConverter::setTargetIsProjected(bool value) { impl_->targetIsProjected = value; }
void CoordinatesConverter::setAxisDirections(const Directions& directions) { impl_->axisDirections = directions; }
std::optional<CoordinatesConverter::Directions> CoordinatesConverter::axisDirections() const {
    return impl_->axisDirections;
}

// ----------------------------------------------- conveniences on SpatialReference

std::array<double, 3> SpatialReference::convertPoint(const SpatialReference& target,
                                                      const std::array<double, 3>& point) const {
    // Each of these conveniences builds a whole converter for one point. For many points, create
    // one CoordinatesConverter and reuse it.
    return CoordinatesConverter(*this, target).transform(point);
}

std::tuple<double, double, double> SpatialReference::convertPoint(const SpatialReference& target, double x, double y,
                                                                  double z) const {
    return CoordinatesConverter(*this, target).transform(x, y, z);
}

Eigen::Matrix3d SpatialReference::basisChangeMatrix(const SpatialReference& target,
                                                    const std::array<double, 3>& point) const {
    return CoordinatesConverter(*this, target).basisChangeMatrix(Eigen::Vector3d(point[0], point[1], point[2]));
}

Eigen::Matrix3d SpatialReference::basisChangeMatrix(const SpatialReference& target, double x, double y,
                                                    double z) const {
    return CoordinatesConverter(*this, target).basisChangeMatrix(Eigen::Vector3d(x, y, z));
}

} // namespace kwarel::srs
