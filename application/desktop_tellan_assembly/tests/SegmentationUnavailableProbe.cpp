// The AI tools where no segmentation model can be had (no model files, no model service): "AI
// Area" of the annotation tool, then "AI Boundary" and "AI Obstacle" on the Boundaries page, each
// clicked as a user does. Each records the message shown at once (its title, the workspace state
// then), and after its OK what is left: the workspace state, the segmentation hints, the
// annotation state and the boundary kind chosen; then whether a message came back.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "kwproject/entities/Project.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/BoundaryBackend.h"

namespace {

class SegmentationUnavailableWalk : public ProbeWalk {
public:
    SegmentationUnavailableWalk()
    {
        failureShot = QStringLiteral("segmentation_unavailable_failed");
        build();
        startWalk();
    }

private:
    QString leftOver() const
    {
        AnnotationBackend* annotations = project()->annotationBackend();
        BoundaryBackend* boundaries = project()->boundaryBackend();
        return state() + QStringLiteral("|") + (item(QStringLiteral("samHints")) ? QStringLiteral("hints") : QStringLiteral("no hints"))
               + QStringLiteral("|") + QString::number(annotations ? int(annotations->annotationState()) : -2) + QStringLiteral("|")
               + QString::number(boundaries ? int(boundaries->selectedVisualType()) : -2);
    }
    // The choice of the geometry tool clicked; the message it gives recorded under `key` with
    // what the workspace then shows, answered OK, and what is left recorded under `key`"After".
    void tryChoice(const QString& choice, const QString& key)
    {
        steps << [this] { return click(QStringLiteral("geometryTool")); };
        pause(3);
        steps << [this, choice] { return click(choice); };
        steps << [this, key] {
            return until([this] { return item(QStringLiteral("buttonRow")) != nullptr; }, 100,
                         QStringLiteral("no message for ") + key);
        };
        pause(3);
        record(key, [this] { return text(QStringLiteral("title")) + QStringLiteral("|") + leftOver(); });
        steps << [this, key] {
            grab(key);
            return answerWhenShown(QStringLiteral("OK"));
        };
        pause(15);
        record(key + QStringLiteral("After"), [this] {
            return leftOver() + QStringLiteral("|") + (item(QStringLiteral("buttonRow")) ? QStringLiteral("asked again") : QStringLiteral("quiet"));
        });
    }

    void build()
    {
        waitForProjectView();
        tryChoice(QStringLiteral("samAreaChoice"), QStringLiteral("area"));
        steps << [this] { return click(QStringLiteral("boundaryButton")); };
        steps << [this] {
            return until([this] { return project()->projectState() == application::ProjectState::BOUNDARY; }, 100,
                         QStringLiteral("the Boundaries page never showed"));
        };
        pause(5);
        tryChoice(QStringLiteral("samBoundaryChoice"), QStringLiteral("boundary"));
        tryChoice(QStringLiteral("samObstacleChoice"), QStringLiteral("obstacle"));
        steps << [this] {
            end(0);
            return true;
        };
    }
};

const ProbeScriptRegistration segmentationUnavailableWalk(
    {"test::segmentationUnavailable", "try the AI tools where no segmentation model can be had",
     [] { new SegmentationUnavailableWalk(); }});

} // namespace
