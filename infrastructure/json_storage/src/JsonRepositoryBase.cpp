#include "json_storage/JsonRepositoryBase.h"

#include "json_storage/BackupManager.h"
#include "utils/Log.h"

#include <QDateTime>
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

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        // Never let the next write replace a file we could not read: keep it beside the store.
        const QString reason = error.error != QJsonParseError::NoError ? error.errorString()
                                                                       : QStringLiteral("the top level is not an array");
        CORV_LOG(corv::log::Error) << "JsonRepository: Failed to parse file " << m_filePath.toStdString()
                                   << ". Error: " << reason.toStdString() << ". Starting with empty storage.";
        moveAside(reason);
        m_loaded.store(true);
        return;
    }

    BackupManager::instance().createBackup(m_filePath, kMaxBackups);
    for (const QJsonValue& element : document.array())
        readEntry(element);
    m_loaded.store(true);
}

bool JsonRepositoryBase::moveAside(const QString& reason)
{
    const QString stem = m_filePath + QStringLiteral(".corrupt-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = stem;
    for (int n = 1; QFile::exists(target); ++n)
        target = stem + QLatin1Char('-') + QString::number(n);
    if (QFile::rename(m_filePath, target) || QFile::copy(m_filePath, target)) {
        CORV_LOG(corv::log::Error) << "JsonRepository: unreadable file " << m_filePath.toStdString()
                                   << " kept as " << target.toStdString() << " (" << reason.toStdString() << ")";
        return true;
    }
    CORV_LOG(corv::log::Critical) << "JsonRepository: could not keep unreadable file " << m_filePath.toStdString()
                                  << " aside; it will not be overwritten";
    QMutexLocker state(&m_writeStateLock);
    m_writesBlocked = true;
    return false;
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
    QString lastError;
    for (int attempt = 1; attempt <= kCommitAttempts; ++attempt) {
        // A failed commit discards the temporary file, so every attempt writes it anew.
        QSaveFile file(m_filePath);
        if (!file.open(QIODevice::WriteOnly)) {
            CORV_LOG(corv::log::Error) << "JsonRepository: Could not open QSaveFile for writing: "
                                       << m_filePath.toStdString();
            return false;
        }
        if (file.write(document) != document.size()) {
            CORV_LOG(corv::log::Critical) << "JsonRepository: FAILED to write all data to QSaveFile for: "
                                          << m_filePath.toStdString();
            file.cancelWriting();
            return false;
        }
        if (file.commit()) {
            ++m_writeCount;
            return true;
        }
        lastError = file.errorString();
        QThread::msleep(static_cast<unsigned long>(kCommitRetryStepMs * attempt));
    }
    CORV_LOG(corv::log::Critical) << "JsonRepository: FAILED to commit new data after " << kCommitAttempts
                                  << " retries for file: " << m_filePath.toStdString()
                                  << ", error message: " << lastError.toStdString();
    return false;
}

} // namespace json_storage
