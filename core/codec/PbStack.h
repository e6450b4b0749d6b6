#pragma once

#include <string>
#include <vector>

namespace ProtoBase {

// The path of record names being packed or unpacked, outermost first, logged
// beside a failure.
class PbStack {
public:
    void PushStack(std::string val) { m_stack.push_back(std::move(val)); }
    void PopStack() {
        if (!m_stack.empty()) m_stack.pop_back();
    }
    void Clear() { m_stack.clear(); }
    // The entries joined by "." in push order.
    std::string TrackStack() const;

private:
    std::vector<std::string> m_stack;
};

}  // namespace ProtoBase
