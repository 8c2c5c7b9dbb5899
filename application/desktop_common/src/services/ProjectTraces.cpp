#include "services/ProjectTraces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUuid>

namespace application::services {

namespace {

constexpr qsizetype kUuidLength = 36;
// A log is read whole only up to this size; a longer one is read from its end.
constexpr qint64 kMaxLogBytes = 64LL * 1024 * 1024;

QUuid uuidAt(const QByteArray& text, qsizetype at)
{
    if (at < 0 || at + kUuidLength > text.size())
        return {};
    return QUuid::fromString(QLatin1StringView(text.constData() + at, kUuidLength));
}

void readLog(const QString& path, json_storage::JsonStorage::ProjectTrace& trace, QSet<QUuid>& layers, bool& named)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    if (file.size() > kMaxLogBytes)
        file.seek(file.size() - kMaxLogBytes);
    const QByteArray text = file.readAll();
    const QByteArray idText = trace.id.toString(QUuid::WithoutBraces).toLatin1();
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArray line = text.mid(start, end - start);
        start = end + 1;
        // "Project: <name> (<id>) ": the name the project had when it was opened.
        if (const qsizetype at = line.indexOf("Project: "); at >= 0 && line.contains("(" + idText + ")")) {
            const qsizetype open = line.lastIndexOf(" (" + idText + ")");
            if (open > at) {
                trace.name = QString::fromUtf8(line.mid(at + 9, open - at - 9)).trimmed();
                named = true;
            }
            continue;
        }
        // "layer <id> added", and the layer files that the log names ("img_<id>.tif").
        for (const QByteArray& lead : {QByteArray("layer "), QByteArray("img_"), QByteArray("zon_")}) {
            for (qsizetype at = line.indexOf(lead); at >= 0; at = line.indexOf(lead, at + 1)) {
                const QUuid layer = uuidAt(line, at + lead.size());
                if (!layer.isNull() && !layers.contains(layer)) {
                    layers.insert(layer);
                    trace.layers << layer;
                }
            }
        }
    }
}

} // namespace

QList<json_storage::JsonStorage::ProjectTrace> projectTracesInLogs(const QString& logFolder)
{
    QList<json_storage::JsonStorage::ProjectTrace> traces;
    if (logFolder.isEmpty())
        return traces;
    // Newest first: a layer named by two logs belongs to the project that had it last.
    const QFileInfoList logs = QDir(logFolder).entryInfoList({QStringLiteral("*_logfile*.log")}, QDir::Files | QDir::NoSymLinks,
                                                            QDir::Time);
    QHash<QUuid, qsizetype> index;
    QHash<QUuid, QSet<QUuid>> seen;
    QHash<QUuid, bool> named;
    for (const QFileInfo& log : logs) {
        const QString name = log.fileName();
        const QUuid id = QUuid::fromString(QStringView(name).left(kUuidLength));
        if (id.isNull() || !name.mid(kUuidLength).startsWith(QLatin1String("_logfile")))
            continue;
        if (!index.contains(id)) {
            index.insert(id, traces.size());
            traces.append({id, QString(), {}});
        }
        auto& trace = traces[index.value(id)];
        // The newest log's name wins; an older rolled file only tells it when the newer ones do not.
        json_storage::JsonStorage::ProjectTrace older{id, QString(), {}};
        bool hasName = false;
        readLog(log.filePath(), older, seen[id], hasName);
        if (!named.value(id) && hasName) {
            trace.name = older.name;
            named.insert(id, true);
        }
        trace.layers += older.layers;
    }
    return traces;
}

} // namespace application::services
