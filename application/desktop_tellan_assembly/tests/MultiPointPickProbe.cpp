// A multi-point annotation picked on the map with the mouse: the stored project's "Wells" (three
// points) shown on the plain map beside the area "Yard", chosen first in the annotation list; a
// click beside the markers changes nothing, a click on a marker selects the multi-point, and a
// double click on another marker opens it for editing in the annotate mode. Each step records the selected annotation, the project's mode and the
// annotation back end's state.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"

#include <QMetaEnum>
#include <QQuickItem>

namespace {

class MultiPointPickWalk : public ProbeWalk {
public:
    MultiPointPickWalk()
    {
        failureShot = QStringLiteral("multi_point_pick_failed");
        build();
        startWalk();
    }

private:
    AnnotationBackend* backend() const { return project() ? project()->annotationBackend() : nullptr; }
    QString selected() const
    {
        AnnotationModel* model = backend() ? backend()->annotationModel() : nullptr;
        AnnotationItem* item = model ? model->selectedItem() : nullptr;
        return item ? item->displayName() : QStringLiteral("none");
    }
    QString edited() const
    {
        EditableAnnotationItem* item = backend() ? backend()->editableAnnotation() : nullptr;
        return item ? item->displayName() : QStringLiteral("none");
    }
    QString annotationState() const
    {
        return backend() ? QString::fromLatin1(QMetaEnum::fromType<application::AnnotationState>().valueToKey(
                               static_cast<int>(backend()->annotationState())))
                         : QStringLiteral("none");
    }
    // Where the markers' dots are on the window, in the map's order.
    QList<QPointF> markers() const
    {
        QList<QQuickItem*> found;
        collect(probeWindow()->contentItem(), QStringLiteral("annotationPoint"), found);
        QList<QPointF> centres;
        for (QQuickItem* marker : std::as_const(found))
            if (QQuickItem* dot = marker->property("sourceItem").value<QQuickItem*>())
                centres << dot->mapToScene(QPointF(dot->width() / 2, dot->height() / 2));
        return centres;
    }
    void recordState(const QString& key)
    {
        record(key, [this] { return selected() + QLatin1Char('|') + state() + QLatin1Char('|') + annotationState(); });
    }
    void clickAt(const QPointF& point)
    {
        mouse(QEvent::MouseButtonPress, point, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, point, Qt::NoButton);
    }

    void build()
    {
        waitForProjectView();
        showAnnotations();
        steps << [this] {
            return until([this] { return markers().size() == 3; }, 300, QStringLiteral("the three markers never showed"));
        };
        // The area chosen in the layer's annotation list first, as a user picks a row.
        steps << [this] {
            QList<QQuickItem*> rows;
            collect(probeWindow()->contentItem(), QStringLiteral("annotationRowName"), rows);
            for (QQuickItem* row : std::as_const(rows))
                if (row->property("text").toString() == QStringLiteral("Yard"))
                    return click(row, QStringLiteral("the row of Yard"));
            return until([] { return false; }, 100, QStringLiteral("no row of Yard"));
        };
        steps << [this] {
            return until([this] { return selected() == QStringLiteral("Yard"); }, 100,
                         QStringLiteral("the row did not select Yard"));
        };
        pause(15);
        recordState(QStringLiteral("before"));
        steps << [this] {
            grab(QStringLiteral("multi_point_pick_shown"));
            // 40 pixels to the right of the first marker: more than the dot's reach.
            clickAt(markers().at(0) + QPointF(40, 0));
            return true;
        };
        pause(10);
        recordState(QStringLiteral("beside"));
        steps << [this] {
            clickAt(markers().at(1) + QPointF(2, 1));
            return true;
        };
        steps << [this] {
            return until([this] { return selected() == QStringLiteral("Wells"); }, 100,
                         QStringLiteral("a click on a marker selected nothing"));
        };
        pause(5);
        recordState(QStringLiteral("clicked"));
        steps << [this] {
            grab(QStringLiteral("multi_point_pick_selected"));
            const QPoint at = markers().at(2).toPoint();
            mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
            QTest::mouseDClick(probeWindow(), Qt::LeftButton, Qt::NoModifier, at);
            return true;
        };
        steps << [this] {
            return until([this] { return edited() != QStringLiteral("none"); }, 100,
                         QStringLiteral("a double click on a marker opened no editor"));
        };
        pause(10);
        record(QStringLiteral("doubleClicked"), [this] {
            return edited() + QLatin1Char('|') + state() + QLatin1Char('|') + annotationState();
        });
        steps << [this] {
            grab(QStringLiteral("multi_point_pick_editing"));
            end(0);
            return true;
        };
    }
};

const ProbeScriptRegistration multiPointPickWalk({"test::multiPointPick", "select and edit a multi-point annotation by its markers",
                                                  [] { new MultiPointPickWalk(); }});

} // namespace
