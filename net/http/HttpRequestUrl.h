#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Files.h"
#include "engine/WebRequest.h"

namespace WukGame {

// A base address plus query parameters, each name and value escaped by the engine's URL escape.
class HttpRequestUrl {
public:
    explicit HttpRequestUrl(std::string urlBase) : m_urlBase(std::move(urlBase)) {}

    void AddParam(std::string_view name, std::string_view value);
    // The base alone without parameters, else base + "?" + parameters.
    std::string UrlFullPath() const;

private:
    std::string m_urlBase;
    std::string m_params;
};

// Query parameters (a repeated name replaces its value, in the order names were first added) and an
// optional form of text fields and files.
class HttpRequestParam {
public:
    void AddParam(const std::string& name, const std::string& value);
    void AddParam(const std::string& name, Engine::Bytes bytes, const std::string& fileName,
                  const std::string& mimeType);
    void AddPostParam(const std::string& name, const std::string& value);
    void InitForm();
    // Null until a form field was added or InitForm ran.
    const Engine::WebForm* Form() const { return m_form.get(); }
    // The query: empty without parameters; otherwise "?" (or "&" without the sign) and the escaped
    // "name=value" pairs joined by "&".
    std::string ToString() const;
    // Empties the query parameters; the form stays.
    void Clear() { m_mapParam.clear(); }

    bool hasParamSign = true;

private:
    std::vector<std::pair<std::string, std::string>> m_mapParam;
    std::unique_ptr<Engine::WebForm> m_form;
};

}  // namespace WukGame
