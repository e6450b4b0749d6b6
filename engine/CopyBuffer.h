#pragma once

#include <string>

namespace Engine {

// The device's text copy buffer: one text, as the phone keeps it.
class CopyBuffer {
public:
    static const std::string& Text() { return Store(); }
    static void SetText(std::string text) { Store() = std::move(text); }

private:
    static std::string& Store() {
        static std::string text;
        return text;
    }
};

}  // namespace Engine
