#pragma once

#include "common/CommandLineOperation.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <mutex>

#include <functional>
#include <memory>
#include <utility>

namespace common::interfaces {

// A feature domain's plug-in point of the shell: the command-line options it reads (each with the
// handler that receives all values given for it) and at most one command-line operation.
// A module that is also a QObject inherits QObject first.
class DomainModuleInterface {
public:
    using OptionHandler = std::function<void(QList<QString>)>;
    using CommandLineOptions = QList<std::pair<QCommandLineOption, OptionHandler>>;
    using CommandLineOperations = QList<std::shared_ptr<data::common::CommandLineOperation>>;

    virtual ~DomainModuleInterface() = default;
    virtual CommandLineOptions commandLineOptions() { return {}; }
    virtual CommandLineOperations commandLineOperations() { return {}; }
};

// A value a module's option handler keeps for the run, read from any thread.
class CommandLineValue {
public:
    QString get() const
    {
        std::lock_guard lock(m_mutex);
        return m_value;
    }
    void set(const QString& value)
    {
        std::lock_guard lock(m_mutex);
        m_value = value;
    }

private:
    mutable std::mutex m_mutex;
    QString m_value;
};

} // namespace common::interfaces
