#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "testing/LoopbackHttpServer.h"

namespace StandIn {

class PayServiceStandIn;

// Stand-in login services on loopback (Boost.Beast HTTP, own threads): authentication ("/auth"),
// server directory ("/dir"), notices ("/notice"), user agreement ("/agreement"), stop reason
// ("/stopreason"), the notices' pages ("/notice/page/<i>": the notice's "page", an HTML text), and the mini-game build's subscription report
// ("/subscribeMessage/subscribeMessage.php") and game club upload ("/gameclub"), the analytics
// collector ("/sync_data": the posted form's "appid" and "data", kept and logged), and the image
// service: a photo posted as the multipart file field "upload_img" to "/upload" (or "/wxupload") is
// kept under a plain name of its own, answered {"ret":0,"data":{"file":"<name>"}} and served at
// "/image/<a>/<b>/<name>"; a form without that file is refused {"ret":1,"msg":...}. Accounts and worlds come from a JSON file:
//   {"accounts":[{"uuid","passwd","uin","accountname"}], "worlds":[{"world_id","world_name","state",
//    "conn_ip","conn_port","group_id","group_name"}], "role_worlds":{"<uin>":[{"world_id","level"}]},
//    "notices":[{"title","status","descTxt","page"}], "agreement":{"title","content_url"}, "stop_reason":"..."}
// A failure can be scripted per path: a fixed body or an HTTP status in place of the answer.
// Listens through LoopbackHttpServer (Start, Stop, port, BaseUrl).
class LoginServerStandIn : public LoopbackHttpServer {
public:
    LoginServerStandIn();
    ~LoginServerStandIn() override;

    // The service's refusals, as the client reads its codes (6 to 10 are a ban, a role bound elsewhere,
    // an unknown account, an expired login and a blocked creation): an unknown account is 8, "the
    // account does not exist"; a wrong password is 9, the login given no longer holds and the player is
    // asked to log in again.
    static constexpr int kAuthWrongPassword = 9;
    static constexpr int kAuthUnknownAccount = 8;

    // The sample login data is a few kilobytes; the services read it at every request.
    static constexpr uint64_t kMaxDataBytes = 1 << 20;
    // The accounts and worlds; false for text that is not such an object or is longer than
    // kMaxDataBytes.
    bool LoadData(const std::string& jsonText);
    // Only a regular file (or a link to one) of at most kMaxDataBytes is read.
    bool LoadDataFile(const std::string& path);
    // The game server's port, given to every world whose "conn_port" is 0.
    void SetGamePort(uint16_t port);
    // The game server speaks WebSocket: the directory gives those worlds' addresses as "ws://" ones.
    void SetGameWebSocket(bool webSocket);
    // Order and pay requests go to this service (not owned); none answers them 404.
    void SetPayService(PayServiceStandIn* pay);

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

    // The analytics reports posted to "/sync_data", in arrival order: the app id, the record's
    // "#event_name" (empty when the record is not a JSON object naming one) and the record's text.
    struct EventReport {
        std::string appId;
        std::string eventName;
        std::string data;
    };
    std::vector<EventReport> EventReports() const;
    // Each report gets a line here ("event log: <event> (app id <id>)"), on the connection's thread.
    void SetLogSink(std::function<void(const std::string&)> sink);
    static constexpr const char* kEventLogPath = "/sync_data";
    // Where the page of notice i is served: this path followed by i.
    static constexpr const char* kNoticePagePath = "/notice/page/";

    static constexpr const char* kImageUploadPath = "/upload";
    // The mini-game build's: the same form, or the avatar's address as the query's "img_url".
    static constexpr const char* kWXImageUploadPath = "/wxupload";
    static constexpr const char* kImagePath = "/image/";
    // The client posts photos of at most 4 MB; this leaves room for the form around one.
    static constexpr uint64_t kMaxUploadBytes = 4 * 1024 * 1024 + 64 * 1024;
    // The latest images kept for download; older ones are forgotten.
    static constexpr size_t kMaxKeptImages = 32;
    static constexpr int kUploadRefused = 1;
    // The photos stored, in arrival order: the posted file name and type, the stored name, the size.
    struct Upload {
        std::string fileName;
        std::string mimeType;
        std::string stored;
        size_t bytes = 0;
    };
    std::vector<Upload> Uploads() const;
    // The file field of a multipart body (the body's first line is its delimiter); false when the body
    // is not such a form or has no file of that name.
    struct FormFile {
        std::string fileName;
        std::string mimeType;
        std::string data;
    };
    static bool ParseFormFile(const std::string& body, const std::string& field, FormFile& out);

private:
    HttpReply Handle(const std::string& target) override;
    HttpReply HandleWithBody(const std::string& target, const std::string& body) override;
    std::string AnswerAuth(const std::vector<std::pair<std::string, std::string>>& params) const;
    std::string AnswerDir(const std::vector<std::pair<std::string, std::string>>& params) const;
    // The notices, each with a "page" given the address of that page here.
    std::string AnswerNotices(const nlohmann::json& data) const;
    HttpReply NoticePage(const nlohmann::json& data, const std::string& index) const;
    HttpReply AnswerUpload(const std::string& target, const std::string& body);
    // Records a request (the caller holds m_mutex) and answers the reply scripted for its path, if any.
    std::optional<HttpReply> Recorded(const std::string& path, const std::vector<std::pair<std::string, std::string>>& params);
    HttpReply Image(const std::string& path) const;

    mutable std::mutex m_mutex;
    std::string m_dataText = "{}";
    std::map<std::string, HttpReply> m_scripts;
    std::vector<Request> m_requests;
    std::vector<EventReport> m_eventReports;
    std::vector<Upload> m_uploads;
    std::vector<std::pair<std::string, std::string>> m_images;  // stored name and bytes, oldest first
    std::function<void(const std::string&)> m_logSink;
    uint16_t m_gamePort = 0;
    bool m_gameWebSocket = false;
    PayServiceStandIn* m_pay = nullptr;
};

}  // namespace StandIn
