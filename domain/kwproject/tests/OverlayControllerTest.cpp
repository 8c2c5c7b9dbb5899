// The main window's dialogs and overlay views: paths by dialog, answers that reach only their own
// request, dialogs closed by workspace state changes and by closing the project; the media overlay.
#include "kwproject/entities/Project.h"
#include "kwproject/services/OverlayController.h"
#include "kwproject/services/project/ProjectService.h"

#include "LayerTestSupport.h"

#include <QSignalSpy>

using application::OverlayControllerDialog;

namespace {
class OverlayControllerTest : public layer_testing::ProjectFolderTest {
protected:
    void TearDown() override
    {
        ProjectService::instance()->unloadCurrentProject();
        layer_testing::ProjectFolderTest::TearDown();
    }
};
} // namespace

TEST_F(OverlayControllerTest, DialogPathsAndClosing)
{
    OverlayController overlay;
    EXPECT_EQ(overlay.notificationPath(), "qrc:/AppWidgets/Notifications/NotificationWindow.qml");
    QSignalSpy path(&overlay, &OverlayController::dialogPathChanged);
    overlay.showDialog(OverlayControllerDialog::RENAME_PROJECT, {{"name", "a"}});
    overlay.showDialog(OverlayControllerDialog::RENAME_PROJECT, {{"name", "b"}});
    EXPECT_EQ(path.count(), 1);  // the same path once
    EXPECT_EQ(overlay.dialogProperties().value("name"), "b");
    EXPECT_EQ(overlay.dialogPath(), "qrc:/Workspace/Dialogs/RenameProjectDialog.qml");
    overlay.showDialog(static_cast<OverlayControllerDialog>(99));
    EXPECT_TRUE(overlay.dialogPath().isEmpty());
    overlay.showOverlayView(application::OverlayView::ATTACHMENTS_VIEWER);
    EXPECT_EQ(overlay.overlayPath(), "qrc:/MapOverlays/Annotation/Attachment/AttachmentsViewer.qml");

    // A state switch of the open project closes dialog and overlay view; so does closing it.
    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "P", {}));
    auto project = ProjectService::instance()->currentProject();
    overlay.showDialog(OverlayControllerDialog::RELEASE_NOTES);
    project->setProjectState(application::ProjectState::MEASURE);
    EXPECT_TRUE(overlay.dialogPath().isEmpty());
    EXPECT_TRUE(overlay.overlayPath().isEmpty());
    EXPECT_EQ(overlay.currentDialog(), OverlayControllerDialog::RELEASE_NOTES);
    overlay.showDialog(OverlayControllerDialog::RELEASE_NOTES);
    project.reset();
    ProjectService::instance()->unloadCurrentProject();
    EXPECT_TRUE(overlay.dialogPath().isEmpty());
}

TEST_F(OverlayControllerTest, EachAnswerReachesOnlyItsOwnRequest)
{
    OverlayController overlay;
    QStringList heard;
    auto request = [&](const QString& name) {
        overlay.showFileDialog([&heard, name](const QUrl& url) { heard << name + ":" + url.toLocalFile(); },
                               [&heard, name] { heard << name + ":cancelled"; });
    };
    // An abandoned export: a later request ends it with its cancellation.
    request("first");
    request("second");
    emit overlay.sendFileDialogResponse(QUrl::fromLocalFile("/tmp/out"));
    EXPECT_EQ(heard, (QStringList{"first:cancelled", "second:/tmp/out"}));
    // An answer without a dialog asking reaches nobody; an empty answer is a cancellation.
    emit overlay.sendFileDialogResponse(QUrl::fromLocalFile("/tmp/late"));
    request("third");
    emit overlay.sendFileDialogResponse();
    EXPECT_EQ(heard.last(), "third:cancelled");
    // Closing the dialog unanswered cancels its request.
    request("fourth");
    overlay.showDialog(OverlayControllerDialog::NONE);
    EXPECT_EQ(heard.last(), "fourth:cancelled");
    EXPECT_EQ(heard.size(), 4);

    // Usage terms: only the request whose dialog is accepted goes on.
    int accepted = 0;
    overlay.showUsageTerms([&] { accepted += 1; });
    overlay.showDialog(OverlayControllerDialog::NONE);  // closed without accepting
    emit overlay.termsAccepted();
    EXPECT_EQ(accepted, 0);
    overlay.showUsageTerms([&] { accepted += 10; });
    emit overlay.termsAccepted();
    emit overlay.termsAccepted();
    EXPECT_EQ(accepted, 10);
}

TEST(MediaController, ShowsAndHidesTheAttachments)
{
    MediaController media;
    QSignalSpy model(&media, &MediaController::attachmentModelChanged);
    QSignalSpy state(&media, &MediaController::stateChanged);
    media.hideMediaOverlay();
    EXPECT_EQ(model.count(), 1);  // always announced
    EXPECT_EQ(state.count(), 0);
    media.showImagesWithMediaOverlay(nullptr);
    EXPECT_EQ(media.state(), application::MediaControllerState::IMAGE);
    EXPECT_TRUE(media.controlOverlayVisible());
    media.hideMediaOverlay();
    EXPECT_EQ(media.state(), application::MediaControllerState::NONE);
    EXPECT_EQ(state.count(), 2);
}
