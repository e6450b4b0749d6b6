#include "core/codec/PbStack.h"

namespace ProtoBase {

std::string PbStack::TrackStack() const {
    std::string out;
    for (size_t i = 0; i < m_stack.size(); ++i) {
        if (i > 0) out += '.';
        out += m_stack[i];
    }
    return out;
}

}  // namespace ProtoBase
