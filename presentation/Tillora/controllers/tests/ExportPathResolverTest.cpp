// What the export destination dialogs make of typed paths, and the overwrite question before an
// existing file is chosen.
#include "ExportPathResolver.h"

#include "core/ApplicationSettings.h"
#include "core/NotificationService.h"
#include "core/NotificationTypes.h"
#include "testing/QmlTestSupport.h"
#include "testing/TempDir.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using exportUI::utils::ExportPathResolver;
using Extension = FileExtensionHelper::Extension;

namespace {

// A temporary folder with one subfolder, "fields", and one empty file, "old.pdf": enough to tell
// an existing folder, an existing file and a missing path apart.
struct Folder {
    Folder()
    {
        path = QString::fromStdString(temp.path().string());
        QDir().mkpath(path + "/fields");
        // Opening for writing is what creates the file; it is closed when the local object goes
        // out of scope.
        QFile old(path + "/old.pdf");
        (void)old.open(QIODevice::WriteOnly);
    }
    QUrl url() const { return QUrl::fromLocalFile(path); }
    tillora::testing::TempDir temp;
    QString path;
};

} // namespace

TEST(ExportPathResolver, TypedFileNamesInTheCurrentFolder)
{
    const Folder f;
    const ExportPathResolver paths;
    // The rows show the steps: blanks around the name are dropped, then the extension is added
    // unless it is there in any letter case, so "report.PDF" keeps its spelling. INVALID means
    // that no extension is wanted. Characters special in URLs, as in "a#b%c", must survive as part
    // of the name.
    const struct {
        const char* typed;
        Extension kind;
        QString expected; // empty: cannot be chosen
    } cases[] = {
        {"report", Extension::PDF, f.path + "/report.pdf"},
        {"  report  ", Extension::PDF, f.path + "/report.pdf"},
        {"report.PDF", Extension::PDF, f.path + "/report.PDF"},
        {"old.pdf", Extension::PDF, f.path + "/old.pdf"},
        {"old", Extension::PDF, f.path + "/old.pdf"},
        {"fields/north", Extension::PDF, f.path + "/fields/north.pdf"},
        {"a#b%c", Extension::PDF, f.path + "/a#b%c.pdf"},
        {"notes", Extension::INVALID, f.path + "/notes"},
        {"missing/x", Extension::PDF, {}},
        {"fields/", Extension::PDF, {}},
        {"", Extension::PDF, {}},
        {"   ", Extension::PDF, {}},
        {".pdf", Extension::PDF, {}},
    };
    for (const auto& c : cases) {
        const QUrl file = paths.typedFile(f.url(), QString::fromUtf8(c.typed), c.kind);
        EXPECT_EQ(file.toLocalFile(), c.expected) << c.typed;
        // A reason is given exactly when a typed path cannot be chosen, with one exception: blank
        // input yields no file but also no complaint, since the user has not typed anything yet.
        EXPECT_EQ(paths.problem(f.url(), QString::fromUtf8(c.typed), c.kind, true).isEmpty(),
                  !c.expected.isEmpty() || QString::fromUtf8(c.typed).trimmed().isEmpty())
            << c.typed;
    }
    // Absolute paths and the home folder, whatever the current folder.
    EXPECT_EQ(paths.typedFile(QUrl::fromLocalFile("/nowhere"), f.path + "/abs", Extension::PDF).toLocalFile(),
              f.path + "/abs.pdf");
    EXPECT_EQ(paths.typedFile(f.url(), "~/x", Extension::ZIP).toLocalFile(), QDir::homePath() + "/x.zip");
    // The reasons, in the user's words.
    EXPECT_EQ(paths.problem(f.url(), "missing/x", Extension::PDF, true),
              "The folder " + QDir::toNativeSeparators(f.path + "/missing") + " does not exist.");
    EXPECT_EQ(paths.problem(f.url(), "fields/", Extension::PDF, true),
              QDir::toNativeSeparators(f.path + "/fields") + " is a folder: type a file name.");
    EXPECT_EQ(paths.problem(f.url(), ".pdf", Extension::PDF, true), "A file name cannot start with a dot.");
}

// Nothing typed means the current folder itself, so unlike with files a blank entry is a valid
// choice. Results are normalised: a trailing slash is dropped and "fields/.." comes back as the
// parent. An existing file is refused because it is not a folder.
TEST(ExportPathResolver, TypedFolders)
{
    const Folder f;
    const ExportPathResolver paths;
    const struct {
        QString typed;
        QString expected;
    } cases[] = {
        {"", f.path},
        {"fields", f.path + "/fields"},
        {f.path + "/fields/", f.path + "/fields"},
        {"fields/..", f.path},
        {"~", QDir::homePath()},
        {"nowhere", {}},
        {"old.pdf", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(paths.existingFolder(f.url(), c.typed).toLocalFile(), c.expected) << c.typed.toStdString();
        EXPECT_EQ(paths.problem(f.url(), c.typed, Extension::INVALID, false).isEmpty(), !c.expected.isEmpty())
            << c.typed.toStdString();
    }
    EXPECT_EQ(paths.parentFolder(QUrl::fromLocalFile(f.path + "/fields")).toLocalFile(), f.path);
    // The root is its own parent, so going up repeatedly stops there.
    EXPECT_EQ(paths.parentFolder(QUrl::fromLocalFile("/")).toLocalFile(), "/");
}

TEST(ExportPathResolver, ExistingFileIsChosenOnlyAfterYes)
{
    tillora::testing::guiApplication();
    const Folder f;
    ExportPathResolver paths;
    QSignalSpy confirmed(&paths, &ExportPathResolver::confirmed);
    QSignalSpy questions(NotificationService::instance(), &NotificationService::notificationChanged);

    // A new file: no question.
    const QUrl fresh = QUrl::fromLocalFile(f.path + "/new.pdf");
    // The signal is expected before the call returns, so the count is checked without waiting.
    paths.confirmOverwrite(fresh);
    ASSERT_EQ(confirmed.size(), 1);
    EXPECT_EQ(confirmed.first().first().toUrl(), fresh);
    EXPECT_TRUE(questions.isEmpty());

    // An existing one: asked; NO drops it, YES chooses it.
    const QUrl old = QUrl::fromLocalFile(f.path + "/old.pdf");
    // NO comes first on purpose: the count of confirmed files must still be 1 when the second
    // question is asked, which shows that the refusal chose nothing.
    for (const auto answer : {notification::NO, notification::YES}) {
        questions.clear();
        paths.confirmOverwrite(old);
        ASSERT_EQ(questions.size(), 1);
        const auto asked = questions.first().first().value<NotificationDataPtr>();
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->code, notification::Code::CONFIRM_TO_OVERWRITE_FILES);
        EXPECT_EQ(confirmed.size(), 1) << "nothing before the answer";
        // Runs the callback stored for the answer, as a click on that button would.
        asked->optionCallbacks.value(answer)();
    }
    // One for the new file and one for the YES; the NO added none.
    ASSERT_EQ(confirmed.size(), 2);
    EXPECT_EQ(confirmed.last().first().toUrl(), old);
}

// A dialog starts in the folder it is given (a URL or a plain path) while it exists; a gone
// folder, a file or nothing gives the last chosen folder, else home: never the working folder.
TEST(ExportPathResolver, StartFolder)
{
    const Folder f;
    const ExportPathResolver paths;
    // The last export folder lives in the shared settings, so it is saved here and put back at the
    // end.
    const QString last = ApplicationSettings::instance()->lastExportPath();
    // With no remembered folder, the rows that cannot use the wanted one must all end at home.
    ApplicationSettings::instance()->setLastExportPath({});
    const struct {
        QUrl wanted;
        QString expected;
    } cases[] = {
        {QUrl::fromLocalFile(f.path + "/fields"), f.path + "/fields"},
        {QUrl(f.path + "/fields/"), f.path + "/fields"},
        {QUrl::fromLocalFile(f.path + "/gone"), QDir::homePath()},
        {QUrl::fromLocalFile(f.path + "/old.pdf"), QDir::homePath()},
        {QUrl(), QDir::homePath()},
        {QUrl("fields"), QDir::homePath()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paths.startFolder(c.wanted).toLocalFile(), c.expected) << c.wanted.toString().toStdString();
    paths.rememberFolder(QUrl::fromLocalFile(f.path));
    // The same empty URL gave the home folder above; now the remembered folder takes precedence.
    EXPECT_EQ(paths.startFolder(QUrl()).toLocalFile(), f.path);
    ApplicationSettings::instance()->setLastExportPath(last);
}
