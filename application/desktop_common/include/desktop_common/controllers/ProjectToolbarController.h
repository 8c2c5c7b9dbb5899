#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QObject>

#include <functional>

namespace application::controllers {


class ProjectToolbarController : public QObject {
    Q_OBJECT
public:
    // Every click acts on the project open at that moment.
    explicit ProjectToolbarController(QObject* parent = nullptr);

    Q_INVOKABLE void buttonClicked(application::ProjectToolbarButtonId buttonId);

signals:
    void buttonClickProcessed(application::ProjectToolbarButtonId buttonId);
    // The user kept the annotation being edited: the click's action did not run.
    void buttonClickCanceled(application::ProjectToolbarButtonId buttonId);

private:
    using Action = std::function<void()>;
    void processButtonClicked(ProjectToolbarButtonId buttonId, Action action);
};

} // namespace application::controllers
