#pragma once

// Shared by the fuzz targets: a private scratch folder for readers that take a path, and the
// entry points libFuzzer (or the corpus replay program) calls.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace tillora::fuzz {

// One folder per process, emptied before every input (on a memory file system when there is one).
class Scratch {
public:
    static Scratch& instance()
    {
        static Scratch scratch;
        return scratch;
    }
    const std::filesystem::path& folder() const { return folder_; }

    // Empties the folder and writes the input under the given name; the file's path.
    std::filesystem::path write(std::string_view name, const std::uint8_t* data, std::size_t size)
    {
        reset();
        const std::filesystem::path path = folder_ / std::string(name);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return path;
    }
    void reset()
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    Scratch()
    {
        const char* shm = "/dev/shm";
        const std::filesystem::path base =
            ::access(shm, W_OK) == 0 ? std::filesystem::path(shm) : std::filesystem::temp_directory_path();
        std::string pattern = (base / "tillora-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        folder_ = pattern;
    }
    std::filesystem::path folder_;
};

// The first byte chooses among n variants of a target; the rest is the content.
struct Selected {
    unsigned variant = 0;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};
inline Selected select(const std::uint8_t* data, std::size_t size, unsigned variants)
{
    if (size == 0)
        return {0, data, 0};
    return {static_cast<unsigned>(data[0] % variants), data + 1, size - 1};
}

inline bool startsWith(const std::uint8_t* data, std::size_t size, std::string_view prefix)
{
    return size >= prefix.size() && std::string_view(reinterpret_cast<const char*>(data), prefix.size()) == prefix;
}

} // namespace tillora::fuzz
