#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

// The signed-in user's own contact details for reports; kept enciphered in "cd.dat".
class UserContactDetails : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY dataChanged)
    Q_PROPERTY(QString emailAddress READ emailAddress WRITE setEmailAddress NOTIFY dataChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY dataChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY dataChanged)
public:
    explicit UserContactDetails(QObject* parent = nullptr) : QObject(parent) {}

    QString name() const { return m_name; }
    QString address() const { return m_address; }
    QString emailAddress() const { return m_emailAddress; }
    QString phoneNumber() const { return m_phoneNumber; }
    QString logoFileName() const { return m_logoFileName; }
    bool empty() const;

    void setName(const QString& value);
    void setAddress(const QString& value);
    void setEmailAddress(const QString& value);
    void setPhoneNumber(const QString& value);
    void setLogoFileName(const QString& value);

    // Loads without signals.
    void fromJson(const QJsonObject& object);
    QJsonObject toJson() const;

signals:
    void dataChanged();
    void logoFileNameChanged();

private:
    void assign(QString& field, const QString& value);

    QString m_logoFileName;
    QString m_name;
    QString m_address;
    QString m_emailAddress;
    QString m_phoneNumber;
};

// Loads and saves one user's contact details and logo ("cd.dat" and "logo_<uuid>.<suffix>" in
// the user's data folder).
class UserStaticDataController : public QObject {
    Q_OBJECT
    Q_PROPERTY(UserContactDetails* userContactDetails READ userContactDetails NOTIFY userContactDetailsChanged)
    Q_PROPERTY(QString logoFilePath READ logoFilePath NOTIFY logoFilePathChanged)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY userIdChanged)
public:
    explicit UserStaticDataController(QObject* parent = nullptr);

    UserContactDetails* userContactDetails() const { return m_userContactDetails; }
    QString userId() const { return m_userId; }
    // False (and nothing changed) for a text that is not a UUID, or the nil UUID.
    bool setUserId(const QString& userId);
    // The URL text of the logo copy when it exists, else empty.
    QString logoFilePath() const;

    // A stored logo name is used only when it is "logo_<uuid>.<image suffix>".
    static bool isAcceptedLogoFileName(const QString& name);
    // The image suffixes a logo may have (those the program reads).
    static QStringList acceptedLogoSuffixes();

    Q_INVOKABLE void deleteLogoFile();
    Q_INVOKABLE void saveLogoFile(const QUrl& userFilePath);

signals:
    void logoFilePathChanged();
    void userIdChanged();
    void userContactDetailsChanged();

private:
    friend struct UserStaticDataTestAccess; // tests write a stored file of their own

    // The user's data folder, empty without a user id.
    QString userFolder() const;
    void reload();
    QJsonObject loadContactJson() const;
    bool writeContactJson(const QJsonObject& object) const;
    bool saveContactDetails();
    void updateAnalytics() const;

    QString m_userId;
    UserContactDetails* m_userContactDetails = nullptr;
};
