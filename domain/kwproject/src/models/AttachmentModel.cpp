/*
 * Holds the files attached to an annotation as rows of a Qt list model, with a controller that
 * imports files, renames rows and removes them once the user agrees. Rows keep the stored name of
 * a file, and AnnotationHelper::attachmentAbsolutePath() resolves it when a URL or an existence
 * check is wanted. An import goes from the picked URL through the type check and copyAttachment()
 * into a new, selected row. The controller also gathers two sets of names: files it copied in,
 * which discardAddedFiles() deletes, and files whose rows were removed, which are only collected.
 */
#include "kwproject/models/AttachmentModel.h"

#include "core/ApplicationSettings.h"
#include "core/FileExtensionHelper.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "kwproject/helpers/AnnotationHelper.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "utils/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPointer>
#include <QStandardPaths>

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

namespace {
// Works on the file name alone, so a dot in a folder name is not taken for a suffix. "Photo.JPG"
// gives "jpg", "a.tar.gz" gives "gz", and a name without a dot gives an empty string.
QString lowerSuffix(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf('.');
    return dot >= 0 ? name.mid(dot + 1).toLower() : QString();
}
} // namespace

AttachmentModel::AttachmentModel(QObject* parent) : AbstractListModel(parent) {}

// Each entry gets a fresh random id, so attaching the same file twice gives two rows that can be
// renamed or removed separately. The image flag comes from the path as passed in, by extension and
// not by content.
AttachmentEntry::AttachmentEntry(const QString& path, const QString& name)
    : id(QUuid::createUuid()), path(path), name(name), image(isImageFile(path))
{
}

bool AttachmentEntry::isImageFile(const QString& path)
{
    return FileExtensionHelper::hasExtension(FileExtensionHelper::Extension::ATTACHMENT_IMAGE, QFileInfo(path));
}

// Takes the stored form of a path and resolves it first; a path that resolves to nothing counts as
// missing.
bool AttachmentModel::fileExists(const QString& storedPath)
{
    const QString path = AnnotationHelper::attachmentAbsolutePath(storedPath);
    if (path.isEmpty()) {
        return false;
    }
    // A resource path is checked in its ":/..." form.
    return QFileInfo::exists(path.startsWith(QLatin1String("qrc:")) ? path.mid(3) : path);
}

int AttachmentModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_attachments.size());
}

QVariant AttachmentModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_attachments.size()) {
        return {};
    }
    const Attachment& row = m_attachments.at(index.row());
    switch (role) {
    case IdRole:
        return row.id;
    case DisplayNameRole:
        return row.displayName;
    case AttachmentFileUrlRole: {
        // Resolved on each request, since the row holds only the stored name. An empty result
        // becomes an empty URL, not one made from an empty path.
        const QString path = AnnotationHelper::attachmentAbsolutePath(row.filePath);
        return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
    }
    case AttachmentTypeRole:
        return row.type;
    case AttachmentFileExistsRole:
        // Looks at the disk on each read, so the answer can change without a dataChanged signal
        // from this model.
        return fileExists(row.filePath);
    default:
        return {};
    }
}

QHash<int, QByteArray> AttachmentModel::roleNames() const
{
    return {{IdRole, "id"},
            {DisplayNameRole, "displayName"},
            {AttachmentFileUrlRole, "attachmentFileUrl"},
            {AttachmentTypeRole, "attachmentType"},
            {AttachmentFileExistsRole, "attachmentFileExists"}};
}

// A row can be shown only if it was classed as an image when added and its file is present at the
// moment of the call.
bool AttachmentModel::canShowAttachment(int attachmentIndex) const
{
    if (attachmentIndex < 0 || attachmentIndex >= m_attachments.size()) {
        return false;
    }
    const Attachment& row = m_attachments.at(attachmentIndex);
    return row.type == Attachment::IMAGE && fileExists(row.filePath);
}

QString AttachmentModel::filePath(int attachmentIndex) const
{
    if (attachmentIndex < 0 || attachmentIndex >= m_attachments.size()) {
        return {};
    }
    return data(index(attachmentIndex), AttachmentFileUrlRole).toUrl().toString();
}

QString AttachmentModel::displayName(int attachmentIndex) const
{
    return attachmentIndex >= 0 && attachmentIndex < m_attachments.size() ? m_attachments.at(attachmentIndex).displayName : QString();
}

bool AttachmentModel::addAttachment(const QString& storedPath, const QString& displayName)
{
    const int row = static_cast<int>(m_attachments.size());
    // Views must be told of the new row before the list grows, so the row number is taken from the
    // old size.
    beginInsertRows({}, row, row);
    // With two rows present, a third one without a name is called "Attachment 3". The number comes
    // from the row count, so after removals the same default name can appear again.
    const QString name = displayName.isEmpty() ? tr("Attachment %1").arg(row + 1) : displayName;
    const AttachmentEntry entry(storedPath, name);
    m_attachments.append({entry.id, entry.path, entry.name, entry.image ? Attachment::IMAGE : Attachment::UNSUPPORTED});
    endInsertRows();
    // Done after endInsertRows(), when the row exists for anyone who reacts to the new selection.
    setSelectedIndex(row);
    return true;
}

// Ids are the stable handle on an attachment, because row numbers shift on removal. Returns -1 for
// an unknown id, which the callers test for.
int AttachmentModel::rowOf(const QUuid& id) const
{
    for (int i = 0; i < m_attachments.size(); ++i) {
        if (m_attachments.at(i).id == id) {
            return i;
        }
    }
    return -1;
}

// Removes the row and then adjusts the selection. With row 3 selected, removing row 1 moves the
// selection to 2, which is still the same attachment. The file itself is left alone.
void AttachmentModel::removeAttachment(const QUuid& id)
{
    const int row = rowOf(id);
    if (row < 0) {
        CORV_LOG(corv::log::Error) << "AttachmentModel: " << "failed to remove an invalid attachment. file path: ";
        return;
    }
    // Read before the removal, while the selected index and row still refer to the same list.
    const bool wasSelected = selectedIndex() == row;
    beginRemoveRows({}, row, row);
    m_attachments.removeAt(row);
    endRemoveRows();
    if (!wasSelected) {
        // Rows after the removed one move up by one: the selection would otherwise jump to the next
        // attachment, or past the end when the selected one was last.
        if (selectedIndex() > row) {
            setSelectedIndex(selectedIndex() - 1);
        }
        return;
    }
    // The row before the removed one keeps its number: removing selected row 2 selects row 1.
    if (row - 1 >= 0) {
        setSelectedIndex(row - 1);
    } else if (row + 1 < m_attachments.size()) {
        setSelectedIndex(row + 1);
    } else {
        setSelectedIndex(-1);
    }
}

void AttachmentModel::renameAttachment(const QUuid& id, const QString& name)
{
    const int row = rowOf(id);
    if (row < 0) {
        CORV_LOG(corv::log::Error) << "AttachmentModel: " << "failed to rename an invalid attachment. file path: ";
        return;
    }
    // An unchanged name ends here, so views get no needless refresh.
    if (m_attachments[row].displayName == name) {
        return;
    }
    m_attachments[row].displayName = name;
    // Names only the changed role, so views need not read the others again, among them the one
    // that checks the disk.
    emit dataChanged(index(row), index(row), {DisplayNameRole});
}

// Returns the stored name, not a resolved path, and an empty string for an unknown id.
QString AttachmentModel::filePathById(const QUuid& id) const
{
    const int row = rowOf(id);
    return row >= 0 ? m_attachments.at(row).filePath : QString();
}

// Being a set, the result holds a name once even if several rows share it.
QSet<QString> AttachmentModel::allFilePaths() const
{
    QSet<QString> paths;
    for (const Attachment& row : m_attachments) {
        paths.insert(row.filePath);
    }
    return paths;
}

void AttachmentModel::clear()
{
    beginResetModel();
    m_attachments.clear();
    endResetModel();
    // The old index would point into an emptied list, so the selection is dropped too.
    setSelectedIndex(-1);
}

// The model may be null: the methods that use it test the pointer first.
AttachmentController::AttachmentController(AttachmentModel* model, QObject* parent) : QObject(parent), m_attachmentModel(model)
{
}

// Returns a URL string, while setLastImportPath() takes a plain local path. The Pictures folder
// stands in until a folder has been saved.
QString AttachmentController::lastImportPath() const
{
    QString path = ApplicationSettings::instance()->lastAttachmentImportPath();
    if (path.isEmpty()) {
        path = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    }
    return QUrl::fromLocalFile(path).toString();
}

void AttachmentController::setLastImportPath(const QString& path)
{
    if (path.isEmpty()) {
        return;
    }
    QString folder = path;
    const QFileInfo info(path);
    // Given a file, its folder is remembered. A path that is not an existing file is kept as it
    // is.
    if (info.isFile()) {
        folder = info.absolutePath();
    }
    // Both sides are compared as URL strings, because that is what lastImportPath() returns.
    // Choosing the Pictures folder while nothing is saved therefore counts as no change.
    if (QUrl::fromLocalFile(folder).toString() == lastImportPath()) {
        return;
    }
    ApplicationSettings::instance()->setLastAttachmentImportPath(folder);
    emit lastImportPathChanged();
}

// Returns false for an unsupported type or an invalid URL, and in both cases no row is added.
bool AttachmentController::addAttachment(const QUrl& fileUrl)
{
    // Runs before the type check, so the folder is remembered even if the file is then refused. A
    // URL that is not a local file gives an empty path and is skipped.
    if (const QString local = fileUrl.toLocalFile(); !local.isEmpty()) {
        const QFileInfo info(local);
        setLastImportPath(info.isDir() ? local : info.absolutePath());
    }
    const QString text = fileUrl.toString();
    if (!AttachmentEntry::isImageFile(text)) {
        CORV_LOG(corv::log::Error) << ("Unsupported attachment type for '" + text + "'.").toStdString();
        return false;
    }
    const QString source = FileService::urlToPath(fileUrl);
    namespace events = MixpanelEventsHelper;
    using Mode = events::PropertyUpdateMode;
    events::setEventFlag(MixpanelEventType::ANNOTATION_MODE_EXITED, MixpanelProperty::ATTACHED_PHOTO);
    events::setEventProperty(MixpanelEventType::ANNOTATION_MODE_EXITED, MixpanelProperty::ATTACHED_PHOTO_FORMATS,
                             lowerSuffix(source), Mode::Append);
    events::setEventProperty(MixpanelEventType::ANNOTATION_MODE_EXITED,
                             MixpanelProperty::NUMBER_OF_PHOTO_ATTACHMENTS, 1, Mode::Add);
    // QImageReader asks for the dimensions only, which for common formats comes from the header
    // without decoding the picture.
    const QSize size = QImageReader(source).size();
    events::setEventProperty(MixpanelEventType::ANNOTATION_MODE_EXITED, MixpanelProperty::PHOTO_ATTACHMENT_SIZE,
                             QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), Mode::Append);

    if (!fileUrl.isValid()) {
        CORV_LOG(corv::log::Error) << ("Path '" + text + "' is invalid.").toStdString();
        NotificationService::showNotificationWithArgument(notification::Type::ERROR,
                                                          notification::Code::ADD_ANNOTATION_ATTACHMENT_FAILED,
                                                          QDir::toNativeSeparators(source));
        return false;
    }
    CORV_LOG(corv::log::Debug) << ("Append Attachment file: " + source).toStdString();
    const QString name = AnnotationHelper::copyAttachment(source);
    // An empty name (the copy failed) names no file: discarding it would aim at the data folder itself.
    if (!name.isEmpty()) {
        m_addedFiles.insert(name);
    }
    if (m_attachmentModel) {
        // baseName() stops at the first dot, so "roof.north.jpg" is shown as "roof". A file called
        // ".jpg" has an empty base name, and the model then makes up a default one.
        m_attachmentModel->addAttachment(name, QFileInfo(source).baseName());
    }
    return true;
}

void AttachmentController::rename(const QUuid& attachmentId, const QString& newName)
{
    if (m_attachmentModel) {
        // simplified() trims the ends and folds inner runs of white space, so "  Roof   north "
        // becomes "Roof north".
        m_attachmentModel->renameAttachment(attachmentId, newName.simplified());
    }
}

void AttachmentController::confirmRemove(const QUuid& attachmentId)
{
    // The callback holds a guarded pointer, which turns null if the controller is destroyed before
    // the user answers.
    QPointer<AttachmentController> self(this);
    notification::handler::showWarningNotificationOnCancel(
        [self, attachmentId](notification::Option option) {
            // Any answer other than YES leaves the row and the deletion set untouched.
            if (!self || option != notification::YES || !self->m_attachmentModel) {
                return;
            }
            // The name has to be read before the row goes: afterwards the id finds no row and
            // would give an empty string.
            self->m_attachmentsForDeletion.insert(self->m_attachmentModel->filePathById(attachmentId));
            self->m_attachmentModel->removeAttachment(attachmentId);
        },
        notification::Code::CONFIRM_DELETE_ATTACHMENT);
}

void AttachmentController::notifyMissingData()
{
    NotificationService::instance()->notify(notification::Type::WARNING, notification::Code::UNAVAILABLE_DATA_ITEM);
}

void AttachmentController::notifyUnsupportedAttachmentType(const QString& filePath)
{
    NotificationService::showNotificationWithArgument(notification::Type::WARNING,
                                                      notification::Code::UNSUPPORTED_ATTACHMENT_TYPE,
                                                      lowerSuffix(filePath));
}

// Undoes the copying done by addAttachment(). The model is not touched, so rows that refer to
// these files stay.
void AttachmentController::discardAddedFiles()
{
    // std::as_const makes the loop use const iterators, so a shared Qt container is not detached
    // just for reading.
    for (const QString& name : std::as_const(m_addedFiles)) {
        FileService::deleteProjectDataFile(name);
    }
}
