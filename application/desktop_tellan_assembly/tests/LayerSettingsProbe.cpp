// The layer settings and the map's controls walked as a user does, with clicks and drags only: a
// TGI layer generated from the project's orthomosaic, its colour map changed to grey, its
// opacity halved, the layer hidden and shown again, the map zoomed in and out with its buttons,
// this computer's position reported and located, the information tab opened with the index's
// statistics, an area annotation's statistics read in its editor, then the orthomosaic chosen in
// the layer list and compared with the index in a split view. Each step records what
// the window shows, and the map's pixels under the layer.
#include "ProbeItems.h"
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "export/HistogramLegendItem.h"
#include "kwimage/ColorMapData.h"
#include "kwmap/GpsPositioner.h"
#include "kwmap/MapImageData.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/AsyncStatistics.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/AnnotationBackend.h"

#include <QDateTime>
#include <QGeoPositionInfo>
#include <QGeoRectangle>
#include <QImage>
#include <QLocale>

#include <algorithm>
#include <cmath>

// The pixel size the legend draws its value labels at.
struct HistogramLegendTestAccess {
    // The size is asked for at the item's present width, so the answer belongs to the legend as it
    // is laid out at that moment.
    static int valueLabelPixelSize(const HistogramLegendItem& item) { return item.props.valueLabelPixelSize(item.width()); }
};

namespace {

// Drives the window through a queue of steps filled by build() and started afterwards; a step is
// run again until it returns true, and the lambdas look items up by name when they run. Waits
// check the project's objects, the window or both before a record reads them, since many records
// use the items without a null check. Values that one step measures and a later one compares are
// kept in members. The order matters: the index layer must exist before its colours, statistics
// and annotation, and the orthomosaic must be selected before its composites and the split view
// are used.
class LayerSettingsWalk : public ProbeWalk {
public:
    LayerSettingsWalk()
    {
        failureShot = QStringLiteral("layer_settings_failed");
        build();
        startWalk();
    }

private:
    // Null without a project and also when the selected layer is not an ImageLayer, so the waits
    // test the result before going further.
    ImageLayer* selected() const { return project() ? qobject_cast<ImageLayer*>(project()->selectedLayer()) : nullptr; }

    // The texts of every visible item of that name, joined by commas.
    QString texts(const QString& name) const
    {
        // Without a window, or without a matching item, the result is an empty string and not an
        // error.
        QQuickWindow* window = probeWindow();
        QList<QQuickItem*> found;
        if (window)
            collect(window->contentItem(), name, found);
        QStringList all;
        for (QQuickItem* each : std::as_const(found))
            all << each->property("text").toString();
        return all.join(QLatin1Char(','));
    }
    // Mean colour and grey share of the window's pixels over the middle of the layer's picture
    // (the part between the sidebars).
    QString pixels(const QString& key)
    {
        // The result is "red green blue|share". A missing window or picture gives "none", which
        // cannot be mistaken for a black area, "0 0 0|0.00" or "0 0 0|1.00".
        QQuickWindow* window = probeWindow();
        QQuickItem* picture = item(QStringLiteral("selectedLayerImage"));
        if (!window || !picture)
            return QStringLiteral("none");
        // The samples are read from this one image, so they belong to the same frame; the shot
        // saved under the key is taken separately.
        const QImage shot = window->grabWindow();
        grab(QStringLiteral("layer_settings_") + key);
        // Mapped to the scene because the picture's own coordinates ignore where the map has
        // placed and scaled it in the window.
        const QRectF box = picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height()));
        const QPointF centre = box.center();
        double r = 0, g = 0, b = 0;
        int count = 0, grey = 0;
        // Offsets from -30 to 30 in steps of 3 give 21 by 21, or 441, sample points around the
        // centre.
        for (int dy = -30; dy <= 30; dy += 3)
            for (int dx = -30; dx <= 30; dx += 3) {
                const QPoint p(int(centre.x() + dx), int(centre.y() + dy));
                // A large picture can have its centre near or beyond the window's edge. Points
                // outside the shot are left out of count too, so they do not darken the mean.
                if (!shot.rect().contains(p))
                    continue;
                const QColor c = shot.pixelColor(p);
                r += c.red();
                g += c.green();
                b += c.blue();
                ++count;
                // Grey allows neighbouring channels to differ by up to 6: 120, 125, 130 counts,
                // with differences of 5 and 5, while 120, 127, 127 does not, because red and green
                // are 7 apart.
                if (std::abs(c.red() - c.green()) <= 6 && std::abs(c.green() - c.blue()) <= 6)
                    ++grey;
            }
        // Guards the divisions below when the centre lies so far outside that no point was
        // sampled.
        if (count == 0)
            return QStringLiteral("none");
        return QStringLiteral("%1 %2 %3|%4").arg(int(r / count)).arg(int(g / count)).arg(int(b / count))
            .arg(QString::number(double(grey) / count, 'f', 2));
    }

    void build()
    {
        waitForProjectView();
        record(QStringLiteral("orthoRows"), [this] { return texts(QStringLiteral("layerRowSubtitle")); });
        generateIndexLayer(QStringLiteral("TGI"));
        // Waits for the tab and the legend together, because the records that follow read from
        // both and the mode box is used without a null check.
        steps << [this] {
            return until([this] { return item(QStringLiteral("colorMapModeBox")) && item(QStringLiteral("mapLegend")); }, 200,
                         QStringLiteral("no colours tab or legend for the index layer"));
        };
        pause(10);
        record(QStringLiteral("indexKind"), [this] { return text(QStringLiteral("layerSettingsKind")); });
        // The pixel size of the value labels of the map's legend and of the colours tab's.
        record(QStringLiteral("legendLabelPixels"), [this] {
            QStringList sizes;
            for (const char* name : {"mapLegend", "layerSettingsLegend"}) {
                // Stays 0 when the item is missing or is not a HistogramLegendItem, so "11,0"
                // would mean that the second legend was not found.
                int size = 0;
                if (auto* legend = qobject_cast<HistogramLegendItem*>(item(QString::fromLatin1(name))))
                    size = HistogramLegendTestAccess::valueLabelPixelSize(*legend);
                sizes << QString::number(size);
            }
            return sizes.join(QLatin1Char(','));
        });
        // Tabs that are not shown are left out and the checked one gets a star, so two shown tabs
        // with the first one open read like "A*,B".
        record(QStringLiteral("tabs"), [this] {
            QStringList shown;
            for (const char* name : {"layerSettingsTab_1", "layerSettingsTab_2", "layerSettingsTab_4"})
                if (QQuickItem* tab = item(QString::fromLatin1(name)))
                    shown << tab->property("text").toString() + (tab->property("checked").toBool() ? "*" : "");
            return shown.join(QLatin1Char(','));
        });
        record(QStringLiteral("mode"), [this] {
            return item(QStringLiteral("colorMapModeBox"))->property("displayText").toString();
        });
        record(QStringLiteral("scale"), [this] { return text(QStringLiteral("mapScaleText")); });
        // Taken before the colour map changes, as the picture to hold "greyPixels" against.
        record(QStringLiteral("colouredPixels"), [this] { return pixels(QStringLiteral("coloured")); });

        // Grey: the first colour map of the list.
        steps << [this] { return choose(QStringLiteral("colorMapModeBox"), 0); };
        // Waits for the layer's own colour data to change, not just the box's text. The longer
        // pause after it leaves time for the map to draw the new colours before pixels are read.
        steps << [this] {
            return until([this] { return selected() && selected()->colorMapData()->mode() == application::ColorMode::GRAYSCALE; },
                         100, QStringLiteral("the colour map did not change"));
        };
        pause(30);
        record(QStringLiteral("greyMode"), [this] {
            return item(QStringLiteral("colorMapModeBox"))->property("displayText").toString();
        });
        record(QStringLiteral("greyPixels"), [this] { return pixels(QStringLiteral("grey")); });

        // The zoom buttons: one level in.
        steps << [this] {
            // Kept in a member because the record that compares it is a later step, when a local
            // of this lambda would be gone.
            zoomBefore = item(QStringLiteral("projectMap"))->property("zoomLevel").toDouble();
            return click(QStringLiteral("plus"));
        };
        pause(10);
        // The start is rounded to a whole level first, so a map fitted to a fractional zoom can be
        // compared: from 17.4 to 18 gives 18 - 17, "1.0", where the plain difference would be 0.6.
        record(QStringLiteral("zoomed"), [this] {
            const double now = item(QStringLiteral("projectMap"))->property("zoomLevel").toDouble();
            return QString::number(now - std::round(zoomBefore), 'f', 1);
        });

        // One level out again with the other button; the scale bar's length stays within its
        // bounds.
        steps << [this] {
            // Measured again, so that this difference is counted from the level the plus button
            // left and a step from 18 to 17 reads "-1.0".
            zoomBefore = item(QStringLiteral("projectMap"))->property("zoomLevel").toDouble();
            return click(QStringLiteral("minus"));
        };
        pause(10);
        record(QStringLiteral("zoomedOut"), [this] {
            const double now = item(QStringLiteral("projectMap"))->property("zoomLevel").toDouble();
            QQuickItem* bar = item(QStringLiteral("mapScaleBar"));
            // A missing scale bar gives -1, a width no real bar has.
            return QStringLiteral("%1|%2|%3").arg(QString::number(now - std::round(zoomBefore), 'f', 1), text(QStringLiteral("mapScaleText")),
                                                  QString::number(bar ? bar->width() : -1));
        });

        // This computer's position as the platform reports it: a marker at that place, and the
        // locate button that brings the map there.
        record(QStringLiteral("noPosition"), [this] {
            return QStringLiteral("%1|%2").arg(item(QStringLiteral("devicePositionMarker")) ? "marker" : "no marker",
                                               item(QStringLiteral("locateDeviceButton")) ? "button" : "no button");
        });
        steps << [this] {
            // The place lies a fifth of the way from the layer's top left corner to its bottom
            // right. With latitudes 50.0010 and 50.0000 it is at 50.0008. Away from the middle, a
            // map that is merely centred on the layer does not pass for one that was moved to the
            // position.
            const QGeoRectangle bounds = project()->selectedLayer()->bounds();
            devicePosition = QGeoCoordinate(bounds.topLeft().latitude() * 0.8 + bounds.bottomRight().latitude() * 0.2,
                                            bounds.topLeft().longitude() * 0.8 + bounds.bottomRight().longitude() * 0.2);
            QGeoPositionInfo fix(devicePosition, QDateTime::currentDateTimeUtc());
            // Calls the positioner's method by name, as if the platform had delivered a fix, so no
            // receiver is needed. The step takes invokeMethod's result, which is false when no
            // method of that name and argument type can be called.
            return QMetaObject::invokeMethod(GpsPositioner::instance(), "onGpsPositionRequestSuccess", Q_ARG(QGeoPositionInfo, fix));
        };
        steps << [this] {
            return until([this] { return item(QStringLiteral("devicePositionMarker")) && item(QStringLiteral("locateDeviceButton")); }, 50,
                         QStringLiteral("no position marker or locate button"));
        };
        pause(5);
        // In pixels, so "0.0" means the marker's middle is right on the place.
        record(QStringLiteral("positionMarker"), [this] { return QString::number(screenDistance(QStringLiteral("devicePositionMarker"), devicePosition), 'f', 1); });
        steps << [this] { return click(QStringLiteral("locateDeviceButton")); };
        pause(10);
        record(QStringLiteral("located"), [this] {
            // distanceTo() gives metres, so two decimals show a miss down to the centimetre.
            const QGeoCoordinate centre = item(QStringLiteral("projectMap"))->property("center").value<QGeoCoordinate>();
            grab(QStringLiteral("layer_settings_position"));
            return QString::number(centre.distanceTo(devicePosition), 'f', 2);
        });

        // The information tab.
        steps << [this] { return click(QStringLiteral("layerSettingsTab_4")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("layerInfoRow")) != nullptr; }, 50,
                         QStringLiteral("no information rows"));
        };
        // Keeps the text up to the first comma of the joined values, which is the first row's
        // value as long as that value holds no comma itself.
        record(QStringLiteral("info"), [this] { return texts(QStringLiteral("layerInfoValue")).section(QLatin1Char(','), 0, 0); });
        record(QStringLiteral("infoFileSize"), [this] {
            QList<QQuickItem*> rows;
            if (QQuickWindow* window = probeWindow())
                collect(window->contentItem(), QStringLiteral("layerInfoRow"), rows);
            for (QQuickItem* row : std::as_const(rows)) {
                // Relies on the row's layout: the label is its first child and the value its
                // second. Putting another item before them would end in "no file size".
                const QList<QQuickItem*> parts = row->childItems();
                if (parts.size() >= 2 && parts[0]->property("text").toString() == QStringLiteral("File size"))
                    return parts[1]->property("text").toString();
            }
            return QStringLiteral("no file size");
        });
        // The index's statistics under the information: the shown mean and spread, the shown
        // area, and the values the layer computed.
        steps << [this] {
            // Two things have to come true: the layer has finished computing, and the window shows
            // a value. The record after it uses both without checking again.
            return until([this] {
                const LayerAsyncStatistics* statistics = selected() ? selected()->layerAsyncStatistics() : nullptr;
                return statistics && statistics->ready() && item(QStringLiteral("statisticsValue")) != nullptr;
            }, 600, QStringLiteral("the layer's statistics were never shown"));
        };
        record(QStringLiteral("statistics"), [this] {
            QQuickWindow* window = probeWindow();
            QList<QQuickItem*> shown;
            collect(window->contentItem(), QStringLiteral("statisticsValue"), shown);
            QStringList values;
            for (QQuickItem* each : std::as_const(shown))
                values << each->property("text").toString();
            // The computed mean and spread follow the shown texts in the user's number format with
            // three decimals, so 0.12345 becomes "0.123", or "0,123" with a decimal comma. That is
            // also why the parts are joined by a bar and not a comma.
            const LayerAsyncStatistics* statistics = selected()->layerAsyncStatistics();
            values << QLocale().toString(statistics->mean(), 'f', 3) << QLocale().toString(statistics->stddev(), 'f', 3)
                   << QString::number(statistics->area(), 'f', 0);
            return values.join(QLatin1Char('|'));
        });
        steps << [this] {
            grab(QStringLiteral("layer_settings_info"));
            return true;
        };

        // An area annotation on the index, opened in the Annotations tab's editor: the values of
        // the index under it, as the annotation computed them.
        steps << [this] {
            // The annotation is made through the backend and not with clicks. The mode is set
            // first, then the area is started, given its points and finished, in that order, since
            // the drawing works on the annotation that was started.
            Project* p = project();
            AnnotationBackend* annotations = p->annotationBackend();
            p->setProjectState(application::ProjectState::ANNOTATE);
            const QGeoCoordinate c = p->selectedLayer()->bounds().center();
            const double d = 0.00005;
            annotations->addAnnotationStart(application::GeometryType::POLYGON);
            drawSquareAnnotation(annotations, c, d);
            annotations->editAnnotationFinish();
            return true;
        };
        steps << [this] {
            // Exactly one stored annotation is expected, and nothing may still be open for
            // editing. The later steps take it as itemAt(0).
            return until([this] {
                AnnotationBackend* annotations = project()->annotationBackend();
                return annotations->annotationModel() && annotations->annotationModel()->rowCount() == 1
                       && !annotations->editableAnnotation();
            }, 100, QStringLiteral("the area annotation was not stored"));
        };
        // The stored annotation is reached through its tab again, so from here on the walk uses
        // the window as a user would.
        steps << [this] { return click(QStringLiteral("layerSettingsTab_2")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("editAnnotationButton")) != nullptr; }, 100,
                         QStringLiteral("the Annotations tab lists no annotation"));
        };
        steps << [this] { return click(QStringLiteral("editAnnotationButton")); };
        steps << [this] {
            return until([this] {
                // Searches inside the editor's own statistics, because the layer's information
                // uses the same item name for its values. An empty list also covers an editor that
                // is not there yet.
                QQuickItem* shown = item(QStringLiteral("annotationStatistics"));
                QList<QQuickItem*> values;
                if (shown)
                    collect(shown, QStringLiteral("statisticsValue"), values);
                AnnotationModel* model = project()->annotationBackend()->annotationModel();
                AnnotationItem* stored = model ? model->itemAt(0) : nullptr;
                return !values.isEmpty() && stored && stored->annotationAsyncStatistics()
                       && stored->annotationAsyncStatistics()->ready();
            }, 600, QStringLiteral("the annotation's statistics were never shown"));
        };
        record(QStringLiteral("annotationStatistics"), [this] {
            QList<QQuickItem*> shown;
            collect(item(QStringLiteral("annotationStatistics")), QStringLiteral("statisticsValue"), shown);
            QStringList values;
            for (QQuickItem* each : std::as_const(shown))
                values << each->property("text").toString();
            // Safe to follow without checks only after the wait above, which saw the item and its
            // statistics ready. The area keeps one decimal here, where the layer's has none, as
            // the drawn square is small.
            const AbstractAsyncStatistics* statistics = project()->annotationBackend()->annotationModel()->itemAt(0)->annotationAsyncStatistics();
            values << QLocale().toString(statistics->mean(), 'f', 3) << QLocale().toString(statistics->stddev(), 'f', 3)
                   << QString::number(statistics->area(), 'f', 1);
            grab(QStringLiteral("layer_settings_annotation_statistics"));
            return values.join(QLatin1Char('|'));
        });
        // The editor is closed before the mode goes back to DEFAULT, so no annotation is left open
        // when the layer is changed.
        steps << [this] { return click(QStringLiteral("cancelAnnotationButton")); };
        steps << [this] {
            project()->setProjectState(application::ProjectState::DEFAULT);
            return true;
        };
        pause(10);

        // The orthomosaic: annotations and information only, no colours and no legend.
        steps << [this] {
            // The row is picked as the one not named "TGI", which works because the list holds
            // just the orthomosaic and the index made from it.
            QQuickWindow* window = probeWindow();
            QList<QQuickItem*> rows;
            collect(window->contentItem(), QStringLiteral("layerRowName"), rows);
            for (QQuickItem* row : std::as_const(rows))
                if (row->property("text").toString() != QStringLiteral("TGI"))
                    return click(row, QStringLiteral("the orthomosaic's row"));
            // A condition that cannot come true, given one tick, turns a missing row into a failed
            // wait with its message.
            return until([] { return false; }, 1, QStringLiteral("no orthomosaic row"));
        };
        pause(20);
        // Records the number after the underscore, so tabs 2 and 4 without a legend read "2,4|no
        // legend".
        record(QStringLiteral("orthoTabs"), [this] {
            QStringList shown;
            for (const char* name : {"layerSettingsTab_1", "layerSettingsTab_2", "layerSettingsTab_4"})
                if (item(QString::fromLatin1(name)))
                    shown << QString::fromLatin1(name).section(QLatin1Char('_'), 1);
            return shown.join(QLatin1Char(',')) + QLatin1Char('|') + (item(QStringLiteral("mapLegend")) ? "legend" : "no legend");
        });
        steps << [this] {
            grab(QStringLiteral("layer_settings_ortho"));
            return true;
        };

        // The layer list: the index made from the orthomosaic sits under it, indented; with the
        // list focused by the click above, Down selects the next layer and Up the one before.
        record(QStringLiteral("rowIndents"), [this] {
            QQuickWindow* window = probeWindow();
            QList<QQuickItem*> names;
            collect(window->contentItem(), QStringLiteral("layerRowName"), names);
            // Sorted by height on the screen, so the record lists the rows from top to bottom
            // whatever order they were collected in.
            std::sort(names.begin(), names.end(), [this](QQuickItem* a, QQuickItem* b) { return at(a).y() < at(b).y(); });
            QStringList rows;
            // The left edge in the window shows the indent: "Orthomosaic@40,TGI@56" would be an
            // index set 16 pixels further in.
            for (QQuickItem* name : std::as_const(names))
                rows << QStringLiteral("%1@%2").arg(name->property("text").toString()).arg(int(name->mapToScene(QPointF()).x()));
            return rows.join(QLatin1Char(','));
        });
        // The key goes to whatever has the focus, so a click added between the row's click and
        // this step could send it elsewhere.
        steps << [this] {
            key(Qt::Key_Down);
            return true;
        };
        pause(10);
        record(QStringLiteral("keyDown"), [this] { return project()->selectedLayer() ? project()->selectedLayer()->displayName() : QStringLiteral("none"); });
        steps << [this] {
            key(Qt::Key_Up);
            return true;
        };
        pause(10);
        // Should name the same layer as before the Down key, which leaves the orthomosaic selected
        // for the composites below.
        record(QStringLiteral("keyUp"), [this] { return project()->selectedLayer() ? project()->selectedLayer()->displayName() : QStringLiteral("none"); });

        // A band composite chosen for the orthomosaic is the one its settings show when the
        // project is opened again (the composites are known only once the image is analysed,
        // after the page opened).
        steps << [this] {
            return until([this] { return item(QStringLiteral("layerCompositeBox")) != nullptr; }, 100,
                         QStringLiteral("no band composites for the orthomosaic"));
        };
        // Entries count from 0, so this is the third composite, and the box must offer at least
        // three.
        steps << [this] { return choose(QStringLiteral("layerCompositeBox"), 2); };
        pause(10);
        record(QStringLiteral("compositeChosen"), [this] {
            return item(QStringLiteral("layerCompositeBox"))->property("displayText").toString();
        });
        steps << [this] { return click(QStringLiteral("closeProjectButton")); };
        // The dashboard has to show the project's card before it can be clicked; the pause then
        // lets the page change settle.
        steps << [this] {
            return until([this] { return item(QStringLiteral("projectCard")) != nullptr; }, 300, QStringLiteral("no dashboard after closing"));
        };
        pause(10);
        steps << [this] { return click(QStringLiteral("projectCard")); };
        waitForProjectView();
        steps << [this] {
            // After the click the step returns false and runs again, so it ends when the project
            // itself reports the orthomosaic as selected, not when the click was sent. If it is
            // selected already, no click is made.
            if (project()->selectedLayer() && project()->selectedLayer()->displayName() == QStringLiteral("Orthomosaic"))
                return true;
            QQuickWindow* window = probeWindow();
            QList<QQuickItem*> rows;
            collect(window->contentItem(), QStringLiteral("layerRowName"), rows);
            for (QQuickItem* row : std::as_const(rows))
                if (row->property("text").toString() == QStringLiteral("Orthomosaic"))
                    click(row, QStringLiteral("the orthomosaic's row"));
            return false;
        };
        // Both items are awaited, since the record reads the box without a null check and an early
        // look could take a description not yet there for an empty one.
        steps << [this] {
            return until([this] { return item(QStringLiteral("layerCompositeBox")) && item(QStringLiteral("layerCompositeDescription")); }, 200,
                         QStringLiteral("no band composites after opening again"));
        };
        pause(5);
        record(QStringLiteral("compositeReopened"), [this] {
            grab(QStringLiteral("layer_settings_reopened"));
            return item(QStringLiteral("layerCompositeBox"))->property("displayText").toString() + QLatin1Char('|')
                   + (text(QStringLiteral("layerCompositeDescription")).isEmpty() ? "no description" : "description");
        });

        // Split comparison: the right map's layer name stays in the middle of the right map's
        // visible part while the divider is dragged to the left.
        steps << [this] { return click(QStringLiteral("compareTool")); };
        pause(3);
        steps << [this] { return click(QStringLiteral("splitChoice")); };
        // The right map and its label are made after the choice, so the press below waits until
        // there is a divider to take hold of.
        steps << [this] {
            return until([this] { return item(QStringLiteral("mapSplitter")) && rightLabel(); }, 100,
                         QStringLiteral("no divider or no layer name on the right map"));
        };
        pause(10);
        record(QStringLiteral("splitLabel"), [this] { return splitLabelOffset(); });
        // Pressed, moved a step a tick as a hand does, released.
        steps << [this] {
            // The starting point is fixed at the press. Measured again during the drag it would
            // move with the divider, and the offsets would add up.
            splitFrom = at(item(QStringLiteral("mapSplitter")));
            QTest::mousePress(probeWindow(), Qt::LeftButton, Qt::NoModifier, splitFrom.toPoint());
            return true;
        };
        // The drag covers a fifth of the window's width in ten moves: at 1000 pixels, 20 to the
        // left each time and 200 in all. i is captured by value, so each step keeps its own
        // offset.
        for (int i = 1; i <= 10; ++i)
            steps << [this, i] {
                // Each move in a tick of its own.
                if (waited++ > 0)
                    return true;
                QTest::mouseMove(probeWindow(), (splitFrom - QPointF(probeWindow()->width() / 5.0 * i / 10.0, 0)).toPoint());
                return false;
            };
        steps << [this] {
            // Released at the point of the tenth move, so letting go does not shift the divider
            // any further.
            QTest::mouseRelease(probeWindow(), Qt::LeftButton, Qt::NoModifier, (splitFrom - QPointF(probeWindow()->width() / 5.0, 0)).toPoint());
            return true;
        };
        pause(10);
        record(QStringLiteral("splitLabelMoved"), [this] { return splitLabelOffset(); });
        // The shot comes before end(0), while the split view is still on the screen.
        steps << [this] {
            grab(QStringLiteral("layer_settings_split"));
            end(0);
            return false;
        };
    }

    // Screen pixels between the item's middle and where the map draws that coordinate.
    double screenDistance(const QString& name, const QGeoCoordinate& where) const
    {
        // A missing map or marker gives -1, which no real distance can be.
        QQuickItem* map = item(QStringLiteral("projectMap"));
        QQuickItem* marker = item(name);
        if (!map || !marker)
            return -1;
        QPointF point;
        // With false as the last argument the map also answers for a place outside its visible
        // part, where it would otherwise give no usable point.
        QMetaObject::invokeMethod(map, "fromCoordinate", Q_RETURN_ARG(QPointF, point), Q_ARG(QGeoCoordinate, where), Q_ARG(bool, false));
        const QPointF shown = at(marker);
        const QPointF expected = map->mapToScene(point);
        // The straight distance in window pixels: 3 across and 4 down gives 5.
        return std::hypot(shown.x() - expected.x(), shown.y() - expected.y());
    }
    QQuickItem* rightLabel() const
    {
        // Looks inside the right map alone, so a label of the same name on the left one is not
        // taken. value(0) gives null for an empty list, which the wait for the split view relies
        // on.
        QQuickItem* right = item(QStringLiteral("rightProjectMap"));
        QList<QQuickItem*> found;
        collect(right, QStringLiteral("layerNameLabel"), found);
        return found.value(0);
    }
    // The divider's x, and how far the right map's label sits from the middle of the part right
    // of the divider (window coordinates).
    QString splitLabelOffset() const
    {
        QQuickItem* splitter = item(QStringLiteral("mapSplitter"));
        QQuickItem* label = rightLabel();
        QQuickItem* right = item(QStringLiteral("rightProjectMap"));
        if (!splitter || !label || !right)
            return QStringLiteral("none");
        // Measured at the divider's right edge, where the visible part of the right map begins.
        // With the divider at 600 and the map ending at 1000 the middle is 800, so a label centred
        // at 803 gives "600|3|shown".
        const double divider = splitter->mapToScene(QPointF(splitter->width(), 0)).x();
        const double end = right->mapToScene(QPointF(right->width(), 0)).x();
        return QStringLiteral("%1|%2|%3").arg(int(divider)).arg(at(label).x() - (divider + end) / 2, 0, 'f', 0)
            .arg(label->property("visible").toBool() ? "shown" : "hidden");
    }

    // This and the two members below carry a measurement from the step that takes it to the later
    // ones that compare with it; zoomBefore is used once for each zoom button.
    double zoomBefore = 0;
    QGeoCoordinate devicePosition;
    QPointF splitFrom;
};

// The walk is created when the lambda is called, so registering it opens nothing by itself.
const ProbeScriptRegistration layerSettingsWalk({"test::layerSettings",
                                                 "change an index layer's colours, opacity and visibility from its settings",
                                                 [] { new LayerSettingsWalk(); }});

} // namespace
