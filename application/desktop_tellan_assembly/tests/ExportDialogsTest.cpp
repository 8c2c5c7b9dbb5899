// The export pages' save and folder dialogs in a window, driven by keys and clicks: a typed file
// name, new or existing, is the chosen file (an existing one only after the overwrite question
// was answered YES), and a folder typed after Ctrl+L can be opened at once.
#include "core/ApplicationSettings.h"
#include "core/NotificationService.h"
#include "core/NotificationTypes.h"
#include "testing/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

// A window holding one export dialog of the pages (`dialogType`) with the properties `extra`; a
// `folder` is made the folder an export chose last, where the dialog starts (the one before comes
// back at the end); every chosen URL is appended to the window's `picked` list (`handler` says how
// the dialog hands it over).
struct DialogWindow {
    DialogWindow(const QString& dialogType, const QString& extra, const QString& folder,
                 const QString& handler = QStringLiteral("onChosen: function(url) { picked = picked.concat([url.toString()]) }"),
                 const QString& imports = {})
    {
        if (!folder.isEmpty()) {
            lastBefore = ApplicationSettings::instance()->lastExportPath();
            ApplicationSettings::instance()->setLastExportPath(folder);
        }
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent host(&engine);
        host.setData(("import QtQuick\nimport QtQuick.Window\nimport com.kwarel.CommonUI\n"
                      "import \"qrc:/Sidebar/RightSidebar/Export\"\n" + imports +
                      "Window { width: 900; height: 700; visible: true; color: \"#1f2326\"\n"
                      "  property var picked: []\n"
                      "  property alias dialog: dialog\n  " +
                      dialogType + " { id: dialog; " + extra + "\n    " + handler + " } }")
                         .toUtf8(),
                     QUrl(QStringLiteral("qrc:/export_dialog_host.qml")));
        object.reset(host.create());
        errors = host.errorString();
        window = qobject_cast<QQuickWindow*>(object.get());
        if (window)
            activate();
    }
    ~DialogWindow()
    {
        if (lastBefore)
            ApplicationSettings::instance()->setLastExportPath(*lastBefore);
    }
    QObject* dialog() const { return object->property("dialog").value<QObject*>(); }
    QStringList chosen() const { return object->property("picked").toStringList(); }
    QQuickItem* item(const QString& name) const
    {
        // The dialog lives in the window's overlay, a child of the content item.
        return findItem(window->contentItem(), name);
    }
    void open()
    {
        QMetaObject::invokeMethod(dialog(), "open");
        (void)QTest::qWaitFor([this] { return dialog()->property("opened").toBool(); }, 3000);
    }
    bool click(const QString& name)
    {
        QQuickItem* target = item(name);
        if (!target || !target->isVisible() || !target->isEnabled())
            return false;
        const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
        QTest::qWait(50);
        return true;
    }
    bool enabled(const QString& name) const
    {
        QQuickItem* target = item(name);
        return target && target->isEnabled();
    }
    // Keys reach the focused field, and Ctrl+L acts, in the active window only; windows of tests
    // running beside this one may have taken the display's focus.
    void activate()
    {
        if (QGuiApplication::focusWindow() == window)
            return;
        window->requestActivate();
        (void)QTest::qWaitForWindowActive(window);
    }
    void keys(const QKeySequence& sequence)
    {
        activate();
        QTest::keySequence(window, sequence);
        QTest::qWait(20);
    }
    void key(Qt::Key key)
    {
        activate();
        QTest::keyClick(window, key);
        QTest::qWait(50);
    }
    void type(const QString& text)
    {
        activate();
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
        QTest::qWait(20);
    }
    std::optional<QString> lastBefore;
    QQmlEngine engine;
    std::unique_ptr<QObject> object;
    QQuickWindow* window = nullptr;
    QString errors;
};

void writeFile(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
}

} // namespace

TEST(ExportDialogs, TypedFileNameIsChosenAndAnExistingOneOnlyAfterYes)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    tillora::testing::TempDir temp;
    const QString folder = QString::fromStdString(temp.path().string());
    writeFile(folder + "/old.pdf");
    DialogWindow w("ExportFileDialog", "kind: FileExtensionHelper.PDF; kindName: \"PDF files\"", folder);
    ASSERT_TRUE(w.window) << w.errors.toStdString();

    // A new name typed into the name field: the default suffix is added.
    w.open();
    EXPECT_FALSE(w.enabled("pathDialogAccept")) << "no name yet";
    w.type("report");
    QDir().mkpath(QDir::currentPath() + "/screenshots");
    w.window->grabWindow().save(QDir::currentPath() + "/screenshots/export_save_dialog.png");
    ASSERT_TRUE(w.click("pathDialogAccept"));
    EXPECT_EQ(w.chosen(), QStringList({QUrl::fromLocalFile(folder + "/report.pdf").toString()}));
    EXPECT_FALSE(w.dialog()->property("opened").toBool());

    // An existing name: the overwrite question first; NO keeps the dialog open with nothing chosen.
    QSignalSpy questions(NotificationService::instance(), &NotificationService::notificationChanged);
    w.open();
    w.type("old");
    ASSERT_TRUE(w.click("pathDialogAccept"));
    ASSERT_FALSE(questions.isEmpty());
    NotificationDataPtr asked = questions.last().first().value<NotificationDataPtr>();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->code, notification::Code::CONFIRM_TO_OVERWRITE_FILES);
    EXPECT_EQ(w.chosen().size(), 1);
    asked->optionCallbacks.value(notification::NO)();
    QTest::qWait(50);
    EXPECT_EQ(w.chosen().size(), 1);
    EXPECT_TRUE(w.dialog()->property("opened").toBool());
    // Enter in the name field asks again; YES chooses the existing file.
    questions.clear();
    w.key(Qt::Key_Return);
    ASSERT_FALSE(questions.isEmpty());
    asked = questions.last().first().value<NotificationDataPtr>();
    asked->optionCallbacks.value(notification::YES)();
    QTest::qWait(50);
    EXPECT_EQ(w.chosen().value(1), QUrl::fromLocalFile(folder + "/old.pdf").toString());
    EXPECT_FALSE(w.dialog()->property("opened").toBool());

    // A name in a folder that does not exist cannot be chosen; a picked file fills the name.
    w.open();
    QQuickItem* name = w.item("pathDialogFileName");
    ASSERT_TRUE(name);
    name->setProperty("text", QString());
    w.type("missing/x");
    EXPECT_FALSE(w.enabled("pathDialogAccept"));
    QQuickItem* problem = w.item("pathDialogProblem");
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(problem->property("text").toString(), "The folder " + folder + "/missing does not exist.");
    (void)QTest::qWaitFor([&] { return w.item("pathDialogEntry_old.pdf") != nullptr; }, 3000);
    ASSERT_TRUE(w.click("pathDialogEntry_old.pdf"));
    EXPECT_EQ(name->property("text").toString(), "old.pdf");
    EXPECT_FALSE(problem->isVisible());
    ASSERT_TRUE(w.click("pathDialogCancel"));
    EXPECT_EQ(w.chosen().size(), 2);
}

TEST(ExportDialogs, FolderTypedAfterCtrlLOpensAtOnce)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    tillora::testing::TempDir temp;
    const QString folder = QString::fromStdString(temp.path().string());
    ASSERT_TRUE(QDir().mkpath(folder + "/fields/north"));
    DialogWindow w("ExportFolderDialog", "", folder);
    ASSERT_TRUE(w.window) << w.errors.toStdString();

    w.open();
    EXPECT_TRUE(w.enabled("pathDialogAccept")) << "the current folder itself";
    w.keys(QKeySequence(QStringLiteral("Ctrl+L")));
    w.type(folder + "/nowhere");
    EXPECT_FALSE(w.enabled("pathDialogAccept"));
    QQuickItem* problem = w.item("pathDialogProblem");
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->property("text").toString(), "The folder " + folder + "/nowhere does not exist.");
    w.keys(QKeySequence(QStringLiteral("Ctrl+L")));
    w.type(folder + "/fields/north");
    w.window->grabWindow().save(QDir::currentPath() + "/screenshots/export_folder_dialog.png");
    EXPECT_TRUE(w.enabled("pathDialogAccept")) << "a typed existing folder, Enter not pressed";
    ASSERT_TRUE(w.click("pathDialogAccept"));
    EXPECT_EQ(w.chosen(), QStringList({QUrl::fromLocalFile(folder + "/fields/north").toString()}));

    // Opened again, it starts in the folder it chose; a relative path typed and entered goes
    // there; Escape closes without a choice.
    w.open();
    EXPECT_EQ(w.dialog()->property("currentFolder").toUrl(), QUrl::fromLocalFile(folder + "/fields/north"));
    w.keys(QKeySequence(QStringLiteral("Ctrl+L")));
    w.type("..");
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.dialog()->property("currentFolder").toUrl(), QUrl::fromLocalFile(folder + "/fields"));
    w.key(Qt::Key_Escape);
    EXPECT_FALSE(w.dialog()->property("opened").toBool());
    EXPECT_EQ(w.chosen().size(), 1);
}

TEST(ExportDialogs, SaveDialogTakesAFolderTypedWithoutEnter)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    tillora::testing::TempDir temp;
    const QString folder = QString::fromStdString(temp.path().string());
    ASSERT_TRUE(QDir().mkpath(folder + "/reports"));
    writeFile(folder + "/reports/last week.pdf");
    DialogWindow w("ExportFileDialog", "kind: FileExtensionHelper.PDF; kindName: \"PDF files\"", folder);
    ASSERT_TRUE(w.window) << w.errors.toStdString();

    // The folder typed after Ctrl+L, then a click into the name field and the name: Save writes
    // into the typed folder, not the one the dialog opened on; the list shows the typed folder.
    w.open();
    w.keys(QKeySequence(QStringLiteral("Ctrl+L")));
    w.type(folder + "/reports");
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.item("pathDialogEntry_last week.pdf") != nullptr; }, 3000));
    ASSERT_TRUE(w.click("pathDialogFileName"));
    w.type("field report");
    EXPECT_EQ(w.dialog()->property("currentFolder").toUrl(), QUrl::fromLocalFile(folder));
    ASSERT_TRUE(w.click("pathDialogAccept"));
    EXPECT_EQ(w.chosen(), QStringList({QUrl::fromLocalFile(folder + "/reports/field report.pdf").toString()}));

    // A typed folder that does not exist stops the save and says why.
    w.open();
    w.keys(QKeySequence(QStringLiteral("Ctrl+L")));
    w.type(folder + "/nowhere");
    ASSERT_TRUE(w.click("pathDialogFileName"));
    w.type("field report");
    EXPECT_FALSE(w.enabled("pathDialogAccept"));
    QQuickItem* problem = w.item("pathDialogProblem");
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->property("text").toString(), "The folder " + folder + "/nowhere does not exist.");
    ASSERT_TRUE(w.click("pathDialogCancel"));
    EXPECT_EQ(w.chosen().size(), 1);
}

TEST(ExportDialogs, NewFolderIsMadeAndTheNextDialogStartsInTheLastFolderChosen)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    tillora::testing::TempDir temp;
    const QString folder = QString::fromStdString(temp.path().string());
    ApplicationSettings* settings = ApplicationSettings::instance();
    const QString before = settings->lastExportPath();
    struct Restore {
        ApplicationSettings* settings;
        QString path;
        ~Restore() { settings->setLastExportPath(path); }
    } restore{settings, before};
    settings->setLastExportPath(folder);

    {
        DialogWindow w("ExportFolderDialog", "", QString());
        ASSERT_TRUE(w.window) << w.errors.toStdString();
        w.open();
        EXPECT_EQ(w.dialog()->property("currentFolder").toUrl(), QUrl::fromLocalFile(folder));

        // A name with a separator is refused and nothing is made.
        ASSERT_TRUE(w.click("pathDialogNewFolder"));
        w.type("a/b");
        w.key(Qt::Key_Return);
        QQuickItem* problem = w.item("pathDialogProblem");
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->isVisible());
        EXPECT_FALSE(QFileInfo::exists(folder + "/a"));

        // A plain name: the folder is made and the dialog goes into it; Open chooses it.
        ASSERT_TRUE(w.click("pathDialogNewFolder"));
        w.type("season 2026");
        w.key(Qt::Key_Return);
        EXPECT_TRUE(QFileInfo(folder + "/season 2026").isDir());
        EXPECT_EQ(w.dialog()->property("currentFolder").toUrl(), QUrl::fromLocalFile(folder + "/season 2026"));
        EXPECT_FALSE(problem->isVisible());
        ASSERT_TRUE(w.click("pathDialogAccept"));
        EXPECT_EQ(w.chosen(), QStringList({QUrl::fromLocalFile(folder + "/season 2026").toString()}));
    }
    EXPECT_EQ(settings->lastExportPath(), folder + "/season 2026");

    // The next export dialog, a save dialog, starts there.
    DialogWindow next("ExportFileDialog", "kind: FileExtensionHelper.PDF; kindName: \"PDF files\"", QString());
    ASSERT_TRUE(next.window) << next.errors.toStdString();
    next.open();
    EXPECT_EQ(next.dialog()->property("currentFolder").toUrl(), QUrl::fromLocalFile(folder + "/season 2026"));
    next.type("report");
    ASSERT_TRUE(next.click("pathDialogAccept"));
    EXPECT_EQ(next.chosen(), QStringList({QUrl::fromLocalFile(folder + "/season 2026/report.pdf").toString()}));
}

// Every export dialog opens in the folder an export chose last, also one that was open before
// that choice; the folder of photos chosen to import (which may be read-only) is not taken for it.
TEST(ExportDialogs, EachOpensInTheLastExportFolderNeverInThePhotosFolder)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    tillora::testing::TempDir temp;
    const QString root = QString::fromStdString(temp.path().string());
    for (const char* sub : {"/exports/first", "/exports/second", "/flight"})
        ASSERT_TRUE(QDir().mkpath(root + sub));
    writeFile(root + "/flight/DJI_0001.JPG");

    DialogWindow pdf("ExportFileDialog", "kind: FileExtensionHelper.PDF; kindName: \"PDF files\"", root + "/exports/first");
    ASSERT_TRUE(pdf.window) << pdf.errors.toStdString();
    pdf.open();
    EXPECT_EQ(pdf.dialog()->property("currentFolder").toUrl(), QUrl::fromLocalFile(root + "/exports/first"));
    ASSERT_TRUE(pdf.click("pathDialogCancel"));

    // Another export's folder dialog chooses the second folder.
    DialogWindow layers("ExportFolderDialog", "", QString());
    ASSERT_TRUE(layers.window) << layers.errors.toStdString();
    layers.open();
    layers.keys(QKeySequence(QStringLiteral("Ctrl+L")));
    layers.type(root + "/exports/second");
    ASSERT_TRUE(layers.click("pathDialogAccept"));
    EXPECT_EQ(layers.chosen(), QStringList({QUrl::fromLocalFile(root + "/exports/second").toString()}));

    // The photos' folder chosen on the import page.
    const QString handler = "onImportAccepted: function(mode, urls) { picked = picked.concat([urls[0].toString()]) }";
    DialogWindow photos("ImportImagesFileDialog", "importMode: ApplicationEnum.ImportImagesMode.FOLDER; nameFilters: [\"JPEG images (*.jpg)\"]",
                        QString(), handler, "import com.kwarel.Common\nimport \"qrc:/Workspace/Dialogs\"\n");
    ASSERT_TRUE(photos.window) << photos.errors.toStdString();
    QMetaObject::invokeMethod(photos.dialog(), "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return photos.item("pathDialogAccept") && photos.item("pathDialogAccept")->isVisible(); }, 3000));
    photos.keys(QKeySequence(QStringLiteral("Ctrl+L")));
    photos.keys(QKeySequence(QStringLiteral("Ctrl+A")));
    photos.type(root + "/flight");
    ASSERT_TRUE(photos.click("pathDialogAccept"));
    EXPECT_EQ(photos.chosen(), QStringList({QUrl::fromLocalFile(root + "/flight").toString()}));

    // The save dialog, made before both choices, opens in the second export folder.
    pdf.open();
    EXPECT_EQ(pdf.dialog()->property("currentFolder").toUrl(), QUrl::fromLocalFile(root + "/exports/second"));
    EXPECT_EQ(pdf.item("pathDialogPath")->property("text").toString(), root + "/exports/second");
    EXPECT_EQ(ApplicationSettings::instance()->lastExportPath(), root + "/exports/second");
}

// The import page's dialog: "Images" opens several photos at once and starts on the kind the
// folder holds (DJI photos are ".JPG"); "Folder" opens a folder typed after Ctrl+L and Return.
TEST(ImportDialogs, ImagesOpensSeveralPhotosOfTheFoldersKindAndATypedFolderOpens)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no DISPLAY";
    tillora::testing::TempDir temp;
    const QString folder = QString::fromStdString(temp.path().string()) + "/flight";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"DJI_0001.JPG", "DJI_0002.JPG", "DJI_0003.JPG", "DJI_0004.JPG", "pano.tif"})
        writeFile(folder + "/" + name);
    const QString filters = "nameFilters: [\"TIFF images (*.tif *.tiff)\", \"JPEG images (*.jpg *.jpeg)\"]";
    const QString handler = "onImportAccepted: function(mode, urls) {"
                            " for (let i = 0; i < urls.length; ++i) picked = picked.concat([mode + \" \" + urls[i].toString()]) }";
    const QString imports = "import com.kwarel.Common\nimport \"qrc:/Workspace/Dialogs\"\n";
    DialogWindow w("ImportImagesFileDialog", "importMode: ApplicationEnum.ImportImagesMode.IMAGES; " + filters, folder,
                   handler, imports);
    ASSERT_TRUE(w.window) << w.errors.toStdString();
    const auto url = [&](const QString& name) { return QUrl::fromLocalFile(folder + "/" + name).toString(); };
    const auto entry = [&](const QString& name) { return "pathDialogEntry_" + name; };
    const auto typeFolder = [&] {
        w.keys(QKeySequence(QStringLiteral("Ctrl+L")));
        w.keys(QKeySequence(QStringLiteral("Ctrl+A")));
        w.type(folder);
        w.key(Qt::Key_Return);
    };

    QMetaObject::invokeMethod(w.dialog(), "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.item("pathDialogFileType") && w.item("pathDialogFileType")->isVisible(); }, 3000));
    typeFolder();
    // Four JPEG photos and one TIFF: the JPEG kind shows, the TIFF is not listed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.item(entry("DJI_0004.JPG")) != nullptr; }, 3000));
    EXPECT_EQ(w.item("pathDialogFileType")->property("currentText").toString(), "JPEG images (*.jpg *.jpeg)");
    EXPECT_EQ(w.item(entry("pano.tif")), nullptr);
    EXPECT_FALSE(w.enabled("pathDialogAccept")) << "nothing picked yet";
    // A click and a Ctrl click pick two photos; a click on the first and a Shift click on the
    // third pick photos 1 to 3.
    ASSERT_TRUE(w.click(entry("DJI_0001.JPG")));
    const auto clickWith = [&](const QString& name, Qt::KeyboardModifiers modifiers) {
        QQuickItem* target = w.item(entry(name));
        ASSERT_TRUE(target);
        QTest::mouseClick(w.window, Qt::LeftButton, modifiers,
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        QTest::qWait(50);
    };
    clickWith("DJI_0003.JPG", Qt::ControlModifier);
    EXPECT_EQ(w.item("pathDialogPicked")->property("text").toString(), "2 files chosen");
    ASSERT_TRUE(w.click(entry("DJI_0001.JPG")));
    EXPECT_EQ(w.item("pathDialogPicked")->property("text").toString(), "1 file chosen");
    clickWith("DJI_0003.JPG", Qt::ShiftModifier);
    EXPECT_EQ(w.item("pathDialogPicked")->property("text").toString(), "3 files chosen");
    w.window->grabWindow().save(QDir::currentPath() + "/screenshots/import_images_dialog.png");
    ASSERT_TRUE(w.click("pathDialogAccept"));
    EXPECT_EQ(w.chosen(), QStringList({"1 " + url("DJI_0001.JPG"), "1 " + url("DJI_0002.JPG"), "1 " + url("DJI_0003.JPG")}));

    // Ctrl+A in the list takes every photo shown.
    QMetaObject::invokeMethod(w.dialog(), "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.item(entry("DJI_0004.JPG")) != nullptr; }, 3000));
    ASSERT_TRUE(w.click(entry("DJI_0002.JPG")));
    w.keys(QKeySequence::SelectAll);
    EXPECT_EQ(w.item("pathDialogPicked")->property("text").toString(), "4 files chosen");
    ASSERT_TRUE(w.click("pathDialogAccept"));
    EXPECT_EQ(w.chosen().size(), 7);

    // "Folder": the folder typed after Ctrl+L and entered with Return can be opened.
    w.dialog()->setProperty("importMode", 2);
    QMetaObject::invokeMethod(w.dialog(), "open");
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.item("pathDialogAccept") && w.item("pathDialogAccept")->isVisible(); }, 3000));
    typeFolder();
    EXPECT_EQ(w.item("pathDialogPath")->property("text").toString(), folder);
    EXPECT_TRUE(w.enabled("pathDialogAccept")) << "the entered folder itself";
    ASSERT_TRUE(w.click("pathDialogAccept"));
    EXPECT_EQ(w.chosen().value(7), "2 " + QUrl::fromLocalFile(folder).toString());
}
