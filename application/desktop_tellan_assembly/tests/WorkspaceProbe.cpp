// The program with a workspace driver for the tests: opens the first stored project from the
// dashboard, walks every workspace state recording the sidebars' pages and grabbing the window,
// then imports a folder of images from the left sidebar's import page, applies the processing
// options and starts processing through a scripted pipeline that writes a real orthomosaic.
// Other scripts drive the index sidebars and the basemap tool.
#include "ApplicationInitializationService.h"
#include "InitializationTestAccess.h"
#include "TilloraMain.h"
#include "BoundaryDrawingProbe.h"
#include "ProbeItems.h"
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "GeoTiffFixtures.h"
#include "ScriptedPipeline.h"

#include "core/ApplicationPaths.h"
#include "core/BusyStateController.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/NotificationTypes.h"
#include "common/helpers/SettingsBase.h"
#include "common/utils/EncryptionUtils.h"
#include "export/ExportEnums.h"
#include "import/ProcessingPipeline.h"
#include "kwarel_infer/ModelFile.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/LayersListModel.h"
#include "kwmap/MapService.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/MapItemPicker.h"
#include "kwproject/services/MapOverlayController.h"
#include "geometrywidgets/EditingTools.h"
#include "spatial/RTree.h"
#include "kwproject/models/MultiPointGeometryItem.h"
#include "kwproject/services/project/ProjectService.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "core/ApplicationSettings.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwsatellite/services/BoundaryCreationModeBackend.h"
#include "kwsatellite/services/OrdersMonitor.h"
#include "kwsatellite/services/SatelliteService.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/LayerItemsController.h"
#include "didar_adar/DidarAdarService.h"
#include "didar_adar/onnx/FeatureComputation.h"
#include "plant_counting/PlantCountingService.h"
#include "plant_counting/PlantCountingTypes.h"
#include "FileServiceTestAccess.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQmlPropertyMap>
#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGeoRectangle>
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest/QTest>

#include <cmath>
#include <functional>
#include <memory>
#include "core/StorageProvider.h"
#include "common/storage/Project.h"
#include <algorithm>

namespace {
// The id of the stored project changed last: the first card of the dashboard.
QString newestStoredProjectId()
{
    auto storage = StorageProvider::storage();
    if (!storage || !storage->isOpen())
        return {};
    auto stored = storage->projects();
    if (stored.empty())
        return {};
    const auto newest = std::max_element(stored.begin(), stored.end(), [](const auto& a, const auto& b) {
        return a->modificationDate() < b->modificationDate();
    });
    return data::storage::uuidToString((*newest)->uuid());
}
} // namespace

namespace kwsatellite::services {
// The boundary creation mode the service holds.
struct SatelliteServiceProbe {
    static BoundaryCreationModeBackend* boundaryCreationMode(const SatelliteService& service)
    {
        return service.m_boundaryCreationMode.get();
    }
};
// The monitor's timer, and the poll interval of monitors made from now on, which only tests touch.
struct OrdersMonitorTestAccess {
    static bool isPolling(const OrdersMonitor& monitor) { return monitor.isPolling(); }
    static int pollInterval(const OrdersMonitor& monitor) { return monitor.pollInterval(); }
    static void setPollInterval(int milliseconds) { OrdersMonitor::setPollIntervalForTesting(milliseconds); }
};
} // namespace kwsatellite::services

namespace kwsatellite::services {
// The satellite drawing's last status, which the walk records.
struct BoundaryCreationModeProbe {
    static statusMessage::Code statusMessageCode(const BoundaryCreationModeBackend* mode) { return mode->statusMessageCode; }
};
} // namespace kwsatellite::services

struct EditableGeometryItemTestAccess {
    static bool areaSizeValid(const EditableGeometryItem& item) { return item.areaSizeValid(); }
};

namespace {

using application::ProjectState;

QString env(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

void appendRecord(const QString& line)
{
    QFile file(env("TILLORA_PROBE_RECORD"));
    if (file.open(QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}

QQuickWindow* mainWindow()
{
    for (QWindow* window : QGuiApplication::allWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            return quick;
    return nullptr;
}

// QML messages that name a file of the program: a broken page shows up here.
QStringList g_qmlWarnings;
QtMessageHandler g_previousHandler = nullptr;
void captureQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Files of the program itself (the QML modules of other parts live under "qrc:/qt-project.org").
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("qrc:/"))
        && !message.startsWith(QLatin1String("qrc:/qt-project.org/")))
        g_qmlWarnings << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// The captures of the scripted scan: a line over the fixture orthomosaic's field.
corv::pipeline::DatasetReport scanReport(const QStringList& paths)
{
    corv::pipeline::DatasetReport report = capturesAlongTheField(paths);
    report.gpuAllowed = true;
    // The last capture carries one band only, so the scan warns before processing.
    if (paths.size() > 1) {
        using corv::image::BandType;
        corv::pipeline::DatasetReport::BandConfiguration three{{BandType::Red, BandType::Green, BandType::Blue}, {}};
        for (std::uint64_t i = 0; i + 1 < std::uint64_t(paths.size()); ++i)
            three.captures.push_back(i);
        report.bandConfigurations = {three, {{BandType::Nir}, {std::uint64_t(paths.size()) - 1}}};
    }
    return report;
}

// A pipeline that reports the folder's images as captures and, when run, writes the fixture
// orthomosaic and a flat surface model where the run asks for them.
void installScriptedPipeline()
{
    import::setPipelineFactory([](const corv::config::Config&, const QString&) {
        auto pipeline = std::make_unique<ScriptedPipeline>();
        ScriptedPipeline* raw = pipeline.get();
        raw->onAddImages = [raw](const QStringList& paths, const import::ProcessingPipeline::Progress& progress) {
            raw->report = scanReport(paths);
            if (progress)
                progress(1.0f);
        };
        raw->script = {{1, {}}, {2, {}}, {4, {}},
                       {8, [](ScriptedPipeline& p) {
                            const auto& settings = p.record().settings;
                            QFile::remove(settings.orthomosaicPath);
                            QFile::copy(env("TILLORA_PROBE_ORTHO"), settings.orthomosaicPath);
                            fixtures::writeFloatGeoTiff(settings.dsmPath, 64, 48, 158.5f);
                            p.outputs = {settings.orthomosaicPath};
                            p.dsm = settings.dsmPath;
                        }},
                       {9, {}}};
        return std::unique_ptr<import::ProcessingPipeline>(std::move(pipeline));
    });
}

QString stateKey(ProjectState state)
{
    return QString::fromLatin1(QMetaEnum::fromType<ProjectState>().valueToKey(static_cast<int>(state)));
}

// Steps through the script one tick at a time; each step answers true when done.
class Driver : public QObject {
public:
    explicit Driver(QObject* parent) : QObject(parent)
    {
        timer.setInterval(100);
        connect(&timer, &QTimer::timeout, this, [this] { tick(); });
        timer.start();
    }

private:
    using Step = std::function<bool()>;

    void tick()
    {
        if (++ticks > tickLimit) {
            appendRecord(QStringLiteral("timeout|step %1").arg(index));
            finish(2);
            return;
        }
        while (index < steps.size()) {
            if (!steps[index]())
                return;
            ++index;
            waited = 0;
        }
    }
    void finish(int code)
    {
        timer.stop();
        finishProbe(code);
    }
    Project* project() const
    {
        auto current = ProjectService::instance()->currentProject();
        return current.get();
    }
    // A tool's first step: the project's first boundary ticked (handed over as the sidebar's tick
    // list hands it), and its first layer selected when none is.
    template <class Backend>
    void chooseBoundaryAndLayer(Backend& backend) const
    {
        Project* open = project();
        BoundaryLayer* boundaryLayer = open ? open->boundaryLayer() : nullptr;
        if (boundaryLayer && !boundaryLayer->boundaryItems().isEmpty()) {
            LayerItem* boundary = boundaryLayer->boundaryItems().first();
            backend.setCheckedItems({boundary});
            backend.setBoundaryGeometries({{static_cast<int>(boundary->geometry()->visualType()), boundary->id(),
                                            boundary->toFeatureGroup(false)}});
        }
        if (Project* p = project(); p && !p->selectedLayer())
            if (auto* layers = p->layersModel(); layers && layers->rowCount() > 0)
                p->setSelectedLayer(layers->index(0, 0).data(Qt::UserRole + 1).toUuid());
    }
    didar_adar::DidarAdarBackend* magicTool() const
    {
        Project* p = project();
        auto* service = p && p->customProperties()
                            ? qobject_cast<didar_adar::DidarAdarService*>(
                                  p->customProperties()->value(QStringLiteral("didarAdarService")).value<QObject*>())
                            : nullptr;
        return service ? service->didarAdarBackend() : nullptr;
    }
    plant_counting::PlantCountingBackend* plantCounting() const
    {
        Project* p = project();
        auto* service = p && p->customProperties()
                            ? qobject_cast<plant_counting::PlantCountingService*>(
                                  p->customProperties()->value(QStringLiteral("plantCountingService")).value<QObject*>())
                            : nullptr;
        return service ? service->plantCountingBackend() : nullptr;
    }
    QObject* processing() const
    {
        Project* p = project();
        return p && p->customProperties() ? p->customProperties()->value(QStringLiteral("processing")).value<QObject*>() : nullptr;
    }
    void grab(const QString& name)
    {
        const QString folder = env("TILLORA_SCREENSHOT_DIR");
        if (QQuickWindow* window = mainWindow(); window && !folder.isEmpty())
            window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    QString sidebar(const char* name) const
    {
        QQuickWindow* window = mainWindow();
        QQuickItem* frame = window ? findItem(window->contentItem(), QString::fromLatin1(name)) : nullptr;
        if (!frame)
            return QStringLiteral("none|0");
        QObject* controller = frame->property("controller").value<QObject*>();
        return (controller ? controller->property("sidebarContentPath").toString() : QStringLiteral("no controller"))
               + QLatin1Char('|') + QString::number(frame->isVisible() ? frame->width() : 0.0);
    }
    // The object name of the page a sidebar frame has loaded; "none" without page.
    QString pageName(const char* frameName) const
    {
        QQuickItem* frame = item(QString::fromLatin1(frameName));
        auto* page = frame ? frame->property("page").value<QQuickItem*>() : nullptr;
        return page ? page->objectName() : QStringLiteral("none");
    }
    QQuickItem* item(const QString& name) const
    {
        QQuickWindow* window = mainWindow();
        return window ? findItem(window->contentItem(), name) : nullptr;
    }
    // The open processing options dialog's object or item of that name.
    QObject* processingDialogObject(const QString& name) const
    {
        QQuickItem* loader = item(QStringLiteral("dialogLoader"));
        QObject* dialog = loader ? loader->property("item").value<QObject*>() : nullptr;
        if (!dialog || dialog->objectName() != QLatin1String("processingSettingsDialog"))
            return nullptr;
        return dialog->findChild<QObject*>(name);
    }
    QQuickItem* processingDialogItem(const QString& name) const
    {
        return qobject_cast<QQuickItem*>(processingDialogObject(name));
    }
    // A left click at the middle of the item, as the mouse gives it.
    static void clickCentre(QQuickWindow* window, QQuickItem* target)
    {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
    // Waits until the condition holds, at most `limit` ticks.
    bool until(const std::function<bool()>& condition, int limit, const QString& what)
    {
        if (condition())
            return true;
        if (++waited < limit)
            return false;
        appendRecord(QStringLiteral("failed|") + what);
        finish(3);
        return false;
    }

public:
    QList<Step> steps;
    QTimer timer;
    int index = 0;
    int ticks = 0;
    int waited = 0;
    int questionsAsked = 0;
    // What the plant counting opt-in switch showed along the walk.
    QString optInSeen;
    // What the processing options' GPU acceleration row showed before and after its first click.
    QString gpuSeen;
    std::shared_ptr<BusyStateHandle> blocking;
    // Five minutes; a real processing run may take an hour.
    const int tickLimit = qEnvironmentVariableIsSet("TILLORA_PROBE_REAL_PIPELINE") ? 36000 : 3000;

    // The index screens driven as a user does: the Indices button, ticks (TILLORA_PROBE_TICK) and
    // Generate on the generator page; then the calculator with a wrong formula and the formula
    // TILLORA_PROBE_FORMULA named TILLORA_PROBE_FORMULA_NAME, its preview and save.
    QObject* indexes() const
    {
        Project* p = project();
        return p && p->customProperties() ? p->customProperties()->value(QStringLiteral("indexes")).value<QObject*>() : nullptr;
    }
    QObject* backend(const char* name) const
    {
        QObject* service = indexes();
        return service ? service->property(name).value<QObject*>() : nullptr;
    }
    // name=path of every layer, in list order.
    QString layerFiles() const
    {
        Project* p = project();
        QStringList files;
        for (int row = 0; p && row < p->layersModel()->rowCount(); ++row) {
            AbstractLayer* layer = p->layersModel()->itemAt(row);
            files << layer->displayName() + QLatin1Char('=') + ApplicationPaths::projectsDataPath() + layer->fileName();
        }
        return files.join(QLatin1Char(';'));
    }
    // Presses a button of the page as a click does; false when it is missing or disabled.
    bool press(const QString& name)
    {
        QQuickItem* button = item(name);
        if (!button || !button->isEnabled() || !button->isVisible())
            return false;
        return QMetaObject::invokeMethod(button, "clicked");
    }
    // The first step of every script: the project view with the project's layer on the map.
    void waitForProjectView()
    {
        steps << [this] {
            return until([this] {
                QQuickItem* image = item(QStringLiteral("selectedLayerImage"));
                return project() && image && image->isVisible();
            }, 600, QStringLiteral("the project view never showed its layer"));
        };
    }
    // Presses the button, or records what failed and ends the run.
    bool pressOrFail(const QString& name, const QString& failure)
    {
        if (press(name))
            return true;
        appendRecord(QStringLiteral("failed|") + failure);
        finish(5);
        return false;
    }
    int layerCount() const { return project() ? project()->layersModel()->rowCount() : 0; }

    // Records the project's state, selected layer and layer files under `key` (and a screenshot),
    // then opens the calculator from the generator page as its button does.
    void recordLayersThenOpenCalculator(const QString& key)
    {
        steps << [this, key] {
            Project* p = project();
            appendRecord(key + QStringLiteral("|%1|%2|%3")
                                   .arg(stateKey(p->projectState()),
                                        p->selectedLayer() ? p->selectedLayer()->displayName() : QStringLiteral("none"),
                                        layerFiles()));
            grab(QStringLiteral("index_") + key);
            p->setProjectState(ProjectState::INDEX);
            return true;
        };
        steps << [this] {
            return until([this] { return item(QStringLiteral("openIndexCalculatorButton")) && backend("indexGeneratorBackend"); },
                         100, QStringLiteral("no generator page to open the calculator from"));
        };
        steps << [this] { return ++waited > 3; };
        steps << [this] {
            return pressOrFail(QStringLiteral("openIndexCalculatorButton"), QStringLiteral("the calculator could not be opened"));
        };
    }

    // A step that waits until the overlay's dialog loader holds no dialog.
    Step untilNoDialog(const QString& failure)
    {
        return [this, failure] {
            return until([this] {
                QQuickItem* loader = item(QStringLiteral("dialogLoader"));
                return loader && !loader->property("item").value<QObject*>();
            }, 100, failure);
        };
    }

    // The header's info button of a sidebar page, pressed twice: whether the page's info text was
    // hidden before, shown after the first press and hidden again after the second ("010").
    QString infoToggles(const QString& page, const QString& info)
    {
        QQuickItem* pageItem = item(page);
        QString seen;
        auto shown = [&] {
            QQuickItem* text = item(info);
            seen += text && text->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
        };
        shown();
        for (int i = 0; i < 2 && pageItem; ++i) {
            QJSValue press = pageItem->property("infoClicked").value<QJSValue>();
            if (press.isCallable())
                press.call();
            shown();
        }
        return seen;
    }

    void buildIndexScript()
    {
        waitForProjectView();
        steps << [this] { return ++waited > 10; };
        steps << [this] {
            QObject* toolbar = project()->customProperties()->value(QStringLiteral("toolbarController")).value<QObject*>();
            QMetaObject::invokeMethod(toolbar, "buttonClicked",
                                      Q_ARG(application::ProjectToolbarButtonId, application::ProjectToolbarButtonId::CREATE_INDICES));
            return true;
        };
        steps << [this] {
            return until([this] { return item(QStringLiteral("indexGeneratorPage")) && backend("indexGeneratorBackend"); }, 100,
                         QStringLiteral("no index generator page"));
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            auto* model = backend("indexGeneratorBackend")->property("availableIndicesModel").value<QAbstractItemModel*>();
            QStringList offered, ticked;
            for (int row = 0; model && row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, 0);
                offered << index.data(Qt::UserRole + 1).toString();
                if (index.data(Qt::UserRole + 2).toBool())
                    ticked << index.data(Qt::UserRole + 1).toString();
            }
            QQuickItem* sources = item(QStringLiteral("indexGeneratorSourceBox"));
            appendRecord(QStringLiteral("generator|%1|%2|%3|%4")
                             .arg(stateKey(project()->projectState()), offered.join(QLatin1Char(',')),
                                  ticked.join(QLatin1Char(',')),
                                  sources ? sources->property("displayText").toString() : QString()));
            appendRecord(QStringLiteral("generatorInfo|%1")
                             .arg(infoToggles(QStringLiteral("indexGeneratorPage"), QStringLiteral("indexGeneratorInfo"))));
            grab(QStringLiteral("index_generator"));
            // The indices named by TILLORA_PROBE_TICK ticked beside the preset, as a tick on a box does.
            for (const QString& name : env("TILLORA_PROBE_TICK").split(QLatin1Char(','), Qt::SkipEmptyParts))
                if (QQuickItem* box = item(QStringLiteral("indexCheck_") + name)) {
                    box->setProperty("checked", true);
                    QMetaObject::invokeMethod(box, "toggled");
                }
            return true;
        };
        steps << [this] { return ++waited > 3; };
        steps << [this] {
            baseLayers = layerCount();
            QObject* available = backend("indexGeneratorBackend")->property("availableIndicesModel").value<QObject*>();
            ticked = available ? available->property("numberOfCheckedItems").toInt() : 0;
            grab(QStringLiteral("index_generator_ticked"));
            appendRecord(QStringLiteral("generate|%1").arg(item(QStringLiteral("generateIndicesButton"))
                                                              ? item(QStringLiteral("generateIndicesButton"))->property("text").toString()
                                                              : QString()));
            return pressOrFail(QStringLiteral("generateIndicesButton"), QStringLiteral("Generate could not be pressed"));
        };
        steps << [this] {
            return until([this] {
                return layerCount() == baseLayers + ticked && project()->projectState() == ProjectState::DEFAULT
                       && !backend("indexGeneratorBackend");
            }, 1200, QStringLiteral("the generator made no layers"));
        };
        steps << [this] { return ++waited > 15; };
        recordLayersThenOpenCalculator(QStringLiteral("generated"));
        steps << [this] {
            return until([this] { return item(QStringLiteral("indexCalculatorPage")) && backend("indexCalculatorBackend"); }, 100,
                         QStringLiteral("no index calculator page"));
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            appendRecord(QStringLiteral("calculatorInfo|%1")
                             .arg(infoToggles(QStringLiteral("indexCalculatorPage"), QStringLiteral("indexCalculatorInfo"))));
            // The orthomosaic as the source, chosen in the source list.
            QQuickItem* box = item(QStringLiteral("indexCalculatorSourceBox"));
            auto* model = backend("indexCalculatorBackend")->property("sourceLayersModel").value<QAbstractItemModel*>();
            int row = -1;
            for (int r = 0; model && r < model->rowCount(); ++r)
                if (model->index(r, 0).data(model->roleNames().key("displayName")).toString() == QLatin1String("Orthomosaic"))
                    row = r;
            if (box && row >= 0)
                QMetaObject::invokeMethod(box, "activated", Q_ARG(int, row));
            return true;
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            // A formula with a missing operand: the page shows the validator's message.
            QQuickItem* area = item(QStringLiteral("indexFormulaArea"));
            if (area)
                area->setProperty("text", QStringLiteral("(green - red) / (green + )"));
            return true;
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            QObject* calculator = backend("indexCalculatorBackend");
            QStringList bands;
            for (const QVariant& band : calculator->property("bandNames").toList())
                bands << band.toString();
            QQuickItem* message = item(QStringLiteral("indexFormulaError"));
            QQuickItem* preview = item(QStringLiteral("previewIndexButton"));
            appendRecord(QStringLiteral("invalid|%1|%2|%3|%4|%5")
                             .arg(bands.join(QLatin1Char(',')), message && message->isVisible() ? message->property("text").toString() : QString())
                             .arg(calculator->property("formulaErrorPosition").toInt())
                             .arg(preview && preview->isEnabled())
                             .arg(calculator->property("formula").toString()));
            grab(QStringLiteral("index_calculator_invalid"));
            // A formula longer than the panel is wide, typed with the keys, wrong near its end.
            if (!clickItem(QStringLiteral("indexFormulaArea")))
                return true;
            QTest::keyClick(mainWindow(), Qt::Key_A, Qt::ControlModifier);
            typeKeys(QStringLiteral("(green - red) / (green + red) * (green - red) / (green + red) * (green - red) / (green + red) * )"));
            return true;
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            // The echo under the message: "<the caret's character is the one the message names>|
            // <the echo fits the panel>".
            QObject* calculator = backend("indexCalculatorBackend");
            QQuickItem* marker = item(QStringLiteral("indexFormulaMarker"));
            const QString formula = calculator->property("formula").toString();
            const int position = calculator->property("formulaErrorPosition").toInt();
            const QStringList lines = marker && marker->isVisible() ? marker->property("text").toString().split(QLatin1Char('\n'))
                                                                    : QStringList();
            const int caret = lines.size() == 2 ? lines[1].indexOf(QLatin1Char('^')) : -1;
            appendRecord(QStringLiteral("longInvalid|%1|%2|%3")
                             .arg(formula.size())
                             .arg(caret >= 0 && position >= 0 && caret < lines[0].size() && position < formula.size()
                                  && lines[0].at(caret) == formula.at(position))
                             .arg(marker && marker->property("implicitWidth").toDouble() <= marker->width() + 0.5));
            grab(QStringLiteral("index_calculator_long_invalid"));
            item(QStringLiteral("indexFormulaArea"))->setProperty("text", env("TILLORA_PROBE_FORMULA"));
            QQuickItem* name = item(QStringLiteral("indexNameField"));
            name->setProperty("text", env("TILLORA_PROBE_FORMULA_NAME"));
            QMetaObject::invokeMethod(name, "textEdited");
            return true;
        };
        steps << [this] {
            return until([this] {
                QQuickItem* preview = item(QStringLiteral("previewIndexButton"));
                return preview && preview->isEnabled();
            }, 50, QStringLiteral("the right formula was not accepted"));
        };
        steps << [this] {
            press(QStringLiteral("previewIndexButton"));
            return true;
        };
        steps << [this] {
            return until([this] {
                QObject* calculator = backend("indexCalculatorBackend");
                QQuickItem* shown = item(QStringLiteral("indexPreviewImage"));
                return calculator && calculator->property("previewedFormula").toBool() && shown && shown->isVisible();
            }, 600, QStringLiteral("the preview never showed"));
        };
        steps << [this] { return ++waited > 15; };
        steps << [this] {
            QQuickItem* shown = item(QStringLiteral("indexPreviewImage"));
            QQuickItem* legend = item(QStringLiteral("indexPreviewLegend"));
            QQuickItem* save = item(QStringLiteral("saveIndexButton"));
            QQuickItem* map = item(QStringLiteral("projectMap"));
            QStringList corners;
            if (shown && map) {
                const QRectF box = shown->mapRectToScene(shown->childrenRect());
                corners << QString::number(qRound(box.x())) << QString::number(qRound(box.y()))
                        << QString::number(qRound(box.width())) << QString::number(qRound(box.height()));
            }
            QQuickItem* nameLabel = item(QStringLiteral("indexNameLabel"));
            appendRecord(QStringLiteral("preview|%1|%2|%3|%4|%5|%6")
                             .arg(shown && shown->isVisible())
                             .arg(legend && legend->isVisible())
                             .arg(save && save->isEnabled())
                             .arg(corners.join(QLatin1Char(',')),
                                  save ? save->property("text").toString() : QString(),
                                  nameLabel ? nameLabel->property("text").toString() : QString()));
            grab(QStringLiteral("index_calculator_preview"));
            baseLayers = layerCount();
            press(QStringLiteral("saveIndexButton"));
            return true;
        };
        steps << [this] {
            return until([this] { return layerCount() == baseLayers + 1 && !backend("indexCalculatorBackend"); }, 1200,
                         QStringLiteral("the custom index was not saved"));
        };
        steps << [this] { return ++waited > 15; };
        // The calculator again: the saved formula is stored and loads with a click.
        recordLayersThenOpenCalculator(QStringLiteral("saved"));
        steps << [this] {
            return until([this] { return item(QStringLiteral("storedFormula_") + env("TILLORA_PROBE_FORMULA_NAME")) != nullptr; }, 100,
                         QStringLiteral("the saved formula is not offered"));
        };
        steps << [this] {
            press(QStringLiteral("storedFormula_") + env("TILLORA_PROBE_FORMULA_NAME"));
            return true;
        };
        steps << [this] { return ++waited > 3; };
        steps << [this] {
            QObject* calculator = backend("indexCalculatorBackend");
            QQuickItem* area = item(QStringLiteral("indexFormulaArea"));
            QQuickItem* name = item(QStringLiteral("indexNameField"));
            appendRecord(QStringLiteral("loaded|%1|%2|%3")
                             .arg(calculator->property("indexName").toString(), calculator->property("formula").toString(),
                                  area ? area->property("text").toString() + QLatin1Char('/') + name->property("text").toString()
                                       : QString()));
            grab(QStringLiteral("index_calculator_stored"));
            // The first key clears the formula.
            press(QStringLiteral("clearFormulaKey"));
            return true;
        };
        steps << [this] { return ++waited > 3; };
        steps << [this] {
            QQuickItem* area = item(QStringLiteral("indexFormulaArea"));
            appendRecord(QStringLiteral("cleared|%1|%2")
                             .arg(backend("indexCalculatorBackend")->property("formula").toString(),
                                  area ? area->property("text").toString() : QStringLiteral("none")));
            finish(0);
            return false;
        };
    }
    int baseLayers = 0;
    int ticked = 0;

    // The basemap tool driven as a user does: both boundaries ticked and the buffer switched on in
    // its sidebar (the capture outline drawn on the map), then "Create layer"; the new layer's
    // properties are recorded once the tool has been left.
    QObject* basemapController() const
    {
        QQuickItem* page = item(QStringLiteral("basemapLayerSidebar"));
        return page ? page->property("controller").value<QObject*>() : nullptr;
    }
    QObject* basemapLayer() const
    {
        Project* p = project();
        for (int row = 0; p && row < p->layersModel()->rowCount(); ++row)
            if (AbstractLayer* layer = p->layersModel()->itemAt(row); layer && layer->inherits("BasemapLayer"))
                return layer;
        return nullptr;
    }
    // name|source|borderVisible|options|border outlines|border area|file of the basemap layer.
    QString basemapLayerRecord() const
    {
        QObject* layer = basemapLayer();
        if (!layer)
            return QStringLiteral("none");
        auto* border = layer->property("boundaryGeometryItem").value<QObject*>();
        const QJsonDocument options(layer->property("options").toJsonObject());
        return QStringList{layer->property("displayName").toString(), layer->property("source").toString(),
                           layer->property("borderVisible").toBool() ? QStringLiteral("1") : QStringLiteral("0"),
                           QString::fromUtf8(options.toJson(QJsonDocument::Compact)),
                           border ? border->property("polygonsCount").toString() : QStringLiteral("-1"),
                           border ? QString::number(border->property("sizeInMetric").toDouble(), 'f', 1) : QStringLiteral("-1"),
                           ApplicationPaths::projectsDataPath() + layer->property("fileName").toString()}
            .join(QLatin1Char('|'));
    }
    // The whole layer on screen: the map one zoom level out from where it centred the layer.
    void zoomOut()
    {
        QQuickItem* map = item(QStringLiteral("projectMap"));
        if (!map || !project() || zoomedOut)
            return;
        project()->mapService()->moveMapToCoordinateWithZoom(application::MapPosition::LEFT,
                                                             map->property("center").value<QGeoCoordinate>(),
                                                             map->property("zoomLevel").toReal() - 1.0);
        zoomedOut = true;
    }
    bool zoomedOut = false;
    void tick(const QString& name)
    {
        if (QQuickItem* box = item(name)) {
            box->setProperty("checked", true);
            QMetaObject::invokeMethod(box, "toggled");
        }
    }

    // The satellite import driven from its panel against the satellite-data service named by the
    // settings: a standard date bought and imported at once, a high-resolution date ordered after
    // the usage terms and imported from the orders list once the service has it ready, and a
    // boundary too large for satellite imagery drawn from the panel.
    QObject* satellite() const
    {
        QQuickItem* panel = item(QStringLiteral("satelliteBottomPanel"));
        return panel ? panel->property("controller").value<QObject*>() : nullptr;
    }
    QAbstractItemModel* satelliteModel() const
    {
        QObject* controller = satellite();
        return controller ? qobject_cast<QAbstractItemModel*>(controller->property("satelliteData").value<QObject*>()) : nullptr;
    }
    bool satelliteListed() const
    {
        QAbstractItemModel* model = satelliteModel();
        return model && model->rowCount() > 0 && !model->property("searchInProgress").toBool();
    }
    // An open dialog (a popup) or any object of the window by name.
    QObject* shown(const QString& name) const
    {
        QQuickWindow* window = mainWindow();
        if (!window)
            return nullptr;
        for (QObject* found : window->findChildren<QObject*>(name))
            if (found->property("visible").toBool())
                return found;
        return nullptr;
    }
    QString shownText(const QString& name) const
    {
        QObject* found = shown(name);
        return found ? found->property("text").toString().simplified() : QString();
    }
    // The drawn preview's corners on the screen and the map coordinates under them, with the size
    // of one screen pixel there; the displayed file is copied beside the record.
    void recordPreviewPlacement()
    {
        QQuickItem* image = item(QStringLiteral("satellitePreviewMapImage"));
        QQuickItem* source = image ? image->property("sourceItem").value<QQuickItem*>() : nullptr;
        QQuickItem* overlay = item(QStringLiteral("KwSatelliteMapOverlay"));
        QObject* map = overlay ? overlay->property("map").value<QObject*>() : nullptr;
        QAbstractItemModel* model = satelliteModel();
        if (!source || !map || !model) {
            appendRecord(QStringLiteral("satellitePlacement|none"));
            return;
        }
        const QString displayed = model->property("overlayImagePath").toString();
        const QString copy = QFileInfo(env("TILLORA_PROBE_RECORD")).absolutePath() + QStringLiteral("/preview.tif");
        QFile::remove(copy);
        QFile::copy(displayed, copy);
        QStringList corners;
        const auto* mapItem = qobject_cast<QQuickItem*>(map);
        for (const QPointF local : {QPointF(0, 0), QPointF(source->width(), 0), QPointF(source->width(), source->height()),
                                    QPointF(0, source->height())}) {
            const QPointF screen = source->mapToItem(mapItem, local);
            QGeoCoordinate at, beside;
            QMetaObject::invokeMethod(map, "toCoordinate", Q_RETURN_ARG(QGeoCoordinate, at), Q_ARG(QPointF, screen), Q_ARG(bool, false));
            QMetaObject::invokeMethod(map, "toCoordinate", Q_RETURN_ARG(QGeoCoordinate, beside),
                                      Q_ARG(QPointF, screen + QPointF(1, 1)), Q_ARG(bool, false));
            corners << QStringLiteral("%1,%2,%3,%4,%5,%6")
                           .arg(screen.x(), 0, 'f', 2).arg(screen.y(), 0, 'f', 2)
                           .arg(at.latitude(), 0, 'f', 9).arg(at.longitude(), 0, 'f', 9)
                           .arg(std::abs(beside.latitude() - at.latitude()), 0, 'g', 6)
                           .arg(std::abs(beside.longitude() - at.longitude()), 0, 'g', 6);
        }
        appendRecord(QStringLiteral("satellitePlacement|") + copy + QLatin1Char('|') + corners.join(QLatin1Char(';')));
    }
    void invokeOn(const QString& name, const char* method)
    {
        if (QObject* target = shown(name))
            QMetaObject::invokeMethod(target, method);
    }
    // Answers the notification window (the first sign-in's note on projects and accounts) with its
    // last button.
    void dismissNotification() const
    {
        QQuickWindow* window = mainWindow();
        QQmlContext* context = window ? QQmlEngine::contextForObject(window) : nullptr;
        QObject* manager = context ? context->contextProperty(QStringLiteral("AppManager")).value<QObject*>() : nullptr;
        QObject* backend = manager ? manager->property("notificationWindowBackend").value<QObject*>() : nullptr;
        if (!backend || !backend->property("visible").toBool())
            return;
        const auto buttons = backend->property("buttons").value<QList<QObject*>>();
        if (!buttons.isEmpty())
            QMetaObject::invokeMethod(backend, "clicked",
                                      Q_ARG(notification::Option, buttons.last()->property("option").value<notification::Option>()));
    }
    void buildSatelliteScript()
    {
        waitForProjectView();
        steps << [this] {
            dismissNotification();
            return ++waited > 20;
        };
        steps << [this] { return pressOrFail(QStringLiteral("layersSatelliteButton"), QStringLiteral("no Satellite button")); };
        steps << [this] { return until([this] { return satellite() != nullptr; }, 200, QStringLiteral("no satellite panel")); };
        steps << [this] {
            QMetaObject::invokeMethod(item(QStringLiteral("boundarySelector")), "activated", Q_ARG(int, 0));
            return true;
        };
        // The lowest-cloud day comes selected, its preview on the map with its caption, and its cost.
        steps << [this] {
            return until([this] {
                QQuickItem* image = item(QStringLiteral("satellitePreviewMapImage"));
                return satelliteListed() && image && image->isVisible() && item(QStringLiteral("satelliteImageCaption"))
                       && shownText(QStringLiteral("costBadge")).startsWith(QLatin1String("8"));
            }, 900, QStringLiteral("no standard preview on the map with its cost"));
        };
        steps << [this] { return ++waited > 10; };
        steps << [this] {
            QAbstractItemModel* model = satelliteModel();
            appendRecord(QStringLiteral("satelliteStandard|%1|%2|%3|%4|%5")
                             .arg(model->rowCount())
                             .arg(model->property("selectedDates").toStringList().join(QLatin1Char(',')))
                             .arg(item(QStringLiteral("satelliteImageCaption"))->property("labelText").toString())
                             .arg(shownText(QStringLiteral("costBadge")), shownText(QStringLiteral("balanceBadge"))));
            recordPreviewPlacement();
            int outlines = 0;
            std::function<void(QQuickItem*)> count = [&](QQuickItem* at) {
                if (at->objectName() == QLatin1String("satelliteBoundaryOutline") && at->isVisible())
                    ++outlines;
                for (QQuickItem* child : at->childItems())
                    count(child);
            };
            if (QQuickWindow* window = mainWindow())
                count(window->contentItem());
            QObject* boundary = satelliteModel() ? satelliteModel()->property("boundary").value<QObject*>() : nullptr;
            appendRecord(QStringLiteral("satelliteOutlines|%1|%2").arg(outlines).arg(boundary ? 1 : 0));
            grab(QStringLiteral("satellite_standard"));
            return true;
        };
        // In windows 1366 and 1024 wide the map's zoom buttons and scale bar stay clear of the
        // panel's "Create layers": how many of the two meet it at each size.
        for (const QSize size : {QSize(1366, 768), QSize(1024, 768)}) {
            steps << [this, size] {
                if (QQuickWindow* window = mainWindow())
                    window->resize(size);
                return true;
            };
            steps << [this] { return ++waited > 10; };
            steps << [this, size] {
                const auto onScene = [](QQuickItem* at) { return QRectF(at->mapToScene(QPointF(0, 0)), at->size()); };
                QQuickItem* create = item(QStringLiteral("createLayersButton"));
                int meeting = 0;
                for (const char* name : {"mapNavigation", "mapScaleBar"})
                    if (QQuickItem* control = item(QString::fromLatin1(name)); control && create)
                        meeting += onScene(control).intersects(onScene(create)) ? 1 : 0;
                QQuickWindow* window = mainWindow();
                appendRecord(QStringLiteral("satelliteMapControls%1|%2x%3|%4|%5")
                                 .arg(size.width())
                                 .arg(window ? window->width() : 0)
                                 .arg(window ? window->height() : 0)
                                 .arg(create ? 1 : 0)
                                 .arg(meeting));
                grab(QStringLiteral("satellite_standard_%1").arg(size.width()));
                return true;
            };
        }
        steps << [this] { return pressOrFail(QStringLiteral("createLayersButton"), QStringLiteral("Create layers could not be pressed")); };
        steps << [this] { return until([this] { return shown(QStringLiteral("dataPurchaseDialog")) != nullptr; }, 100, QStringLiteral("no purchase dialog")); };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            appendRecord(QStringLiteral("satelliteStandardDialog|%1|%2|%3").arg(shownText(QStringLiteral("multispectralLayers")),
                                                                               shownText(QStringLiteral("dialogCost")),
                                                                               shownText(QStringLiteral("dialogNewBalance"))));
            grab(QStringLiteral("satellite_purchase_standard"));
            layersBefore = layerCount();
            invokeOn(QStringLiteral("purchaseButtons"), "rightButtonClicked");
            return true;
        };
        // Resolved at once: downloaded, imported, back in the default workspace with the new layer.
        steps << [this] {
            return until([this] { return project()->projectState() == ProjectState::DEFAULT && layerCount() > layersBefore; }, 1800,
                         QStringLiteral("the standard purchase was not imported"));
        };
        steps << [this] { return ++waited > 10; };
        steps << [this] {
            Project* p = project();
            appendRecord(QStringLiteral("satelliteStandardBought|%1|%2|%3").arg(stateKey(p->projectState()),
                p->selectedLayer() ? p->selectedLayer()->displayName() : QStringLiteral("none")).arg(layerCount() - layersBefore));
            grab(QStringLiteral("satellite_standard_imported"));
            return true;
        };

        // High resolution: the terms first, then the purchase; the order waits at the service.
        steps << [this] { return pressOrFail(QStringLiteral("layersSatelliteButton"), QStringLiteral("no Satellite button")); };
        steps << [this] { return until([this] { return satellite() != nullptr && item(QStringLiteral("highResolutionButton")); }, 200, QStringLiteral("no satellite panel again")); };
        // The standard list comes back with its default day: cleared first, so that the change of
        // resolution has nothing to discard.
        steps << [this] {
            if (satellite()->property("boundaryState").toInt() != 3)
                QMetaObject::invokeMethod(item(QStringLiteral("boundarySelector")), "activated", Q_ARG(int, 0));
            return true;
        };
        steps << [this] { return until([this] { return satelliteListed(); }, 900, QStringLiteral("no standard list on re-entry")); };
        steps << [this] {
            QAbstractItemModel* model = satelliteModel();
            while (!model->property("selectedDates").toStringList().isEmpty())
                QMetaObject::invokeMethod(model, "removeSelected", Q_ARG(int, 0));
            return true;
        };
        steps << [this] { return pressOrFail(QStringLiteral("highResolutionButton"), QStringLiteral("no high-resolution toggle")); };
        steps << [this] {
            return until([this] { return satellite()->property("resolutionConfirmed").toBool() && satelliteModel()
                                         && satelliteModel()->inherits("kwsatellite::models::HDPreviewModel"); }, 300,
                         QStringLiteral("no high-resolution model"));
        };
        steps << [this] {
            if (satellite()->property("boundaryState").toInt() != 3)
                QMetaObject::invokeMethod(item(QStringLiteral("boundarySelector")), "activated", Q_ARG(int, 0));
            return true;
        };
        steps << [this] {
            return until([this] { return satelliteListed() && satelliteModel()->inherits("kwsatellite::models::HDPreviewModel")
                                         && !satelliteModel()->property("selectedDates").toStringList().isEmpty(); }, 900,
                         QStringLiteral("no high-resolution acquisitions"));
        };
        steps << [this] { return ++waited > 10; };
        steps << [this] {
            appendRecord(QStringLiteral("satelliteHigh|%1|%2").arg(satelliteModel()->rowCount())
                             .arg(satelliteModel()->property("selectedDates").toStringList().join(QLatin1Char(','))));
            grab(QStringLiteral("satellite_high_resolution"));
            return pressOrFail(QStringLiteral("createLayersButton"), QStringLiteral("Create layers could not be pressed"));
        };
        steps << [this] { return until([this] { return shown(QStringLiteral("usageTermsDialog")) != nullptr; }, 100, QStringLiteral("no usage terms")); };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            grab(QStringLiteral("satellite_usage_terms"));
            invokeOn(QStringLiteral("usageTermsButtons"), "rightButtonClicked");
            return true;
        };
        steps << [this] { return until([this] { return shown(QStringLiteral("dataPurchaseDialog")) != nullptr; }, 100, QStringLiteral("no purchase dialog after the terms")); };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            appendRecord(QStringLiteral("satelliteHighDialog|%1").arg(shown(QStringLiteral("mailNotice")) ? 1 : 0));
            grab(QStringLiteral("satellite_purchase_high_resolution"));
            invokeOn(QStringLiteral("purchaseButtons"), "rightButtonClicked");
            return true;
        };
        steps << [this] {
            return until([this] { return project()->projectState() == ProjectState::DEFAULT; }, 600,
                         QStringLiteral("the high-resolution order did not go out"));
        };
        steps << [this] {
            appendRecord(QStringLiteral("hdOrdered|%1").arg(layerCount()));
            layersBefore = layerCount();
            return true;
        };
        // The service resolves the order at a later poll: the orders list offers "Download all".
        steps << [this] {
            return until([this] { QQuickItem* button = item(QStringLiteral("downloadAllButton"));
                                  return button && button->isVisible() && button->isEnabled(); }, 1200,
                         QStringLiteral("the orders list never offered Download all"));
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            grab(QStringLiteral("satellite_orders"));
            return pressOrFail(QStringLiteral("downloadAllButton"), QStringLiteral("Download all could not be pressed"));
        };
        steps << [this] {
            return until([this] { return layerCount() > layersBefore && project()->projectState() == ProjectState::DEFAULT; }, 1800,
                         QStringLiteral("the high-resolution order was not imported"));
        };
        steps << [this] { return ++waited > 10; };
        steps << [this] {
            Project* p = project();
            appendRecord(QStringLiteral("hdImported|%1|%2").arg(layerCount() - layersBefore)
                             .arg(p->selectedLayer() ? p->selectedLayer()->displayName() : QStringLiteral("none")));
            return true;
        };

        // A boundary drawn from the panel, too large for satellite imagery: its status message,
        // and back to the panel when the drawing ends.
        steps << [this] { return pressOrFail(QStringLiteral("layersSatelliteButton"), QStringLiteral("no Satellite button")); };
        steps << [this] { return until([this] { return satellite() != nullptr && item(QStringLiteral("createBoundaryButton")); }, 200, QStringLiteral("no panel for drawing")); };
        steps << [this] { return pressOrFail(QStringLiteral("createBoundaryButton"), QStringLiteral("Create new could not be pressed")); };
        steps << [this] {
            return until([this] { return project()->projectState() == ProjectState::BOUNDARY && project()->boundaryBackend(); }, 100,
                         QStringLiteral("drawing did not start"));
        };
        steps << [this] {
            // About 12 km square (144 km2) near the field: beyond both resolutions' limits.
            BoundaryBackend* backend = project()->boundaryBackend();
            const double lat = env("TILLORA_PROBE_DRAW_LAT").toDouble(), lon = env("TILLORA_PROBE_DRAW_LON").toDouble();
            const double dLat = 12000.0 / 111320.0, dLon = 12000.0 / (111320.0 * std::cos(lat * M_PI / 180.0));
            backend->addBoundaryGeometry(QGeoCoordinate(lat + dLat, lon));
            if (EditableGeometryItem* shape = backend->editableBoundary() ? backend->editableBoundary()->geometry() : nullptr) {
                shape->addPoint(1, QGeoCoordinate(lat + dLat, lon + dLon));
                shape->addPoint(2, QGeoCoordinate(lat, lon + dLon));
                shape->addPoint(3, QGeoCoordinate(lat, lon));
            }
            return true;
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            auto* service = kwsatellite::services::SatelliteService::instance();
            BoundaryBackend* backend = project()->boundaryBackend();
            EditableGeometryItem* shape = backend && backend->editableBoundary() ? backend->editableBoundary()->geometry() : nullptr;
            appendRecord(QStringLiteral("satelliteDrawing|%1|%2|%3|%4")
                             .arg(service->hasBoundaryCreationMode() ? 1 : 0)
                             .arg(service->hasBoundaryCreationMode() ? static_cast<int>(kwsatellite::services::BoundaryCreationModeProbe::statusMessageCode(kwsatellite::services::SatelliteServiceProbe::boundaryCreationMode(*service))) : -1)
                             .arg(shape ? shape->sizeInMetric() : -1.0, 0, 'f', 0)
                             .arg(shape ? (EditableGeometryItemTestAccess::areaSizeValid(*shape) ? 1 : 0) : -1));
            return true;
        };
        steps << [this] {
            return until([this] { QObject* status = AppStatusBackend(); return status && status->property("visible").toBool(); }, 100,
                         QStringLiteral("no status message for the large boundary"));
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            QObject* backend = AppStatusBackend();
            // The panel over the map, as drawn: its icon says the kind of message.
            QQuickItem* icon = item(QStringLiteral("statusMessageIcon"));
            appendRecord(QStringLiteral("satelliteDrawn|%1|%2|%3|%4").arg(stateKey(project()->projectState()), backend ? backend->property("title").toString().simplified() : QString(),
                                                                      backend ? backend->property("message").toString().simplified() : QString(),
                                                                      icon && icon->isVisible() ? icon->property("source").toUrl().toString() : QString()));
            grab(QStringLiteral("satellite_boundary_too_large"));
            emit project()->boundaryBackend()->editingFinished();
            return true;
        };
        steps << [this] {
            return until([this] { return project()->projectState() == ProjectState::SATELLITE_IMPORT; }, 100,
                         QStringLiteral("not back in the satellite panel"));
        };
        steps << [this] {
            appendRecord(QStringLiteral("satelliteAfterDrawing|%1").arg(stateKey(project()->projectState())));
            finish(0);
            return false;
        };
    }
    QObject* AppStatusBackend() const
    {
        QQuickWindow* window = mainWindow();
        QQmlContext* context = window ? QQmlEngine::contextForObject(window) : nullptr;
        QObject* manager = context ? context->contextProperty(QStringLiteral("AppManager")).value<QObject*>() : nullptr;
        return manager ? manager->property("statusMessageWindowBackend").value<QObject*>() : nullptr;
    }
    int layersBefore = 0;

    void buildBasemapScript()
    {
        waitForProjectView();
        steps << [this] {
            project()->setProjectState(ProjectState::BASEMAP_LAYER);
            return true;
        };
        steps << [this] {
            return until([this] { return item(QStringLiteral("basemapBoundaryCheck_1")) && basemapController(); }, 100,
                         QStringLiteral("no basemap sidebar with two boundaries"));
        };
        steps << [this] { return ++waited > 3; };
        steps << [this] {
            tick(QStringLiteral("basemapBoundaryCheck_0"));
            tick(QStringLiteral("basemapBoundaryCheck_1"));
            tick(QStringLiteral("basemapAddBufferSwitch"));
            return true;
        };
        steps << [this] { return ++waited > 10; };
        steps << [this] {
            QObject* controller = basemapController();
            auto* preview = controller->property("bufferPreviewGeometry").value<QObject*>();
            QQuickItem* outline = item(QStringLiteral("basemapBufferPreviewOutline"));
            QQuickItem* create = item(QStringLiteral("basemapCreateLayerButton"));
            // The rows as the sidebar shows them: name and tick.
            QStringList rows;
            for (int row = 0; QQuickItem* box = item(QStringLiteral("basemapBoundaryCheck_%1").arg(row)); ++row)
                rows << box->property("text").toString() + (box->property("checked").toBool() ? "+" : "-");
            appendRecord(QStringLiteral("basemapList|") + rows.join(QLatin1Char(',')));
            appendRecord(QStringLiteral("basemapPreview|%1|%2|%3|%4|%5")
                             .arg(controller->property("addBuffer").toBool() ? 1 : 0)
                             .arg(preview ? preview->property("sizeInMetric").toDouble() : -1.0, 0, 'f', 1)
                             .arg(outline && outline->isVisible() ? 1 : 0)
                             .arg(create && create->isEnabled() ? 1 : 0)
                             .arg(stateKey(project()->projectState())));
            grab(QStringLiteral("basemap_sidebar"));
            return true;
        };
        steps << [this] {
            return pressOrFail(QStringLiteral("basemapCreateLayerButton"), QStringLiteral("Create layer could not be pressed"));
        };
        // The capture and import run; the tool is left when the layer is added.
        steps << [this] {
            return until([this] { return basemapLayer() && project()->projectState() == ProjectState::DEFAULT; }, 1200,
                         QStringLiteral("no basemap layer was created"));
        };
        steps << [this] { return ++waited > 15; };
        steps << [this] {
            appendRecord(QStringLiteral("basemapCreated|%1|%2").arg(stateKey(project()->projectState()), basemapLayerRecord()));
            grab(QStringLiteral("basemap_created"));
            finish(0);
            return false;
        };
    }

    // The project opened again in a new run: its basemap layer is rebuilt from storage with its
    // options and border, and shown on the map alone (the map's own basemap switched off).
    // The export screens in the window: the export menu, each export page of the right sidebar
    // (screenshots) and an export from each, its destination handed over as its dialog does, into
    // folders below TILLORA_PROBE_EXPORTS; the files written are recorded for the test to check.
    QString exportFolder(const QString& name) const { return env("TILLORA_PROBE_EXPORTS") + QLatin1Char('/') + name; }
    static QString filesBelow(const QString& folder)
    {
        QStringList files;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(folder).relativeFilePath(it.next());
        files.sort();
        return files.join(QLatin1Char(','));
    }
    bool busy() const
    {
        QQmlContext* context = QQmlEngine::contextForObject(mainWindow());
        QObject* manager = context ? context->contextProperty(QStringLiteral("AppManager")).value<QObject*>() : nullptr;
        auto* controller = manager ? qobject_cast<BusyStateController*>(manager->property("busyStateController").value<QObject*>()) : nullptr;
        return controller && controller->isBusy();
    }
    QObject* pageObject(const QString& page, const QString& name) const
    {
        QQuickItem* root = item(page);
        return root ? root->findChild<QObject*>(name) : nullptr;
    }
    // The export state (through the toolbar's Export button when needed), then the page of the
    // right sidebar, shown and grabbed.
    void openExportPage(application::SidebarContent content, const QString& page, const QString& shot)
    {
        steps << [this] {
            if (project()->projectState() != ProjectState::EXPORT) {
                QObject* toolbar = project()->customProperties()->value(QStringLiteral("toolbarController")).value<QObject*>();
                QMetaObject::invokeMethod(toolbar, "buttonClicked",
                                          Q_ARG(application::ProjectToolbarButtonId, application::ProjectToolbarButtonId::EXPORT));
            }
            return true;
        };
        steps << [this] {
            return until([this] { return item(QStringLiteral("exportMenuPage")) || project()->projectState() == ProjectState::EXPORT; },
                         100, QStringLiteral("the export state was not reached"));
        };
        steps << [this, content] {
            QQuickItem* frame = item(QStringLiteral("rightSidebar"));
            QObject* controller = frame ? frame->property("controller").value<QObject*>() : nullptr;
            return controller && QMetaObject::invokeMethod(controller, "setSidebarContent", Q_ARG(application::SidebarContent, content));
        };
        steps << [this, page] {
            return until([this, page] {
                QQuickItem* shown = item(page);
                return shown && shown->isVisible() && !busy();
            }, 300, QStringLiteral("the page %1 never showed").arg(page));
        };
        steps << [this] { return ++waited > 10; };
        steps << [this, page, shot] {
            appendRecord(QStringLiteral("page|%1|%2").arg(page, sidebar("rightSidebar")));
            grab(shot);
            return true;
        };
    }
    // Hands the destination over as the named dialog of the page does once accepted (its
    // `chosen` signal: the platform dialog itself is not driven).
    bool choose(const QString& page, const QString& dialogName, const QUrl& destination, const char*)
    {
        return until([&] {
            QObject* dialog = pageObject(page, dialogName);
            return dialog && QMetaObject::invokeMethod(dialog, "chosen", Q_ARG(QUrl, destination));
        }, 30, QStringLiteral("no %1 on %2").arg(dialogName, page));
    }
    // Waits until the export wrote into the folder and the work is over; records the files.
    void recordExport(const QString& key, const QString& folder)
    {
        steps << [this, key, folder] {
            if (waited == 600)
                grab(QStringLiteral("export_") + key + QStringLiteral("_waiting"));
            return until([this, folder] { return !filesBelow(folder).isEmpty() && !busy(); }, 700,
                         QStringLiteral("the %1 export ended without files (state %2, busy %3, files %4)")
                             .arg(key, stateKey(project()->projectState())).arg(busy()).arg(filesBelow(folder)));
        };
        steps << [this] { return ++waited > 10; };
        steps << [this, key, folder] {
            appendRecord(QStringLiteral("%1|%2|%3|%4").arg(key, stateKey(project()->projectState()), filesBelow(folder))
                             .arg(opened.size()));
            // A notice the window shows of the finished export (none: the folder opening says it).
            QQuickItem* notice = item(QStringLiteral("noticeText"));
            appendRecord(key + QStringLiteral("Notice|")
                         + (notice && notice->isVisible() ? notice->property("text").toString() : QStringLiteral("none")));
            // The folder last handed to the system's file browser.
            appendRecord(key + QStringLiteral("Shown|")
                         + (opened.isEmpty() ? QStringLiteral("none") : QDir::cleanPath(opened.last().toLocalFile())));
            return true;
        };
    }
    void pressInPage(const QString& name)
    {
        steps << [this, name] { return pressOrFail(name, QStringLiteral("%1 could not be pressed").arg(name)); };
        steps << [this] { return ++waited > 3; };
    }
    QList<QUrl> opened;
    // The entries of the Trimble page's three lists.
    QString trimbleLists() const
    {
        QObject* controller = pageObject(QStringLiteral("exportTrimblePage"), QStringLiteral("exportTrimbleController"));
        if (!controller)
            return QStringLiteral("no controller");
        QObject* selection = controller->property("boundariesObstaclesController").value<QObject*>();
        QStringList lists;
        for (QAbstractItemModel* model : {selection ? selection->property("boundariesModel").value<QAbstractItemModel*>() : nullptr,
                                          controller->property("annotationModel").value<QAbstractItemModel*>()}) {
            QStringList names;
            for (int row = 0; model && row < model->rowCount(); ++row)
                names << model->index(row, 0).data(Qt::UserRole + 1).toString();
            lists << (model ? names.join(QLatin1Char('+')) : QStringLiteral("none"));
        }
        Project* p = project();
        for (int row = 0; p && row < p->layersModel()->rowCount(); ++row)
            if (AbstractLayer* layer = p->layersModel()->itemAt(row); layer->displayName() == QLatin1String("Surface")) {
                auto* notes = qobject_cast<QAbstractItemModel*>(layer->annotationModel());
                lists << QString::number(notes ? notes->rowCount() : -1) + QStringLiteral(":%1:%2:%3")
                                                                             .arg(layer->hasLayerItems())
                                                                             .arg(layer->layerItemsController() != nullptr)
                                                                             .arg(int(layer->layerType()));
            }
        return lists.join(QLatin1Char('/'));
    }

    // The opened addresses kept instead of opened, the project view shown, the project's name.
    void startExportScript()
    {
        fileService::setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        waitForProjectView();
        steps << [this] { return ++waited > 10; };
        steps << [this] {
            appendRecord(QStringLiteral("projectName|") + project()->name());
            return true;
        };
    }
    void buildExportScript()
    {
        using application::SidebarContent;
        startExportScript();

        // The menu.
        openExportPage(SidebarContent::EXPORT_MENU, QStringLiteral("exportMenuPage"), QStringLiteral("export_menu"));
        steps << [this] {
            QStringList entries;
            QQuickItem* menu = item(QStringLiteral("exportMenuPage"));
            std::function<void(QQuickItem*)> collect = [&](QQuickItem* at) {
                if (at->objectName() == QLatin1String("exportMenuEntry"))
                    entries << at->property("leftText").toString() + (at->isEnabled() ? QString() : QStringLiteral("(off)"));
                for (QQuickItem* child : at->childItems())
                    collect(child);
            };
            collect(menu);
            appendRecord(QStringLiteral("menu|") + entries.join(QLatin1Char(',')));
            return true;
        };

        // Layers: all checked, the settings dialog at a quarter of the size, a folder.
        openExportPage(SidebarContent::EXPORT_LAYERS_OPTIONS, QStringLiteral("exportLayersPage"), QStringLiteral("export_layers"));
        pressInPage(QStringLiteral("exportLayer_selectAll"));
        pressInPage(QStringLiteral("exportLayersContinue"));
        steps << [this] {
            // The toggle's first segment, 25%.
            QQuickItem* quarter = findItem(item(QStringLiteral("exportScaleToggle")), QStringLiteral("toggle0"));
            return quarter && QMetaObject::invokeMethod(quarter, "clicked");
        };
        steps << [this] {
            return until([this] {
                QQuickItem* size = item(QStringLiteral("exportLayersSize"));
                return size && size->property("text").toString().startsWith(QLatin1Char('~'));
            }, 300, QStringLiteral("the layer export size was never estimated"));
        };
        steps << [this] {
            QObject* options = pageObject(QStringLiteral("exportLayersPage"), QStringLiteral("exportLayersController"))->property("options").value<QObject*>();
            QQuickItem* dialog = item(QStringLiteral("dialogPanel"));
            appendRecord(QStringLiteral("layerSettings|%1|%2|%3|%4")
                             .arg(item(QStringLiteral("exportLayersSize"))->property("text").toString())
                             .arg(options->property("scaleType").toInt())
                             .arg(options->property("exportType").toInt())
                             .arg(dialog && dialog->isVisible()));
            grab(QStringLiteral("export_layers_settings"));
            return pressOrFail(QStringLiteral("exportLayersStart"), QStringLiteral("Export could not be pressed"));
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            QObject* dialog = pageObject(QStringLiteral("exportLayersPage"), QStringLiteral("exportFolderDialog"));
            appendRecord(QStringLiteral("folderDialog|%1").arg(dialog && dialog->property("visible").toBool()));
            QMetaObject::invokeMethod(dialog, "reject");
            return true;
        };
        steps << [this] { return ++waited > 3; };
        steps << [this] {
            return choose(QStringLiteral("exportLayersPage"), QStringLiteral("exportFolderDialog"),
                          QUrl::fromLocalFile(exportFolder(QStringLiteral("layers"))), "selectedFolder");
        };
        recordExport(QStringLiteral("layers"), exportFolder(QStringLiteral("layers")));

        // Boundaries: every boundary, a shapefile of the John Deere form.
        openExportPage(SidebarContent::EXPORT_BOUNDARIES_OPTIONS, QStringLiteral("exportBoundariesPage"), QStringLiteral("export_boundaries"));
        pressInPage(QStringLiteral("exportBoundary_selectAll"));
        steps << [this] {
            QMetaObject::invokeMethod(item(QStringLiteral("exportFormatBox")), "activated", Q_ARG(int, 2));
            return true;
        };
        steps << [this] { return ++waited > 3; };
        pressInPage(QStringLiteral("shapefileFormatJohnDeere"));
        steps << [this] {
            QObject* dialog = pageObject(QStringLiteral("exportBoundariesPage"), QStringLiteral("exportGeometryFileDialog"));
            appendRecord(QStringLiteral("boundaryDialog|%1|%2|%3")
                             .arg(dialog->property("nameFilters").toStringList().join(QLatin1Char(';')),
                                  dialog->property("defaultSuffix").toString())
                             .arg(project()->mapOverlayController()->boundariesVisible()));
            grab(QStringLiteral("export_boundaries_shapefile"));
            QDir().mkpath(exportFolder(QStringLiteral("boundaries")));
            return choose(QStringLiteral("exportBoundariesPage"), QStringLiteral("exportGeometryFileDialog"),
                          QUrl::fromLocalFile(exportFolder(QStringLiteral("boundaries/fields"))), "selectedFile");
        };
        recordExport(QStringLiteral("boundaries"), exportFolder(QStringLiteral("boundaries")));
        steps << [this] {
            // The page is gone with the export state: the boundaries as they were before it.
            appendRecord(QStringLiteral("boundariesAfter|%1").arg(project()->mapOverlayController()->boundariesVisible()));
            return true;
        };

        // Annotations of the surface model, as GeoJSON.
        openExportPage(SidebarContent::EXPORT_ANNOTATIONS_OPTIONS, QStringLiteral("exportAnnotationsPage"), QStringLiteral("export_annotations_first"));
        steps << [this] {
            QQuickItem* box = item(QStringLiteral("exportAnnotationsLayerBox"));
            auto* layers = box ? box->property("model").value<QAbstractItemModel*>() : nullptr;
            for (int row = 0; layers && row < layers->rowCount(); ++row)
                if (layers->index(row, 0).data(Qt::UserRole + 1).toString() == QLatin1String("Surface")) {
                    box->setProperty("currentIndex", row);
                    QMetaObject::invokeMethod(box, "activated", Q_ARG(int, row));
                }
            return true;
        };
        steps << [this] { return ++waited > 10; };
        steps << [this] {
            QObject* controller = pageObject(QStringLiteral("exportAnnotationsPage"), QStringLiteral("exportAnnotationsController"));
            auto* notes = controller->property("annotationsModel").value<QAbstractItemModel*>();
            appendRecord(QStringLiteral("annotationsPage|%1|%2")
                             .arg(notes ? notes->rowCount() : -1)
                             .arg(item(QStringLiteral("exportAnnotationsStart"))->isEnabled()));
            grab(QStringLiteral("export_annotations"));
            QDir().mkpath(exportFolder(QStringLiteral("annotations")));
            return choose(QStringLiteral("exportAnnotationsPage"), QStringLiteral("exportGeometryFileDialog"),
                          QUrl::fromLocalFile(exportFolder(QStringLiteral("annotations/notes"))), "selectedFile");
        };
        recordExport(QStringLiteral("annotations"), exportFolder(QStringLiteral("annotations")));

        // Statistics of the surface model with a comma as decimal separator.
        openExportPage(SidebarContent::EXPORT_CSV_OPTIONS, QStringLiteral("exportCsvPage"), QStringLiteral("export_csv_first"));
        pressInPage(QStringLiteral("exportCsvLayer_selectAll"));
        pressInPage(QStringLiteral("decimalSeparatorComma"));
        steps << [this] {
            grab(QStringLiteral("export_csv"));
            return choose(QStringLiteral("exportCsvPage"), QStringLiteral("exportFolderDialog"),
                          QUrl::fromLocalFile(exportFolder(QStringLiteral("csv"))), "selectedFolder");
        };
        recordExport(QStringLiteral("csv"), exportFolder(QStringLiteral("csv")));

        // Water management, then XYZ points at 1 m.
        openExportPage(SidebarContent::EXPORT_WATER_MANAGEMENT, QStringLiteral("waterManagementMenuPage"), QStringLiteral("export_water_management"));
        openExportPage(SidebarContent::EXPORT_XYZ, QStringLiteral("exportXyzPage"), QStringLiteral("export_xyz_first"));
        steps << [this] {
            pageObject(QStringLiteral("exportXyzPage"), QStringLiteral("exportXyzController"))->setProperty("gsd", 1.0);
            return true;
        };
        steps << [this] {
            return until([this] {
                QQuickItem* points = item(QStringLiteral("xyzPoints"));
                return points && !points->property("text").toString().endsWith(QLatin1String(" 0"));
            }, 300, QStringLiteral("no XYZ estimate"));
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            appendRecord(QStringLiteral("xyz|%1|%2|%3|%4")
                             .arg(item(QStringLiteral("xyzPoints"))->property("text").toString(),
                                  item(QStringLiteral("xyzSize"))->property("text").toString(),
                                  item(QStringLiteral("xyzCrsName"))->property("text").toString(),
                                  item(QStringLiteral("xyzGsdText"))->property("text").toString()));
            // The coordinate system's name ends inside the page, by how much.
            QQuickItem* name = item(QStringLiteral("xyzCrsName"));
            QQuickItem* page = item(QStringLiteral("exportXyzPage"));
            appendRecord(QStringLiteral("xyzFits|%1|%2")
                             .arg(qRound(page->mapRectToScene(QRectF(0, 0, page->width(), page->height())).right()
                                         - name->mapRectToScene(QRectF(0, 0, name->width(), name->height())).right()))
                             .arg(name->property("truncated").toBool()));
            grab(QStringLiteral("export_xyz"));
            QDir().mkpath(exportFolder(QStringLiteral("xyz")));
            return choose(QStringLiteral("exportXyzPage"), QStringLiteral("exportFolderDialog"),
                          QUrl::fromLocalFile(exportFolder(QStringLiteral("xyz"))), "selectedFolder");
        };
        recordExport(QStringLiteral("xyzFiles"), exportFolder(QStringLiteral("xyz")));

        // Trimble: the surface model, its boundary and benchmark, once the qualifying items are known.
        openExportPage(SidebarContent::EXPORT_TRIMBLE, QStringLiteral("exportTrimblePage"), QStringLiteral("export_trimble_first"));
        steps << [this] {
            return until([this] { return item(QStringLiteral("exportTrimbleLayer_Surface")) != nullptr; }, 100,
                         QStringLiteral("no surface model offered"));
        };
        steps << [this] { return QMetaObject::invokeMethod(item(QStringLiteral("exportTrimbleLayer_Surface")), "radioButtonClicked"); };
        steps << [this] {
            return until([this] {
                return item(QStringLiteral("exportTrimbleBoundary_Levelled field")) && item(QStringLiteral("exportTrimbleBenchmark_Benchmark (Surface)"));
            }, 600, QStringLiteral("no qualifying boundary and benchmark (%1)").arg(trimbleLists()));
        };
        steps << [this] {
            QMetaObject::invokeMethod(item(QStringLiteral("exportTrimbleBoundary_Levelled field")), "radioButtonClicked");
            QMetaObject::invokeMethod(item(QStringLiteral("exportTrimbleBenchmark_Benchmark (Surface)")), "radioButtonClicked");
            return true;
        };
        steps << [this] { return ++waited > 10; };
        steps << [this] {
            QQuickItem* overlay = item(QStringLiteral("exportTrimbleMapOverlay"));
            appendRecord(QStringLiteral("trimblePage|%1|%2")
                             .arg(item(QStringLiteral("exportTrimbleStart"))->isEnabled())
                             .arg(overlay != nullptr));
            grab(QStringLiteral("export_trimble"));
            QDir().mkpath(exportFolder(QStringLiteral("trimble")));
            return choose(QStringLiteral("exportTrimblePage"), QStringLiteral("exportFolderDialog"),
                          QUrl::fromLocalFile(exportFolder(QStringLiteral("trimble"))), "selectedFolder");
        };
        recordExport(QStringLiteral("trimble"), exportFolder(QStringLiteral("trimble")));

        // The project and its log files from the menu's own entries.
        for (const auto& [entry, folder] : {std::pair{QStringLiteral("project"), QStringLiteral("project")},
                                            std::pair{QStringLiteral("logs"), QStringLiteral("logs")}}) {
            openExportPage(SidebarContent::EXPORT_MENU, QStringLiteral("exportMenuPage"), QStringLiteral("export_menu_") + entry);
            steps << [this, entry, folder] {
                QQuickItem* menu = item(QStringLiteral("exportMenuPage"));
                menu->setProperty("folderFor", entry);
                QDir().mkpath(exportFolder(folder));
                return choose(QStringLiteral("exportMenuPage"), QStringLiteral("exportFolderDialog"),
                              QUrl::fromLocalFile(exportFolder(folder)), "selectedFolder");
            };
            recordExport(entry, exportFolder(folder));
        }
        steps << [this] {
            finish(0);
            return false;
        };
    }

#include "ExportDialogsProbe.inc"

    // The snapshot, PDF report and operation export pages of a project with an operation layer
    // over a surface model, each shown, grabbed and exporting once.
    void buildReportExportScript()
    {
        using application::SidebarContent;
        startExportScript();

        // Snapshot of the current view as a PNG, once the estimate is known.
        openExportPage(SidebarContent::EXPORT_SNAPSHOT_OPTIONS, QStringLiteral("exportSnapshotPage"), QStringLiteral("export_snapshot_first"));
        steps << [this] {
            pageObject(QStringLiteral("exportSnapshotPage"), QStringLiteral("exportSnapshotController"))
                ->setProperty("imageFormat", QVariant::fromValue(application::exports::ImageFormat::PNG));
            return true;
        };
        steps << [this] {
            return until([this] {
                QObject* controller = pageObject(QStringLiteral("exportSnapshotPage"), QStringLiteral("exportSnapshotController"));
                const QString size = controller->property("estimatedDimensions").toString();
                return !size.isEmpty() && !size.startsWith(QLatin1Char('-')) && !size.startsWith(QLatin1Char('0'));
            }, 300, QStringLiteral("no snapshot estimate"));
        };
        steps << [this] {
            QObject* controller = pageObject(QStringLiteral("exportSnapshotPage"), QStringLiteral("exportSnapshotController"));
            appendRecord(QStringLiteral("snapshotPage|%1|%2")
                             .arg(controller->property("estimatedDimensions").toString())
                             .arg(item(QStringLiteral("exportButton")) != nullptr));
            grab(QStringLiteral("export_snapshot"));
            QDir().mkpath(exportFolder(QStringLiteral("snapshot")));
            return choose(QStringLiteral("exportSnapshotPage"), QStringLiteral("exportFileDialog"),
                          QUrl::fromLocalFile(exportFolder(QStringLiteral("snapshot/view"))), "selectedFile");
        };
        recordExport(QStringLiteral("snapshot"), exportFolder(QStringLiteral("snapshot")));

        // The PDF report of every layer, in a window of 1024 x 768.
        steps << [this] {
            mainWindow()->resize(1024, 768);
            return ++waited > 5;
        };
        openExportPage(SidebarContent::EXPORT_PDF_OPTIONS, QStringLiteral("exportPdfPage"), QStringLiteral("export_pdf_first"));
        steps << [this] {
            return until([this] { return item(QStringLiteral("exportPdfLayer_selectAll")) != nullptr; }, 100,
                         QStringLiteral("no layer list on the report page"));
        };
        pressInPage(QStringLiteral("exportPdfLayer_selectAll"));
        pressInPage(QStringLiteral("exportPdfContinue"));
        steps << [this] { return ++waited > 10; };
        steps << [this] {
            QQuickItem* contents = item(QStringLiteral("exportPdfContentsStep"));
            appendRecord(QStringLiteral("pdfPage|%1").arg(contents && contents->isVisible()));
            // The palette's boxes by name, and where the step's last button lies in the window.
            QStringList colors;
            for (int index = 0; QQuickItem* box = item(QStringLiteral("exportPdfColor%1").arg(index)); ++index)
                colors << box->property("text").toString();
            appendRecord(QStringLiteral("pdfColors|") + colors.join(QLatin1Char(',')));
            // The option boxes show their texts (drawn widths) and the paper size its choice.
            QStringList shownTexts;
            for (const char* name : {"exportPdfFieldReport", "exportPdfBasemap", "exportPdfContactDetails"}) {
                QQuickItem* text = findItem(item(QString::fromLatin1(name)), QStringLiteral("checkBoxText"));
                shownTexts << (text && text->width() > 10 ? text->property("text").toString() : QStringLiteral("(none)"));
            }
            QQuickItem* paper = item(QStringLiteral("exportPdfPaperSize"));
            appendRecord(QStringLiteral("pdfOptions|%1|%2")
                             .arg(shownTexts.join(QLatin1Char(',')), paper ? paper->property("displayText").toString() : QString()));
            QQuickWindow* window = mainWindow();
            QQuickItem* start = item(QStringLiteral("exportPdfStart"));
            const QRectF box = start ? start->mapRectToItem(window->contentItem(), QRectF(0, 0, start->width(), start->height()))
                                     : QRectF();
            appendRecord(QStringLiteral("pdfFits|%1|%2|%3")
                             .arg(window->width()).arg(window->height()).arg(qRound(box.bottom())));
            grab(QStringLiteral("export_pdf"));
            QDir().mkpath(exportFolder(QStringLiteral("pdf")));
            return choose(QStringLiteral("exportPdfPage"), QStringLiteral("exportFileDialog"),
                          QUrl::fromLocalFile(exportFolder(QStringLiteral("pdf/report.pdf"))), "selectedFile");
        };
        recordExport(QStringLiteral("pdf"), exportFolder(QStringLiteral("pdf")));

        // The operation export asks its disclaimer first: declined, the menu is back.
        openExportPage(SidebarContent::EXPORT_OPERATIONS_OPTIONS, QStringLiteral("exportOperationsPage"), QStringLiteral("export_operations_opened"));
        waitForDisclaimer();
        steps << [this] {
            QQuickItem* next = item(QStringLiteral("exportOperationsContinue"));
            appendRecord(QStringLiteral("disclaimerShown|%1|%2")
                             .arg(item(QStringLiteral("exportTopsDisclaimerText"))->property("text").toString())
                             .arg(next && next->isEnabled()));
            grab(QStringLiteral("export_operations_disclaimer"));
            return true;
        };
        pressInPage(QStringLiteral("exportTopsDisclaimerCancel"));
        steps << [this] {
            return until([this] { return item(QStringLiteral("exportMenuPage")) != nullptr && !disclaimerOpen(); }, 100,
                         QStringLiteral("declining the disclaimer did not return to the menu"));
        };
        steps << [this] {
            appendRecord(QStringLiteral("disclaimerDeclined|%1|%2").arg(sidebar("rightSidebar")).arg(disclaimerSwitchedOff()));
            return true;
        };
        // Opened again and accepted for good.
        openExportPage(SidebarContent::EXPORT_OPERATIONS_OPTIONS, QStringLiteral("exportOperationsPage"), QStringLiteral("export_operations_first"));
        waitForDisclaimer();
        steps << [this] {
            item(QStringLiteral("exportTopsDisclaimerDontShow"))->setProperty("checked", true);
            return true;
        };
        pressInPage(QStringLiteral("exportTopsDisclaimerAccept"));
        steps << [this] {
            return until([this] { return !disclaimerOpen(); }, 100, QStringLiteral("the disclaimer stayed open"));
        };
        steps << [this] {
            appendRecord(QStringLiteral("disclaimerAccepted|%1|%2")
                             .arg(item(QStringLiteral("exportOperationsPage"))->property("exportAllowed").toBool())
                             .arg(disclaimerSwitchedOff()));
            return true;
        };

        // The operation layer for a generic sprayer as a shapefile, through the zero-rate step.
        chooseOperationTarget(QStringLiteral("Generic"));
        steps << [this] {
            QQuickItem* layers = item(QStringLiteral("exportOperationsLayerBox"));
            appendRecord(QStringLiteral("operationsPage|%1|%2")
                             .arg(layers ? layers->property("count").toInt() : -1)
                             .arg(layers ? layers->property("currentText").toString() : QString()));
            grab(QStringLiteral("export_operations_layer"));
            return true;
        };
        pressInPage(QStringLiteral("exportOperationsContinue"));
        steps << [this] { return ++waited > 10; };
        steps << [this] {
            QQuickItem* zeroRate = item(QStringLiteral("exportOperationsZeroRate"));
            appendRecord(QStringLiteral("operationsStep|%1").arg(zeroRate && zeroRate->isVisible()));
            grab(QStringLiteral("export_operations"));
            QDir().mkpath(exportFolder(QStringLiteral("operations")));
            return choose(QStringLiteral("exportOperationsPage"), QStringLiteral("exportFolderDialog"),
                          QUrl::fromLocalFile(exportFolder(QStringLiteral("operations"))), "selectedFolder");
        };
        recordExport(QStringLiteral("operations"), exportFolder(QStringLiteral("operations")));

        // A field boundary on the operation layer, then a DJI Agras boundary mission: the disclaimer
        // stays away, the flight step starts from the layer's values within the limits (30 m is
        // brought down to 15 m) and the mission carries the height and width chosen there.
        steps << [this] {
            if (!addOperationBoundary()) {
                appendRecord(QStringLiteral("failed|no operation layer for the boundary"));
                finish(6);
                return false;
            }
            return true;
        };
        openExportPage(SidebarContent::EXPORT_OPERATIONS_OPTIONS, QStringLiteral("exportOperationsPage"), QStringLiteral("export_operations_dji_first"));
        steps << [this] {
            appendRecord(QStringLiteral("disclaimerAgain|%1").arg(disclaimerOpen()));
            operationLayer()->setProperty("flightHeight", 30.0);
            return true;
        };
        chooseOperationTarget(QStringLiteral("DJI"));
        pressInPage(QStringLiteral("exportOperationsContinue"));
        steps << [this] {
            return until([this] {
                QQuickItem* height = item(QStringLiteral("exportOperationsFlightHeight"));
                return height && height->isVisible();
            }, 100, QStringLiteral("the flight step never showed"));
        };
        steps << [this] {
            QObject* layer = operationLayer();
            appendRecord(QStringLiteral("flightStart|%1|%2|%3|%4")
                             .arg(item(QStringLiteral("exportOperationsFlightHeight"))->property("value").toDouble())
                             .arg(layer->property("flightHeight").toDouble())
                             .arg(item(QStringLiteral("exportOperationsSprayWidth"))->property("value").toDouble())
                             .arg(layer->property("sprayWidth").toDouble()));
            item(QStringLiteral("exportOperationsFlightHeight"))->setProperty("value", 7.5);
            item(QStringLiteral("exportOperationsSprayWidth"))->setProperty("value", 4.5);
            return true;
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            QObject* layer = operationLayer();
            appendRecord(QStringLiteral("flightChosen|%1|%2")
                             .arg(layer->property("flightHeight").toDouble())
                             .arg(layer->property("sprayWidth").toDouble()));
            grab(QStringLiteral("export_operations_flight"));
            QDir().mkpath(exportFolder(QStringLiteral("operations_dji")));
            return choose(QStringLiteral("exportOperationsPage"), QStringLiteral("exportFolderDialog"),
                          QUrl::fromLocalFile(exportFolder(QStringLiteral("operations_dji"))), "selectedFolder");
        };
        recordExport(QStringLiteral("operationsDji"), exportFolder(QStringLiteral("operations_dji")));
        steps << [this] {
            finish(0);
            return false;
        };
    }
    // The disclaimer over the operation export page.
    bool disclaimerOpen() const
    {
        QQuickItem* panel = item(QStringLiteral("exportTopsDisclaimerPanel"));
        return panel && panel->isVisible();
    }
    static bool disclaimerSwitchedOff()
    {
        return ApplicationSettings::instance()->isDialogDisabled(application::OverlayControllerDialog::EXPORT_TOPS_DISCLAIMER);
    }
    void waitForDisclaimer()
    {
        steps << [this] {
            return until([this] { return disclaimerOpen(); }, 100, QStringLiteral("the disclaimer never showed"));
        };
        steps << [this] { return ++waited > 5; };
    }
    // Chooses the target of the operation export page by its name, then waits until it may go on.
    void chooseOperationTarget(const QString& name)
    {
        steps << [this, name] {
            QQuickItem* page = item(QStringLiteral("exportOperationsPage"));
            const QVariantList targets = page->property("targets").toList();
            for (int index = 0; index < targets.size(); ++index)
                if (targets[index].toMap().value(QStringLiteral("name")) == name)
                    QMetaObject::invokeMethod(page, "chooseTarget", Q_ARG(QVariant, index));
            return true;
        };
        steps << [this] {
            return until([this] {
                QQuickItem* next = item(QStringLiteral("exportOperationsContinue"));
                return next && next->isVisible() && next->isEnabled() && !busy();
            }, 300, QStringLiteral("the operation export cannot continue"));
        };
    }
    // The project's operation layer.
    AbstractLayer* operationLayer() const
    {
        Project* p = project();
        for (int row = 0; p && row < p->layersModel()->rowCount(); ++row)
            if (AbstractLayer* layer = p->layersModel()->itemAt(row);
                layer->layerType() == application::LayerType::TARGETED_OPERATION)
                return layer;
        return nullptr;
    }
    // A field boundary over the inner nine tenths of the operation layer, as the operation tool
    // draws one.
    bool addOperationBoundary()
    {
        AbstractLayer* layer = operationLayer();
        if (!layer)
            return false;
        const QGeoRectangle bounds = layer->bounds();
        const double dLat = bounds.height() * 0.05, dLon = bounds.width() * 0.05;
        const double north = bounds.topLeft().latitude() - dLat, south = bounds.bottomRight().latitude() + dLat;
        const double west = bounds.topLeft().longitude() + dLon, east = bounds.bottomRight().longitude() - dLon;
        QGeoPolygon field({QGeoCoordinate(north, west), QGeoCoordinate(north, east), QGeoCoordinate(south, east),
                           QGeoCoordinate(south, west)});
        auto* geometry = new GeometryItem(application::GeometryType::POLYGON);
        geometry->setGeoPolygonsSilently({field});
        geometry->setVisualType(geometry::VisualGeometryType::BOUNDARY_TOPS);
        if (!layer->annotationModel())
            layer->layerItemsController()->createEmptyModel();
        auto* model = qobject_cast<LayerItemsModel*>(layer->annotationModel());
        if (!model) {
            delete geometry;
            return false;
        }
        auto* boundary = new LayerItem();
        boundary->setDisplayName(QStringLiteral("Field"));
        boundary->setGeometry(geometry);
        model->addItem(boundary);
        return true;
    }

    void buildBasemapReopenedScript()
    {
        steps << [this] {
            return until([this] { return project() && project()->layersModel()->rowCount() > 0; }, 600,
                         QStringLiteral("the project never opened"));
        };
        steps << [this] {
            QObject* layer = basemapLayer();
            if (!layer) {
                appendRecord(QStringLiteral("failed|no basemap layer after reopening"));
                finish(4);
                return false;
            }
            project()->mapService()->setMapType(application::MapType::NONE);
            project()->selectAndCenterLayer(layer->property("id").toUuid());
            return true;
        };
        steps << [this] {
            return until([this] {
                QQuickItem* image = item(QStringLiteral("selectedLayerImage"));
                return image && image->isVisible() && project()->selectedLayer() == basemapLayer();
            }, 300, QStringLiteral("the basemap layer was not shown"));
        };
        steps << [this] {
            zoomOut();
            return ++waited > 20;
        };
        steps << [this] {
            QQuickItem* image = item(QStringLiteral("selectedLayerImage"));
            QQuickWindow* window = mainWindow();
            const QRectF box = image->mapRectToItem(window->contentItem(), QRectF(0, 0, image->width(), image->height()));
            appendRecord(QStringLiteral("basemapReopened|%1|%2,%3,%4,%5|%6")
                             .arg(basemapLayerRecord())
                             .arg(qRound(box.x())).arg(qRound(box.y())).arg(qRound(box.width())).arg(qRound(box.height()))
                             .arg(window->effectiveDevicePixelRatio()));
            grab(QStringLiteral("basemap_layer_on_map"));
            // The layer's border on the map: its outlines, their width and dash pattern.
            const QList<QQuickItem*> outlines = findShownItems(window->contentItem(), QStringLiteral("basemapLayerBorderOutline"));
            QStringList dash;
            for (const QVariant& v : outlines.isEmpty() ? QVariantList() : outlines.first()->property("borderDashPattern").toList())
                dash << QString::number(v.toDouble());
            appendRecord(QStringLiteral("basemapBorder|%1|%2|%3")
                             .arg(outlines.size())
                             .arg(outlines.isEmpty() ? -1.0 : outlines.first()->property("borderWidth").toDouble())
                             .arg(dash.join(QLatin1Char(','))));
            finish(0);
            return false;
        };
    }

    // The segmentation tool from the annotation tools, with clicks and keys only: "AI Area" with the
    // tiny models copied from TILLORA_PROBE_SAM_MODELS, a click on the orthophoto (on the map as the
    // project opened it) outlines an object, a further click on it is taken back with Ctrl+Z, Tab
    // finishes it, a click elsewhere outlines another object, and the tick of the outline's tool bar
    // stores the annotation; then the top bar's Boundaries and "AI Boundary" outline a boundary with
    // one click. Each step waits for what the window shows, not for a time.
    QObject* samController() const
    {
        Project* p = project();
        return p && p->customProperties() ? p->customProperties()->value(QStringLiteral("editableSAMController")).value<QObject*>()
                                          : nullptr;
    }
    QObject* samService() const
    {
        Project* p = project();
        return p && p->customProperties() ? p->customProperties()->value(QStringLiteral("samService")).value<QObject*>() : nullptr;
    }
    // The window point of a fraction of the selected layer's bounds (0, 0 top left).
    QPointF layerPointOnScreen(double across, double down) const
    {
        QQuickItem* map = item(QStringLiteral("projectMap"));
        const QGeoRectangle bounds = project()->selectedLayer()->bounds();
        const QGeoCoordinate at(bounds.topLeft().latitude() - down * bounds.height(),
                                bounds.topLeft().longitude() + across * bounds.width());
        QPointF point;
        QMetaObject::invokeMethod(map, "fromCoordinate", Q_RETURN_ARG(QPointF, point), Q_ARG(QGeoCoordinate, at),
                                  Q_ARG(bool, false));
        return map->mapToScene(point);
    }
    void clickOnScreen(const QPointF& at)
    {
        QQuickWindow* window = mainWindow();
        QMouseEvent press(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, window->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
    }
    void typeKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QQuickWindow* window = mainWindow();
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(window, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(window, &up);
    }
    int positivePrompts() const
    {
        QObject* controller = samController();
        const auto tree = controller ? controller->property("positivePrompts").value<std::shared_ptr<const helpers::trees::RTree>>()
                                     : nullptr;
        return tree ? tree->numberOfObjects() : -1;
    }
    int polygonCount(const char* property) const
    {
        QObject* controller = samController();
        return controller ? int(controller->property(property).value<QList<QGeoPolygon>>().size()) : -1;
    }
    // The shown, enabled item of that name (two tool rows share their button names).
    QQuickItem* visibleItem(const QString& name, QQuickItem* below = nullptr) const
    {
        QQuickWindow* window = mainWindow();
        if (!window && !below)
            return nullptr;
        std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* at) -> QQuickItem* {
            if (!at->isVisible())
                return nullptr;
            if (at->objectName() == name && at->isEnabled())
                return at;
            for (QQuickItem* child : at->childItems())
                if (QQuickItem* found = find(child))
                    return found;
            return nullptr;
        };
        return find(below ? below : window->contentItem());
    }
    // Clicks the middle of the shown, enabled item of that name with the mouse; false while there
    // is none.
    bool clickVisible(const QString& name)
    {
        QQuickItem* button = visibleItem(name);
        if (!button)
            return false;
        clickCentre(mainWindow(), button);
        return true;
    }
    // The button of that name on the tool bar of the shape the segmentation tool outlines.
    QQuickItem* segmentationToolBarButton(const QString& name) const
    {
        QQuickItem* tools = item(QStringLiteral("samEditTools"));
        auto* holder = tools ? tools->property("item").value<QQuickItem*>() : nullptr;
        auto* bar = holder ? holder->property("sourceItem").value<QQuickItem*>() : nullptr;
        return bar ? visibleItem(name, bar) : nullptr;
    }
    // Clicks that button of the tool bar where the window shows it; false while it is not shown.
    bool clickSegmentationToolBar(const QString& name)
    {
        QQuickItem* button = segmentationToolBarButton(name);
        if (!button)
            return false;
        clickCentre(mainWindow(), button);
        return true;
    }
    int annotationCount() const
    {
        Project* p = project();
        auto* items = p && p->annotationBackend() ? qobject_cast<QAbstractItemModel*>(p->annotationBackend()->annotationModel())
                                                  : nullptr;
        // No model before the layer's first annotation.
        return items ? items->rowCount() : 0;
    }
    int shapePolygons() const
    {
        Project* p = project();
        auto* annotation = p && p->annotationBackend() ? p->annotationBackend()->editableAnnotation() : nullptr;
        return annotation && annotation->geometry() ? annotation->geometry()->polygonsCount() : -1;
    }
    QString annotationStateKey() const
    {
        return QString::fromLatin1(QMetaEnum::fromType<application::AnnotationState>().valueToKey(
            int(project()->annotationBackend()->annotationState())));
    }
    bool samIdle() const
    {
        QObject* service = samService();
        return service && service->property("isReady").toBool() && !service->property("isEncodingRunning").toBool();
    }
    // Unfolds the visible geometry tool of the map tools with a click, clicks the segmentation
    // choice and waits until the model is ready and its status and key hints show.
    void startSegmentationTool(const QString& choice)
    {
        steps << [this] {
            return until([this] { return clickVisible(QStringLiteral("geometryTool")); }, 100,
                         QStringLiteral("no geometry tool to unfold"));
        };
        steps << [this, choice] {
            return until([this, choice] { return clickVisible(choice); }, 100, QStringLiteral("no button ") + choice);
        };
        steps << [this] {
            // As a user waits: the loading's progress bar gone and the status saying "Ready".
            return until([this] {
                QQuickItem* label = item(QStringLiteral("samStatusLabel"));
                return samIdle() && item(QStringLiteral("samHints")) && !visibleItem(QStringLiteral("progressCancelButton"))
                       && label && label->isVisible() && label->property("text").toString() == QLatin1String("Ready");
            }, 1200, QStringLiteral("the segmentation model never became ready"));
        };
    }
    // A click at a fraction of the layer, then a wait until the segmentation has answered it as
    // `answered` says (read after each tick, so that a slow machine only takes longer).
    void clickLayerUntil(double across, double down, const std::function<bool()>& answered, const QString& what)
    {
        steps << [this, across, down] {
            clickOnScreen(layerPointOnScreen(across, down));
            return true;
        };
        steps << [this, answered, what] {
            return until([this, answered] { return samIdle() && answered(); }, 300,
                         what + QStringLiteral(": %1 processing, %2 completed, %3 prompts, %4 in the shape, state %5")
                                    .arg(polygonCount("processingPolygons"))
                                    .arg(polygonCount("completedPolygons"))
                                    .arg(positivePrompts())
                                    .arg(shapePolygons())
                                    .arg(stateKey(project()->projectState())));
        };
    }
    void copySegmentationModels()
    {
        steps << [this] {
            const QString models = ApplicationPaths::projectsDataPath() + QStringLiteral("sam/");
            QDir().mkpath(models);
            for (const QString& name : {QStringLiteral("sam_encoder_vit_b.eonnx"), QStringLiteral("sam_decoder_vit_b.eonnx")})
                QFile::copy(env("TILLORA_PROBE_SAM_MODELS") + QLatin1Char('/') + name, models + name);
            return true;
        };
    }
    // The segmentation tool with one object outlined and not yet accepted.
    void outlineOneObject()
    {
        waitForProjectView();
        copySegmentationModels();
        startSegmentationTool(QStringLiteral("samAreaChoice"));
        clickLayerUntil(0.5, 0.5, [this] { return polygonCount("processingPolygons") > 0 && positivePrompts() == 1; },
                        QStringLiteral("the click outlined nothing"));
        steps << [this] {
            appendRecord(QStringLiteral("outlineOpen|%1|%2").arg(stateKey(project()->projectState())).arg(samController() ? 1 : 0));
            return true;
        };
    }
    // The run ends while the outline is open: the probe's own exit.
    void buildSegmentationExitScript()
    {
        outlineOneObject();
        steps << [this] {
            finish(0);
            return false;
        };
    }
    // The window closed as its close button does while the outline is open, and the question
    // whether to give the outline up answered Yes: the program quits on its own.
    void buildSegmentationCloseScript()
    {
        outlineOneObject();
        steps << [this] {
            if (QQuickWindow* window = mainWindow())
                window->close();
            return true;
        };
        steps << [this] {
            return until([this] { return clickNotificationButton(QStringLiteral("Yes")); }, 300,
                         QStringLiteral("no question on closing the window"));
        };
        steps << [this] {
            appendRecord(QStringLiteral("closeAnswered|1"));
            return true;
        };
        // The program quits by itself; a run still here after this gave up.
        steps << [this] { return until([] { return false; }, 600, QStringLiteral("the program did not quit")); };
    }
    void buildSegmentationScript()
    {
        waitForProjectView();
        copySegmentationModels();
        startSegmentationTool(QStringLiteral("samAreaChoice"));
        steps << [this] {
            QQuickItem* label = item(QStringLiteral("samStatusLabel"));
            appendRecord(QStringLiteral("samReady|%1|%2|%3")
                             .arg(stateKey(project()->projectState()))
                             .arg(label && label->isVisible() ? label->property("text").toString() : QStringLiteral("hidden"))
                             .arg(samController() ? 1 : 0));
            grab(QStringLiteral("segmentation_ready"));
            return true;
        };
        // In a window of 1024 x 768 the tool's key hints and its "Learn more" stay clear of the
        // basemap button, the zoom buttons and the scale bar; then the window as it was.
        steps << [this] {
            if (QQuickWindow* window = mainWindow()) {
                sizeBefore = window->size();
                window->resize(1024, 768);
            }
            return true;
        };
        steps << [this] { return ++waited > 10; };
        steps << [this] {
            const auto onScene = [](QQuickItem* at) { return QRectF(at->mapToScene(QPointF(0, 0)), at->size()); };
            QStringList meetings;
            int found = 0;
            for (const char* hint : {"samHintPanel", "samLearnMore", "samShapeDetail"}) {
                QQuickItem* hintItem = visibleItem(QString::fromLatin1(hint));
                found += hintItem ? 1 : 0;
                for (const char* control : {"mapTypeButton", "mapNavigation", "mapScaleBar"})
                    if (QQuickItem* controlItem = visibleItem(QString::fromLatin1(control)); hintItem && controlItem
                        && onScene(hintItem).intersects(onScene(controlItem)))
                        meetings << QStringLiteral("%1/%2").arg(QString::fromLatin1(hint), QString::fromLatin1(control));
            }
            QQuickWindow* window = mainWindow();
            QQuickItem* panel = visibleItem(QStringLiteral("samHintPanel"));
            const bool inside = window && panel && QRectF(QPointF(0, 0), window->size()).contains(onScene(panel));
            appendRecord(QStringLiteral("samHints1024|%1x%2|%3|%4|%5")
                             .arg(window ? window->width() : 0)
                             .arg(window ? window->height() : 0)
                             .arg(found)
                             .arg(inside ? 1 : 0)
                             .arg(meetings.join(QLatin1Char(','))));
            grab(QStringLiteral("segmentation_ready_1024"));
            if (window && sizeBefore.isValid())
                window->resize(sizeBefore);
            return true;
        };
        steps << [this] { return ++waited > 10; };
        // The object in the middle of the layer reaches the map's top: its tool bar must still
        // take clicks there.
        clickLayerUntil(0.5, 0.5, [this] {
            QQuickItem* tools = item(QStringLiteral("editingTools"));
            return polygonCount("processingPolygons") > 0 && positivePrompts() == 1 && tools && tools->isVisible();
        }, QStringLiteral("the first click outlined nothing"));
        steps << [this] {
            QQuickItem* tools = item(QStringLiteral("editingTools"));
            firstPolygons = polygonCount("processingPolygons");
            appendRecord(QStringLiteral("samFirst|%1|%2|%3|%4")
                             .arg(firstPolygons)
                             .arg(polygonCount("completedPolygons"))
                             .arg(positivePrompts())
                             .arg(tools && tools->isVisible() ? 1 : 0));
            grab(QStringLiteral("segmentation_first_object"));
            return true;
        };
        // A second click on the same object, taken back with Ctrl+Z.
        clickLayerUntil(0.55, 0.5, [this] { return positivePrompts() == 2; }, QStringLiteral("the second click was no prompt"));
        steps << [this] {
            typeKey(Qt::Key_Z, Qt::ControlModifier);
            return true;
        };
        steps << [this] {
            return until([this] { return samIdle() && positivePrompts() == 1 && shapePolygons() == firstPolygons; }, 300,
                         QStringLiteral("Ctrl+Z did not take the second click back: %1 prompts, %2 polygons")
                             .arg(positivePrompts())
                             .arg(shapePolygons()));
        };
        steps << [this] {
            appendRecord(QStringLiteral("samUndo|%1|%2|%3")
                             .arg(positivePrompts())
                             .arg(polygonCount("processingPolygons"))
                             .arg(shapePolygons()));
            typeKey(Qt::Key_Tab);
            return true;
        };
        steps << [this] {
            return until([this] { return polygonCount("processingPolygons") == 0 && polygonCount("completedPolygons") > 0; }, 300,
                         QStringLiteral("Tab did not finish the object"));
        };
        steps << [this] {
            appendRecord(QStringLiteral("samTab|%1|%2").arg(polygonCount("processingPolygons")).arg(polygonCount("completedPolygons")));
            return true;
        };
        clickLayerUntil(0.25, 0.25, [this] {
            return polygonCount("processingPolygons") > 0
                   && shapePolygons() >= 1 && shapePolygons() <= polygonCount("processingPolygons") + polygonCount("completedPolygons");
        }, QStringLiteral("the click on a second object outlined nothing"));
        steps << [this] {
            appendRecord(QStringLiteral("samSecond|%1|%2|%3")
                             .arg(polygonCount("processingPolygons"))
                             .arg(polygonCount("completedPolygons"))
                             .arg(shapePolygons()));
            grab(QStringLiteral("segmentation_second_object"));
            before = annotationCount();
            return true;
        };
        // ACCEPT: the tool bar's tick, clicked where the window shows it.
        steps << [this] {
            return until([this] { return clickSegmentationToolBar(QStringLiteral("acceptButton")); }, 100,
                         QStringLiteral("no accept button on the outline's tool bar"));
        };
        steps << [this] {
            return until([this] {
                return annotationCount() > before && !samController() && annotationStateKey() == QLatin1String("ADD");
            }, 300, QStringLiteral("the click on the tick did not store the outline: %1 annotations (%2 before), state %3, controller %4")
                        .arg(annotationCount())
                        .arg(before)
                        .arg(annotationStateKey())
                        .arg(samController() ? 1 : 0));
        };
        steps << [this] {
            appendRecord(QStringLiteral("samAccepted|%1|%2|%3")
                             .arg(annotationCount() - before)
                             .arg(stateKey(project()->projectState()))
                             .arg(annotationStateKey()));
            grab(QStringLiteral("segmentation_accepted"));
            before = boundaryCount();
            return true;
        };
        // On to the boundaries: the top bar's Boundaries, then "AI Boundary" of the boundary tools.
        steps << [this] {
            return until([this] { return clickVisible(QStringLiteral("boundaryButton")); }, 100,
                         QStringLiteral("no Boundaries button"));
        };
        steps << [this] {
            return until([this] { return project()->projectState() == ProjectState::BOUNDARY; }, 300,
                         QStringLiteral("Boundaries did not open the boundaries"));
        };
        startSegmentationTool(QStringLiteral("samBoundaryChoice"));
        // A first outline near the map's top is given up with the tool bar's cancel button and the
        // question's Yes: nothing is stored, the outline leaves the map and the next click starts
        // afresh.
        clickLayerUntil(0.5, 0.75, [this] { return polygonCount("processingPolygons") > 0; },
                        QStringLiteral("the click before the cancel outlined nothing"));
        steps << [this] {
            return until([this] { return clickSegmentationToolBar(QStringLiteral("cancelButton")); }, 100,
                         QStringLiteral("no cancel button on the outline's tool bar"));
        };
        // The question whether to give the outline up, answered Yes.
        steps << [this] {
            return until([this] { return clickNotificationButton(QStringLiteral("Yes")); }, 300,
                         QStringLiteral("no question before the outline was given up"));
        };
        steps << [this] {
            return until([this] { return !samController() && !item(QStringLiteral("buttonRow")); }, 300,
                         QStringLiteral("the cancel button did not end the outline"));
        };
        steps << [this] {
            appendRecord(QStringLiteral("samBoundaryCancelled|%1|%2|%3")
                             .arg(boundaryCount() - before)
                             .arg(stateKey(project()->projectState()))
                             .arg(samController() ? 1 : 0));
            return true;
        };
        clickLayerUntil(0.5, 0.5, [this] {
            QQuickItem* markers = item(QStringLiteral("samMarkers"));
            return polygonCount("processingPolygons") > 0 && markers && markers->isVisible()
                   && segmentationToolBarButton(QStringLiteral("acceptButton"));
        }, QStringLiteral("the click outlined no boundary"));
        steps << [this] {
            QQuickItem* markers = item(QStringLiteral("samMarkers"));
            appendRecord(QStringLiteral("samBoundary|%1|%2")
                             .arg(polygonCount("processingPolygons"))
                             .arg(markers && markers->isVisible() ? 1 : 0));
            grab(QStringLiteral("segmentation_boundary"));
            return true;
        };
        steps << [this] {
            return until([this] { return clickSegmentationToolBar(QStringLiteral("acceptButton")); }, 100,
                         QStringLiteral("no accept button on the boundary's tool bar"));
        };
        steps << [this] {
            return until([this] { return boundaryCount() > before && !samController(); }, 300,
                         QStringLiteral("the click on the tick did not store the boundary: %1 boundaries (%2 before)")
                             .arg(boundaryCount())
                             .arg(before));
        };
        steps << [this] {
            appendRecord(QStringLiteral("samBoundaryAccepted|%1|%2")
                             .arg(boundaryCount() - before)
                             .arg(stateKey(project()->projectState())));
            grab(QStringLiteral("segmentation_boundary_accepted"));
            finish(0);
            return false;
        };
    }
    int firstPolygons = 0;
    QSize sizeBefore;
    int boundaryCount() const
    {
        Project* p = project();
        auto* model = p ? qobject_cast<QAbstractItemModel*>(p->boundaryModel()) : nullptr;
        return model ? model->rowCount() : -1;
    }
    int before = 0;

    // The slide-out boxes beside the right sidebar exist only while it is expanded.
    void buildSlideOutSteps()
    {
        steps << [this] {
            if (Project* p = project())
                p->setProjectState(ProjectState::DEFAULT);
            return true;
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            QQuickItem* loader = item(QStringLiteral("rightSlideOutBoxesLoader"));
            QQuickItem* frame = item(QStringLiteral("rightSidebar"));
            QObject* controller = frame ? frame->property("controller").value<QObject*>() : nullptr;
            slideOutExpanded = loader && loader->property("active").toBool();
            if (controller)
                controller->setProperty("sidebarCollapsed", true);
            return true;
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            QQuickItem* loader = item(QStringLiteral("rightSlideOutBoxesLoader"));
            QQuickItem* frame = item(QStringLiteral("rightSidebar"));
            QObject* controller = frame ? frame->property("controller").value<QObject*>() : nullptr;
            appendRecord(QStringLiteral("slideOut|%1|%2").arg(slideOutExpanded).arg(loader && loader->property("active").toBool()));
            if (controller)
                controller->setProperty("sidebarCollapsed", false);
            return true;
        };
    }
    bool slideOutExpanded = false;

    // The trim sidebar as a user works it: opened by the Trim button of the boundary's row on the
    // Boundaries page, the boundary chosen in its box, the overlapping layer ticked, Trim pressed;
    // the cut layer joins the project.
    void buildTrimSteps()
    {
        steps << [this] {
            if (Project* p = project()) {
                p->setProjectState(ProjectState::DEFAULT);
                p->setProjectState(ProjectState::BOUNDARY);
            }
            return true;
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] { return pressOrFail(QStringLiteral("trimWithBoundary"), QStringLiteral("the boundary row has no Trim button")); };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            appendRecord(QStringLiteral("trimOpened|%1").arg(stateKey(project() ? project()->projectState() : ProjectState::INVALID)));
            return true;
        };
        steps << [this] {
            QQuickItem* box = item(QStringLiteral("trimBoundaryBox"));
            if (!box) {
                appendRecord(QStringLiteral("failed|the trim page has no boundary box"));
                finish(6);
                return false;
            }
            appendRecord(QStringLiteral("trimBoundaries|%1|%2").arg(box->property("count").toInt())
                             .arg(item(QStringLiteral("trimButton")) && item(QStringLiteral("trimButton"))->isEnabled()));
            QMetaObject::invokeMethod(box, "activated", Q_ARG(int, 0));
            return true;
        };
        steps << [this] {
            return until([this] {
                QQuickItem* list = item(QStringLiteral("trimLayersList"));
                return list && list->property("count").toInt() > 0;
            }, 400, QStringLiteral("the trim page listed no layer for the boundary"));
        };
        steps << [this] {
            QQuickItem* page = item(QStringLiteral("trimLayersPage"));
            QObject* controller = page ? page->findChild<QObject*>(QStringLiteral("trimLayersController")) : nullptr;
            auto* model = controller ? controller->property("layersToTrimModel").value<QAbstractItemModel*>() : nullptr;
            QQuickItem* button = item(QStringLiteral("trimButton"));
            // The overlapping layers come ticked: none ticked disables Trim, one ticked enables it.
            if (model)
                QMetaObject::invokeMethod(model, "uncheckAll");
            const bool before = button && button->isEnabled();
            if (model)
                QMetaObject::invokeMethod(model, "setItemChecked", Q_ARG(int, 0), Q_ARG(bool, true));
            appendRecord(QStringLiteral("trimList|%1|%2|%3|%4")
                             .arg(model ? model->rowCount() : -1)
                             .arg(model ? model->data(model->index(0, 0), Qt::UserRole + 1).toString() : QString())
                             .arg(before)
                             .arg(button && button->isEnabled()));
            grab(QStringLiteral("trim_layers"));
            trimBase = layerCount();
            return pressOrFail(QStringLiteral("trimButton"), QStringLiteral("the Trim button could not be pressed"));
        };
        steps << [this] {
            return until([this] { return layerCount() > trimBase; }, 1200, QStringLiteral("the trim added no layer"));
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            // The cut layer is named after its source and the boundary.
            Project* p = project();
            AbstractLayer* cut = nullptr;
            for (int row = 0; row < p->layersModel()->rowCount(); ++row)
                if (p->layersModel()->itemAt(row)->displayName().contains(QStringLiteral(" - ")))
                    cut = p->layersModel()->itemAt(row);
            appendRecord(QStringLiteral("trimmed|%1|%2|%3|%4")
                             .arg(layerCount() - trimBase)
                             .arg(cut ? cut->displayName() : QString())
                             .arg(cut ? ApplicationPaths::projectsDataPath() + cut->fileName() : QString())
                             .arg(layerFiles()));
            grab(QStringLiteral("trimmed"));
            return true;
        };
    }
    int trimBase = 0;

    void buildScript()
    {
        // The project view with the project's layer on the map.
        waitForProjectView();
        steps << [this] { return ++waited > 10; }; // a few frames to draw
        const ProjectState states[] = {
            ProjectState::DEFAULT, ProjectState::INDEX, ProjectState::MAGIC_TOOL, ProjectState::INDEX_CALCULATOR,
            ProjectState::COMPARE, ProjectState::MEASURE, ProjectState::ANNOTATE, ProjectState::IMPORT,
            ProjectState::SCAN_IMAGES_SUMMARY, ProjectState::EXPORT, ProjectState::TRIM, ProjectState::BOUNDARY,
            ProjectState::SATELLITE_IMPORT, ProjectState::TARGETED_OPERATION, ProjectState::PLANT_COUNTING,
            ProjectState::BASEMAP_LAYER};
        for (ProjectState state : states) {
            steps << [this, state] {
                if (Project* p = project()) {
                    p->setProjectState(ProjectState::DEFAULT);
                    p->setProjectState(state);
                }
                return true;
            };
            steps << [this] { return ++waited > 5; };
            steps << [this, state] {
                Project* p = project();
                QQuickItem* overlay = item(QStringLiteral("stateOverlayLoader"));
                appendRecord(QStringLiteral("state|%1|%2|%3|%4|%5")
                                 .arg(stateKey(state), stateKey(p ? p->projectState() : ProjectState::INVALID),
                                      sidebar("leftSidebar"), sidebar("rightSidebar"),
                                      overlay ? overlay->property("source").toString() : QString()));
                grab(QStringLiteral("workspace_") + stateKey(state));
                // The pages themselves: a page of a tool this build lacks is the empty page.
                appendRecord(QStringLiteral("page|%1|%2|%3")
                                 .arg(stateKey(state), pageName("leftSidebar"), pageName("rightSidebar")));
                return true;
            };
        }
        // Plant counting on the project's layer and boundary: working layer, crop step, three
        // circles of each kind placed, then the label step grabbed.
        steps << [this] {
            if (Project* p = project()) {
                p->setProjectState(ProjectState::DEFAULT);
                p->setProjectState(ProjectState::PLANT_COUNTING);
            }
            return true;
        };
        steps << [this] {
            return until([this] { return plantCounting() != nullptr; }, 100, QStringLiteral("no plant counting back end"));
        };
        steps << [this] {
            auto* backend = plantCounting();
            chooseBoundaryAndLayer(*backend);
            backend->goToNextState();
            return true;
        };
        steps << [this] {
            return until([this] { return plantCounting() && plantCounting()->currentState() == 1; }, 1200,
                         QStringLiteral("the plant counting working layer was never made"));
        };
        // The crop types' list opened with a click: each choice drawn as plain text ("&" as it
        // stands), and "Don't know" clicked in it.
        steps << [this] {
            QQuickItem* combo = item(QStringLiteral("cropTypeCombo"));
            if (!combo || !mainWindow() || !combo->isVisible() || !combo->isEnabled())
                return until([] { return false; }, 50, QStringLiteral("no crop type list"));
            clickCentre(mainWindow(), combo);
            return true;
        };
        steps << [this] {
            QQuickWindow* window = mainWindow();
            QQuickItem* top = window && window->contentItem()->parentItem() ? window->contentItem()->parentItem()
                                                                            : window ? window->contentItem() : nullptr;
            QQuickItem* nut = findItem(top, QStringLiteral("cropChoice_Nut & fruit orchards"));
            QQuickItem* unknown = findItem(top, QStringLiteral("cropChoice_Don't know"));
            if (!nut || !unknown || !nut->isVisible()) {
                // A click that lands while the page is still sliding in is lost, as it would be
                // for a user, who then clicks again.
                QQuickItem* combo = item(QStringLiteral("cropTypeCombo"));
                if (window && combo && waited > 0 && waited % 20 == 0)
                    clickCentre(window, combo);
                return until([] { return false; }, 100, QStringLiteral("the crop type list never opened"));
            }
            QQuickItem* text = findItem(nut, QStringLiteral("cropChoiceText"));
            appendRecord(QStringLiteral("cropChoice|%1|%2")
                             .arg(text ? text->property("text").toString() : QStringLiteral("none"))
                             .arg(text ? text->property("textFormat").toInt() : -1));
            grab(QStringLiteral("plant_counting_crop_types"));
            clickCentre(window, unknown);
            return true;
        };
        steps << [this] {
            auto* backend = plantCounting();
            // The page's crop choice, as the user makes it.
            QQuickWindow* window = mainWindow();
            QObject* page = window ? window->findChild<QObject*>(QStringLiteral("plantCountingController")) : nullptr;
            QObject* crop = page ? page->property("cropSelection").value<QObject*>() : nullptr;
            auto* types = crop ? crop->property("cropTypeModel").value<QAbstractItemModel*>() : nullptr;
            if (types)
                crop->setProperty("cropTypeIndex", types->rowCount() - 1);  // "Don't know"
            backend->goToNextState();
            ImageLayer* working = backend->trimmedLayer();
            const auto image = working ? working->geoTiffImage() : nullptr;
            if (image) {
                const auto& transform = image->geoImageTransform();
                const double w = double(image->width()), h = double(image->height());
                const double spots[6][2] = {{0.3, 0.3}, {0.5, 0.35}, {0.7, 0.4}, {0.35, 0.65}, {0.55, 0.6}, {0.65, 0.7}};
                for (int i = 0; i < 6; ++i) {
                    const auto p = transform.pixelToLatLng(spots[i][1] * h, spots[i][0] * w);
                    backend->addCircleLabel(QGeoCoordinate(p.latitude, p.longitude), i < 3, 6);
                }
                if (Project* pr = project())
                    pr->selectAndCenterLayer(working->id());
            }
            appendRecord(QStringLiteral("plantCounting|%1|%2|%3")
                             .arg(backend->currentState())
                             .arg(backend->positiveLabels())
                             .arg(backend->negativeLabels()));
            return true;
        };
        steps << [this] { return ++waited > 20; };
        // What the label step promises: the count is the marks (no model completes it here).
        steps << [this] {
            QQuickItem* intro = item(QStringLiteral("plantCountingIntroduction"));
            const QString said = intro ? intro->property("text").toString() : QString();
            appendRecord(QStringLiteral("plantCountingTexts|%1|%2")
                             .arg(int(said.contains(QStringLiteral("complete the count"))))
                             .arg(int(said.contains(QStringLiteral("the count is the plants you mark")))));
            // The count row's circle mark as drawn from its picture, and its reset offered.
            QQuickItem* mark = item(QStringLiteral("positiveMark"));
            QQuickItem* reset = item(QStringLiteral("resetPositive"));
            appendRecord(QStringLiteral("plantCountingMarks|%1|%2")
                             .arg(mark ? int(mark->implicitWidth()) : -1)
                             .arg(reset ? int(reset->isEnabled()) : -1));
            // The keys the step explains, as the shared key-cap list draws them.
            QQuickItem* keys = item(QStringLiteral("plantCountingKeys"));
            appendRecord(QStringLiteral("plantCountingKeyList|%1").arg(keys ? keys->property("rows").toInt() : -1));
            return true;
        };
        // The mouse on the label layer: a drag places a count circle of about 8 pixels; a click waits,
        // the preview's radius following the mouse, for the second click that places one circle;
        // the Shift key shows in the back end while held.
        steps << [this] {
            auto* backend = plantCounting();
            QQuickWindow* window = mainWindow();
            QQuickItem* labels = item(QStringLiteral("plantCountingLabelsMapItem"));
            QObject* map = labels ? labels->property("map").value<QObject*>() : nullptr;
            ImageLayer* working = backend ? backend->trimmedLayer() : nullptr;
            const auto image = working ? working->geoTiffImage() : nullptr;
            if (!window || !map || !image) {
                appendRecord(QStringLiteral("plantCountingMouse|none"));
                return true;
            }
            const auto& transform = image->geoImageTransform();
            const double w = double(image->width()), h = double(image->height());
            const auto onScreen = [&](double row, double column) {
                const auto p = transform.pixelToLatLng(row, column);
                QPointF point;
                QMetaObject::invokeMethod(map, "fromCoordinate", Q_RETURN_ARG(QPointF, point),
                                          Q_ARG(QGeoCoordinate, QGeoCoordinate(p.latitude, p.longitude)), Q_ARG(bool, false));
                auto* mapItem = qobject_cast<QQuickItem*>(map);
                return mapItem ? mapItem->mapToScene(point) : point;
            };
            const auto send = [window](QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons buttons) {
                QMouseEvent event(type, at, window->mapToGlobal(at), button, buttons, Qt::NoModifier);
                QCoreApplication::sendEvent(window, &event);
            };
            const int before = backend->positiveLabels();
            // Drag from a pixel centre to eight pixels to its right.
            const QPointF from = onScreen(0.5 * h + 0.5, 0.45 * w + 0.5), to = onScreen(0.5 * h + 0.5, 0.45 * w + 8.5);
            send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
            for (int i = 1; i <= 4; ++i)
                send(QEvent::MouseMove, from + (to - from) * (i / 4.0), Qt::NoButton, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
            const int dragged = backend->positiveLabels();
            // Click on a pixel centre, move seven pixels to the right without a button, click again:
            // one circle around the first click whose radius is the distance between the clicks.
            const QPointF first = onScreen(0.4 * h + 0.5, 0.55 * w + 0.5), second = onScreen(0.4 * h + 0.5, 0.55 * w + 7.5);
            send(QEvent::MouseButtonPress, first, Qt::LeftButton, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, first, Qt::LeftButton, Qt::NoButton);
            const QString waiting = labels->property("creationState").toString();
            const int firstClicked = backend->positiveLabels();
            for (int i = 1; i <= 4; ++i)
                send(QEvent::MouseMove, first + (second - first) * (i / 4.0), Qt::NoButton, Qt::NoButton);
            const int previewRadius = labels->property("previewRadiusPixels").toInt();
            QQuickItem* preview = item(QStringLiteral("plantCountingPreview"));
            const bool previewShown = preview && preview->isVisible();
            send(QEvent::MouseButtonPress, second, Qt::LeftButton, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, second, Qt::LeftButton, Qt::NoButton);
            const int clicked = backend->positiveLabels();
            const QString afterSecond = labels->property("creationState").toString();
            // The placed circle nearest the first click, and its radius in pixels of the layer.
            const auto firstAt = transform.pixelToLatLng(0.4 * h + 0.5, 0.55 * w + 0.5);
            const QGeoCoordinate firstCoordinate(firstAt.latitude, firstAt.longitude);
            double nearest = 1e9;
            int placedRadius = -1;
            for (const QVariant& entry : backend->circleLabels()) {
                const auto label = entry.value<plant_counting::QmlCircleLabel>();
                const double distance = label.centerCoordinate.distanceTo(firstCoordinate);
                if (distance < nearest) {
                    nearest = distance;
                    placedRadius = int(std::lround(label.radiusInMeters / backend->layerGSD() - 0.5));
                }
            }
            QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
            QCoreApplication::sendEvent(window, &shiftDown);
            const bool held = backend->property("shiftKeyIsHeld").toBool();
            QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &shiftUp);
            const bool released = !backend->property("shiftKeyIsHeld").toBool();
            appendRecord(QStringLiteral("plantCountingMouse|%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
                             .arg(dragged - before)
                             .arg(waiting)
                             .arg(clicked - dragged)
                             .arg(int(held))
                             .arg(int(released))
                             .arg(firstClicked - dragged)
                             .arg(previewRadius)
                             .arg(int(previewShown))
                             .arg(afterSecond)
                             .arg(placedRadius));
            return true;
        };
        // A click starts a circle that Ctrl+Z only drops; then Ctrl+Z takes the last circle back and
        // Ctrl+Y puts it again, typed into the focused window.
        steps << [this] {
            if (QQuickWindow* window = mainWindow())
                window->requestActivate();
            return true;
        };
        steps << [this] {
            return until([this] { return mainWindow() && QGuiApplication::focusWindow() == mainWindow(); }, 100,
                         QStringLiteral("the window never had the focus"));
        };
        steps << [this] {
            auto* backend = plantCounting();
            QQuickWindow* window = mainWindow();
            QQuickItem* labels = item(QStringLiteral("plantCountingLabelsMapItem"));
            const int before = backend->positiveLabels();
            // A click in the middle of the map starts a circle; Ctrl+Z only drops it.
            QString clickedState, droppedState;
            int dropped = 0;
            if (labels) {
                const QPointF middle = labels->mapToScene(QPointF(labels->width() / 2, labels->height() / 2));
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, middle.toPoint());
                clickedState = labels->property("creationState").toString();
                QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
                droppedState = labels->property("creationState").toString();
                dropped = backend->positiveLabels() - before;
            }
            QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
            const int undone = backend->positiveLabels();
            QTest::keyClick(window, Qt::Key_Y, Qt::ControlModifier);
            appendRecord(QStringLiteral("plantCountingKeys|%1|%2|%3|%4|%5")
                             .arg(undone - before)
                             .arg(backend->positiveLabels() - before)
                             .arg(clickedState)
                             .arg(droppedState)
                             .arg(dropped));
            return true;
        };
        steps << [this] {
            grab(QStringLiteral("plant_counting_labels"));
            return true;
        };
        // On to naming the result with the next button. The "Learn from my data" switch, clicked
        // while off, opens the consent dialog; OK there turns the opt-in on and the switch shows
        // it; clicked again, it turns the opt-in off without a dialog.
        steps << [this] {
            QQuickItem* next = item(QStringLiteral("plantCountingNextButton"));
            if (!next || !mainWindow() || !next->isEnabled())
                return until([] { return false; }, 50, QStringLiteral("no plant counting next button"));
            clickCentre(mainWindow(), next);
            return true;
        };
        steps << [this] {
            return until([this] {
                QQuickItem* toggle = item(QStringLiteral("learnFromMyData"));
                return plantCounting() && plantCounting()->currentState() == 3 && toggle && toggle->isVisible();
            }, 100, QStringLiteral("the plant counting result step never showed"));
        };
        // A name longer than an annotation title typed into the result's name field is cut there.
        steps << [this] {
            QQuickItem* name = item(QStringLiteral("plantCountingResultName"));
            clickCentre(mainWindow(), name);
            for (int i = 0; i < 60; ++i)
                QTest::keyClick(mainWindow(), 'n');
            appendRecord(QStringLiteral("plantCountingResultName|%1|%2")
                             .arg(name->property("text").toString().size())
                             .arg(plantCounting()->exportItemTitle().size()));
            return true;
        };
        steps << [this] {
            QQuickItem* toggle = item(QStringLiteral("learnFromMyData"));
            optInSeen = QStringLiteral("%1|%2").arg(int(toggle->isEnabled())).arg(int(toggle->property("isChecked").toBool()));
            clickCentre(mainWindow(), toggle);
            return true;
        };
        steps << [this] {
            return until([this] { return shown(QStringLiteral("duzuzUvoConsentDialog")) != nullptr; }, 100,
                         QStringLiteral("the consent dialog never opened"));
        };
        steps << [this] {
            QObject* dialog = shown(QStringLiteral("duzuzUvoConsentDialog"));
            auto* footer = dialog ? dialog->property("footer").value<QQuickItem*>() : nullptr;
            std::function<QQuickItem*(QQuickItem*)> okButton = [&](QQuickItem* at) -> QQuickItem* {
                if (!at || !at->isVisible())
                    return nullptr;
                if (at->property("text").toString() == QStringLiteral("OK") && at->inherits("QQuickAbstractButton"))
                    return at;
                for (QQuickItem* child : at->childItems())
                    if (QQuickItem* found = okButton(child))
                        return found;
                return nullptr;
            };
            QQuickItem* ok = okButton(footer);
            if (!ok)
                return until([] { return false; }, 50, QStringLiteral("no OK in the consent dialog"));
            clickCentre(mainWindow(), ok);
            return true;
        };
        steps << [this] { return until([this] { return shown(QStringLiteral("duzuzUvoConsentDialog")) == nullptr; }, 100,
                                       QStringLiteral("the consent dialog stayed open")); };
        steps << [this] {
            auto* backend = plantCounting();
            QQuickItem* toggle = item(QStringLiteral("learnFromMyData"));
            optInSeen += QStringLiteral("|%1|%2").arg(int(backend->duzuzUvoEnabled())).arg(int(toggle->property("isChecked").toBool()));
            grab(QStringLiteral("plant_counting_result"));
            clickCentre(mainWindow(), toggle);
            return true;
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            auto* backend = plantCounting();
            QQuickItem* toggle = item(QStringLiteral("learnFromMyData"));
            // The opt-in is a sidebar switch row: a row of the sidebar's height with the switch at
            // its right end.
            QQuickItem* knob = findItem(toggle, QStringLiteral("switch"), true);
            appendRecord(QStringLiteral("plantCountingOptIn|%1|%2|%3|%4|%5|%6")
                             .arg(optInSeen)
                             .arg(int(backend->duzuzUvoEnabled()))
                             .arg(int(toggle->property("isChecked").toBool()))
                             .arg(int(shown(QStringLiteral("duzuzUvoConsentDialog")) != nullptr))
                             .arg(qRound(toggle->height()))
                             .arg(int(knob && knob->mapToItem(toggle, QPointF(knob->width(), 0)).x() > toggle->width() * 0.8)));
            if (QObject* dialog = shown(QStringLiteral("duzuzUvoConsentDialog")))
                QMetaObject::invokeMethod(dialog, "reject");
            return true;
        };
        steps << [this] {
            if (auto* backend = plantCounting())
                backend->exitMode();
            return true;
        };
        // The magic tool with a wrong key in the settings: its first step says so and offers the
        // key field; text that is no key is refused, the right key typed there opens the network;
        // then the sidebar's close button leaves at once, as nothing was made.
        steps << [this] {
            kwarel::infer::clearModelKey();
            common::helpers::SettingsBase().setValue(QStringLiteral("Segmentation"), QStringLiteral("ModelKey"),
                                                     EncryptionUtils::encrypt("not a key"));
            if (Project* p = project()) {
                p->setProjectState(ProjectState::DEFAULT);
                p->setProjectState(ProjectState::MAGIC_TOOL);
            }
            return true;
        };
        steps << [this] {
            return until([this] {
                QQuickItem* field = item(QStringLiteral("didarAdarModelKeyField"));
                return magicTool() != nullptr && field && field->isVisible();
            }, 100, QStringLiteral("no model key field in the magic tool"));
        };
        const auto typeKey = [this](const QString& text) {
            QQuickWindow* window = mainWindow();
            QQuickItem* field = item(QStringLiteral("didarAdarModelKeyField"));
            QQuickItem* button = item(QStringLiteral("didarAdarModelKeyButton"));
            if (!window || !field || !button)
                return;
            clickCentre(window, field);
            QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
            for (const QChar character : text)
                QTest::keyClick(window, character.toLatin1());
            clickCentre(window, button);
        };
        steps << [this, typeKey] {
            QQuickItem* next = item(QStringLiteral("didarAdarNextButton"));
            const bool blocked = !magicTool()->modelProblem().isEmpty() && next && !next->isEnabled();
            grab(QStringLiteral("magic_tool_key_asked"));
            typeKey(QStringLiteral("12 34"));
            QQuickItem* error = item(QStringLiteral("didarAdarModelKeyError"));
            const bool refused = error && error->isVisible() && !magicTool()->modelProblem().isEmpty();
            typeKey(QStringLiteral("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));
            appendRecord(QStringLiteral("magicToolKey|%1|%2|%3|%4")
                             .arg(int(blocked))
                             .arg(int(refused))
                             .arg(int(magicTool()->modelProblem().isEmpty()))
                             .arg(int(next && next->isEnabled())));
            grab(QStringLiteral("magic_tool_key_given"));
            return true;
        };
        steps << [this] {
            QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, this,
                             [this](NotificationDataPtr n) {
                                 if (n && n->type == notification::Type::QUESTION)
                                     ++questionsAsked;
                             });
            QQuickItem* back = findItem(item(QStringLiteral("leftSidebar")), QStringLiteral("sidebarBackButton"));
            if (!back || !mainWindow())
                return until([] { return false; }, 20, QStringLiteral("no close button on the magic tool"));
            clickCentre(mainWindow(), back);
            return true;
        };
        steps << [this] {
            return until([this] { return project() && project()->projectState() != ProjectState::MAGIC_TOOL; }, 100,
                         QStringLiteral("the magic tool did not close"));
        };
        // Without the key given there, the rest runs on the installation's deployment key alone,
        // as on a fresh installation.
        steps << [this] {
            appendRecord(QStringLiteral("magicToolLeft|%1").arg(questionsAsked));
            common::helpers::SettingsBase().remove(QStringLiteral("Segmentation"), QStringLiteral("ModelKey"));
            kwarel::infer::clearModelKey();
            return true;
        };
        // The magic tool on the project's layer and boundary: grid, trimmed layer with features,
        // three wanted and three unwanted cells marked, then the labelling step grabbed.
        steps << [this] {
            if (Project* p = project()) {
                p->setProjectState(ProjectState::DEFAULT);
                p->setProjectState(ProjectState::MAGIC_TOOL);
            }
            return true;
        };
        steps << [this] {
            return until([this] { return magicTool() != nullptr; }, 100, QStringLiteral("no magic tool back end"));
        };
        steps << [this] {
            auto* backend = magicTool();
            chooseBoundaryAndLayer(*backend);
            backend->goToNextState();
            if (auto* handler = backend->gridSetupHandler())
                handler->setCellSize(handler->cellSize() * 0.35); // cells of 35 pixels
            backend->goToNextState();
            appendRecord(QStringLiteral("magicToolGrid|%1|%2|%3")
                             .arg(backend->currentState())
                             .arg(backend->gridDefinition() ? backend->gridDefinition()->numberOfCells() : -1)
                             .arg(backend->layerImagePath()));
            return true;
        };
        steps << [this] {
            auto* backend = magicTool();
            return until([backend] { return backend && backend->currentState() == 2; }, 1200,
                         QStringLiteral("the magic tool's features were never computed (state %1)")
                             .arg(backend ? backend->currentState() : -1));
        };
        steps << [this] {
            auto* backend = magicTool();
            backend->goToNextState();
            // Wanted: the cells of the brightest first feature; not wanted: the darkest.
            const auto features = backend->features();
            std::vector<std::pair<double, QPoint>> ranked;
            if (features)
                for (const auto& [x, y] : features->cells)
                    ranked.emplace_back(features->features(features->cellIndex.at({x, y}), 0),
                                        QPoint(static_cast<int>(x), static_cast<int>(y)));
            std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (int i = 0; i < 3 && ranked.size() >= 6; ++i) {
                backend->setOrResetLabel(ranked[ranked.size() - 1 - 2 * i].second, true);
                backend->setOrResetLabel(ranked[2 * i].second, false);
            }
            if (Project* p = project(); p && p->selectedLayer())
                p->selectAndCenterLayer(p->selectedLayer()->id());
            QQuickItem* overlays = item(QStringLiteral("didarAdarMapOverlays"));
            appendRecord(QStringLiteral("magicTool|%1|%2|%3|%4|%5")
                             .arg(backend->currentState())
                             .arg(backend->positiveLabels())
                             .arg(backend->negativeLabels())
                             .arg(backend->cellsWithFeatures())
                             .arg(overlays && overlays->isVisible()));
            return true;
        };
        steps << [this] { return ++waited > 20; };
        steps << [this] {
            grab(QStringLiteral("magic_tool_labels"));
            if (auto* backend = magicTool())
                backend->exitMode();
            return true;
        };
        // The import page from the toolbar's Import button.
        steps << [this] {
            if (Project* p = project())
                p->setProjectState(ProjectState::DEFAULT);
            // The program's own pipeline when asked (real photos, the accurate workflow chosen below).
            if (!qEnvironmentVariableIsSet("TILLORA_PROBE_REAL_PIPELINE"))
                installScriptedPipeline();
            QObject* toolbar = project() ? project()->customProperties()->value(QStringLiteral("toolbarController")).value<QObject*>() : nullptr;
            if (toolbar)
                QMetaObject::invokeMethod(toolbar, "buttonClicked", Q_ARG(application::ProjectToolbarButtonId, application::ProjectToolbarButtonId::IMPORT));
            else if (Project* p = project())
                p->setProjectState(ProjectState::IMPORT);
            appendRecord(QStringLiteral("toolbar|%1|%2").arg(toolbar != nullptr).arg(processing() != nullptr));
            if (!processing()) {
                appendRecord(QStringLiteral("failed|the project has no processing service"));
                finish(4);
                return false;
            }
            return true;
        };
        steps << [this] {
            return until([this] { return item(QStringLiteral("importImagesPage")) != nullptr; }, 100,
                         QStringLiteral("no import page"));
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            grab(QStringLiteral("import_page"));
            // As the folder dialog hands over its choice.
            const QVariantList urls{QUrl::fromLocalFile(env("TILLORA_PROBE_IMAGES"))};
            QMetaObject::invokeMethod(item(QStringLiteral("importImagesPage")), "importUrls",
                                      Q_ARG(QVariant, int(application::ImportImagesMode::FOLDER)), Q_ARG(QVariant, urls));
            return true;
        };
        // The scan ends with the processing options dialog.
        steps << [this] {
            return until([this] {
                QQuickItem* loader = item(QStringLiteral("dialogLoader"));
                QObject* dialog = loader ? loader->property("item").value<QObject*>() : nullptr;
                return dialog && dialog->objectName() == QLatin1String("processingSettingsDialog") && dialog->property("opened").toBool();
            }, tickLimit / 10, QStringLiteral("the processing options dialog never opened"));
        };
        steps << [this] { return ++waited > 8; };
        // The advanced settings open with a click on their header; the GPU acceleration row,
        // brought into the dialog's view with the mouse wheel, turns the option over with a click
        // anywhere on the row and back with a second one.
        steps << [this] {
            QQuickItem* header = processingDialogItem(QStringLiteral("advancedSettingsHeader"));
            if (!header || !header->isVisible())
                return until([] { return false; }, 50, QStringLiteral("no advanced settings header"));
            clickCentre(mainWindow(), header);
            return true;
        };
        steps << [this] { return ++waited > 3; };
        steps << [this] {
            QQuickItem* scroll = processingDialogItem(QStringLiteral("processingOptionsScroll"));
            QQuickItem* row = processingDialogItem(QStringLiteral("gpuSwitch"));
            if (!scroll || !row || !row->isVisible())
                return until([] { return false; }, 50, QStringLiteral("no GPU acceleration row"));
            const QRectF view = scroll->mapRectToScene(QRectF(0, 0, scroll->width(), scroll->height()));
            const QRectF box = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
            if (view.contains(box))
                return true;
            // At the view's left edge, clear of the resolution slider, which takes the wheel itself.
            const QPointF point(view.left() + 8, view.center().y());
            QWheelEvent wheel(point, mainWindow()->mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(mainWindow(), &wheel);
            if (waited == 38)
                grab(QStringLiteral("processing_options_not_scrolled"));
            return until([] { return false; }, 40, QStringLiteral("could not scroll to the GPU acceleration row"));
        };
        steps << [this] { return ++waited > 3; };
        steps << [this] {
            QQuickItem* row = processingDialogItem(QStringLiteral("gpuSwitch"));
            QObject* controller = processingDialogObject(QStringLiteral("processingOptionsController"));
            gpuSeen = QStringLiteral("%1|%2|%3")
                          .arg(int(controller && controller->property("enableGPUSwitch").toBool()))
                          .arg(int(controller && controller->property("enableGPU").toBool()))
                          .arg(qRound(row->height()));
            grab(QStringLiteral("processing_options_advanced"));
            clickCentre(mainWindow(), row);
            return true;
        };
        steps << [this] { return ++waited > 2; };
        steps << [this] {
            QQuickItem* row = processingDialogItem(QStringLiteral("gpuSwitch"));
            QObject* controller = processingDialogObject(QStringLiteral("processingOptionsController"));
            gpuSeen += QStringLiteral("|%1|%2")
                           .arg(int(controller && controller->property("enableGPU").toBool()))
                           .arg(int(row->property("isChecked").toBool()));
            // Near the left end, on the row's text: the whole row takes the click.
            QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier,
                              row->mapToScene(QPointF(row->width() * 0.1, row->height() / 2)).toPoint());
            return true;
        };
        steps << [this] { return ++waited > 2; };
        steps << [this] {
            QObject* controller = processingDialogObject(QStringLiteral("processingOptionsController"));
            appendRecord(QStringLiteral("gpuRow|%1|%2")
                             .arg(gpuSeen)
                             .arg(int(controller && controller->property("enableGPU").toBool())));
            return true;
        };
        steps << [this] {
            Project* p = project();
            QQuickItem* loader = item(QStringLiteral("dialogLoader"));
            QObject* dialog = loader->property("item").value<QObject*>();
            QObject* controller = dialog->findChild<QObject*>(QStringLiteral("processingOptionsController"));
            auto shown = [dialog](const char* name) {
                QQuickItem* label = dialog->findChild<QQuickItem*>(QLatin1String(name));
                return label && label->isVisible() ? label->property("text").toString() : QStringLiteral("-");
            };
            QQuickItem* apply = dialog->findChild<QQuickItem*>(QStringLiteral("processingApplyButton"));
            appendRecord(QStringLiteral("dialog|%1|%2|%3|%4|%5|%6")
                             .arg(stateKey(p ? p->projectState() : ProjectState::INVALID), sidebar("leftSidebar"))
                             .arg(controller ? controller->property("workFlowType").toInt() : -2)
                             .arg(apply && apply->hasActiveFocus())
                             .arg(shown("estimatedOrthoSizeLabel"), shown("processingTimeLabel")));
            grab(QStringLiteral("processing_options_dialog"));
            // The accurate workflow, then Apply.
            if (controller)
                controller->setProperty("workFlowType", 1);
            QMetaObject::invokeMethod(dialog, "apply");
            return true;
        };
        steps << untilNoDialog(QStringLiteral("the dialog did not close"));
        steps << [this] { return ++waited > 8; };
        steps << [this] {
            QQuickItem* circles = item(QStringLiteral("captureEventCircles"));
            QQuickItem* start = item(QStringLiteral("startProcessingButton"));
            QObject* scan = processing() ? processing()->property("scanImagesBackend").value<QObject*>() : nullptr;
            QObject* circlesBackend = scan ? scan->property("circleRenderBackend").value<QObject*>() : nullptr;
            // Where the circles lie in the window, for the pixel check.
            QStringList points;
            QQuickItem* map = item(QStringLiteral("projectMap"));
            QQuickItem* drawn = circles ? circles->childItems().value(0) : nullptr;
            if (map && drawn)
                for (int i = 0; i < 5; ++i) {
                    QPointF onMap;
                    QMetaObject::invokeMethod(map, "fromCoordinate", Q_RETURN_ARG(QPointF, onMap),
                                              Q_ARG(QGeoCoordinate, QGeoCoordinate(46.8424 + 0.00012 * i, -91.9941 + 0.0002 * i)),
                                              Q_ARG(bool, false));
                    const QPointF scene = map->mapToScene(onMap);
                    points << QStringLiteral("%1,%2").arg(qRound(scene.x())).arg(qRound(scene.y()));
                }
            appendRecord(QStringLiteral("summary|%1|%2|%3|%4|%5|%6")
                             .arg(stateKey(project() ? project()->projectState() : ProjectState::INVALID))
                             .arg(circles && circles->isVisible())
                             .arg(circlesBackend != nullptr)
                             .arg(start && start->isEnabled())
                             .arg(drawn ? drawn->property("fillColor").value<QColor>().name() : QString())
                             .arg(points.join(QLatin1Char(';'))));
            grab(QStringLiteral("scan_summary"));
            QObject* service = processing();
            if (!service) {
                appendRecord(QStringLiteral("failed|no processing service"));
                finish(4);
                return false;
            }
            // Start processing as the user does; what the scan warned about comes first.
            if (start)
                clickOnScreen(start->mapToScene(QPointF(start->width() / 2, start->height() / 2)));
            return true;
        };
        steps << [this] {
            QObject* scan = processing() ? processing()->property("scanImagesBackend").value<QObject*>() : nullptr;
            auto* warnings = scan ? scan->property("warningsModel").value<QAbstractItemModel*>() : nullptr;
            if (!warnings || warnings->rowCount() == 0) {
                appendRecord(QStringLiteral("warningsDialog|0|0"));
                return true;
            }
            return until([this] {
                QQuickItem* loader = item(QStringLiteral("dialogLoader"));
                QObject* dialog = loader ? loader->property("item").value<QObject*>() : nullptr;
                return dialog && dialog->objectName() == QLatin1String("scanImagesWarningsDialog") && dialog->property("opened").toBool();
            }, 100, QStringLiteral("the warnings dialog never opened"));
        };
        steps << [this] { return ++waited > 5; };
        steps << [this] {
            QQuickItem* loader = item(QStringLiteral("dialogLoader"));
            QObject* dialog = loader ? loader->property("item").value<QObject*>() : nullptr;
            if (!dialog || dialog->objectName() != QLatin1String("scanImagesWarningsDialog"))
                return true;
            QQuickItem* list = dialog->findChild<QQuickItem*>(QStringLiteral("scanWarningsList"));
            QObject* scan = processing() ? processing()->property("scanImagesBackend").value<QObject*>() : nullptr;
            auto* warnings = scan ? scan->property("warningsModel").value<QAbstractItemModel*>() : nullptr;
            appendRecord(QStringLiteral("warningsDialog|%1|%2")
                             .arg(list ? list->property("count").toInt() : -1)
                             .arg(warnings ? warnings->rowCount() : -1));
            grab(QStringLiteral("scan_warnings_dialog"));
            // Continue starts the run.
            QQuickItem* go = dialog->findChild<QQuickItem*>(QStringLiteral("scanWarningsContinueButton"));
            if (go)
                clickOnScreen(go->mapToScene(QPointF(go->width() / 2, go->height() / 2)));
            return true;
        };
        steps << [this] {
            return until([this] {
                Project* p = project();
                QObject* service = processing();
                return p && service && !service->property("processImagesBackend").value<QObject*>()
                       && p->layersModel()->rowCount() >= 3;
            }, tickLimit - 1800, QStringLiteral("processing did not end with its layers"));
        };
        steps << [this] { return ++waited > 15; };
        steps << [this] {
            Project* p = project();
            QStringList names;
            for (int row = 0; row < p->layersModel()->rowCount(); ++row)
                names << p->layersModel()->itemAt(row)->displayName();
            appendRecord(QStringLiteral("processed|%1|%2|%3")
                             .arg(stateKey(p->projectState()),
                                  p->selectedLayer() ? p->selectedLayer()->displayName() : QStringLiteral("none"),
                                  names.join(QLatin1Char(','))));
            grab(QStringLiteral("processed"));
            // A right-click on the new orthomosaic: the marker with its band values.
            QMetaObject::invokeMethod(static_cast<QObject*>(p->mapItemPicker()), "processClick",
                                      Q_ARG(application::MapPosition, application::MapPosition::LEFT), Q_ARG(double, 19.0),
                                      Q_ARG(QGeoCoordinate, QGeoCoordinate(46.84265, -91.99385)), Q_ARG(int, int(Qt::RightButton)));
            return true;
        };
        steps << [this] { return ++waited > 8; };
        steps << [this] {
            QQuickItem* marker = item(QStringLiteral("locationMarker"));
            QObject* controller = marker ? marker->parentItem()->parentItem()->findChild<QObject*>(QStringLiteral("locationMarkerController")) : nullptr;
            if (!controller) {
                QQuickItem* map = item(QStringLiteral("leftProjectMap"));
                controller = map ? map->findChild<QObject*>(QStringLiteral("locationMarkerController")) : nullptr;
            }
            appendRecord(QStringLiteral("marker|%1|%2|%3")
                             .arg(marker && marker->isVisible())
                             .arg(controller ? controller->property("valueType").toInt() : -1)
                             .arg(controller ? controller->property("spectralBandsData").toList().size() : -1));
            grab(QStringLiteral("location_marker"));
            // A typed coordinate in the map search: one "GPS" result, chosen.
            QQuickItem* tools = item(QStringLiteral("mapTools"));
            QObject* search = tools ? tools->findChild<QObject*>(QStringLiteral("geoCodingController")) : nullptr;
            if (search)
                search->setProperty("searchString", QStringLiteral("46.8427, -91.9940"));
            else
                appendRecord(QStringLiteral("search|none"));
            return true;
        };
        // The single result follows the list's reset, on a later turn of the event loop.
        steps << [this] {
            QQuickItem* tools = item(QStringLiteral("mapTools"));
            QObject* search = tools ? tools->findChild<QObject*>(QStringLiteral("geoCodingController")) : nullptr;
            if (search) {
                auto* model = search->property("geoLocations").value<QAbstractItemModel*>();
                if (model && model->rowCount() == 0 && ++waited < 5)
                    return false;
                appendRecord(QStringLiteral("search|%1|%2").arg(model ? model->rowCount() : -1)
                                 .arg(model && model->rowCount() > 0 ? model->data(model->index(0, 0), Qt::UserRole).toString() : QString()));
                QMetaObject::invokeMethod(search, "selectSearchResult", Q_ARG(int, 0));
            }
            return true;
        };
        steps << [this] { return ++waited > 8; };
        steps << [this] {
            QQuickItem* map = item(QStringLiteral("leftProjectMap"));
            QObject* controller = map ? map->findChild<QObject*>(QStringLiteral("locationMarkerController")) : nullptr;
            const QGeoCoordinate at = controller ? controller->property("coordinate").value<QGeoCoordinate>() : QGeoCoordinate();
            appendRecord(QStringLiteral("searched|%1|%2").arg(at.latitude(), 0, 'f', 4).arg(at.longitude(), 0, 'f', 4));
            grab(QStringLiteral("map_search"));
            // The basemap type button names the maps' type and follows its change.
            QQuickItem* tools = item(QStringLiteral("mapTools"));
            auto* button = tools ? tools->findChild<QQuickItem*>(QStringLiteral("mapTypeButton")) : nullptr;
            QObject* maps = button ? button->property("mapService").value<QObject*>() : nullptr;
            const QString before = button ? button->property("text").toString() : QStringLiteral("none");
            if (maps)
                maps->setProperty("mapType", QVariant::fromValue(application::MapType::STREET));
            appendRecord(QStringLiteral("maptype|%1|%2|%3").arg(button && button->isEnabled()).arg(before)
                             .arg(button ? button->property("text").toString() : QStringLiteral("none")));
            // A blocking task blurs the maps and disables them until it ends.
            QQmlContext* context = QQmlEngine::contextForObject(mainWindow());
            QObject* manager = context ? context->contextProperty(QStringLiteral("AppManager")).value<QObject*>() : nullptr;
            auto* busy = manager ? qobject_cast<BusyStateController*>(manager->property("busyStateController").value<QObject*>()) : nullptr;
            if (busy) {
                blocking = busy->createHandle();
                blocking->setBusyState(BusyStateController::BLOCKED);
            }
            return true;
        };
        steps << [this] { return ++waited > 14; };
        steps << [this] {
            QQuickItem* blur = item(QStringLiteral("projectMapBlur"));
            QQuickItem* map = item(QStringLiteral("projectMap"));
            appendRecord(QStringLiteral("blocked|%1|%2").arg(blur && blur->isVisible()).arg(map && map->isEnabled()));
            grab(QStringLiteral("blocked"));
            blocking.reset();
            return true;
        };
        steps << [this] { return ++waited > 20; };
        steps << [this] {
            QQuickItem* blur = item(QStringLiteral("projectMapBlur"));
            QQuickItem* map = item(QStringLiteral("projectMap"));
            appendRecord(QStringLiteral("unblocked|%1|%2").arg(blur && blur->isVisible()).arg(map && map->isEnabled()));
            return true;
        };
        // Where the state allows no marker, the map has no marker controller, and a right-click
        // on the bare map goes on to the map's own handling.
        steps << [this] {
            project()->mapOverlayController()->setLocationIndicatorCanBePlaced(false);
            return true;
        };
        steps << [this] { return ++waited > 4; };
        steps << [this] {
            Project* p = project();
            QQuickItem* map = item(QStringLiteral("leftProjectMap"));
            const bool present = map && map->findChild<QObject*>(QStringLiteral("locationMarkerController"));
            int bareClicks = 0;
            const auto connection = QObject::connect(p->mapItemPicker(), &MapItemPicker::clickMap,
                                                     [&bareClicks](application::MapPosition, int, const QGeoCoordinate&) { ++bareClicks; });
            p->mapItemPicker()->processClick(application::MapPosition::LEFT, 19.0, QGeoCoordinate(46.84265, -91.99385),
                                             Qt::RightButton);
            QObject::disconnect(connection);
            appendRecord(QStringLiteral("suppressedMarker|%1|%2").arg(present).arg(bareClicks));
            p->mapOverlayController()->setLocationIndicatorCanBePlaced(true);
            return true;
        };
        steps << [this] { return ++waited > 4; };
        steps << [this] {
            QQuickItem* map = item(QStringLiteral("leftProjectMap"));
            QObject* controller = map ? map->findChild<QObject*>(QStringLiteral("locationMarkerController")) : nullptr;
            appendRecord(QStringLiteral("restoredMarker|%1|%2").arg(controller != nullptr)
                             .arg(controller ? controller->property("mapPosition").toInt() : -2));
            return true;
        };
        buildSlideOutSteps();
        buildTrimSteps();
        steps << [this] {
            finish(0);
            return false;
        };
    }
};

} // namespace

std::vector<ProbeScript>& probeScripts()
{
    static std::vector<ProbeScript> scripts;
    return scripts;
}
QQuickWindow* probeWindow() { return mainWindow(); }
void appendProbeRecord(const QString& line) { appendRecord(line); }
void finishProbe(int code)
{
    appendRecord(QStringLiteral("qmlWarnings|%1").arg(g_qmlWarnings.size()));
    for (const QString& warning : std::as_const(g_qmlWarnings))
        appendRecord(QStringLiteral("warning|") + warning.simplified());
    QCoreApplication::exit(code);
}

namespace {

// Once a window shows the dashboard, opens the first stored project as a click on its card does.
void openFirstProjectWhenDashboardShows()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        QQuickWindow* window = mainWindow();
        if (!window || !findItem(window->contentItem(), QStringLiteral("dashboardPage")))
            return;
        QQmlContext* context = QQmlEngine::contextForObject(window);
        QObject* manager = context ? context->contextProperty(QStringLiteral("AppManager")).value<QObject*>() : nullptr;
        QObject* projects = manager ? manager->property("projects").value<QObject*>() : nullptr;
        const QString newest = projects ? newestStoredProjectId() : QString();
        if (newest.isEmpty())
            return;
        timer->stop();
        QMetaObject::invokeMethod(projects, "loadDBProject", Q_ARG(QString, newest),
                                  Q_ARG(application::ProjectState, ProjectState::DEFAULT));
    });
    timer->start();
}

class WorkspaceModule : public common::interfaces::DomainModuleInterface {
public:
    CommandLineOptions commandLineOptions() override
    {
        // Each option opens the first stored project and runs one script of the driver on it.
        const auto script = [](const char* name, const char* description, void (Driver::*build)()) {
            return std::pair<QCommandLineOption, OptionHandler>(
                QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description)), [build](QList<QString>) {
                    g_previousHandler = qInstallMessageHandler(captureQmlWarnings);
                    openFirstProjectWhenDashboardShows();
                    auto* driver = new Driver(QCoreApplication::instance());
                    (driver->*build)();
                });
        };
        // Scripts of their own files, which end the run through finishProbe.
        const auto external = [](const char* name, const char* description, void (*start)(std::function<void(int)>)) {
            return std::pair<QCommandLineOption, OptionHandler>(
                QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description)), [start](QList<QString>) {
                    g_previousHandler = qInstallMessageHandler(captureQmlWarnings);
                    openFirstProjectWhenDashboardShows();
                    start(&finishProbe);
                });
        };
        CommandLineOptions options{script("test::workspace", "walk the workspace and import images", &Driver::buildScript),
                script("test::indices", "generate and calculate indices", &Driver::buildIndexScript),
                script("test::basemap", "make a layer from the basemap", &Driver::buildBasemapScript),
                script("test::basemapReopened", "show the stored basemap layer", &Driver::buildBasemapReopenedScript),
                script("test::exports", "walk the export pages and export from each", &Driver::buildExportScript),
                script("test::reportExports", "export a snapshot, a report and an operation layer",
                       &Driver::buildReportExportScript),
                script("test::exportDialogs", "choose export destinations in the dialogs by keys and clicks",
                       &Driver::buildExportDialogsScript),
                script("test::satellite", "buy satellite imagery from the panel", &Driver::buildSatelliteScript),
                script("test::segmentation", "outline an annotation with the segmentation tool",
                       &Driver::buildSegmentationScript),
                script("test::segmentationExit", "end the run while an outline is open", &Driver::buildSegmentationExitScript),
                script("test::segmentationClose", "close the window while an outline is open",
                       &Driver::buildSegmentationCloseScript),
                external("test::boundaries", "draw, reshape, rename, import and delete boundaries", &startBoundaryDrawingScript),
                external("test::boundariesReopened", "list the stored boundaries", &startBoundariesReopenedScript)};
        for (const ProbeScript& extra : probeScripts())
            options.push_back({QCommandLineOption(QString::fromLatin1(extra.option), QString::fromLatin1(extra.description)),
                               [start = extra.start](QList<QString>) {
                                   g_previousHandler = qInstallMessageHandler(captureQmlWarnings);
                                   openFirstProjectWhenDashboardShows();
                                   start();
                               }});
        return options;
    }
    CommandLineOperations commandLineOperations() override { return {}; }
};

} // namespace

int main(int argc, char* argv[])
{
    // Satellite orders are polled every half second instead of every 30 s.
    if (qEnvironmentVariableIsSet("TILLORA_PROBE_SATELLITE_POLL_MS"))
        kwsatellite::services::OrdersMonitorTestAccess::setPollInterval(qEnvironmentVariableIntValue("TILLORA_PROBE_SATELLITE_POLL_MS"));
    application::services::ApplicationInitializationServiceTestAccess::addLeadingDomainModule([] { return std::make_shared<WorkspaceModule>(); });
    holdOperationLayersWhenAsked();
    return runTillora(argc, argv);
}
