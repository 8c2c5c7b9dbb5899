// A photo scan stopped from the progress bar, with clicks only: the toolbar's Import, the folder
// handed over as the folder dialog does, then the bar's Cancel while the metadata is read. No to
// the question lets the scan go on; Yes stops the read and brings the import page back. Each step
// records what the window then shows: the workspace mode, whether the bar and its Cancel show,
// the question asked and whether the read is still going.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "ScriptedPipeline.h"
#include "import/ProcessingPipeline.h"
#include "kwproject/entities/Project.h"

#include <QUrl>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The read of the scripted scan: slow enough to be stopped, and it says how it ended.
std::atomic<int> readsRunning{0};
std::atomic<bool> readStopped{false};

void installSlowPipeline()
{
    import::setPipelineFactory([](const corv::config::Config&, const QString&) {
        auto pipeline = std::make_unique<ScriptedPipeline>();
        pipeline->onAddImages = [](const QStringList&, const import::ProcessingPipeline::Progress& progress) {
            ++readsRunning;
            for (int i = 0; i < 1200; ++i) {
                if (progress && !progress(i / 1200.0f)) {
                    readStopped = true;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            --readsRunning;
        };
        return std::unique_ptr<import::ProcessingPipeline>(std::move(pipeline));
    });
}

class ScanCancelWalk : public ProbeWalk {
public:
    ScanCancelWalk()
    {
        failureShot = QStringLiteral("scan_cancel_failed");
        build();
        startWalk();
    }

private:
    QString reading() const { return readsRunning.load() > 0 ? QStringLiteral("reading") : QStringLiteral("idle"); }
    QString bar() const { return item(QStringLiteral("progressCancelButton")) ? QStringLiteral("cancel shown") : QStringLiteral("no cancel"); }
    void cancelAndWaitForQuestion()
    {
        steps << [this] {
            return until([this] { return item(QStringLiteral("progressCancelButton")) != nullptr; }, 200,
                         QStringLiteral("the progress bar offers no cancel"));
        };
        pause(3);
        steps << [this] { return click(QStringLiteral("progressCancelButton")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("buttonRow")) != nullptr; }, 200, QStringLiteral("nothing was asked"));
        };
        pause(3);
    }

    void build()
    {
        waitForProjectView();
        steps << [] {
            installSlowPipeline();
            return true;
        };
        steps << [this] { return click(QStringLiteral("importButton")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("importImagesPage")) != nullptr; }, 200,
                         QStringLiteral("no import page"));
        };
        pause(5);
        steps << [this] {
            // As the folder dialog hands over its choice.
            const QVariantList urls{QUrl::fromLocalFile(env("TILLORA_PROBE_IMAGES"))};
            QMetaObject::invokeMethod(item(QStringLiteral("importImagesPage")), "importUrls",
                                      Q_ARG(QVariant, int(application::ImportImagesMode::FOLDER)), Q_ARG(QVariant, urls));
            return true;
        };
        steps << [this] {
            return until([] { return readsRunning.load() > 0; }, 200, QStringLiteral("the scan never started reading"));
        };
        cancelAndWaitForQuestion();
        record(QStringLiteral("scanning"), [this] {
            return state() + QStringLiteral("|")
                   + (text(QStringLiteral("message")).contains(QStringLiteral("Are you sure you want to cancel processing?"))
                          ? QStringLiteral("cancel processing?")
                          : QStringLiteral("other question"));
        });
        steps << [this] {
            grab(QStringLiteral("scan_cancel_question"));
            return answerWhenShown(QStringLiteral("No"));
        };
        pause(10);
        record(QStringLiteral("keptScanning"), [this] { return reading() + QStringLiteral("|") + bar(); });
        cancelAndWaitForQuestion();
        steps << [this] { return answerWhenShown(QStringLiteral("Yes")); };
        steps << [this] {
            return until([this] { return readsRunning.load() == 0 && item(QStringLiteral("progressCancelButton")) == nullptr; }, 300,
                         QStringLiteral("Yes did not stop the scan"));
        };
        steps << [this] {
            return until([this] { return item(QStringLiteral("importImagesPage")) != nullptr; }, 200,
                         QStringLiteral("the import page did not come back"));
        };
        pause(5);
        record(QStringLiteral("cancelled"), [this] {
            return state() + QStringLiteral("|") + (readStopped.load() ? QStringLiteral("read stopped") : QStringLiteral("read ran out"))
                   + QStringLiteral("|") + bar();
        });
        steps << [this] {
            grab(QStringLiteral("scan_cancelled"));
            end(0);
            return true;
        };
    }
};

const ProbeScriptRegistration scanCancelWalk({"test::scanCancel", "stop a photo scan from the progress bar",
                                              [] { new ScanCancelWalk(); }});

} // namespace
