/*
 * Sets a GDAL option for the current thread and restores the earlier state on destruction, which
 * must therefore happen on the same thread.
 */
#include "ioimage/gdal/GdalScopes.h"

#include <cpl_conv.h>

namespace kwarel::ioimage::gdal {

ScopedConfigOption::ScopedConfigOption(const std::string& name, const std::string& value) : name_(name)
{
    // The text is copied because setting the option can free the string GDAL returned.
    if (const char* previous = CPLGetThreadLocalConfigOption(name.c_str(), nullptr)) previous_ = previous;
    CPLSetThreadLocalConfigOption(name.c_str(), value.c_str());
}

ScopedConfigOption::~ScopedConfigOption()
{
    // A null value removes the option from this thread.
    CPLSetThreadLocalConfigOption(name_.c_str(), previous_ ? previous_->c_str() : nullptr);
}

} // namespace kwarel::ioimage::gdal
