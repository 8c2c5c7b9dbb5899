#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <deque>
#include <string>

// Unsent analytics records in small rotating files per user in the log folder (at most two
// files of about 20000 bytes each). Free operations under one mutex; any thread may call.
namespace MixpanelEventsStorage {

void setBaseName(const std::string& name);
// "<base>.mxp.txt", or "mxp.txt" without a base name.
std::string fileName();
// Appends one fragment: the single events under one new key, each bulk under its own.
void saveEvents(const std::deque<QJsonObject>& events, const std::deque<QJsonArray>& bulks, const std::string& folder);
// Reads the first file with content (the older file first), empties it and returns its arrays;
// deletes the listed files when none has content.
std::deque<QJsonArray> loadEvents(const QString& folder);

} // namespace MixpanelEventsStorage
