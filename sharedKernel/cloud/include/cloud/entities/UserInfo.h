#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QUuid>

namespace cloud::entities {

// The signed-in user as the account cloud describes it; members are read by key, missing ones
// as empty text, null uuid or false. The numeric user id is stored on its own.
class UserInfo {
public:
    UserInfo() = default;
    explicit UserInfo(QJsonObject json) : m_json(std::move(json)) {}

    QString uuid() const;
    QString email() const;
    // First character of the first name, then of the last name; no change of case.
    QString initials() const;
    QString country() const;
    QString preferredLanguage() const;
    QUuid defaultOrganization() const;
    bool isConfirmed() const;
    bool isEumEnabled() const;
    bool isValid() const;

    // Stored enciphered as compact JSON in "LoginInfo"/"UserInfo".
    void saveToSettings() const;
    static UserInfo fromSettings();
    // Enciphered decimal text in "LoginInfo"/"UserId"; 0 when nothing (readable) is stored.
    static void storeUserId(int userId);
    static int storedUserId();

private:
    QJsonObject m_json;
};

} // namespace cloud::entities

Q_DECLARE_METATYPE(cloud::entities::UserInfo)
