/*
 * Answers three kinds of request under one mutex: the query gives the scripted text or a JSON
 * array built from the added files, an upload is kept and acknowledged, and a path added earlier
 * gets its bytes. Other paths get a 404.
 */
#include "testing/battlecheck/BattleCheckStandIn.h"

#include <nlohmann/json.hpp>

namespace StandIn {

namespace {
constexpr const char* kQueryPath = "/battle_php/query_cheat_of_time.php";
constexpr const char* kUploadPath = "/battle_php/upload_file.php";
}  // namespace

BattleCheckStandIn::BattleCheckStandIn() : LoopbackHttpServer("BattleCheckStandIn", "application/octet-stream") {}

// Stops here, while the maps and the Handle overrides still exist; by the time the base's
// destructor runs they are gone.
BattleCheckStandIn::~BattleCheckStandIn() { Stop(); }

void BattleCheckStandIn::AddFile(const std::string& path, std::string bytes) {
    std::lock_guard lock(m_mutex);
    // Adding a path again swaps its bytes but keeps its one place in the list.
    if (!m_files.contains(path)) m_order.push_back(path);
    m_files[path] = std::move(bytes);
}

void BattleCheckStandIn::ScriptQuery(std::string body) {
    std::lock_guard lock(m_mutex);
    m_scriptedQuery = std::move(body);
    m_scripted = true;
}

std::vector<std::string> BattleCheckStandIn::Uploads() const {
    std::lock_guard lock(m_mutex);
    return m_uploads;
}

LoopbackHttpServer::HttpReply BattleCheckStandIn::Handle(const std::string& target) { return HandleWithBody(target, {}); }

LoopbackHttpServer::HttpReply BattleCheckStandIn::HandleWithBody(const std::string& target, const std::string& body) {
    // "/a?b=1" gives "/a"; without a '?' the whole target is the path.
    const std::string path = target.substr(0, target.find('?'));
    std::lock_guard lock(m_mutex);
    if (path == kQueryPath) {
        if (m_scripted) return {200, m_scriptedQuery};
        nlohmann::json list = nlohmann::json::array();
        for (const std::string& file : m_order) list.push_back(BaseUrl() + file);
        return {200, list.dump()};
    }
    if (path == kUploadPath) {
        m_uploads.push_back(body);
        return {200, "ok"};
    }
    auto it = m_files.find(path);
    if (it != m_files.end()) return {200, it->second};
    return {404, ""};
}

}  // namespace StandIn
