/*
 * Changes the logger's shared console stream and level on construction and puts the saved level
 * back on destruction; queries search a copy of the text captured so far.
 */
#pragma once

#include "utils/Log.h"

#include <sstream>
#include <string>

// Sends log lines to a string for the life of the object, at the given threshold.
class LogCapture {
public:
    explicit LogCapture(int level = corv::log::Info) : m_previousLevel(corv::utils::logLevel())
    {
        corv::utils::logToConsole();
        corv::utils::setLogConsoleStream(&m_stream);
        corv::utils::setLogLevel(level);
    }
    ~LogCapture()
    {
        // The logger was handed a pointer to m_stream, so it is replaced before that member is
        // destroyed.
        corv::utils::setLogConsoleStream(nullptr);
        corv::utils::setLogLevel(m_previousLevel);
    }
    std::string text() const { return m_stream.str(); }
    bool contains(const std::string& part) const { return text().find(part) != std::string::npos; }
    int count(const std::string& part) const
    {
        const std::string all = text();
        int n = 0;
        // Resumes after the whole match, so overlaps count once: "aa" in "aaa" gives 1.
        for (std::size_t at = all.find(part); at != std::string::npos; at = all.find(part, at + part.size()))
            ++n;
        return n;
    }

private:
    int m_previousLevel;
    std::ostringstream m_stream;
};
