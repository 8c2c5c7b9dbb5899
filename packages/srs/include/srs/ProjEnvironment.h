#pragma once

#include <proj.h>
#include <proj/io.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kwarel::srs {

// Owning handle of one PROJ context. Copies clone the context (proj_context_clone).
class ProjContext {
public:
    ProjContext() noexcept = default;
    explicit ProjContext(PJ_CONTEXT* owned) noexcept : ctx_(owned) {}
    ProjContext(const ProjContext& other);
    ProjContext(ProjContext&& other) noexcept;
    ProjContext& operator=(const ProjContext& other);
    ProjContext& operator=(ProjContext&& other) noexcept;
    ~ProjContext();

    PJ_CONTEXT* get() const noexcept { return ctx_; }
    explicit operator bool() const noexcept { return ctx_ != nullptr; }
    // Destroys a held context; takes ownership of `owned` (may be null).
    void reset(PJ_CONTEXT* owned = nullptr) noexcept;

private:
    PJ_CONTEXT* ctx_ = nullptr;
};

// Search configuration, one per process. Changing it makes every thread rebuild its PROJ
// objects at its next use. The last folder holding a "proj.db" provides the database.
void setProjSearchPaths(const std::vector<std::filesystem::path>& folders);
void setProjSearchPaths(const std::vector<std::string>& utf8Folders);
// Same as setProjSearchPaths (the name the application shell uses).
void setSearchPaths(const std::vector<std::filesystem::path>& folders);
std::vector<std::filesystem::path> projSearchPaths();
std::filesystem::path projDatabasePath();

// Folder of user geoid descriptions and their grids; appended to the context search paths.
void setCustomGeoidDirectory(const std::optional<std::filesystem::path>& folder);
std::optional<std::filesystem::path> customGeoidDirectory();

// The search folders followed by the custom geoid folder when set.
std::vector<std::filesystem::path> contextSearchPaths();
std::uint64_t searchPathsGeneration();

// The calling thread's PROJ objects, rebuilt first when the configuration changed since they
// were made. Never hand them to another thread; never destroy the context.
PJ_CONTEXT* threadContext();
osgeo::proj::io::DatabaseContextNNPtr threadDatabaseContext();
osgeo::proj::io::AuthorityFactoryNNPtr threadAuthorityFactory();

} // namespace kwarel::srs
