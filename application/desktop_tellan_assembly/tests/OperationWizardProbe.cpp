// The targeted-operation wizard walked as a user does, with clicks and typed keys only: a TGI
// layer generated from the project's orthomosaic, then an operation by zonation of it over the
// project's field boundary with three zones in kilograms per hectare, the grid's sliders and
// switches on the way, the rates typed into the zone table, and a rate changed again once the
// layer exists. Each step records what the page shows; the end records the stored layer.
#include "ProbeItems.h"
#include "ProbeScripts.h"

#include "common/storage/Layer.h"
#include "common/storage/TargetedOperationsSettings.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/project/ProjectService.h"
#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/services/TOperationBackend.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <cmath>
#include <functional>

namespace {

QString env(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

class WizardWalk : public QObject {
public:
    explicit WizardWalk(bool zonation) : QObject(QCoreApplication::instance())
    {
        if (zonation)
            build();
        else
            buildWithoutPreFill();
        timer.setInterval(100);
        connect(&timer, &QTimer::timeout, this, [this] { tick(); });
        timer.start();
    }

private:
    using Step = std::function<bool()>;

    void tick()
    {
        if (++ticks > 3000) {
            appendProbeRecord(QStringLiteral("timeout|step %1").arg(index));
            end(2);
            return;
        }
        while (index < steps.size()) {
            if (!steps[index]())
                return;
            ++index;
            waited = 0;
        }
    }
    void end(int code)
    {
        timer.stop();
        finishProbe(code);
    }
    bool until(const std::function<bool()>& condition, int limit, const QString& what)
    {
        if (condition())
            return true;
        if (++waited < limit)
            return false;
        appendProbeRecord(QStringLiteral("failed|") + what + QStringLiteral("|state %1").arg(wizardState()));
        grab(QStringLiteral("wizard_failed"));
        end(3);
        return false;
    }
    // Lets the window settle for a number of ticks.
    void pause(int count) { steps << [this, count] { return ++waited > count; }; }

    Project* project() const { return ProjectService::instance()->currentProject().get(); }
    QObject* service() const
    {
        Project* p = project();
        return p && p->customProperties() ? p->customProperties()->value(QStringLiteral("tOperationService")).value<QObject*>()
                                          : nullptr;
    }
    QObject* creation() const { return service() ? service()->property("createOperationBackend").value<QObject*>() : nullptr; }
    int wizardState() const
    {
        int state = -1;
        if (QObject* backend = creation())
            QMetaObject::invokeMethod(backend, "currentState", Q_RETURN_ARG(int, state));
        return state;
    }
    // Items of the window, popups (above the content item) included.
    QQuickItem* item(const QString& name) const
    {
        QQuickWindow* window = probeWindow();
        if (!window)
            return nullptr;
        QQuickItem* top = window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
        QList<QQuickItem*> found;
        collect(top, name, found);
        // Of several (the two maps' overlays), the one on screen.
        const QRectF screen(0, 0, window->width(), window->height());
        for (QQuickItem* candidate : std::as_const(found))
            if (screen.contains(at(candidate)))
                return candidate;
        return found.isEmpty() ? nullptr : found.first();
    }
    static void collect(QQuickItem* from, const QString& name, QList<QQuickItem*>& found)
    {
        if (!from || !from->isVisible())
            return;
        if (from->objectName() == name)
            found << from;
        const QList<QQuickItem*> children = from->childItems();
        for (QQuickItem* child : children)
            collect(child, name, found);
    }
    QString text(const QString& name) const
    {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("none");
    }
    bool enabled(const QString& name) const
    {
        QQuickItem* found = item(name);
        return found && found->isEnabled();
    }
    void grab(const QString& name)
    {
        const QString folder = env("TILLORA_SCREENSHOT_DIR");
        if (QQuickWindow* window = probeWindow(); window && !folder.isEmpty())
            window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // Mouse and keys, as the window's own events.
    void mouse(QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons)
    {
        QQuickWindow* window = probeWindow();
        QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
    QPointF at(QQuickItem* target, double across = 0.5, double down = 0.5) const
    {
        return target->mapToScene(QPointF(target->width() * across, target->height() * down));
    }
    // Clicks the visible, enabled item of that name; records the failure otherwise.
    bool click(const QString& name, double across = 0.5)
    {
        QQuickItem* target = item(name);
        if (!target || !target->isEnabled()) {
            appendProbeRecord(QStringLiteral("failed|cannot click ") + name + QStringLiteral("|state %1").arg(wizardState()));
            grab(QStringLiteral("wizard_failed"));
            end(4);
            return false;
        }
        const QPointF point = at(target, across);
        if (!QRectF(0, 0, probeWindow()->width(), probeWindow()->height()).contains(point)) {
            appendProbeRecord(QStringLiteral("failed|") + name + QStringLiteral(" is outside the window"));
            end(4);
            return false;
        }
        mouse(QEvent::MouseButtonPress, point, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, point, Qt::NoButton);
        return true;
    }
    // Scrolls the page under the item with the mouse wheel until the item is inside the window;
    // one wheel turn a tick.
    bool reveal(const QString& name)
    {
        QQuickWindow* window = probeWindow();
        QQuickItem* target = item(name);
        if (!window || !target)
            return until([] { return false; }, 50, QStringLiteral("nothing to scroll to: ") + name);
        const QRectF box = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
        if (box.top() >= 0 && box.bottom() <= window->height())
            return true;
        const QPointF point(box.center().x(), window->height() / 2.0);
        QWheelEvent wheel(point, window->mapToGlobal(point), QPoint(), QPoint(0, box.bottom() > window->height() ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &wheel);
        return until([] { return false; }, 40, QStringLiteral("could not scroll to ") + name);
    }
    // Drags a slider's handle from one share of its width to another.
    bool drag(const QString& name, double from, double to)
    {
        QQuickItem* target = item(name);
        if (!target || !target->isEnabled())
            return click(name);
        mouse(QEvent::MouseButtonPress, at(target, from), Qt::LeftButton);
        for (int i = 1; i <= 5; ++i)
            mouse(QEvent::MouseMove, at(target, from + (to - from) * i / 5.0), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at(target, to), Qt::NoButton);
        return true;
    }
    // Keys go to the active window; a program beside this one on the same display can take the
    // activation, as another window can from a user, who clicks back first.
    void activate()
    {
        if (QQuickWindow* window = probeWindow(); window && !window->isActive()) {
            window->requestActivate();
            QTest::qWaitForWindowActive(window, 2000);
        }
    }
    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        activate();
        QTest::keyClick(probeWindow(), static_cast<Qt::Key>(code), modifiers);
    }
    // Replaces the text of a box: a click into it, all selected, the new text typed, Enter.
    bool type(const QString& name, const QString& value)
    {
        if (!click(name))
            return false;
        key(Qt::Key_A, Qt::ControlModifier);
        for (const QChar character : value) {
            activate();
            QTest::keyClick(probeWindow(), character.toLatin1());
        }
        key(Qt::Key_Return);
        return true;
    }
    // Chooses an entry of a drop-down with the keys: opened by a click, moved with the arrows.
    bool choose(const QString& name, int row)
    {
        QQuickItem* box = item(name);
        if (!box)
            return click(name);
        if (box->property("currentIndex").toInt() == row)
            return true;
        // A list left open by a try whose keys went elsewhere closes first; the next tick tries again.
        if (auto* popup = box->property("popup").value<QObject*>(); popup && popup->property("visible").toBool()) {
            key(Qt::Key_Escape);
            return false;
        }
        const int current = box->property("currentIndex").toInt();
        if (!click(name))
            return false;
        for (int i = current; i < row; ++i)
            key(Qt::Key_Down);
        for (int i = current; i > row; --i)
            key(Qt::Key_Up);
        key(Qt::Key_Return);
        return box->property("currentIndex").toInt() == row;
    }
    // The page's step display, description and next button.
    void recordStep(const QString& key)
    {
        steps << [this, key] {
            QQuickItem* loader = item(QStringLiteral("createOperationPage"));
            QQuickItem* page = loader ? loader->property("item").value<QQuickItem*>() : nullptr;
            QQuickItem* next = item(QStringLiteral("createOperationNextButton"));
            appendProbeRecord(QStringLiteral("%1|%2|%3|%4|%5")
                                  .arg(key, page ? page->objectName() : QStringLiteral("none"),
                                       text(QStringLiteral("createOperationStepIndicator")),
                                       next ? QStringLiteral("next") : QStringLiteral("no next"),
                                       next && next->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled")));
            grab(QStringLiteral("wizard_") + key);
            return true;
        };
    }
    void waitForState(int state, int limit = 300)
    {
        steps << [this, state, limit] {
            return until([this, state] { return wizardState() == state; }, limit,
                         QStringLiteral("the wizard never reached step %1").arg(state));
        };
        pause(5);
    }
    OperationLayer* operationLayer() const
    {
        Project* p = project();
        for (int row = 0; p && row < p->layersModel()->rowCount(); ++row)
            if (auto* layer = qobject_cast<OperationLayer*>(p->layersModel()->itemAt(row)))
                return layer;
        return nullptr;
    }
    tops::entities::ZoneDataModel* zones() const
    {
        OperationLayer* layer = operationLayer();
        return layer ? layer->zoneDataModel() : nullptr;
    }
    // Rates of the layer's stored record, per square metre.
    QString storedRates() const
    {
        OperationLayer* layer = operationLayer();
        QStringList rates;
        if (layer)
            for (const auto& rate : layer->record().targetedOperationsSettings().prescriptionRates())
                rates << QString::number(rate.rate * 10000.0, 'f', 1);
        return rates.join(QLatin1Char(','));
    }
    // Cells per zone value 1 to 3 of the layer's zone grid.
    QString zoneCells() const
    {
        auto* backend = service() ? service()->property("backend").value<tops::services::TOperationBackend*>() : nullptr;
        const auto image = backend ? backend->zonesGridImage() : nullptr;
        int counts[4] = {0, 0, 0, 0};
        if (image)
            for (int y = 0; y < image->height(); ++y)
                for (int x = 0; x < image->width(); ++x)
                    if (const int value = qGray(image->pixel(x, y)); value >= 1 && value <= 3)
                        ++counts[value];
        return QStringLiteral("%1|%2|%3").arg(counts[1]).arg(counts[2]).arg(counts[3]);
    }

    // Types a zone's rate (kg/ha) into the zone table once its areas are counted: the count
    // refills the table, and a box refilled while being typed in loses the typing, as a user
    // would see and type again.
    void typeRate(int zone, double perHectare)
    {
        const QString name = QStringLiteral("topsRateField_%1").arg(zone);
        steps << [this, name] {
            return until([this, name] { return zones() && zones()->areaReady() && item(name); }, 300,
                         QStringLiteral("the zone table never settled"));
        };
        pause(5);
        steps << [this, name, zone, perHectare] {
            const auto rate = [this, zone] {
                return zones()->index(zone, 0).data(zones()->roleNames().key("rate")).toDouble() * 10000.0;
            };
            if (std::abs(rate() - perHectare) < 1e-6)
                return true;
            if (++attempts > 5)
                return until([] { return false; }, 1, QStringLiteral("the rate never took: ") + name);
            type(name, QString::number(perHectare));
            return false;
        };
        steps << [this] {
            attempts = 0;
            return true;
        };
    }

    // No pre-fill over the orthomosaic: four steps, the unit PIECES, the layer made at the grid step.
    void buildWithoutPreFill()
    {
        steps << [this] {
            return until([this] { return project() && item(QStringLiteral("selectedLayerImage")); }, 600,
                         QStringLiteral("the project view never showed its layer"));
        };
        pause(10);
        steps << [this] { return click(QStringLiteral("operationButton")); };
        waitForState(0);
        recordStep(QStringLiteral("options"));
        steps << [this] { return click(QStringLiteral("fillingOption_0"), 0.1); };
        pause(3);
        steps << [this] { return click(QStringLiteral("createOperationNextButton")); };
        waitForState(1);
        recordStep(QStringLiteral("layer"));
        steps << [this] {
            appendProbeRecord(QStringLiteral("baseLayer|") + item(QStringLiteral("sourceLayerCombo"))->property("displayText").toString());
            return click(QStringLiteral("createOperationNextButton"));
        };
        waitForState(3, 600);
        recordStep(QStringLiteral("unit"));
        steps << [this] { return choose(QStringLiteral("prescriptionUnitCombo"), 2); };
        pause(3);
        steps << [this] {
            appendProbeRecord(QStringLiteral("unitChosen|") + item(QStringLiteral("prescriptionUnitCombo"))->property("displayText").toString());
            return click(QStringLiteral("createOperationNextButton"));
        };
        waitForState(4);
        recordStep(QStringLiteral("grid"));
        steps << [this] { return click(QStringLiteral("createOperationNextButton")); };
        steps << [this] {
            return until([this] { return project()->projectState() == application::ProjectState::DEFAULT && !creation(); }, 600,
                         QStringLiteral("the operation layer was never created"));
        };
        pause(10);
        steps << [this] {
            OperationLayer* layer = operationLayer();
            appendProbeRecord(QStringLiteral("stored|%1|%2|%3")
                                  .arg(layer ? layer->displayName() : QStringLiteral("none"),
                                       layer ? layer->record().targetedOperationsSettings().prescriptionRateUnit() : QString(),
                                       layer && project()->selectedLayer() == layer ? "selected" : "not selected"));
            grab(QStringLiteral("manual_created"));
            end(0);
            return false;
        };
    }

    void build()
    {
        steps << [this] {
            return until([this] { return project() && item(QStringLiteral("selectedLayerImage")); }, 600,
                         QStringLiteral("the project view never showed its layer"));
        };
        pause(10);

        // A TGI layer from the orthomosaic, through the index generator.
        steps << [this] { return click(QStringLiteral("indicesButton")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("indexCheck_TGI")) != nullptr; }, 100,
                         QStringLiteral("no TGI on the index generator"));
        };
        pause(3);
        steps << [this] {
            layersBefore = project()->layersModel()->rowCount();
            // Only TGI ticked.
            QQuickItem* list = item(QStringLiteral("indexGeneratorIndices"));
            const auto boxes = list ? list->childItems() : QList<QQuickItem*>();
            for (QQuickItem* box : boxes)
                if (box->objectName().startsWith(QStringLiteral("indexCheck_"))
                    && box->property("checked").toBool() != (box->objectName() == QStringLiteral("indexCheck_TGI")))
                    if (!click(box->objectName()))
                        return false;
            return true;
        };
        pause(3);
        steps << [this] { return click(QStringLiteral("generateIndicesButton")); };
        steps << [this] {
            return until([this] {
                return project()->layersModel()->rowCount() == layersBefore + 1
                       && project()->projectState() == application::ProjectState::DEFAULT;
            }, 1200, QStringLiteral("the generator made no TGI layer"));
        };
        pause(10);
        steps << [this] {
            AbstractLayer* index = project()->selectedLayer();
            appendProbeRecord(QStringLiteral("indexLayer|%1").arg(index ? index->displayName() : QStringLiteral("none")));
            return true;
        };

        // The wizard: zonation as the pre-fill.
        steps << [this] { return click(QStringLiteral("operationButton")); };
        waitForState(0);
        recordStep(QStringLiteral("options"));
        steps << [this] { return click(QStringLiteral("fillingOption_2"), 0.1); };
        pause(3);
        recordStep(QStringLiteral("zonationChosen"));
        steps << [this] { return click(QStringLiteral("createOperationNextButton")); };

        // The base layer (the TGI layer) and the field: the only boundary is ticked at once.
        waitForState(1);
        recordStep(QStringLiteral("layer"));
        steps << [this] {
            appendProbeRecord(QStringLiteral("baseLayer|") + item(QStringLiteral("sourceLayerCombo"))->property("displayText").toString());
            return click(QStringLiteral("boundariesList_0"), 0.1);
        };
        pause(3);
        recordStep(QStringLiteral("boundaryUnticked"));
        steps << [this] { return click(QStringLiteral("boundariesList_0"), 0.1); };
        pause(3);
        recordStep(QStringLiteral("boundaryTicked"));
        steps << [this] { return click(QStringLiteral("createOperationNextButton")); };

        // Unit and name: WEIGHT; an empty name holds the step.
        waitForState(3, 600);
        recordStep(QStringLiteral("unit"));
        steps << [this] { return choose(QStringLiteral("prescriptionUnitCombo"), 1); };
        pause(3);
        steps << [this] {
            appendProbeRecord(QStringLiteral("unitChosen|") + item(QStringLiteral("prescriptionUnitCombo"))->property("displayText").toString());
            if (!click(QStringLiteral("operationLayerName")))
                return false;
            key(Qt::Key_A, Qt::ControlModifier);
            key(Qt::Key_Backspace);
            return true;
        };
        pause(3);
        recordStep(QStringLiteral("nameEmpty"));
        steps << [this] { return type(QStringLiteral("operationLayerName"), QStringLiteral("Wizard TGI")); };
        pause(3);
        recordStep(QStringLiteral("named"));
        steps << [this] { return click(QStringLiteral("createOperationNextButton")); };

        // The grid: a typed cell size, a dragged rotation, the switches, the reset.
        waitForState(4);
        recordStep(QStringLiteral("grid"));
        steps << [this] { return type(QStringLiteral("gridCellSizeValue"), QStringLiteral("3")); };
        pause(5);
        steps << [this] { return drag(QStringLiteral("gridRotationSlider"), 0.5, 0.75); };
        pause(5);
        steps << [this] {
            auto* handler = service()->property("backend").value<tops::services::TOperationBackend*>()->gridSetupHandler();
            appendProbeRecord(QStringLiteral("gridChanged|%1|%2").arg(handler->cellSize(), 0, 'f', 2).arg(handler->rotation(), 0, 'f', 0));
            grab(QStringLiteral("wizard_grid_changed"));
            return click(QStringLiteral("showBoundariesSwitch"), 0.1);
        };
        pause(3);
        steps << [this] {
            appendProbeRecord(QStringLiteral("boundariesShown|%1").arg(creation()->property("boundariesAndObstaclesVisible").toBool()));
            return click(QStringLiteral("showBoundariesSwitch"), 0.1);
        };
        pause(3);
        steps << [this] {
            appendProbeRecord(QStringLiteral("boundariesShownAgain|%1").arg(creation()->property("boundariesAndObstaclesVisible").toBool()));
            return click(QStringLiteral("gridReset"));
        };
        pause(10);
        steps << [this] {
            auto* handler = service()->property("backend").value<tops::services::TOperationBackend*>()->gridSetupHandler();
            appendProbeRecord(QStringLiteral("gridReset|%1|%2|%3").arg(handler->cellSize(), 0, 'f', 2).arg(handler->rotation(), 0, 'f', 0)
                                  .arg(enabled(QStringLiteral("gridReset"))));
            return type(QStringLiteral("gridCellSizeValue"), QStringLiteral("2"));
        };
        pause(10);
        recordStep(QStringLiteral("gridDone"));
        steps << [this] { return click(QStringLiteral("createOperationNextButton")); };

        // Histogram and exclusion: each next starts a calculation.
        waitForState(5);
        recordStep(QStringLiteral("histogram"));
        steps << [this] { return click(QStringLiteral("createOperationNextButton")); };
        waitForState(6, 900);
        recordStep(QStringLiteral("exclusion"));
        steps << [this] { return click(QStringLiteral("createOperationNextButton")); };
        waitForState(7, 900);
        recordStep(QStringLiteral("zonation"));
        steps << [this] {
            appendProbeRecord(QStringLiteral("panel|") + (item(QStringLiteral("zonationCreateLayer")) ? QStringLiteral("shown") : QStringLiteral("hidden")));
            return choose(QStringLiteral("numberOfZones"), 2);
        };
        steps << [this] {
            return until([this] { return zones() && zones()->prescriptionRatesCount() == 3 && item(QStringLiteral("topsRateField_2")); },
                         300, QStringLiteral("three zones never came"));
        };
        typeRate(0, 100.0);
        typeRate(1, 150.0);
        typeRate(2, 200.0);
        pause(5);
        steps << [this] {
            appendProbeRecord(QStringLiteral("typedRates|%1|%2|%3").arg(text(QStringLiteral("topsRateField_0")),
                                                                      text(QStringLiteral("topsRateField_1")),
                                                                      text(QStringLiteral("topsRateField_2"))));
            grab(QStringLiteral("wizard_rates"));
            return true;
        };
        steps << [this] { return reveal(QStringLiteral("zonationCreateLayer")); };
        pause(3);
        steps << [this] {
            grab(QStringLiteral("wizard_create_button"));
            return click(QStringLiteral("zonationCreateLayer"));
        };
        steps << [this] {
            return until([this] { return project()->projectState() == application::ProjectState::DEFAULT && !creation(); }, 900,
                         QStringLiteral("the operation layer was never created"));
        };
        pause(20);
        steps << [this] {
            OperationLayer* layer = operationLayer();
            appendProbeRecord(QStringLiteral("stored|%1|%2|%3|%4")
                                  .arg(layer ? layer->displayName() : QStringLiteral("none"),
                                       layer ? layer->record().targetedOperationsSettings().prescriptionRateUnit() : QString(),
                                       storedRates(), layer && project()->selectedLayer() == layer ? "selected" : "not selected"));
            appendProbeRecord(QStringLiteral("zoneCells|") + zoneCells());
            grab(QStringLiteral("wizard_created"));
            return true;
        };
        // The rates stay editable in the zone table of the layer.
        steps << [this] {
            if (!item(QStringLiteral("topsRateField_1")))
                return click(QStringLiteral("topsStatisticsToggle"));
            return true;
        };
        steps << [this] {
            return until([this] { return item(QStringLiteral("topsRateField_1")) != nullptr; }, 100,
                         QStringLiteral("no zone table on the created layer"));
        };
        typeRate(1, 175.0);
        pause(5);
        steps << [this] {
            appendProbeRecord(QStringLiteral("edited|%1|%2").arg(text(QStringLiteral("topsRateField_1")), storedRates()));
            grab(QStringLiteral("wizard_rate_edited"));
            end(0);
            return false;
        };
    }

    QList<Step> steps;
    QTimer timer;
    int index = 0;
    int ticks = 0;
    int waited = 0;
    int layersBefore = 0;
    int attempts = 0;
};

const ProbeScriptRegistration zonationWalk({"test::operationWizard",
                                            "create an operation by zonation of a TGI layer through the wizard",
                                            [] { new WizardWalk(true); }});
const ProbeScriptRegistration manualWalk({"test::operationWizardManual",
                                          "create an operation without pre-fill through the wizard",
                                          [] { new WizardWalk(false); }});

} // namespace
