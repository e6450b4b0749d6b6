/*
 * Answers update requests from memory: requests come in through Handle, which lets Answer choose a
 * reply under the mutex and then sends it, drips it or holds it. The setters change assets, web
 * files, faults and the fixed version reply under the same mutex, so they may be called while the
 * server runs. The files served are derived: m_site keeps the assets as built, and Rebuild makes
 * m_files from it and the fault list after a change to either. A held request waits on m_released
 * until ClearFaults or a stop wakes it.
 */
#include "testing/updateserver/UpdateServerStandIn.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "startup/release/AssetVersionMgr.h"

namespace StandIn {

namespace {

std::string QueryValue(const std::string& query, const std::string& key) {
    size_t start = 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string pair = query.substr(start, end - start);
        size_t eq = pair.find('=');
        if (eq != std::string::npos && pair.substr(0, eq) == key) return pair.substr(eq + 1);
        start = end + 1;
    }
    return {};
}

}  // namespace

UpdateServerStandIn::UpdateServerStandIn() : LoopbackHttpServer("update-stand-in", "application/octet-stream") {}

// Stopped here, since a request still running uses the mutex, the condition variable and the
// overrides, which are gone by the time the base destructor runs.
UpdateServerStandIn::~UpdateServerStandIn() { Stop(); }

std::string UpdateServerStandIn::assetUrl() const {
    std::lock_guard lock(m_mutex);
    return baseUrl() + "/assets/" + m_version;
}

UpdateServerStandIn::HttpReply UpdateServerStandIn::Handle(const std::string& target) {
    // Answer has released the mutex when it returns; the mutex is not recursive, so the lock below
    // needs that.
    Reply reply = Answer(target);
    if (reply.drip) return {reply.status, std::move(reply.body), false, 20};
    if (!reply.stall) return {reply.status, std::move(reply.body)};
    // Held without a byte until the faults are cleared or the server stops, then dropped.
    std::unique_lock lock(m_mutex);
    // A count rather than a look at the fault list, so a clear followed at once by a new fault
    // still lets this request go.
    const uint64_t generation = m_faultGeneration;
    ++m_stalled;
    m_released.wait(lock, [&] { return Stopping() || m_faultGeneration != generation; });
    --m_stalled;
    return {0, "", true};
}

void UpdateServerStandIn::OnStopping() {
    // Under the lock, so that a stall between its check and its wait cannot miss the wake-up.
    { std::lock_guard lock(m_mutex); }
    m_released.notify_all();
}

bool UpdateServerStandIn::SetAssets(const Tools::FileMap& assets, std::string version, std::string appVersion) {
    // Built before anything is changed, so a failed build leaves the former version served.
    auto site = Tools::UpdateSite::Build(assets, version);
    if (!site) return false;
    std::lock_guard lock(m_mutex);
    m_site = std::move(site);
    m_version = std::move(version);
    m_appVersion = std::move(appVersion);
    Rebuild();
    return true;
}

void UpdateServerStandIn::SetWebGLFiles(Tools::FileMap files) {
    std::lock_guard lock(m_mutex);
    m_webFiles = std::move(files);
}

void UpdateServerStandIn::SetVersionReply(std::optional<std::string> json) {
    std::lock_guard lock(m_mutex);
    m_versionReply = std::move(json);
}

void UpdateServerStandIn::InjectFault(Fault fault, std::string path) {
    std::lock_guard lock(m_mutex);
    // Each rebuild replays the whole list, so WrongCrc given twice for one path flips the bit
    // back.
    m_faults.emplace_back(fault, std::move(path));
    Rebuild();
}

void UpdateServerStandIn::ClearFaults() {
    {
        std::lock_guard lock(m_mutex);
        m_faults.clear();
        ++m_faultGeneration;
        Rebuild();
    }
    m_released.notify_all();
}

std::vector<std::string> UpdateServerStandIn::Requests() const {
    std::lock_guard lock(m_mutex);
    return {m_requests.begin(), m_requests.end()};
}

void UpdateServerStandIn::ClearRequests() {
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

void UpdateServerStandIn::Rebuild() {
    // Faults injected before the first SetAssets wait in the list until its Rebuild applies them.
    if (!m_site) return;
    Tools::UpdateSite site = *m_site;
    for (auto& [fault, path] : m_faults) {
        Tools::SiteEntry* e = site.Find(path);
        if (fault == Fault::WrongCrc && e) e->crc ^= 1;
        if (fault == Fault::WrongSize && e) e->size += 1;
        // The low 32 bits stay the same: a size of 100 becomes 4294967396, which a client that
        // cuts sizes to 32 bits takes for 100.
        if (fault == Fault::SizePlus4G && e) e->size += int64_t(1) << 32;
        // Here path is the name to add, not one to find, so e may be null; the new entry copies
        // the rest from the first one.
        if (fault == Fault::Traversal && !site.entries().empty()) {
            Tools::SiteEntry escape = site.entries().front();
            escape.path = path;
            site.entries().push_back(std::move(escape));
        }
    }
    m_files = site.ServerFiles();
}

UpdateServerStandIn::Reply UpdateServerStandIn::Answer(const std::string& target) {
    std::lock_guard lock(m_mutex);
    size_t q = target.find('?');
    std::string path = target.substr(0, q);
    std::string query = q == std::string::npos ? std::string() : target.substr(q + 1);
    if (m_requests.size() >= kRequestsKept) m_requests.pop_front();
    m_requests.push_back(path.substr(0, kRequestPathBytes));
    if (path == "/version") {
        if (m_versionReply) return {200, *m_versionReply};
        std::string current = m_appVersion + "." + m_version;
        const std::string asked = QueryValue(query, "ver");
        // The web build asks with its fixed root version: where its files are served, it is current.
        bool same = asked == current ||
                    (!m_webFiles.empty() && asked == m_appVersion + "." + WukGame::AssetVersionMgr::kWebGLRootVersion);
        nlohmann::ordered_json reply{{"name", "stand-in"},
                                     {"asseturl", baseUrl() + "/assets/" + m_version},
                                     {"version", current},
                                     {"area", 0},
                                     {"update", same ? 0 : 1}};
        return {200, reply.dump()};
    }
    // The web build's own address: its files alone.
    if (path.rfind("/minigame/", 0) == 0) {
        // 10 is the length of "/minigame/". Faults are not looked at on this path.
        auto web = m_webFiles.find(path.substr(10));
        if (web == m_webFiles.end()) return {404, "not found"};
        return {200, std::string(web->second.begin(), web->second.end())};
    }
    // The closing slash keeps version "2" from matching "/assets/21/".
    std::string prefix = "/assets/" + m_version + "/";
    if (path.rfind(prefix, 0) != 0) return {404, "not found"};
    std::string name = path.substr(prefix.size());
    // Fault paths are names below the prefix. The first NotFound or Stall injected for a name
    // wins, even when no such file exists.
    for (auto& [fault, faultPath] : m_faults) {
        if (faultPath != name) continue;
        if (fault == Fault::NotFound) return {404, "not found"};
        if (fault == Fault::Stall) return {200, {}, true};
    }
    const Tools::Bytes* body = nullptr;
    if (auto it = m_files.find(name); it != m_files.end()) body = &it->second;
    else if (auto web = m_webFiles.find(name); web != m_webFiles.end()) body = &web->second;
    if (body == nullptr) return {404, "not found"};
    Reply reply{200, std::string(body->begin(), body->end())};
    for (auto& [fault, faultPath] : m_faults) reply.drip = reply.drip || (fault == Fault::Drip && faultPath == name);
    return reply;
}

}  // namespace StandIn
