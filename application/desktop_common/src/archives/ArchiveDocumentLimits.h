#pragma once

#include <QJsonObject>
#include <QString>

namespace projectsIO {

// What one project archive may bring into the user's store. The program's own archives store
// their entries uncompressed, so their project document is never much larger than the archive;
// real projects hold tens of layers with short texts. Anything far beyond that is refused before
// it is read into memory or stored.
struct ArchiveDocumentLimits {
    static constexpr qint64 kMaxDocumentBytes = 32LL << 20;
    // The document may exceed the archive's size this many times (compressed archives of other
    // tools), or kMinAllowanceBytes, whichever is larger.
    static constexpr qint64 kMaxExpansion = 16;
    static constexpr qint64 kMinAllowanceBytes = 1LL << 20;
    static constexpr int kMaxLayers = 1000;
    static constexpr int kMaxBorders = 1000;
    static constexpr qsizetype kMaxStringLength = 64 * 1024;
    // What the records of one project may take in the store, as the store writes them (indented,
    // Base64): deep nesting costs there far more than in the archive's compact document.
    static constexpr qint64 kMaxStoredBytes = 32LL << 20;
};

// Empty when a project document of `documentBytes` from an archive of `archiveBytes` may be
// read; otherwise why not.
QString checkDocumentSize(qint64 documentBytes, qint64 archiveBytes);
// Empty when the document's record counts and every text in it stay within the limits;
// otherwise why not (naming the member).
QString checkDocumentContent(const QJsonObject& document);

// Adds up what records take in the store, one at a time; stops counting once over the limit.
class StoredSizeBudget {
public:
    // False once the records counted so far exceed the limit.
    bool add(const QJsonObject& record);
    qint64 bytes() const { return m_bytes; }
    // Empty within the limit; otherwise why the archive is refused.
    QString refusal() const;

private:
    qint64 m_bytes = 0;
};

} // namespace projectsIO
