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
#include <QSaveFile>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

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
        // Never let the next write replace a file we could not read: keep it beside the store,
        // then go on from the newest backup that still reads.
        CORV_LOG(corv::log::Error) << "JsonRepository: Failed to parse file " << m_filePath.toStdString()
                                   << ". Error: " << reason.toStdString();
        const QString aside = moveAside(reason);
        if (aside.isEmpty() || !restoreNewestBackup(&entries, aside)) {
            CORV_LOG(corv::log::Error) << "JsonRepository: no readable backup of " << m_filePath.toStdString()
                                       << ". Starting with empty storage.";
            if (const RestoreObserver observer = restoreObserver(); observer && !aside.isEmpty())
                observer(m_filePath, QString(), aside, false);
            m_loaded.store(true);
            return;
        }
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
    // this store's, however well it parses.
    for (qsizetype i = 0; reason->isEmpty() && i < elements.size(); ++i) {
        const QJsonObject element = elements.at(i).toObject();
        if (element.isEmpty() || !element.constBegin().value().isString())
            *reason = QStringLiteral("element %1 is not a stored record").arg(i + 1);
    }
    return elements;
}

bool JsonRepositoryBase::restoreNewestBackup(QJsonArray* entries, const QString& corruptCopy)
{
    const QString folder = QFileInfo(m_filePath).absoluteDir().filePath(QStringLiteral("backups"));
    // The copy of the last write first: it holds every committed record; the rolling backups
    // only what the file held at some start.
    QFileInfoList candidates{QFileInfo(writtenCopyPath(m_filePath))};
    candidates += QDir(folder).entryInfoList({BackupManager::backupNameFilter(m_filePath)}, QDir::Files,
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
            if (m_writesBlocked) {
                CORV_LOG(corv::log::Error) << "JsonRepository: not writing " << m_filePath.toStdString()
                                           << ": its unreadable content could not be kept aside";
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
        writeOnce(QJsonDocument(array).toJson(QJsonDocument::Compact));
    }
}

bool JsonRepositoryBase::writeOnce(const QByteArray& document)
{
    if (!commitDocument(m_filePath, document))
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

bool JsonRepositoryBase::commitDocument(const QString& path, const QByteArray& document)
{
    QString lastError;
    for (int attempt = 1; attempt <= kCommitAttempts; ++attempt) {
        // A failed commit discards the temporary file, so every attempt writes it anew.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            CORV_LOG(corv::log::Error) << "JsonRepository: Could not open QSaveFile for writing: " << path.toStdString();
            return false;
        }
        // The user's records are theirs alone, whatever the umask.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The flush is checked here: a commit would not see a buffered write that a full disk
        // refused, and would put a truncated file in place of the good one.
        if (file.write(document) != document.size() || !file.flush()) {
            CORV_LOG(corv::log::Critical) << "JsonRepository: FAILED to write all data to QSaveFile for: "
                                          << path.toStdString();
            file.cancelWriting();
            return false;
        }
        if (file.commit())
            return true;
        lastError = file.errorString();
        QThread::msleep(static_cast<unsigned long>(kCommitRetryStepMs * attempt));
    }
    CORV_LOG(corv::log::Critical) << "JsonRepository: FAILED to commit new data after " << kCommitAttempts
                                  << " retries for file: " << path.toStdString()
                                  << ", error message: " << lastError.toStdString();
    return false;
}

} // namespace json_storage
