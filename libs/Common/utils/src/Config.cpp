/*
 * Keeps configuration entries as text under section and key, fills them from INI-style text and
 * converts them when they are read. parse gathers a whole text in a temporary map and then passes
 * the entries to set, so a malformed line leaves the stored values as they were. The getters fall
 * back to the caller's default when an entry is missing or cannot be converted. Once "register" in
 * section "config" has been set to 1, lookups also record their defaults in a mutex-guarded
 * registry, which can be listed separately from the values.
 */
#include "utils/Config.h"

#include "utils/Log.h"
#include "utils/Numbers.h"
#include "utils/Strings.h"

#include "sys/file/FileSystem.h"

#include <cmath>
#include <iomanip>
#include <iterator>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace corv::config {
namespace {

std::string fixedSix(double value) { return utils::classicFixed(value, 6); }

template <class T>
std::string defaultText(T value)
{
    if constexpr (std::is_floating_point_v<T>) {
        return fixedSix(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        // These are the spellings get<bool> can read back: stream extraction without boolalpha
        // takes 0 and 1, not true or false.
        return value ? "1" : "0";
    } else {
        return std::to_string(value);
    }
}

template <class T>
std::string streamed(const T& value)
{
    std::ostringstream text;
    // Keeps a global locale from adding digit grouping or a decimal comma.
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

// Shared by the stored values and the registry. An empty key is refused, an empty section name is
// accepted, and a repeated key overwrites the earlier value.
bool storeValue(const std::string& section, const std::string& key, const std::string& value, Config::Values& map)
{
    if (key.empty()) {
        CORV_LOG(corv::log::Error) << "Cannot create empty key on section [" << section << "] with value " << value;
        return false;
    }
    map[section][key] = value;
    return true;
}

void dump(const Config::Values& values, std::ostream& out)
{
    for (const auto& [section, keys] : values) {
        out << "[" << section << "]\n";
        for (const auto& [key, value] : keys) out << "  " << key << " = " << value << "\n";
    }
}

} // namespace

bool Config::readFile(const std::string& path)
{
    CORV_LOG(corv::log::Info) << "Reading configuration from file " << path;
    std::string content;
    try {
        auto in = kwarel::sys::file::openInputStream(kwarel::sys::file::toPath(path), std::ios::binary);
        // Thrown so that a failed open ends in the same log message and false result as an
        // exception from the conversion or the stream.
        if (!in.is_open()) throw std::runtime_error("Cannot open file");
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) throw std::runtime_error("Cannot read file");
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Couldn't read file " << path << " [" << e.what() << "]";
        return false;
    }
    return parse(content);
}

bool Config::parse(const std::string& text)
{
    // Filled first, so that the early returns below happen before values_ or the registry is
    // touched.
    Values parsed;
    std::string section;
    std::size_t start = 0;
    // The bound includes size() so that a last line without a newline and an empty text are
    // handled too. For "a=1\n" the second pass starts at 4, finds an empty line, and moves start
    // to 5, which ends the loop.
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Comments are cut before anything is split and there is no quoting, so a value cannot
        // contain # or ;. The line "a = x;y" stores x.
        const auto comment = line.find_first_of("#;");
        if (comment != std::string::npos) line.erase(comment);
        line = utils::trim(line, " \t\r");
        if (line.empty()) continue;
        // Different first and last characters mean at least two of them, so size() - 2 below
        // cannot wrap around.
        if (line.front() == '[' && line.back() == ']') {
            section = utils::trim(std::string_view(line).substr(1, line.size() - 2), " \t");
            // Creates the section even if no entry follows. Entries that come before the first
            // header belong to the section with the empty name.
            parsed[section];
            continue;
        }
        // The first = or : separates, and later ones stay in the value: "path = a:b" gives key
        // "path" and value "a:b".
        const auto separator = line.find_first_of("=:");
        if (separator == std::string::npos) {
            CORV_LOG(corv::log::Error) << "No separator found for key [" << line << "] in section [" << section << "]";
            return false;
        }
        const std::string key = utils::trim(std::string_view(line).substr(0, separator), " \t");
        const std::string value = utils::trim(std::string_view(line).substr(separator + 1), " \t");
        if (!storeValue(section, key, value, parsed)) return false;
    }
    for (const auto& [name, keys] : parsed) {
        values_[name];  // a header without entries still names its section
        // Goes through set, not straight into the map, so that a registry switch in the text takes
        // effect.
        for (const auto& [key, value] : keys) set(name, key, value);
    }
    CORV_LOG(corv::log::Debug) << "config after adding some values:\n" << toString();
    return true;
}

bool Config::set(const std::string& section, const std::string& key, const std::string& value)
{
    if (!storeValue(section, key, value, values_)) return false;
    // An existing registry is kept with its recorded defaults when the switch is set again, and
    // other values do not remove it.
    if (section == "config" && key == "register" && value == "1" && !registry_) {
        registry_ = std::make_shared<Registry>();
    }
    return true;
}

std::string Config::toString() const
{
    std::ostringstream out;
    dump(values_, out);
    return out.str();
}

bool Config::hasKey(const std::string& section, const std::string& key) const
{
    const auto found = values_.find(section);
    return found != values_.end() && found->second.count(key) > 0;
}

// Const because it changes the registry behind the pointer, not the values, which lets the const
// getters call it. The mutex covers getters running at the same time. For a key asked for with
// different defaults, the last one recorded stays.
void Config::registerKey(const std::string& section, const std::string& key, const std::string& defaultText) const
{
    if (!registry_) return;
    std::lock_guard lock(registry_->mutex);
    storeValue(section, key, defaultText, registry_->defaults);
}

// Returns a copy made under the lock, so the caller can walk through it while other threads go on
// registering. Without a registry the result is empty.
Config::Values Config::registeredDefaults() const
{
    if (!registry_) return {};
    std::lock_guard lock(registry_->mutex);
    return registry_->defaults;
}

std::string Config::registryToString() const
{
    std::ostringstream out;
    dump(registeredDefaults(), out);
    return out.str();
}

std::string Config::getString(const std::string& section, const std::string& key, const std::string& defaultValue) const
{
    // Recorded before the lookup, so the registry also lists keys that do have a configured value.
    registerKey(section, key, defaultValue);
    const auto found = values_.find(section);
    if (found == values_.end()) return defaultValue;
    const auto value = found->second.find(key);
    return value == found->second.end() ? defaultValue : value->second;
}

double Config::getDouble(const std::string& section, const std::string& key, double defaultValue) const
{
    registerKey(section, key, "");
    std::string value;
    if (const auto found = values_.find(section); found != values_.end()) {
        if (const auto entry = found->second.find(key); entry != found->second.end()) value = entry->second;
    }
    // Replaces the empty text recorded above, leaving the numeric default in the registry.
    registerKey(section, key, fixedSix(defaultValue));
    if (value.empty()) return defaultValue;
    // NaN is the sign of a failed conversion here, so a value that parses to NaN also ends in the
    // default.
    const double parsed = utils::parseDouble(value);
    if (!std::isnan(parsed)) return parsed;
    CORV_LOG(corv::log::Warning) << "Cannot convert section:[" << section << "], key:[" << key << "], value:["
                                 << value << "] into a double. Default [" << defaultValue << "] used instead";
    return defaultValue;
}

std::optional<bool> Config::getOptionalBool(const std::string& section, const std::string& key,
                                            std::optional<bool> defaultValue) const
{
    const std::string text = !defaultValue ? "auto" : (*defaultValue ? "yes" : "no");
    registerKey(section, key, text);
    // Starting from the default's own spelling lets a missing entry pass through the same
    // comparisons and come out as the default. An entry that is present but empty matches none of
    // them and is warned about.
    std::string value = text;
    if (const auto found = values_.find(section); found != values_.end()) {
        if (const auto entry = found->second.find(key); entry != found->second.end()) value = entry->second;
    }
    if (value == "yes") return true;
    if (value == "no") return false;
    if (value == "auto" || value == "automatic") return std::nullopt;
    CORV_LOG(corv::log::Warning) << value << " for " << section << "/" << key << " is none of yes, no, auto.";
    return defaultValue;
}

template <class T>
T Config::get(const std::string& section, const std::string& key, T defaultValue) const
{
    const std::string value = getString(section, key, "");
    // Has to follow getString, which has just recorded an empty text as the default for this key.
    registerKey(section, key, defaultText(defaultValue));
    if (value.empty()) return defaultValue;
    std::istringstream in(value);
    in.imbue(std::locale::classic());
    T parsed{};
    in >> parsed;
    // Set when no number could be read or when it does not fit T: "abc" and "99999999999" both
    // make get<int> return the default.
    if (in.fail()) {
        CORV_LOG(corv::log::Warning) << "Cannot convert section:[" << section << "], key:[" << key << "], value:["
                                     << value << "] into an int. Default [" << streamed(defaultValue)
                                     << "] used instead.";
        return defaultValue;
    }
    return parsed;
}

// The result tells whether the key exists, not whether its text was usable. An unreadable number
// leaves value unchanged, since value itself is passed as the default, and still returns true.
template <class T>
bool Config::updateIfPresent(const std::string& section, const std::string& key, T& value) const
{
    if (hasKey(section, key)) {
        if constexpr (std::is_same_v<T, double>) {
            value = getDouble(section, key, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = getString(section, key, value);
        } else {
            value = get<T>(section, key, value);
        }
        return true;
    }
    // A missing key leaves value alone but records it as the default, so the registry learns about
    // the key on this path too.
    if constexpr (std::is_same_v<T, std::string>) {
        registerKey(section, key, value);
    } else {
        registerKey(section, key, defaultText(value));
    }
    return false;
}

// The template bodies are visible only here, so other source files can link just the types
// instantiated below. A new type needs its own line.
template bool Config::get<bool>(const std::string&, const std::string&, bool) const;
template int Config::get<int>(const std::string&, const std::string&, int) const;
template unsigned long Config::get<unsigned long>(const std::string&, const std::string&, unsigned long) const;
template unsigned long long Config::get<unsigned long long>(const std::string&, const std::string&,
                                                            unsigned long long) const;
template float Config::get<float>(const std::string&, const std::string&, float) const;
template double Config::get<double>(const std::string&, const std::string&, double) const;

template bool Config::updateIfPresent<float>(const std::string&, const std::string&, float&) const;
template bool Config::updateIfPresent<double>(const std::string&, const std::string&, double&) const;
template bool Config::updateIfPresent<std::string>(const std::string&, const std::string&, std::string&) const;
template bool Config::updateIfPresent<unsigned long>(const std::string&, const std::string&, unsigned long&) const;
template bool Config::updateIfPresent<unsigned long long>(const std::string&, const std::string&,
                                                          unsigned long long&) const;

} // namespace corv::config
