#include "mixpanel/services/MixpanelEventsStorage.h"

#include "utils/Log.h"
#include "utils/RotatingLogFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QUuid>

#include <algorithm>
#include <memory>
#include <mutex>

namespace MixpanelEventsStorage {

namespace {

struct State {
    std::string baseName;
    std::unique_ptr<corv::utils::RotatingLogFile> writer;
    std::mutex mutex;
};

State& state()
{
    static State s;
    return s;
}

QString newKey() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

std::string fileNameLocked(const State& s)
{
    const std::string name = std::string("mxp") + "." + "txt";
    return s.baseName.empty() ? name : s.baseName + "." + name;
}

} // namespace

void setBaseName(const std::string& name)
{
    // The base name becomes part of a file name and comes from the cloud's user record: a name
    // holding "../" would write outside the log folder, so only a user's UUID is accepted.
    const bool isUuid = !QUuid::fromString(QString::fromStdString(name)).isNull();
    auto& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    s.baseName = isUuid ? name : std::string();
}

std::string fileName()
{
    auto& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    return fileNameLocked(s);
}

void saveEvents(const std::deque<QJsonObject>& events, const std::deque<QJsonArray>& bulks, const std::string& folder)
{
    auto& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    if (!s.writer) {
        std::string directory = folder;
        if (!directory.empty() && directory.back() != '/')
            directory += '/';
        s.writer = std::make_unique<corv::utils::RotatingLogFile>(directory, fileNameLocked(s), 20000, 1);
    }
    QJsonObject object;
    QJsonArray single;
    for (const QJsonObject& event : events)
        single.append(event);
    object.insert(newKey(), single);
    for (const QJsonArray& bulk : bulks)
        object.insert(newKey(), bulk);
    QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact).trimmed();
    text = text.mid(1, text.size() - 2) + ",";
    s.writer->write(text.toStdString());
}

std::deque<QJsonArray> loadEvents(const QString& folder)
{
    auto& s = state();
    std::deque<QJsonArray> result;
    std::lock_guard<std::mutex> guard(s.mutex);
    // Logged under the lock: the base name read for the line may be set from the GUI thread.
    CORV_LOG(5) << "Mixpanel: " << "Loading events from files with basenames " << s.baseName << "located in "
                << folder.toStdString();
    s.writer.reset();
    // The wildcard patterns "<base>.mxp.*txt" and "mxp.*txt", letter case ignored, read as a
    // prefix and a suffix that do not overlap; the base name is taken literally.
    const QString own = QString::fromStdString(s.baseName) + QStringLiteral(".mxp.");
    const QString anonymous = QStringLiteral("mxp.");
    const auto matches = [](const QString& name, const QString& prefix) {
        return name.size() >= prefix.size() + 3 && name.startsWith(prefix, Qt::CaseInsensitive)
               && name.endsWith(QLatin1String("txt"), Qt::CaseInsensitive);
    };
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        if (matches(name, own) || matches(name, anonymous))
            names << name;
    std::sort(names.begin(), names.end());
    QStringList paths;
    for (const QString& name : names)
        paths << QDir(folder).filePath(name);
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            continue;
        QByteArray content = file.readAll().trimmed();
        if (content.isEmpty())
            continue;
        content.chop(1);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson("{" + content + "}", &error);
        file.resize(0);
        if (error.error != QJsonParseError::NoError) {
            CORV_LOG(1) << "Mixpanel: " << "Failed to parse offline json events file: "
                        << QFileInfo(path).absoluteFilePath().toStdString() << ", " << error.errorString().toStdString();
            continue;
        }
        const QJsonObject object = document.object();
        for (auto it = object.begin(); it != object.end(); ++it)
            result.push_back(it.value().toArray());
        break;
    }
    if (result.empty()) {
        for (const QString& path : paths) {
            const QFileInfo info(path);
            if (!info.exists())
                continue;
            if (!info.isFile()) {
                CORV_LOG(2) << "Ignoring attempt to delete non-file " << path.toStdString();
                continue;
            }
            QFile file(path);
            if (!file.remove())
                CORV_LOG(1) << "Failed to remove file " << path.toStdString() << ": " << file.errorString().toStdString();
        }
    }
    return result;
}

} // namespace MixpanelEventsStorage
