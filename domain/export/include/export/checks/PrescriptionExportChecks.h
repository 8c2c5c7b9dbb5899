#pragma once

#include "core/BusyStateController.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

// The background checks of the prescription export screen: each job marks the open project busy
// (not blocked), runs one check of the prescription export service on its request, announces the
// result on the export controller and ends the busy mark, also when the check throws. The jobs
// are the processing functions of the controller's check queues (one job at a time per queue,
// every request in turn). A request carries copies of what its check reads, taken when the
// controller built it; a job that starts after the project closed checks nothing and announces
// nothing.
namespace prescriptionChecks {

// The busy mark of one job on the open project; released on every way out.
class ProjectBusyMark {
public:
    ProjectBusyMark();
    ~ProjectBusyMark();
    ProjectBusyMark(const ProjectBusyMark&) = delete;
    ProjectBusyMark& operator=(const ProjectBusyMark&) = delete;

    // False when no project (or no busy-state controller) was open when the job started.
    bool hasProject() const { return handle != nullptr; }
    void setBusy(bool busy);

private:
    std::shared_ptr<BusyStateHandle> handle;
};

// One job: `check` runs on the request, `announce` hands the result to the controller while the
// project is still marked busy. Returns the result (false when no project was open).
template <typename Request, typename Check, typename Announce>
bool runCheck(const std::shared_ptr<Request>& request, Check&& check, Announce&& announce)
{
    const std::shared_ptr<Request> own = request; // held for the whole job
    ProjectBusyMark mark;
    if (!mark.hasProject() || !own)
        return false;
    mark.setBusy(true);
    const bool result = check(*own);
    announce(result);
    mark.setBusy(false);
    return result;
}

// One job bound to the controller: `check` is the export service's probe run on the request and
// `announce` the controller's signal that receives its result. The controller holds one queue per
// check, each with its own job; a controller already gone receives nothing.
template <typename Controller, typename Request>
struct CheckJob {
    using Check = bool (Request::*)() const;
    using Announce = void (Controller::*)(bool);

    QPointer<Controller> controller;
    Check check = nullptr;
    Announce announce = nullptr;

    bool operator()(const std::shared_ptr<Request>& request) const
    {
        return runCheck(
            request, [check = check](const Request& r) { return (r.*check)(); },
            [c = controller, announce = announce](bool result) {
                if (c)
                    emit(c.data()->*announce)(result);
            });
    }
};

} // namespace prescriptionChecks
