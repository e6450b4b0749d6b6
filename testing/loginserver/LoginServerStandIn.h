#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace StandIn {

// Stand-in login services on loopback (Boost.Beast HTTP, own threads): authentication ("/auth"),
// server directory ("/dir"), notices ("/notice"), user agreement ("/agreement") and stop reason
// ("/stopreason"). Accounts and worlds come from a JSON file:
//   {"accounts":[{"uuid","passwd","uin","accountname"}], "worlds":[{"world_id","world_name","state",
//    "conn_ip","conn_port","group_id","group_name"}], "role_worlds":{"<uin>":[{"world_id","level"}]},
//    "notices":[...], "agreement":{"title","content_url"}, "stop_reason":"..."}
// A failure can be scripted per path: a fixed body or an HTTP status in place of the answer.
class LoginServerStandIn {
public:
    LoginServerStandIn();
    ~LoginServerStandIn();
    LoginServerStandIn(const LoginServerStandIn&) = delete;
    LoginServerStandIn& operator=(const LoginServerStandIn&) = delete;

    // The accounts and worlds; false for text that is not such an object.
    bool LoadData(const std::string& jsonText);
    bool LoadDataFile(const std::string& path);
    // Listens on 127.0.0.1 (port 0: any free port).
    bool Start(uint16_t port = 0);
    void Stop();
    uint16_t port() const { return m_port; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    // The game server's port, given to every world whose "conn_port" is 0.
    void SetGamePort(uint16_t port);

    // The next answers on that path ("/auth", ...) are this body, or this status with an empty body.
    void ScriptBody(const std::string& path, std::string body);
    void ScriptStatus(const std::string& path, int status);
    void ClearScripts();
    // Paths with their decoded query parameters, in arrival order.
    struct Request {
        std::string path;
        std::vector<std::pair<std::string, std::string>> params;
    };
    std::vector<Request> Requests() const;

    static std::vector<std::pair<std::string, std::string>> ParseQuery(const std::string& query);

private:
    struct Reply {
        int status = 200;
        std::string body;
    };
    Reply Answer(const std::string& target);
    std::string AnswerAuth(const std::vector<std::pair<std::string, std::string>>& params) const;
    std::string AnswerDir(const std::vector<std::pair<std::string, std::string>>& params) const;
    void AcceptLoop();
    void Serve(std::shared_ptr<void> socket);

    mutable std::mutex m_mutex;
    std::string m_dataText = "{}";
    std::map<std::string, Reply> m_scripts;
    std::vector<Request> m_requests;

    struct Io;
    std::unique_ptr<Io> m_io;
    std::thread m_acceptor;
    std::vector<std::thread> m_connections;
    std::atomic<bool> m_stopping{false};
    uint16_t m_port = 0;
    uint16_t m_gamePort = 0;
};

}  // namespace StandIn
