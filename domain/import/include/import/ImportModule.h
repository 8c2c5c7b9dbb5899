#pragma once

#include "common/interfaces/DomainModuleInterface.h"

#include <QObject>
#include <QStringList>

namespace application::imports {

// The image-import domain on the command line: the processing options and the headless operation
// "import::process", which runs with the new empty project as its context.
class ImportModule : public QObject, public common::interfaces::DomainModuleInterface {
public:
    explicit ImportModule(QObject* parent = nullptr);

    CommandLineOptions commandLineOptions() override;
    CommandLineOperations commandLineOperations() override;

private:
    static void process(data::common::CommandLineOperation& operation, QObject* context);
};

} // namespace application::imports
