/*
 * Packs files into uncompressed zip archives, and extracts or lists zip and tar archives, through
 * libarchive. extractFiles and extractEntry differ only in the predicate and target they hand to
 * extractSelected, which walks the entries, leaves out links, special files and paths that lead
 * outside, and has copyData move the bytes. A WriteBudget limits what one extraction may write,
 * and CreatedPaths lets a refused one be undone. OperationProgressInfo travels through the calls:
 * it carries the byte counts and the callback that can cancel, and brings back which entries were
 * left out and why an archive was refused. The progress countdown is shared by the whole process.
 */
#include "core/ArchiveService.h"

#include "core/DisplayTexts.h"
#include "core/FileService.h"

#include "utils/Archive.h"
#include "utils/Log.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace archiveService {
namespace {

using application::Result;

// 256 KiB, used both as the read buffer when packing and as the block of zeros in writeZeros.
constexpr qint64 kPackBlock = 262144;
// A 1 MiB archive may expand to 200 MiB.
constexpr qint64 kMaxExpansionRatio = 200;
// The least an archive may expand to, whatever its size. It decides for archives below about
// 335,544 bytes, where 200 times the size is less than 64 MiB.
constexpr qint64 kExpansionAllowance = 64LL << 20;
// Left free on the destination volume, so that an extraction does not fill the disk completely.
constexpr qint64 kFreeSpaceMargin = 64LL << 20;
// copyData's answer when the budget is exhausted.
constexpr int kBudgetExceeded = -2;
constexpr size_t kReadBlock = 10240; // bytes per read of an archive, for extraction and listing
// Extraction reports progress once every N + 1 data blocks, N = total / 1,024,000 in 1..10,000.
constexpr qint64 kCountdownUnset = std::numeric_limits<qint64>::min();
// Counts data blocks across entries and across extractions, and is atomic because extractions may
// overlap. The unset value lets the first block of the process install its own interval.
std::atomic<qint64> g_progressCountdown{kCountdownUnset};

std::string local8(const QString& text) { return text.toLocal8Bit().toStdString(); }

// The archive may be null. In that case, or when the library has no message, the text names the
// numeric code instead.
std::string errorText(int code, archive* a)
{
    const char* text = a ? archive_error_string(a) : nullptr;
    if (text && *text)
        return archiveService::printableName(QString::fromLatin1(text)); // may quote an entry name
    return "archive operation failed with code " + std::to_string(code);
}

// Only the decoders built into the library, never an outside program found on PATH, and only
// the two formats the program reads (its own zip archives, tar files).
void enableReadableFormats(archive* reader)
{
    // Each version function returns null when libarchive was built without that decoder; enabling
    // the filter anyway could make it start an external program.
    if (archive_zlib_version() != nullptr)
        archive_read_support_filter_gzip(reader);
    if (archive_bzlib_version() != nullptr)
        archive_read_support_filter_bzip2(reader);
    if (archive_liblzma_version() != nullptr) {
        archive_read_support_filter_xz(reader);
        archive_read_support_filter_lzma(reader);
    }
#if ARCHIVE_VERSION_NUMBER >= 3003003
    if (archive_libzstd_version() != nullptr)
        archive_read_support_filter_zstd(reader);
#endif
    archive_read_support_format_zip(reader);
    archive_read_support_format_tar(reader);
}

// What one extraction may write: the free space of the target less a margin, and at most a
// ratio of the archive's size that the program's own archives never approach.
struct WriteBudget {
    qint64 limit = std::numeric_limits<qint64>::max();
    qint64 written = 0;
    bool exceeded = false;
    bool byFreeSpace = false; // the limit is the destination's free space, not the expansion ratio

    // Counts n more bytes; false (and exceeded) when they do not fit.
    bool take(qint64 n)
    {
        // Compares with what is left instead of adding first, since the sum could overflow. With a
        // limit of 100 and 90 written, take(10) fits and take(11) does not; a refused amount
        // leaves written unchanged.
        if (n < 0 || n > limit - written) {
            exceeded = true;
            return false;
        }
        written += n;
        return true;
    }
};

// Takes the smaller of two limits, one from the archive's size and one from the free space at the
// destination. If the volume cannot be determined, the ratio alone applies.
WriteBudget budgetFor(const QString& destination, int archiveFd)
{
    WriteBudget budget;
    struct stat st {};
    // Measures the descriptor that is also read from, not the path, so the size belongs to the
    // same file. If fstat fails, the size counts as 0 and the limit falls to the 64 MiB allowance.
    const qint64 archiveBytes = ::fstat(archiveFd, &st) == 0 ? static_cast<qint64>(st.st_size) : 0;
    // Tests by division first because the multiplication could overflow for an enormous size.
    const qint64 byRatio = archiveBytes > (std::numeric_limits<qint64>::max() / kMaxExpansionRatio)
                               ? std::numeric_limits<qint64>::max()
                               : std::max(kExpansionAllowance, archiveBytes * kMaxExpansionRatio);
    budget.limit = byRatio;
    // The nearest existing folder of the destination tells the volume.
    QString folder = QFileInfo(destination).absoluteFilePath();
    // The destination may not exist yet: for "/a/b/c" with only "/a" present, the loop ends at
    // "/a".
    while (!folder.isEmpty() && !QFileInfo::exists(folder) && folder != QLatin1String("/"))
        folder = QFileInfo(folder).absolutePath();
    const QStorageInfo volume(folder);
    if (volume.isValid() && volume.bytesAvailable() >= 0) {
        // With less than the margin available this becomes 0, and every entry that holds data is
        // refused.
        const qint64 free = std::max<qint64>(0, volume.bytesAvailable() - kFreeSpaceMargin);
        // Must be set before the limit is lowered, as it compares with the ratio limit. It selects
        // the explanation the user gets.
        budget.byFreeSpace = free < budget.limit;
        budget.limit = std::min(budget.limit, free);
    }
    return budget;
}

// The files and folders one extraction created, removed again when it is refused.
struct CreatedPaths {
    // Holds only paths that did not exist before, so removal does not touch files the user already
    // had.
    QStringList files;
    QStringList folders;

    // Records the missing parent folders of a path, outermost first, and must run before they are
    // created. For "/d/a/b/f" with stopAt "/d" and nothing below it, it adds "/d/a" and "/d/a/b".
    void noteFolders(const QString& path, const QString& stopAt)
    {
        QString folder = QFileInfo(path).absolutePath();
        QStringList missing;
        while (!folder.isEmpty() && folder != stopAt && !QFileInfo::exists(folder) && folder != QLatin1String("/")) {
            missing.prepend(folder);
            folder = QFileInfo(folder).absolutePath();
        }
        folders << missing;
    }
    void removeAll() const
    {
        for (const QString& file : files)
            QFile::remove(file);
        // In reverse order, inner folders go before the ones that contain them. rmdir fails on a
        // folder that is not empty, so one that holds anything else stays.
        for (auto it = folders.crbegin(); it != folders.crend(); ++it)
            QDir().rmdir(*it);
    }
};

// Writes n zero bytes at offset; the entry's data stays ordinary (no holes) however it was stored.
int writeZeros(archive* writer, la_int64_t offset, qint64 n)
{
    // Allocated once and only read afterwards, so all calls can share it.
    static const QByteArray zeros(kPackBlock, '\0');
    while (n > 0) {
        // 600,000 bytes go out as 262,144, 262,144 and 75,712.
        const qint64 piece = std::min<qint64>(n, zeros.size());
        const la_ssize_t w = archive_write_data_block(writer, zeros.constData(), static_cast<size_t>(piece), offset);
        if (w < ARCHIVE_OK)
            return static_cast<int>(w);
        offset += piece;
        n -= piece;
    }
    return ARCHIVE_OK;
}

// Owns a file descriptor for the duration of one operation.
class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor from being inherited by programs started meanwhile. The mode
    // matters only when the flags make open create the file.
    Descriptor(const QString& path, int flags, mode_t mode = 0644)
        : fd_(::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, mode))
    {
    }
    ~Descriptor()
    {
        // A failed open leaves a negative number, which callers test through get() and which must
        // not be closed.
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Releases both libarchive handles on every way out of extractSelected. Closing the disk writer
// also applies folder times and modes that libarchive holds back until the folders' contents are
// written.
struct ReaderWriter {
    archive* reader = nullptr;
    archive* writer = nullptr;
    ~ReaderWriter()
    {
        if (reader) {
            archive_read_close(reader);
            archive_read_free(reader);
        }
        if (writer) {
            archive_write_close(writer);
            archive_write_free(writer);
        }
    }
};

// Tries the UTF-8 form first, then the wide one; the name is empty when neither can be produced.
QString entryName(archive_entry* entry)
{
    if (const char* utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    if (const wchar_t* wide = archive_entry_pathname_w(entry))
        return QString::fromWCharArray(wide);
    return {};
}

// Returns false only when the callback asks to stop; without a callback the work goes on. An
// unknown total reports 0 instead of dividing by zero.
bool reportProgress(OperationProgressInfo& info)
{
    const double fraction = info.totalBytes > 0 ? static_cast<double>(info.processedBytes) / info.totalBytes : 0.0;
    return !info.progress || info.progress(static_cast<float>(fraction));
}

// Copies one entry's data up to its declared size (holes of sparse entries written as zeros),
// counting every byte against the budget; -1 when cancelled, kBudgetExceeded when the budget is
// exhausted, another negative libarchive code on failure.
int copyData(archive* reader, archive* writer, OperationProgressInfo& info, WriteBudget& budget, qint64 declaredSize)
{
    const qint64 start = info.processedBytes;
    // For a total of 102,400,000 bytes this is 100, so every 101st block reports. A total of 0
    // gives 1, and from 10,240,000,000 bytes on it stays at 10,000.
    const qint64 n = std::clamp<qint64>(info.totalBytes / 1024000, 1, 10000);
    qint64 entryBytes = 0;
    qint64 extent = 0; // bytes of the file written so far, zeros included
    for (;;) {
        const void* buffer = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        int r = archive_read_data_block(reader, &buffer, &size, &offset);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_OK)
            return r;
        // Blocks must arrive in ascending order without overlap, as extent is both the write
        // position and the basis for the budget. A size too large for a signed number is turned
        // away too.
        if (offset < extent || static_cast<qint64>(size) < 0)
            return ARCHIVE_FATAL;
        // With 100 bytes written and the next block at 300, the 200 bytes between are charged to
        // the budget and written as zeros.
        if (offset > extent) {
            if (!budget.take(offset - extent))
                return kBudgetExceeded;
            if (const int z = writeZeros(writer, extent, offset - extent); z < ARCHIVE_OK)
                return z;
        }
        // Charged before the write, so bytes beyond the limit never reach the disk.
        if (!budget.take(static_cast<qint64>(size)))
            return kBudgetExceeded;
        extent = offset + static_cast<qint64>(size);
        const la_ssize_t w = archive_write_data_block(writer, buffer, size, offset);
        if (w < ARCHIVE_OK) {
            CORV_LOG(corv::log::Warning) << "ArchiveService: copydataImpl archive_write_data_block < ARCHIVE_OK "
                                         << errorText(static_cast<int>(w), writer) << ", warning code " << w;
            return static_cast<int>(w);
        }
        entryBytes += static_cast<qint64>(size);
        // An entry already extracted in an earlier pass does not count again; otherwise progress
        // would run past the total.
        if (!info.entrySeen)
            info.processedBytes = start + entryBytes;
        // A local copy is needed because a failed exchange stores the current value in it. Only
        // the first block in the process finds the countdown unset.
        qint64 unset = kCountdownUnset;
        g_progressCountdown.compare_exchange_strong(unset, n);
        // fetch_sub returns the value before the subtraction, hence the extra - 1: the report
        // falls due when the countdown stood at 0.
        if (g_progressCountdown.fetch_sub(1) - 1 < 0) {
            g_progressCountdown = n;
            if (!reportProgress(info))
                return -1;
        }
    }
    // An entry declared as 1000 bytes whose data ends at 600 gets 400 zeros, also charged to the
    // budget.
    if (declaredSize > extent) {
        // A trailing hole: zeros up to the declared size rather than a sparse file.
        if (!budget.take(declaredSize - extent))
            return kBudgetExceeded;
        if (const int z = writeZeros(writer, extent, declaredSize - extent); z < ARCHIVE_OK)
            return z;
    }
    CORV_LOG(corv::log::Debug) << "ArchiveService: file " << entryBytes << ", all files written: " << info.processedBytes
                               << ", out of " << info.totalBytes;
    return ARCHIVE_OK;
}

// The path with its existing leading part resolved (symbolic links, "..") and the rest cleaned.
QString resolvedPath(const QString& path)
{
    // Cleaning comes first, so ".." is folded as text before any symbolic link is resolved.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString existing = clean;
    QString rest;
    // Moves missing trailing parts to rest until something exists. If "/l" links to "/r" and "x"
    // is missing, "/l/x/y" splits into "/l" and "/x/y" and becomes "/r/x/y".
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        // Nothing below the root exists, so there is no link to resolve.
        if (slash <= 0)
            return clean;
        rest = existing.mid(slash) + rest;
        existing = existing.left(slash);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return canonical.isEmpty() ? clean : canonical + rest;
}

// Returns null for ordinary files and folders, the only kinds that are extracted.
const char* unsafeKind(archive_entry* entry)
{
    const mode_t type = archive_entry_filetype(entry);
    if (type == AE_IFLNK)
        return "symlink";
    // Tested apart from the type, because a hard link entry can carry the type of a regular file.
    if (archive_entry_hardlink(entry) != nullptr)
        return "hardlink";
    if (type != AE_IFREG && type != AE_IFDIR)
        return "special file";
    return nullptr;
}

// An unsafe entry's kind in the user's words.
QString unsafeKindText(const char* kind)
{
    // Compares with the strings unsafeKind returns, so the two functions must change together;
    // anything unknown is described as a special file.
    if (qstrcmp(kind, "symlink") == 0)
        return QStringLiteral("a symbolic link");
    if (qstrcmp(kind, "hardlink") == 0)
        return QStringLiteral("a hard link");
    return QStringLiteral("a special file");
}

} // namespace

// Makes a name fit for one log line by escaping control characters and the Unicode line and
// paragraph separators. Letters outside ASCII pass unchanged.
std::string printableName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        // Doubling the backslash keeps the result unambiguous: a name with a real line break shows
        // \n, one with a backslash and an n shows \\n.
        if (u == '\\') {
            out += QLatin1String("\\\\");
        } else if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029) {
            switch (u) {
            case '\n': out += QLatin1String("\\n"); break;
            case '\r': out += QLatin1String("\\r"); break;
            case '\t': out += QLatin1String("\\t"); break;
            default: out += QStringLiteral("\\u%1").arg(static_cast<unsigned>(u), 4, 16, QLatin1Char('0'));
            }
        } else {
            out += c;
        }
    }
    return out.toStdString();
}

// The same test extractSelected applies to each entry it places by name, so a caller can check a
// listed name by the same rule.
bool isSafeEntryPath(const QString& destinationFolder, const QString& entryName)
{
    return fileService::isSafeRelativePath(destinationFolder, entryName);
}

// Any file that cannot be opened or read fully ends the whole operation. The destination is
// emptied on opening and is not removed here after a failure or a cancellation, so that is left to
// the caller.
Result archiveFiles(const QString& destinationArchive, const QHash<QString, QStringList>& filesByFolder,
                    OperationProgressInfo& info)
{
    QByteArray buffer(kPackBlock, Qt::Uninitialized);
    archive* writer = archive_write_new();
    archive_write_set_format_zip(writer);
    // Files are stored without compression.
    archive_write_set_options(writer, "zip:compression=store");
    Descriptor out(destinationArchive, O_WRONLY | O_CREAT | O_TRUNC);
    if (out.get() < 0 || archive_write_open_fd(writer, out.get()) != ARCHIVE_OK) {
        CORV_LOG(corv::log::Warning) << "ArchiveService: destination archive file open failed "
                                     << local8(destinationArchive);
        archive_write_free(writer);
        return Result::FAILED;
    }
    // For the early exits, whose result is already decided. The successful path does not use it,
    // because there the outcome of the close itself decides the result.
    auto finish = [&](Result result) {
        archive_write_close(writer);
        archive_write_free(writer);
        return result;
    };
    for (auto it = filesByFolder.cbegin(); it != filesByFolder.cend(); ++it) {
        for (const QString& relative : it.value()) {
            // Only the relative part becomes the entry name; the folder serves to find the file.
            // QHash has no fixed order, so the order of folders in the archive can vary.
            const QString sourcePath = it.key() + QLatin1Char('/') + relative;
            QFile source(sourcePath);
            if (!QFileInfo(sourcePath).isFile() || !source.open(QIODevice::ReadOnly)) {
                // A project archive without one of its files would be silently incomplete.
                CORV_LOG(corv::log::Warning) << "ArchiveService: file open for reading failed " << local8(sourcePath)
                                             << " during compress";
                return finish(Result::FAILED);
            }
            archive_entry* entry = corv::utils::newZipFileEntry(relative.toUtf8().toStdString(), source.size());
            archive_write_header(writer, entry);
            for (;;) {
                const qint64 read = source.read(buffer.data(), kPackBlock);
                // Both the end of the file and a read error end the loop; source.error() tells
                // them apart afterwards.
                if (read <= 0)
                    break;
                const la_ssize_t written = archive_write_data(writer, buffer.constData(), static_cast<size_t>(read));
                if (written < ARCHIVE_OK) {
                    CORV_LOG(corv::log::Warning) << "ArchiveService: archiveFilesImpl archive_write_data < ARCHIVE_OK: "
                                                 << errorText(static_cast<int>(written), writer) << ", warning code "
                                                 << written;
                    archive_entry_free(entry);
                    return finish(Result::FAILED);
                }
                info.processedBytes += read;
                if (!reportProgress(info)) {
                    archive_entry_free(entry);
                    return finish(Result::CANCELLED);
                }
            }
            // A read error mid-file leaves the entry shorter than its header says: the archive
            // would hold a damaged file and still be reported as written.
            if (source.error() != QFileDevice::NoError) {
                CORV_LOG(corv::log::Warning) << "ArchiveService: file read failed " << local8(sourcePath)
                                             << " during compress";
                archive_entry_free(entry);
                return finish(Result::FAILED);
            }
            archive_entry_free(entry);
        }
    }
    // The close writes the archive's central directory; without it (a full disk) no program can
    // open the archive, which must not be reported as written.
    if (archive_write_close(writer) != ARCHIVE_OK) {
        CORV_LOG(corv::log::Warning) << "ArchiveService: closing archive failed " << local8(destinationArchive) << ": "
                                     << errorText(ARCHIVE_FATAL, writer);
        archive_write_free(writer);
        return Result::FAILED;
    }
    archive_write_free(writer);
    return Result::SUCCESS;
}

namespace {

Result extractSelected(const QString& destinationFolder, const QString& archivePath, OperationProgressInfo& info,
                       const std::function<bool(const QString&)>& selected, const QString& targetPath);

} // namespace

// An empty suffix selects every entry. With ".txt", keepMatching true selects the names that end
// in it and false selects all others; the comparison is case-sensitive. If targetPath is set, each
// selected entry is written to that one path, so the filter should then match a single file.
Result extractFiles(const QString& destinationFolder, const QString& archivePath, OperationProgressInfo& info,
                    const QString& nameSuffix, const QString& targetPath, bool keepMatching)
{
    return extractSelected(destinationFolder, archivePath, info,
                           [&](const QString& name) {
                               return nameSuffix.isEmpty() || name.endsWith(nameSuffix) == keepMatching;
                           },
                           targetPath);
}

Result extractEntry(const QString& archivePath, const QString& entryName, const QString& targetPath,
                    OperationProgressInfo& info)
{
    if (entryName.isEmpty() || targetPath.isEmpty())
        return Result::FAILED;
    // Needed because extractSelected also reports success when it reaches the end without
    // selecting anything. A link of that name is left out before the predicate is asked, so it
    // ends as not found too.
    bool found = false;
    const Result result = extractSelected(QFileInfo(targetPath).absolutePath(), archivePath, info,
                                          [&](const QString& name) {
                                              if (name != entryName)
                                                  return false;
                                              found = true;
                                              return true;
                                          },
                                          targetPath);
    if (result == Result::SUCCESS && !found) {
        CORV_LOG(corv::log::Warning) << "ArchiveService: no entry " << printableName(entryName) << " in "
                                     << printableName(archivePath);
        return Result::FAILED;
    }
    return result;
}

namespace {

// Handles one entry at a time: checks its kind, asks the predicate, determines the output path,
// checks the budget, then writes. Entries left out do not make the result a failure; callers find
// them in info.leftOut.
Result extractSelected(const QString& destinationFolder, const QString& archivePath, OperationProgressInfo& info,
                       const std::function<bool(const QString&)>& selected, const QString& targetPath)
{
    // Only the refusal is reset here; leftOut and seenEntries carry on from earlier calls with the
    // same info.
    info.refusal.clear();
    ReaderWriter rw;
    rw.reader = archive_read_new();
    enableReadableFormats(rw.reader);
    rw.writer = archive_write_disk_new();
    // No permissions, owners, ACLs, extended attributes or file flags from the archive; refuse
    // "..", absolute names and writing through symbolic links that lie on the disk.
    // The output paths are absolute and built here from checked names; symbolic links checks
    // start from the resolved destination so that a linked home folder still works.
    archive_write_disk_set_options(rw.writer, ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                  ARCHIVE_EXTRACT_SECURE_SYMLINKS);
    archive_write_disk_set_standard_lookup(rw.writer);
    Descriptor in(archivePath, O_RDONLY);
    if (in.get() < 0) {
        CORV_LOG(corv::log::Warning) << "ArchiveService: file open failed for " << printableName(archivePath);
        return Result::FAILED;
    }
    if (archive_read_open_fd(rw.reader, in.get(), kReadBlock) != ARCHIVE_OK) {
        CORV_LOG(corv::log::Warning) << "ArchiveService: failed open archive object at extract";
        return Result::FAILED;
    }
    WriteBudget budget = budgetFor(targetPath.isEmpty() ? destinationFolder : targetPath, in.get());
    // Used only by refuse. A cancelled extraction, or one that fails for another reason, leaves
    // the files written so far in place.
    CreatedPaths created;
    const QString destinationRoot = resolvedPath(destinationFolder);
    auto refuse = [&](const QString& name) {
        CORV_LOG(corv::log::Warning) << "ArchiveService: refused archive " << printableName(archivePath)
                                     << ": its entries would expand beyond " << budget.limit
                                     << " bytes (free space or expansion ratio), at entry " << printableName(name)
                                     << "; removing what was extracted";
        // Sizes reach the user in the units the rest of the program shows them in.
        const QString limit = helpers::formatDataSize(budget.limit, 1);
        info.refusal = budget.byFreeSpace
                           ? QStringLiteral("the archive's files would take more than the %1 free on the disk").arg(limit)
                           : QStringLiteral("the archive's files would expand to more than %1, %2 times the archive's "
                                            "size: it is damaged or not a project archive")
                                 .arg(limit)
                                 .arg(kMaxExpansionRatio);
        // Closes a partly written file before it is removed. When the refusal comes before a
        // header was written, there is nothing to finish.
        archive_write_finish_entry(rw.writer);
        created.removeAll();
        return Result::FAILED;
    };
    for (;;) {
        archive_entry* entry = nullptr;
        int r = archive_read_next_header(rw.reader, &entry);
        if (r == ARCHIVE_EOF)
            return Result::SUCCESS;
        // Codes down to ARCHIVE_WARN are only logged and the entry is still handled; anything
        // lower means the archive cannot be read further.
        if (r < ARCHIVE_OK) {
            CORV_LOG(corv::log::Warning) << "ArchiveService: " << errorText(r, rw.reader);
            if (r < ARCHIVE_WARN) {
                CORV_LOG(corv::log::Warning) << "ArchiveService: archive entry read failed at extract";
                return Result::FAILED;
            }
        }
        const QString name = entryName(entry);
        // Comes before the predicate, so links and special files are reported even when the caller
        // did not select them.
        if (const char* kind = unsafeKind(entry)) {
            CORV_LOG(corv::log::Warning) << "ArchiveService: rejected unsafe archive entry (" << kind
                                         << "): " << printableName(name);
            info.leftOut.insert(name, unsafeKindText(kind));
            archive_read_data_skip(rw.reader);
            continue;
        }
        // The data needs no explicit skip, since reading the next header passes over it.
        if (!selected(name))
            continue;
        // With a target path the entry's own name plays no part in where it is written, so the
        // path check below applies only without one.
        QString outputPath = targetPath.isEmpty() ? QString() : resolvedPath(targetPath);
        if (outputPath.isEmpty()) {
            if (!isSafeEntryPath(destinationFolder, name)) {
                CORV_LOG(corv::log::Warning) << "ArchiveService: rejected unsafe archive entry (path traversal): "
                                             << printableName(name);
                info.leftOut.insert(name, QDir::isAbsolutePath(name) ? QStringLiteral("an absolute path")
                                                                     : QStringLiteral("a path that leads out of its folder"));
                archive_read_data_skip(rw.reader);
                continue;
            }
            outputPath = destinationRoot + QLatin1Char('/') + name;
        }
        const bool isFolder = archive_entry_filetype(entry) == AE_IFDIR;
        const qint64 declaredSize = isFolder ? 0 : archive_entry_size(entry);
        // Refuses by the declared size before anything is created for the entry. copyData still
        // counts the real bytes, because the declared size is only what the archive claims.
        if (declaredSize < 0 || declaredSize > budget.limit - budget.written)
            return refuse(name);
        // Has to precede archive_write_header, which creates missing parent folders; afterwards
        // they would look as if they had been there before.
        created.noteFolders(outputPath, destinationRoot);
        if (isFolder) {
            if (!QFileInfo::exists(outputPath))
                created.folders << QDir::cleanPath(outputPath);
        } else if (!QFileInfo::exists(outputPath)) {
            created.files << outputPath;
        }
        // The archive path is part of the key, so entries of the same name in two archives each
        // count towards progress.
        const QString key = archivePath + QLatin1Char('/') + name;
        info.entrySeen = info.seenEntries.contains(key);
        if (!info.entrySeen)
            info.seenEntries.insert(key);
        archive_entry_copy_pathname_w(entry, outputPath.toStdWString().c_str());
        // Fixed modes replace those in the archive, so execute and set-user-id bits of files are
        // not carried over.
        archive_entry_set_perm(entry, archive_entry_filetype(entry) == AE_IFDIR ? 0755 : 0644);
        archive_entry_set_uid(entry, ::getuid());
        archive_entry_set_gid(entry, ::getgid());
        r = archive_write_header(rw.writer, entry);
        if (r < ARCHIVE_OK) {
            CORV_LOG(corv::log::Warning) << "ArchiveService: " << errorText(r, rw.writer);
            // An entry that cannot be created is noted in leftOut with libarchive's reason,
            // instead of ending the extraction at this point.
            if (r < ARCHIVE_WARN)
                info.leftOut.insert(name, QStringLiteral("it could not be written: ") +
                                              QString::fromLocal8Bit(archive_error_string(rw.writer)));
        } else if (!isFolder) {
            r = copyData(rw.reader, rw.writer, info, budget, declaredSize);
            // This and kBudgetExceeded are tested before the general check because they are
            // negative as well. libarchive's own codes begin at -10, so -1 and -2 cannot be
            // mistaken for them.
            if (r == -1)
                return Result::CANCELLED;
            if (r == kBudgetExceeded)
                return refuse(name);
            if (r < ARCHIVE_OK) {
                CORV_LOG(corv::log::Warning) << "ArchiveService: " << errorText(r, rw.writer);
                if (r < ARCHIVE_WARN) {
                    CORV_LOG(corv::log::Warning) << "ArchiveService: copy data failed at extract";
                    return Result::FAILED;
                }
            }
        }
        // Closes the file and applies its modification time, so some write problems show up only
        // here.
        r = archive_write_finish_entry(rw.writer);
        if (r < ARCHIVE_OK) {
            CORV_LOG(corv::log::Warning) << "ArchiveService: " << errorText(r, rw.writer);
            if (r < ARCHIVE_WARN) {
                CORV_LOG(corv::log::Warning) << "ArchiveService: archve write finish failed at extract";
                return Result::FAILED;
            }
        }
    }
}

} // namespace

// Reads headers only and writes nothing to disk. Entries are listed as the archive names them,
// including links and paths that extraction would leave out.
ArchiveListing listFiles(const QString& archivePath)
{
    ArchiveListing listing;
    archive* reader = archive_read_new();
    enableReadableFormats(reader);
    Descriptor in(archivePath, O_RDONLY);
    if (in.get() < 0) {
        CORV_LOG(corv::log::Warning) << "ArchiveService: file open failed for " << printableName(archivePath);
        archive_read_free(reader);
        return listing;
    }
    if (archive_read_open_fd(reader, in.get(), kReadBlock) != ARCHIVE_OK) {
        CORV_LOG(corv::log::Warning) << "ArchiveService: failed at archive listing";
        archive_read_free(reader);
        return listing;
    }
    archive_entry* entry = nullptr;
    while (archive_read_next_header(reader, &entry) == ARCHIVE_OK) {
        // files is a set, so a name that occurs twice is listed once, while totalSize counts both
        // entries.
        listing.files.insert(entryName(entry));
        // Adds the declared sizes, not the bytes actually unpacked.
        listing.totalSize += archive_entry_size(entry);
        archive_read_data_skip(reader);
    }
    archive_read_close(reader);
    if (archive_read_free(reader) != ARCHIVE_OK) {
        CORV_LOG(corv::log::Warning) << "ArchiveService: failed at archive listing free";
        listing.result = Result::FAILED;
    } else {
        listing.result = Result::SUCCESS;
    }
    return listing;
}

} // namespace archiveService
