#include "XmpSimpleDecoder.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace kwarel::ioimage::metadata {
namespace {

using Node = rapidxml::xml_node<>;
using Attribute = rapidxml::xml_attribute<>;

std::string_view nameOf(const rapidxml::xml_base<>* item) { return {item->name(), item->name_size()}; }
std::string_view valueOf(const rapidxml::xml_base<>* item) { return {item->value(), item->value_size()}; }

constexpr std::string_view kRdf = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
constexpr std::string_view kXml = "http://www.w3.org/XML/1998/namespace";

// Thrown inside the decoder when the packet is not of the simple kind.
struct NotSimple {};

// The URI that the prefix of a qualified name stands for at `node` (declarations of the node and
// its ancestors), and the local part of the name.
std::pair<std::string_view, std::string_view> resolve(const Node* node, std::string_view qualified)
{
    const size_t colon = qualified.find(':');
    if (colon == std::string_view::npos) throw NotSimple{};
    const std::string_view prefix = qualified.substr(0, colon);
    if (prefix == "xml") return {kXml, qualified.substr(colon + 1)};
    for (const Node* at = node; at; at = at->parent()) {
        for (const Attribute* attribute = at->first_attribute(); attribute; attribute = attribute->next_attribute()) {
            const auto name = nameOf(attribute);
            if (name.size() == prefix.size() + 6 && name.starts_with("xmlns:") && name.substr(6) == prefix)
                return {valueOf(attribute), qualified.substr(colon + 1)};
        }
    }
    throw NotSimple{};
}

bool isDeclaration(std::string_view name) { return name == "xmlns" || name.starts_with("xmlns:"); }

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// True for an element; text between elements must be blank.
bool elementAmongBlanks(const Node* node)
{
    if (node->type() == rapidxml::node_element) return true;
    if ((node->type() == rapidxml::node_data || node->type() == rapidxml::node_cdata) && !isBlank(valueOf(node)))
        throw NotSimple{};
    return false;
}

// The only element child of `node` (text around it must be blank); null when there is none.
const Node* onlyElement(const Node* node)
{
    const Node* found = nullptr;
    for (const Node* child = node->first_node(); child; child = child->next_sibling()) {
        if (!elementAmongBlanks(child)) continue;
        if (found) throw NotSimple{};
        found = child;
    }
    return found;
}

// Text content of an element without element children.
std::string textOf(const Node* node)
{
    std::string text;
    for (const Node* child = node->first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_element) throw NotSimple{};
        if (child->type() == rapidxml::node_data || child->type() == rapidxml::node_cdata)
            text.append(valueOf(child));
    }
    return text;
}

struct Property {
    std::string uri;
    std::string key;
    std::unique_ptr<Exiv2::Value> value;
};

class Decoder {
public:
    void description(const Node* node)
    {
        for (const Attribute* attribute = node->first_attribute(); attribute; attribute = attribute->next_attribute()) {
            const auto name = nameOf(attribute);
            if (isDeclaration(name)) continue;
            const auto [uri, local] = resolve(node, name);
            if (uri == kRdf) {
                if (local == "about") continue;
                throw NotSimple{};  // rdf:ID, rdf:nodeID, ...
            }
            if (uri == kXml) throw NotSimple{};
            add(uri, local, std::make_unique<Exiv2::XmpTextValue>(std::string(valueOf(attribute))));
        }
        for (const Node* child = node->first_node(); child; child = child->next_sibling())
            if (elementAmongBlanks(child)) property(child);
    }

    std::vector<Property> properties;

private:
    void property(const Node* node)
    {
        for (const Attribute* attribute = node->first_attribute(); attribute; attribute = attribute->next_attribute())
            if (!isDeclaration(nameOf(attribute))) throw NotSimple{};  // qualifiers, resources, parse types
        const auto [uri, local] = resolve(node, nameOf(node));
        if (uri == kRdf || uri == kXml) throw NotSimple{};
        const Node* inner = nullptr;
        for (const Node* child = node->first_node(); child; child = child->next_sibling())
            if (child->type() == rapidxml::node_element) inner = child;
        if (!inner) {
            add(uri, local, std::make_unique<Exiv2::XmpTextValue>(textOf(node)));
            return;
        }
        inner = onlyElement(node);
        for (const Attribute* attribute = inner->first_attribute(); attribute; attribute = attribute->next_attribute())
            if (!isDeclaration(nameOf(attribute))) throw NotSimple{};
        const auto [containerUri, container] = resolve(inner, nameOf(inner));
        if (containerUri != kRdf) throw NotSimple{};
        Exiv2::TypeId type = Exiv2::xmpSeq;
        if (container == "Bag")
            type = Exiv2::xmpBag;
        else if (container == "Alt")
            type = Exiv2::xmpAlt;
        else if (container != "Seq")
            throw NotSimple{};
        add(uri, local, items(inner, type));
    }

    std::unique_ptr<Exiv2::Value> items(const Node* container, Exiv2::TypeId type)
    {
        std::vector<std::pair<std::string, std::string>> entries;  // language, text
        size_t withLanguage = 0;
        for (const Node* item = container->first_node(); item; item = item->next_sibling()) {
            if (!elementAmongBlanks(item)) continue;
            const auto [uri, local] = resolve(item, nameOf(item));
            if (uri != kRdf || local != "li") throw NotSimple{};
            std::string language;
            for (const Attribute* attribute = item->first_attribute(); attribute;
                 attribute = attribute->next_attribute()) {
                const auto name = nameOf(attribute);
                if (isDeclaration(name)) continue;
                const auto [attributeUri, attributeLocal] = resolve(item, name);
                if (attributeUri != kXml || attributeLocal != "lang") throw NotSimple{};
                language = valueOf(attribute);
                ++withLanguage;
            }
            entries.emplace_back(std::move(language), textOf(item));
        }
        if (withLanguage > 0) {
            // Language alternatives, every item with its language, each language once.
            if (type != Exiv2::xmpAlt || withLanguage != entries.size()) throw NotSimple{};
            auto value = std::make_unique<Exiv2::LangAltValue>();
            for (auto& [language, text] : entries)
                if (!value->value_.emplace(language, text).second) throw NotSimple{};
            return value;
        }
        if (entries.empty()) throw NotSimple{};  // the toolkit's view of an empty array is left to it
        auto value = std::make_unique<Exiv2::XmpArrayValue>(type);
        for (const auto& entry : entries) value->read(entry.second);
        return value;
    }

    void add(std::string_view uri, std::string_view local, std::unique_ptr<Exiv2::Value> value)
    {
        // Exiv2's table is looked up once per namespace: its lock is shared by every thread.
        auto known = prefixes_.find(uri);
        if (known == prefixes_.end())
            known = prefixes_.emplace(std::string(uri), Exiv2::XmpProperties::prefix(std::string(uri))).first;
        const std::string& prefix = known->second;
        if (prefix.empty()) throw NotSimple{};  // a namespace Exiv2 would first have to register
        std::string key = "Xmp." + prefix + "." + std::string(local);
        if (!keys_.insert(key).second) throw NotSimple{};  // named twice: the toolkit's error to report
        properties.push_back({std::string(uri), std::move(key), std::move(value)});
    }

    std::set<std::string> keys_;
    std::map<std::string, std::string, std::less<>> prefixes_;
};

} // namespace

bool decodeSimpleXmp(const std::string& packet, Exiv2::XmpData& xmp)
{
    std::vector<char> text(packet.begin(), packet.end());
    text.push_back('\0');
    Decoder decoder;
    try {
        rapidxml::xml_document<> document;
        document.parse<0>(text.data());
        const Node* root = nullptr;
        for (const Node* node = document.first_node(); node; node = node->next_sibling())
            if (node->type() == rapidxml::node_element) {
                if (root) return false;
                root = node;
            }
        if (!root) return false;
        const Node* rdf = root;
        if (resolve(root, nameOf(root)).second != "RDF") {  // x:xmpmeta or x:xapmeta around it
            rdf = onlyElement(root);
            if (!rdf) return false;
        }
        const auto [rdfUri, rdfLocal] = resolve(rdf, nameOf(rdf));
        if (rdfUri != kRdf || rdfLocal != "RDF") return false;
        for (const Node* node = rdf->first_node(); node; node = node->next_sibling()) {
            if (node->type() != rapidxml::node_element) continue;
            const auto [uri, local] = resolve(node, nameOf(node));
            if (uri != kRdf || local != "Description") return false;
            decoder.description(node);
        }
    } catch (const NotSimple&) {
        return false;
    } catch (const rapidxml::parse_error&) {
        return false;
    } catch (const Exiv2::AnyError&) {
        return false;
    }
    // The toolkit hands the properties out schema by schema, in the order schemas first appear.
    std::vector<std::string> schemas;
    for (const auto& property : decoder.properties)
        if (std::find(schemas.begin(), schemas.end(), property.uri) == schemas.end()) schemas.push_back(property.uri);
    Exiv2::XmpData decoded;
    try {
        for (const auto& schema : schemas)
            for (const auto& property : decoder.properties)
                if (property.uri == schema) decoded.add(Exiv2::XmpKey(property.key), property.value.get());
    } catch (const Exiv2::AnyError&) {
        return false;
    }
    xmp = std::move(decoded);
    return true;
}

} // namespace kwarel::ioimage::metadata
