#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace corv::config {

// INI-like key/value configuration of the processing engine. Filled before it is shared, then only
// read; every getter also records its key and default text in the optional registry (switched on by
// the entry register=1 of the section config), which copies of a Config share.
class Config {
public:
    using Section = std::map<std::string, std::string>;
    using Values = std::map<std::string, Section>;

    struct Registry {
        std::mutex mutex;
        Values defaults;
    };

    bool readFile(const std::string& path);
    // All or nothing: a text with one bad line changes nothing.
    bool parse(const std::string& text);
    bool set(const std::string& section, const std::string& key, const std::string& value);
    std::string toString() const;
    bool hasKey(const std::string& section, const std::string& key) const;

    void registerKey(const std::string& section, const std::string& key, const std::string& defaultText) const;

    std::string getString(const std::string& section, const std::string& key, const std::string& defaultValue) const;
    double getDouble(const std::string& section, const std::string& key, double defaultValue) const;
    // "yes" / "no" / "auto" or "automatic" (no value).
    std::optional<bool> getOptionalBool(const std::string& section, const std::string& key,
                                        std::optional<bool> defaultValue) const;
    // Stream reading for bool (only "0" and "1"), int, unsigned 64-bit, float and double.
    template <class T>
    T get(const std::string& section, const std::string& key, T defaultValue) const;
    // When the key is present, replaces `value` with the getter's answer (the current value as the
    // default) and answers true; otherwise registers the current value and answers false.
    template <class T>
    bool updateIfPresent(const std::string& section, const std::string& key, T& value) const;
    // The name the pipeline's settings readers call updateIfPresent by.
    template <class T>
    bool getIfPresent(const std::string& section, const std::string& key, T& value) const
    {
        return updateIfPresent(section, key, value);
    }

private:
    // The tests read the recorded defaults through their probe.
    friend struct ConfigRegistryProbe;
    Values registeredDefaults() const;
    // The recorded defaults in toString's format (empty while the registry is off).
    std::string registryToString() const;

    Values values_;
    std::shared_ptr<Registry> registry_;
};

} // namespace corv::config
