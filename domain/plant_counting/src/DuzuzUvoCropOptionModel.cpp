/*
 * Serves a flat list of English and translated text pairs to Qt views through two named roles.
 * Rows are replaced only as a whole, and the row accessors answer an out-of-range row with an
 * empty string, so callers can pass a view's -1.
 */
#include "plant_counting/DuzuzUvoCropOptionModel.h"

#include <QCoreApplication>

namespace plant_counting {

DuzuzUvoCropOptionModel* DuzuzUvoCropOptionModel::createSelectOnly(QObject* parent)
{
    // The parent goes to the model's constructor, so the caller gets a model already tied to it.
    // The single row keeps a combo box from being empty before a choice exists.
    auto* model = new DuzuzUvoCropOptionModel(parent);
    model->setOptions(QList<DuzuzUvoCropOption>{
        {QStringLiteral("__select__"), QCoreApplication::translate("duzuzUvoStrings", "Select...")}});
    return model;
}

void DuzuzUvoCropOptionModel::setOptions(const QList<DuzuzUvoCropOption>& options)
{
    // The swap must stay between the two reset calls, since attached views drop their old indexes
    // and reread the rows.
    beginResetModel();
    rows = options;
    endResetModel();
}

void DuzuzUvoCropOptionModel::setOptions(QList<DuzuzUvoCropOption>&& options)
{
    beginResetModel();
    rows = std::move(options);
    endResetModel();
}

QString DuzuzUvoCropOptionModel::english(int row) const
{
    return row >= 0 && row < rows.size() ? rows.at(row).english : QString();
}

QString DuzuzUvoCropOptionModel::translated(int row) const
{
    return row >= 0 && row < rows.size() ? rows.at(row).translated : QString();
}

int DuzuzUvoCropOptionModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row of this list, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

QVariant DuzuzUvoCropOptionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rows.size())
        return {};
    if (role == EnglishRole)
        return rows.at(index.row()).english;
    if (role == TranslatedRole)
        return rows.at(index.row()).translated;
    return {};
}

QHash<int, QByteArray> DuzuzUvoCropOptionModel::roleNames() const
{
    return {{EnglishRole, "english"}, {TranslatedRole, "translated"}};
}

} // namespace plant_counting
