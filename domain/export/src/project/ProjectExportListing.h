#pragma once

#include <QString>

#include <functional>

class BusyStateController;
class QObject;
struct ProjectFileList;

namespace projectExporter {

// exportProject after the listing: the free-space question, then exportProjectImpl.
void exportProjectListing(const QObject* context, const ProjectFileList& list, const QString& destination,
                          BusyStateController* busyStateController, std::function<void()> onFinished);

} // namespace projectExporter
