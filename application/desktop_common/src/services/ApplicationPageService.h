#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Dashboard;

namespace application::services {

// Which application page the window shows and the QML file that shows it.
class ApplicationPageService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ApplicationPageService)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(QString currentPageSource READ currentPageSource NOTIFY currentPageSourceChanged)
    Q_PROPERTY(application::ApplicationPage currentPage READ currentPage WRITE setCurrentPage NOTIFY pageChanged)
public:
    // Every page change reaches the dashboard (its models exist only while its page is shown) and
    // closes its sidebar. Without a dashboard the service only keeps the page.
    explicit ApplicationPageService(Dashboard* dashboard = nullptr);

    QString currentPageSource() const { return m_currentPageSource; }
    application::ApplicationPage currentPage() const { return m_currentPage; }
    void setCurrentPage(application::ApplicationPage page);

signals:
    void currentPageSourceChanged();
    void pageChanged(application::ApplicationPage page);
    void firstPageReached();

private:
    QString m_currentPageSource;
    application::ApplicationPage m_currentPage = application::ApplicationPage::INVALID;
    QPointer<Dashboard> m_dashboard;
};

} // namespace application::services
