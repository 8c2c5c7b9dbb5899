#include "services/ProjectTraces.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using application::services::projectTracesInLogs;

namespace {

void writeLog(const QString& path, const QByteArray& text, int minutesAgo)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    // Set once the bytes are written: the close would stamp the file with now.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo), QFileDevice::FileModificationTime));
}

QByteArray text(const QUuid& id) { return id.toString(QUuid::WithoutBraces).toLatin1(); }

} // namespace

// A project's logs (the current one and its rolled files) name the project as it was last opened
// and the layers added to it; other files of the log folder tell nothing.
TEST(ProjectTraces, NameAndLayersComeFromTheProjectsOwnLogs)
{
    QTemporaryDir logs;
    ASSERT_TRUE(logs.isValid());
    const QUuid id = QUuid::createUuid(), ortho = QUuid::createUuid(), surface = QUuid::createUuid(),
                older = QUuid::createUuid(), noise = QUuid::createUuid();
    const QByteArray stem = logs.path().toLocal8Bit() + "/" + text(id) + "_logfile";
    writeLog(stem + ".log",
             "2027-01-01 10:00:00 NOTICE LoggingService.cpp:180 Project: North field (2) (" + text(id) + ") \n"
             "2027-01-01 10:00:01 NOTICE Project.cpp:552 Project " + text(id) + ": layer " + text(ortho) + " added\n"
             "2027-01-01 10:00:02 NOTICE resultsIO.cpp:84 Writing orthomosaic ovr1 at /x/Data/img_" + text(surface) + ".tif.ovr1\n"
             "2027-01-01 10:00:03 NOTICE Something about layer settings\n",
             1);
    writeLog(stem + ".1.log",
             "2027-01-01 09:00:00 NOTICE LoggingService.cpp:180 Project: Unnamed project 4 (" + text(id) + ") \n"
             "2027-01-01 09:00:01 NOTICE Project.cpp:552 Project " + text(id) + ": layer " + text(older) + " added\n",
             60);
    writeLog(logs.filePath("Tillora_logfile.log").toLocal8Bit(), "layer " + text(noise) + " added\n", 0);
    writeLog(logs.filePath("notes.log").toLocal8Bit(), "layer " + text(noise) + " added\n", 0);

    const auto traces = projectTracesInLogs(logs.path());
    ASSERT_EQ(traces.size(), 1);
    EXPECT_EQ(traces[0].id, id);
    EXPECT_EQ(traces[0].name, "North field (2)") << "the newest log's name, parentheses and all";
    EXPECT_EQ(traces[0].layers, QList<QUuid>({ortho, surface, older}));
    EXPECT_TRUE(projectTracesInLogs(QString()).isEmpty());
}
