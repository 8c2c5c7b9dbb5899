/*
 * A list model for choosing the interface language: views read its rows by role, and callers
 * convert between a row and its language in both directions.
 */
#pragma once

#include "localization/Language.h"
#include "qtgenerics/AbstractListModel.h"

#include <QList>
#include <QPair>

// The offered languages under their native names, sorted by name.
class LanguageModel : public AbstractListModel {
    Q_OBJECT
public:
    explicit LanguageModel(localization::Language currentLanguage, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    localization::Language languageAt(int row) const;
    int rowOfLanguage(localization::Language language) const;

private:
    // A row number is a position in this name-sorted list, not the language's enumeration value.
    QList<QPair<localization::Language, QString>> m_rows;
};
