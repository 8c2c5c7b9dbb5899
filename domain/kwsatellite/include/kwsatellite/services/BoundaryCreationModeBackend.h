#pragma once

#include "kwsatellite/SatelliteEnums.h"

#include "common/enums/ApplicationEnums.h"
#include "core/StatusMessageService.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <memory>

namespace kwsatellite::helpers {
class BoundaryCreationMessageHandler;
}

class BoundaryBackend;

namespace kwsatellite::services {

// Draws a boundary from the satellite screens: switches the project to BOUNDARY, restricts the
// drawing to one boundary without holes, reports the size limits of the resolution as status
// messages while the user draws, and returns the project to SATELLITE_IMPORT when drawing ends.
class BoundaryCreationModeBackend : public QObject {
    Q_OBJECT
public:
    explicit BoundaryCreationModeBackend(QObject* parent = nullptr);
    ~BoundaryCreationModeBackend() override;

    void setResolution(Resolution resolution) { m_resolution = resolution; }
    Resolution resolution() const { return m_resolution; }
    bool boundaryCreated() const { return m_boundaryCreated; }

    void start();

signals:
    void statusMessageCodeChanged();

private slots:
    void enterBoundaryCreationState(application::ProjectState oldState, application::ProjectState newState);
    void exitBoundaryCreationState();

private:
    // Tests read the last status and whether the drawing is under way.
    friend struct BoundaryCreationModeProbe;

    void setStatusMessageCode(statusMessage::Code code);
    void releaseMessageHandler();

    statusMessage::Code statusMessageCode = statusMessage::Code::NONE;
    std::unique_ptr<helpers::BoundaryCreationMessageHandler> m_messageHandler;
    Resolution m_resolution = Resolution::STANDARD;
    bool m_boundaryCreated = false;
    // The boundary back end the drawing runs on: the boundary state drops it from the project on leaving.
    QPointer<BoundaryBackend> m_backend;
};

} // namespace kwsatellite::services
