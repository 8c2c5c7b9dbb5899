// The keys of drawing and editing an annotation, walked with clicks and keys only: an area drawn
// by four clicks on the map, Ctrl+Z twice and the corners it leaves, a third corner clicked again
// and the area accepted; then its editor: text typed into the description, Tab, more text; the
// name typed and Enter. Each step records what the window then shows: the corners drawn, the
// description and name stored, whether the editor closed and the control Tab reached outlined.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/services/AnnotationBackend.h"

namespace {

class AnnotationKeysWalk : public ProbeWalk {
public:
    AnnotationKeysWalk()
    {
        failureShot = QStringLiteral("annotation_keys_failed");
        build();
        startWalk();
    }

private:
    AnnotationBackend* backend() const { return project() ? project()->annotationBackend() : nullptr; }
    int corners() const
    {
        QQuickItem* overlay = item(QStringLiteral("annotationEditOverlay"));
        return overlay ? int(overlay->property("selectedPath").toList().size()) : -1;
    }
    void typeText(const QString& value)
    {
        steps << [this, value] {
            for (const QChar character : value) {
                activate();
                QTest::keyClick(probeWindow(), character.toLatin1());
            }
            return true;
        };
        pause(2);
    }
    const AnnotationItem* storedAnnotation() const
    {
        AnnotationModel* model = backend() ? backend()->annotationModel() : nullptr;
        if (!model || model->rowCount() == 0)
            return nullptr;
        return qobject_cast<AnnotationItem*>(
            model->data(model->index(0, 0), AnnotationModel::AnnotationItemRole).value<QObject*>());
    }

    void build()
    {
        waitForProjectView();
        drawSquareArea();
        record(QStringLiteral("drawn"), [this] { return QString::number(corners()); });
        for (const QString& undone : {QStringLiteral("undone"), QStringLiteral("undoneTwice")}) {
            steps << [this] {
                key(Qt::Key_Z, Qt::ControlModifier);
                return true;
            };
            pause(3);
            record(undone, [this] { return QString::number(corners()); });
        }
        clickMap(0.50, 0.65);
        steps << [this] { return click(QStringLiteral("acceptButton")); };
        steps << [this] {
            return until([this] { return storedAnnotation() != nullptr && item(QStringLiteral("editAnnotationButton")); },
                         150, QStringLiteral("the area was not kept"));
        };
        pause(3);
        steps << [this] { return click(QStringLiteral("editAnnotationButton")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("annotationDescriptionField")) != nullptr; }, 100,
                         QStringLiteral("no annotation editor"));
        };
        pause(3);
        steps << [this] { return reveal(QStringLiteral("annotationDescriptionField")); };
        steps << [this] { return click(QStringLiteral("annotationDescriptionField")); };
        pause(2);
        typeText(QStringLiteral("north"));
        steps << [this] {
            key(Qt::Key_Tab);
            return true;
        };
        pause(3);
        record(QStringLiteral("afterTab"), [this] {
            // The window's focus frame outlines the control Tab reached.
            QQuickItem* frame = item(QStringLiteral("keyboardFocusFrame"));
            QQuickItem* focused = probeWindow()->activeFocusItem();
            return text(QStringLiteral("annotationDescriptionField")) + QStringLiteral("|")
                   + (frame && frame->isVisible() ? QStringLiteral("outlined") : QStringLiteral("no outline")) + QStringLiteral("|")
                   + (focused ? focused->objectName() : QString());
        });
        steps << [this] { return reveal(QStringLiteral("annotationNameField")); };
        steps << [this] { return click(QStringLiteral("annotationNameField")); };
        pause(2);
        // The field holds the name proposed for a new annotation: the user types over it.
        steps << [this] {
            key(Qt::Key_A, Qt::ControlModifier);
            return true;
        };
        typeText(QStringLiteral("Trees"));
        steps << [this] {
            key(Qt::Key_Return);
            return true;
        };
        steps << [this] {
            return until([this] { return backend()->editableAnnotation() == nullptr; }, 100,
                         QStringLiteral("Enter did not keep the annotation"));
        };
        record(QStringLiteral("kept"), [this] {
            const AnnotationItem* kept = storedAnnotation();
            return kept ? kept->labelText() + QStringLiteral("|") + kept->description() : QStringLiteral("none");
        });
        steps << [this] {
            end(0);
            return true;
        };
    }
};

const ProbeScriptRegistration annotationKeysWalk({"test::annotationKeys", "draw and edit an annotation with the keys",
                                                  [] { new AnnotationKeysWalk(); }});

} // namespace
