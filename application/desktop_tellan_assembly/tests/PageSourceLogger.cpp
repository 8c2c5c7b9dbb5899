// The probe writes every page the window is given to its log ("probe: page qrc:/..."), so that a
// test knows which page shows before it grabs the screen.
#include "ApplicationFacade.h"
#include "services/ApplicationPageService.h"

#include "utils/Log.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

void logPage(const application::services::ApplicationPageService* pages)
{
    if (!pages->currentPageSource().isEmpty()) {
        CORV_LOG(corv::log::Notice) << "probe: page " << pages->currentPageSource().toStdString();
        corv::utils::flushLog();
    }
}

void logPagesWhenTheFacadeExists()
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        auto* facade = QCoreApplication::instance()->findChild<application::ApplicationFacade*>(
            QString(), Qt::FindDirectChildrenOnly);
        application::services::ApplicationPageService* pages = facade ? facade->pages() : nullptr;
        if (!pages)
            return;
        timer->stop();
        logPage(pages);
        QObject::connect(pages, &application::services::ApplicationPageService::currentPageSourceChanged, pages,
                         [pages] { logPage(pages); });
    });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(logPagesWhenTheFacadeExists)
