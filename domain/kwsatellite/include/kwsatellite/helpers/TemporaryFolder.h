#pragma once

#include <QString>

#include <optional>

namespace kwsatellite::helpers {

// Where a satellite object writes its files: the satellite service's temporary folder, unless a
// folder was set for it. A folder set empty stands for none (the writes then fail).
class TemporaryFolder {
public:
    void set(const QString& folder) { m_folder = folder; }
    // The folder followed by "/", or empty (logged) when there is none.
    QString path() const;

private:
    std::optional<QString> m_folder;
};

} // namespace kwsatellite::helpers
