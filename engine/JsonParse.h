#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// Nesting no document of ours comes near; deeper text is refused before any reader walks it, so a
// reader that recurses over a document cannot run out of stack.
inline constexpr int kMaxJsonDepth = 128;
// Text longer than this is refused unread (the largest answer a web request takes).
inline constexpr size_t kMaxJsonBytes = size_t(64) << 20;

// Reads JSON that comes from outside (files, bundles, servers) in time and memory proportional to its
// size. Malformed text, a number out of range, nesting deeper than maxDepth or text longer than
// maxBytes gives nothing and a short error that quotes none of the text. A key repeated in an object
// keeps its first place and its last value.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error, int maxDepth = kMaxJsonDepth,
                                        size_t maxBytes = kMaxJsonBytes);
// The same for CBOR (the binary form the bundle packer stores templates in), with the same bounds. It gives
// the documents the text would: a byte string, a tag, a string that is not UTF-8 or a number text cannot
// hold is an error, as is input that ends early or goes on past its value.
std::optional<nlohmann::json> ParseCbor(std::span<const uint8_t> bytes, std::string& error, int maxDepth = kMaxJsonDepth,
                                        size_t maxBytes = kMaxJsonBytes);
// A CBOR map starts with 0xA0-0xBF; JSON text starts with '{' or white space.
bool LooksLikeCborMap(std::span<const uint8_t> bytes);
std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, std::string& error,
                                                       int maxDepth = kMaxJsonDepth, size_t maxBytes = kMaxJsonBytes);

// A JSON type name for error texts ("string", "number", "object", ...).
std::string JsonTypeName(const nlohmann::json& value);

}  // namespace Engine
