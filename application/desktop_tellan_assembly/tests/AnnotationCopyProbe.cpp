// Copies of an annotation, walked with clicks only: an area drawn by four clicks on the map, then
// its row's menu in the annotation list: "Duplicate on this layer" adds a second annotation, and
// "Convert to boundary (makes copy)" adds a project boundary and keeps the annotation; the "Copy
// all" menu's "Convert all to obstacles (makes copies)" asks first and, on Continue, adds one
// obstacle an area. With one image layer in the project there is no other layer to copy to.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/AnnotationBackend.h"

#include <algorithm>

namespace {

class AnnotationCopyWalk : public ProbeWalk {
public:
    AnnotationCopyWalk()
    {
        failureShot = QStringLiteral("annotation_copy_failed");
        build();
        startWalk();
    }

private:
    int annotationCount() const
    {
        AnnotationBackend* backend = project() ? project()->annotationBackend() : nullptr;
        AnnotationModel* model = backend ? backend->annotationModel() : nullptr;
        return model ? model->rowCount() : -1;
    }
    // Items of the project's boundary layer of one kind (2 boundaries, 4 obstacles).
    int itemsOfKind(int kind) const
    {
        LayerItemsModel* model = project() ? project()->boundaryModel() : nullptr;
        int count = 0;
        for (int i = 0; model && i < model->rowCount(); ++i)
            if (model->index(i, 0).data(LayerItemsModel::VisualType).toInt() == kind)
                ++count;
        return count;
    }
    QString counts() const
    {
        return QStringLiteral("%1|%2|%3").arg(std::max(0, annotationCount())).arg(itemsOfKind(2)).arg(itemsOfKind(4));
    }
    // The first row's menu, then one of its entries.
    void rowMenu(const QString& entry)
    {
        steps << [this] { return reveal(QStringLiteral("annotationRowMenuButton")); };
        steps << [this] { return click(QStringLiteral("annotationRowMenuButton")); };
        steps << [this, entry] {
            return until([this, entry] { return item(entry) != nullptr; }, 50, QStringLiteral("no menu entry ") + entry);
        };
        pause(3);
    }

    void build()
    {
        waitForProjectView();
        useAskedWindowSize();
        record(QStringLiteral("before"), [this] { return counts(); });
        drawSquareArea();
        steps << [this] { return click(QStringLiteral("acceptButton")); };
        steps << [this] {
            return until([this] { return annotationCount() == 1 && item(QStringLiteral("annotationRowMenuButton")); }, 150,
                         QStringLiteral("the area was not kept"));
        };
        pause(5);

        rowMenu(QStringLiteral("duplicateAnnotation"));
        steps << [this] {
            grab(QStringLiteral("annotation_row_menu"));
            return true;
        };
        record(QStringLiteral("menu"), [this] {
            return QStringLiteral("%1|%2|%3|%4")
                .arg(text(QStringLiteral("duplicateAnnotation")), text(QStringLiteral("convertAnnotationToBoundary")))
                .arg(enabled(QStringLiteral("convertAnnotationToBoundary")) ? 1 : 0)
                .arg(enabled(QStringLiteral("copyAnnotationToLayers")) ? 1 : 0);
        });
        // The open menu lies wholly inside the window, its longest entry not cut short.
        record(QStringLiteral("menuInside"), [this] {
            QQuickItem* entry = item(QStringLiteral("convertAnnotationToObstacle"));
            if (!entry)
                return QStringLiteral("none");
            const QRectF box = entry->mapRectToScene(QRectF(0, 0, entry->width(), entry->height()));
            const bool inside = box.left() >= 0 && box.right() <= probeWindow()->width() && box.bottom() <= probeWindow()->height();
            const bool whole = entry->width() >= entry->implicitWidth() - 0.5;
            return QStringLiteral("%1|%2").arg(inside ? "inside" : "outside", whole ? "whole" : "cut");
        });
        steps << [this] { return click(QStringLiteral("duplicateAnnotation")); };
        steps << [this] {
            return until([this] { return annotationCount() == 2; }, 100, QStringLiteral("no duplicate"));
        };
        pause(5);
        record(QStringLiteral("duplicated"), [this] { return counts(); });

        steps << [this] { boundariesBefore = itemsOfKind(2); return true; };
        rowMenu(QStringLiteral("convertAnnotationToBoundary"));
        steps << [this] { return click(QStringLiteral("convertAnnotationToBoundary")); };
        steps << [this] {
            return until([this] { return itemsOfKind(2) == boundariesBefore + 1; }, 100,
                         QStringLiteral("no boundary made of the annotation"));
        };
        pause(5);
        record(QStringLiteral("converted"), [this] { return counts(); });

        steps << [this] { return click(QStringLiteral("copyAllAnnotationsButton")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("convertAllAnnotationsToObstacles")) != nullptr; }, 50,
                         QStringLiteral("no Copy all menu"));
        };
        pause(3);
        steps << [this] { obstaclesBefore = itemsOfKind(4); return true; };
        steps << [this] { return click(QStringLiteral("convertAllAnnotationsToObstacles")); };
        steps << [this] {
            return until([this] { return answer(QStringLiteral("Continue")); }, 50, QStringLiteral("no Continue in the notice"));
        };
        steps << [this] {
            return until([this] { return itemsOfKind(4) == obstaclesBefore + 2; }, 100, QStringLiteral("no obstacles made of the areas"));
        };
        pause(5);
        record(QStringLiteral("allToObstacles"), [this] { return counts(); });
        steps << [this] {
            end(0);
            return true;
        };
    }

    int boundariesBefore = 0;
    int obstaclesBefore = 0;
};

const ProbeScriptRegistration annotationCopyWalk({"test::annotationCopy", "duplicate and convert an annotation from its menus",
                                                  [] { new AnnotationCopyWalk(); }});

} // namespace
