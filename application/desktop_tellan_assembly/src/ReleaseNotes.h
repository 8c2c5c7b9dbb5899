#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The kind of a release-note item; the notes of a release list them in this order.
enum class ReleaseNoteTag { New, Change, Fix };

struct ReleaseNoteItem {
    ReleaseNoteTag tag = ReleaseNoteTag::New;
    QString sentence;
    // Devices the sentence introduces (it then ends with a colon); one line each.
    QStringList devices;
};

struct Release {
    QString version;
    QList<ReleaseNoteItem> items;
};

// The release notes as the release-notes dialog shows them: per release the line
// "Changes in release <version>:" and a list of "[Tag] sentence" items, releases in the given
// order, items ordered by tag ([New], [Change], [Fix]) and otherwise as given.
QString releaseNotesHtml(const QList<Release>& releases);
