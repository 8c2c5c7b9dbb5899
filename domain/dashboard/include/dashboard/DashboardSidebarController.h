#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QObject>
#include <QUrl>

// State of the dashboard's sidebar: which page it shows, whether a sub-page is open and whether
// it is shown at all.
class DashboardSidebarController : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.Creatable", "false")
    Q_CLASSINFO("QML.UncreatableReason", "Only creatable in c++")
    // The application enumerations its property uses stay scoped (ApplicationEnum.X.Y), as in
    // their own namespace; unscoped, their many shared names clash.
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(Level level READ level NOTIFY levelChanged)
    Q_PROPERTY(Page page READ page NOTIFY pageChanged)
    Q_PROPERTY(QUrl subContentUrl READ subContentUrl NOTIFY subContentUrlChanged)
    Q_PROPERTY(application::CoordinatesFormat coordinatesFormat READ coordinatesFormat WRITE setCoordinatesFormat NOTIFY
                   coordinatesFormatChanged)
public:
    enum Page { INVALID = 0, SETTINGS = 1, HELP = 2, PROJECT = 3 };
    Q_ENUM(Page)
    enum Level { MAIN = 0, SUB = 1 };
    Q_ENUM(Level)

    explicit DashboardSidebarController(QObject* parent = nullptr);

    bool shown() const { return m_shown; }
    Level level() const { return m_level; }
    Page page() const { return m_page; }
    QUrl subContentUrl() const { return m_subContentUrl; }
    application::CoordinatesFormat coordinatesFormat() const;
    void setCoordinatesFormat(application::CoordinatesFormat format);

    Q_INVOKABLE void toggle(Page page);
    Q_INVOKABLE void openSubPage(const QUrl& subContentUrl);
    Q_INVOKABLE void close();
    Q_INVOKABLE void back();
    // Back to the main level; true when it was on a sub-page.
    bool leaveSubPage();

signals:
    void pageChanged();
    void levelChanged();
    void shownChanged();
    void subContentUrlChanged();
    void subContentOpened();
    void coordinatesFormatChanged();

private:
    Page m_page = INVALID;
    Level m_level = MAIN;
    bool m_shown = false;
    QUrl m_subContentUrl;
};
