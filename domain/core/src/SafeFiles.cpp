/*
 * Narrows the permissions of files and folders to their owner and checks names before they are
 * joined to a folder. Failures come back as return values, and symbolic links are turned down or
 * skipped wherever a file is to be changed. The name checks work on the text alone and do not look
 * at the disk.
 */
#include "core/SafeFiles.h"

#include "core/FileService.h"
#include "utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace fileService {

// Fails only if the folder can't be made; permissions that can't be set merely give a warning. A
// folder that already exists is narrowed too.
bool makePrivatePath(const QString& path)
{
    if (!makePath(path))
        return false;
    // A file system without Unix modes (a FAT stick, some network shares) still holds the folder.
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        CORV_LOG(corv::log::Warning) << "FileService: could not make " << path.toStdString() << " private to its user";
    return true;
}

bool makePrivateFile(const QString& path)
{
    constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const QFileInfo info(path);
    // Checked first, because exists and setPermissions follow a link: a dangling one would pass
    // for a missing file, and a working one would have its target changed.
    if (info.isSymLink())
        return false;
    if (!info.exists()) {
        QFile file(path);
        // NewOnly makes the open fail if a file has appeared since the check. The permissions are
        // set while the file is still empty.
        return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.setPermissions(kOwnerOnly);
    }
    return info.isFile() && QFile::setPermissions(path, kOwnerOnly);
}

// Takes away the rights of group and others but leaves the owner's as they are: mode 0755 becomes
// 0700, and 0644 becomes 0600. Also returns true if there was nothing to take away.
bool restrictFileToOwner(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return false;
    constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::WriteOther | QFile::ExeOther;
    // The User flags tell what the current user may do and are not part of the stored mode, so
    // they are dropped before the rest is written back.
    const QFile::Permissions now = info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    if (!(now & kOthers))
        return true;
    return QFile::setPermissions(path, now & ~kOthers);
}

// Returns how many files were changed. Hidden files count, but subfolders are not entered.
int restrictFolderFilesToOwner(const QString& folder)
{
    int restricted = 0;
    const QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        if (file.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther) &&
            restrictFileToOwner(file.filePath()))
            ++restricted;
    return restricted;
}

// The backslash is refused on every platform, so a name means the same wherever it is used.
bool isSingleSafeComponent(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

bool isSafeRelativePath(const QString& root, const QString& name)
{
    if (name.isEmpty() || name.contains(QChar(0)))
        return false;
    QString relative = name;
    // Makes a name such as "..\x" fall under the checks below on systems where a backslash is an
    // ordinary character.
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (relative.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(relative))
        return false;
    // A drive prefix such as "C:x" has no leading slash, and not every platform's QDir takes it
    // for absolute.
    if (relative.size() >= 2 && relative.at(1) == QLatin1Char(':') && relative.at(0).isLetter())
        return false;
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Any ".." is refused, even in "a/../b", which would stay inside the root.
    for (const QString& part : parts)
        if (part == QLatin1String(".."))
            return false;
    const QString cleanRoot = QDir::cleanPath(root);
    const QString full = QDir::cleanPath(cleanRoot + QLatin1Char('/') + relative);
    // The closing slash keeps "/data2/x" from matching the root "/data"; the root "/" already has
    // it.
    const QString rootWithSlash = cleanRoot.endsWith(QLatin1Char('/')) ? cleanRoot : cleanRoot + QLatin1Char('/');
    // The root itself is accepted, so the name "." passes.
    return full == cleanRoot || full.startsWith(rootWithSlash);
}

} // namespace fileService
