// The targeted-operation wizard walked as a user does, with clicks and typed keys only: a TGI
// layer generated from the project's orthomosaic, then an operation by zonation of it over the
// project's field boundary with three zones in kilograms per hectare, the grid's sliders and
// switches on the way, the rates typed into the zone table, and a rate changed again once the
// layer exists. Each step records what the page shows; the end records the stored layer.
#include "ProbeItems.h"
#include "ProbeScripts.h"
#include "ProbeWalk.h"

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

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

class WizardWalk : public ProbeWalk {
public:
    enum class Path { Zonation, WithoutPreFill, OneClickEach, HistogramClick };
    explicit WizardWalk(Path path)
    {
        failureShot = QStringLiteral("wizard_failed");
        if (path == Path::Zonation)
            build();
        else if (path == Path::WithoutPreFill)
            buildWithoutPreFill();
        else if (path == Path::OneClickEach)
            buildOneClickEach();
        else
            buildHistogramClick();
        startWalk();
    }

private:
    QString where() const override { return QStringLiteral("state %1").arg(wizardState()); }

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
            if (const QVariant current = backend->property("currentState"); current.isValid())
                state = current.toInt();
        return state;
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
        waitForProjectView();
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
        waitForCreatedLayer();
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

    // Next clicked as a hand clicks it: pressed, the window drawn, then released where it was
    // pressed; `released` runs right after the release, before the window goes on.
    void handClickOnNext(const std::function<void()>& released = {})
    {
        // A page shown while the work before it ends takes its keys and clicks a moment later.
        steps << [this] {
            return until([this] { return enabled(QStringLiteral("createOperationNextButton")); }, 600,
                         QStringLiteral("no next button to click"));
        };
        steps << [this] {
            pressedAt = at(item(QStringLiteral("createOperationNextButton")));
            mouse(QEvent::MouseButtonPress, pressedAt, Qt::LeftButton);
            return true;
        };
        pause(2);
        steps << [this, released] {
            mouse(QEvent::MouseButtonRelease, pressedAt, Qt::NoButton);
            if (released)
                released();
            return true;
        };
    }
    // One hand's click of Next. Records under `key` whether the wizard then left `state` ("one
    // click") or still showed it ("stayed"); a click that did not take is repeated so that the
    // walk goes on.
    void nextWithOneClick(const QString& key, int state)
    {
        handClickOnNext();
        pause(10);
        steps << [this, key, state] {
            const bool left = wizardState() != state || !creation();
            appendProbeRecord(QStringLiteral("oneClick|%1|%2").arg(key, left ? QStringLiteral("one click") : QStringLiteral("stayed")));
            if (!left)
                click(QStringLiteral("createOperationNextButton"));
            return true;
        };
    }
    // The wizard ended with its operation layer made.
    void waitForCreatedLayer()
    {
        steps << [this] {
            return until([this] { return project()->projectState() == application::ProjectState::DEFAULT && !creation(); }, 600,
                         QStringLiteral("the operation layer was never created"));
        };
        pause(10);
    }
    // Text typed into a box, after its text (or over it, all selected), without Enter: the box
    // keeps the keys.
    void typeWithoutEnter(const QString& name, const QString& value, bool over = false)
    {
        steps << [this, name] {
            return until([this, name] { return enabled(name); }, 600, QStringLiteral("the box stayed disabled: ") + name);
        };
        steps << [this, name] { return click(name); };
        pause(2);
        steps << [this, value, over] {
            if (over)
                key(Qt::Key_A, Qt::ControlModifier);
            else
                key(Qt::Key_End);
            for (const QChar character : value) {
                activate();
                QTest::keyClick(probeWindow(), character.toLatin1());
            }
            return true;
        };
        pause(3);
    }

    // No pre-fill, each step left with one click of Next right after typing in one of its boxes.
    void buildOneClickEach()
    {
        waitForProjectView();
        steps << [this] { return click(QStringLiteral("operationButton")); };
        waitForState(0);
        steps << [this] { return click(QStringLiteral("fillingOption_0"), 0.1); };
        pause(3);
        nextWithOneClick(QStringLiteral("options"), 0);
        waitForState(1);
        nextWithOneClick(QStringLiteral("layer"), 1);
        waitForState(3, 600);
        typeWithoutEnter(QStringLiteral("operationLayerName"), QStringLiteral(" B"));
        nextWithOneClick(QStringLiteral("unit"), 3);
        waitForState(4);
        typeWithoutEnter(QStringLiteral("gridCellSizeValue"), QStringLiteral("3"), true);
        steps << [this] {
            grab(QStringLiteral("wizard_one_click_grid"));
            return true;
        };
        nextWithOneClick(QStringLiteral("grid"), 4);
        waitForCreatedLayer();
        steps << [this] {
            OperationLayer* layer = operationLayer();
            appendProbeRecord(QStringLiteral("stored|%1").arg(layer ? layer->displayName() : QStringLiteral("none")));
            end(0);
            return false;
        };
    }

    // Zonation of a TGI layer up to the histogram step, whose Next starts the zonation's first
    // calculation and shows the next step only when it is done: right after the click (the
    // calculation still running) the record tells whether the step still offers its Next to
    // click again ("histogramNext|state|enabled or waiting"); then the exclusion step is waited for.
    void buildHistogramClick()
    {
        waitForProjectView();
        generateIndexLayer(QStringLiteral("TGI"));
        steps << [this] { return click(QStringLiteral("operationButton")); };
        waitForState(0);
        steps << [this] { return click(QStringLiteral("fillingOption_2"), 0.1); };
        pause(3);
        steps << [this] { return click(QStringLiteral("createOperationNextButton")); };
        waitForState(1);
        steps << [this] { return click(QStringLiteral("createOperationNextButton")); };
        waitForState(3, 600);
        steps << [this] {
            return until([this] { return enabled(QStringLiteral("createOperationNextButton")); }, 600,
                         QStringLiteral("Next of the unit step stayed disabled"));
        };
        steps << [this] { return click(QStringLiteral("createOperationNextButton")); };
        waitForState(4);
        steps << [this] { return click(QStringLiteral("createOperationNextButton")); };
        waitForState(5);
        steps << [this] {
            return until([this] { return enabled(QStringLiteral("createOperationNextButton")); }, 300,
                         QStringLiteral("Next of the histogram step stayed disabled"));
        };
        handClickOnNext([this] {
            QQuickItem* next = item(QStringLiteral("createOperationNextButton"));
            const bool waits = item(QStringLiteral("createOperationNextWaiting")) != nullptr;
            appendProbeRecord(QStringLiteral("histogramNext|%1|%2")
                                  .arg(wizardState())
                                  .arg(next && next->isEnabled() ? QStringLiteral("enabled")
                                                                 : waits ? QStringLiteral("waiting") : QStringLiteral("disabled")));
            grab(QStringLiteral("wizard_histogram_clicked"));
        });
        waitForState(6, 900);
        steps << [this] {
            appendProbeRecord(QStringLiteral("exclusion|") + text(QStringLiteral("createOperationStepIndicator")));
            end(0);
            return false;
        };
    }

    void build()
    {
        waitForProjectView();
        useAskedWindowSize();
        // A TGI layer from the orthomosaic, through the index generator.
        generateIndexLayer(QStringLiteral("TGI"));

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
        // While the wizard computes the layer's figures the page is disabled and takes no keys:
        // the unit is chosen, and the name emptied, once they can be, and again until they hold.
        steps << [this] {
            const QString combo = QStringLiteral("prescriptionUnitCombo");
            const auto chosen = [&] { return item(combo) && item(combo)->property("currentIndex").toInt() == 1; };
            QObject* popup = item(combo) ? item(combo)->property("popup").value<QObject*>() : nullptr;
            if (!chosen() && enabled(combo) && !(popup && popup->property("visible").toBool()))
                choose(combo, 1);
            // The list fades out after the choice, and until it is gone its rows still take
            // clicks: "Seeds" lies over the name field, which is clicked next.
            const auto closed = [&] {
                QObject* list = item(combo) ? item(combo)->property("popup").value<QObject*>() : nullptr;
                return !(list && list->property("visible").toBool());
            };
            return until([&] { return chosen() && closed(); }, 600, QStringLiteral("the unit could not be chosen"));
        };
        pause(3);
        steps << [this] {
            QQuickItem* combo = item(QStringLiteral("prescriptionUnitCombo"));
            QObject* popup = combo->property("popup").value<QObject*>();
            appendProbeRecord(QStringLiteral("unitChosen|") + combo->property("displayText").toString());
            appendProbeRecord(QStringLiteral("unitListAfterChoice|")
                              + (popup && popup->property("visible").toBool() ? QStringLiteral("open") : QStringLiteral("closed")));
            return true;
        };
        steps << [this] {
            const QString field = QStringLiteral("operationLayerName");
            if (text(field).isEmpty())
                return true;
            if (enabled(field)) {
                if (!click(field))
                    return false;
                key(Qt::Key_A, Qt::ControlModifier);
                key(Qt::Key_Backspace);
            }
            return until([&] { return text(field).isEmpty(); }, 600, QStringLiteral("the operation name could not be emptied"));
        };
        pause(3);
        recordStep(QStringLiteral("nameEmpty"));
        // The page is disabled while the wizard computes the layer's figures, and keys sent then
        // are lost: the name is typed once the field is enabled, and anew if it lost keys.
        steps << [this] {
            const QString field = QStringLiteral("operationLayerName");
            const QString wanted = QStringLiteral("Wizard TGI");
            if (text(field) == wanted)
                return true;
            if (enabled(field) && !type(field, wanted))
                return false;
            QQuickItem* focus = probeWindow() ? probeWindow()->activeFocusItem() : nullptr;
            return until([&] { return text(field) == wanted; }, 600,
                         QStringLiteral("the operation name could not be typed: \"%1\", %2, focus on %3 (%4)")
                             .arg(text(field), enabled(field) ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                                  focus ? focus->objectName() : QStringLiteral("nothing"),
                                  focus ? QString::fromLatin1(focus->metaObject()->className()) : QString()));
        };
        // The name is checked as it is typed; a loaded machine takes a few frames more.
        steps << [this] {
            return until([this] { return item(QStringLiteral("createOperationNextButton"))
                                         && item(QStringLiteral("createOperationNextButton"))->isEnabled(); },
                         100, QStringLiteral("Next stayed disabled after the name was typed"));
        };
        recordStep(QStringLiteral("named"));
        // The unit as the step shows it and as the layer holds it, once the name is typed.
        steps << [this] {
            QQuickItem* combo = item(QStringLiteral("prescriptionUnitCombo"));
            QObject* popup = combo ? combo->property("popup").value<QObject*>() : nullptr;
            OperationLayer* layer = operationLayer();
            appendProbeRecord(QStringLiteral("unitNamed|%1|%2|%3")
                                  .arg(combo ? combo->property("displayText").toString() : QStringLiteral("none"),
                                       layer ? layer->record().targetedOperationsSettings().prescriptionRateUnit() : QStringLiteral("none"),
                                       popup && popup->property("visible").toBool() ? QStringLiteral("list open") : QStringLiteral("list closed")));
            return true;
        };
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
        steps << [this] {
            appendProbeRecord(QStringLiteral("histogramNextText|") + text(QStringLiteral("createOperationNextButton")));
            return true;
        };
        steps << [this] { return click(QStringLiteral("createOperationNextButton")); };
        waitForState(6, 900);
        recordStep(QStringLiteral("exclusion"));
        steps << [this] {
            appendProbeRecord(QStringLiteral("exclusionNextText|") + text(QStringLiteral("createOperationNextButton")));
            appendProbeRecord(QStringLiteral("exclusionRange|%1|%2").arg(text(QStringLiteral("exclusionRangeFrom")),
                                                                      text(QStringLiteral("exclusionRangeTo"))));
            return true;
        };
        steps << [this] { return click(QStringLiteral("createOperationNextButton")); };
        waitForState(7, 900);
        recordStep(QStringLiteral("zonation"));
        steps << [this] {
            appendProbeRecord(QStringLiteral("panel|") + (item(QStringLiteral("zonationCreateLayer")) ? QStringLiteral("shown") : QStringLiteral("hidden")));
            // The zonation's end of the panel and its range slider, as the step first shows them.
            QQuickItem* create = item(QStringLiteral("zonationCreateLayer"));
            const QRectF window(0, 0, probeWindow()->width(), probeWindow()->height());
            QQuickItem* range = item(QStringLiteral("zonationHistogramRange"));
            QQuickItem* low = item(QStringLiteral("firstHandle"));
            QQuickItem* high = item(QStringLiteral("secondHandle"));
            const auto share = [range](QQuickItem* handle) {
                const QPointF centre = handle->mapToItem(range, QPointF(handle->width() / 2, 0));
                return QString::number(qRound(100.0 * centre.x() / std::max(1.0, range->width())));
            };
            appendProbeRecord(QStringLiteral("zonationPanel|%1|%2|%3")
                                  .arg(create && window.contains(create->mapRectToScene(QRectF(0, 0, create->width(), create->height())))
                                           ? QStringLiteral("in sight") : QStringLiteral("below the window"),
                                       range && low ? share(low) : QStringLiteral("none"),
                                       range && high ? share(high) : QStringLiteral("none")));
            grab(QStringLiteral("wizard_zonation_panel"));
            // The interval signs between the histogram's bounds and between a zone's bounds.
            QStringList signs;
            for (const char* name : {"zonationHistogramInterval", "rateBracketInterval"}) {
                QQuickItem* sign = item(QString::fromLatin1(name));
                signs << (sign ? QStringLiteral("%1 %2x%3 %4")
                                     .arg(sign->property("source").toUrl().toString())
                                     .arg(sign->width())
                                     .arg(sign->height())
                                     .arg(sign->property("status").toInt() == 1 ? QStringLiteral("ready") : QStringLiteral("not loaded"))
                               : QStringLiteral("none"));
            }
            appendProbeRecord(QStringLiteral("intervalSigns|") + signs.join(QLatin1Char('|')));
            // The rate brackets' numbers inside their frames: the fewest pixels between a frame's
            // inner side and its text, on the left and on the right, over every box.
            QList<QQuickItem*> boxes;
            collect(probeWindow()->contentItem(), QStringLiteral("rateBracketLower"), boxes);
            collect(probeWindow()->contentItem(), QStringLiteral("rateBracketUpper"), boxes);
            double left = 1e9, right = 1e9;
            for (QQuickItem* box : std::as_const(boxes)) {
                QRectF first, last;
                QMetaObject::invokeMethod(box, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
                QMetaObject::invokeMethod(box, "positionToRectangle", Q_RETURN_ARG(QRectF, last),
                                          Q_ARG(int, box->property("text").toString().size()));
                // The cursor rectangles are given from where the text is laid, its padding in.
                const double laid = box->property("leftPadding").toDouble();
                left = std::min(left, laid + first.x() - 1.0);
                right = std::min(right, box->width() - 1.0 - laid - last.x());
            }
            appendProbeRecord(QStringLiteral("bracketTextInset|%1|%2|%3").arg(boxes.size()).arg(qRound(left)).arg(qRound(right)));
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
            return true;
        };
        // The layer's settings list the boundaries and obstacles the operation carries.
        openTab(QStringLiteral("layerSettingsTab_16"), QStringLiteral("operationBoundaryList"), 200,
                QStringLiteral("the operation layer's boundaries tab and its list"));
        pause(5);
        steps << [this] {
            QQuickItem* boundaries = item(QStringLiteral("operationBoundaryList"));
            QQuickItem* obstacles = item(QStringLiteral("operationObstacleList"));
            appendProbeRecord(QStringLiteral("operationBoundaries|%1|%2")
                                  .arg(boundaries ? boundaries->property("count").toInt() : -1)
                                  .arg(obstacles ? obstacles->property("count").toInt() : -1));
            grab(QStringLiteral("wizard_layer_boundaries"));
            return true;
        };
        // The copy menus of the operation's own boundaries, opened as the user opens them.
        for (const QString& name : {QStringLiteral("operationBoundariesMenu"), QStringLiteral("operationBoundaryItemMenu")}) {
            steps << [this, name] { return click(name + QStringLiteral("Button")); };
            pause(5);
            steps << [this, name] {
                appendProbeRecord(name + QStringLiteral("|") + menuEntries(name).join(QLatin1Char('|')));
                grab(QStringLiteral("wizard_") + name);
                QTest::keyClick(probeWindow(), Qt::Key_Escape);
                return true;
            };
            pause(5);
        }
        steps << [this] {
            end(0);
            return false;
        };
    }

    // The texts of the shown entries of the open menu of that name.
    QStringList menuEntries(const QString& name) const
    {
        QStringList texts;
        // A menu is a child object of the item that declares it; delegates have no object parent
        // above them, so the visual tree is walked.
        std::function<QObject*(QQuickItem*)> find = [&](QQuickItem* from) -> QObject* {
            if (!from)
                return nullptr;
            if (QObject* menu = from->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
                return menu;
            for (QQuickItem* child : from->childItems())
                if (QObject* menu = find(child))
                    return menu;
            return nullptr;
        };
        QObject* menu = probeWindow() ? find(probeWindow()->contentItem()) : nullptr;
        const int count = menu ? menu->property("count").toInt() : 0;
        for (int i = 0; i < count; ++i) {
            QQuickItem* entry = nullptr;
            QMetaObject::invokeMethod(menu, "itemAt", Q_RETURN_ARG(QQuickItem*, entry), Q_ARG(int, i));
            if (entry && entry->isVisible())
                texts << entry->property("text").toString();
        }
        return texts;
    }

    int attempts = 0;
    QPointF pressedAt;
};

const ProbeScriptRegistration zonationWalk({"test::operationWizard",
                                            "create an operation by zonation of a TGI layer through the wizard",
                                            [] { new WizardWalk(WizardWalk::Path::Zonation); }});
const ProbeScriptRegistration manualWalk({"test::operationWizardManual",
                                          "create an operation without pre-fill through the wizard",
                                          [] { new WizardWalk(WizardWalk::Path::WithoutPreFill); }});
const ProbeScriptRegistration histogramClickWalk({"test::operationWizardHistogramClick",
                                                  "click Next of the wizard's histogram step once",
                                                  [] { new WizardWalk(WizardWalk::Path::HistogramClick); }});
const ProbeScriptRegistration oneClickWalk({"test::operationWizardOneClick",
                                            "leave each step of the wizard with one click of Next",
                                            [] { new WizardWalk(WizardWalk::Path::OneClickEach); }});

} // namespace
