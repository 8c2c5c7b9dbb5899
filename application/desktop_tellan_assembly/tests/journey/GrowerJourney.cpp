// The program itself with one more command-line option, "test::journey": the grower's loop in
// the real main window, driven only through mouse and key events on what the window shows.
// The record file (TILLORA_PROBE_RECORD) gets one line per stage with its seconds, and what the
// window showed where the test checks it; screenshots go to TILLORA_SCREENSHOT_DIR.
#include "ApplicationInitializationService.h"
#include "../InitializationTestAccess.h"
#include "TilloraMain.h"

#include "JourneyDriver.h"
#include "core/FileService.h"
#include "FileServiceTestAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QQuickItem>
#include <QRegularExpression>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using journey::JourneyDriver;
using Step = JourneyDriver::Step;

QString env(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

// Texts of the visible layer rows, "name/kind" each.
QStringList layerRows()
{
    QStringList rows;
    QQuickItem* list = JourneyDriver::visibleItem(QStringLiteral("layerList"));
    if (!list)
        return rows;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("layerRow") && item->isVisible()) {
            rows << JourneyDriver::visibleTexts(item).replace(QLatin1Char('|'), QLatin1Char('/'));
            return;
        }
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children)
            walk(child);
    };
    walk(list);
    return rows;
}

bool hasLayerRow(const QString& kind, const QString& name = {})
{
    const QStringList rows = layerRows();
    return std::any_of(rows.begin(), rows.end(), [&](const QString& row) {
        // A row shows its name, and its kind below it where the two differ.
        return (kind.isEmpty() || row.endsWith(QLatin1Char('/') + kind) || row == kind)
               && (name.isEmpty() || row == name || row.startsWith(name + QLatin1Char('/')));
    });
}

// The button of the window's open dialogs whose text reads `text` in any case.
QQuickItem* dialogButton(const QString& text)
{
    QQuickWindow* window = JourneyDriver::window();
    if (!window)
        return nullptr;
    QQuickItem* found = nullptr;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (found || !item->isVisible())
            return;
        if (JourneyDriver::textOf(item).compare(text, Qt::CaseInsensitive) == 0 && item->isEnabled()
            && item->metaObject()->indexOfSignal("clicked()") >= 0)
            found = item;
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children)
            walk(child);
    };
    walk(JourneyDriver::sceneRoot());
    return found;
}

// A new version greets the user on the dashboard with its release notes: closed with "OK" while
// they show; done once the dashboard has stood a second without them.
JourneyDriver::Step closeReleaseNotes()
{
    auto calm = std::make_shared<QElapsedTimer>();
    return [calm] {
        if (JourneyDriver::showing(QStringLiteral("releaseNotesTitle"))) {
            JourneyDriver::click(dialogButton(QStringLiteral("OK")));
            calm->invalidate();
            return false;
        }
        if (!calm->isValid())
            calm->start();
        return calm->elapsed() >= 1000;
    };
}

// A visible item of that name, on screen or scrolled out of it.
QQuickItem* anywhere(const QString& name)
{
    QQuickItem* found = nullptr;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (found || !item->isVisible())
            return;
        if (item->objectName() == name) {
            found = item;
            return;
        }
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children)
            walk(child);
    };
    if (QQuickItem* root = JourneyDriver::sceneRoot())
        walk(root);
    return found;
}

QRectF sceneRect(QQuickItem* item)
{
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

// The part of the map between the sidebars, in window coordinates (the orthomosaic fills its middle).
QRectF openLayerPart()
{
    QRectF open = sceneRect(JourneyDriver::visibleItem(QStringLiteral("projectMap")));
    if (QQuickItem* left = JourneyDriver::visibleItem(QStringLiteral("leftSidebar")))
        open.setLeft(std::max(open.left(), sceneRect(left).right()));
    if (QQuickItem* right = JourneyDriver::visibleItem(QStringLiteral("rightSidebar")))
        open.setRight(std::min(open.right(), sceneRect(right).left()));
    return open;
}

// "name=area" of every row of the Boundaries page's list of that prefix ("boundary", "obstacle").
QStringList pageRows(const QString& prefix)
{
    QStringList rows;
    QQuickWindow* window = JourneyDriver::window();
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (item->objectName() == prefix + QLatin1String("Row")) {
            rows << JourneyDriver::textOf(JourneyDriver::visibleItemBelow(item, QStringLiteral("boundaryName"))) + QLatin1Char('=')
                        + JourneyDriver::textOf(JourneyDriver::visibleItemBelow(item, QStringLiteral("boundaryArea")));
            return;
        }
        const QList<QQuickItem*> children = item->childItems();
        for (QQuickItem* child : children)
            walk(child);
    };
    if (window)
        walk(JourneyDriver::sceneRoot());
    return rows;
}

class Journey {
public:
    Journey()
        : m_driver(new JourneyDriver(env("TILLORA_PROBE_RECORD"), env("TILLORA_SCREENSHOT_DIR"),
                                     QCoreApplication::instance())),
          m_photos(QDir::cleanPath(env("TILLORA_JOURNEY_PHOTOS")))
    {
        // The folders a finished export hands to the desktop's file browser, kept instead of opened.
        fileService::setUrlOpener([this](const QUrl& url) {
            m_opened << url;
            return true;
        });
    }

    void build()
    {
        JourneyDriver& d = *m_driver;
        d.stage(QStringLiteral("dashboard"),
                {d.waitFor([] { return JourneyDriver::showing(QStringLiteral("dashboardPage")); },
                           QStringLiteral("the dashboard")),
                 // Keys go to the active window, as they do once a user clicked into it.
                 d.act([] { JourneyDriver::window()->requestActivate(); }),
                 d.waitFor([] { return JourneyDriver::window()->isActive(); }, QStringLiteral("the window to be active")),
                 d.waitFor(closeReleaseNotes(), QStringLiteral("the release notes to close")),
                 d.pause(500)},
                120);
        d.stage(QStringLiteral("new_project"),
                {d.clickWhenReady(QStringLiteral("newProjectCard")),
                 d.waitFor([] { return JourneyDriver::showing(QStringLiteral("importImagesPage")); },
                           QStringLiteral("the import page of the new project")),
                 d.pause(500)});
        importFolder();
        // TILLORA_JOURNEY_MIN_GSD_CM=<n> sets the resolution slider to n cm per pixel: a click at
        // its right end (full resolution), then its arrow keys, one step each; for timing the
        // window against a headless run at about the same resolution. Otherwise the dialog is
        // accepted as it opens.
        const int minGsdCm = env("TILLORA_JOURNEY_MIN_GSD_CM").toInt();
        QList<Step> options{d.waitFor([] { return JourneyDriver::showing(QStringLiteral("processingApplyButton")); },
                                      QStringLiteral("the processing options after the scan")),
                            d.mark(QStringLiteral("scan_shown")), d.pause(300)};
        if (minGsdCm > 0)
            options << [] {
                QQuickItem* slider = JourneyDriver::visibleItem(QStringLiteral("resolutionSlider"));
                return slider && JourneyDriver::click(slider, QPointF(slider->width() - 2, slider->height() / 2));
            } << d.act([minGsdCm] {
                for (int step = 0; step < 5; ++step)
                    JourneyDriver::key(Qt::Key_Left);
                for (int step = 0; step < 10 + minGsdCm; ++step)
                    JourneyDriver::key(Qt::Key_Right);
            }) << d.pause(300)
                    << d.act([this] {
                           m_driver->record(QStringLiteral("minGsd|") +
                                            JourneyDriver::textOf(JourneyDriver::visibleItem(QStringLiteral("orthoMinGsdLabel"))));
                       });
        // What the dialog promises of the run.
        options << d.act([this] {
            m_driver->record(QStringLiteral("promisedTime|") +
                             JourneyDriver::textOf(JourneyDriver::visibleItem(QStringLiteral("processingTimeLabel"))));
        });
        // What the scan summary beside the dialog says of the photos chosen.
        options << d.act([this] {
            const auto text = [](const char* name) {
                return JourneyDriver::textOf(anywhere(QString::fromLatin1(name))).replace(QLatin1Char('\n'), QLatin1Char(';'));
            };
            m_driver->record(QStringLiteral("scanSummary|") + text("scanStatsText") + QLatin1Char('|') + text("scanAcquisitionText"));
        });
        // The dialog is a popup: its buttons are what shows of it in the window.
        // The page takes clicks once the dialog is gone (its loader empty), not while the popup closes.
        options << d.clickWhenReady(QStringLiteral("processingApplyButton"))
                << d.waitFor(
                       [] {
                           const QQuickItem* loader = JourneyDriver::visibleItem(QStringLiteral("dialogLoader"));
                           return !JourneyDriver::showing(QStringLiteral("processingApplyButton")) && loader
                                  && !loader->property("item").value<QObject*>();
                       },
                       QStringLiteral("the options dialog to close"));
        d.stage(QStringLiteral("processing_options"), options);
        d.stage(QStringLiteral("processing"),
                {d.act([this] { watchProgressBar(); }),
                 d.clickUntil(QStringLiteral("startProcessingButton"),
                              [] { return hasLayerRow(QStringLiteral("Processing…")); },
                              QStringLiteral("the layer being processed")),
                 d.waitFor(
                     [] {
                         return hasLayerRow(QStringLiteral("Orthomosaic")) && hasLayerRow(QStringLiteral("Surface model"))
                                && !hasLayerRow(QStringLiteral("Processing…"));
                     },
                     QStringLiteral("the orthomosaic and surface model layers")),
                 d.act([this] {
                     m_driver->record(QStringLiteral("layers|") + layerRows().join(QLatin1Char(';')));
                     stopWatchingProgressBar();
                 }),
                 d.pause(1500)},
                900);
        // TILLORA_JOURNEY_UNTIL=processing ends the walk with the processed project, for timing
        // the window's processing against the headless run's.
        if (env("TILLORA_JOURNEY_UNTIL") == QLatin1String("processing")) {
            d.start();
            return;
        }
        generateIndex(QStringLiteral("TGI"));
        drawBoundary();
        createOperation();
        paintAndUndo();
        exportPrescriptions();
        exportReport();
        // VARI zoned in four quantiles on a turned 3 m grid: its exports are checked for equal
        // shares and for cells treated only on the field.
        generateIndex(QStringLiteral("VARI"));
        createQuantileOperation();
        exportOperation(QStringLiteral("export_vari_taskdata"), 2, QStringLiteral("/vari_taskdata"), QStringLiteral("*.zip"),
                        QStringLiteral("Field VARI"));
        exportOperation(QStringLiteral("export_vari_shapefile"), 0, QStringLiteral("/vari_shapefile"), QStringLiteral("*.shp"),
                        QStringLiteral("Field VARI"));
        // The EAVision VRA mission: a drone's grid of 5 m cells.
        exportOperation(QStringLiteral("export_vari_eavision"), 1, QStringLiteral("/vari_eavision"), QStringLiteral("*.json"),
                        QStringLiteral("Field VARI"), 9);
        closeAndReopen();
        d.start();
    }

private:
    // From the click on "Start processing" until the layers are listed: every text the progress
    // bar shows, as "bar|<milliseconds since the click>|<text>", and at the end
    // "processingMs|<milliseconds>", so that what the bar promised can be held against the run.
    void watchProgressBar()
    {
        m_barTimer.disconnect();
        m_barClock.start();
        m_barText.clear();
        m_barTimer.setInterval(200);
        QObject::connect(&m_barTimer, &QTimer::timeout, m_driver, [this] {
            QQuickItem* bar = JourneyDriver::visibleItem(QStringLiteral("progressBar"));
            const QString text = bar ? bar->property("progressText").toString() : QString();
            if (text == m_barText)
                return;
            m_barText = text;
            if (!text.isEmpty())
                m_driver->record(QStringLiteral("bar|%1|%2").arg(m_barClock.elapsed()).arg(text));
        });
        m_barTimer.start();
        m_frames = 0;
        if (QQuickWindow* window = JourneyDriver::window())
            m_frameCount = QObject::connect(window, &QQuickWindow::frameSwapped, m_driver, [this] { ++m_frames; });
    }
    void stopWatchingProgressBar()
    {
        m_barTimer.stop();
        QObject::disconnect(m_frameCount);
        // The frames the window drew meanwhile: each is drawn in full, without a graphics card on the processor.
        m_driver->record(QStringLiteral("processingMs|%1|frames %2").arg(m_barClock.elapsed()).arg(m_frames));
    }

    // One index generated from the orthomosaic on the indices page: only its box ticked.
    void generateIndex(const QString& index)
    {
        JourneyDriver& d = *m_driver;
        const QString box = QStringLiteral("indexCheck_") + index;
        d.stage(QStringLiteral("index_") + index.toLower(),
                {d.clickWhenReady(QStringLiteral("indicesButton")),
                 d.waitFor([] { return JourneyDriver::showing(QStringLiteral("indexGeneratorPage")); },
                           QStringLiteral("the index generator page")),
                 d.pause(500),
                 // Only that index ticked: a click on every box whose tick differs.
                 [box] {
                     QQuickItem* list = JourneyDriver::visibleItem(QStringLiteral("indexGeneratorIndices"));
                     if (!list)
                         return false;
                     std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
                         const QString name = item->objectName();
                         if (name.startsWith(QLatin1String("indexCheck_")) && item->property("checked").toBool() != (name == box))
                             JourneyDriver::click(item);
                         const QList<QQuickItem*> children = item->childItems();
                         for (QQuickItem* child : children)
                             walk(child);
                     };
                     walk(list);
                     return true;
                 },
                 d.pause(300),
                 d.clickWhenReady(QStringLiteral("generateIndicesButton")),
                 d.waitFor([index] { return hasLayerRow(QString(), index); }, QStringLiteral("the %1 layer").arg(index)),
                 d.act([this] { m_driver->record(QStringLiteral("layers|") + layerRows().join(QLatin1Char(';'))); }),
                 d.pause(1000)},
                300);
    }

    // A field of six corners clicked on the map over the orthomosaic, finished with the tool
    // bar's accept button; the page then lists it with its area.
    void drawBoundary()
    {
        JourneyDriver& d = *m_driver;
        d.stage(QStringLiteral("boundary"),
                {d.clickWhenReady(QStringLiteral("boundaryButton")),
                 d.waitFor([] { return JourneyDriver::showing(QStringLiteral("boundariesPage")); },
                           QStringLiteral("the Boundaries page")),
                 d.pause(800), d.clickWhenReady(QStringLiteral("geometryTool")), d.pause(400),
                 d.clickWhenReady(QStringLiteral("boundaryChoice")), d.pause(600),
                 [this] {
                     const QRectF open = openLayerPart();
                     if (open.width() < 100 || open.height() < 100)
                         return false;
                     const double radius = 0.2 * std::min(open.width(), open.height());
                     for (int k = 0; k < 6; ++k) {
                         const double angle = k * M_PI / 3.0;
                         JourneyDriver::clickAt(open.center() + QPointF(radius * std::cos(angle), radius * std::sin(angle)));
                         QTest::qWait(200);
                     }
                     return true;
                 },
                 d.pause(500), d.clickWhenReady(QStringLiteral("acceptButton")),
                 d.waitFor([] { return pageRows(QStringLiteral("boundary")).size() == 1; },
                           QStringLiteral("the drawn boundary on the page")),
                 d.act([this] { m_driver->record(QStringLiteral("boundaries|") + pageRows(QStringLiteral("boundary")).join(';')); }),
                 d.pause(800)},
                120);
    }

    // Clicks the item at a share of its width (a radio row's button sits at its left).
    static bool clickAcross(const QString& name, double across)
    {
        QQuickItem* item = JourneyDriver::visibleItem(name);
        return item && JourneyDriver::click(item, QPointF(item->width() * across, item->height() / 2.0));
    }
    // A drop-down's entry chosen with the keys: opened by a click, moved with the arrows.
    static bool choose(const QString& name, int row)
    {
        QQuickItem* box = JourneyDriver::visibleItem(name);
        if (!box || row < 0)
            return false;
        if (box->property("popup").value<QObject*>() && box->property("popup").value<QObject*>()->property("visible").toBool())
            JourneyDriver::key(Qt::Key_Escape); // a list left open by a try that did not take
        if (!JourneyDriver::click(box))
            return false;
        QTest::qWait(300);
        const int current = box->property("currentIndex").toInt();
        for (int i = current; i < row; ++i)
            JourneyDriver::key(Qt::Key_Down);
        for (int i = current; i > row; --i)
            JourneyDriver::key(Qt::Key_Up);
        JourneyDriver::key(Qt::Key_Return);
        return true;
    }
    // A box's text replaced: a click into it, all selected, the new text typed, Enter.
    static bool typeInto(const QString& name, const QString& text)
    {
        if (!JourneyDriver::click(JourneyDriver::visibleItem(name)))
            return false;
        JourneyDriver::key(Qt::Key_A, Qt::ControlModifier);
        JourneyDriver::type(text);
        JourneyDriver::key(Qt::Key_Return);
        return true;
    }
    // Does `action` again every few seconds until `done`, as a user tries again when a choice
    // did not take (a drop-down opened while its page was still settling).
    Step retry(std::function<bool()> action, std::function<bool()> done, const QString& what)
    {
        auto last = std::make_shared<QElapsedTimer>();
        return m_driver->waitFor([action = std::move(action), done = std::move(done), last] {
            if (done())
                return true;
            if (!last->isValid() || last->elapsed() > 2500) {
                action();
                last->start();
            }
            return false;
        }, what);
    }
    static QString stepText() { return JourneyDriver::textOf(JourneyDriver::visibleItem(QStringLiteral("createOperationStepIndicator"))); }
    // Next, once the step shows `ready`; true when the step text moved on.
    Step nextWhen(const QString& ready)
    {
        auto before = std::make_shared<QString>();
        auto clicked = std::make_shared<bool>(false);
        return [this, ready, before, clicked] {
            if (!*clicked) {
                if (!JourneyDriver::showing(ready))
                    return false;
                *before = stepText();
                *clicked = JourneyDriver::clickName(QStringLiteral("createOperationNextButton"));
                return false;
            }
            if (stepText() == *before)
                return false;
            *clicked = false;
            return true;
        };
    }
    static QString zoneRates(int zoneCount)
    {
        QStringList rates;
        for (int zone = 0; zone < zoneCount; ++zone)
            rates << JourneyDriver::textOf(JourneyDriver::visibleItem(QStringLiteral("topsRateField_%1").arg(zone)));
        return rates.join(QLatin1Char(','));
    }

    // What the zone table shows: its headings, then per zone its area and coverage, then the
    // totals: "heading;heading...|area,coverage;...|total area,total amount".
    static QString zoneTable(int zoneCount = 3)
    {
        const auto text = [](const QString& name) { return JourneyDriver::textOf(anywhere(name)); };
        QStringList headings{text(QStringLiteral("topsRateHeading")), text(QStringLiteral("topsAreaHeading")),
                             text(QStringLiteral("topsAmountHeading"))};
        QStringList zones;
        for (int zone = 0; zone < zoneCount; ++zone)
            zones << text(QStringLiteral("topsAreaCell_%1").arg(zone)) + QLatin1Char(',')
                         + text(QStringLiteral("topsCoverageCell_%1").arg(zone));
        return headings.join(QLatin1Char(';')) + QLatin1Char('|') + zones.join(QLatin1Char(';')) + QLatin1Char('|')
               + text(QStringLiteral("topsTotalArea")) + QLatin1Char(',') + text(QStringLiteral("topsTotalAmount"));
    }
    // Waits until the zone table has shown the same figures for three seconds (its areas follow
    // the zone grid a second after the last change).
    Step settledTable(int zoneCount = 3)
    {
        auto last = std::make_shared<QString>();
        auto since = std::make_shared<QElapsedTimer>();
        return m_driver->waitFor([last, since, zoneCount] {
            const QString now = zoneTable(zoneCount);
            if (now != *last || !since->isValid()) {
                *last = now;
                since->start();
                return false;
            }
            return since->elapsed() > 3000 && !now.contains(QLatin1String("|-,"));
        }, QStringLiteral("the zone table's figures to settle"));
    }

    // What an operation of the journey is made of. The record keys of the first operation are
    // plain ("unit"), those of a later one start with its prefix ("variUnit").
    struct OperationPlan {
        QString stage;
        QString prefix;
        QString baseLayer;   // empty: the layer the wizard offers
        int unitRow = 0;
        QString name;
        QString cellSize;    // empty: the wizard's grid
        QString rotation;
        QStringList rates;   // one per zone
        bool fineDetail = false;
    };
    static QString key(const OperationPlan& plan, const QString& name)
    {
        return plan.prefix.isEmpty() ? name : plan.prefix + name.left(1).toUpper() + name.mid(1);
    }

    // A targeted operation by zonation of TGI over the drawn field: three quantile zones at the
    // finest zone detail, unit WEIGHT, rates 100, 150 and 200 kg/ha typed in the zone table.
    void createOperation()
    {
        createOperation({QStringLiteral("operation"), QString(), QString(), 1, QStringLiteral("Field TGI"), QString(),
                         QString(), {QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200")}, true});
    }
    // A targeted operation by zonation of VARI over the field on 3 m cells turned by 30 degrees:
    // four quantile zones at the zone detail the wizard sets, unit VOLUME, rates 50, 80, 110 and
    // 140 l/ha.
    void createQuantileOperation()
    {
        createOperation({QStringLiteral("operation_vari"), QStringLiteral("vari"), QStringLiteral("VARI"), 0,
                         QStringLiteral("Field VARI"), QStringLiteral("3"), QStringLiteral("30"),
                         {QStringLiteral("50"), QStringLiteral("80"), QStringLiteral("110"), QStringLiteral("140")}, false});
    }

    void createOperation(const OperationPlan& plan)
    {
        JourneyDriver& d = *m_driver;
        const int zones = static_cast<int>(plan.rates.size());
        const QString name = plan.name;
        const QString lastRate = QStringLiteral("topsRateField_%1").arg(zones - 1);
        QList<Step> steps{
            d.clickWhenReady(QStringLiteral("operationButton")),
            d.waitFor([] { return JourneyDriver::showing(QStringLiteral("fillingOption_2")); },
                      QStringLiteral("the wizard's pre-fill choices")),
            d.pause(500), [] { return clickAcross(QStringLiteral("fillingOption_2"), 0.1); }, d.pause(500),
            nextWhen(QStringLiteral("fillingOption_2")),
            d.waitFor([] { return JourneyDriver::showing(QStringLiteral("sourceLayerCombo")); },
                      QStringLiteral("the base layer step"))};
        if (!plan.baseLayer.isEmpty())
            steps << d.pause(800)
                  << retry([layer = plan.baseLayer] {
                               return choose(QStringLiteral("sourceLayerCombo"), rowWithText(QStringLiteral("sourceLayerCombo"), layer));
                           },
                           [layer = plan.baseLayer] {
                               QQuickItem* box = JourneyDriver::visibleItem(QStringLiteral("sourceLayerCombo"));
                               return box && box->property("displayText").toString() == layer;
                           },
                           QStringLiteral("%1 chosen as the base layer").arg(plan.baseLayer));
        steps << d.act([this, k = key(plan, QStringLiteral("baseLayer"))] {
                     m_driver->record(k + QLatin1Char('|')
                                      + JourneyDriver::visibleItem(QStringLiteral("sourceLayerCombo"))->property("displayText").toString());
                 })
              << d.pause(800) << nextWhen(QStringLiteral("sourceLayerCombo"))
              << d.waitFor([] { return JourneyDriver::showing(QStringLiteral("prescriptionUnitCombo")); },
                           QStringLiteral("the unit step"))
              << d.pause(500)
              << retry([row = plan.unitRow] { return choose(QStringLiteral("prescriptionUnitCombo"), row); },
                       [row = plan.unitRow] {
                           QQuickItem* box = JourneyDriver::visibleItem(QStringLiteral("prescriptionUnitCombo"));
                           return box && box->property("currentIndex").toInt() == row;
                       },
                       QStringLiteral("the unit chosen"))
              << d.pause(500)
              // The page is disabled while the wizard computes the layer's figures; keys typed
              // then are lost, and a user types the name again.
              << retry([name] { return typeInto(QStringLiteral("operationLayerName"), name); },
                       [name] { return JourneyDriver::textOf(JourneyDriver::visibleItem(QStringLiteral("operationLayerName"))) == name; },
                       QStringLiteral("the operation's name typed"))
              << d.pause(500)
              << d.act([this, k = key(plan, QStringLiteral("unit"))] {
                     m_driver->record(k + QLatin1Char('|')
                                      + JourneyDriver::visibleItem(QStringLiteral("prescriptionUnitCombo"))->property("displayText").toString());
                 })
              << nextWhen(QStringLiteral("prescriptionUnitCombo"))
              << d.waitFor([] { return JourneyDriver::showing(QStringLiteral("gridCellSizeValue")); },
                           QStringLiteral("the grid step"))
              << d.pause(800);
        if (!plan.cellSize.isEmpty()) {
            // The grid's cell size and rotation typed into their boxes.
            struct Typed {
                QString box, value, shown;
            };
            for (const Typed& t : {Typed{QStringLiteral("gridCellSizeValue"), plan.cellSize, plan.cellSize + QStringLiteral(".00")},
                                   Typed{QStringLiteral("gridRotationValue"), plan.rotation, plan.rotation + QStringLiteral(".0")}})
                steps << retry([t] { return typeInto(t.box, t.value); },
                               [t] { return JourneyDriver::textOf(JourneyDriver::visibleItem(t.box)) == t.shown; },
                               QStringLiteral("%1 typed into %2").arg(t.value, t.box))
                      << d.pause(800);
            steps << d.pause(700) << d.act([this, k = key(plan, QStringLiteral("grid"))] {
                m_driver->record(k + QLatin1Char('|') + JourneyDriver::textOf(JourneyDriver::visibleItem(QStringLiteral("gridCellSizeValue")))
                                 + QLatin1Char(',') + JourneyDriver::textOf(JourneyDriver::visibleItem(QStringLiteral("gridRotationValue"))));
            });
        }
        steps << nextWhen(QStringLiteral("gridCellSizeValue")) << d.pause(800)
              // The histogram and exclusion steps, each with its calculation.
              << nextWhen(QStringLiteral("createOperationNextButton")) << d.pause(800)
              << nextWhen(QStringLiteral("createOperationNextButton"))
              << d.waitFor([] { return JourneyDriver::showing(QStringLiteral("numberOfZones")); },
                           QStringLiteral("the zonation step"))
              << d.pause(800)
              << retry([zones] { return choose(QStringLiteral("numberOfZones"), zones - 1); },
                       [zones] {
                           QQuickItem* box = JourneyDriver::visibleItem(QStringLiteral("numberOfZones"));
                           return box && box->property("currentIndex").toInt() == zones - 1;
                       },
                       QStringLiteral("%1 zones chosen").arg(zones))
              << d.waitFor([lastRate] { return JourneyDriver::showing(lastRate); },
                           QStringLiteral("%1 zones in the zone table").arg(zones))
              << d.pause(1500)
              // Zones of equal cell counts: "Quantile" under "Zone distribution".
              << [] {
                     QQuickItem* choices = anywhere(QStringLiteral("zoneDistribution"));
                     return choices && JourneyDriver::click(JourneyDriver::itemWithText(QStringLiteral("Quantile"), choices));
                 }
              << d.waitFor([] {
                     QQuickItem* choices = anywhere(QStringLiteral("zoneDistribution"));
                     QQuickItem* quantile = choices ? JourneyDriver::itemWithText(QStringLiteral("Quantile"), choices) : nullptr;
                     return quantile && quantile->property("checked").toBool();
                 }, QStringLiteral("the quantile zones chosen"))
              << d.pause(1000);
        if (plan.fineDetail)
            // "Zone detail" at Fine: a click at the slider's left end.
            steps << retry([] {
                               QQuickItem* slider = JourneyDriver::visibleItem(QStringLiteral("zoneDetail"));
                               const double left = slider ? slider->property("leftPadding").toDouble() : 0.0;
                               return slider && JourneyDriver::click(slider, QPointF(left + 1.0, slider->height() / 2.0));
                           },
                           [] {
                               QQuickItem* slider = JourneyDriver::visibleItem(QStringLiteral("zoneDetail"));
                               return slider && slider->property("value").toDouble() == 0.0;
                           },
                           QStringLiteral("the zone detail at Fine"));
        steps << d.act([this, k = key(plan, QStringLiteral("zoneDetail"))] {
            QQuickItem* slider = JourneyDriver::visibleItem(QStringLiteral("zoneDetail"));
            m_driver->record(k + QLatin1Char('|') + (slider ? slider->property("value").toString() : QStringLiteral("missing")));
        });
        steps << d.pause(2000);
        for (int zone = 0; zone < zones; ++zone)
            steps << [zone, rate = plan.rates[zone]] { return typeInto(QStringLiteral("topsRateField_%1").arg(zone), rate); }
                  << d.pause(800);
        steps << d.pause(700)
              << d.act([this, zones, k = key(plan, QStringLiteral("typedRates"))] { m_driver->record(k + QLatin1Char('|') + zoneRates(zones)); })
              << settledTable(zones)
              << d.act([this, zones, k = key(plan, QStringLiteral("zoneTable"))] { m_driver->record(k + QLatin1Char('|') + zoneTable(zones)); })
              << d.act([this, shot = key(plan, QStringLiteral("zone_table"))] { m_driver->screenshot(shot); })
              << d.waitFor([] {
                     // Scrolled into sight with the wheel, as a user reaches a button below the page.
                     QQuickItem* button = anywhere(QStringLiteral("zonationCreateLayer"));
                     if (!button)
                         return false;
                     if (JourneyDriver::click(button))
                         return true;
                     // At 768 px the panel ends below the window's edge: a user clicks the part that shows.
                     const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
                     const double bottom = JourneyDriver::window()->height();
                     if (button->isEnabled() && box.top() < bottom - 6 && box.bottom() > bottom)
                         return JourneyDriver::click(button, QPointF(button->width() / 2.0, (bottom - 3 - box.top())));
                     const QPointF centre = button->mapToScene(QPointF(button->width() / 2.0, button->height() / 2.0));
                     if (centre.y() > JourneyDriver::window()->height())
                         JourneyDriver::wheel(QPointF(centre.x(), JourneyDriver::window()->height() / 2.0), -120);
                     return false;
                 }, QStringLiteral("the Create operation layer button, enabled and scrolled into sight"))
              << d.waitFor([name] { return hasLayerRow(QString(), name); }, QStringLiteral("the operation layer in the layer list"))
              << d.pause(2000)
              << d.act([this, k = key(plan, QStringLiteral("layers"))] { m_driver->record(k + QLatin1Char('|') + layerRows().join(QLatin1Char(';'))); });
        d.stage(plan.stage, steps, 300);
    }

    // One cell painted with the brush as an empty cell, then the stroke undone with the palette's
    // undo button: what the window shows at that cell changes with the stroke and comes back with
    // the undo.
    void paintAndUndo()
    {
        JourneyDriver& d = *m_driver;
        auto cell = std::make_shared<QPointF>();
        auto colours = std::make_shared<QStringList>();
        // The pointer rests on the cell while the window is looked at (the brush outline follows it).
        const auto look = [cell, colours] {
            QTest::mouseMove(JourneyDriver::window(), cell->toPoint());
            QTest::qWait(600);
            *colours << colourAt(*cell);
        };
        d.stage(QStringLiteral("brush_and_undo"),
                {d.waitFor([] { return JourneyDriver::showing(QStringLiteral("topsBrushTool")); },
                           QStringLiteral("the operation layer's editing palette")),
                 d.act([this] { m_driver->record(QStringLiteral("zoneOverlay|") + zoneOverlayState()); }),
                 d.clickWhenReady(QStringLiteral("topsBrushTool")),
                 d.waitFor([] { return JourneyDriver::showing(QStringLiteral("topsBrushSize")); },
                           QStringLiteral("the brush size once the brush is chosen")),
                 d.clickWhenReady(QStringLiteral("topsEmptyCells")), d.pause(300),
                 // A cell of the field a little above the middle of the map, clear of the palette.
                 d.act([cell, look] {
                     const QRectF open = openLayerPart();
                     *cell = QPointF(open.center().x(), open.top() + open.height() * 0.4);
                     look();
                 }),
                 d.act([cell] { JourneyDriver::clickAt(*cell); }), d.pause(800), d.act(look),
                 d.act([this] { m_driver->screenshot(QStringLiteral("brush_painted")); }),
                 d.act([this] { m_driver->record(QStringLiteral("undoAfterPaint|") + undoState()); }),
                 d.clickWhenReady(QStringLiteral("topsUndo")), d.pause(800), d.act(look),
                 d.act([this, colours] { m_driver->record(QStringLiteral("brushColours|") + colours->join(QLatin1Char(','))); }),
                 d.clickWhenReady(QStringLiteral("topsPointerTool")), d.pause(500)},
                60);
    }
    // What the zone overlay of the map holds: whether its colours are drawn and its images' states.
    static QString zoneOverlayState()
    {
        QStringList parts;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            const QString name = item->objectName();
            if (name == QLatin1String("topsColoredGrid"))
                parts << QStringLiteral("colours=%1 %2x%3").arg(item->isVisible()).arg(item->width()).arg(item->height());
            if (name == QLatin1String("topsVisibleZones"))
                parts << QStringLiteral("zones=%1 %2 %3").arg(item->property("status").toInt()).arg(item->property("implicitWidth").toInt())
                             .arg(item->property("source").toString().left(60));
            const QList<QQuickItem*> children = item->childItems();
            for (QQuickItem* child : children)
                walk(child);
        };
        if (QQuickItem* root = JourneyDriver::sceneRoot())
            walk(root);
        return parts.join(QLatin1Char(';'));
    }
    static QString undoState()
    {
        QQuickItem* undo = JourneyDriver::visibleItem(QStringLiteral("topsUndo"));
        return !undo ? QStringLiteral("missing") : undo->property("active").toBool() ? QStringLiteral("on") : QStringLiteral("off");
    }
    // The colour the window shows at that point, as "#rrggbb".
    static QString colourAt(QPointF point)
    {
        const QImage image = JourneyDriver::window()->grabWindow();
        const qreal ratio = JourneyDriver::window()->devicePixelRatio();
        return image.pixelColor((point * ratio).toPoint()).name();
    }

    // The export menu reached from the tool bar (or from an export page with the back button).
    Step toExportMenu()
    {
        return m_driver->waitFor([] {
            if (JourneyDriver::showing(QStringLiteral("exportMenuPage")))
                return true;
            if (!JourneyDriver::clickName(QStringLiteral("sidebarBackButton")))
                JourneyDriver::clickName(QStringLiteral("exportButton"));
            QTest::qWait(400);
            return false;
        }, QStringLiteral("the export menu"));
    }
    // The destination dialog's path field selected with Ctrl+L and the folder typed; with a file
    // name, a click into the file name field (no Enter after the folder) and the name typed.
    static QList<Step> typeDestination(JourneyDriver& d, const QString& folder, const QString& fileName = {})
    {
        QList<Step> steps{d.waitFor([] { return JourneyDriver::showing(QStringLiteral("pathDialogPath")); },
                                    QStringLiteral("the destination dialog")),
                          d.pause(500),
                          d.act([folder] {
                              JourneyDriver::key(Qt::Key_L, Qt::ControlModifier);
                              QTest::qWait(200);
                              JourneyDriver::type(folder);
                          }),
                          d.pause(300)};
        if (!fileName.isEmpty())
            steps << d.clickWhenReady(QStringLiteral("pathDialogFileName")) << d.pause(400)
                  << d.act([fileName] { JourneyDriver::type(fileName); }) << d.pause(300);
        steps << d.act([driver = &d] { driver->screenshot(QStringLiteral("destination_dialog")); })
              << d.clickWhenReady(QStringLiteral("pathDialogAccept"))
              << d.waitFor([] { return !JourneyDriver::showing(QStringLiteral("pathDialogPath")); },
                           QStringLiteral("the destination dialog to close"));
        return steps;
    }
    static bool idle()
    {
        // The sidebar pages are disabled while the program is busy; after an export the window
        // goes back to the layers.
        for (const char* name : {"exportMenuPage", "exportOperationsPage", "exportPdfPage", "layerList"})
            if (QQuickItem* page = JourneyDriver::visibleItem(QString::fromLatin1(name)); page && !page->isEnabled())
                return false;
        return true;
    }
    // A file of that name pattern in the folder or below it (name filters would also keep the
    // iterator out of folders whose names do not match).
    static bool filesBelow(const QString& folder, const QString& pattern)
    {
        const QRegularExpression name(QRegularExpression::wildcardToRegularExpression(pattern));
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            if (name.match(file.fileName()).hasMatch() && file.size() > 0)
                return true;
        }
        return false;
    }

    // The operation layer for a generic tractor or sprayer, as ISO 11783 TaskData and as a rate
    // shapefile, each into a folder typed in the destination dialog.
    void exportPrescriptions()
    {
        exportOperation(QStringLiteral("export_taskdata"), 2, QStringLiteral("/taskdata"), QStringLiteral("*.zip"));
        exportOperation(QStringLiteral("export_shapefile"), 0, QStringLiteral("/shapefile"), QStringLiteral("*.shp"));
    }
    // One export of an operation layer (the one the page offers, or the named one chosen in its
    // layer box) for a target of the page's list (12: the generic tractor or sprayer) in one of
    // its formats, into a folder below the exports.
    void exportOperation(const QString& stage, int format, const QString& subfolder, const QString& pattern,
                         const QString& layer = {}, int target = 12)
    {
        JourneyDriver& d = *m_driver;
        const QString folder = env("TILLORA_JOURNEY_EXPORTS") + subfolder;
        QList<Step> steps{
            toExportMenu(),
            d.pause(500),
            d.clickWhenReady(QStringLiteral("exportMenuEntry"), QStringLiteral("Targeted operations")),
            d.waitFor([] { return JourneyDriver::showing(QStringLiteral("exportOperationsPage")); },
                      QStringLiteral("the operations export page")),
            d.pause(800),
            // What the page opens with: the disclaimer (the first time only) and the target.
            d.act([this, stage] {
                QQuickItem* target = JourneyDriver::visibleItem(QStringLiteral("exportOperationsTargetBox"));
                m_driver->record(stage + QStringLiteral("Opened|")
                                 + (JourneyDriver::showing(QStringLiteral("exportTopsDisclaimerPanel")) ? QStringLiteral("1") : QStringLiteral("0"))
                                 + QLatin1Char('|') + (target ? target->property("displayText").toString() : QString()));
            }),
            d.act([] { JourneyDriver::clickName(QStringLiteral("exportTopsDisclaimerAccept")); }),
            d.pause(500)};
        if (!layer.isEmpty())
            steps << retry([layer] { return choose(QStringLiteral("exportOperationsLayerBox"), rowWithText(QStringLiteral("exportOperationsLayerBox"), layer)); },
                           [layer] {
                               QQuickItem* box = JourneyDriver::visibleItem(QStringLiteral("exportOperationsLayerBox"));
                               return box && box->property("displayText").toString() == layer;
                           },
                           QStringLiteral("the layer %1 chosen").arg(layer))
                  << d.pause(500);
        steps << retry([target] { return choose(QStringLiteral("exportOperationsTargetBox"), target); },
                       [target] {
                           QQuickItem* box = JourneyDriver::visibleItem(QStringLiteral("exportOperationsTargetBox"));
                           return box && box->property("currentIndex").toInt() == target;
                       },
                       QStringLiteral("the export target chosen"))
              << d.pause(500)
              << retry([format] { return choose(QStringLiteral("exportOperationsFormatBox"), format); },
                       [format] {
                           QQuickItem* box = JourneyDriver::visibleItem(QStringLiteral("exportOperationsFormatBox"));
                           return box && box->property("currentIndex").toInt() == format;
                       },
                       QStringLiteral("the file format chosen"))
              << d.pause(500)
              << d.act([this, stage] {
                     m_driver->record(stage + QStringLiteral("Page|")
                                      + JourneyDriver::visibleTexts(JourneyDriver::visibleItem(QStringLiteral("exportOperationsPage"))));
                 })
              << d.clickWhenReady(QStringLiteral("exportOperationsContinue")) << d.pause(800)
              << d.act([this] { m_openedBefore = m_opened.size(); })
              << d.clickWhenReady(QStringLiteral("exportOperationsStart"));
        steps << typeDestination(d, folder);
        steps << d.waitFor([folder, pattern] { return filesBelow(folder, pattern) && idle(); },
                           QStringLiteral("the exported files in %1").arg(folder))
              << d.waitFor([this] { return m_opened.size() > m_openedBefore; },
                           QStringLiteral("the folder of the finished export opened"))
              << d.act([this, stage] {
                     m_driver->record(stage + QStringLiteral("Shown|") + QDir::cleanPath(m_opened.last().toLocalFile()));
                 })
              << d.pause(1000);
        d.stage(stage, steps, 120);
    }
    // The row of a drop-down whose text reads `text`; -1 when there is none.
    static int rowWithText(const QString& name, const QString& text)
    {
        QQuickItem* box = JourneyDriver::visibleItem(name);
        const int count = box ? box->property("count").toInt() : 0;
        for (int row = 0; row < count; ++row) {
            QString entry;
            if (QMetaObject::invokeMethod(box, "textAt", Q_RETURN_ARG(QString, entry), Q_ARG(int, row)) && entry == text)
                return row;
        }
        return -1;
    }

    // The PDF report of every layer, the operation layer among them, under a typed new name.
    void exportReport()
    {
        JourneyDriver& d = *m_driver;
        const QString folder = env("TILLORA_JOURNEY_EXPORTS") + QStringLiteral("/report");
        QList<Step> steps{toExportMenu(),
                          d.pause(500),
                          d.clickWhenReady(QStringLiteral("exportMenuEntry"), QStringLiteral("PDF report")),
                          d.waitFor([] { return JourneyDriver::showing(QStringLiteral("exportPdfPage")); },
                                    QStringLiteral("the PDF report page")),
                          d.pause(800),
                          d.clickWhenReady(QStringLiteral("exportPdfLayer_selectAll")),
                          d.pause(300),
                          d.clickWhenReady(QStringLiteral("exportPdfContinue")),
                          d.pause(800),
                          d.clickWhenReady(QStringLiteral("exportPdfStart"))};
        steps << typeDestination(d, folder, QStringLiteral("field report"));
        steps << d.waitFor([folder] { return QFileInfo(folder + QStringLiteral("/field report.pdf")).size() > 0 && idle(); },
                           QStringLiteral("the report \"field report.pdf\""))
              << d.pause(1000) << toExportMenu() << d.clickWhenReady(QStringLiteral("sidebarBackButton")) << d.pause(800);
        d.stage(QStringLiteral("export_report"), steps, 240);
    }

    // Closing the project, Escape on the dashboard (nothing changes), and the project opened
    // again from its card: the field and the operation layer are there.
    void closeAndReopen()
    {
        JourneyDriver& d = *m_driver;
        d.stage(QStringLiteral("close_project"),
                {d.clickUntil(QStringLiteral("closeProjectButton"),
                              [] { return JourneyDriver::showing(QStringLiteral("dashboardPage")); },
                              QStringLiteral("the dashboard after closing")),
                 d.pause(1000)},
                120);
        d.stage(QStringLiteral("escape_on_dashboard"),
                {d.act([this] { m_cardsBefore = JourneyDriver::visibleTexts(JourneyDriver::visibleItem(QStringLiteral("dashboardPage"))); }),
                 d.act([] { JourneyDriver::key(Qt::Key_Escape); }), d.pause(1500),
                 d.act([this] {
                     const bool same = JourneyDriver::showing(QStringLiteral("dashboardPage"))
                                       && JourneyDriver::visibleTexts(JourneyDriver::visibleItem(QStringLiteral("dashboardPage"))) == m_cardsBefore;
                     m_driver->record(QStringLiteral("escapeOnDashboard|") + (same ? QStringLiteral("unchanged") : QStringLiteral("changed")));
                 })});
        d.stage(QStringLiteral("reopen"),
                {d.clickUntil(QStringLiteral("projectCard"), [] { return JourneyDriver::showing(QStringLiteral("layerList")); },
                              QStringLiteral("the project opened from its card")),
                 d.waitFor([] { return hasLayerRow(QString(), QStringLiteral("Field TGI")); },
                           QStringLiteral("the operation layer after reopening")),
                 d.pause(1500),
                 d.act([this] { m_driver->record(QStringLiteral("reopenedLayers|") + layerRows().join(QLatin1Char(';'))); }),
                 d.clickWhenReady(QStringLiteral("boundaryButton")),
                 d.waitFor([] { return pageRows(QStringLiteral("boundary")).size() == 1; },
                           QStringLiteral("the field on the Boundaries page after reopening")),
                 d.act([this] { m_driver->record(QStringLiteral("reopenedBoundaries|") + pageRows(QStringLiteral("boundary")).join(';')); })},
                180);
    }

    // The folder chosen as a user does in the folder dialog: its path typed after Ctrl+L and
    // entered with Return, then Open, which the entered folder leaves enabled.
    void importFolder()
    {
        JourneyDriver& d = *m_driver;
        const QFileInfo folder(m_photos);
        d.stage(QStringLiteral("import_folder"),
                {d.clickUntil(QStringLiteral("importFolderButton"),
                              [] { return JourneyDriver::itemWithText(QStringLiteral("Select a folder of images")) != nullptr; },
                              QStringLiteral("the folder dialog"), 5000),
                 d.pause(500),
                 retry(
                     [folder] {
                         JourneyDriver::key(Qt::Key_L, Qt::ControlModifier);
                         QTest::qWait(300);
                         JourneyDriver::key(Qt::Key_A, Qt::ControlModifier);
                         JourneyDriver::type(folder.absoluteFilePath());
                         JourneyDriver::key(Qt::Key_Return);
                         return true;
                     },
                     [path = folder.absoluteFilePath()] {
                         return JourneyDriver::textOf(JourneyDriver::visibleItem(QStringLiteral("pathDialogPath"))) == path;
                     },
                     QStringLiteral("the photos' folder entered in the dialog")),
                 d.pause(300),
                 [] { return JourneyDriver::click(dialogButton(QStringLiteral("Open"))); },
                 // The scan of the folder runs from here until the processing options show.
                 d.mark(QStringLiteral("scan_requested")),
                 d.waitFor([] { return JourneyDriver::itemWithText(QStringLiteral("Select a folder of images")) == nullptr; },
                           QStringLiteral("the folder dialog to close"))},
                120);
    }

    JourneyDriver* m_driver;
    QList<QUrl> m_opened;
    qsizetype m_openedBefore = 0;
    QTimer m_barTimer;
    QElapsedTimer m_barClock;
    QString m_barText;
    QMetaObject::Connection m_frameCount;
    int m_frames = 0;
    QString m_photos;
    QString m_cardsBefore;
};

class JourneyModule : public common::interfaces::DomainModuleInterface {
public:
    CommandLineOptions commandLineOptions() override
    {
        return {{QCommandLineOption(QStringLiteral("test::journey"), QStringLiteral("walk the grower's journey")),
                 [](QList<QString>) {
                     // Lives as long as the program; its driver goes with the application.
                     auto* journey = new Journey;
                     journey->build();
                 }}};
    }
    CommandLineOperations commandLineOperations() override { return {}; }
};

} // namespace

int main(int argc, char* argv[])
{
    application::services::ApplicationInitializationServiceTestAccess::addLeadingDomainModule(
        [] { return std::make_shared<JourneyModule>(); });
    return runTillora(argc, argv);
}
