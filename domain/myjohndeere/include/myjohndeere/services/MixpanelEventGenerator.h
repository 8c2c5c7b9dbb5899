#pragma once

#include <QObject>

namespace myjohndeere::entities {
class UploadLayer;
class UploadPrescriptionItem;
class UploadBoundaryItem;
} // namespace myjohndeere::entities

namespace myjohndeere::services {

// The analytics event of the John Deere connection: one per upload and one per failed sign-in.
class MixpanelEventGenerator : public QObject {
public:
    using QObject::QObject;
    void sendLayerUploadEvent(const entities::UploadLayer& entry, bool success);
    void sendPrescriptionUploadEvent(const entities::UploadPrescriptionItem& entry, bool success);
    void sendBoundaryUploadEvent(const entities::UploadBoundaryItem& entry, bool success);
    void sendLoginFailedEvent();
};

} // namespace myjohndeere::services
