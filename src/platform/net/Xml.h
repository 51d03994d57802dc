#pragma once
// Path queries on XML text (pugixml's XPath), for the language files.
#include <string>
#include <string_view>
#include <vector>

namespace vt {

struct XmlChild {
    std::string innerMarkup;  // the child's content as written, tags included
    std::string innerText;    // the text of the child and all it holds
};

// The element-node children of each node the path selects, in document order.
// False with `error` set when the text is not XML or the path is not valid.
bool selectXmlChildren(std::string_view xml, std::string_view xpath, std::vector<std::vector<XmlChild>>& out,
                       std::string& error);

}  // namespace vt
