#pragma once

#include "myjohndeere/entities/MJDEnums.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tellan::controllers {

class MyJohnDeereController;

// Which page of the "Upload to John Deere" sidebar is shown and whether its continue or upload
// button may be used; follows the connection controller's sign-in, sign-out and upload ends.
class SidebarPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tellan::controllers::MyJohnDeereController* mjdController READ mjdController WRITE setMjdController NOTIFY mjdControllerChanged)
    Q_PROPERTY(myjohndeere::entities::SidebarPageState pageState READ pageState WRITE setPageState NOTIFY pageStateChanged)
    Q_PROPERTY(bool canGoToNextPage READ canGoToNextPage NOTIFY canGoToNextPageChanged)
    Q_PROPERTY(bool hasInvalidPermissions READ hasInvalidPermissions NOTIFY hasInvalidPermissionsChanged)
public:
    explicit SidebarPageController(QObject* parent = nullptr);

    MyJohnDeereController* mjdController() const { return m_mjdController; }
    void setMjdController(MyJohnDeereController* controller);
    myjohndeere::entities::SidebarPageState pageState() const { return m_pageState; }
    void setPageState(myjohndeere::entities::SidebarPageState state);
    bool canGoToNextPage() const;
    bool hasInvalidPermissions() const;

signals:
    void mjdControllerChanged();
    void pageStateChanged(myjohndeere::entities::SidebarPageState state);
    void canGoToNextPageChanged();
    void hasInvalidPermissionsChanged();

private:
    void rebind();

    QPointer<MyJohnDeereController> m_mjdController;
    myjohndeere::entities::SidebarPageState m_pageState = myjohndeere::entities::SidebarPageState::INVALID;
};

} // namespace tellan::controllers
