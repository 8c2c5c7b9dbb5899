#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwproject/helpers/LayerItemsFiles.h"

#include <memory>
#include <utility>

class BoundaryLayer;
namespace data::storage {
class Boundary;
}

// Loads a project's boundary layer from its stored record and stores the record back.
namespace BoundaryService {

// A new layer (the caller owns it) and the flags of reading its items file.
std::pair<std::unique_ptr<BoundaryLayer>, helpers::layerItems::IOErrorCodes>
loadBoundaryLayer(const data::storage::Boundary& record);

// FAILED for a null layer or when the record cannot be stored; UNCHANGED for a layer without its
// data. Once the record naming the current items file is stored, the files it replaced are deleted.
application::SaveResult saveBoundaryLayer(BoundaryLayer* layer);

} // namespace BoundaryService
