// The overlay host of the main window: the dialog that the overlay controller names is loaded and
// opened; a path that cannot be made is reported in the console log with its error; a dialog that
// reports its closing (the program's dialogs with popupClosed, file dialogs with accepted or
// rejected) hands the overlay back to no dialog.
#include "testing/QuickItems.h"
#include "testing/TempDir.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A file-level variable, because Qt's message handler is a plain function pointer that can capture
// nothing. The handler only appends, so a test clears the list before it installs the handler.
QStringList consoleLines;

// Collects the text alone and passes nothing on, so messages do not reach the usual console output
// while it is installed.
void keepConsoleLine(QtMsgType, const QMessageLogContext&, const QString& text) { consoleLines << text; }

// Creates the overlay host in a bare QML engine, with a small QML object in the place of
// AppManager. Its showDialog records the dialog number and empties dialogPath, and that empty path
// is what unloads the dialog.
class OverlayHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent facade(&engine);
        facade.setData(R"(
import QtQml
QtObject {
    property QtObject overlayController: QtObject {
        property string dialogPath: ""
        property string overlayPath: ""
        property int lastDialog: -2
        function showDialog(dialog, properties) { lastDialog = dialog; dialogPath = "" }
        function showOverlayView(view, properties) { overlayPath = "" }
    }
    property QtObject notificationWindowBackend: QtObject { property bool visible: false }
})", QUrl(QStringLiteral("qrc:/overlay_facade.qml")));
        appManager.reset(facade.create());
        ASSERT_TRUE(appManager) << facade.errorString().toStdString();
        // Set before the host is created, because the host's bindings look up AppManager as they
        // are first evaluated.
        engine.rootContext()->setContextProperty("AppManager", appManager.get());
        QQmlComponent host(&engine, QUrl(QStringLiteral("qrc:/OverlayController.qml")));
        root.reset(qobject_cast<QQuickItem*>(host.create()));
        ASSERT_TRUE(root) << host.errorString().toStdString();
    }

    QObject* overlay() const { return appManager->property("overlayController").value<QObject*>(); }

    QQuickItem* loadedDialog()
    {
        // value(0) gives null when no item has that name, so a missing loader and an empty one
        // both come back as nullptr.
        QQuickItem* loader = tillora::testing::itemsNamed(root.get(), QStringLiteral("dialogLoader")).value(0);
        return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
    }

    // A dialog file with the given signals; `opened` is set by its open().
    QString dialogFile(const QString& name, const QString& signalsText) const
    {
        QFile file(QString::fromStdString((dir / name.toStdString()).string()));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("import QtQuick\nItem {\n    property bool opened: false\n    function open() { opened = true }\n" +
                    signalsText + "\n}\n")
                       .toUtf8());
        // The QFile closes as the function returns, so the text is on disk before the caller can
        // hand the path to the loader.
        return QUrl::fromLocalFile(file.fileName()).toString();
    }

    tillora::testing::TempDir dir;
    QQmlEngine engine;
    // Declared after the engine so that both QML objects are destroyed before it, the host first
    // and then the object its bindings read.
    std::unique_ptr<QObject> appManager;
    std::unique_ptr<QQuickItem> root;
};

TEST_F(OverlayHost, DialogThatCannotBeMadeIsNamedWithItsError)
{
    const QString missing = QUrl::fromLocalFile(QString::fromStdString((dir / "NoSuchDialog.qml").string())).toString();
    consoleLines.clear();
    // Swapped in just around the load and put back before the checks, so that their own output is
    // not swallowed.
    const QtMessageHandler previous = qInstallMessageHandler(keepConsoleLine);
    overlay()->setProperty("dialogPath", missing);
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);
    EXPECT_EQ(loadedDialog(), nullptr);
    EXPECT_TRUE(consoleLines.contains("Object creation failed for dialog " + missing)) << consoleLines.join('\n').toStdString();
    bool error = false;
    for (const QString& line : consoleLines)
        error |= line.startsWith("Error: ") && line.contains("NoSuchDialog.qml");
    EXPECT_TRUE(error) << consoleLines.join('\n').toStdString();
}

TEST_F(OverlayHost, ClosingSignalsOfDialogsHandTheOverlayBack)
{
    struct Case {
        const char* name;
        const char* signalsText;
        const char* emitted;
    };
    for (const Case& c : {Case{"PopupDialog.qml", "    signal popupClosed(var popup)", "popupClosed"},
                          Case{"AcceptedFileDialog.qml", "    signal accepted()\n    signal rejected()", "accepted"},
                          Case{"RejectedFileDialog.qml", "    signal accepted()\n    signal rejected()", "rejected"}}) {
        SCOPED_TRACE(c.name);
        // Back to -2, which differs from the -1 expected below, so a value left by the previous
        // case cannot pass for this one's closing.
        overlay()->setProperty("lastDialog", -2);
        overlay()->setProperty("dialogPath", dialogFile(c.name, c.signalsText));
        ASSERT_TRUE(QTest::qWaitFor([&] { return loadedDialog() != nullptr; }, 3000));
        QQuickItem* dialog = loadedDialog();
        EXPECT_TRUE(dialog->property("opened").toBool());
        // A var parameter of a QML signal is a QVariant to the meta-object system, so the popup is
        // wrapped in one; the file dialogs' signals take no argument.
        if (std::string(c.emitted) == "popupClosed")
            ASSERT_TRUE(QMetaObject::invokeMethod(dialog, c.emitted, Q_ARG(QVariant, QVariant::fromValue<QObject*>(dialog))));
        else
            ASSERT_TRUE(QMetaObject::invokeMethod(dialog, c.emitted));
        EXPECT_EQ(overlay()->property("lastDialog").toInt(), -1); // OverlayControllerDialog NONE
        EXPECT_TRUE(QTest::qWaitFor([&] { return loadedDialog() == nullptr; }, 3000));
    }
}

} // namespace
