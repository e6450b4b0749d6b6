/*
 * Grows a JSON template document step by step. The editing methods reach their place through Node,
 * which creates what is missing on the way, and return the builder for chaining; AddToResources
 * then serialises the result and loads it back as a template.
 */
#include "engine/testing/TemplateBuilder.h"

#include "engine/Template.h"

namespace Engine::Testing {

TemplateBuilder::TemplateBuilder(std::string rootName) {
    m_document = {{"format", "template/1"}, {"root", {{"name", std::move(rootName)}}}};
}

// Walks one step per name: "Panel/Ok" finds or adds Panel under the root, then Ok under Panel. The
// reference points into the document, and adding siblings later may invalidate it.
nlohmann::json& TemplateBuilder::Node(std::string_view path) {
    nlohmann::json* node = &m_document["root"];
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string step(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Skips empty steps, so "a//b" and "a/b/" both mean "a/b".
        if (step.empty()) continue;
        nlohmann::json& children = (*node)["children"];
        if (!children.is_array()) children = nlohmann::json::array();
        nlohmann::json* found = nullptr;
        // Nested template entries have no name and read as "", which no step equals, so a path
        // never enters them.
        for (auto& c : children)
            if (c.value("name", "") == step) found = &c;
        if (!found) {
            children.push_back({{"name", step}});
            found = &children.back();
        }
        node = found;
    }
    return *node;
}

TemplateBuilder& TemplateBuilder::Object(std::string_view path, bool active) {
    nlohmann::json& n = Node(path);
    // Only false is written; passing true leaves the node as it stands.
    if (!active) n["active"] = false;
    return *this;
}

TemplateBuilder& TemplateBuilder::Component(std::string_view path, std::string type, nlohmann::json fields) {
    nlohmann::json& n = Node(path);
    if (!fields.is_object()) fields = nlohmann::json::object();
    // Set last, so the type argument wins over a "type" among the fields.
    fields["type"] = std::move(type);
    // push_back turns a missing, null list into an array. Repeated calls add further components,
    // even of the same type.
    n["components"].push_back(std::move(fields));
    return *this;
}

TemplateBuilder& TemplateBuilder::Set(std::string_view path, std::string key, nlohmann::json value) {
    Node(path)[std::move(key)] = std::move(value);
    return *this;
}

TemplateBuilder& TemplateBuilder::Nest(std::string_view parentPath, std::string resourcePath) {
    Node(parentPath)["children"].push_back({{"$template", std::move(resourcePath)}});
    return *this;
}

SceneObjectTemplate* TemplateBuilder::AddToResources(const std::string& resourcePath) const {
    // The file name carries the suffix, while Load takes the path without it.
    Resources::AddFile(resourcePath + ".template.json", Text());
    return Resources::Load<SceneObjectTemplate>(resourcePath);
}

}  // namespace Engine::Testing
