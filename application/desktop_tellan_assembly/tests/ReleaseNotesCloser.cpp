// The probes start the program as a user who has read this version's release notes and ticked
// "Do not show this again"; should the dialog show all the same (a settings store chosen later),
// it is closed with its "OK" button as soon as it shows.
#include "common/Product.h"
#include "core/ApplicationSettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <functional>

namespace {

QQuickItem* visibleNamed(QQuickItem* item, const QString& name)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = visibleNamed(child, name))
            return found;
    return nullptr;
}

// The enabled button below `item` whose text is `text`.
QQuickItem* buttonWithText(QQuickItem* item, const QString& text)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->isEnabled() && item->property("text").toString() == text &&
        item->metaObject()->indexOfSignal("clicked()") >= 0)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = buttonWithText(child, text))
            return found;
    return nullptr;
}

void clickCentre(QQuickWindow* window, QQuickItem* item)
{
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
}

void closeReleaseNotesWhenShown()
{
    // At the first turn of the event loop: the options are read, the dashboard not yet reached.
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (const Product* product = Product::instance())
            ApplicationSettings::instance()->disableDialog(application::OverlayControllerDialog::RELEASE_NOTES,
                                                           product->releaseNotesVersion());
    });
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [] {
        for (QWindow* window : QGuiApplication::allWindows()) {
            auto* quick = qobject_cast<QQuickWindow*>(window);
            if (!quick || !quick->isVisible())
                continue;
            QQuickItem* title = visibleNamed(quick->contentItem(), QStringLiteral("releaseNotesTitle"));
            // The title sits in the dialog's header; its buttons in the footer beside it.
            QQuickItem* dialog = title ? title->parentItem() : nullptr;
            while (dialog && !buttonWithText(dialog, QStringLiteral("OK")))
                dialog = dialog->parentItem();
            if (dialog)
                clickCentre(quick, buttonWithText(dialog, QStringLiteral("OK")));
        }
    });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(closeReleaseNotesWhenShown)
