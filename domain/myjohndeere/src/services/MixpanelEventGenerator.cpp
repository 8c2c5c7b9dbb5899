#include "myjohndeere/services/MixpanelEventGenerator.h"

#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "myjohndeere/entities/UploadEntries.h"
#include "targeted_operations/entities/OperationLayer.h"

namespace myjohndeere::services {

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;
using entities::keyName;

namespace {
QString statusText(bool success) { return success ? QStringLiteral("SUCCESS") : QStringLiteral("FAILED"); }

void send(MixpanelEventsHelper::PropertyList properties)
{
    MixpanelEventsHelper::startEvent(MixpanelEventType::MJD_ITEM_UPLOADED, properties);
    MixpanelEventsHelper::finishEvent(MixpanelEventType::MJD_ITEM_UPLOADED);
}
} // namespace

void MixpanelEventGenerator::sendLayerUploadEvent(const entities::UploadLayer& entry, bool success)
{
    send({{MixpanelProperty::AUTHENTIFICATED, QStringLiteral("SUCCESS")},
          {MixpanelProperty::UPLOAD_TYPE, keyName(entities::UploadDataType::LAYER)},
          {MixpanelProperty::UPLOAD_STATUS, statusText(success)},
          {MixpanelProperty::LAYER_NAME, entry.uploadLayerName()}});
}

void MixpanelEventGenerator::sendPrescriptionUploadEvent(const entities::UploadPrescriptionItem& entry, bool success)
{
    const QString operationName = entry.operationLayer() ? entry.operationLayer()->displayName() : QString();
    send({{MixpanelProperty::AUTHENTIFICATED, QStringLiteral("SUCCESS")},
          {MixpanelProperty::UPLOAD_TYPE, keyName(entities::UploadDataType::PRESCRIPTION)},
          {MixpanelProperty::UPLOAD_STATUS, statusText(success)},
          {MixpanelProperty::OPERATION_NAME, operationName}});
}

void MixpanelEventGenerator::sendBoundaryUploadEvent(const entities::UploadBoundaryItem& entry, bool success)
{
    send({{MixpanelProperty::AUTHENTIFICATED, QStringLiteral("SUCCESS")},
          {MixpanelProperty::UPLOAD_TYPE, keyName(entities::UploadDataType::BOUNDARY)},
          {MixpanelProperty::UPLOAD_STATUS, statusText(success)},
          {MixpanelProperty::BOUNDARY_NAME, entry.boundaryName()},
          {MixpanelProperty::BOUNDARY_STYLE, keyName(entry.holeStyle())},
          {MixpanelProperty::OBSTACLE_STYLE, keyName(entry.obstacleStyle())}});
}

void MixpanelEventGenerator::sendLoginFailedEvent()
{
    send({{MixpanelProperty::AUTHENTIFICATED, QStringLiteral("FAILED")}});
}

} // namespace myjohndeere::services
