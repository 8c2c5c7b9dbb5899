#include "json_storage/JsonRepositoryBase.h"

#include "json_storage/BackupManager.h"
#include "utils/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QSaveFile>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>

namespace json_storage {
namespace {

constexpr int kMaxBackups = 30;
constexpr int kCommitAttempts = 5;
constexpr int kCommitRetryStepMs = 20;

} // namespace

QByteArray encodePayload(bool base64, const QByteArray& bytes) { return base64 ? bytes.toBase64() : bytes; }

QByteArray decodePayload(bool base64, const QByteArray& bytes) { return base64 ? QByteArray::fromBase64(bytes) : bytes; }

JsonRepositoryBase::JsonRepositoryBase(QString filePath, const bool* base64)
    : m_filePath(std::move(filePath)), m_base64(base64)
{
}

JsonRepositoryBase::~JsonRepositoryBase() { waitForWrites(); }

void JsonRepositoryBase::ensureLoaded()
{
    if (m_loaded.load())
        return;
    QMutexLocker locker(&m_lock);
    if (m_loaded.load())
        return;

    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_loaded.store(true);
        return;
    }
    const QByteArray content = file.readAll();
    file.close();

    QString reason;
    QJsonArray entries = parseEntityFile(content, &reason);
    if (!reason.isEmpty()) {
        // Never let the next write replace a file we could not read: starting empty would write an
        // empty store over every record it holds (all the user's projects lost at the next save).
        // The file is kept beside the store and the newest backup that still reads is taken.
        CORV_LOG(corv::log::Error) << "JsonRepository: Failed to parse file " << m_filePath.toStdString()
                                   << ". Error: " << reason.toStdString();
        const QString aside = moveAside(reason);
        bool complete = false;
        const bool restored = !aside.isEmpty() && restoreNewestBackup(&entries, aside, &complete);
        if (!restored) {
            CORV_LOG(corv::log::Error) << "JsonRepository: no readable backup of " << m_filePath.toStdString()
                                       << ". Starting with empty storage.";
            if (const RestoreObserver observer = restoreObserver(); observer && !aside.isEmpty())
                observer(m_filePath, QString(), aside, false);
            entries = QJsonArray();
        }
        int salvaged = 0;
        if (!complete) {
            // Changes after the backup are missing: the records that the damaged file and the
            // damaged copy of its last write still hold whole are newer than the backup's.
            m_restoredWithLosses.store(true);
            QFile written(writtenCopyPath(m_filePath));
            salvaged = takeBackSalvaged(&entries, {content, written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray()});
        }
        if (!restored && salvaged == 0) {
            m_loaded.store(true);
            return;
        }
        for (const QJsonValue& element : std::as_const(entries))
            readEntry(element);
        m_loaded.store(true);
        if (salvaged > 0)
            sync();
        return;
    } else {
        BackupManager::instance().createBackup(m_filePath, kMaxBackups);
    }
    for (const QJsonValue& element : std::as_const(entries))
        readEntry(element);
    m_loaded.store(true);
}

QJsonArray JsonRepositoryBase::parseEntityFile(const QByteArray& content, QString* reason)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError)
        *reason = error.errorString();
    else if (!document.isArray())
        *reason = QStringLiteral("the top level is not an array");
    const QJsonArray elements = document.array();
    // Every element is a record {uuid text: payload text}: a document of another shape is not
    // this store's, however well it parses, and taken as empty it would be overwritten (and its
    // content lost) at the next write; it is treated as unreadable instead.
    for (qsizetype i = 0; reason->isEmpty() && i < elements.size(); ++i) {
        const QJsonObject element = elements.at(i).toObject();
        if (element.isEmpty() || !element.constBegin().value().isString())
            *reason = QStringLiteral("element %1 is not a stored record").arg(i + 1);
    }
    return elements;
}

bool JsonRepositoryBase::restoreNewestBackup(QJsonArray* entries, const QString& corruptCopy, bool* completeCopy)
{
    const QString folder = QFileInfo(m_filePath).absoluteDir().filePath(QStringLiteral("backups"));
    // The copy of the last write first: it holds every committed record; the rolling backups
    // only what the file held at some start.
    QFileInfoList candidates{QFileInfo(writtenCopyPath(m_filePath))};
    candidates += QDir(folder).entryInfoList({QFileInfo(m_filePath).baseName() + QStringLiteral("_*.bak")}, QDir::Files,
                                             QDir::Name | QDir::Reversed);
    for (const QFileInfo& backup : std::as_const(candidates)) {
        QFile file(backup.absoluteFilePath());
        if (!backup.isFile() || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray content = file.readAll();
        QString reason;
        const QJsonArray restored = parseEntityFile(content, &reason);
        if (!reason.isEmpty()) {
            CORV_LOG(corv::log::Warning) << "JsonRepository: backup " << backup.absoluteFilePath().toStdString()
                                         << " does not read either: " << reason.toStdString();
            continue;
        }
        if (!commitDocument(m_filePath, content))
            return false;
        *entries = restored;
        const bool complete = backup.absoluteFilePath() == QFileInfo(writtenCopyPath(m_filePath)).absoluteFilePath();
        *completeCopy = complete;
        CORV_LOG(corv::log::Warning) << "JsonRepository: restored " << m_filePath.toStdString()
                                     << (complete ? " from the copy of its last write " : " from the backup ")
                                     << backup.absoluteFilePath().toStdString() << "; the unreadable file is kept as "
                                     << corruptCopy.toStdString();
        const RestoreObserver observer = restoreObserver();
        if (observer)
            observer(m_filePath, backup.absoluteFilePath(), corruptCopy, complete);
        return true;
    }
    return false;
}

namespace {

// The text of a JSON string's beginning (after its opening quote) up to its end or the cut; an
// escape cut in its middle is left out.
QByteArray unescapedBeginning(const QByteArray& text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            break;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i + 1 >= text.size())
            break;
        const char e = text[++i];
        switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': {
            if (i + 4 >= text.size())
                return out;
            bool ok = false;
            const char16_t unit = static_cast<char16_t>(text.mid(i + 1, 4).toUShort(&ok, 16));
            if (!ok)
                return out;
            out += QString(QChar(unit)).toUtf8();
            i += 4;
            break;
        }
        default: out += e; // '"', '\\', '/'
        }
    }
    return out;
}

// The key and decoded payload beginning of an element cut short: {"<key>":"<payload...
std::optional<JsonRepositoryBase::CutRecord> cutRecordOf(const QByteArray& element, bool base64)
{
    const QRegularExpression head(QStringLiteral("^\\{\\s*\"([^\"\\\\]+)\"\\s*:\\s*\""));
    const QRegularExpressionMatch match = head.match(QString::fromUtf8(element.left(160)));
    if (!match.hasMatch())
        return std::nullopt;
    const QByteArray quoted = element.mid(match.capturedEnd(0));
    QByteArray payload = unescapedBeginning(quoted);
    if (base64)
        payload = QByteArray::fromBase64(payload.left(payload.size() / 4 * 4));
    return JsonRepositoryBase::CutRecord{match.captured(1), payload};
}

} // namespace

QJsonArray JsonRepositoryBase::salvageElements(const QByteArray& content, bool base64, QList<CutRecord>* cut)
{
    QJsonArray elements;
    qsizetype i = content.indexOf('[');
    if (i < 0)
        return elements;
    const qsizetype n = content.size();
    for (++i; i < n;) {
        while (i < n && (std::isspace(static_cast<unsigned char>(content[i])) || content[i] == ','))
            ++i;
        if (i >= n || content[i] != '{')
            break;
        const qsizetype start = i;
        qsizetype end = -1;
        int depth = 0;
        bool inString = false, escaped = false;
        for (; i < n && end < 0; ++i) {
            const char c = content[i];
            if (inString) {
                if (escaped)
                    escaped = false;
                else if (c == '\\')
                    escaped = true;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}' && --depth == 0) {
                end = i;
            }
        }
        if (end < 0) {
            if (cut)
                if (const auto record = cutRecordOf(content.mid(start), base64))
                    cut->append(*record);
            break;
        }
        const QJsonObject element = QJsonDocument::fromJson(content.mid(start, end - start + 1)).object();
        if (!element.isEmpty() && element.constBegin().value().isString())
            elements.append(element);
    }
    return elements;
}

int JsonRepositoryBase::takeBackSalvaged(QJsonArray* entries, const QList<QByteArray>& damagedCopies)
{
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < entries->size(); ++i)
        index.insert(entries->at(i).toObject().constBegin().key(), i);
    QSet<QString> taken;
    QList<CutRecord> cut;
    for (const QByteArray& copy : damagedCopies) {
        for (const QJsonValue& value : salvageElements(copy, *m_base64, &cut)) {
            const QJsonObject element = value.toObject();
            const QString key = element.constBegin().key();
            // The first damaged copy (the file itself) wins over the copy of its last write.
            if (taken.contains(key))
                continue;
            const QByteArray payload = decodePayload(*m_base64, element.constBegin().value().toString().toUtf8());
            if (QJsonDocument::fromJson(payload).object().isEmpty())
                continue;
            taken.insert(key);
            if (const auto at = index.constFind(key); at != index.constEnd()) {
                if (entries->at(*at).toObject() != element)
                    entries->replace(*at, element);
                else
                    taken.remove(key); // the backup holds it as it was
            } else {
                index.insert(key, entries->size());
                entries->append(element);
            }
            if (taken.contains(key))
                CORV_LOG(corv::log::Warning) << "JsonRepository: took record " << key.toStdString() << " of "
                                             << m_filePath.toStdString() << " back from its damaged copy";
        }
    }
    for (const CutRecord& record : std::as_const(cut)) {
        if (index.contains(record.key))
            continue;
        CORV_LOG(corv::log::Error) << "JsonRepository: record " << record.key.toStdString() << " of "
                                   << m_filePath.toStdString() << " is lost: its damaged copies hold only its beginning";
        // The two copies may be cut at different places: the longer beginning tells more.
        const auto known = std::find_if(m_cutRecords.begin(), m_cutRecords.end(),
                                        [&](const CutRecord& r) { return r.key == record.key; });
        if (known == m_cutRecords.end())
            m_cutRecords.append(record);
        else if (known->beginning.size() < record.beginning.size())
            known->beginning = record.beginning;
    }
    return static_cast<int>(taken.size());
}

bool JsonRepositoryBase::restoredWithLosses()
{
    ensureLoaded();
    return m_restoredWithLosses.load();
}

QList<JsonRepositoryBase::CutRecord> JsonRepositoryBase::cutRecords()
{
    ensureLoaded();
    QMutexLocker locker(&m_lock);
    return m_cutRecords;
}

QString JsonRepositoryBase::writtenCopyPath(const QString& filePath)
{
    const QFileInfo file(filePath);
    return file.absoluteDir().filePath(QStringLiteral("backups/") + file.fileName() + QStringLiteral(".written"));
}

JsonRepositoryBase::RestoreObserver& JsonRepositoryBase::restoreObserver()
{
    static RestoreObserver observer;
    return observer;
}

void JsonRepositoryBase::setRestoreObserver(RestoreObserver observer) { restoreObserver() = std::move(observer); }

QString JsonRepositoryBase::moveAside(const QString& reason)
{
    const QString stem = m_filePath + QStringLiteral(".corrupt-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = stem;
    for (int n = 1; QFile::exists(target); ++n)
        target = stem + QLatin1Char('-') + QString::number(n);
    if (QFile::rename(m_filePath, target) || QFile::copy(m_filePath, target)) {
        CORV_LOG(corv::log::Error) << "JsonRepository: unreadable file " << m_filePath.toStdString()
                                   << " kept as " << target.toStdString() << " (" << reason.toStdString() << ")";
        return target;
    }
    CORV_LOG(corv::log::Critical) << "JsonRepository: could not keep unreadable file " << m_filePath.toStdString()
                                  << " aside; it will not be overwritten";
    QMutexLocker state(&m_writeStateLock);
    m_writesBlocked = true;
    return {};
}

void JsonRepositoryBase::readEntry(const QJsonValue& element)
{
    const QJsonObject object = element.toObject();
    if (object.isEmpty())
        return;
    const QString name = object.constBegin().key();
    const QByteArray payload = decodePayload(*m_base64, object.constBegin().value().toString().toUtf8());
    const QJsonObject entity = QJsonDocument::fromJson(payload).object();
    if (entity.isEmpty() || !addEntity(entity)) {
        CORV_LOG(corv::log::Warning) << "JsonRepository: could not unserialize object " << name.toStdString();
        // Kept and written back as it was: dropping it at the next write would lose a record that
        // a newer version wrote or that a later version can read again.
        m_unreadableElements.append(object);
    }
}

void JsonRepositoryBase::sync()
{
    QMutexLocker state(&m_writeStateLock);
    m_dirty = true;
    if (m_writerRunning)
        return; // the running writer finds dirty set and writes once more
    m_writerRunning = true;
    m_pendingWrite = QtConcurrent::run(QThreadPool::globalInstance(), [this] { writeFile(); });
}

void JsonRepositoryBase::waitForWrites()
{
    for (;;) {
        QFuture<void> pending;
        {
            QMutexLocker state(&m_writeStateLock);
            if (!m_writerRunning)
                return;
            pending = m_pendingWrite;
        }
        pending.waitForFinished();
    }
}

QString JsonRepositoryBase::writeError()
{
    QMutexLocker state(&m_writeStateLock);
    return m_writeError;
}

bool JsonRepositoryBase::retryFailedWrite()
{
    waitForWrites();
    if (writeError().isEmpty())
        return true;
    sync();
    waitForWrites();
    return writeError().isEmpty();
}

void JsonRepositoryBase::writeFile()
{
    for (;;) {
        {
            QMutexLocker state(&m_writeStateLock);
            if (!m_dirty) {
                m_writerRunning = false;
                return;
            }
            m_dirty = false;
            // The unreadable file could not be moved aside: a write would replace it, and with it
            // the records it may still hold, for good.
            if (m_writesBlocked) {
                CORV_LOG(corv::log::Error) << "JsonRepository: not writing " << m_filePath.toStdString()
                                           << ": its unreadable content could not be kept aside";
                m_writeError = QFileInfo(m_filePath).fileName() +
                               QStringLiteral(": its unreadable content could not be kept aside");
                continue;
            }
        }
        QHash<QUuid, QJsonObject> snapshot;
        QList<QJsonObject> unreadable;
        {
            QMutexLocker locker(&m_lock);
            snapshot = m_jsonObjects;
            unreadable = m_unreadableElements;
        }
        QJsonArray array;
        for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it) {
            const QByteArray payload =
                encodePayload(*m_base64, QJsonDocument(it.value()).toJson(QJsonDocument::Indented));
            QJsonObject element;
            element.insert(it.key().isNull() ? QString() : it.key().toString(QUuid::WithoutBraces),
                           QString::fromUtf8(payload));
            array.append(element);
        }
        for (const QJsonObject& element : unreadable)
            array.append(element);
        QString error;
        const bool written = writeOnce(QJsonDocument(array).toJson(QJsonDocument::Compact), &error);
        QMutexLocker state(&m_writeStateLock);
        m_writeError = written ? QString() : QFileInfo(m_filePath).fileName() + QStringLiteral(": ") + error;
    }
}

bool JsonRepositoryBase::writeOnce(const QByteArray& document, QString* error)
{
    if (!commitDocument(m_filePath, document, error))
        return false;
    ++m_writeCount;
    // The copy that a damaged entity file is restored from, so that no committed record is lost
    // with one file. A copy that cannot be written leaves the previous one, which still reads.
    const QString copy = writtenCopyPath(m_filePath);
    if (!BackupManager::instance().createBackupDirectory(QFileInfo(copy).absolutePath()) || !commitDocument(copy, document))
        CORV_LOG(corv::log::Warning) << "JsonRepository: could not keep the copy " << copy.toStdString()
                                     << " of the last write";
    return true;
}

bool JsonRepositoryBase::commitDocument(const QString& path, const QByteArray& document, QString* error)
{
    QString lastError;
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    for (int attempt = 1; attempt <= kCommitAttempts; ++attempt) {
        // A failed commit discards the temporary file, so every attempt writes it anew.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            CORV_LOG(corv::log::Error) << "JsonRepository: Could not open QSaveFile for writing: " << path.toStdString();
            return fail(file.errorString());
        }
        // The user's records (their fields, sign-in and customer names) are theirs alone, whatever
        // the umask: other accounts of the machine cannot read them.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The flush is checked here: a commit would not see a buffered write that a full disk
        // refused, and would put a truncated file in place of the good one.
        errno = 0;
        if (file.write(document) != document.size() || !file.flush()) {
            // The system's own reason ("No space left on device") where the file gives none.
            const int code = errno;
            QString reason = file.errorString();
            if ((reason.isEmpty() || reason == QLatin1String("Unknown error")) && code != 0)
                reason = QString::fromLocal8Bit(std::strerror(code));
            CORV_LOG(corv::log::Critical) << "JsonRepository: FAILED to write all data to QSaveFile for: "
                                          << path.toStdString();
            file.cancelWriting();
            return fail(reason);
        }
        if (file.commit())
            return true;
        lastError = file.errorString();
        QThread::msleep(static_cast<unsigned long>(kCommitRetryStepMs * attempt));
    }
    CORV_LOG(corv::log::Critical) << "JsonRepository: FAILED to commit new data after " << kCommitAttempts
                                  << " retries for file: " << path.toStdString()
                                  << ", error message: " << lastError.toStdString();
    return fail(lastError);
}

} // namespace json_storage
