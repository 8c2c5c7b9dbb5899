// The layer settings and the map's controls walked as a user does, with clicks and drags only: a
// TGI layer generated from the project's orthomosaic, its colour map changed to grey, its
// opacity halved, the layer hidden and shown again, the map zoomed with its buttons, the
// information tab opened, then the orthomosaic chosen in the layer list. Each step records what
// the window shows, and the map's pixels under the layer.
#include "ProbeItems.h"
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "kwimage/ColorMapData.h"
#include "kwmap/MapImageData.h"
#include "kwproject/models/ImageLayer.h"

#include <QImage>

#include <cmath>

namespace {

class LayerSettingsWalk : public ProbeWalk {
public:
    LayerSettingsWalk()
    {
        failureShot = QStringLiteral("layer_settings_failed");
        build();
        startWalk();
    }

private:
    ImageLayer* selected() const { return project() ? qobject_cast<ImageLayer*>(project()->selectedLayer()) : nullptr; }

    // The texts of every visible item of that name, joined by commas.
    QString texts(const QString& name) const
    {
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
        QQuickWindow* window = probeWindow();
        QQuickItem* picture = item(QStringLiteral("selectedLayerImage"));
        if (!window || !picture)
            return QStringLiteral("none");
        const QImage shot = window->grabWindow();
        grab(QStringLiteral("layer_settings_") + key);
        const QRectF box = picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height()));
        const QPointF centre = box.center();
        double r = 0, g = 0, b = 0;
        int count = 0, grey = 0;
        for (int dy = -30; dy <= 30; dy += 3)
            for (int dx = -30; dx <= 30; dx += 3) {
                const QPoint p(int(centre.x() + dx), int(centre.y() + dy));
                if (!shot.rect().contains(p))
                    continue;
                const QColor c = shot.pixelColor(p);
                r += c.red();
                g += c.green();
                b += c.blue();
                ++count;
                if (std::abs(c.red() - c.green()) <= 6 && std::abs(c.green() - c.blue()) <= 6)
                    ++grey;
            }
        if (count == 0)
            return QStringLiteral("none");
        return QStringLiteral("%1 %2 %3|%4").arg(int(r / count)).arg(int(g / count)).arg(int(b / count))
            .arg(QString::number(double(grey) / count, 'f', 2));
    }
    void record(const QString& key, const std::function<QString()>& value)
    {
        steps << [this, key, value] {
            appendProbeRecord(key + QLatin1Char('|') + value());
            return true;
        };
    }

    void build()
    {
        waitForProjectView();
        record(QStringLiteral("orthoRows"), [this] { return texts(QStringLiteral("layerRowSubtitle")); });
        generateIndexLayer(QStringLiteral("TGI"));
        steps << [this] {
            return until([this] { return item(QStringLiteral("colorMapModeBox")) && item(QStringLiteral("mapLegend")); }, 200,
                         QStringLiteral("no colours tab or legend for the index layer"));
        };
        pause(10);
        record(QStringLiteral("indexKind"), [this] { return text(QStringLiteral("layerSettingsKind")); });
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
        record(QStringLiteral("colouredPixels"), [this] { return pixels(QStringLiteral("coloured")); });

        // Grey: the first colour map of the list.
        steps << [this] { return choose(QStringLiteral("colorMapModeBox"), 0); };
        steps << [this] {
            return until([this] { return selected() && selected()->colorMapData()->mode() == application::ColorMode::GRAYSCALE; },
                         100, QStringLiteral("the colour map did not change"));
        };
        pause(30);
        record(QStringLiteral("greyMode"), [this] {
            return item(QStringLiteral("colorMapModeBox"))->property("displayText").toString();
        });
        record(QStringLiteral("greyPixels"), [this] { return pixels(QStringLiteral("grey")); });

        // Half opacity: the handle dragged from the right end to the middle.
        steps << [this] { return drag(QStringLiteral("layerOpacitySlider"), 0.97, 0.5); };
        pause(5);
        record(QStringLiteral("opacity"), [this] {
            const MapImageData* data = selected() ? selected()->mapImageData() : nullptr;
            QQuickItem* picture = item(QStringLiteral("selectedLayerImage"));
            return QStringLiteral("%1|%2|%3").arg(text(QStringLiteral("layerOpacityText")),
                                                  QString::number(data ? data->opacity() : -1, 'f', 2),
                                                  QString::number(picture ? picture->opacity() : -1, 'f', 2));
        });

        // Hidden, then shown again.
        steps << [this] { return click(QStringLiteral("layerShownSwitch")); };
        pause(5);
        record(QStringLiteral("hidden"), [this] {
            return QStringLiteral("%1|%2").arg(item(QStringLiteral("selectedLayerImage")) ? "picture" : "no picture",
                                               item(QStringLiteral("mapLegend")) ? "legend" : "no legend");
        });
        steps << [this] { return click(QStringLiteral("layerShownSwitch")); };
        pause(5);
        record(QStringLiteral("shownAgain"), [this] {
            return QStringLiteral("%1|%2").arg(item(QStringLiteral("selectedLayerImage")) ? "picture" : "no picture",
                                               item(QStringLiteral("mapLegend")) ? "legend" : "no legend");
        });

        // The zoom buttons: one level in.
        steps << [this] {
            zoomBefore = item(QStringLiteral("projectMap"))->property("zoomLevel").toDouble();
            return click(QStringLiteral("plus"));
        };
        pause(10);
        record(QStringLiteral("zoomed"), [this] {
            const double now = item(QStringLiteral("projectMap"))->property("zoomLevel").toDouble();
            return QString::number(now - std::round(zoomBefore), 'f', 1);
        });

        // The information tab.
        steps << [this] { return click(QStringLiteral("layerSettingsTab_4")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("layerInfoRow")) != nullptr; }, 50,
                         QStringLiteral("no information rows"));
        };
        record(QStringLiteral("info"), [this] { return texts(QStringLiteral("layerInfoValue")).section(QLatin1Char(','), 0, 0); });
        steps << [this] {
            grab(QStringLiteral("layer_settings_info"));
            return true;
        };

        // The orthomosaic: annotations and information only, no colours and no legend.
        steps << [this] {
            QQuickWindow* window = probeWindow();
            QList<QQuickItem*> rows;
            collect(window->contentItem(), QStringLiteral("layerRowName"), rows);
            for (QQuickItem* row : std::as_const(rows))
                if (row->property("text").toString() != QStringLiteral("TGI"))
                    return click(row, QStringLiteral("the orthomosaic's row"));
            return until([] { return false; }, 1, QStringLiteral("no orthomosaic row"));
        };
        pause(20);
        record(QStringLiteral("orthoTabs"), [this] {
            QStringList shown;
            for (const char* name : {"layerSettingsTab_1", "layerSettingsTab_2", "layerSettingsTab_4"})
                if (item(QString::fromLatin1(name)))
                    shown << QString::fromLatin1(name).section(QLatin1Char('_'), 1);
            return shown.join(QLatin1Char(',')) + QLatin1Char('|') + (item(QStringLiteral("mapLegend")) ? "legend" : "no legend");
        });
        steps << [this] {
            grab(QStringLiteral("layer_settings_ortho"));
            end(0);
            return false;
        };
    }

    double zoomBefore = 0;
};

const ProbeScriptRegistration layerSettingsWalk({"test::layerSettings",
                                                 "change an index layer's colours, opacity and visibility from its settings",
                                                 [] { new LayerSettingsWalk(); }});

} // namespace
