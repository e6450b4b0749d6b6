#pragma once

// A stand-in battle check service on loopback: the query of flagged record files answers the listed
// file addresses as a JSON array, each listed file is served from memory, and log uploads are kept
// with their form body as received.

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "testing/LoopbackHttpServer.h"

namespace StandIn {

class BattleCheckStandIn : public LoopbackHttpServer {
public:
    BattleCheckStandIn();
    ~BattleCheckStandIn() override;

    // Serves `bytes` at `path` and lists its address in the query's answer.
    void AddFile(const std::string& path, std::string bytes);
    // The query answers this text instead of the list.
    void ScriptQuery(std::string body);
    // The bodies of the uploads, in arrival order.
    std::vector<std::string> Uploads() const;

private:
    HttpReply Handle(const std::string& target) override;
    HttpReply HandleWithBody(const std::string& target, const std::string& body) override;

    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_files;
    std::vector<std::string> m_order;
    std::string m_scriptedQuery;
    bool m_scripted = false;
    std::vector<std::string> m_uploads;
};

}  // namespace StandIn
