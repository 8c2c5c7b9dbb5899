// Where the open dialogs start, walked with clicks and keys only: the Boundaries page's import
// dialog shows its path and the whole kind of files it offers; the folder
// TILLORA_PROBE_SHAPES_FOLDER is typed into it, the boundary file there picked and opened; the
// dialog opened again shows that folder, and so does the satellite panel's shape import. Then
// the import page's photo and photo-folder dialogs record the path they show when first opened,
// and so does the GeoTIFF dialog, whose file is then opened: the layer type is asked and Return
// answers CONTINUE.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"

namespace {

class OpenedFoldersWalk : public ProbeWalk {
public:
    OpenedFoldersWalk()
    {
        failureShot = QStringLiteral("opened_folders_failed");
        build();
        startWalk();
    }

private:
    int boundaries() const
    {
        BoundaryLayer* layer = project() ? project()->boundaryLayer() : nullptr;
        return layer ? layer->numBoundaries() : -1;
    }
    void waitForPathDialog(const QString& what)
    {
        steps << [this, what] {
            return until([this] { return item(QStringLiteral("pathDialogPath")) != nullptr; }, 100,
                         QStringLiteral("no path dialog: ") + what);
        };
        pause(5);
    }
    void closePathDialog()
    {
        steps << [this] { return click(QStringLiteral("pathDialogCancel")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("pathDialogPath")) == nullptr; }, 50,
                         QStringLiteral("the path dialog stayed open"));
        };
        pause(3);
    }
    // In the open path dialog: the folder that the variable names typed into the path field, the
    // file of that name clicked in its list, and Open.
    void openTyped(const QString& folderVariable, const QString& fileName)
    {
        const QString entry = QStringLiteral("pathDialogEntry_") + fileName;
        steps << [this, folderVariable] { return type(QStringLiteral("pathDialogPath"), env(folderVariable.toLatin1().constData())); };
        steps << [this, entry, fileName] {
            return until([this, entry] { return item(entry) != nullptr; }, 100,
                         QStringLiteral("the typed folder does not list ") + fileName);
        };
        pause(3);
        steps << [this, entry] { return click(entry); };
        pause(3);
        steps << [this] { return click(QStringLiteral("pathDialogAccept")); };
    }
    // The import page's button clicked; the path its dialog shows recorded under `key`.
    void firstPath(const QString& button, const QString& key)
    {
        steps << [this, button] { return click(button); };
        waitForPathDialog(key);
        record(key, [this] { return text(QStringLiteral("pathDialogPath")); });
        steps << [this, key] {
            grab(key);
            return true;
        };
        closePathDialog();
    }

    void build()
    {
        waitForProjectView();
        steps << [this] { return click(QStringLiteral("boundaryButton")); };
        steps << [this] {
            return until([this] { return project()->projectState() == application::ProjectState::BOUNDARY; }, 100,
                         QStringLiteral("the Boundaries page never showed"));
        };
        pause(5);
        steps << [this] { return click(QStringLiteral("boundaryImportButton")); };
        waitForPathDialog(QStringLiteral("boundary import"));
        record(QStringLiteral("shapesFirst"), [this] { return text(QStringLiteral("pathDialogPath")); });
        // The kind of files offered, as its box shows it, and whether the box cuts it.
        record(QStringLiteral("shapesFilter"), [this] {
            QQuickItem* box = item(QStringLiteral("pathDialogFileType"));
            QQuickItem* shown = box ? box->property("contentItem").value<QQuickItem*>() : nullptr;
            if (!shown)
                return QStringLiteral("none");
            return box->property("displayText").toString() + QLatin1Char('|')
                   + (shown->property("truncated").toBool() ? QStringLiteral("cut") : QStringLiteral("whole"));
        });
        steps << [this] {
            grab(QStringLiteral("shapes_first"));
            before = boundaries();
            return true;
        };
        openTyped(QStringLiteral("TILLORA_PROBE_SHAPES_FOLDER"), QStringLiteral("field.geojson"));
        steps << [this] {
            return until([this] { return boundaries() != before || item(QStringLiteral("buttonRow")) != nullptr; }, 200,
                         QStringLiteral("the picked boundary file was not imported"));
        };
        pause(10);
        steps << [this] {
            if (item(QStringLiteral("buttonRow")))
                answer(QStringLiteral("OK"));
            return true;
        };
        pause(5);
        record(QStringLiteral("imported"), [this] { return QString::number(boundaries() - before); });
        steps << [this] { return click(QStringLiteral("boundaryImportButton")); };
        waitForPathDialog(QStringLiteral("boundary import again"));
        record(QStringLiteral("shapesAgain"), [this] { return text(QStringLiteral("pathDialogPath")); });
        steps << [this] {
            grab(QStringLiteral("shapes_again"));
            return true;
        };
        closePathDialog();
        // The satellite panel's shape import starts where shapes were last picked too.
        steps << [this] { return click(QStringLiteral("boundaryButton")); };
        pause(5);
        steps << [this] { return click(QStringLiteral("layersSatelliteButton")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("importBoundaryButton")) != nullptr; }, 100,
                         QStringLiteral("no shape import on the satellite panel"));
        };
        pause(5);
        steps << [this] { return click(QStringLiteral("importBoundaryButton")); };
        waitForPathDialog(QStringLiteral("satellite shape import"));
        record(QStringLiteral("satelliteShapes"), [this] { return text(QStringLiteral("pathDialogPath")); });
        steps << [this] {
            grab(QStringLiteral("satellite_shapes"));
            return true;
        };
        closePathDialog();
        steps << [this] { return click(QStringLiteral("satelliteCloseButton")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("importBoundaryButton")) == nullptr; }, 100,
                         QStringLiteral("the satellite panel never closed"));
        };
        pause(5);

        steps << [this] { return click(QStringLiteral("importButton")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("importGeoTiffButton")) != nullptr; }, 100,
                         QStringLiteral("the import page never showed"));
        };
        pause(5);
        firstPath(QStringLiteral("importImagesButton"), QStringLiteral("photosFirst"));
        firstPath(QStringLiteral("importFolderButton"), QStringLiteral("photoFolderFirst"));
        // The GeoTIFF dialog: its first path; the one-band file in TILLORA_PROBE_GEOTIFF_FOLDER
        // picked and opened; the layer type asked, and Return answers it with CONTINUE.
        steps << [this] { return click(QStringLiteral("importGeoTiffButton")); };
        waitForPathDialog(QStringLiteral("geotiff"));
        record(QStringLiteral("geotiffFirst"), [this] { return text(QStringLiteral("pathDialogPath")); });
        steps << [this] {
            layersBefore = project()->layersModel()->rowCount();
            return true;
        };
        openTyped(QStringLiteral("TILLORA_PROBE_GEOTIFF_FOLDER"), QStringLiteral("band.tif"));
        steps << [this] {
            return until([this] { return item(QStringLiteral("layerTypeContinueButton")) != nullptr; }, 200,
                         QStringLiteral("the layer type was not asked"));
        };
        pause(5);
        // The question shows the keyboard focus on CONTINUE, also after the file dialog closed.
        record(QStringLiteral("layerTypeFocus"), [this] {
            QQuickItem* proceed = item(QStringLiteral("layerTypeContinueButton"));
            if (!proceed)
                return QStringLiteral("none");
            return proceed->hasActiveFocus() && proceed->property("visualFocus").toBool() ? QStringLiteral("shown")
                                                                                           : QStringLiteral("not shown");
        });
        steps << [this] {
            grab(QStringLiteral("layer_type"));
            key(Qt::Key_Return);
            return true;
        };
        pause(10);
        record(QStringLiteral("layerTypeReturn"), [this] {
            return item(QStringLiteral("layerTypeContinueButton")) ? QStringLiteral("still asked") : QStringLiteral("answered");
        });
        steps << [this] {
            return until([this] { return project()->layersModel()->rowCount() == layersBefore + 1; }, 600,
                         QStringLiteral("the GeoTIFF was not imported as a layer"));
        };
        steps << [this] {
            end(0);
            return true;
        };
    }

    int before = 0;
    int layersBefore = 0;
};

const ProbeScriptRegistration openedFoldersWalk({"test::openedFolders", "where the open dialogs start",
                                                 [] { new OpenedFoldersWalk(); }});

} // namespace
