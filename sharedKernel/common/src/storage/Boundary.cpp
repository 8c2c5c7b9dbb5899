/*
 * Implements storage entities that carry a few text fields and travel to and from JSON:
 * boundaries, index formulas and five kinds of named group. Setters emit objectChanged on a real
 * change, toJson and fromJson use the shared key functions for their names, and copyFrom takes
 * over another object's values. The identifier and common fields are left to StorageObject, whose
 * helpers each class calls beside its own fields.
 */
#include "common/storage/Boundary.h"

#include "common/storage/JsonKeys.h"

namespace data::storage {

Boundary::Boundary(QObject* parent) : StorageObject(parent) {}

// The file name is assigned directly instead of through setFileName, so that assignment emits no
// objectChanged during construction.
Boundary::Boundary(const QUuid& uuid, const QString& fileName, QObject* parent) : StorageObject(parent)
{
    setUuid(uuid);
    m_fileName = fileName;
}

void Boundary::setDisplayName(const QString& v)
{
    // Setting the same value again is silent. Without this check listeners would react to changes
    // that did not happen.
    if (m_displayName == v)
        return;
    m_displayName = v;
    emit objectChanged();
}

void Boundary::setFileName(const QString& v)
{
    if (m_fileName == v)
        return;
    m_fileName = v;
    emit objectChanged();
}

QJsonObject Boundary::toJson() const
{
    QJsonObject object;
    object.insert(key(LayerKey::FILE_NAME), m_fileName);
    // The item type is passed as a plain int, so the number behind the enumerator matters, not its
    // name.
    writeCommon(object, static_cast<int>(application::ItemType::BORDER));
    return object;
}

// The shared_ptr owns the new object. Giving it a QObject parent as well would leave two owners
// that both delete it.
std::shared_ptr<Boundary> Boundary::fromJson(const QJsonObject& object)
{
    auto boundary = std::make_shared<Boundary>();
    boundary->readUuid(object);
    // A missing key or a value that is not a string reads as an empty string, so incomplete JSON
    // still yields an object and no error. An empty text equals the initial value, and the setter
    // then emits nothing.
    boundary->setDisplayName(object.value(key(CommonKey::DISPLAY_NAME)).toString());
    boundary->setFileName(object.value(key(LayerKey::FILE_NAME)).toString());
    boundary->readCommon(object);
    return boundary;
}

// The fields are assigned without the setters, so these two lines emit no objectChanged. A field
// added to the class has to be added here too, or copies will lack it.
void Boundary::copyFrom(const Boundary& other)
{
    StorageObject::copyFrom(other);
    m_displayName = other.m_displayName;
    m_fileName = other.m_fileName;
}

IndexFormula::IndexFormula(QObject* parent) : StorageObject(parent) {}

void IndexFormula::setDisplayName(const QString& v)
{
    if (m_displayName == v)
        return;
    m_displayName = v;
    emit objectChanged();
}

void IndexFormula::setFormula(const QString& v)
{
    if (m_formula == v)
        return;
    m_formula = v;
    emit objectChanged();
}

QJsonObject IndexFormula::toJson() const
{
    QJsonObject object;
    object.insert(key(CommonKey::DISPLAY_NAME), m_displayName);
    object.insert(key(IndexFormulaKey::FORMULA), m_formula);
    writeCommon(object, static_cast<int>(application::ItemType::CUSTOM_INDEX));
    return object;
}

// Follows the same steps as Boundary::fromJson. The formula text is taken as it is, without a
// check of its syntax.
std::shared_ptr<IndexFormula> IndexFormula::fromJson(const QJsonObject& object)
{
    auto formula = std::make_shared<IndexFormula>();
    formula->readUuid(object);
    formula->setDisplayName(object.value(key(CommonKey::DISPLAY_NAME)).toString());
    formula->setFormula(object.value(key(IndexFormulaKey::FORMULA)).toString());
    formula->readCommon(object);
    return formula;
}

void IndexFormula::copyFrom(const IndexFormula& other)
{
    StorageObject::copyFrom(other);
    m_displayName = other.m_displayName;
    m_formula = other.m_formula;
}

// The five project groups differ only in their item-type tag.
#define DATA_STORAGE_GROUP_ENTITY_IMPL(Class, Tag)                      \
    void Class::setName(const QString& v)                               \
    {                                                                   \
        if (m_name == v)                                                \
            return;                                                     \
        m_name = v;                                                     \
        emit objectChanged();                                           \
    }                                                                   \
    QJsonObject Class::toJson() const                                   \
    {                                                                   \
        QJsonObject object;                                             \
        object.insert(key(CommonKey::DISPLAY_NAME), m_name);            \
        writeCommon(object, static_cast<int>(Tag));                     \
        return object;                                                  \
    }                                                                   \
    std::shared_ptr<Class> Class::fromJson(const QJsonObject& object)   \
    {                                                                   \
        auto entity = std::make_shared<Class>();                        \
        entity->readUuid(object);                                       \
        entity->setName(object.value(key(CommonKey::DISPLAY_NAME)).toString()); \
        entity->readCommon(object);                                     \
        return entity;                                                  \
    }                                                                   \
    void Class::copyFrom(const Class& other)                            \
    {                                                                   \
        StorageObject::copyFrom(other);                                 \
        m_name = other.m_name;                                          \
    }

// Each line defines setName, toJson, fromJson and copyFrom for one class; constructors are not
// among them. The class must derive from StorageObject, have an m_name member and be constructible
// without arguments. The name is stored under the DISPLAY_NAME key, although the member is called
// m_name. No semicolon is needed, since the expansion ends with a function body.
DATA_STORAGE_GROUP_ENTITY_IMPL(Farm, application::ItemType::FARM)
DATA_STORAGE_GROUP_ENTITY_IMPL(Client, application::ItemType::CLIENT)
DATA_STORAGE_GROUP_ENTITY_IMPL(Company, application::ItemType::COMPANY)
DATA_STORAGE_GROUP_ENTITY_IMPL(CropType, application::ItemType::CROP_TYPE)
DATA_STORAGE_GROUP_ENTITY_IMPL(CropVariety, application::ItemType::CROP_VARIETY)

#undef DATA_STORAGE_GROUP_ENTITY_IMPL

} // namespace data::storage
