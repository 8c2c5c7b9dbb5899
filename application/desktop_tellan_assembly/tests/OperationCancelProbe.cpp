// The creation of an operation layer stopped from the progress bar, with clicks only: the top
// bar's Operation, the wizard's first two steps without pre-fill, then the bar's Cancel while the
// layer is being made (the creation asks nothing before it stops). The probe's operation layers are made as the program makes them but held
// back until the walk lets them go, so that the Cancel lands while the layer exists; each step
// records what the window then shows, and the end what is left of the layer the creation made.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/project/LayerService.h"
#include "targeted_operations/entities/OperationLayer.h"

#include <QMutex>
#include <QQmlPropertyMap>
#include <QUuid>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<bool> layerHeld{false};
std::atomic<bool> layerLetGo{false};
QMutex madeMutex;
QUuid madeLayer;

// The program's operation layers, each held back after it was made until the walk lets it go
// (at most a minute).
class HeldOperationLayerFactory : public AbstractLayerFactory {
public:
    application::LayerType type() const override { return application::LayerType::TARGETED_OPERATION; }
    LayerCreationResult create(const QString& dataFolder, std::shared_ptr<ImageManager> imageManager,
                               const data::storage::Layer& record) override
    {
        LayerCreationResult made = inner.create(dataFolder, std::move(imageManager), record);
        if (made.layer) {
            QMutexLocker lock(&madeMutex);
            madeLayer = made.layer->id();
        }
        layerHeld = true;
        for (int i = 0; i < 1200 && !layerLetGo; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        layerHeld = false;
        return made;
    }

private:
    OperationLayerFactory inner;
};

class OperationCancelWalk : public ProbeWalk {
public:
    OperationCancelWalk()
    {
        failureShot = QStringLiteral("operation_cancel_failed");
        // A walk that fails lets a held layer go, so that the run can end.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [] { layerLetGo = true; });
        build();
        startWalk();
    }

private:
    QObject* creation() const
    {
        Project* p = project();
        QObject* service = p && p->customProperties()
                               ? p->customProperties()->value(QStringLiteral("tOperationService")).value<QObject*>()
                               : nullptr;
        return service ? service->property("createOperationBackend").value<QObject*>() : nullptr;
    }
    int wizardState() const
    {
        int state = -1;
        if (QObject* backend = creation())
            if (const QVariant current = backend->property("currentState"); current.isValid())
                state = current.toInt();
        return state;
    }
    void waitForWizardState(int state)
    {
        steps << [this, state] {
            return until([this, state] { return wizardState() == state && enabled(QStringLiteral("createOperationNextButton")); },
                         300, QStringLiteral("the wizard never reached step %1").arg(state));
        };
    }
    QString bar() const
    {
        return item(QStringLiteral("progressCancelButton")) ? QStringLiteral("cancel shown") : QStringLiteral("no cancel");
    }
    QString making() const { return layerHeld ? QStringLiteral("making") : QStringLiteral("not making"); }
    QUuid made() const
    {
        QMutexLocker lock(&madeMutex);
        return madeLayer;
    }
    int operationLayers() const
    {
        int count = 0;
        for (AbstractLayer* layer : project()->layersModel()->availableLayers())
            count += qobject_cast<OperationLayer*>(layer) != nullptr;
        return count;
    }
    void build()
    {
        waitForProjectView();
        steps << [this] { return click(QStringLiteral("operationButton")); };
        waitForWizardState(0);
        steps << [this] { return click(QStringLiteral("fillingOption_0"), 0.1); };
        steps << [this] {
            return until([this] { return enabled(QStringLiteral("createOperationNextButton")); }, 100,
                         QStringLiteral("no Next on the first step"));
        };
        steps << [this] { return click(QStringLiteral("createOperationNextButton")); };
        waitForWizardState(1);
        steps << [this] {
            layersBefore = project()->layersModel()->rowCount();
            return click(QStringLiteral("createOperationNextButton"));
        };
        steps << [this] {
            return until([this] { return layerHeld && !made().isNull() && item(QStringLiteral("progressCancelButton")); }, 300,
                         QStringLiteral("the operation layer was never being made"));
        };
        record(QStringLiteral("madeLayer"), [this] { return made().toString(QUuid::WithoutBraces); });
        record(QStringLiteral("creating"), [this] { return state() + QStringLiteral("|") + making() + QStringLiteral("|") + bar(); });
        steps << [this] {
            grab(QStringLiteral("operation_creating"));
            return click(QStringLiteral("progressCancelButton"));
        };
        // The creation's Cancel asks nothing: the bar goes at once, while the layer is still held.
        steps << [this] {
            return until([this] { return item(QStringLiteral("progressCancelButton")) == nullptr || item(QStringLiteral("buttonRow")); },
                         100, QStringLiteral("the Cancel did nothing"));
        };
        pause(5);
        record(QStringLiteral("cancelClicked"), [this] {
            return making() + QStringLiteral("|") + bar() + QStringLiteral("|")
                   + (item(QStringLiteral("buttonRow")) ? QStringLiteral("asked: ") + text(QStringLiteral("message"))
                                                        : QStringLiteral("nothing asked"));
        });
        // The layer, made by now, is let go only after the Cancel.
        steps << [this] {
            layerLetGo = true;
            return until([this] { return !layerHeld && !creation(); }, 300, QStringLiteral("the Cancel did not end the creation"));
        };
        steps << [this] {
            return until([this] { return project()->projectState() == application::ProjectState::DEFAULT; }, 200,
                         QStringLiteral("the workspace did not go back to the map"));
        };
        pause(5);
        record(QStringLiteral("cancelled"), [this] {
            const QUuid id = made();
            return state() + QStringLiteral("|%1|%2|%3|%4")
                                 .arg(project()->layersModel()->rowCount() - layersBefore)
                                 .arg(operationLayers())
                                 .arg(project()->layer(id) ? QStringLiteral("layer in project") : QStringLiteral("no layer"))
                                 .arg(project()->imageManager()->geoTiffImage(id) ? QStringLiteral("image kept")
                                                                                   : QStringLiteral("no image"));
        });
        steps << [this] {
            grab(QStringLiteral("operation_cancelled"));
            end(0);
            return true;
        };
    }
};

const ProbeScriptRegistration operationCancelWalk({"test::operationCancel", "stop the creation of an operation layer from the progress bar",
                                                   [] { new OperationCancelWalk(); }});

} // namespace

void holdOperationLayersWhenAsked()
{
    // The first factory of a layer type is the one used: this one goes in before the program's.
    if (qEnvironmentVariableIsSet("TILLORA_PROBE_HOLD_OPERATION_LAYERS"))
        LayerService::instance().setupLayerFactory(std::make_shared<HeldOperationLayerFactory>());
}
