#pragma once

// File helpers of the benchmarks that write large inputs: sizes from the environment and
// incompressible content.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>

namespace tillora::bench {

// The size in bytes named in megabytes by `name`, or `fallback` megabytes.
inline qint64 megabytesFromEnv(const char* name, qint64 fallback)
{
    const char* value = std::getenv(name);
    const qint64 parsed = value ? std::atoll(value) : 0;
    return (parsed > 0 ? parsed : fallback) * 1024 * 1024;
}

// Incompressible content, so that no file gains from compression.
inline void writeRandomFile(const QString& path, qint64 bytes, std::uint32_t seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    std::mt19937 random(seed);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 written = 0; written < bytes;) {
        auto* words = reinterpret_cast<std::uint32_t*>(block.data());
        for (int i = 0; i < block.size() / 4; ++i)
            words[i] = random();
        const qint64 n = std::min<qint64>(block.size(), bytes - written);
        file.write(block.constData(), n);
        written += n;
    }
}

}  // namespace tillora::bench
