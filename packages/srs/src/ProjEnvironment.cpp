/*
 * Keeps the process-wide PROJ search configuration and gives each thread its own context, database
 * context and authority factory built from it. The setters change the configuration under a mutex
 * and raise a generation counter. The thread functions compare that counter with the number stored
 * beside each cached object and rebuild what is older. Rebuilding runs in dependency order, from
 * context to database to factory, so a change of paths reaches a thread at its next call here and
 * not before.
 */
#include "srs/ProjEnvironment.h"

#include "ProjEnvironmentInternal.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace kwarel::srs {

namespace fs = std::filesystem;
using osgeo::proj::io::AuthorityFactory;
using osgeo::proj::io::AuthorityFactoryNNPtr;
using osgeo::proj::io::DatabaseContext;
using osgeo::proj::io::DatabaseContextNNPtr;

// ---------------------------------------------------------------- ProjContext

ProjContext::ProjContext(const ProjContext& other)
    : ctx_(other.ctx_ ? proj_context_clone(other.ctx_) : nullptr) {}

// Ownership moves over; clearing the source keeps its destructor from destroying the same context.
ProjContext::ProjContext(ProjContext&& other) noexcept : ctx_(other.ctx_) { other.ctx_ = nullptr; }

// The clone is made before reset destroys the old context. A null source simply leaves this object
// empty.
ProjContext& ProjContext::operator=(const ProjContext& other) {
    if (this != &other)
        reset(other.ctx_ ? proj_context_clone(other.ctx_) : nullptr);
    return *this;
}

ProjContext& ProjContext::operator=(ProjContext&& other) noexcept {
    if (this != &other) {
        reset(other.ctx_);
        other.ctx_ = nullptr;
    }
    return *this;
}

ProjContext::~ProjContext() { reset(); }

// Destroys the held context and takes ownership of `owned`, which must therefore not be the
// context already held. The assignments ensure this with their self-checks.
void ProjContext::reset(PJ_CONTEXT* owned) noexcept {
    if (ctx_)
        proj_context_destroy(ctx_);
    ctx_ = owned;
}

// ------------------------------------------------------- search configuration

namespace {

// Text standing for "no proj.db located"; names no file.
constexpr const char* kProjDatabaseNotSet = "__proj_db_not_set__";

// The mutex guards the paths. The generation is atomic so that threads can check it on every call
// without taking the lock.
struct SearchConfiguration {
    std::mutex mutex;
    std::vector<fs::path> folders;
    fs::path databasePath{kProjDatabaseNotSet};
    std::optional<fs::path> customGeoidFolder;
    std::atomic<std::uint64_t> generation{0};
};

// A function-local static, so it is constructed on first use even when another static initialiser
// calls in early.
SearchConfiguration& configuration() {
    static SearchConfiguration instance;
    return instance;
}

// Set up during static initialisation so that the sentinel is in place before main.
[[maybe_unused]] const bool kConfigurationReady = (configuration(), true);

} // namespace

void setProjSearchPaths(const std::vector<fs::path>& folders) {
    auto& config = configuration();
    std::lock_guard lock(config.mutex);
    if (folders == config.folders)
        return;
    // Scan first, commit after: a scan that throws after the reset would leave the kept folders
    // without their database, and setting those folders again is a no-op, so every CRS operation
    // of the process would fail for good.
    fs::path databasePath{kProjDatabaseNotSet};
    // The loop does not stop at a hit, so the last folder that holds a proj.db supplies the
    // database. With none, the placeholder text remains.
    for (const auto& folder : folders) {
        const fs::path candidate = folder / "proj.db";
        if (fs::exists(candidate)) // throws on failures other than "not found"
            databasePath = candidate;
    }
    config.databasePath = std::move(databasePath);
    config.folders = folders;
    // Raised only after a real change. Setting the same folders again returns early and spares the
    // threads a rebuild.
    config.generation.fetch_add(1);
}

void setProjSearchPaths(const std::vector<std::string>& utf8Folders) {
    std::vector<fs::path> folders;
    folders.reserve(utf8Folders.size());
    for (const auto& text : utf8Folders)
        folders.emplace_back(fs::path(text));
    setProjSearchPaths(folders);
}

void setSearchPaths(const std::vector<fs::path>& folders) { setProjSearchPaths(folders); }

std::vector<fs::path> projSearchPaths() {
    auto& config = configuration();
    std::lock_guard lock(config.mutex);
    return config.folders;
}

fs::path projDatabasePath() {
    auto& config = configuration();
    std::lock_guard lock(config.mutex);
    return config.databasePath;
}

// A custom geoid folder extends the context's search paths but is never scanned for a proj.db.
// Passing nullopt removes it.
void setCustomGeoidDirectory(const std::optional<fs::path>& folder) {
    auto& config = configuration();
    std::lock_guard lock(config.mutex);
    // The presence test comes first: once both sides are known to agree on it, a set `folder`
    // implies a set stored value, so the dereference is valid.
    const bool differs = folder.has_value() != config.customGeoidFolder.has_value() ||
                         (folder && *folder != *config.customGeoidFolder);
    if (!differs)
        return;
    // Raising the counter before the assignment is harmless, because a thread that sees the new
    // number must still wait for the mutex in contextSearchPaths.
    config.generation.fetch_add(1);
    config.customGeoidFolder = folder;
}

std::optional<fs::path> customGeoidDirectory() {
    auto& config = configuration();
    std::lock_guard lock(config.mutex);
    return config.customGeoidFolder;
}

// The custom geoid folder goes last, so the regular folders take precedence for a file present in
// both.
std::vector<fs::path> contextSearchPaths() {
    auto& config = configuration();
    std::lock_guard lock(config.mutex);
    auto paths = config.folders;
    if (config.customGeoidFolder)
        paths.push_back(*config.customGeoidFolder);
    return paths;
}

std::uint64_t searchPathsGeneration() { return configuration().generation.load(); }

// ------------------------------------------------------------ thread objects

PJ_CONTEXT* newProjContext() {
    const auto paths = contextSearchPaths();
    std::vector<std::string> texts;
    // All texts are stored before any pointer is taken, since growth of the vector could move the
    // strings and invalidate their c_str() pointers.
    texts.reserve(paths.size());
    for (const auto& path : paths)
        texts.push_back(path.string()); // native paths are UTF-8 here
    std::vector<const char*> pointers;
    pointers.reserve(texts.size());
    for (const auto& text : texts)
        pointers.push_back(text.c_str());
    PJ_CONTEXT* ctx = proj_context_create();
    proj_context_set_search_paths(ctx, static_cast<int>(pointers.size()),
                                  pointers.empty() ? nullptr : pointers.data());
    return ctx;
}

// If no proj.db was located, the placeholder is passed as the path and PROJ throws when it tries
// to open it.
DatabaseContextNNPtr openDatabaseContext(PJ_CONTEXT* ctx) {
    return DatabaseContext::create(projDatabasePath().string(), {}, ctx);
}

AuthorityFactoryNNPtr createAuthorityFactory(const DatabaseContextNNPtr& database) {
    return AuthorityFactory::create(database, std::string());
}

namespace {

// A database context keeps a raw pointer to the PROJ context it was opened with. Every handed-out
// database context (and every factory built on it) therefore also owns that PROJ context, so a
// rebuild of the thread's context never leaves a database context pointing at a destroyed one.
struct ContextBox {
    explicit ContextBox(PJ_CONTEXT* c) : ctx(c) {}
    ~ContextBox() { proj_context_destroy(ctx); }
    ContextBox(const ContextBox&) = delete;
    ContextBox& operator=(const ContextBox&) = delete;
    PJ_CONTEXT* ctx;
};

struct DatabaseBox {
    std::shared_ptr<ContextBox> context; // declared first: released last
    std::shared_ptr<DatabaseContext> database;
};

// Each object has its own generation because callers may ask for only one of them: threadContext
// can renew the context while database and factory stay old until they are requested.
struct ThreadSlots {
    std::shared_ptr<ContextBox> context;
    std::uint64_t contextGeneration = 0;
    std::shared_ptr<DatabaseContext> database;
    std::uint64_t databaseGeneration = 0;
    std::shared_ptr<AuthorityFactory> factory;
    std::uint64_t factoryGeneration = 0;

    // Releases dependants before what they are built on.
    ~ThreadSlots() {
        factory.reset();
        database.reset();
        context.reset();
    }
};

ThreadSlots& slots() {
    thread_local ThreadSlots instance;
    return instance;
}

// The generation is read before the paths. If a change slips in between, the context already has
// the new paths but the old number, which costs one extra rebuild and never leaves it stale.
void refreshContext(ThreadSlots& s, std::uint64_t generation) {
    if (!s.context || s.contextGeneration < generation)
        s.context = std::make_shared<ContextBox>(newProjContext());
    s.contextGeneration = generation;
}

// If opening throws, the stored generation stays old, so the next call tries again.
void refreshDatabase(ThreadSlots& s, std::uint64_t generation) {
    if (!s.database || s.databaseGeneration < generation) {
        refreshContext(s, generation);
        auto box = std::make_shared<DatabaseBox>();
        box->context = s.context;
        box->database = openDatabaseContext(s.context->ctx).as_nullable();
        // The aliasing constructor makes the pointer address the database while owning the whole
        // box. Whoever holds the database thus keeps its PROJ context alive too.
        s.database = std::shared_ptr<DatabaseContext>(box, box->database.get());
    }
    s.databaseGeneration = generation;
}

} // namespace

// The pointer is borrowed. After a change of search paths, a later call on this thread can destroy
// the context, so it should be fetched anew rather than stored.
PJ_CONTEXT* threadContext() {
    auto& s = slots();
    refreshContext(s, searchPathsGeneration());
    return s.context->ctx;
}

DatabaseContextNNPtr threadDatabaseContext() {
    auto& s = slots();
    refreshDatabase(s, searchPathsGeneration());
    return NN_NO_CHECK(s.database);
}

// The generation is read once and handed down, so that factory and database are stamped with the
// same number.
AuthorityFactoryNNPtr threadAuthorityFactory() {
    auto& s = slots();
    const auto generation = searchPathsGeneration();
    if (!s.factory || s.factoryGeneration < generation) {
        refreshDatabase(s, generation);
        s.factory = createAuthorityFactory(NN_NO_CHECK(s.database)).as_nullable();
    }
    s.factoryGeneration = generation;
    return NN_NO_CHECK(s.factory);
}

} // namespace kwarel::srs
