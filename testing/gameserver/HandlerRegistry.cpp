/*
 * Keeps the handler of each request command and tells which answer command and result belong to a
 * request. Handlers sit in a map that Add fills and Find reads. Answers come from a fixed table,
 * searched by FindAnswerRow for both AnswerOf and AnswerResult, whether or not a handler was
 * added.
 */
#include <algorithm>
#include <iterator>

#include "protocol/schema/Result.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ServerHandlers.h"

namespace StandIn {

namespace {

struct AnswerRow {
    uint16_t request;
    uint16_t answer;
    net::ProtoResult* (*result)(net::CSPkgBody&);
};

// Sorted by request, from the protocol schemas.
const AnswerRow kAnswerRows[] = {
#include "testing/gameserver/AnswerResults.inc"
};

// The binary search relies on the table's order. It stops at the first row not below the request,
// so equality must still be checked.
const AnswerRow* FindAnswerRow(uint16_t request) {
    const auto* end = std::end(kAnswerRows);
    const auto* it = std::lower_bound(std::begin(kAnswerRows), end, request,
                                      [](const AnswerRow& row, uint16_t cmd) { return row.request < cmd; });
    return it != end && it->request == request ? it : nullptr;
}

}  // namespace

// The first handler of a command stays; a second is refused and its command noted in m_conflicts.
bool HandlerRegistry::Add(uint16_t cmd, Handler handler) {
    if (!m_handlers.emplace(cmd, std::move(handler)).second) {
        m_conflicts.push_back(cmd);
        return false;
    }
    return true;
}

const Handler* HandlerRegistry::Find(uint16_t cmd) const {
    auto it = m_handlers.find(cmd);
    return it == m_handlers.end() ? nullptr : &it->second;
}

uint16_t HandlerRegistry::AnswerOf(uint16_t request) {
    const AnswerRow* row = FindAnswerRow(request);
    return row ? row->answer : 0;
}

// Creates the answer's member if the body lacks it, since the row's function reads the result out
// of the body. Null means no row or no result.
net::ProtoResult* HandlerRegistry::AnswerResult(uint16_t request, net::CSPkgBody& body) {
    const AnswerRow* row = FindAnswerRow(request);
    if (row == nullptr) return nullptr;
    if (body.Member(row->answer) == nullptr) body.create(row->answer);
    return row->result ? row->result(body) : nullptr;
}

}  // namespace StandIn
