#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

// The open-source libraries the program uses, each with its name, web address and licence text,
// read from the descriptions and texts among the resources (":/license_3rdparty/"). The folder
// holds one entry per library and font this build links or ships, so the page never credits a
// library that is not in the program and always credits the ones that are (their licences ask it).
class ThirdPartyLicenseModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { Name = Qt::UserRole + 1, WebsiteUrl, License };

    explicit ThirdPartyLicenseModel(QObject* parent = nullptr);

    // Fills the model; a broken or missing resource skips its entry (logged).
    void loadLicenses();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // The tests read a folder of their own.
    friend struct ThirdPartyLicenseModelTestAccess;
    // The same from another folder of descriptions and texts.
    void loadLicensesFrom(const QString& folder);

    struct Entry {
        QString name;
        QString license;
        QString website;
    };
    std::vector<Entry> entries;
};
