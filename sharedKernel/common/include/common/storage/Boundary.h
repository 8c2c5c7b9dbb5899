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

// A farm that projects are assigned to; its name is stored under "displayName".
class Farm : public StorageObject {
    Q_OBJECT
public:
    explicit Farm(QObject* parent = nullptr) : StorageObject(parent) {}

    QString name() const { return m_name; }
    void setName(const QString& v);

    QJsonObject toJson() const;
    static std::shared_ptr<Farm> fromJson(const QJsonObject& object);
    void copyFrom(const Farm& other);

private:
    QString m_name;
};

// A client that projects are assigned to, named like a farm.
class Client : public StorageObject {
    Q_OBJECT
public:
    explicit Client(QObject* parent = nullptr) : StorageObject(parent) {}

    QString name() const { return m_name; }
    void setName(const QString& v);

    QJsonObject toJson() const;
    static std::shared_ptr<Client> fromJson(const QJsonObject& object);
    void copyFrom(const Client& other);

private:
    QString m_name;
};

// A company that projects are assigned to, named like a farm.
class Company : public StorageObject {
    Q_OBJECT
public:
    explicit Company(QObject* parent = nullptr) : StorageObject(parent) {}

    QString name() const { return m_name; }
    void setName(const QString& v);

    QJsonObject toJson() const;
    static std::shared_ptr<Company> fromJson(const QJsonObject& object);
    void copyFrom(const Company& other);

private:
    QString m_name;
};

// A crop type that projects are assigned to, named like a farm.
class CropType : public StorageObject {
    Q_OBJECT
public:
    explicit CropType(QObject* parent = nullptr) : StorageObject(parent) {}

    QString name() const { return m_name; }
    void setName(const QString& v);

    QJsonObject toJson() const;
    static std::shared_ptr<CropType> fromJson(const QJsonObject& object);
    void copyFrom(const CropType& other);

private:
    QString m_name;
};

// A crop variety that projects are assigned to, named like a farm.
class CropVariety : public StorageObject {
    Q_OBJECT
public:
    explicit CropVariety(QObject* parent = nullptr) : StorageObject(parent) {}

    QString name() const { return m_name; }
    void setName(const QString& v);

    QJsonObject toJson() const;
    static std::shared_ptr<CropVariety> fromJson(const QJsonObject& object);
    void copyFrom(const CropVariety& other);

private:
    QString m_name;
};

} // namespace data::storage
