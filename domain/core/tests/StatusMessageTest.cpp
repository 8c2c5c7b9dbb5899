/*
 * Checks the texts looked up by status code and how a panel follows messages that are shown and
 * cleared. The panel is never passed to show() or clear(), so both must reach it by broadcast, and
 * each show() must also leave a log line.
 */
#include "core/StatusMessageService.h"

#include "TestEnvironment.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using statusMessage::Code;

TEST(StatusMessage, FromCodeTexts)
{
    const StatusMessageData capture = StatusMessageData::fromCode(Code::CAPTURE_AREA_TOO_LARGE_FOR_BASEMAP_CREATION);
    EXPECT_EQ(capture.type, statusMessage::Type::WARNING);
    EXPECT_EQ(capture.title, "Capture area is too large for basemap layer creation");
    // Neither marker stands for a real message, so both give empty texts and the INVALID type.
    for (Code code : {Code::NONE, Code::LAST_CODE_MARKER}) {
        const StatusMessageData empty = StatusMessageData::fromCode(code);
        EXPECT_TRUE(empty.title.isEmpty() && empty.message.isEmpty());
        EXPECT_EQ(empty.type, statusMessage::Type::INVALID);
    }
}

TEST(StatusMessage, PanelFollowsBroadcastsAndLogs)
{
    StatusMessageWindowBackend panel;
    QSignalSpy visible(&panel, &StatusMessageWindowBackend::visibleChanged);
    QSignalSpy title(&panel, &StatusMessageWindowBackend::titleChanged);
    QSignalSpy type(&panel, &StatusMessageWindowBackend::typeChanged);
    core_testing::LogCapture log;
    const StatusMessageData message = StatusMessageData::fromCode(Code::CAPTURE_AREA_TOO_LARGE_FOR_BASEMAP_CREATION);
    message.show();
    // Showing the same message again signals visibility and logs a second time, but title and type
    // signal only when they change.
    message.show();
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(visible.count(), 2);
    EXPECT_EQ(title.count(), 1);
    EXPECT_EQ(type.count(), 1);
    EXPECT_EQ(log.count("StatusMessage: Type: WARNING, Code: 0004(CAPTURE_AREA_TOO_LARGE_FOR_BASEMAP_CREATION)"), 2);

    StatusMessageService::clear();
    // Clearing a hidden panel is silent: the count goes from 2 to 3, not 4.
    StatusMessageService::clear();
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(visible.count(), 3);
    EXPECT_TRUE(panel.title().isEmpty());
    EXPECT_EQ(panel.type(), statusMessage::Type::WARNING);  // the type keeps its last value

    // Even a message without text opens the panel.
    StatusMessageData::fromCode(Code::NONE).show();
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(log.count("StatusMessage: Type: INVALID, Code: 0000(NONE)"), 1);
}
