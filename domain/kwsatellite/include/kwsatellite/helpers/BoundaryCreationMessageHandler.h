#pragma once

#include "kwsatellite/SatelliteEnums.h"
#include "kwsatellite/helpers/SatelliteGeometryValidator.h"

#include "core/StatusMessageService.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <memory>

class BoundaryBackend;
class EditableGeometryItem;

namespace kwsatellite::helpers {

// Checks the boundary being drawn against the size limits of a resolution while the user draws,
// and reports the outcome as a status message code.
class BoundaryCreationMessageHandler : public QObject {
    Q_OBJECT
public:
    BoundaryCreationMessageHandler(BoundaryBackend* boundaryBackend, Resolution resolution,
                                   QObject* parent = nullptr);
    ~BoundaryCreationMessageHandler() override;

    void connectToBoundaryBackend();
    void disconnectFromBoundaryBackend();

signals:
    void validationStatusChanged(statusMessage::Code code);

private:
    void onEditStatesChanged();
    // Installs on the item the area check of this resolution, replacing any installed before.
    void setupValidator(EditableGeometryItem* item);

    QPointer<BoundaryBackend> m_boundaryBackend;
    QMetaObject::Connection m_editStatesConnection;
    std::unique_ptr<SatelliteGeometryValidator> m_validator;
};

} // namespace kwsatellite::helpers
