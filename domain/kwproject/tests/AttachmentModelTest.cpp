/*
 * Checks how attachment rows are named, typed, selected and resolved to files, and how the
 * controller changes them on the user's behalf. Pictures are made in a folder outside the
 * project's data folder, so a test can tell a user's original from the copy an import stores. The
 * model keeps paths as given, AnnotationHelper decides whether a path may be resolved, and the
 * controller copies files in, asks before removing a row and remembers the names to delete later.
 * Questions to the user go through a NotificationRecorder, which plays back the answer.
 */
#include "kwproject/models/AttachmentModel.h"

#include "NotificationRecorder.h"
#include "ProjectDataFolder.h"
#include "kwproject/helpers/AnnotationHelper.h"
#include "testing/LogCapture.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
class AttachmentTest : public ProjectDataFolderTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so what it prepares is in place before this folder is added.
        ProjectDataFolderTest::SetUp();
        outside = dir.path() + "/outside";
        QDir().mkpath(outside);
    }
    QString picture(const QString& name)
    {
        const QString path = outside + "/" + name;
        // A real 4 by 3 image, always encoded as PNG because the format is passed explicitly. The
        // suffix in the name can therefore be anything, such as the .JPG used further down.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    QStringList dataFiles() const { return QDir(data).entryList(QDir::Files); }

    QString outside;
};
} // namespace

TEST_F(AttachmentTest, RowsAreNamedTypedAndResolvedInsideTheDataFolder)
{
    AttachmentModel model;
    // In Fatal mode the tester stops the program as soon as the model breaks the item model
    // contract, for instance with a wrong row insertion.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QFile(picture("p.png")).copy(data + "ann_att_1.png");
    model.addAttachment("ann_att_1.png", "");
    model.addAttachment("report.pdf", "");
    model.addAttachment("qrc:/images/boundary.svg", "Logo");
    // An empty title is replaced by "Attachment" and the row number counted from one. Row 2 brings
    // its own title and keeps it.
    EXPECT_EQ(model.displayName(0), "Attachment 1");
    EXPECT_EQ(model.displayName(1), "Attachment 2");
    // Adding a row selects it, so after three additions the selection is on row 2.
    EXPECT_EQ(model.selectedIndex(), 2);
    EXPECT_EQ(model.data(model.index(0), AttachmentModel::AttachmentTypeRole).toInt(), 1);
    EXPECT_EQ(model.data(model.index(1), AttachmentModel::AttachmentTypeRole).toInt(), 0);
    EXPECT_TRUE(model.canShowAttachment(0));
    EXPECT_FALSE(model.canShowAttachment(1)); // no such file, and no image
    EXPECT_EQ(model.filePath(0), QUrl::fromLocalFile(data + "ann_att_1.png").toString());
    // The resource path is used as it stands and is not placed in the data folder.
    EXPECT_EQ(model.filePath(2), QUrl::fromLocalFile("qrc:/images/boundary.svg").toString());
    // Row 3 does not exist, so index() returns an invalid index and data() must answer with an
    // invalid value.
    EXPECT_FALSE(model.data(model.index(3), AttachmentModel::IdRole).isValid());
    EXPECT_FALSE(model.data(model.index(0), Qt::UserRole + 20).isValid());
    EXPECT_EQ(model.roleNames().value(AttachmentModel::AttachmentFileExistsRole), "attachmentFileExists");
}

TEST_F(AttachmentTest, StoredPathsOutsideTheDataFolderReadAsMissing)
{
    // The picture really exists, so for its absolute path the "missing" answers below come from
    // refusing the path and not from an absent file.
    const QString secret = picture("secret.png");
    AttachmentModel model;
    // Four forms of leaving the folder: an absolute path, a leading parent step, parent steps
    // hidden behind a subfolder, and backslashes as separators.
    for (const QString& path : {secret, QString("../outside/secret.png"), QString("sub/../../outside/secret.png"),
                                QString("..\\outside\\secret.png")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(AnnotationHelper::isSafeAttachmentPath(path));
        EXPECT_EQ(AnnotationHelper::attachmentAbsolutePath(path), QString());
        // The model accepts the row without complaint; the path is refused when it is resolved to
        // a file.
        model.addAttachment(path, "x");
        const int row = model.rowCount() - 1;
        EXPECT_FALSE(model.data(model.index(row), AttachmentModel::AttachmentFileExistsRole).toBool());
        EXPECT_FALSE(model.canShowAttachment(row));
        EXPECT_EQ(model.filePath(row), QString());
    }
    // The rows keep what the file said.
    EXPECT_EQ(model.attachments().first().filePath, secret);
}

TEST_F(AttachmentTest, RemovingMovesTheSelectionAndRenamingSignalsOneRole)
{
    const struct {
        int rows;
        int removed;
        int selectedAfter;
    } cases[] = {
        // The selected first of two: there is no row above, and row 1 is not below the new count.
        {2, 0, -1},
        {3, 1, 0},
        {3, 2, 1},
        {1, 0, -1},
    };
    for (const auto& c : cases) {
        AttachmentModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        for (int i = 0; i < c.rows; ++i) {
            model.addAttachment(QString("f%1.png").arg(i), {});
        }
        // Adding leaves the last row selected, so the row to be removed is selected explicitly.
        // The removal then has to move the selection: of three rows, removing row 1 selects row 0,
        // and removing row 2 selects row 1.
        model.setSelectedIndex(c.removed);
        model.removeAttachment(model.attachments().at(c.removed).id);
        EXPECT_EQ(model.rowCount(), c.rows - 1);
        EXPECT_EQ(model.selectedIndex(), c.selectedAfter) << c.rows << " " << c.removed;
    }
    AttachmentModel model;
    model.addAttachment("a.png", "A");
    // The spy is created after the row was added, so it records nothing but the renames.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // Renaming to the present name must not signal. Of the two renames, the one to "B" accounts
    // for the single change counted below.
    model.renameAttachment(model.attachments().first().id, "A");
    model.renameAttachment(model.attachments().first().id, "B");
    // The capture has to exist before the two calls with unknown ids, whose messages it collects.
    tillora::testing::LogCapture log(corv::log::Notice);
    model.renameAttachment(QUuid::createUuid(), "C");
    model.removeAttachment(QUuid::createUuid());
    // Unknown ids are errors of the program's log, in one piece.
    EXPECT_TRUE(log.contains("ERROR: AttachmentModel: failed to rename an invalid attachment. file path: \n")) << log.text();
    EXPECT_TRUE(log.contains("ERROR: AttachmentModel: failed to remove an invalid attachment. file path: \n")) << log.text();
    ASSERT_EQ(changes.count(), 1);
    // The third argument of dataChanged is the list of changed roles, and it must name the display
    // name alone.
    EXPECT_EQ(changes.first().at(2).value<QList<int>>(), QList<int>{AttachmentModel::DisplayNameRole});
    EXPECT_EQ(model.displayName(0), "B");
}

TEST_F(AttachmentTest, ControllerCopiesPicturesRenamesAndDiscards)
{
    AttachmentModel model;
    AttachmentController controller(&model);
    const QString upper = picture("Field Photo.v2.JPG");
    EXPECT_TRUE(controller.addAttachment(QUrl::fromLocalFile(upper)));
    // The PDF is refused by the return value, and the row count that follows shows that no row was
    // left behind.
    EXPECT_FALSE(controller.addAttachment(QUrl::fromLocalFile(outside + "/notes.pdf")));
    ASSERT_EQ(model.rowCount(), 1);
    // The title ends at the first dot, so "Field Photo.v2.JPG" becomes "Field Photo", while the
    // stored name keeps the last suffix in its original case.
    EXPECT_EQ(model.displayName(0), "Field Photo");
    const QString stored = model.attachments().first().filePath;
    EXPECT_TRUE(stored.startsWith("ann_att_") && stored.endsWith(".JPG")) << stored.toStdString();
    EXPECT_TRUE(QFile::exists(data + stored));
    // The controller remembers the folder of the picture as a URL, not the picture itself.
    EXPECT_EQ(controller.lastImportPath().toStdString(), QUrl::fromLocalFile(outside).toString().toStdString());

    // Blanks at both ends are dropped and inner runs shrink to one space.
    controller.rename(model.attachments().first().id, "  North   corner  ");
    EXPECT_EQ(model.displayName(0), "North corner");

    // Only the copy this edit made is deleted; the user's picture stays where it was.
    controller.discardAddedFiles();
    EXPECT_FALSE(QFile::exists(data + stored));
    EXPECT_TRUE(QFile::exists(upper));
}

TEST_F(AttachmentTest, CopyAttachmentNamesBySuffixAndRefusesResources)
{
    QFile file(outside + "/noext");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // The stored name takes its suffix from the source, and a source without one gets ".unknown".
    const QString name = AnnotationHelper::copyAttachment(file.fileName());
    EXPECT_TRUE(name.endsWith(".unknown")) << name.toStdString();
    EXPECT_TRUE(QFile::exists(data + name));
    // A refused or failed copy is reported by an empty name.
    EXPECT_EQ(AnnotationHelper::copyAttachment("qrc:/images/boundary.svg"), QString());
    EXPECT_EQ(AnnotationHelper::copyAttachment(outside + "/missing.png"), QString());
    // The one file is the copy made above, so neither refused call left anything in the data
    // folder.
    EXPECT_EQ(dataFiles().size(), 1);
}

TEST_F(AttachmentTest, RemovalIsConfirmedAndTheFileKeptForTheSave)
{
    AttachmentModel model;
    AttachmentController controller(&model);
    model.addAttachment("ann_att_1.png", "One");
    model.addAttachment("ann_att_2.png", "Two");
    // The id is copied, since the reference returned by first() should not be relied on once the
    // row is removed.
    const QUuid first = model.attachments().first().id;
    NotificationRecorder notifications;
    controller.confirmRemove(first);
    EXPECT_EQ(notifications.codes(), QList<notification::Code>{notification::Code::CONFIRM_DELETE_ATTACHMENT});
    // Declining leaves both rows in place, and the removal has to be requested again before it can
    // be confirmed.
    notifications.answer(notification::NO);
    EXPECT_EQ(model.rowCount(), 2);
    controller.confirmRemove(first);
    notifications.answer(notification::YES);
    EXPECT_EQ(model.rowCount(), 1);
    // Confirming removes the row at once but merely records the file name, so the file can be
    // deleted when the edit is saved.
    EXPECT_EQ(controller.attachmentsForDeletion(), QSet<QString>{"ann_att_1.png"});

    controller.notifyUnsupportedAttachmentType("/photos/scan.PDF");
    controller.notifyMissingData();
    // The first two codes are the two removal questions, so the comparison starts behind them.
    EXPECT_EQ(notifications.codes().mid(2), (QList<notification::Code>{notification::Code::UNSUPPORTED_ATTACHMENT_TYPE,
                                                                        notification::Code::UNAVAILABLE_DATA_ITEM}));
}

// The id is new for every entry, so two entries with the same path and title can still be told
// apart.
TEST(AttachmentEntryTest, EntriesGetANewIdAndAreImagesByTheirLowerCaseSuffix)
{
    const AttachmentEntry photo("pics/field.JPG", "Field");
    const AttachmentEntry again("pics/field.JPG", "Field");
    EXPECT_FALSE(photo.id.isNull());
    EXPECT_NE(photo.id, again.id);
    EXPECT_EQ(photo.path, "pics/field.JPG");
    EXPECT_EQ(photo.name, "Field");
    EXPECT_TRUE(photo.image);
    // Only the last suffix counts and its case does not: "a.SVG" is an image, "a.png.txt" is not,
    // and a name without a suffix or an empty one is none either.
    const struct {
        const char* path;
        bool image;
    } cases[] = {{"a.png", true}, {"a.SVG", true}, {"a.jpeg", true}, {"a.Tif", true}, {"a.tiff", true},
                 {"a.pdf", false}, {"a.png.txt", false}, {"noSuffix", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(AttachmentEntry::isImageFile(c.path), c.image) << c.path;
    // The image flag is set by the constructor from the path, so it must agree with isImageFile
    // for a file that is no image too.
    EXPECT_FALSE(AttachmentEntry("notes.txt", "Notes").image);
}
