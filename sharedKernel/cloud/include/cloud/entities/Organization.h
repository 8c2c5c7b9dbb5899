#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QUuid>

namespace cloud::entities {

// The organization the user works in, one element of the cloud's organization list.
class Organization {
public:
    Organization() = default;
    explicit Organization(QJsonObject json) : m_json(std::move(json)) {}

    QUuid uuid() const;
    QString companyName() const;
    QUrl logo() const;
    // Non-empty, with a uuid and a company name.
    bool isValid() const;

    // Stored enciphered as indented JSON in "OrganizationInfo"/"Organization".
    void saveToSettings() const;
    static Organization fromSettings();
    // The stored organization's uuid without braces when it is valid, else empty.
    static QString selectedOrganizationId();
    // The name the cloud records use for it.
    static QString selectedUuid() { return selectedOrganizationId(); }

private:
    QJsonObject m_json;
};

} // namespace cloud::entities
