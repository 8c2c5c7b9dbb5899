// The keys of a question in the workspace, walked with clicks and keys only: the Boundaries
// page's delete button on the field's row asks; each Tab then records which button Return would
// click, whether it is outlined and where the keyboard focus is; Escape answers No and the field
// stays. Last, Ctrl+Q: the program asks what it must, or ends.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"

namespace {

class WindowKeysWalk : public ProbeWalk {
public:
    WindowKeysWalk()
    {
        failureShot = QStringLiteral("window_keys_failed");
        build();
        startWalk();
    }

private:
    // The question's button that Return clicks, whether it is outlined, and the object name of the
    // item with the keyboard focus ("inside" when it is the question's own).
    QString questionKeys() const
    {
        QQuickItem* row = item(QStringLiteral("buttonRow"));
        if (!row)
            return QStringLiteral("no question");
        QString selected = QStringLiteral("none");
        bool outlined = false;
        for (QQuickItem* button : row->childItems())
            if (button->isVisible() && button->property("selected").toBool()) {
                selected = button->property("text").toString();
                QList<QQuickItem*> outlines;
                collect(button, QStringLiteral("selectedButtonOutline"), outlines);
                outlined = !outlines.isEmpty();
            }
        QQuickItem* focused = probeWindow()->activeFocusItem();
        // The question's own key handler holds the button row.
        bool inside = false;
        for (QQuickItem* up = row; up && !inside; up = up->parentItem())
            inside = up == focused;
        const QString where = inside ? QStringLiteral("inside") : focused ? focused->objectName() : QStringLiteral("nothing");
        return selected + QStringLiteral("|") + (outlined ? QStringLiteral("outlined") : QStringLiteral("plain")) + QStringLiteral("|")
               + where;
    }
    int boundaries() const
    {
        BoundaryLayer* layer = project() ? project()->boundaryLayer() : nullptr;
        return layer ? layer->numBoundaries() : -1;
    }

    void build()
    {
        waitForProjectView();
        steps << [this] { return click(QStringLiteral("boundaryButton")); };
        steps << [this] {
            return until([this] { return project()->projectState() == application::ProjectState::BOUNDARY
                                         && item(QStringLiteral("boundaryRow")) != nullptr; },
                         100, QStringLiteral("the Boundaries page never showed its field"));
        };
        pause(5);
        steps << [this] { return click(QStringLiteral("boundaryRow"), 0.25); };
        pause(5);
        steps << [this] { return click(QStringLiteral("deleteBoundary")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("buttonRow")) != nullptr; }, 100,
                         QStringLiteral("no question before deleting"));
        };
        pause(5);
        record(QStringLiteral("asked"), [this] { return questionKeys(); });
        for (const QString& key : {QStringLiteral("tab1"), QStringLiteral("tab2"), QStringLiteral("tab3")}) {
            steps << [this] {
                this->key(Qt::Key_Tab);
                return true;
            };
            pause(3);
            record(key, [this] { return questionKeys(); });
        }
        steps << [this] {
            grab(QStringLiteral("question_after_tabs"));
            this->key(Qt::Key_Escape);
            return true;
        };
        steps << [this] {
            return until([this] { return item(QStringLiteral("buttonRow")) == nullptr; }, 50,
                         QStringLiteral("Escape did not close the question"));
        };
        pause(5);
        record(QStringLiteral("escaped"), [this] { return QString::number(boundaries()); });
        // Ctrl+Q: the program ends, after a question when it has one.
        record(QStringLiteral("quitting"), [] { return QString(); });
        steps << [this] {
            this->key(Qt::Key_Q, Qt::ControlModifier);
            return true;
        };
        steps << [this] {
            return until([this] { return item(QStringLiteral("buttonRow")) != nullptr; }, 100,
                         QStringLiteral("Ctrl+Q neither asked nor ended the program"));
        };
        record(QStringLiteral("quitAsked"), [this] { return text(QStringLiteral("title")); });
        steps << [this] {
            QQuickItem* row = item(QStringLiteral("buttonRow"));
            const QList<QQuickItem*> buttons = row ? row->childItems() : QList<QQuickItem*>();
            for (auto it = buttons.crbegin(); it != buttons.crend(); ++it)
                if ((*it)->isVisible() && (*it)->property("text").isValid())
                    return click(*it, QStringLiteral("the quit question's last button"));
            return false;
        };
        // The program ends now; a walk still here after that has failed.
        steps << [this] { return until([] { return false; }, 300, QStringLiteral("the program did not end after Ctrl+Q")); };
    }
};

const ProbeScriptRegistration windowKeysWalk({"test::windowKeys", "Tab, Escape and Ctrl+Q over a question in the workspace",
                                              [] { new WindowKeysWalk(); }});

} // namespace
