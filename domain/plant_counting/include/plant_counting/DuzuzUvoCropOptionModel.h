#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace plant_counting {

// One choice of a crop list: the English text (stored and sent) and its translation (shown).
struct DuzuzUvoCropOption {
    QString english;
    QString translated;
};

// The list behind one drop-down of the crop step; every change is a full model reset.
class DuzuzUvoCropOptionModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles { EnglishRole = Qt::UserRole + 1, TranslatedRole = Qt::UserRole + 2 };

    explicit DuzuzUvoCropOptionModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    ~DuzuzUvoCropOptionModel() override = default;

    // A model holding only the "__select__" placeholder.
    static DuzuzUvoCropOptionModel* createSelectOnly(QObject* parent);
    void setOptions(const QList<DuzuzUvoCropOption>& options);
    void setOptions(QList<DuzuzUvoCropOption>&& options);
    QString english(int row) const;
    QString translated(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<DuzuzUvoCropOption> rows;
};

} // namespace plant_counting
