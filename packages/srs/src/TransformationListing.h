#pragma once

#include "srs/CoordinatesConverter.h"

#include <proj/coordinateoperation.hpp>
#include <proj/crs.hpp>
#include <proj/io.hpp>

#include <string>
#include <vector>

namespace kwarel::srs::detail {

// "<code space>:<code>, <name>, <area>[, has ballpark transformation]", with fallback texts.
std::string operationSummary(const osgeo::proj::operation::CoordinateOperation& op);
std::string operationPipeline(const osgeo::proj::operation::CoordinateOperation& op, bool multiLine);
std::string operationAccuracy(const osgeo::proj::operation::CoordinateOperation& op);
// PROJ's operation-info accuracy: "%g"-style metres, or "unknown accuracy" when negative.
std::string accuracyText(double metres);
std::vector<TransformationDescription> listOperations(const TransformationListOptions& options,
                                                      osgeo::proj::crs::CRSNNPtr source,
                                                      osgeo::proj::crs::CRSNNPtr target,
                                                      const osgeo::proj::io::AuthorityFactoryNNPtr& factory,
                                                      const osgeo::proj::io::DatabaseContextNNPtr& database);

} // namespace kwarel::srs::detail
