#pragma once

#include "utils/Log.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace corv::utils {

// The log's file sink: appends lines to directory + stem + extension and, once that file has reached
// maxBytes, shifts the rolled files stem.0 ... stem.(maxFiles-1) one number up (dropping the oldest)
// and starts a fresh file. Called only under the log's sink mutex, so it never logs itself.
class RotatingLogFile : public LogFileSink {
public:
    RotatingLogFile(std::string directory, const std::string& fileName, std::int64_t maxBytes, int maxFiles);
    ~RotatingLogFile() override;

    // Appends and flushes; the line is dropped when the file cannot be opened (retried next time).
    void write(const std::string& text) override;

private:
    // The sink's tests read the rolled names.
    friend struct RotatingLogFileProbe;

    // Rolled file index: directory + stem + "." + index + extension.
    std::string rolledFileName(int index) const;
    bool needsRotation() const;
    void prepareForWrite();
    // True when the current file was moved to rolled file 0.
    bool rotate();
    void open(bool truncate);

    std::string directory_;
    std::string stem_;
    std::string extension_;
    std::string fileName_;
    std::string path_;
    std::int64_t maxBytes_;
    int maxFiles_;
    std::ofstream stream_;
};

// Makes a new RotatingLogFile the only log destination (the console is dropped).
void logToRotatingFile(const std::string& directory, const std::string& fileName, std::int64_t maxBytes,
                       int maxFiles);

} // namespace corv::utils
