// A stored operation layer's map walked as a user does, with the mouse only: the window sized as
// TILLORA_PROBE_WINDOW_SIZE asks, the map zoomed in with the wheel until the layer lies under the
// map's tool buttons, the buttons' faces read with the layer shown and hidden, the pixel value
// asked for by a right click and by a Ctrl+click, then the brush chosen on the editing palette
// and clicks given to the palette's own surfaces where the zone grid lies under them, and one to
// the grid beside the palette, and at last the map zoomed out with the wheel as far as it goes.
// Each step records what the window shows.
#include "ProbeItems.h"
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "core/ProgressService.h"

#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

class OperationPaletteWalk : public ProbeWalk {
public:
    OperationPaletteWalk()
    {
        failureShot = QStringLiteral("operation_palette_failed");
        build();
        startWalk();
    }

private:
    // The map's tool buttons whose faces are read.
    const QStringList tools{QStringLiteral("geometryTool"), QStringLiteral("searchTool"), QStringLiteral("mapTypeButton")};

    void press(const QPointF& point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QQuickWindow* window = probeWindow();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, point, window->mapToGlobal(point), button,
                              type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton, modifiers);
            QCoreApplication::sendEvent(window, &event);
        }
    }
    // Hides or shows the layer's picture on the map (the palette's tools must look the same either way).
    bool setPictureShown(bool shown)
    {
        if (!hiddenPicture)
            hiddenPicture = item(QStringLiteral("selectedLayerImage"));
        if (!hiddenPicture)
            return until([] { return false; }, 1, QStringLiteral("no layer picture on the map"));
        hiddenPicture->setVisible(shown);
        return true;
    }
    QPointer<QQuickItem> hiddenPicture;
    QRectF sceneRect(QQuickItem* target) const { return target->mapRectToScene(QRectF(0, 0, target->width(), target->height())); }
    // The layer's picture as drawn: the image inside the map item, through its placing transforms.
    QRectF layerRect() const
    {
        QQuickItem* picture = item(QStringLiteral("selectedLayerImage"));
        QList<QQuickItem*> pending = picture ? picture->childItems() : QList<QQuickItem*>();
        while (!pending.isEmpty()) {
            QQuickItem* each = pending.takeFirst();
            if (QString::fromLatin1(each->metaObject()->className()).contains(QStringLiteral("Image")))
                return each->mapRectToScene(QRectF(0, 0, each->width(), each->height()));
            pending << each->childItems();
        }
        return {};
    }
    // The middle of the layer's part of the map between the sidebars, away from the palette.
    QPointF layerMiddle() const
    {
        QQuickItem* left = item(QStringLiteral("searchTool"));
        QQuickItem* toggle = item(QStringLiteral("topsStatisticsToggle"));
        const double right = toggle ? sceneRect(toggle).right() : probeWindow()->width() * 0.75;
        const QRectF map(QPointF(left ? sceneRect(left).right() : probeWindow()->width() * 0.25, probeWindow()->height() * 0.2),
                         QPointF(right, probeWindow()->height() * 0.5));
        const QRectF shared = map.intersected(layerRect());
        return shared.isEmpty() ? map.center() : shared.center();
    }
    // The layer's picture covers every tool button.
    bool layerUnderTools() const
    {
        const QRectF layer = layerRect();
        return std::all_of(tools.begin(), tools.end(), [&](const QString& name) {
            QQuickItem* tool = item(name);
            return tool && layer.contains(sceneRect(tool));
        });
    }
    // The colour of each tool button's face beside its label, left and right of it.
    QList<QColor> toolFaces()
    {
        const QImage shot = probeWindow()->grabWindow();
        QList<QColor> faces;
        for (const QString& name : tools) {
            QQuickItem* tool = item(name);
            const double y = tool->height() / 2;
            for (const double x : {tool->property("leftInset").toDouble() + 4, tool->width() - tool->property("rightInset").toDouble() - 4}) {
                const QPointF at = tool->mapToScene(QPointF(x, y)) * probeWindow()->devicePixelRatio();
                faces << shot.pixelColor(at.toPoint());
            }
        }
        return faces;
    }
    // A point of the palette surface `name` (its bottom edge, or its left padding) over the zone
    // grid, or none.
    std::optional<QPointF> paletteSpotOverGrid(const QString& name, bool leftPadding) const
    {
        QQuickItem* surface = item(name);
        QQuickItem* grid = item(QStringLiteral("topsMouseArea"));
        if (!surface || !grid)
            return std::nullopt;
        QList<QPointF> spots;
        if (leftPadding)
            for (double y = 4; y < surface->height() - 4; y += 4)
                spots << QPointF(3, y);
        else
            for (double x = 10; x < surface->width() - 10; x += 10)
                spots << QPointF(x, surface->height() - 4);
        for (const QPointF& spot : std::as_const(spots)) {
            const QPointF scene = surface->mapToScene(spot);
            if (grid->contains(grid->mapFromScene(scene)))
                return scene;
        }
        return std::nullopt;
    }
    QString undoActive() const
    {
        QQuickItem* undo = item(QStringLiteral("topsUndo"));
        return undo ? (undo->property("active").toBool() ? QStringLiteral("active") : QStringLiteral("inactive")) : QStringLiteral("none");
    }
    // The zone grid's cell under a point of the window, counted as the grid's own mouse area
    // counts them (cell (0, 0) at the grid's corner); (-1, -1) without a grid.
    QPoint cellUnder(const QPointF& scene) const
    {
        QQuickItem* zones = item(QStringLiteral("topsZoneColours"));
        const QSizeF cell = zones ? zones->property("cellSizeInPixels").toSizeF() : QSizeF();
        if (!zones || cell.width() <= 0 || cell.height() <= 0)
            return {-1, -1};
        const QPointF local = zones->mapFromScene(scene);
        return {int(std::floor(local.x() / cell.width())), int(std::floor(local.y() / cell.height()))};
    }
    // The middle of a cell of the zone grid in the window, or none.
    std::optional<QPointF> cellMiddle(const QPoint& cell) const
    {
        QQuickItem* zones = item(QStringLiteral("topsZoneColours"));
        const QSizeF size = zones ? zones->property("cellSizeInPixels").toSizeF() : QSizeF();
        if (!zones || size.width() <= 0 || size.height() <= 0)
            return std::nullopt;
        return zones->mapToScene(QPointF((cell.x() + 0.5) * size.width(), (cell.y() + 0.5) * size.height()));
    }
    // The part of the map between the map's tools and the zone table, above the palette.
    QRectF openMap() const
    {
        QQuickItem* left = item(QStringLiteral("searchTool"));
        QQuickItem* toggle = item(QStringLiteral("topsStatisticsToggle"));
        const double right = toggle ? sceneRect(toggle).right() : probeWindow()->width() * 0.75;
        return QRectF(QPointF(left ? sceneRect(left).right() + 20 : probeWindow()->width() * 0.25, probeWindow()->height() * 0.15),
                      QPointF(right - 20, probeWindow()->height() * 0.55));
    }
    // Waits for the marker at a new place and records what it gives there: the pixel value, the
    // coordinates, the zone and its rate, and the grid cell that was under the click.
    void recordMarkerValue(const QString& key)
    {
        steps << [this, key] {
            return until([this] {
                return (item(QStringLiteral("markerSingleValue")) != nullptr || item(QStringLiteral("markerZone")) != nullptr)
                       && text(QStringLiteral("markerCoordinate")) != lastCoordinate;
            }, 100, QStringLiteral("no pixel value for ") + key);
        };
        pause(3);
        steps << [this, key] {
            lastCoordinate = text(QStringLiteral("markerCoordinate"));
            const QPoint cell = lastCell;
            appendProbeRecord(QStringList{key, text(QStringLiteral("markerSingleValue")), lastCoordinate, text(QStringLiteral("markerZone")),
                                          text(QStringLiteral("markerZoneRate")), QString::number(cell.x()), QString::number(cell.y())}
                                  .join(QLatin1Char('|')));
            return true;
        };
    }

    void build()
    {
        waitForProjectView();
        steps << [this] {
            return until([this] { return item(QStringLiteral("topsBrushTool")) != nullptr; }, 300,
                         QStringLiteral("no editing palette on the operation layer"));
        };
        useAskedWindowSize();
        // With the operation layer selected the map's geometry tool draws its boundaries and
        // obstacles: one such tool shows, in place of the annotation tool.
        record(QStringLiteral("geometryTool"), [this] {
            QList<QQuickItem*> shown;
            collect(probeWindow()->contentItem(), QStringLiteral("geometryTool"), shown);
            QQuickItem* tool = item(QStringLiteral("geometryTool"));
            return (tool ? tool->property("text").toString() : QStringLiteral("none")) + QLatin1Char('|') +
                   QString::number(tool && tool->isEnabled() ? 1 : 0) + QLatin1Char('|') + QString::number(shown.size());
        });
        // The zone rates stay inside the palette.
        record(QStringLiteral("ratesInPalette"), [this] {
            QQuickItem* panel = item(QStringLiteral("topsPalettePanel"));
            QList<QQuickItem*> rates;
            collect(probeWindow()->contentItem(), QStringLiteral("topsZoneRate"), rates);
            const bool inside = panel && !rates.isEmpty() && std::all_of(rates.begin(), rates.end(), [&](QQuickItem* rate) {
                return sceneRect(panel).contains(sceneRect(rate));
            });
            return QString::number(rates.size()) + QLatin1Char('|') + (inside ? QStringLiteral("inside") : QStringLiteral("outside"));
        });

        // Zoomed in one wheel turn a tick until the layer lies under the tool buttons.
        steps << [this] {
            if (layerUnderTools())
                return true;
            const QPointF point = layerMiddle();
            QWheelEvent wheel(point, probeWindow()->mapToGlobal(point), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(probeWindow(), &wheel);
            return until([] { return false; }, 60, QStringLiteral("the layer never came under the map's tools"));
        };
        pause(20);
        steps << [this] {
            shownFaces = toolFaces();
            grab(QStringLiteral("operation_palette_tools_over_layer"));
            // The same tools over the map without the layer's picture under them.
            return setPictureShown(false);
        };
        pause(20);
        steps << [this] {
            const QList<QColor> hiddenFaces = toolFaces();
            grab(QStringLiteral("operation_palette_tools_layer_hidden"));
            int largest = 0;
            for (qsizetype i = 0; i < std::min(shownFaces.size(), hiddenFaces.size()); ++i)
                largest = std::max({largest, std::abs(shownFaces[i].red() - hiddenFaces[i].red()),
                                    std::abs(shownFaces[i].green() - hiddenFaces[i].green()),
                                    std::abs(shownFaces[i].blue() - hiddenFaces[i].blue())});
            appendProbeRecord(QStringLiteral("toolFaceChange|%1|%2").arg(hiddenFaces.size()).arg(largest));
            QStringList names;
            for (const QColor& face : shownFaces + hiddenFaces)
                names << face.name();
            appendProbeRecord(QStringLiteral("toolFaces|") + names.join(QLatin1Char(',')));
            return setPictureShown(true);
        };
        pause(20);

        // The pixel value under a right click, then under a Ctrl+click a little lower.
        steps << [this] {
            lastClick = layerMiddle();
            lastCell = cellUnder(lastClick);
            press(lastClick, Qt::RightButton);
            return true;
        };
        recordMarkerValue(QStringLiteral("rightClickValue"));
        steps << [this] {
            grab(QStringLiteral("operation_palette_zone_marker"));
            return true;
        };
        steps << [this] {
            lastClick = layerMiddle() + QPointF(0, 60);
            lastCell = cellUnder(lastClick);
            press(lastClick, Qt::LeftButton, Qt::ControlModifier);
            return true;
        };
        recordMarkerValue(QStringLiteral("ctrlClickValue"));
        // Right clicks in the middle of chosen cells of each zone and of one outside them, those
        // that lie on the open map.
        for (const QPoint cell : {QPoint(30, 12), QPoint(30, 37), QPoint(30, 60), QPoint(10, 37), QPoint(34, 24), QPoint(34, 25)}) {
            steps << [this, cell] {
                const std::optional<QPointF> middle = cellMiddle(cell);
                if (!middle || !openMap().contains(*middle))
                    return true;
                lastClick = *middle;
                lastCell = cellUnder(lastClick);
                press(lastClick, Qt::RightButton);
                skipNext = false;
                return true;
            };
            steps << [this, cell] {
                if (skipNext)
                    return true;
                return until([this] {
                    return item(QStringLiteral("markerZone")) != nullptr && text(QStringLiteral("markerCoordinate")) != lastCoordinate;
                }, 100, QStringLiteral("no zone for a cell"));
            };
            pause(3);
            steps << [this] {
                if (!skipNext) {
                    lastCoordinate = text(QStringLiteral("markerCoordinate"));
                    const QPoint under = lastCell;
                    appendProbeRecord(QStringList{QStringLiteral("cellZone"), text(QStringLiteral("markerZone")),
                                                  text(QStringLiteral("markerZoneRate")), QString::number(under.x()),
                                                  QString::number(under.y())}
                                          .join(QLatin1Char('|')));
                }
                skipNext = true;
                return true;
            };
        }
        steps << [this] {
            // The bubble's own close button, of the marker on screen.
            QList<QQuickItem*> closers;
            collect(item(QStringLiteral("locationMarker")), QStringLiteral("closeButton"), closers);
            return click(closers.isEmpty() ? nullptr : closers.first(), QStringLiteral("the marker's close button"));
        };
        pause(5);

        // The progress strip under the page, as a zonation's "Preparing grid…" shows it: the
        // palette keeps its place in the window.
        steps << [this] {
            brushBefore = at(item(QStringLiteral("topsBrushTool")));
            ProgressService::instance()->setProgressMessage(QStringLiteral("Preparing grid\u2026"));
            ProgressService::instance()->startProgress(2u);
            return true;
        };
        steps << [this] {
            return until([this] { return item(QStringLiteral("progressStrip")) != nullptr; }, 50, QStringLiteral("no progress strip"));
        };
        pause(5);
        record(QStringLiteral("paletteWhileProgress"), [this] {
            const QPointF now = at(item(QStringLiteral("topsBrushTool")));
            // The palette's surfaces (the brush size's row shows only with the brush) above it.
            QQuickItem* strip = item(QStringLiteral("progressStrip"));
            QQuickItem* panel = item(QStringLiteral("topsPalettePanel"));
            QQuickItem* plate = item(QStringLiteral("topsOpacityPlate"));
            const bool clear = strip && panel && plate && !sceneRect(strip).intersects(sceneRect(panel))
                               && !sceneRect(strip).intersects(sceneRect(plate));
            grab(QStringLiteral("operation_palette_progress"));
            ProgressService::instance()->stopProgress();
            return QString::number(qRound(std::hypot(now.x() - brushBefore.x(), now.y() - brushBefore.y()))) + QLatin1Char('|')
                   + (clear ? QStringLiteral("clear") : QStringLiteral("covered"));
        });
        pause(5);

        // The brush chosen: the palette stays where it was.
        steps << [this] {
            brushBefore = at(item(QStringLiteral("topsBrushTool")));
            return click(QStringLiteral("topsBrushTool"));
        };
        pause(10);
        record(QStringLiteral("brushToolMoved"), [this] {
            const QPointF now = at(item(QStringLiteral("topsBrushTool")));
            return QString::number(qRound(std::hypot(now.x() - brushBefore.x(), now.y() - brushBefore.y())));
        });
        record(QStringLiteral("undoBeforeClicks"), [this] { return undoActive(); });
        // Clicks on the palette's surfaces above the grid paint nothing.
        steps << [this] {
            const auto panel = paletteSpotOverGrid(QStringLiteral("topsPalettePanel"), false);
            const auto brushRow = paletteSpotOverGrid(QStringLiteral("topsBrushSize"), true);
            const auto opacity = paletteSpotOverGrid(QStringLiteral("topsOpacityPlate"), true);
            appendProbeRecord(QStringLiteral("paletteSpotsOverGrid|%1|%2|%3")
                                  .arg(panel.has_value())
                                  .arg(brushRow.has_value())
                                  .arg(opacity.has_value()));
            for (const auto& spot : {panel, brushRow, opacity})
                if (spot)
                    press(*spot, Qt::LeftButton);
            return true;
        };
        // The undo button follows the grid's edits a moment later.
        pause(30);
        record(QStringLiteral("undoAfterPaletteClicks"), [this] { return undoActive(); });
        // A click on the grid itself paints.
        steps << [this] {
            press(layerMiddle(), Qt::LeftButton);
            return true;
        };
        steps << [this] { return undoActive() == QStringLiteral("active") || ++waited > 50; };
        steps << [this] {
            appendProbeRecord(QStringLiteral("undoAfterMapClick|") + undoActive());
            grab(QStringLiteral("operation_palette_painted"));
            return true;
        };
        pause(10);

        // The project renamed through its name dialog: the operation's cells stay on the map, in
        // the colours they had.
        steps << [this] {
            cellSpot = layerMiddle();
            cellsBefore = colourAt(cellSpot);
            return click(QStringLiteral("editProjectButton"));
        };
        steps << [this] {
            return until([this] { return item(QStringLiteral("projectNameField")) != nullptr; }, 100,
                         QStringLiteral("no name dialog"));
        };
        pause(5);
        steps << [this] { return type(QStringLiteral("projectNameField"), QStringLiteral("Renamed field")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("projectNameField")) == nullptr; }, 100,
                         QStringLiteral("the name dialog stayed open"));
        };
        pause(20);
        record(QStringLiteral("renamedKeepsCells"), [this] {
            QList<QQuickItem*> zones;
            collect(probeWindow()->contentItem(), QStringLiteral("topsZoneColours"), zones);
            const QColor now = colourAt(cellSpot);
            const int change = std::max({std::abs(now.red() - cellsBefore.red()), std::abs(now.green() - cellsBefore.green()),
                                         std::abs(now.blue() - cellsBefore.blue())});
            grab(QStringLiteral("operation_palette_renamed"));
            return text(QStringLiteral("projectTitle")) + QLatin1Char('|') + QString::number(zones.size()) + QLatin1Char('|')
                   + QString::number(change);
        });

        // Zoomed out with the wheel, a turn a tick, until the field is a dot and the map goes no
        // further: at every view the zone grid's picture loads.
        steps << [this] {
            QQuickItem* map = item(QStringLiteral("projectMap"));
            // The zones' picture itself is never drawn: the colouring shader reads it.
            if (!zonesPicture)
                if (QQuickItem* colours = item(QStringLiteral("topsZoneColours")))
                    zonesPicture = colours->property("grayscaleGridImage").value<QQuickItem*>();
            QQuickItem* zones = zonesPicture;
            if (!map || !zones)
                return until([] { return false; }, 1, QStringLiteral("no map or zone picture to zoom out of"));
            if (!zones->property("source").toString().isEmpty() && zones->property("status").toInt() != 1)
                ++zoomedOutFailures;
            const double zoom = map->property("zoomLevel").toDouble();
            const QSizeF cell = zones->property("sourceSize").toSizeF();
            if (zoom == zoomedOutLast && ++zoomedOutStill > 20) {
                appendProbeRecord(QStringLiteral("zoomedOut|%1|%2x%3|%4")
                                      .arg(zoom, 0, 'f', 1)
                                      .arg(cell.width())
                                      .arg(cell.height())
                                      .arg(zoomedOutFailures));
                grab(QStringLiteral("operation_palette_zoomed_out"));
                return true;
            }
            if (zoom != zoomedOutLast)
                zoomedOutStill = 0;
            zoomedOutLast = zoom;
            const QPointF point = layerMiddle();
            QWheelEvent wheel(point, probeWindow()->mapToGlobal(point), QPoint(), QPoint(0, -360), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(probeWindow(), &wheel);
            return until([] { return false; }, 400, QStringLiteral("the map never stopped zooming out"));
        };
        steps << [this] {
            end(0);
            return false;
        };
    }
    QColor colourAt(const QPointF& point) const
    {
        return probeWindow()->grabWindow().pixelColor((point * probeWindow()->devicePixelRatio()).toPoint());
    }

    QList<QColor> shownFaces;
    QPointF brushBefore;
    QPointF cellSpot;
    QColor cellsBefore;
    QString lastCoordinate;
    QPointF lastClick;
    // The cell under the last click when it was given (the map then moves to show the marker).
    QPoint lastCell{-1, -1};
    // The next cell's steps are passed over (its middle is not on the open map).
    bool skipNext = true;
    // The zoom-out: the last zoom level, the ticks it has stayed, the views whose zone picture failed.
    double zoomedOutLast = -1.0;
    int zoomedOutStill = 0;
    int zoomedOutFailures = 0;
    QPointer<QQuickItem> zonesPicture;
};

const ProbeScriptRegistration operationPaletteWalk({"test::operationPalette",
                                                    "read the map's tools, pixel values and the editing palette of an operation layer",
                                                    [] { new OperationPaletteWalk(); }});

} // namespace
