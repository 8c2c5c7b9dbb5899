/*
 * Turns text typed into a file dialog into local folder and file URLs, and explains in words why a
 * text was refused. The typed text is first made into an absolute path against the folder on
 * display, then checked on disk. An empty URL is the answer for unusable input, and problem()
 * relies on that to decide whether a message is needed.
 */
#include "ExportPathResolver.h"

#include "export/utils/ExportHelpers.h"

#include <QDir>
#include <QFileInfo>

namespace exportUI::utils {
namespace {

// The absolute, cleaned path that `typed` names, read against `base`; empty for an empty text.
QString absolutePath(const QString& base, QString typed)
{
    typed = typed.trimmed();
    if (typed.isEmpty())
        return {};
    // Only "~" alone or before a slash means the home folder. mid(1) keeps the slash, so with the
    // home folder /h "~/maps" becomes /h/maps, while "~maps" stays a relative name.
    if (typed == QLatin1String("~"))
        typed = QDir::homePath();
    else if (typed.startsWith(QLatin1String("~/")))
        typed = QDir::homePath() + typed.mid(1);
    else if (typed.startsWith(QLatin1String("file:")))
        typed = QUrl(typed).toLocalFile();
    if (QDir::isRelativePath(typed)) {
        if (base.isEmpty())
            return {};
        typed = base + QLatin1Char('/') + typed;
    }
    // Cleaning also resolves "..": "../in" typed in /data/out gives /data/in. It drops a trailing
    // slash too, so callers that care about one must look at the typed text.
    return QDir::cleanPath(typed);
}

} // namespace

QUrl ExportPathResolver::existingFolder(const QUrl& current, const QString& typed) const
{
    const QString base = current.toLocalFile();
    // A blank text stands for the current folder itself.
    const QString path = typed.trimmed().isEmpty() ? QDir::cleanPath(base) : absolutePath(base, typed);
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return {};
    return QUrl::fromLocalFile(path);
}

QUrl ExportPathResolver::typedFile(const QUrl& folder, const QString& typed, FileExtensionHelper::Extension kind) const
{
    const QString trimmed = typed.trimmed();
    // Tested on the typed text because the cleaned path loses its trailing slash: "out/" would
    // otherwise be taken as a file named "out".
    if (trimmed.isEmpty() || trimmed.endsWith(QLatin1Char('/')) || trimmed.endsWith(QLatin1Char('\\')))
        return {};
    const QString path = absolutePath(folder.toLocalFile(), trimmed);
    if (path.isEmpty())
        return {};
    QString named = path;
    // On the path, not the URL text: "#" or "%" in a name would read as URL syntax.
    const QString defaultSuffix = FileExtensionHelper::defaultSuffix(kind);
    // The suffix is added, not exchanged: for a kind whose default is "csv" and does not accept
    // "v2", "plan.v2" becomes "plan.v2.csv".
    if (kind != FileExtensionHelper::Extension::INVALID && !defaultSuffix.isEmpty() &&
        !FileExtensionHelper::hasExtension(kind, QFileInfo(path)))
        named += QLatin1Char('.') + defaultSuffix;
    // Checked after the suffix is added, because that is the name to be written: an existing
    // folder "plan" does not rule out the file "plan.csv".
    const QFileInfo info(named);
    if (info.isDir() || !info.absoluteDir().exists() || info.fileName().startsWith(QLatin1Char('.')))
        return {};
    return QUrl::fromLocalFile(named);
}

QString ExportPathResolver::problem(const QUrl& folder, const QString& typed, FileExtensionHelper::Extension kind,
                                    bool file) const
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QString path = absolutePath(folder.toLocalFile(), trimmed);
    if (!file) {
        if (existingFolder(folder, typed).isEmpty())
            return tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(path));
        return {};
    }
    // Asks typedFile() first, so no message appears for a name that it accepts.
    if (!typedFile(folder, typed, kind).isEmpty())
        return {};
    const QFileInfo info(path);
    if (info.isDir() || trimmed.endsWith(QLatin1Char('/')) || trimmed.endsWith(QLatin1Char('\\')))
        return tr("%1 is a folder: type a file name.").arg(QDir::toNativeSeparators(path));
    if (!info.absoluteDir().exists())
        return tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(info.absolutePath()));
    return tr("A file name cannot start with a dot.");
}

QUrl ExportPathResolver::parentFolder(const QUrl& folder) const
{
    QDir dir(folder.toLocalFile());
    // cdUp() fails when there is no parent to go to, as at the root, and the folder is then
    // returned unchanged.
    if (!dir.cdUp())
        return folder;
    return QUrl::fromLocalFile(dir.absolutePath());
}

QUrl ExportPathResolver::homeFolder() const
{
    return QUrl::fromLocalFile(QDir::homePath());
}

int ExportPathResolver::matchingFiles(const QUrl& folder, const QStringList& patterns) const
{
    // An empty filter list would make QDir match every file, so it is answered with 0 here.
    if (patterns.isEmpty() || !folder.isLocalFile())
        return 0;
    QDir dir(folder.toLocalFile());
    dir.setNameFilters(patterns);
    // Without QDir::CaseSensitive the patterns match names in any letter case (".JPG").
    dir.setFilter(QDir::Files);
    return int(dir.entryList().size());
}

void ExportPathResolver::confirmOverwrite(const QUrl& file)
{
    // The URL is captured by value, so it does not depend on the caller's reference when the
    // callback runs.
    exportHelpers::runAfterOverwriteConfirmed({file.toLocalFile()}, this, [this, file] { emit confirmed(file); });
}

} // namespace exportUI::utils
