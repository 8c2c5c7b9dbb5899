#pragma once

#include <proj.h>
#include <proj/io.hpp>

namespace kwarel::srs {

// A fresh context whose search paths are contextSearchPaths(); caller owns it.
PJ_CONTEXT* newProjContext();
osgeo::proj::io::DatabaseContextNNPtr openDatabaseContext(PJ_CONTEXT* ctx);
osgeo::proj::io::AuthorityFactoryNNPtr
createAuthorityFactory(const osgeo::proj::io::DatabaseContextNNPtr& database);

} // namespace kwarel::srs
