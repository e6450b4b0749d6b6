/*
 * Builds the query part of a URL in two ways. HttpRequestUrl appends each pair to a string at
 * once, so a repeated name appears twice; HttpRequestParam keeps raw pairs and escapes them in
 * ToString, so a later value can replace an earlier one.
 */
#include "net/http/HttpRequestUrl.h"

#include <algorithm>

namespace WukGame {

void HttpRequestUrl::AddParam(std::string_view name, std::string_view value) {
    if (!m_params.empty()) m_params += "&";
    m_params += Engine::EscapeURL(name);
    m_params += "=";
    m_params += Engine::EscapeURL(value);
}

std::string HttpRequestUrl::UrlFullPath() const {
    return m_params.empty() ? m_urlBase : m_urlBase + "?" + m_params;
}

void HttpRequestParam::AddParam(const std::string& name, const std::string& value) {
    // A linear search over a vector keeps the order: a=1, b=2, a=3 gives a=3, b=2.
    auto it = std::find_if(m_mapParam.begin(), m_mapParam.end(), [&](const auto& p) { return p.first == name; });
    if (it != m_mapParam.end()) {
        it->second = value;
    } else {
        m_mapParam.emplace_back(name, value);
    }
}

// Unlike the overload with two strings, this one fills the form, not the query.
void HttpRequestParam::AddParam(const std::string& name, Engine::Bytes bytes, const std::string& fileName,
                                const std::string& mimeType) {
    InitForm();
    m_form->AddBinaryData(name, std::move(bytes), fileName, mimeType);
}

void HttpRequestParam::AddPostParam(const std::string& name, const std::string& value) {
    InitForm();
    m_form->AddField(name, value);
}

void HttpRequestParam::InitForm() {
    if (!m_form) m_form = std::make_unique<Engine::WebForm>();
}

std::string HttpRequestParam::ToString() const {
    std::string text;
    for (const auto& [name, value] : m_mapParam) {
        // text is empty only before the first pair, so the sign is written once.
        text += text.empty() ? (hasParamSign ? "?" : "&") : "&";
        text += Engine::EscapeURL(name);
        text += "=";
        text += Engine::EscapeURL(value);
    }
    return text;
}

}  // namespace WukGame
