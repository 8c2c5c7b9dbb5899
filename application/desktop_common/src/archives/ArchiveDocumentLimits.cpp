/*
 * Limits what one project archive may bring into the store, in stages that importArchive runs in
 * order: the document's size before it is parsed, its record counts and text lengths afterwards,
 * and the encoded size of its records before anything is stored. Each stage explains a refusal in
 * a text that is empty on acceptance and otherwise ends up in the import's error.
 */
#include "ArchiveDocumentLimits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>

namespace projectsIO {

namespace {

using Limits = ArchiveDocumentLimits;

// Rounds up, so a document one byte over a 1 MiB limit reads as 1025 KiB against 1024 KiB, not as
// equal to it.
QString kiB(qint64 bytes) { return QString::number((bytes + 1023) / 1024) + QStringLiteral(" KiB"); }

// The path of the first text longer than the limit, object keys included; empty when none is.
QString longText(const QJsonValue& value, const QString& path)
{
    if (value.isString())
        return value.toString().size() > Limits::kMaxStringLength ? path : QString();
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            if (QString found = longText(array.at(i), path + QLatin1Char('[') + QString::number(i) + QLatin1Char(']'));
                !found.isEmpty())
                return found;
        return {};
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            const QString member = path.isEmpty() ? it.key() : path + QLatin1Char('.') + it.key();
            // Names the enclosing object rather than the key, which would put the oversized text
            // itself into the message.
            if (it.key().size() > Limits::kMaxStringLength)
                return path.isEmpty() ? QStringLiteral("a member name") : path + QStringLiteral(" (a member name)");
            if (QString found = longText(it.value(), member); !found.isEmpty())
                return found;
        }
    }
    return {};
}

} // namespace

QString checkDocumentSize(qint64 documentBytes, qint64 archiveBytes)
{
    // The floor applies before the cap: a 10 KiB archive gives 160 KiB, raised to 1 MiB; a 3 MiB
    // archive gives 48 MiB, cut to 32 MiB.
    const qint64 allowed = std::min(Limits::kMaxDocumentBytes,
                                    std::max(Limits::kMinAllowanceBytes, std::max<qint64>(archiveBytes, 0) * Limits::kMaxExpansion));
    if (documentBytes <= allowed)
        return {};
    return QStringLiteral("the project document is too large: %1 from an archive of %2 (at most %3 are read)")
        .arg(kiB(documentBytes), kiB(archiveBytes), kiB(allowed));
}

QString checkDocumentContent(const QJsonObject& document)
{
    // A missing or non-array member counts as zero records and passes.
    const qsizetype layers = document.value(QStringLiteral("layers")).toArray().size();
    if (layers > Limits::kMaxLayers)
        return QStringLiteral("the project has %1 layers (at most %2 are imported)").arg(layers).arg(Limits::kMaxLayers);
    const qsizetype borders = document.value(QStringLiteral("borders")).toArray().size();
    if (borders > Limits::kMaxBorders)
        return QStringLiteral("the project has %1 borders (at most %2 are imported)").arg(borders).arg(Limits::kMaxBorders);
    if (const QString path = longText(document, QString()); !path.isEmpty())
        return QStringLiteral("a text of the project is too long: %1 (at most %2 characters)").arg(path).arg(Limits::kMaxStringLength);
    return {};
}

bool StoredSizeBudget::add(const QJsonObject& record)
{
    // Once exceeded, the budget stays exceeded: later records are not serialized, and the
    // refusal's total ends with the record that crossed the limit.
    if (m_bytes > Limits::kMaxStoredBytes)
        return false;
    // The store's payload: the indented text, Base64-encoded.
    const qint64 text = QJsonDocument(record).toJson(QJsonDocument::Indented).size();
    // Base64 turns each started group of 3 bytes into 4 characters: 100 bytes become 136.
    m_bytes += (text + 2) / 3 * 4;
    return m_bytes <= Limits::kMaxStoredBytes;
}

QString StoredSizeBudget::refusal() const
{
    if (m_bytes <= Limits::kMaxStoredBytes)
        return {};
    return QStringLiteral("the project would take more than %1 in the store (at most %2 are imported)")
        .arg(kiB(m_bytes), kiB(Limits::kMaxStoredBytes));
}

} // namespace projectsIO
