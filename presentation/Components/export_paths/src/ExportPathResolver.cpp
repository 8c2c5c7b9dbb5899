/*
 * Turns text typed in the export dialogs, and folders picked there, into file URLs checked against
 * the disk at the moment of the call. Typed text first becomes a clean absolute path in
 * absolutePath; existingFolder and typedFile then apply their own checks and answer an empty URL
 * for a refusal. The problem method asks those two for the verdict, so a new rule in either also
 * needs a message there. Remembered folders live in ApplicationSettings and are checked again when
 * read, because they may have vanished since. createFolder alone keeps state in the object: the
 * text of its last failure.
 */
#include "ExportPathResolver.h"

#include "core/ApplicationSettings.h"
#include "export/utils/ExportHelpers.h"
#include "export/utils/ExportWorkflowHelpers.h"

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
    // The home forms are expanded before the relative test, since QDir counts "~/a" as relative
    // and it would be joined to the base. mid(1) keeps the slash: with the home folder "/home/u",
    // "~/a" becomes "/home/u/a".
    if (typed == QLatin1String("~"))
        typed = QDir::homePath();
    else if (typed.startsWith(QLatin1String("~/")))
        typed = QDir::homePath() + typed.mid(1);
    else if (typed.startsWith(QLatin1String("file:")))
        typed = QUrl(typed).toLocalFile();
    if (QDir::isRelativePath(typed)) {
        // Without a base a relative text names nothing; passed on as it is, it would be read
        // against the program's working folder.
        if (base.isEmpty())
            return {};
        typed = base + QLatin1Char('/') + typed;
    }
    // Cleaning works on the text alone: base "/data/out" with "../in" gives "/data/in".
    return QDir::cleanPath(typed);
}

} // namespace

QUrl ExportPathResolver::existingFolder(const QUrl& current, const QString& typed) const
{
    const QString base = current.toLocalFile();
    const QString path = typed.trimmed().isEmpty() ? QDir::cleanPath(base) : absolutePath(base, typed);
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return {};
    return QUrl::fromLocalFile(path);
}

QUrl ExportPathResolver::typedFile(const QUrl& folder, const QString& typed, FileExtensionHelper::Extension kind) const
{
    const QString trimmed = typed.trimmed();
    // Tested on the typed text because cleanPath drops a trailing separator, and "photos/" would
    // then pass as a file named "photos".
    if (trimmed.isEmpty() || trimmed.endsWith(QLatin1Char('/')) || trimmed.endsWith(QLatin1Char('\\')))
        return {};
    const QString path = absolutePath(folder.toLocalFile(), trimmed);
    if (path.isEmpty())
        return {};
    QString named = path;
    // On the path, not the URL text: "#" or "%" in a name would read as URL syntax.
    const QString defaultSuffix = FileExtensionHelper::defaultSuffix(kind);
    // The suffix is added, never exchanged: with the default suffix "pdf", a name "plan.v2" that
    // has no accepted suffix becomes "plan.v2.pdf".
    if (kind != FileExtensionHelper::Extension::INVALID && !defaultSuffix.isEmpty() &&
        !FileExtensionHelper::hasExtension(kind, QFileInfo(path)))
        named += QLatin1Char('.') + defaultSuffix;
    // The disk checks use the completed name, so a folder "plan" does not stand in the way of a
    // file "plan.pdf".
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
    // typedFile decides, so a name it accepts never gets a message.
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
    // cdUp fails at a root or when the parent does not exist, and the folder then comes back
    // unchanged.
    if (!dir.cdUp())
        return folder;
    return QUrl::fromLocalFile(dir.absolutePath());
}

QUrl ExportPathResolver::homeFolder() const
{
    return QUrl::fromLocalFile(QDir::homePath());
}

QUrl ExportPathResolver::lastFolder() const
{
    const QString last = ApplicationSettings::instance()->lastExportPath();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return QUrl::fromLocalFile(QDir::cleanPath(last));
    return homeFolder();
}

QUrl ExportPathResolver::startFolder(const QUrl& wanted) const
{
    // A plain path given where a URL is expected arrives without a scheme.
    const QString path = wanted.isLocalFile() ? wanted.toLocalFile()
                         : wanted.scheme().isEmpty() ? wanted.path() : QString();
    // A URL with another scheme leaves the path empty and ends at lastFolder. The absolute test is
    // needed because isDir would look up a relative path in the working folder.
    if (!path.isEmpty() && QDir::isAbsolutePath(path) && QFileInfo(path).isDir())
        return QUrl::fromLocalFile(QDir::cleanPath(path));
    return lastFolder();
}

void ExportPathResolver::rememberFolder(const QUrl& folder) const
{
    const QString path = folder.toLocalFile();
    // A folder that is gone is ignored, which keeps the one stored before.
    if (!path.isEmpty() && QFileInfo(path).isDir())
        ApplicationSettings::instance()->setLastExportPath(QDir::cleanPath(path));
}

namespace {
// Part of the stored settings' keys: another name here would lose the folders already remembered.
const QString kOpenedFoldersGroup = QStringLiteral("OpenedFolders");
}

QUrl ExportPathResolver::openedFolder(const QString& kind) const
{
    const QString last = kind.isEmpty() ? QString()
                                        : ApplicationSettings::instance()->value(kOpenedFoldersGroup, kind).toString();
    if (!last.isEmpty() && QDir::isAbsolutePath(last) && QFileInfo(last).isDir())
        return QUrl::fromLocalFile(QDir::cleanPath(last));
    return homeFolder();
}

void ExportPathResolver::rememberOpenedFolder(const QString& kind, const QUrl& folder) const
{
    const QString path = folder.toLocalFile();
    if (!kind.isEmpty() && !path.isEmpty() && QFileInfo(path).isDir())
        ApplicationSettings::instance()->setValue(kOpenedFoldersGroup, kind, QDir::cleanPath(path));
}

QUrl ExportPathResolver::createFolder(const QUrl& folder, const QString& name)
{
    const QString trimmed = name.trimmed();
    const QString base = folder.toLocalFile();
    if (trimmed.isEmpty()) {
        setFolderProblem(tr("Type a name for the new folder."));
        return {};
    }
    // Keeps the new folder a direct child of the base; "a/b" or ".." would lead elsewhere.
    if (trimmed.contains(QLatin1Char('/')) || trimmed.contains(QLatin1Char('\\')) || trimmed == QLatin1String(".")
        || trimmed == QLatin1String("..")) {
        setFolderProblem(tr("A folder name cannot hold / or \\ or be . or .."));
        return {};
    }
    if (base.isEmpty() || !QFileInfo(base).isDir()) {
        setFolderProblem(tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(base)));
        return {};
    }
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + trimmed);
    const QFileInfo info(path);
    if (info.exists() && !info.isDir()) {
        setFolderProblem(tr("%1 is a file.").arg(QDir::toNativeSeparators(path)));
        return {};
    }
    // mkdir also reports failure for a folder that already exists, so it runs only when nothing is
    // there; an existing folder goes straight on to success.
    if (!info.exists() && !QDir(base).mkdir(trimmed)) {
        setFolderProblem(tr("The folder %1 could not be created.").arg(QDir::toNativeSeparators(path)));
        return {};
    }
    setFolderProblem({});
    return QUrl::fromLocalFile(path);
}

void ExportPathResolver::setFolderProblem(const QString& problem)
{
    // The same failure twice in a row emits no second signal.
    if (problem == m_folderProblem)
        return;
    m_folderProblem = problem;
    emit folderProblemChanged();
}

int ExportPathResolver::matchingFiles(const QUrl& folder, const QStringList& patterns) const
{
    // Both guards prevent a wrong count: QDir takes an empty list of patterns as every file, and
    // an empty path as the working folder.
    if (patterns.isEmpty() || !folder.isLocalFile())
        return 0;
    QDir dir(folder.toLocalFile());
    dir.setNameFilters(patterns);
    // Without QDir::CaseSensitive the patterns match names in any letter case (".JPG").
    dir.setFilter(QDir::Files);
    return int(dir.entryList().size());
}

QStringList ExportPathResolver::anyCaseNameFilters(const QStringList& filters)
{
    QStringList result;
    for (const QString& filter : filters) {
        const qsizetype open = filter.indexOf(QLatin1Char('('));
        const qsizetype close = open < 0 ? -1 : filter.indexOf(QLatin1Char(')'), open);
        if (close < 0) {
            result << filter;
            continue;
        }
        QStringList patterns = filter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The loop walks a copy because it appends to the list. "Images (*.jpg *.png)" becomes
        // "Images (*.jpg *.png *.JPG *.PNG)", while a lone "*" equals its upper-case form and is
        // not doubled.
        const QStringList given = patterns;
        for (const QString& pattern : given)
            if (const QString upper = pattern.toUpper(); !patterns.contains(upper))
                patterns << upper;
        // mid(close) brings back the closing bracket and whatever follows it.
        result << filter.left(open + 1) + patterns.join(QLatin1Char(' ')) + filter.mid(close);
    }
    return result;
}

void ExportPathResolver::confirmOverwrite(const QUrl& file)
{
    // The URL is captured by value, as the answer may come after the caller's reference has ended.
    exportWorkflow::runAfterOverwriteConfirmed({file.toLocalFile()}, this, [this, file] { emit confirmed(file); });
}

} // namespace exportUI::utils
