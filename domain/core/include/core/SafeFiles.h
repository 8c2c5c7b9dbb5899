#pragma once

#include <QString>

// Guards of the file service for what the user's files and stored records may do: folders and
// files made private to the user (settings and logs hold sign-in tokens and e-mail addresses,
// which other local users must not read) and names from stored records that must stay inside
// their folder.
namespace fileService {

// makePath, then the folder is made the user's alone (0700) whatever the umask: for the folders
// of settings, logs, storage and project data. False when it cannot be made; a file system that
// keeps no modes only gets a warning in the log.
bool makePrivatePath(const QString& path);
// Makes the file the user's alone (0600), made empty when missing, so that later writes through
// QSaveFile or a reopening stream keep that mode. False when it cannot be made or restricted.
bool makePrivateFile(const QString& path);
// Takes the group's and others' permissions off an existing regular file (never through a
// symbolic link, never making one): the program's writers (GDAL, Qt) create files with the
// umask's permissions. False when there is no such file or its mode cannot be changed.
bool restrictFileToOwner(const QString& path);
// restrictFileToOwner for every regular file directly in the folder; the number restricted.
int restrictFolderFilesToOwner(const QString& folder);

// True when name is relative, has no ".." component and, joined to root, stays inside it.
// Backslashes count as separators; "C:"-style names are refused.
bool isSafeRelativePath(const QString& root, const QString& name);
// True when name is one non-empty path component other than "." and "..", without separators.
bool isSingleSafeComponent(const QString& name);

} // namespace fileService
