#pragma once

#include <QAbstractListModel>

// Base of the application's QML list models: a selected row that QML can read, write and observe,
// with a signal before and after each change so that dependants can save state first.
// The row is not checked against the row count and survives model resets; subclasses reset it
// where their data changes require it.
class AbstractListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
public:
    explicit AbstractListModel(QObject* parent = nullptr);

    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);

signals:
    void selectedIndexAboutToBeChanged();
    void selectedIndexChanged();

private:
    int selectedIndex_ = -1;
};
