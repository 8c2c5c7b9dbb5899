#pragma once

#include "localization/Language.h"
#include "qtgenerics/AbstractListModel.h"

#include <QLocale>
#include <QList>

// The countries and regions Qt knows, by English name, with the chosen language's countries first.
class TerritoryModel : public AbstractListModel {
    Q_OBJECT
public:
    TerritoryModel(const QString& currentTerritoryCode, localization::Language currentLanguage,
                   QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Name order, then the territories of the language's Qt locales on top, in Qt's order.
    void reorder(localization::Language language);
    // The row of the code; else the row of the system's default country; else -1.
    int indexOfCode(const QString& code) const;
    QString codeAt(int row) const;

private:
    struct Row {
        QString name;
        QString code;
    };

    // Europe, the European Union, Latin America and the World region: never listed.
    static bool isExcluded(QLocale::Territory territory);

    QList<Row> m_rows;
};
