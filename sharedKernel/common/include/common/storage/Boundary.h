#pragma once

#include "common/storage/StorageObject.h"

#include <memory>

namespace data::storage {

// Record of a boundary layer: which data file holds its geometry. The display name is read
// but never written.
class Boundary : public StorageObject {
    Q_OBJECT
public:
    explicit Boundary(QObject* parent = nullptr);
    Boundary(const QUuid& uuid, const QString& fileName, QObject* parent = nullptr);

    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString& v);
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& v);

    QJsonObject toJson() const;
    static std::shared_ptr<Boundary> fromJson(const QJsonObject& object);
    void copyFrom(const Boundary& other);

private:
    QString m_displayName;
    QString m_fileName;
};

// A user-defined vegetation index.
class IndexFormula : public StorageObject {
    Q_OBJECT
public:
    explicit IndexFormula(QObject* parent = nullptr);

    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString& v);
    QString formula() const { return m_formula; }
    void setFormula(const QString& v);

    QJsonObject toJson() const;
    static std::shared_ptr<IndexFormula> fromJson(const QJsonObject& object);
    void copyFrom(const IndexFormula& other);

private:
    QString m_displayName;
    QString m_formula;
};

// The five project groups share one shape: a name stored under "displayName" (signals on change).
#define DATA_STORAGE_GROUP_ENTITY_MEMBERS(Class)                        \
public:                                                                 \
    explicit Class(QObject* parent = nullptr) : StorageObject(parent) {} \
    QString name() const { return m_name; }                             \
    void setName(const QString& v);                                     \
    QJsonObject toJson() const;                                         \
    static std::shared_ptr<Class> fromJson(const QJsonObject& object);  \
    void copyFrom(const Class& other);                                  \
                                                                        \
private:                                                                \
    QString m_name;

class Farm : public StorageObject {
    Q_OBJECT
    DATA_STORAGE_GROUP_ENTITY_MEMBERS(Farm)
};

class Client : public StorageObject {
    Q_OBJECT
    DATA_STORAGE_GROUP_ENTITY_MEMBERS(Client)
};

class Company : public StorageObject {
    Q_OBJECT
    DATA_STORAGE_GROUP_ENTITY_MEMBERS(Company)
};

class CropType : public StorageObject {
    Q_OBJECT
    DATA_STORAGE_GROUP_ENTITY_MEMBERS(CropType)
};

class CropVariety : public StorageObject {
    Q_OBJECT
    DATA_STORAGE_GROUP_ENTITY_MEMBERS(CropVariety)
};

#undef DATA_STORAGE_GROUP_ENTITY_MEMBERS

} // namespace data::storage
