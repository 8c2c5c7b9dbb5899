// Labels of annotations that lie close together on the map, walked with clicks only: the stored
// project's annotations shown with their labels ("Show annotations" clicked on); each label's and
// the point marker's place on the window recorded, then again after the map's "minus" button
// zoomed out twice, which brings the annotations closer.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include <QQuickItem>

#include <algorithm>

namespace {

class AnnotationLabelsWalk : public ProbeWalk {
public:
    AnnotationLabelsWalk()
    {
        failureShot = QStringLiteral("annotation_labels_failed");
        build();
        startWalk();
    }

private:
    QList<QQuickItem*> labels() const
    {
        QList<QQuickItem*> found;
        collect(probeWindow()->contentItem(), QStringLiteral("annotationLabelText"), found);
        return found;
    }
    // "text=x,y,width,height" of each label shown, in the window's pixels, sorted by text.
    void recordLabels(const QString& key)
    {
        record(key, [this] {
            QStringList places;
            for (QQuickItem* label : labels()) {
                const QRectF r = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
                places << QStringLiteral("%1=%2,%3,%4,%5")
                              .arg(label->property("labelText").toString())
                              .arg(qRound(r.x()))
                              .arg(qRound(r.y()))
                              .arg(qRound(r.width()))
                              .arg(qRound(r.height()));
            }
            std::sort(places.begin(), places.end());
            // The point's marker last.
            QList<QQuickItem*> markers;
            collect(probeWindow()->contentItem(), QStringLiteral("annotationPoint"), markers);
            for (QQuickItem* marker : std::as_const(markers)) {
                QQuickItem* dot = marker->property("sourceItem").value<QQuickItem*>();
                const QRectF r = dot ? dot->mapRectToScene(QRectF(0, 0, dot->width(), dot->height())) : QRectF();
                places << QStringLiteral("marker=%1,%2,%3,%4").arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
            }
            return places.join(QLatin1Char('|'));
        });
        steps << [this, key] {
            grab(QStringLiteral("annotation_labels_") + key);
            return true;
        };
    }

    void build()
    {
        waitForProjectView();
        showAnnotations();
        steps << [this] {
            return until([this] { return labels().size() >= 2; }, 300, QStringLiteral("the annotations' labels never showed"));
        };
        pause(10);
        recordLabels(QStringLiteral("labels"));
        for (int i = 0; i < 2; ++i) {
            steps << [this] { return click(QStringLiteral("minus")); };
            pause(10);
        }
        recordLabels(QStringLiteral("zoomedOut"));
        steps << [this] {
            end(0);
            return true;
        };
    }
};

const ProbeScriptRegistration annotationLabelsWalk({"test::annotationLabels", "labels of annotations close together",
                                                    [] { new AnnotationLabelsWalk(); }});

} // namespace
