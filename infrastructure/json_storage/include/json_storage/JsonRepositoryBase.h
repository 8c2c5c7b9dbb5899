#pragma once

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QString>
#include <QUuid>

#include <atomic>
#include <functional>

namespace json_storage {

// Base64 of the bytes when `base64` is set, else the bytes.
QByteArray encodePayload(bool base64, const QByteArray& bytes);
QByteArray decodePayload(bool base64, const QByteArray& bytes);

// The part of a repository that does not depend on the entity class: the entity file, the
// JSON objects written to it and the background writer.
//
// Entity file: a compact JSON array; each element is {uuid text: payload}, the payload being the
// entity's object as indented JSON, Base64-encoded when the store's flag is set.
class JsonRepositoryBase {
public:
    JsonRepositoryBase(QString filePath, const bool* base64);
    virtual ~JsonRepositoryBase();
    JsonRepositoryBase(const JsonRepositoryBase&) = delete;
    JsonRepositoryBase& operator=(const JsonRepositoryBase&) = delete;

    const QString& filePath() const { return m_filePath; }

    // Reads the file if that has not happened since construction.
    void ensureLoaded();
    // Starts the background write unless one is running; a running writer writes once more.
    void sync();
    // Blocks until no background write is running (nothing is pending afterwards).
    void waitForWrites();
    // Number of times the file was committed since construction.
    int writeCount() const { return m_writeCount.load(); }
    // Why the newest content is not in the file: empty while the last write succeeded (or none
    // was needed), else the file's name and the reason ("projects.json: No space left on
    // device"). Kept until a later write of the file succeeds.
    QString writeError();
    // Writes the file again when its last write failed; true when nothing is left unwritten.
    bool retryFailedWrite();

    // Told (on the loading thread) when an unreadable entity file was replaced by a readable copy:
    // the entity file, the copy and where the unreadable file was kept. `complete` when the copy
    // is the one kept at the file's last write (nothing is missing), false for a rolling backup
    // (changes made after it are missing); the copy is empty when none read and the repository
    // starts empty.
    using RestoreObserver = std::function<void(const QString& file, const QString& backup, const QString& corruptCopy,
                                               bool complete)>;
    static void setRestoreObserver(RestoreObserver observer);

    // A record of a file cut short whose end is lost: its key and the decoded beginning of its
    // payload, for what can still be read of it.
    struct CutRecord {
        QString key;
        QByteArray beginning;
    };
    // Whether the file could not be read and came back without its last changes (from a rolling
    // backup, or empty): what its damaged copies still held has been taken back into it.
    bool restoredWithLosses();
    // The records of such a file that were found only cut short (their key not taken back).
    QList<CutRecord> cutRecords();

protected:
    // Turns one decoded payload object into an entity held under its own uuid; false when the
    // object gives no entity. Called with the lock held.
    virtual bool addEntity(const QJsonObject& object) = 0;
    // Drops every held entity (a file that is moved aside). Called with the lock held.
    virtual void clearEntities() = 0;

    void readEntry(const QJsonValue& element);
    void writeFile();
    // Commits the document as the entity file, then as its written copy; `error` tells why the
    // entity file could not be written.
    bool writeOnce(const QByteArray& document, QString* error = nullptr);

    const QString m_filePath;
    QHash<QUuid, QJsonObject> m_jsonObjects;
    // Elements of the file that could not be read: written back unchanged, never dropped.
    QList<QJsonObject> m_unreadableElements;
    std::atomic<bool> m_loaded{false};
    std::atomic<int> m_writeCount{0};
    const bool* m_base64;
    QMutex m_lock;

private:
    // The copy of the entity file kept at each of its writes ("backups/<file name>.written").
    static QString writtenCopyPath(const QString& filePath);
    // The complete elements at the start of an entity file cut short, in file order; the element
    // the cut fell in, when its key was written, is appended to `cut`.
    static QJsonArray salvageElements(const QByteArray& content, bool base64, QList<CutRecord>* cut);
    // Where the unreadable file was kept; empty when it could not be moved (writes are blocked).
    QString moveAside(const QString& reason);
    // The elements of an entity file; `reason` says why the content is not one.
    static QJsonArray parseEntityFile(const QByteArray& content, QString* reason);
    // Writes the copy kept at the last write, else the newest backup, that reads back as the
    // entity file and gives its elements; `complete` tells which.
    bool restoreNewestBackup(QJsonArray* entries, const QString& corruptCopy, bool* complete);
    // Takes the complete elements of damaged copies of the file into `entries` (replacing the
    // older ones of the same key); the number taken.
    int takeBackSalvaged(QJsonArray* entries, const QList<QByteArray>& damagedCopies);
    // Atomically replaces `path` by the document, a few attempts; false when it could not, with
    // the reason in `error`.
    static bool commitDocument(const QString& path, const QByteArray& document, QString* error = nullptr);
    static RestoreObserver& restoreObserver();

    // Writer state: `dirty` and `writer running` change together under this lock, so a change
    // that arrives while the writer finishes is never left unwritten.
    QMutex m_writeStateLock;
    bool m_dirty = false;
    bool m_writerRunning = false;
    // A file that could not be moved aside is never overwritten.
    bool m_writesBlocked = false;
    // Why the last write failed; empty after a write that succeeded.
    QString m_writeError;
    std::atomic<bool> m_restoredWithLosses{false};
    QList<CutRecord> m_cutRecords;
    QFuture<void> m_pendingWrite;
};

} // namespace json_storage
