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

// Common shape of the five project groups: a name stored under "displayName". A plain helper
// base without a meta-object of its own: the groups' meta-objects derive from StorageObject's.
class GroupEntity : public StorageObject {
public:
    QString name() const { return m_name; }
    void setName(const QString& v);

protected:
    explicit GroupEntity(QObject* parent) : StorageObject(parent) {}
    QJsonObject groupToJson(application::ItemType tag) const;
    void readGroup(const QJsonObject& object);
    void copyGroup(const GroupEntity& other);

private:
    QString m_name;
};

class Farm : public GroupEntity {
    Q_OBJECT
public:
    explicit Farm(QObject* parent = nullptr) : GroupEntity(parent) {}
    QJsonObject toJson() const;
    static std::shared_ptr<Farm> fromJson(const QJsonObject& object);
    void copyFrom(const Farm& other) { copyGroup(other); }
};

class Client : public GroupEntity {
    Q_OBJECT
public:
    explicit Client(QObject* parent = nullptr) : GroupEntity(parent) {}
    QJsonObject toJson() const;
    static std::shared_ptr<Client> fromJson(const QJsonObject& object);
    void copyFrom(const Client& other) { copyGroup(other); }
};

class Company : public GroupEntity {
    Q_OBJECT
public:
    explicit Company(QObject* parent = nullptr) : GroupEntity(parent) {}
    QJsonObject toJson() const;
    static std::shared_ptr<Company> fromJson(const QJsonObject& object);
    void copyFrom(const Company& other) { copyGroup(other); }
};

class CropType : public GroupEntity {
    Q_OBJECT
public:
    explicit CropType(QObject* parent = nullptr) : GroupEntity(parent) {}
    QJsonObject toJson() const;
    static std::shared_ptr<CropType> fromJson(const QJsonObject& object);
    void copyFrom(const CropType& other) { copyGroup(other); }
};

class CropVariety : public GroupEntity {
    Q_OBJECT
public:
    explicit CropVariety(QObject* parent = nullptr) : GroupEntity(parent) {}
    QJsonObject toJson() const;
    static std::shared_ptr<CropVariety> fromJson(const QJsonObject& object);
    void copyFrom(const CropVariety& other) { copyGroup(other); }
};

} // namespace data::storage
