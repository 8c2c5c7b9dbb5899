// A layer renamed and deleted from its row's menu in the layer list, annotation mode left by the
// sidebar's Back while an area is being drawn, and a boundary reshaped on the map used to trim,
// walked with clicks and keys only. Each step
// records what the window then shows: the row's name, the question asked, the layers left, the
// workspace mode and whether the drawn area is still being edited.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/AnnotationBackend.h"

#include <QMetaEnum>

namespace {

// The constructor queues the whole walk as small lambdas in steps and then starts it, so nothing
// touches the window while build() runs and each lambda reads the project as it is when its turn
// comes. A step that returns true lets the walk go on; until() keeps a step waiting for a
// condition and carries the message for when it does not come. The parts depend on their order:
// the row is renamed, drawing and trimming are entered and left, and the deletion comes last
// because the earlier parts need the layer.
class LayerRowWalk : public ProbeWalk {
public:
    LayerRowWalk()
    {
        failureShot = QStringLiteral("layer_row_failed");
        build();
        startWalk();
    }

private:
    // "none" stands for no project or no model, which keeps it apart from "0", an open project
    // whose list is empty.
    QString layerCount() const
    {
        return project() && project()->layersModel() ? QString::number(project()->layersModel()->rowCount())
                                                     : QStringLiteral("none");
    }
    // The question counts as open once its button row exists. Queue this before the step that
    // answers, so that a question that never comes is reported as such.
    void waitForQuestion()
    {
        steps << [this] {
            return until([this] { return item(QStringLiteral("buttonRow")) != nullptr; }, 300, QStringLiteral("nothing was asked"));
        };
        pause(3);
    }
    // The entry is captured by value, because these steps run long after this function has
    // returned. The row's button is found by name alone, which is unambiguous while the list holds
    // a single layer.
    void openRowMenu(const QString& entry)
    {
        steps << [this] { return click(QStringLiteral("layerRowMenuButton")); };
        pause(2);

        // The entry is looked up after the button was clicked, so the click further down has an
        // item to land on.
        steps << [this, entry] {
            return until([this, entry] { return item(entry) != nullptr; }, 200, QStringLiteral("no menu entry ") + entry);
        };
        pause(3);
        steps << [this] {
            grab(QStringLiteral("layer_row_menu"));
            return true;
        };
        steps << [this, entry] { return click(entry); };
        pause(3);
    }
    void typeText(const QString& value)
    {
        // Ctrl+A selects the present text first, so the typed value replaces the old name and is
        // not added to it.
        steps << [this, value] {
            key(Qt::Key_A, Qt::ControlModifier);
            for (const QChar character : value) {
                activate();
                // toLatin1() gives 0 for a character outside Latin-1, so the values passed in must
                // stay within that set, as "Discarded" and "North field" do.
                QTest::keyClick(probeWindow(), character.toLatin1());
            }
            return true;
        };
        pause(2);
    }

    void build()
    {
        waitForProjectView();
        useAskedWindowSize();
        // The starting name and count, such as "Field|1", are what the later "escaped" and
        // "keptLayer" records can be held against.
        record(QStringLiteral("before"), [this] { return text(QStringLiteral("layerRowName")) + QStringLiteral("|") + layerCount(); });

        // Renamed in place: Escape keeps the old name, Enter takes the new one.
        openRowMenu(QStringLiteral("renameLayerItem"));
        typeText(QStringLiteral("Discarded"));
        steps << [this] {
            key(Qt::Key_Escape);
            return true;
        };
        pause(3);
        // The mode is recorded beside the name, which shows whether Escape did more than close the
        // name editor.
        record(QStringLiteral("escaped"), [this] { return text(QStringLiteral("layerRowName")) + QStringLiteral("|") + state(); });
        openRowMenu(QStringLiteral("renameLayerItem"));
        typeText(QStringLiteral("North field"));
        steps << [this] {
            key(Qt::Key_Return);
            return true;
        };
        // Waits for the row itself to show the name, so the record that follows cannot read the
        // old text.
        steps << [this] {
            return until([this] { return text(QStringLiteral("layerRowName")) == QStringLiteral("North field"); }, 300,
                         QStringLiteral("the new name did not show"));
        };
        record(QStringLiteral("renamed"), [this] { return text(QStringLiteral("layerRowName")); });

        // Leaving annotation mode while an area is drawn asks first: No keeps drawing.
        drawSquareArea();
        record(QStringLiteral("drawing"), [this] { return state(); });
        steps << [this] { return click(QStringLiteral("sidebarBackButton")); };
        waitForQuestion();
        steps << [this] { return answerWhenShown(QStringLiteral("No")); };
        pause(10);
        // The mode alone would not tell whether the drawn area survived the No, so the editable
        // annotation is looked up too: present gives "editing", absent gives "dropped".
        record(QStringLiteral("keptDrawing"), [this] {
            AnnotationBackend* annotations = project() ? project()->annotationBackend() : nullptr;
            return state() + QStringLiteral("|")
                   + (annotations && annotations->editableAnnotation() ? QStringLiteral("editing") : QStringLiteral("dropped"));
        });
        // The same button is pressed again from the state the No left behind, so a second question
        // is expected only if the area is still being drawn.
        steps << [this] { return click(QStringLiteral("sidebarBackButton")); };
        waitForQuestion();
        steps << [this] { return answerWhenShown(QStringLiteral("Yes")); };
        // The mode change is awaited in the project and not in the window; the pause after it
        // gives the sidebar time to follow.
        steps << [this] {
            return until([this] { return project() && project()->projectState() == application::ProjectState::DEFAULT; }, 300,
                         QStringLiteral("Yes did not leave annotation mode"));
        };
        pause(5);
        record(QStringLiteral("leftDrawing"), [this] { return state(); });

        // A boundary reshaped on the map is used to trim from there: the trim page opens.
        steps << [this] { return click(QStringLiteral("boundaryButton")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("editBoundaryShape")) != nullptr; }, 300,
                         QStringLiteral("no boundary to reshape"));
        };
        pause(3);
        steps << [this] { return click(QStringLiteral("editBoundaryShape")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("useToTrimButton")) != nullptr; }, 300,
                         QStringLiteral("no Use to trim on the map"));
        };
        pause(3);
        steps << [this] {
            grab(QStringLiteral("layer_row_use_to_trim"));
            return true;
        };
        steps << [this] { return click(QStringLiteral("useToTrimButton")); };
        steps << [this] {
            return until([this] { return project() && project()->projectState() == application::ProjectState::TRIM; }, 300,
                         QStringLiteral("Use to trim did not open the trim page"));
        };
        pause(3);
        // Takes the mode from the project and the page from the window, so a mode that changed
        // without its page reads "no page".
        record(QStringLiteral("trim"), [this] {
            return state() + QStringLiteral("|") + (item(QStringLiteral("trimLayersPage")) ? QStringLiteral("page") : QStringLiteral("no page"));
        });
        steps << [this] { return click(QStringLiteral("sidebarBackButton")); };
        steps << [this] {
            // Any mode other than TRIM ends the wait; the page is left without trimming, and the
            // layer list is needed again next.
            return until([this] { return project() && project()->projectState() != application::ProjectState::TRIM; }, 300,
                         QStringLiteral("the trim page stayed"));
        };
        pause(5);

        // Deleted after the question: No keeps the layer, Yes deletes it.
        openRowMenu(QStringLiteral("deleteLayerItem"));
        waitForQuestion();
        // A part of the message is enough to recognise the question, so other words around it do
        // not change the record.
        record(QStringLiteral("asked"), [this] {
            return text(QStringLiteral("message")).contains(QStringLiteral("Deleting layers cannot be undone."))
                       ? QStringLiteral("cannot be undone")
                       : QStringLiteral("other question");
        });
        steps << [this] { return answerWhenShown(QStringLiteral("No")); };
        pause(10);
        record(QStringLiteral("keptLayer"), [this] { return layerCount(); });
        openRowMenu(QStringLiteral("deleteLayerItem"));
        waitForQuestion();
        steps << [this] { return answerWhenShown(QStringLiteral("Yes")); };
        steps << [this] {
            // Zero rows after one deletion means the walk has to start with a project of exactly
            // one layer; with two, this wait would run out.
            return until([this] { return project() && project()->layersModel()->rowCount() == 0; }, 300,
                         QStringLiteral("Yes did not delete the layer"));
        };
        pause(3);
        // The count comes from the model and the placeholder text from the window, so a finished
        // deletion reads "0|empty list".
        record(QStringLiteral("deleted"), [this] {
            return layerCount() + QStringLiteral("|") + (item(QStringLiteral("noLayersText")) ? QStringLiteral("empty list")
                                                                                               : QStringLiteral("rows left"));
        });
        steps << [this] {
            end(0);
            return true;
        };
    }
};

// The lambda starts the walk when it is called, not when this object is set up during static
// initialisation. The constructor does all the work, so the pointer is not kept.
const ProbeScriptRegistration layerRowWalk({"test::layerRow", "rename and delete a layer from its row, leave annotation mode",
                                            [] { new LayerRowWalk(); }});

} // namespace
