/*
 * Describes the coordinate operations PROJ offers between two reference systems, and the one a
 * converter used last. A listing takes the converter's two systems, turns the options into a PROJ
 * operation context, and makes a text record of each operation found. A converter built from a
 * pipeline skips that search and reports its own pipeline. The last operation is read through
 * PROJ's C interface instead, so its accuracy arrives as a number and has its own formatter.
 */
#include "srs/CoordinatesConverter.h"

#include "CoordinatesConverterImpl.h"
#include "CrsHelpers.h"
#include "TransformationListing.h"
#include "srs/Error.h"
#include "srs/ProjEnvironment.h"

#include <proj/coordinateoperation.hpp>
#include <proj/io.hpp>
#include <proj/metadata.hpp>
#include <proj/util.hpp>

#include <locale>
#include <sstream>

namespace kwarel::srs {

using namespace osgeo::proj;

namespace detail {

// Only the first identifier and the first domain are read, so an operation valid in several areas
// shows just one. The fallback texts keep the comma-separated positions filled when something is
// missing.
std::string operationSummary(const operation::CoordinateOperation& op) {
    std::string summary;
    if (const auto& ids = op.identifiers(); !ids.empty())
        summary += (ids.front()->codeSpace() ? *ids.front()->codeSpace() : std::string()) + ":" + ids.front()->code();
    else
        summary += "unknown id";
    summary += ", ";
    summary += op.nameStr().empty() ? std::string("unknown name") : op.nameStr();
    summary += ", ";
    const auto& domains = op.domains();
    const metadata::ExtentPtr extent = domains.empty() ? nullptr : domains.front()->domainOfValidity();
    if (extent && extent->description().has_value())
        summary += *extent->description();
    else
        summary += "unknown domain of validity";
    if (op.hasBallparkTransformation())
        summary += ", has ballpark transformation";
    return summary;
}

// Export goes through a separate PROJ interface, hence the cast. The export itself can also throw
// for an operation that has no PROJ string form; listOperations then drops that operation.
std::string operationPipeline(const operation::CoordinateOperation& op, bool multiLine) {
    const auto* exportable = dynamic_cast<const io::IPROJStringExportable*>(&op);
    if (!exportable)
        throw Error(ErrorCode::ConversionInitFailed, "Cannot convert to PROJ pipeline");
    auto formatter = io::PROJStringFormatter::create(io::PROJStringFormatter::Convention::PROJ_5,
                                                     threadDatabaseContext().as_nullable());
    formatter->setMultiLine(multiLine);
    return exportable->exportToPROJString(formatter.get());
}

std::string operationAccuracy(const operation::CoordinateOperation& op) {
    // A stated accuracy comes first. A conversion, such as a map projection, is defined by exact
    // formulas, so without a stated value it counts as 0 m, while other operations are unknown.
    if (const auto& accuracies = op.coordinateOperationAccuracies(); !accuracies.empty())
        return accuracies.front()->value() + " m";
    if (dynamic_cast<const operation::Conversion*>(&op))
        return "0 m";
    return "unknown accuracy";
}

std::string accuracyText(double metres) {
    // Written as a negated comparison so that NaN is caught together with negative values.
    if (!(metres >= 0.0))
        return "unknown accuracy";
    std::ostringstream text;
    // The classic locale keeps the decimal point a point whatever the global locale is. Six
    // significant digits are the stream's default: 0.05 gives "0.05 m" and 1234567 gives
    // "1.23457e+06 m".
    text.imbue(std::locale::classic());
    text << metres << " m";
    return text.str();
}

std::vector<TransformationDescription> listOperations(const TransformationListOptions& options,
                                                      crs::CRSNNPtr source, crs::CRSNNPtr target,
                                                      const io::AuthorityFactoryNNPtr& factory,
                                                      const io::DatabaseContextNNPtr& database) {
    using Context = operation::CoordinateOperationContext;
    // Without an area of interest this stays null and sets no area limit of its own on the search.
    metadata::ExtentPtr extent;
    if (const auto& box = options.areaOfInterest)
        extent = metadata::Extent::createFromBBOX(box->westLongitude, box->southLatitude, box->eastLongitude,
                                                  box->northLatitude)
                     .as_nullable();
    // The 0.0 is the desired accuracy and means no requirement; it is replaced below only if the
    // options carry a value.
    auto context = Context::create(factory.as_nullable(), extent, 0.0);
    context->setSpatialCriterion(options.partialIntersection ? Context::SpatialCriterion::PARTIAL_INTERSECTION
                                                             : Context::SpatialCriterion::STRICT_CONTAINMENT);
    context->setSourceAndTargetCRSExtentUse(Context::SourceTargetCRSExtentUse::SMALLEST);
    // When operations with missing grids are not discarded, they stay in the list and the missing
    // grids only affect their rank.
    context->setGridAvailabilityUse(options.discardMissingGrids
                                        ? Context::GridAvailabilityUse::DISCARD_OPERATION_IF_MISSING_GRID
                                        : Context::GridAvailabilityUse::USE_FOR_SORTING);
    context->setAllowUseIntermediateCRS(Context::IntermediateCRSUse::IF_NO_DIRECT_TRANSFORMATION);
    context->setDiscardSuperseded(options.discardSuperseded);
    context->setAllowBallparkTransformations(options.allowBallpark);
    if (options.minimumAccuracy) {
        if (*options.minimumAccuracy < 0.0)
            throw Error(ErrorCode::InvalidOption, "Error: Minimum accuracy cannot be negative");
        context->setDesiredAccuracy(*options.minimumAccuracy);
    }
    // Both systems are demoted together, so that heights on one side alone do not shape the
    // operations found.
    if (options.demoteTo2D) {
        source = source->demoteTo2D(std::string(), database.as_nullable());
        target = target->demoteTo2D(std::string(), database.as_nullable());
    }
    const auto operations = operation::CoordinateOperationFactory::create()->createOperations(source, target, context);
    std::vector<TransformationDescription> records;
    // The pointer is copied because normalisation replaces it. Records keep PROJ's order, with
    // gaps closed where an operation was left out.
    for (auto op : operations) {
        try {
            if (options.normalizeForVisualization)
                op = op->normalizeForVisualization();
            TransformationDescription record;
            record.description = operationSummary(*op);
            record.projPipeline = operationPipeline(*op, options.multiLine);
            record.accuracy = operationAccuracy(*op);
            records.push_back(std::move(record));
        } catch (const std::exception&) {
            // An operation that cannot be described is left out.
        }
    }
    return records;
}

} // namespace detail

std::vector<TransformationDescription>
CoordinatesConverter::listTransformations(const TransformationListOptions& options) const {
    // With a fixed pipeline there is nothing to search, so the options are not read. The text is
    // returned as stored, even when the converter runs it backwards; the last field then carries
    // true.
    if (!impl_->pipeline.empty())
        return {TransformationDescription{std::string(), impl_->pipeline, std::string(), impl_->direction == -1}};
    try {
        const auto source = canonicalBoundOrSelf(mutableCrs(impl_->sourceReference->crs()));
        const auto target = canonicalBoundOrSelf(mutableCrs(impl_->targetReference->crs()));
        return detail::listOperations(options, source, target, threadAuthorityFactory(), threadDatabaseContext());
    } catch (const std::exception& e) {
        throw Error(ErrorCode::ConversionFailed, std::string("Error generating PROJ-pipelines: ") + e.what());
    }
}

TransformationDescription CoordinatesConverter::lastTransformation(bool multiLine) const {
    PJ* op = proj_trans_get_last_used_operation(impl_->transformation.get());
    if (!op)
        throw Error(ErrorCode::UndefinedOperation, "No last transformation to query about");
    // The returned operation belongs to the caller. The guard destroys it on every way out,
    // including the throw below.
    struct Release {
        PJ* op;
        ~Release() { proj_destroy(op); }
    } release{op};
    const PJ_PROJ_INFO info = proj_pj_info(op);
    const char* const multiLineOptions[] = {"MULTILINE=YES", nullptr};
    const char* text = proj_as_proj_string(threadContext(), op, PJ_PROJ_5, multiLine ? multiLineOptions : nullptr);
    if (!text)
        throw Error(ErrorCode::InternalError, "Cannot read operation as PROJ pipeline");
    // The description and pipeline texts are owned by the operation, so they are copied into the
    // record before the guard releases it.
    TransformationDescription record;
    record.description = info.description ? info.description : "";
    record.projPipeline = text;
    record.accuracy = detail::accuracyText(info.accuracy);
    return record;
}

} // namespace kwarel::srs
