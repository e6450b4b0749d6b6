#pragma once

// Hostile text through the readers of outside JSON: the engine's bounded parse, the platform's
// payloads and the web build's asset and start-up lists. None may throw, crash or quote more than a
// short head of the text in an error; a document they accept nests no deeper than the bound. A broken rule aborts. Shared by the
// libFuzzer entry (Json_fuzz.cpp) and the seeded test that runs with the other tests.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonParse.h"
#include "platform/PlatformJson.h"
#include "platform/webgl/WebGLAssetFileSet.h"
#include "platform/webgl/WebGLHelper.h"

namespace WukGame::JsonFuzz {

inline void Require(bool ok, const char* rule) {
    if (ok) return;
    std::fprintf(stderr, "JSON reader rule broken: %s\n", rule);
    std::abort();
}

// The deepest nesting of a parsed document, walked without recursion.
template <class J>
int DepthOf(const J& root) {
    int deepest = 0;
    std::vector<std::pair<const J*, int>> stack{{&root, 1}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (!node->is_structured()) continue;
        deepest = std::max(deepest, depth);
        for (const auto& child : *node) stack.emplace_back(&child, depth + 1);
    }
    return deepest;
}

inline void RunText(std::string_view text) {
    try {
        std::string error;
        auto parsed = Engine::ParseJson(text, error);
        Require(parsed.has_value() == error.empty(), "a parse gives a document or an error");
        Require(error.size() < 100, "an error quotes no text");
        if (parsed) Require(DepthOf(*parsed) <= Engine::kMaxJsonDepth, "an accepted document is within the bound");
        auto ordered = Engine::ParseOrderedJson(text, error);
        Require(ordered.has_value() == parsed.has_value(), "both parses agree");

        if (auto object = ParseJsonObject(text)) {
            for (const char* key : {"code", "msg", "data"}) {
                try {
                    RequireString(*object, key);
                } catch (const PayloadError&) {
                }
                try {
                    RequireInteger(*object, key);
                } catch (const PayloadError&) {
                }
            }
        }
        const std::string copy(text);
        std::string listError;
        auto list = WebGLMiniGame::WebGLAssetFileSet::ParseAssetList("u", copy, listError);
        Require(list.has_value() == listError.empty(), "a list gives entries or an error");
        Require(listError.size() < 300, "a list error quotes only the head of the text");
        WebGLMiniGame::EngineResourceWebGLHelpSimCaller::ParseStartupPreload(copy);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "raised: %s\n", e.what());
        Require(false, "a reader raises nothing");
    }
}

}  // namespace WukGame::JsonFuzz
