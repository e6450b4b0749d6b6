/*
 * Holds the field readers that need not be templates: the shared error message, the reader for
 * small groups of floats, and the colour codec built on it. A failed read is reported through the
 * context and leaves the colour as it was.
 */
#include "engine/Fields.h"

namespace Engine {
namespace detail {

void FieldTypeError(LoadContext& ctx, const char* expected) {
    ctx.Error("field \"" + ctx.currentField + "\" must be " + expected);
}

// Entries are written as they are checked, so a failure at the third leaves the first two changed.
// Callers pass a local array and copy it only on true. Names are used for the object form alone,
// where extra keys are ignored.
bool ReadFloats(const nlohmann::json& j, float* out, int count, const char* const* names, LoadContext& ctx) {
    if (j.is_array() && static_cast<int>(j.size()) == count) {
        for (int i = 0; i < count; ++i) {
            if (!NumberFits<float>(j[i])) {
                FieldTypeError(ctx, "an array of numbers in range");
                return false;
            }
            out[i] = j[i].get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        for (int i = 0; i < count; ++i) {
            auto it = j.find(names[i]);
            if (it == j.end() || !NumberFits<float>(*it)) {
                FieldTypeError(ctx, "an object of numbers in range");
                return false;
            }
            out[i] = it->get<float>();
        }
        return true;
    }
    FieldTypeError(ctx, ("an array of " + std::to_string(count) + " numbers").c_str());
    return false;
}

}  // namespace detail

void FieldCodec<Color>::Read(const nlohmann::json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        if (auto c = ParseHtmlColor(j.get<std::string>())) out = *c;
        else detail::FieldTypeError(ctx, "a colour");
        return;
    }
    // Three numbers mean an opaque colour: [1, 0.5, 0] gets alpha 1. The object form goes on below
    // and must name all four channels.
    if (j.is_array() && j.size() == 3) {
        static const char* const names[] = {"r", "g", "b"};
        float v[3];
        if (detail::ReadFloats(j, v, 3, names, ctx)) out = Color(v[0], v[1], v[2], 1);
        return;
    }
    static const char* const names[] = {"r", "g", "b", "a"};
    float v[4];
    if (detail::ReadFloats(j, v, 4, names, ctx)) out = Color(v[0], v[1], v[2], v[3]);
}

}  // namespace Engine
