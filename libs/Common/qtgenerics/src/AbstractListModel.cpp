/*
 * Stores a list model's selected index and brackets each real change with two signals; setting the
 * current index again emits nothing.
 */
#include "qtgenerics/AbstractListModel.h"

AbstractListModel::AbstractListModel(QObject* parent) : QAbstractListModel(parent) {}

void AbstractListModel::setSelectedIndex(int index)
{
    if (index == selectedIndex_) {
        return;
    }
    emit selectedIndexAboutToBeChanged();
    selectedIndex_ = index;
    emit selectedIndexChanged();
}
