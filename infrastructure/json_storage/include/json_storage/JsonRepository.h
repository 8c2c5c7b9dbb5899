#pragma once

#include "json_storage/JsonRepositoryBase.h"

#include "utils/Log.h"

#include <QMutexLocker>

#include <memory>
#include <vector>

namespace json_storage {

// The entities of one kind of the JSON store, kept in memory beside the objects written for
// them. Hands out shared instances it never changes afterwards; a save puts a new copy in place.
template <typename T>
class JsonRepository : public JsonRepositoryBase {
public:
    JsonRepository(QString filePath, const bool* base64) : JsonRepositoryBase(std::move(filePath), base64) {}

    std::shared_ptr<T> get(const QUuid& uuid)
    {
        ensureLoaded();
        QMutexLocker locker(&m_lock);
        return m_objects.value(uuid);
    }

    std::vector<std::shared_ptr<T>> all()
    {
        ensureLoaded();
        QMutexLocker locker(&m_lock);
        std::vector<std::shared_ptr<T>> result;
        result.reserve(static_cast<std::size_t>(m_objects.size()));
        for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it)
            result.push_back(it.value());
        return result;
    }

    // False (and nothing changes or is written) for an entity without uuid: it could never be
    // found again by its id, and stored under the null id it would replace any other entity
    // saved without one (a record lost while its save reported success).
    bool save(const T& entity)
    {
        ensureLoaded();
        if (entity.uuid().isNull()) {
            CORV_LOG(corv::log::Error) << "JsonRepository: unable to save object with null ID";
            return false;
        }
        auto copy = std::make_shared<T>();
        copy->copyFrom(entity);
        {
            QMutexLocker locker(&m_lock);
            m_objects.insert(entity.uuid(), copy);
            m_jsonObjects.insert(entity.uuid(), entity.toJson());
        }
        sync();
        return true;
    }

    bool remove(const QUuid& uuid)
    {
        ensureLoaded();
        bool found = false;
        {
            QMutexLocker locker(&m_lock);
            found = m_objects.remove(uuid) > 0;
            m_jsonObjects.remove(uuid);
        }
        if (!found)
            return false;
        sync();
        return true;
    }

protected:
    bool addEntity(const QJsonObject& object) override
    {
        std::shared_ptr<T> entity = T::fromJson(object);
        if (!entity)
            return false;
        m_objects.insert(entity->uuid(), entity);
        m_jsonObjects.insert(entity->uuid(), object);
        return true;
    }

    void clearEntities() override
    {
        m_objects.clear();
        m_jsonObjects.clear();
        m_unreadableElements.clear();
    }

private:
    QHash<QUuid, std::shared_ptr<T>> m_objects;
};

} // namespace json_storage
