// The storage folder changed and changed back in the real window, with clicks and keys only: the
// project's annotations, count points and boundary are read on the map, the project is closed,
// the dashboard's settings open the storage folder page, its folder dialog is given another
// folder (its parent's path typed, the folder clicked, Open), and then the first folder again. A second
// run (the program started anew) reads the map and the Boundaries page again.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include <QDir>
#include <QFileInfo>

namespace {

class StorageFolderWalk : public ProbeWalk {
public:
    explicit StorageFolderWalk(bool roundTrip)
    {
        failureShot = QStringLiteral("storage_folder_failed");
        if (roundTrip)
            buildRoundTrip();
        else
            buildReopened();
        startWalk();
    }

private:
    QStringList names;
    int shown(const QString& name) const
    {
        QList<QQuickItem*> found;
        if (QQuickItem* map = item(QStringLiteral("projectMap")))
            collect(map, name, found);
        return int(found.size());
    }
    // The first visible item below `under` (the whole window, popups included, without it) that
    // reads `text`, optionally only a clickable one.
    QQuickItem* showing(const QString& text, bool clickable = false, QQuickItem* under = nullptr) const
    {
        QQuickWindow* window = probeWindow();
        if (!window)
            return nullptr;
        QQuickItem* top = under ? under
                          : window->contentItem()->parentItem() ? window->contentItem()->parentItem()
                                                                : window->contentItem();
        QList<QQuickItem*> below{top};
        while (!below.isEmpty()) {
            QQuickItem* next = below.takeFirst();
            if (!next->isVisible())
                continue;
            if (next->property("text").toString().compare(text, Qt::CaseInsensitive) == 0
                && (!clickable || (next->isEnabled() && next->metaObject()->indexOfSignal("clicked()") >= 0)))
                return next;
            below << next->childItems();
        }
        return nullptr;
    }

    // Records under `key` the names of the layer's annotations (sorted), the map's annotation
    // areas and points with "Show annotations" switched on, and the boundary rows of the
    // Boundaries page (opened by its button).
    void readProject(const QString& key)
    {
        waitForProjectView();
        showAnnotations();
        steps << [this] {
            return until([this] { return shown(QStringLiteral("annotationArea")) + shown(QStringLiteral("annotationPoint")) > 0; },
                         150, QStringLiteral("no annotation on the map"));
        };
        pause(10);
        steps << [this] {
            QList<QQuickItem*> found;
            collect(probeWindow()->contentItem(), QStringLiteral("annotationRowName"), found);
            names.clear();
            for (QQuickItem* each : std::as_const(found))
                names << each->property("text").toString();
            names.sort();
            return true;
        };
        steps << [this] { return click(QStringLiteral("boundaryButton")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("boundaryRow")) != nullptr; }, 150,
                         QStringLiteral("no boundary on the Boundaries page"));
        };
        pause(5);
        steps << [this, key] {
            QList<QQuickItem*> rows;
            collect(probeWindow()->contentItem(), QStringLiteral("boundaryRow"), rows);
            appendProbeRecord(QStringLiteral("%1|%2|%3|%4|%5")
                                  .arg(key, names.join(QLatin1Char(',')))
                                  .arg(shown(QStringLiteral("annotationArea")))
                                  .arg(shown(QStringLiteral("annotationPoint")))
                                  .arg(rows.size()));
            grab(QStringLiteral("storage_folder_") + key);
            return true;
        };
    }

    // The open folder dialog: the popup that holds its Open button.
    QQuickItem* folderDialog() const
    {
        QQuickItem* dialog = showing(QStringLiteral("Open"));
        while (dialog && dialog->parentItem()
               && !QByteArray(dialog->parentItem()->metaObject()->className()).contains("Overlay"))
            dialog = dialog->parentItem();
        return dialog;
    }

    // The row of the folder `name` in the open dialog's list.
    QQuickItem* listed(const QString& name) const
    {
        QList<QQuickItem*> found;
        if (QQuickItem* dialog = folderDialog())
            collect(dialog, QStringLiteral("pathDialogEntry_") + name, found);
        return found.value(0);
    }

    // The folder chosen in the storage folder page's dialog as a user does: the parent's path
    // typed after Ctrl+L and Enter, the folder clicked in the dialog's list (which goes into it:
    // an empty one too), then Open; done when the page shows the new path.
    void chooseStorageFolder(const QString& folder, const QString& current)
    {
        const QString name = QFileInfo(folder).fileName();
        steps << [this] { return click(QStringLiteral("chooseStorageFolderRow")); };
        steps << [this] {
            return until([this] { return folderDialog() != nullptr; }, 150, QStringLiteral("the folder dialog never opened"));
        };
        pause(5);
        // The dialog starts in the storage folder, not in the program's working folder.
        steps << [this, name, current] {
            appendProbeRecord(QStringLiteral("dialogStart_%1|%2").arg(name, text(QStringLiteral("pathDialogPath")) == QDir::cleanPath(current)
                                                                                ? QStringLiteral("storage")
                                                                                : text(QStringLiteral("pathDialogPath"))));
            return true;
        };
        steps << [this, folder] {
            key(Qt::Key_L, Qt::ControlModifier);
            QTest::qWait(300);
            key(Qt::Key_A, Qt::ControlModifier);
            for (const QChar character : QFileInfo(folder).absolutePath()) {
                activate();
                QTest::keyClick(probeWindow(), character.toLatin1());
            }
            key(Qt::Key_Return);
            return true;
        };
        steps << [this, name] {
            return until([this, name] { return listed(name) != nullptr; }, 100,
                         QStringLiteral("the folder is not listed in the dialog"));
        };
        // A folder low in the list is scrolled to, as a user turns the wheel over the list.
        steps << [this, name] {
            QQuickItem* entry = listed(name);
            QQuickItem* list = entry ? entry->parentItem() : nullptr;
            while (list && !list->inherits("QQuickListView"))
                list = list->parentItem();
            if (!entry || !list)
                return until([] { return false; }, 20, QStringLiteral("the folder list of the dialog"));
            const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
            const QRectF box = entry->mapRectToScene(QRectF(0, 0, entry->width(), entry->height()));
            if (shown.contains(box))
                return true;
            const QPointF middle = shown.center();
            QWheelEvent wheel(middle, probeWindow()->mapToGlobal(middle), QPoint(),
                              QPoint(0, box.bottom() > shown.bottom() ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(probeWindow(), &wheel);
            return until([] { return false; }, 40, QStringLiteral("could not scroll to the folder in the dialog"));
        };
        pause(5);
        steps << [this, name] {
            grab(QStringLiteral("storage_folder_listed_") + name);
            return click(listed(name), QStringLiteral("the folder in the dialog"));
        };
        // Inside the folder (the path shows it), whose list may be empty.
        steps << [this, folder] {
            return until([this, folder] { return text(QStringLiteral("pathDialogPath")) == QDir::cleanPath(folder); }, 100,
                         QStringLiteral("the dialog did not go into ") + folder);
        };
        pause(5);
        steps << [this, name] {
            grab(QStringLiteral("storage_folder_dialog_") + name);
            return click(showing(QStringLiteral("Open"), true, folderDialog()), QStringLiteral("the dialog's Open"));
        };
        steps << [this, folder] {
            return until([this, folder] { return text(QStringLiteral("storageFolderPath")) == QDir::cleanPath(folder); }, 300,
                         QStringLiteral("the storage folder page never showed ") + folder);
        };
        // The migrations that follow a change of the folder run meanwhile.
        pause(30);
    }

    void buildRoundTrip()
    {
        const QString first = env("TILLORA_PROBE_STORAGE_FIRST");
        const QString other = env("TILLORA_PROBE_STORAGE_OTHER");
        readProject(QStringLiteral("before"));
        steps << [this] { return click(QStringLiteral("closeProjectButton")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("projectCard")) != nullptr; }, 300,
                         QStringLiteral("no dashboard after closing"));
        };
        pause(10);
        steps << [this] { return click(QStringLiteral("settingsButton")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("storageFolderRow")) != nullptr; }, 100,
                         QStringLiteral("no storage folder row in the settings"));
        };
        pause(5);
        steps << [this] { return click(QStringLiteral("storageFolderRow")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("chooseStorageFolderRow")) != nullptr; }, 100,
                         QStringLiteral("no storage folder page"));
        };
        pause(5);
        chooseStorageFolder(other, first);
        chooseStorageFolder(first, other);
        steps << [this] {
            grab(QStringLiteral("storage_folder_changed_back"));
            end(0);
            return true;
        };
    }

    void buildReopened()
    {
        readProject(QStringLiteral("reopened"));
        steps << [this] {
            end(0);
            return true;
        };
    }
};

const ProbeScriptRegistration storageRoundTrip({"test::storageFolderRoundTrip",
                                                "change the storage folder and change it back",
                                                [] { new StorageFolderWalk(true); }});
const ProbeScriptRegistration storageReopened({"test::storageFolderReopened",
                                               "read the annotations and boundaries of the reopened project",
                                               [] { new StorageFolderWalk(false); }});

} // namespace
