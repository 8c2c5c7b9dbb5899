#include "PreviewModelTestAccess.h"
// The satellite panel, its dialogs and the orders list drawn under a display over the loopback
// satellite-data service and driven with the mouse; screenshots land in "screenshots/satellite".
#include "SatellitePanelFixture.h"

#include "kwimage/ImageProvider.h"
#include "kwimage/ImageUrls.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwsatellite/helpers/UsageTermsHelper.h"
#include "testing/QuickItems.h"
#include "testing/Command.h"
#include "testing/QmlTestSupport.h"
#include "testing/SharedData.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <functional>

Q_IMPORT_QML_PLUGIN(com_kwarel_KwSatellitePlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)
Q_IMPORT_QML_PLUGIN(KwfWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(AppWidgets_NotificationsPlugin)
Q_IMPORT_QML_PLUGIN(AppWidgetsPlugin)

namespace {

const bool noDiskCache = qputenv("QML_DISABLE_DISK_CACHE", "1");

// What the screens read of the application facade ("AppManager").
class Facade : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* currentProject MEMBER currentProject CONSTANT)
    Q_PROPERTY(QObject* authProvider MEMBER authProvider CONSTANT)
    Q_PROPERTY(QObject* loginController MEMBER loginController CONSTANT)
    Q_PROPERTY(QObject* measurementSystemHelper MEMBER measurementSystemHelper CONSTANT)
    Q_PROPERTY(QObject* overlayController MEMBER overlayController CONSTANT)
    Q_PROPERTY(QObject* localizationService MEMBER localizationService CONSTANT)
public:
    Q_INVOKABLE void exitCurrentMode() { ++exits; }

    QObject* currentProject = nullptr;
    QObject* authProvider = nullptr;
    QObject* loginController = nullptr;
    QObject* measurementSystemHelper = nullptr;
    QObject* overlayController = nullptr;
    QObject* localizationService = nullptr;
    int exits = 0;
};

// The window of the tests: the panel over the map area and the overlay controller's dialog host.
const char* kWindow = R"QML(
import QtQuick
import QtQuick.Window
import com.kwarel.Common
import com.kwarel.KwSatellite
Window {
    width: 1280; height: 720; visible: true; color: "#5a6b4c"
    BottomPanel { objectName: "panel"; anchors.fill: parent }
    Loader {
        id: dialogLoader
        anchors.fill: parent
        source: AppManager.overlayController ? AppManager.overlayController.dialogPath : ""
        onLoaded: if (item.open) item.open()
    }
    Connections {
        target: dialogLoader.item
        ignoreUnknownSignals: true
        function onClosed() { AppManager.overlayController.showDialog(ApplicationEnum.OverlayControllerDialog.NONE, {}) }
    }
}
)QML";

QString shots()
{
    const QString folder = QDir::currentPath() + "/screenshots/satellite";
    QDir().mkpath(folder);
    return folder;
}

std::string readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

using tillora::testing::itemsNamed;

class SatelliteScreensTest : public SatelliteModelTest {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no DISPLAY";
        SatelliteModelTest::SetUp();
        // The project of the panel: with the overlay controller that opens the dialogs.
        ProjectService::instance()->setCurrentProject(
            Project::createEmptyProject(projectId, "Farm", ProjectDependencies{&overlay}));
        ASSERT_TRUE(project());
        project()->setCustomProperty("ordersMonitor", QVariant::fromValue<QObject*>(monitor.get()));
        project()->setCustomProperty("usageTermsHelper",
                                     QVariant::fromValue<QObject*>(new kwsatellite::helpers::UsageTermsHelper(nullptr)));
        service.reply("GET", "/api/v1/balance/" + kOrg.toStdString() + "/", 200,
                      "{\"uuid\":\"" + kOrg.toStdString() + "\",\"credit_balance\":120}");
        service.reply("POST", "/api/v1/orders/estimate/", 200, "{\"estimate\":8}");
        models::PreviewModelTestAccess::setClock([] { return QDateTime(QDate(2024, 5, 25), QTime(12, 0), Qt::UTC); });

        facade.currentProject = project().get();
        facade.authProvider = &provider;
        facade.loginController = &login;
        facade.measurementSystemHelper = MeasurementSystemHelper::instance();
        facade.overlayController = &overlay;
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral(":/"));
        auto* images = new ImageProvider;
        images->setImageManager(project()->imageManager());
        engine->addImageProvider(imageurls::imageProviderName(), images);
        engine->rootContext()->setContextProperty("AppManager", &facade);
    }
    void TearDown() override
    {
        window.reset();
        engine.reset();
        models::PreviewModelTestAccess::setClock({});
        if (!IsSkipped())
            SatelliteModelTest::TearDown();
    }

    // The Landsat scene's colour bands at a quarter of their size, and its NDVI, served as the
    // previews of every acquisition.
    bool servePreviews()
    {
        const auto scene = tillora::testing::sharedData("satellite/L7_ETMs.tif");
        if (!scene)
            return false;
        const QString rgb = sources.filePath("rgb.tif"), ndvi = sources.filePath("ndvi.tif");
        const std::string done = tillora::testing::runCommand(
            "gdal_translate -q -b 3 -b 2 -b 1 -outsize 25% 25% '" + scene->string() + "' '" + rgb.toStdString() +
            "' && gdal_calc.py --quiet -A '" + scene->string() + "' --A_band=4 -B '" + scene->string() +
            "' --B_band=3 --type=Float32 --outfile='" + ndvi.toStdString() +
            "' --calc='(A.astype(float)-B)/(A.astype(float)+B+1e-9)' >/dev/null 2>&1 && echo ok");
        if (done != "ok\n")
            return false;
        service.serveFile("/previews/rgb.tif", readAll(rgb));
        service.serveFile("/previews/ndvi.tif", readAll(ndvi));
        return true;
    }
    std::string acquisition(const std::string& id, const std::string& provider, const std::string& date, int clouds,
                            double ndvi) const
    {
        return "{\"id\":\"" + id + "\",\"provider\":\"" + provider + "\",\"acquisitionDatetime\":\"" + date +
               "T10:00:00.000Z\",\"availablePreviewLayers\":{\"rgba\":\"" + service.fileUrl("/previews/rgb.tif") +
               "\",\"ndvi\":\"" + service.fileUrl("/previews/ndvi.tif") + "\"},\"metadata\":{\"cloudCoverage\":" +
               std::to_string(clouds) + ",\"ndvi\":" + std::to_string(ndvi) + "}}";
    }

    // Orders sent (not cost estimates, whose path starts the same).
    size_t ordersSent() const
    {
        size_t sent = 0;
        for (const auto& request : service.requestsTo("POST", "/api/v1/orders/"))
            sent += tillora::testing::LoopbackSatelliteService::pathOf(request.target) == "/api/v1/orders/" ? 1 : 0;
        return sent;
    }
    void openWindow()
    {
        QQmlComponent component(engine.get());
        component.setData(kWindow, QUrl("qrc:/satellite_screens_test.qml"));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        panel = itemsNamed(window->contentItem(), "panel").value(0);
        ASSERT_TRUE(panel);
        controller = panel->property("controller").value<SatelliteController*>();
        ASSERT_TRUE(controller);
    }
    // The first visible item of that name in the window (dialogs included).
    QQuickItem* item(const QString& name) const
    {
        QQuickItem* root = window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
        for (QQuickItem* found : itemsNamed(root, name))
            if (found->isVisible())
                return found;
        return nullptr;
    }
    // A dialog (a popup, not an item) of that name while it is open.
    QObject* dialog(const QString& name) const
    {
        for (QObject* found : window->findChildren<QObject*>(name))
            if (found->property("opened").toBool() || found->property("visible").toBool())
                return found;
        return nullptr;
    }
    QList<QQuickItem*> all(const QString& name) const
    {
        QQuickItem* root = window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
        return itemsNamed(root, name);
    }
    bool click(const QString& name)
    {
        QQuickItem* target = item(name);
        if (!target || !target->isEnabled())
            return false;
        const QPoint middle = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, middle);
        QCoreApplication::processEvents();
        return true;
    }
    // A key as the user types it: into the window that has the keyboard. The test display has no
    // window manager to make the window active when it opens, and a popup's Escape shortcut only
    // answers in the active window.
    void pressKey(Qt::Key key)
    {
        if (QGuiApplication::focusWindow() != window.get()) {
            window->requestActivate();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window.get())) << "the window never took the keyboard";
        }
        QTest::keyClick(window.get(), key);
    }
    QString text(const QString& name) const
    {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QString("<missing " + name + ">");
    }
    void shot(const QString& name)
    {
        QTest::qWait(400);
        window->grabWindow().save(shots() + "/" + name + ".png");
    }

    OverlayController overlay;
    Facade facade;
    QTemporaryDir sources;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* panel = nullptr;
    SatelliteController* controller = nullptr;
};

} // namespace

TEST_F(SatelliteScreensTest, StandardDaysAreChartedSelectedAndPurchased)
{
    if (!servePreviews())
        GTEST_SKIP() << "shared data or GDAL's tools missing";
    service.reply("POST", "/api/v1/previews/", 200,
                  "[" + acquisition("5e000000-0000-4000-8000-000000000001", "sentinel", "2024-05-03", 4, 0.5) + "," +
                      acquisition("5e000000-0000-4000-8000-000000000002", "sentinel", "2024-05-04", 25, 0.62) + "," +
                      acquisition("5e000000-0000-4000-8000-000000000003", "sentinel", "2024-05-09", 8, 0.31) + "]");
    boundaries()->addItem(squareBoundary(700.0, "North field"));
    boundaries()->addItem(squareBoundary(600.0, "Home field"));
    // The chart's smoothed line asks the scene graph only for a sample count every device has.
    static QtMessageHandler previous = nullptr;
    static QStringList sampleWarnings;
    sampleWarnings.clear();
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message.contains("sample count"))
            sampleWarnings << message;
        if (previous)
            previous(type, context, message);
    });
    struct Restore {
        ~Restore() { qInstallMessageHandler(previous); }
    } restore;
    openWindow();
    ASSERT_FALSE(HasFatalFailure());

    // Two usable boundaries, none chosen yet: the em dash and the title's asterisk.
    EXPECT_EQ(controller->boundaryState(), SatelliteController::BoundaryState::BOUNDARY_NOT_SELECTED);
    EXPECT_EQ(text("emptyComboboxText"), QString::fromUtf8("\u2014"));
    EXPECT_EQ(item("emptyComboboxText")->property("horizontalAlignment").toInt(), int(Qt::AlignLeft));
    EXPECT_TRUE(text("comboTitle").contains("<font color=")) << text("comboTitle").toStdString();
    EXPECT_TRUE(item("addBoundaryText")) << "the hint over the empty grid";
    shot("panel_no_boundary");

    // Choosing a boundary in the selector (the list is sorted by name: "Home field" first).
    QQuickItem* selector = item("boundarySelector");
    ASSERT_TRUE(selector);
    // The selector sits 10 below the header row.
    QQuickItem* header = item("satelliteHeading") ? item("satelliteHeading")->parentItem() : nullptr;
    ASSERT_TRUE(header);
    EXPECT_DOUBLE_EQ(selector->mapToScene({0, 0}).y() - (header->mapToScene({0, 0}).y() + header->height()), 10.0);
    QMetaObject::invokeMethod(selector, "activated", Q_ARG(int, 1));
    ASSERT_TRUE(waitFor([&] { return controller->satelliteData() && controller->satelliteData()->rowCount() > 0; }, 30000));
    ASSERT_TRUE(waitFor([&] { return !controller->satelliteData()->searchInProgress(); }, 30000));
    EXPECT_EQ(controller->boundaryState(), SatelliteController::BoundaryState::BOUNDARY_SELECTED);
    EXPECT_FALSE(item("emptyComboboxText"));
    EXPECT_FALSE(text("comboTitle").contains("<font"));
    EXPECT_EQ(selector->property("selectedItemIndex").toInt(), 1);
    EXPECT_EQ(text("monthSelector").isEmpty(), true); // the combo's own text is its display text
    EXPECT_FALSE(item("monthSelector")->property("displayText").toString().isEmpty());

    // 31 days: three with data; the 25 % day has a bar of 115 x 25 / 100 and no NDVI circle.
    const auto bars = all("cloudCoverageBar");
    QList<double> heights;
    for (QQuickItem* bar : bars)
        if (bar->isVisible())
            heights << bar->height();
    std::sort(heights.begin(), heights.end());
    ASSERT_EQ(heights.size(), 3);
    EXPECT_DOUBLE_EQ(heights[0], 115.0 * 4 / 100);
    EXPECT_DOUBLE_EQ(heights[1], 115.0 * 8 / 100);
    EXPECT_DOUBLE_EQ(heights[2], 115.0 * 25 / 100);
    int circles = 0;
    for (QQuickItem* circle : all("ndviCircle"))
        circles += circle->isVisible() ? 1 : 0;
    EXPECT_EQ(circles, 2);
    QQuickItem* chart = item("satelliteChart");
    ASSERT_TRUE(chart);
    const QString path = chart->property("linePath").toString();
    EXPECT_TRUE(path.startsWith("M ")) << path.toStdString();
    EXPECT_EQ(path.count('L'), 1) << path.toStdString();
    QTest::qWait(200); // a few frames of the drawn line
    EXPECT_TRUE(sampleWarnings.isEmpty()) << sampleWarnings.join('\n').toStdString();

    // The lowest-cloud day is shown on the map: its preview tiles and caption.
    ASSERT_TRUE(waitFor([&] { return item("rgbPreviewToggle") != nullptr; }, 30000)) << "no RGB tile";
    auto* previewModel = controller->satelliteData();
    EXPECT_FALSE(previewModel->overlayImagePath().isEmpty());

    // The lowest-cloud day comes selected; ticking the 9 May column adds it, and the cost is asked for.
    ASSERT_TRUE(waitFor([&] { return previewModel->selectedDates().size() == 1; }, 5000));
    const QList<QQuickItem*> boxes = all("dayCheckBox");
    QList<QQuickItem*> shown;
    for (QQuickItem* box : boxes)
        if (box->isVisible())
            shown << box;
    ASSERT_EQ(shown.size(), 3);
    std::sort(shown.begin(), shown.end(), [](QQuickItem* a, QQuickItem* b) { return a->mapToScene({}).x() < b->mapToScene({}).x(); });
    EXPECT_TRUE(shown[0]->property("checked").toBool());
    QQuickItem* ninth = shown[2];
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier,
                      ninth->mapToScene(QPointF(ninth->width() / 2, ninth->height() / 2)).toPoint());
    ASSERT_TRUE(waitFor([&] { return previewModel->selectedDates().size() == 2; }, 5000));
    EXPECT_TRUE(ninth->property("checked").toBool());
    ASSERT_TRUE(waitFor([&] { return text("costBadge").contains("8"); }, 20000)) << text("costBadge").toStdString();
    ASSERT_TRUE(waitFor([&] { return text("balanceBadge").contains("120"); }, 20000)) << text("balanceBadge").toStdString();
    EXPECT_EQ(all("removeSelectedDate").size(), 2);
    EXPECT_TRUE(item("createLayersButton")->isEnabled());
    shot("panel_standard");

    // Only "Orthomosaic": the selector keeps showing it and the controller has it.
    QQuickItem* modes = item("importModeSelector");
    ASSERT_TRUE(modes);
    QMetaObject::invokeMethod(modes, "activated", Q_ARG(int, 1));
    EXPECT_EQ(controller->importMode(), ImportMode::ORTHO);
    EXPECT_EQ(modes->property("currentIndex").toInt(), 1);
    QMetaObject::invokeMethod(modes, "activated", Q_ARG(int, 0));
    EXPECT_EQ(controller->importMode(), ImportMode::BOTH);

    // Standard resolution: "Create layers" opens the purchase dialog at once.
    ASSERT_TRUE(click("createLayersButton"));
    ASSERT_TRUE(waitFor([&] { return dialog("dataPurchaseDialog") != nullptr; }, 5000));
    ASSERT_TRUE(waitFor([&] { return text("dialogBalance").contains("120"); }, 5000));
    EXPECT_EQ(text("multispectralLayers"), "2 multispectral layer(s)");
    EXPECT_EQ(text("ndviLayers"), "2 NDVI layer(s)");
    EXPECT_TRUE(text("dialogCost").contains("8"));
    EXPECT_TRUE(text("dialogNewBalance").contains("112")) << text("dialogNewBalance").toStdString();
    EXPECT_FALSE(item("mailNotice"));
    EXPECT_FALSE(item("purchaseMultipolygonNotice"));
    EXPECT_FALSE(item("notEnoughCreditsWarning"));
    shot("purchase_dialog_standard");

    // Purchase: the order goes out and the dialog closes.
    service.reply("POST", "/api/v1/orders/", 200, R"({"id":"0e000000-0000-4000-8000-000000000001","status":"pending","items":[]})");
    QQuickItem* buttons = item("purchaseButtons");
    ASSERT_TRUE(buttons);
    QMetaObject::invokeMethod(buttons, "rightButtonClicked");
    EXPECT_TRUE(waitFor([&] { return ordersSent() == 1; }, 20000));
    EXPECT_TRUE(waitFor([&] { return dialog("dataPurchaseDialog") == nullptr; }, 5000));

    // Removing the selected days one by one: the last one disables "Create layers".
    for (int left = int(previewModel->selectedDates().size()); left > 0; --left) {
        ASSERT_TRUE(click("removeSelectedDate"));
        EXPECT_EQ(previewModel->selectedDates().size(), left - 1);
    }
    EXPECT_FALSE(item("createLayersButton")->isEnabled());

    // The close button leaves the mode through the facade.
    ASSERT_TRUE(click("satelliteCloseButton"));
    EXPECT_EQ(facade.exits, 1);
}

TEST_F(SatelliteScreensTest, HighResolutionShowsTermsFirstAndWarnsWhenCreditsAreShort)
{
    if (!servePreviews())
        GTEST_SKIP() << "shared data or GDAL's tools missing";
    service.reply("POST", "/api/v1/previews/", 200,
                  "[" + acquisition("4d000000-0000-4000-8000-000000000001", "maxar", "2024-05-02", 3, 0.4) + "," +
                      acquisition("4d000000-0000-4000-8000-000000000002", "maxar", "2024-04-11", 12, 0.4) + "]");
    service.reply("GET", "/api/v1/balance/" + kOrg.toStdString() + "/", 200,
                  "{\"uuid\":\"" + kOrg.toStdString() + "\",\"credit_balance\":5}");
    boundaries()->addItem(squareBoundary(500.0, "Small field"));
    openWindow();
    ASSERT_FALSE(HasFatalFailure());
    QMetaObject::invokeMethod(item("boundarySelector"), "activated", Q_ARG(int, 0));
    ASSERT_TRUE(waitFor([&] { return controller->satelliteData() != nullptr; }, 30000));

    // The toggle switches to high resolution (nothing selected: no question).
    ASSERT_TRUE(click("highResolutionButton"));
    ASSERT_TRUE(waitFor([&] { return qobject_cast<models::HDPreviewModel*>(controller->satelliteData()) != nullptr; }, 30000));
    auto* model = controller->satelliteData();
    ASSERT_TRUE(waitFor([&] { return model->rowCount() > 0 && !model->searchInProgress(); }, 30000));
    ASSERT_TRUE(waitFor([&] { return item("satelliteHDChart") != nullptr; }, 5000));
    EXPECT_FALSE(item("satelliteChart"));
    // A small field: the buffer is offered beside the chart and as a check box.
    ASSERT_TRUE(waitFor([&] { return controller->bufferOptionEnabled(); }, 30000));
    EXPECT_TRUE(item("bufferNotice"));
    EXPECT_TRUE(item("bufferCheckBox"));
    EXPECT_TRUE(text("bufferCheckBox").startsWith("Buffer to ")) << text("bufferCheckBox").toStdString();
    // The newest page would offer "Order new image", but the product names no https order page:
    // the button is hidden.
    EXPECT_FALSE(itemsNamed(window->contentItem(), "orderNewImageButton").isEmpty());
    EXPECT_FALSE(item("orderNewImageButton"));
    shot("panel_high_resolution");

    // The newest acquisition comes selected; ticking it off and buffering on hide the message
    // column, and the chart takes its width.
    ASSERT_TRUE(waitFor([&] { return model->selectedDates().size() == 1; }, 5000));
    auto checkedBox = [&]() -> QQuickItem* {
        for (QQuickItem* candidate : all("acquisitionCheckBox"))
            if (candidate->isVisible() && candidate->property("checked").toBool())
                return candidate;
        return nullptr;
    };
    auto clickAt = [&](QQuickItem* target) {
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier,
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    };
    QQuickItem* box = checkedBox();
    ASSERT_TRUE(box);
    clickAt(box);
    ASSERT_TRUE(waitFor([&] { return model->selectedDates().isEmpty(); }, 5000));
    ASSERT_TRUE(click("bufferCheckBox"));
    EXPECT_TRUE(controller->addBuffer());
    EXPECT_FALSE(item("satelliteMessagesBox"));
    EXPECT_TRUE(item("satelliteHDChart")->property("isFullSize").toBool());

    // A date selected again: the column comes back with the preview-resolution notice.
    clickAt(box);
    ASSERT_TRUE(waitFor([&] { return model->selectedDates().size() == 1; }, 5000));
    EXPECT_TRUE(waitFor([&] { return item("previewResolutionNotice") != nullptr; }, 5000));
    EXPECT_FALSE(item("bufferNotice"));
    ASSERT_TRUE(waitFor([&] { return text("balanceBadge").contains("5"); }, 20000));
    ASSERT_TRUE(waitFor([&] { return text("costBadge").contains("8"); }, 20000));
    // Short of credits: the strip offers to buy more only when the page is configured (it is not).
    EXPECT_FALSE(item("creditsBuyMoreButton"));
    shot("panel_high_resolution_selected");

    // The terms come first; Escape closes them without the purchase dialog.
    ASSERT_TRUE(click("createLayersButton"));
    ASSERT_TRUE(waitFor([&] { return dialog("usageTermsDialog") != nullptr; }, 5000));
    EXPECT_FALSE(text("usageTermsText").isEmpty());
    shot("usage_terms");
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&] { return dialog("usageTermsDialog") == nullptr; }, 5000));
    QTest::qWait(200);
    EXPECT_FALSE(dialog("dataPurchaseDialog"));

    // Again, with OK: the purchase dialog follows, warning that the credits are short.
    ASSERT_TRUE(click("createLayersButton"));
    ASSERT_TRUE(waitFor([&] { return dialog("usageTermsDialog") != nullptr; }, 5000));
    QMetaObject::invokeMethod(item("usageTermsButtons"), "rightButtonClicked");
    ASSERT_TRUE(waitFor([&] { return dialog("dataPurchaseDialog") != nullptr; }, 5000));
    ASSERT_TRUE(waitFor([&] { return text("dialogBalance").contains("5"); }, 5000));
    EXPECT_TRUE(item("mailNotice"));
    EXPECT_TRUE(item("notEnoughCreditsWarning"));
    EXPECT_TRUE(text("dialogNewBalance").startsWith("-")) << text("dialogNewBalance").toStdString();
    EXPECT_TRUE(text("dialogNewBalance").contains("3"));
    EXPECT_EQ(item("dialogNewBalance")->property("color").value<QColor>(), QColor("#F44336"));
    EXPECT_FALSE(item("purchaseButtons")->property("rightButton").value<QQuickItem*>()->isEnabled());
    EXPECT_TRUE(text("boundaryArea").contains("buffered to")) << text("boundaryArea").toStdString();
    shot("purchase_dialog_high_resolution");
    QMetaObject::invokeMethod(item("purchaseButtons"), "leftButtonClicked");
    EXPECT_TRUE(waitFor([&] { return dialog("dataPurchaseDialog") == nullptr; }, 5000));
    EXPECT_EQ(ordersSent(), 0u);
}

TEST_F(SatelliteScreensTest, PurchasesListTheOrdersAndOfferDownloadAll)
{
    service.reply("GET", "/api/v1/orders/", 200,
                  "[{\"id\":\"0e000000-0000-4000-8000-000000000002\",\"status\":\"resolved\",\"provider\":\"sentinel\","
                  "\"orderName\":\"Spring\",\"projectId\":\"" + projectId.toString(QUuid::WithoutBraces).toStdString() +
                  "\",\"items\":[{\"id\":\"5e000000-0000-4000-8000-000000000009\",\"status\":\"resolved\","
                  "\"provider\":\"sentinel\",\"isDownloaded\":false,\"acquisitionDatetime\":\"2024-05-17T12:00:00.000Z\"}]},"
                  "{\"id\":\"0e000000-0000-4000-8000-000000000003\",\"status\":\"pending\",\"provider\":\"maxar\","
                  "\"orderName\":\"North\",\"projectId\":\"" + projectId.toString(QUuid::WithoutBraces).toStdString() +
                  "\",\"items\":[{\"id\":\"4d000000-0000-4000-8000-000000000009\",\"status\":\"pending\","
                  "\"provider\":\"maxar\",\"isDownloaded\":false,\"acquisitionDatetime\":\"2024-06-02T12:00:00.000Z\"}]}]");
    monitor->checkOrders();
    boundaries()->addItem(squareBoundary(700.0, "North field"));
    openWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(click("purchasesTab"));
    ASSERT_TRUE(waitFor([&] { return all("orderRow").size() == 2; }, 20000)) << all("orderRow").size();
    // The column is narrower than 220: the ready order is drawn in the success colour, without the badge.
    ASSERT_TRUE(item("ordersList"));
    ASSERT_LT(item("ordersList")->width(), 220);
    EXPECT_FALSE(item("orderReadyBadge"));
    int ready = 0;
    for (QQuickItem* row : all("orderRow"))
        ready += row->property("color").value<QColor>() == QColor("#4CAF50") ? 1 : 0;
    EXPECT_EQ(ready, 1);
    ASSERT_TRUE(waitFor([&] { return item("downloadAllButton") && item("downloadAllButton")->isEnabled(); }, 20000));

    // A click opens an order's description and another closes it. A press on a list still moving
    // only stops it, as it would under the user's hand: each click waits for the list to rest.
    // The list may make its rows anew while the orders are read again, so the first row is looked
    // up each time it is used.
    const auto first = [&]() -> QQuickItem* { return all("orderRow").value(0); };
    const auto firstHeight = [&] { return first() ? first()->height() : -1.0; };
    const auto clickWhenAtRest = [&] {
        ASSERT_TRUE(waitFor([&] { return !item("ordersList")->property("moving").toBool(); }, 10000));
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        ASSERT_TRUE(first());
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, first()->mapToScene(QPointF(20, 10)).toPoint());
    };
    const double collapsed = firstHeight();
    clickWhenAtRest();
    ASSERT_TRUE(waitFor([&] { return firstHeight() == 100.0; }, 5000)) << firstHeight();
    EXPECT_EQ(collapsed, 36.0);
    shot("orders_list");
    clickWhenAtRest();
    EXPECT_TRUE(waitFor([&] { return firstHeight() == 36.0; }, 5000)) << firstHeight();
}

TEST_F(SatelliteScreensTest, WithoutBoundariesTheSelectorSaysSoAndThePreviewTilesHide)
{
    boundaries();
    openWindow();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(controller->boundaryState(), SatelliteController::BoundaryState::MODEL_EMPTY);
    EXPECT_EQ(text("emptyComboboxText"), "No boundaries available");
    EXPECT_EQ(item("emptyComboboxText")->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
    EXPECT_TRUE(text("comboTitle").contains("*"));
    // Picking nothing (-1) does not reach the controller.
    QMetaObject::invokeMethod(item("boundarySelector"), "activated", Q_ARG(int, -1));
    EXPECT_EQ(controller->boundaryState(), SatelliteController::BoundaryState::MODEL_EMPTY);
    // No preview model, no snapshots: neither tile shows; the grid is drawn all the same.
    EXPECT_FALSE(item("ndviPreviewToggle"));
    EXPECT_FALSE(item("rgbPreviewToggle"));
    EXPECT_TRUE(item("chartGrid"));
    EXPECT_FALSE(item("bufferCheckBox"));
    EXPECT_FALSE(item("createLayersButton")->isEnabled());
    // Beside the high-resolution choice: the common widgets' "new" marker, 20 high; the
    // learn-more button after it is hidden while the product names no https address for it.
    QQuickItem* marker = item("newMarker");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->height(), 20.0);
    EXPECT_EQ(text("newText"), "New");
    EXPECT_FALSE(itemsNamed(window->contentItem(), "hdLearnMoreButton").isEmpty());
    EXPECT_FALSE(item("hdLearnMoreButton"));
    // The shape to import is picked in the workspace's import-file dialog: one filter of the
    // geometry files, whose path dialog lists the names in any letter case.
    QObject* importDialog = window->findChild<QObject*>("importShapeDialog");
    ASSERT_TRUE(importDialog);
    EXPECT_EQ(importDialog->property("title").toString(), "Import shape");
    EXPECT_TRUE(importDialog->property("updateLastFileImportPath").toBool());
    const QStringList nameFilters = importDialog->property("nameFilters").toStringList();
    ASSERT_EQ(nameFilters.size(), 1);
    EXPECT_TRUE(nameFilters[0].startsWith("Geometry files (") && nameFilters[0].contains("*.shp")) << nameFilters[0].toStdString();
    QObject* pathDialog = importDialog->findChild<QObject*>("importFilePathDialog");
    ASSERT_TRUE(pathDialog);
    EXPECT_EQ(pathDialog->property("fileFilters").toStringList(), nameFilters);

    // A window 1000 wide: the panel as wide, side boxes of (1000 - 810) / 2 - 1 = 94 raised to 165.
    window->resize(1000, 720);
    QTest::qWait(300);
    EXPECT_EQ(panel->property("panelWidth").toInt(), 1000);
    EXPECT_EQ(panel->property("sidePreferredWidth").toInt(), 94);
    EXPECT_EQ(panel->property("sideMinimumWidth").toInt(), 165);
    EXPECT_EQ(item("satelliteLeftTools")->width(), 165.0);
    EXPECT_EQ(item("satelliteRightTools")->width(), 165.0);
    EXPECT_GE(item("satelliteChartSlot")->width(), 570.0);
    // "Create new" and "Import shape" share one row, half the width each, side by side.
    QQuickItem* create = item("createBoundaryButton");
    QQuickItem* import = item("importBoundaryButton");
    ASSERT_TRUE(create && import);
    const QRectF createRect(create->mapToScene(QPointF(0, 0)), create->size());
    const QRectF importRect(import->mapToScene(QPointF(0, 0)), import->size());
    EXPECT_EQ(createRect.top(), importRect.top());
    EXPECT_EQ(create->width(), import->width());
    EXPECT_LT(createRect.right(), importRect.left());
    EXPECT_EQ(create->height(), 25.0);
    shot("panel_1000_wide");
}

// In windows 1366 and 1024 wide the panel cuts none of its texts but those of the controls that
// elide them (the boundary buttons, the right column's tabs and the import mode) when their side
// column keeps its minimum width; no text is drawn over another, its paging buttons stand apart,
// and the rectangle it publishes for the map's own controls holds "Create layers", the credits and
// the resolution toggle.
TEST_F(SatelliteScreensTest, NarrowWindowsCutNoTextAndPublishWhatThePanelTakes)
{
    if (!servePreviews())
        GTEST_SKIP() << "shared data or GDAL's tools missing";
    service.reply("POST", "/api/v1/previews/", 200,
                  "[" + acquisition("5e000000-0000-4000-8000-000000000001", "sentinel", "2024-05-03", 4, 0.5) + "]");
    boundaries()->addItem(squareBoundary(700.0, "North field"));
    openWindow();
    ASSERT_FALSE(HasFatalFailure());
    QMetaObject::invokeMethod(item("boundarySelector"), "activated", Q_ARG(int, 0));
    ASSERT_TRUE(waitFor([&] { return controller->satelliteData() && controller->satelliteData()->rowCount() > 0; }, 30000));
    ASSERT_TRUE(waitFor([&] { return !controller->satelliteData()->searchInProgress(); }, 30000));
    const auto sceneRect = [](QQuickItem* it) { return QRectF(it->mapToScene(QPointF(0, 0)), it->size()); };
    for (const QSize size : {QSize(1366, 768), QSize(1024, 768)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        QTest::qWait(400);
        QStringList cut;
        QList<QQuickItem*> texts;
        std::function<void(QQuickItem*, bool)> walk = [&](QQuickItem* it, bool elides) {
            if (!it->isVisible() || it->opacity() <= 0.0)
                return;
            const QString name = it->objectName();
            elides = elides || name == "createBoundaryButton" || name == "importBoundaryButton" ||
                     name == "selectedDaysTab" || name == "purchasesTab" || name == "importModeSelector";
            if (it->inherits("QQuickText") && !it->property("text").toString().isEmpty() && it->width() > 0) {
                texts << it;
                if (!elides && it->property("truncated").toBool())
                    cut << it->property("text").toString();
            }
            for (QQuickItem* child : it->childItems())
                walk(child, elides);
        };
        walk(panel, false);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(" | ").toStdString();
        // Elided or whole, no text is drawn over another: the painted extents stay apart.
        const auto painted = [&](QQuickItem* text) {
            const qreal width = std::min(text->width(), text->property("contentWidth").toReal());
            const qreal height = std::min(text->height(), text->property("contentHeight").toReal());
            const int alignment = text->property("horizontalAlignment").toInt();
            const qreal x = alignment == Qt::AlignRight ? text->width() - width
                            : alignment == Qt::AlignHCenter ? (text->width() - width) / 2 : 0.0;
            const int vertical = text->property("verticalAlignment").toInt();
            const qreal y = vertical == Qt::AlignBottom ? text->height() - height
                            : vertical == Qt::AlignVCenter ? (text->height() - height) / 2 : 0.0;
            return QRectF(text->mapToScene(QPointF(x, y)), QSizeF(width, height)).adjusted(1, 1, -1, -1);
        };
        QStringList overlapping;
        for (qsizetype i = 0; i < texts.size(); ++i)
            for (qsizetype j = i + 1; j < texts.size(); ++j)
                if (painted(texts[i]).intersects(painted(texts[j])))
                    overlapping << texts[i]->property("text").toString() + " / " + texts[j]->property("text").toString();
        EXPECT_TRUE(overlapping.isEmpty()) << overlapping.join(" | ").toStdString();
        QQuickItem* left = item("moveLeftButton");
        QQuickItem* right = item("moveRightButton");
        ASSERT_TRUE(left && right);
        EXPECT_FALSE(sceneRect(left).intersects(sceneRect(right)));
        if (QQuickItem* months = item("monthSelector")) {
            EXPECT_FALSE(sceneRect(left).intersects(sceneRect(months)));
            EXPECT_FALSE(sceneRect(right).intersects(sceneRect(months)));
        }
        const QRectF taken = panel->property("controlsArea").toRectF();
        for (const char* name : {"createLayersButton", "satelliteCredits", "satelliteResolutionToggle"}) {
            QQuickItem* part = item(name);
            ASSERT_TRUE(part) << name;
            EXPECT_TRUE(taken.contains(QRectF(part->mapToItem(panel, QPointF(0, 0)), part->size()))) << name;
        }
        shot(QStringLiteral("panel_%1x%2").arg(size.width()).arg(size.height()));
    }
}

#include "SatelliteScreensTest.moc"
