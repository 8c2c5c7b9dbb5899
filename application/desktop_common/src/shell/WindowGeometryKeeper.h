#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWindow>


// Gives the main window the size and place it had when the user last left it, and otherwise fills
// the screen it opens on. Every move, resize and change of state is remembered (a moment after it
// settles) in the settings, group "MainWindow".
class WindowGeometryKeeper : public QObject {
    Q_OBJECT
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)
public:
    explicit WindowGeometryKeeper(QObject* parent = nullptr);
    ~WindowGeometryKeeper() override;

    QWindow* window() const { return m_window; }
    void setWindow(QWindow* window);

    // Where a window of at least `minimum` size goes on `available` (a screen's free area) when
    // `stored` (empty: nothing stored) is the remembered normal geometry: the stored one when it
    // lies mostly on that area, shrunk to fit; else the whole area.
    static QRect placement(const QRect& stored, const QRect& available, const QSize& minimum);

    // Stores the window's normal geometry and whether it was maximized, at once.
    Q_INVOKABLE void save();

signals:
    void windowChanged();

private:
    void restore();
    void scheduleSave();

    QPointer<QWindow> m_window;
    QRect m_normalGeometry;
    QTimer m_saveTimer;
};
