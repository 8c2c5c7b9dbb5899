#pragma once

#include <QFutureWatcher>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

class WorkflowsManager;
class WorkflowTask;
struct WorkflowReport;

// XYZ point export of surface models: scans the open project's surface models once in the
// background for their share of valid heights (for the estimates), and writes the points file
// and its ".wkt" side file as a cancellable three-step workflow, asking before it replaces an
// existing points file.
class XYZGenerator : public QObject {
    Q_OBJECT
public:
    struct Settings {
        QString layerPath;
        QString outputFolder;
        QString fileBaseName;
        bool projected = false;
        double gsd = 1.0; // metres
    };
    struct OutputEstimate {
        qint64 points = 0;
        double bytes = 0.0;
    };

    XYZGenerator();
    ~XYZGenerator() override;

    void run(Settings&& settings);
    OutputEstimate estimateOutput(const QString& layerPath, double gsd);

signals:
    void finished(bool success);
    void ready();

private:
    friend struct XYZGeneratorTestAccess; // tests wait for the scan and see whether an export runs

    // The two output paths of settings.
    static QString pointsFilePath(const Settings& settings);
    static QString crsFilePath(const Settings& settings);
    bool isRunning() const;
    void waitForScan();
    void scanValidFractions(const QStringList& paths);
    void startGeneration();
    bool computeValueRange(WorkflowTask& task);
    bool writePoints(WorkflowTask& task);
    bool writeCrsFile(WorkflowTask& task);
    void onWorkflowFinished(const WorkflowReport& report);

    QMutex mutex;
    Settings current;
    std::shared_ptr<WorkflowsManager> workflows;
    QHash<QString, double> validFractions;
    QFutureWatcher<void>* scanWatcher = nullptr;
    std::atomic_bool stopping{false};
};
