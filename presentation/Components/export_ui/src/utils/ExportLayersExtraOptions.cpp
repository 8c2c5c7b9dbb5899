/*
 * Changes one export option at a time through a shared helper, which emits nothing when the value
 * stays the same.
 */
#include "ExportLayersExtraOptions.h"

namespace exportUI::utils {

namespace {

// Stores before emitting, so a slot that calls the getter sees the new value. Setting SCALE_25 on
// a fresh object emits nothing, as it is the default.
template <typename T, typename Owner>
void assign(Owner* owner, T& member, T value, void (Owner::*signal)())
{
    if (member == value)
        return;
    member = value;
    emit(owner->*signal)();
    emit owner->changed();
}

} // namespace

void ExportLayersExtraOptions::setExportType(application::exports::LayerExportType value)
{
    assign(this, type, value, &ExportLayersExtraOptions::exportTypeChanged);
}

void ExportLayersExtraOptions::setOverviewsType(application::exports::OverviewsType value)
{
    assign(this, overviews, value, &ExportLayersExtraOptions::overviewsTypeChanged);
}

void ExportLayersExtraOptions::setScaleType(application::exports::ImageScale value)
{
    assign(this, scale, value, &ExportLayersExtraOptions::scaleTypeChanged);
}

} // namespace exportUI::utils
