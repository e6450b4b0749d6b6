#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {
class SceneObjectTemplate;
}

namespace Engine::Testing {

// Builds a template document from slash paths and component types, so a test creates exactly the
// children that the code under test binds:
//   TemplateBuilder("LoginWindow").Object("Panel/Ok").Component("Panel/Ok", "WukGame.UIButton").AddToResources("UI/LoginWindow");
class TemplateBuilder {
public:
    explicit TemplateBuilder(std::string rootName);

    // Every missing step of "a/b/c" below the root is created ("" is the root).
    TemplateBuilder& Object(std::string_view path, bool active = true);
    TemplateBuilder& Component(std::string_view path, std::string type, nlohmann::json fields = nlohmann::json::object());
    // A field of the object's node: "layer", "tag", "transform", "rect" ...
    TemplateBuilder& Set(std::string_view path, std::string key, nlohmann::json value);
    // A nested template as a child.
    TemplateBuilder& Nest(std::string_view parentPath, std::string resourcePath);

    const nlohmann::json& Document() const { return m_document; }
    std::string Text() const { return m_document.dump(); }
    // Adds the document to the built-in resources under that path and loads it.
    SceneObjectTemplate* AddToResources(const std::string& resourcePath) const;

private:
    nlohmann::json& Node(std::string_view path);
    nlohmann::json m_document;
};

}  // namespace Engine::Testing
