/*
 * Parses XML text, runs an XPath query on it and copies out the content of each hit's child
 * elements, both as markup and as bare text. The results are plain strings, so they outlive the
 * parsed document.
 */
#include "platform/net/Xml.h"

#include <pugixml.hpp>


namespace vt {

namespace {

struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

std::string innerMarkup(const pugi::xml_node& node) {
    StringWriter w;
    // format_raw adds no indentation or line breaks to the content.
    for (pugi::xml_node c : node.children()) c.print(w, "", pugi::format_raw);
    return w.out;
}

// Walks the tree depth first: text x, a child element holding y, then text z give xyz. Comments
// add nothing.
std::string innerText(const pugi::xml_node& node) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return node.value();
    std::string out;
    for (pugi::xml_node c : node.children()) out += innerText(c);
    return out;
}

}  // namespace

bool selectXmlChildren(std::string_view xml, std::string_view xpath, std::vector<std::vector<XmlChild>>& out,
                       std::string& error) {
    out.clear();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
        return false;
    }
    const std::string path(xpath);
    pugi::xpath_node_set hits;
    try {
        pugi::xpath_query query(path.c_str());
        // An expression such as count(...) compiles but yields a number, so it is turned away here
        // before the evaluation.
        if (query.return_type() != pugi::xpath_type_node_set) {
            error = "path '" + path + "' does not select nodes";
            return false;
        }
        hits = query.evaluate_node_set(doc);
    } catch (const pugi::xpath_exception& e) {
        error = "bad path '" + path + "': " + e.what();
        return false;
    }
    for (const pugi::xpath_node& hit : hits) {
        std::vector<XmlChild> children;
        for (pugi::xml_node c : hit.node().children())
            if (c.type() == pugi::node_element) children.push_back({innerMarkup(c), innerText(c)});
        // A hit without child elements still adds an empty list, so out keeps one entry per hit.
        out.push_back(std::move(children));
    }
    return true;
}

}  // namespace vt
