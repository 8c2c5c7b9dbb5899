/*
 * Renders release data into one HTML string. For each release, releaseNotesHtml sorts a copy of
 * the items and writes a heading and a list, with itemHtml making each entry and tagText its
 * label.
 */
#include "ReleaseNotes.h"

#include <algorithm>

namespace {

QString tagText(ReleaseNoteTag tag)
{
    switch (tag) {
    case ReleaseNoteTag::New: return QStringLiteral("[New]");
    case ReleaseNoteTag::Change: return QStringLiteral("[Change]");
    case ReleaseNoteTag::Fix: return QStringLiteral("[Fix]");
    }
    return {};
}

QString itemHtml(const ReleaseNoteItem& item)
{
    QString text = QStringLiteral("<li>") + tagText(item.tag) + QLatin1Char(' ') + item.sentence;
    // Devices A and B append "<br>- A.<br>- B." inside the same list entry; without devices no
    // break is added.
    if (!item.devices.isEmpty()) {
        QStringList lines;
        for (const QString& device : item.devices)
            lines << QStringLiteral("- ") + device + QLatin1Char('.');
        text += QStringLiteral("<br>") + lines.join(QStringLiteral("<br>"));
    }
    return text + QStringLiteral("</li>");
}

} // namespace

QString releaseNotesHtml(const QList<Release>& releases)
{
    QString html;
    for (const Release& release : releases) {
        QList<ReleaseNoteItem> items = release.items;
        // The comparison uses the declaration order of ReleaseNoteTag, so reordering the
        // enumerators reorders the notes; stability keeps equal tags as given.
        std::stable_sort(items.begin(), items.end(),
                         [](const ReleaseNoteItem& a, const ReleaseNoteItem& b) { return a.tag < b.tag; });
        html += QStringLiteral("Changes in release ") + release.version + QStringLiteral(":<ul>");
        for (const ReleaseNoteItem& item : items)
            html += itemHtml(item);
        html += QStringLiteral("</ul>");
    }
    return html;
}
