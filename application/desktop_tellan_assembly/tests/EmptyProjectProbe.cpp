// A new project whose only run is stopped, then closed, with clicks only: the dashboard's "+",
// the folder handed over as the folder dialog does, Apply in the processing options, "Start
// processing", the bar's Stop and Yes, then Close project. The project holds nothing of the
// user's and does not stay as an empty card; "+" then names the next new project as the first.
// Each step records the project cards the dashboard shows and the name the new project got.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "ScriptedPipeline.h"
#include "import/ProcessingPipeline.h"

#include <QUrl>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<bool> runStopped{false};

// A scan that finds the folder's photos with positions, and a run that reads them until it is
// stopped.
void installEndlessPipeline()
{
    import::setPipelineFactory([](const corv::config::Config&, const QString&) {
        auto pipeline = std::make_unique<ScriptedPipeline>();
        ScriptedPipeline* raw = pipeline.get();
        raw->onAddImages = [raw](const QStringList& paths, const import::ProcessingPipeline::Progress& progress) {
            raw->report = capturesAlongTheField(paths);
            if (progress)
                progress(1.0f);
        };
        raw->script = {{1, {}}, {2, {}}};
        raw->idle = {2, [](ScriptedPipeline&) { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }};
        raw->record().onDestroyed = [] { runStopped = true; };
        return std::unique_ptr<import::ProcessingPipeline>(std::move(pipeline));
    });
}

class EmptyProjectWalk : public ProbeWalk {
public:
    EmptyProjectWalk()
    {
        failureShot = QStringLiteral("empty_project_failed");
        build();
        startWalk();
    }

private:
    // The names on the dashboard's project cards, in their order.
    QString cards() const
    {
        QStringList names;
        QList<QQuickItem*> found;
        if (QQuickWindow* window = probeWindow())
            collect(window->contentItem(), QStringLiteral("projectCard"), found);
        for (QQuickItem* card : std::as_const(found))
            names << card->property("title").toString();
        return QString::number(found.size()) + QStringLiteral("|") + names.join(QLatin1Char(';'));
    }
    void closeToDashboard()
    {
        steps << [this] { return click(QStringLiteral("closeProjectButton")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("dashboardPage")) != nullptr && !project(); }, 200,
                         QStringLiteral("the dashboard did not come back"));
        };
        pause(10);
    }
    void newProject(const QString& key)
    {
        steps << [this] { return click(QStringLiteral("newProjectButton")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("importImagesPage")) != nullptr; }, 200,
                         QStringLiteral("the new project's import page did not show"));
        };
        pause(5);
        record(key, [this] { return text(QStringLiteral("projectTitle")); });
    }

    void build()
    {
        waitForProjectView();
        closeToDashboard();
        record(QStringLiteral("before"), [this] { return cards(); });
        newProject(QStringLiteral("created"));
        steps << [] {
            installEndlessPipeline();
            return true;
        };
        steps << [this] {
            // As the folder dialog hands over its choice.
            const QVariantList urls{QUrl::fromLocalFile(env("TILLORA_PROBE_IMAGES"))};
            QMetaObject::invokeMethod(item(QStringLiteral("importImagesPage")), "importUrls",
                                      Q_ARG(QVariant, int(application::ImportImagesMode::FOLDER)), Q_ARG(QVariant, urls));
            return true;
        };
        steps << [this] {
            return until([this] { return item(QStringLiteral("processingApplyButton")) != nullptr; }, 300,
                         QStringLiteral("no processing options after the scan"));
        };
        pause(5);
        steps << [this] { return click(QStringLiteral("processingApplyButton")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("processingApplyButton")) == nullptr; }, 100,
                         QStringLiteral("the options dialog stayed"));
        };
        pause(10);
        steps << [this] {
            return until([this] { return enabled(QStringLiteral("startProcessingButton")); }, 200,
                         QStringLiteral("processing cannot be started"));
        };
        steps << [this] { return click(QStringLiteral("startProcessingButton")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("progressCancelButton")) != nullptr; }, 200,
                         QStringLiteral("the run shows no stop button"));
        };
        pause(10);
        steps << [this] { return click(QStringLiteral("progressCancelButton")); };
        steps << [this] { return answerWhenShown(QStringLiteral("Yes")); };
        steps << [this] {
            return until([this] { return runStopped.load() && item(QStringLiteral("progressCancelButton")) == nullptr; }, 300,
                         QStringLiteral("Yes did not stop the run"));
        };
        pause(10);
        steps << [this] {
            grab(QStringLiteral("empty_project_stopped"));
            return true;
        };
        closeToDashboard();
        record(QStringLiteral("after"), [this] { return cards(); });
        steps << [this] {
            grab(QStringLiteral("empty_project_dashboard"));
            return true;
        };
        newProject(QStringLiteral("again"));
        steps << [this] {
            end(0);
            return true;
        };
    }
};

const ProbeScriptRegistration emptyProjectWalk({"test::emptyProject", "stop a new project's run and close it",
                                                [] { new EmptyProjectWalk(); }});

} // namespace
