#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>

// A record with a JSON form.
class DataSerializer {
public:
    virtual QJsonObject toJson() const = 0;
    virtual void fromJson(const QJsonObject& object) = 0;

protected:
    ~DataSerializer() = default;
};

// A record kept as one JSON file "<id>.<extension>" in the temporary storage folder, replaced
// whole on every save.
class JsonObjectStorage : public DataSerializer {
public:
    virtual const QUuid& objectId() const = 0;
    virtual QString fileExtension() const = 0;
    virtual ~JsonObjectStorage() = default;

    // Reads the record of that id into this fresh object; false (logged) when the file cannot be
    // opened or parsed, names another id, or the record refuses what it read (validate).
    bool load(const QUuid& id);
    // Writes the record atomically; false (logged) on failure, the previous file intact.
    bool save() const;
    static QString objectFilePath(const QUuid& id, const QString& extension);
    // Deletes the record file of that id of class T; a missing file is no error.
    template <class T>
    static void remove(const QUuid& id)
    {
        removeFile(id, T().fileExtension());
    }

    // Every record of class T in the folder; files whose name is not a UUID are left alone, and
    // records that cannot be read are reported to onUnreadable.
    template <class T>
    static QList<T> loadAll(const std::function<void(const QUuid&)>& onUnreadable)
    {
        QList<T> out;
        const T prototype;
        for (const QUuid& id : candidateIds(prototype.fileExtension())) {
            T record;
            if (record.load(id))
                out.append(record);
            else if (onUnreadable)
                onUnreadable(id);
        }
        return out;
    }

protected:
    // Checks what fromJson read; a false answer makes the record unreadable.
    virtual bool validate() const { return true; }

private:
    static QList<QUuid> candidateIds(const QString& extension);
    static void removeFile(const QUuid& id, const QString& extension);
};
