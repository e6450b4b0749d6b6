/*
 * Answers the client's login-side HTTP requests from one JSON text: account login, world list,
 * notices, image uploads and event reports. A request is split into path and parameters, recorded,
 * and then answered by the reply scripted for its path or, without one, by the built-in answer.
 * The JSON text is parsed again when an answer needs it, so newly loaded data takes effect on the
 * next request. m_mutex guards the text, the scripts and the records; the public setters and
 * getters take it, while the private answer functions rely on the request handlers holding it.
 */
#include "testing/loginserver/LoginServerStandIn.h"

#include "testing/loginserver/PayServiceStandIn.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/JsonParse.h"
#include "engine/UserFile.h"

namespace StandIn {

using json = nlohmann::json;

namespace {

// Undoes URL encoding: "a%20b+c" becomes "a b c". A percent sign with fewer than two characters
// after it is kept as it stands, while one followed by no hex digit, as in "%zz", makes stoi
// throw; ParseQuery catches that.
std::string Decode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out.push_back(' ');
        } else if (s[i] == '%' && i + 2 < s.size()) {
            out.push_back(static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// The first pair with the key wins. An absent key and an empty value look the same to the caller.
std::string Param(const std::vector<std::pair<std::string, std::string>>& params, const std::string& key) {
    for (const auto& [k, v] : params) {
        if (k == key) return v;
    }
    return {};
}

// A name of the stored bytes: their 64-bit FNV-1a hash in hex (the image addresses take their folders
// from its first six digits) and the posted file's extension when it is a short plain one.
std::string StoredName(const std::string& bytes, const std::string& postedName) {
    // Equal bytes get the same hash, so only the extension can differ between two uploads of one
    // picture.
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        // FNV-1a mixes the byte in before multiplying; the other order would be a different hash.
        // The unsigned loop variable keeps bytes above 127 from being sign-extended into the upper
        // bits.
        hash ^= c;
        hash *= 1099511628211ull;
    }
    static const char* hex = "0123456789abcdef";
    std::string name;
    // Starts at the top four bits and keeps leading zeros, so the name has 16 digits and its first
    // six can always be taken.
    for (int shift = 60; shift >= 0; shift -= 4) name.push_back(hex[(hash >> shift) & 15]);
    // The fallback for names without a usable extension: "Photo.JPEG" gives "jpeg", but "a.backup"
    // is too long and "a." is empty, so both give "png".
    std::string ext = "png";
    if (size_t dot = postedName.rfind('.'); dot != std::string::npos) {
        std::string e = postedName.substr(dot + 1);
        for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!e.empty() && e.size() <= 4 && std::all_of(e.begin(), e.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            ext = e;
    }
    return name + "." + ext;
}

// The value of a header parameter such as name="upload_img"; empty when absent.
std::string HeaderParam(const std::string& headers, const std::string& key) {
    // The opening quote is part of the marker, so only quoted values are found. The key is matched
    // with its case.
    const std::string marker = key + "=\"";
    size_t at = 0;
    while ((at = headers.find(marker, at)) != std::string::npos) {
        // Not the tail of a longer key (filename= holds name=).
        if (at == 0 || headers[at - 1] == ' ' || headers[at - 1] == ';') {
            const size_t start = at + marker.size();
            const size_t end = headers.find('"', start);
            // A value whose closing quote is missing counts as absent.
            return end == std::string::npos ? std::string() : headers.substr(start, end - start);
        }
        at += marker.size();
    }
    return {};
}

// A request target's path and its query's parameters.
std::pair<std::string, std::vector<std::pair<std::string, std::string>>> SplitTarget(const std::string& target) {
    // Without a question mark q is npos, and substr then returns the whole target as the path.
    const size_t q = target.find('?');
    return {target.substr(0, q), LoginServerStandIn::ParseQuery(q == std::string::npos ? "" : target.substr(q + 1))};
}

}  // namespace

// Keeps the order of the pairs and any duplicates. "a=1&b&c=x=y" gives a with "1", b with an empty
// value and c with "x=y", since only the first equals sign separates.
std::vector<std::pair<std::string, std::string>> LoginServerStandIn::ParseQuery(const std::string& query) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t start = 0;
    while (start < query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string pair = query.substr(start, end - start);
        size_t eq = pair.find('=');
        try {
            // Decoding comes after splitting, so an escaped "&" or "=" inside a value does not cut
            // it apart.
            if (eq == std::string::npos) out.emplace_back(Decode(pair), "");
            else out.emplace_back(Decode(pair.substr(0, eq)), Decode(pair.substr(eq + 1)));
        } catch (const std::exception&) {
            // A broken escape: the pair is dropped.
        }
        start = end + 1;
    }
    return out;
}

// Sets the body limit so that a form can be as large as the biggest upload accepted.
LoginServerStandIn::LoginServerStandIn() : LoopbackHttpServer("", "application/json") { SetBodyLimit(kMaxUploadBytes); }

// Stops the server before the members its request handlers use are destroyed.
LoginServerStandIn::~LoginServerStandIn() { Stop(); }

// The parse only checks the text for size, depth and an object at the top; the text itself is what
// is kept. On failure the data loaded before stays in use.
bool LoginServerStandIn::LoadData(const std::string& jsonText) {
    std::string error;
    const std::optional<json> j = Engine::ParseJson(jsonText, error, Engine::kMaxJsonDepth, kMaxDataBytes);
    if (!j || !j->is_object()) return false;
    std::lock_guard lock(m_mutex);
    m_dataText = jsonText;
    return true;
}

// An unreadable or oversized file gives false and, like a bad text, leaves the earlier data in
// place.
bool LoginServerStandIn::LoadDataFile(const std::string& path) {
    std::string error;
    const std::optional<Engine::Bytes> bytes = Engine::ReadUserFile(path, kMaxDataBytes, error);
    return bytes && LoadData(std::string(bytes->begin(), bytes->end()));
}

// The port AnswerDir writes into worlds that name none; with 0 it leaves the worlds as they are.
void LoginServerStandIn::SetGamePort(uint16_t port) {
    std::lock_guard lock(m_mutex);
    m_gamePort = port;
}

void LoginServerStandIn::SetGameWebSocket(bool webSocket) {
    std::lock_guard lock(m_mutex);
    m_gameWebSocket = webSocket;
}

// Holds for every later request of the path until ClearScripts, and replaces an earlier script for
// it, whether body or status. Scripted requests are still recorded.
void LoginServerStandIn::ScriptBody(const std::string& path, std::string body) {
    std::lock_guard lock(m_mutex);
    m_scripts[path] = HttpReply{200, std::move(body)};
}

void LoginServerStandIn::ScriptStatus(const std::string& path, int status) {
    std::lock_guard lock(m_mutex);
    m_scripts[path] = HttpReply{status, ""};
}

void LoginServerStandIn::ClearScripts() {
    std::lock_guard lock(m_mutex);
    m_scripts.clear();
}

// Returns a copy made under the lock, so a test can walk it while further requests come in.
std::vector<LoginServerStandIn::Request> LoginServerStandIn::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

// The first account with the posted uuid decides; a wrong password ends the search there. Entries
// of the wrong type make value throw, which Handle turns into status 500. The caller holds
// m_mutex.
std::string LoginServerStandIn::AnswerAuth(const std::vector<std::pair<std::string, std::string>>& params) const {
    // Parsing without exceptions gives a discarded value for bad text; contains is false on it, so
    // the answer is then an unknown account.
    const json data = json::parse(m_dataText, nullptr, false);
    const std::string uuid = Param(params, "uuid");
    const std::string passwd = Param(params, "passwd");
    if (data.contains("accounts") && data["accounts"].is_array()) {
        for (const auto& a : data["accounts"]) {
            if (a.value("uuid", "") != uuid) continue;
            if (a.value("passwd", "") != passwd) return json{{"ret", kAuthWrongPassword}, {"info", "wrong password"}}.dump();
            // The login key is derived from the uuid alone, "key-u1" for "u1", so repeated logins
            // get the same one. The account name is a number in the data but goes out as text.
            return json{{"ret", 0},
                        {"info", "ok"},
                        {"uin", a.value("uin", 0)},
                        {"authtime", 1700000000},
                        {"loginkey", "key-" + uuid},
                        {"channelname", "standin"},
                        {"channeltype", 1},
                        {"accountname", std::to_string(a.value("accountname", 0))},
                        {"createtime", "1600000000"}}
                .dump();
        }
    }
    return json{{"ret", kAuthUnknownAccount}, {"info", "no such account"}}.dump();
}

std::string LoginServerStandIn::AnswerDir(const std::vector<std::pair<std::string, std::string>>& params) const {
    const json data = json::parse(m_dataText, nullptr, false);
    json out = json::object();
    // Works on a copy, so the port and address filled in below never reach the stored data. A
    // missing or malformed list becomes an empty one.
    out["world_list"] = data.contains("worlds") && data["worlds"].is_array() ? data["worlds"] : json::array();
    for (auto& world : out["world_list"]) {
        // A world with a port of its own is left fully alone, its address included.
        if (m_gamePort == 0 || !world.is_object() || world.value("conn_port", 0) != 0) continue;
        world["conn_port"] = m_gamePort;
        // The game server of this machine, reached over WebSocket by the mini-game build.
        const std::string ip = world.value("conn_ip", "");
        if (m_gameWebSocket && ip.find("://") == std::string::npos) world["conn_ip"] = "ws://" + ip;
    }
    const std::string uin = Param(params, "uin");
    json roles = json::array();
    // Roles are looked up by the uin as text, because JSON object keys are strings. A uin without
    // an entry gets an empty list.
    if (data.contains("role_worlds") && data["role_worlds"].contains(uin)) {
        for (const auto& r : data["role_worlds"][uin]) {
            roles.push_back({{"world_id", std::to_string(r.value("world_id", 0))}, {"level", std::to_string(r.value("level", 0))}});
        }
    }
    out["role_world_ids"] = roles;
    return out.dump();
}

// Only the pointer is kept, so the service must outlive its use here; null switches it off. Handle
// calls it while holding m_mutex.
void LoginServerStandIn::SetPayService(PayServiceStandIn* pay) {
    std::lock_guard lock(m_mutex);
    m_pay = pay;
}

std::string LoginServerStandIn::AnswerNotices(const json& data) const {
    json list = data.value("notices", json::array());
    if (!list.is_array()) return json{{"list", list}}.dump();
    // A notice with a page is shown from this service's own address, as the phone's web view reads it.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].is_object() && list[i].contains("page")) list[i]["url"] = BaseUrl() + kNoticePagePath + std::to_string(i);
    return json{{"list", list}}.dump();
}

LoginServerStandIn::HttpReply LoginServerStandIn::NoticePage(const json& data, const std::string& index) const {
    const json list = data.value("notices", json::array());
    // At most four digits are let through, so stoul can neither throw nor overflow. "007" is
    // accepted and means 7.
    if (index.empty() || index.size() > 4 || index.find_first_not_of("0123456789") != std::string::npos || !list.is_array())
        return {404, ""};
    const size_t i = std::stoul(index);
    if (i >= list.size() || !list[i].is_object() || !list[i].contains("page")) return {404, ""};
    // A page that is not a text makes get throw, and Handle answers 500.
    return {200, list[i]["page"].get<std::string>()};
}

std::vector<LoginServerStandIn::EventReport> LoginServerStandIn::EventReports() const {
    std::lock_guard lock(m_mutex);
    return m_eventReports;
}

void LoginServerStandIn::SetLogSink(std::function<void(const std::string&)> sink) {
    std::lock_guard lock(m_mutex);
    m_logSink = std::move(sink);
}

// Finds the first file part named `field` in a multipart body and copies it to `out`. The boundary
// is taken from the body's first line, so no request header is needed. False for a malformed body
// or when no part fits; `out` is then untouched.
bool LoginServerStandIn::ParseFormFile(const std::string& body, const std::string& field, FormFile& out) {
    const size_t lineEnd = body.find("\r\n");
    // The first line must be "--" and at least one more character.
    if (body.rfind("--", 0) != 0 || lineEnd == std::string::npos || lineEnd < 3) return false;
    // The line break before a boundary belongs to the delimiter. Without it here, each file's data
    // would end in two extra bytes.
    const std::string delimiter = "\r\n" + body.substr(0, lineEnd);
    size_t partStart = lineEnd + 2;
    while (partStart < body.size()) {
        const size_t headEnd = body.find("\r\n\r\n", partStart);
        if (headEnd == std::string::npos) return false;
        const size_t dataStart = headEnd + 4;
        const size_t dataEnd = body.find(delimiter, dataStart);
        if (dataEnd == std::string::npos) return false;
        const std::string headers = body.substr(partStart, headEnd - partStart);
        std::string lower = headers;
        // Lowering changes no lengths, so a position found in `lower` is valid in `headers`, where
        // the value is read with its case kept.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // A plain form field of the same name has no filename and is passed over.
        if (HeaderParam(headers, "name") == field && lower.find("filename=\"") != std::string::npos) {
            out.fileName = HeaderParam(headers, "filename");
            out.mimeType.clear();
            if (size_t type = lower.find("content-type:"); type != std::string::npos) {
                // 13 is the length of "content-type:".
                size_t start = type + 13;
                while (start < headers.size() && headers[start] == ' ') ++start;
                // When this is the last header there is no line break after it, because the block
                // was cut before the blank line; the search then gives npos and the rest is taken.
                out.mimeType = headers.substr(start, headers.find("\r\n", start) - start);
            }
            out.data = body.substr(dataStart, dataEnd - dataStart);
            return true;
        }
        // The delimiter, then "--" for the last one or the line end before the next part.
        partStart = dataEnd + delimiter.size();
        // "--" right after the delimiter closes the form, so no further part can match.
        if (body.compare(partStart, 2, "--") == 0) return false;
        partStart += 2;
    }
    return false;
}

// Records the request first, so that scripted ones show in Requests() too. No value means the
// built-in answer is wanted. The caller must hold m_mutex.
std::optional<LoginServerStandIn::HttpReply> LoginServerStandIn::Recorded(const std::string& path,
                                                                       const std::vector<std::pair<std::string, std::string>>& params) {
    m_requests.push_back({path, params});
    if (auto it = m_scripts.find(path); it != m_scripts.end()) return it->second;
    return std::nullopt;
}

std::vector<LoginServerStandIn::Upload> LoginServerStandIn::Uploads() const {
    std::lock_guard lock(m_mutex);
    return m_uploads;
}

// Stores an uploaded picture under its hash name and returns that name, from which Image serves it
// later. A scripted reply is given before the form is even read, so nothing is stored then.
LoginServerStandIn::HttpReply LoginServerStandIn::AnswerUpload(const std::string& target, const std::string& body) {
    const auto [path, params] = SplitTarget(target);
    std::lock_guard lock(m_mutex);
    if (std::optional<HttpReply> scripted = Recorded(path, params)) return *scripted;
    // Refusals travel in the "ret" field with HTTP status 200.
    const auto refuse = [](const char* why) { return HttpReply{200, json{{"ret", kUploadRefused}, {"msg", why}}.dump()}; };
    FormFile file;
    if (!ParseFormFile(body, "upload_img", file)) {
        // The mini-game build may name its avatar by address instead; the stand-in fetches nothing.
        const std::string address = Param(params, "img_url");
        if (path != kWXImageUploadPath || address.empty()) return refuse("no upload_img file in the form");
        // The name is hashed from the address text, not from a picture, and no image is kept under
        // it.
        return {200, json{{"ret", 0}, {"data", {{"file", StoredName(address, address)}}}}.dump()};
    }
    if (file.data.empty()) return refuse("the upload_img file is empty");
    // The size must be taken here, before the data is moved into m_images below.
    Upload upload{file.fileName, file.mimeType, StoredName(file.data, file.fileName), file.data.size()};
    m_uploads.push_back(upload);
    m_images.emplace_back(upload.stored, std::move(file.data));
    // Each upload adds one image, so dropping the oldest one is enough to hold the limit. The
    // entry in m_uploads remains after its image is gone.
    if (m_images.size() > kMaxKeptImages) m_images.erase(m_images.begin());
    return {200, json{{"ret", 0}, {"data", {{"file", upload.stored}}}}.dump()};
}

LoginServerStandIn::HttpReply LoginServerStandIn::Image(const std::string& path) const {
    // Only the part after the last slash counts; the folders in front of it are not checked.
    const std::string name = path.substr(path.rfind('/') + 1);
    // Searches from the newest image backwards.
    for (auto it = m_images.rbegin(); it != m_images.rend(); ++it)
        if (it->first == name) return {200, it->second};
    return {404, ""};
}

// Entry for requests with a body: uploads and event reports are handled by path, and for other
// paths the body is ignored and Handle answers. The query is cut off first so that the paths
// compare exactly.
LoginServerStandIn::HttpReply LoginServerStandIn::HandleWithBody(const std::string& target, const std::string& body) {
    const std::string bodyPath = target.substr(0, target.find('?'));
    if (bodyPath == kImageUploadPath || bodyPath == kWXImageUploadPath) return AnswerUpload(target, body);
    if (bodyPath != kEventLogPath) return Handle(target);
    // An event report carries its parameters in the body, in query form, so these fields are also
    // what gets recorded.
    const auto fields = ParseQuery(body);
    EventReport report{Param(fields, "appid"), {}, Param(fields, "data")};
    std::string error;
    const std::optional<json> record = Engine::ParseJson(report.data, error, Engine::kMaxJsonDepth, kMaxDataBytes);
    // A report that is no JSON object or has no text name is still kept, with an empty event name.
    if (record && record->is_object()) {
        const auto name = record->find("#event_name");
        if (name != record->end() && name->is_string()) report.eventName = name->get<std::string>();
    }
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard lock(m_mutex);
        // A scripted reply ends here: the request is recorded, but no event report is added and
        // nothing is logged.
        if (std::optional<HttpReply> scripted = Recorded(kEventLogPath, fields)) return *scripted;
        m_eventReports.push_back(report);
        sink = m_logSink;
    }
    // The sink is copied under the lock and called after its release, so a sink that calls back
    // into this server does not block on m_mutex.
    if (sink) sink("event log: " + (report.eventName.empty() ? std::string("(no event name)") : report.eventName) +
                   " (app id " + report.appId + ")");
    return {200, json{{"code", 0}}.dump()};
}

// Answers by path while holding m_mutex throughout, which the answer functions count on.
LoginServerStandIn::HttpReply LoginServerStandIn::Handle(const std::string& target) {
    const auto [path, params] = SplitTarget(target);
    std::lock_guard lock(m_mutex);
    if (std::optional<HttpReply> scripted = Recorded(path, params)) return *scripted;
    try {
        if (path == "/auth") return {200, AnswerAuth(params)};
        // The pay service is asked after the login and before all other paths, so a path it claims
        // never reaches the answers below.
        if (std::string body; m_pay != nullptr && m_pay->Handle(path, params, body)) return {200, std::move(body)};
        if (path == "/dir") return {200, AnswerDir(params)};
        const json data = json::parse(m_dataText, nullptr, false);
        if (path == "/notice") return {200, AnswerNotices(data)};
        // Images and notice pages match by prefix because the rest of the path names the item; the
        // other paths must match whole.
        if (path.rfind(kImagePath, 0) == 0) return Image(path);
        if (path.rfind(kNoticePagePath, 0) == 0) return NoticePage(data, path.substr(std::string_view(kNoticePagePath).size()));
        if (path == "/agreement") return {200, data.value("agreement", json::object()).dump()};
        if (path == "/stopreason") return {200, json{{"stop_reason", data.value("stop_reason", "")}}.dump()};
        // The mini-game build's reports: the player's subscription choices and the club data.
        if (path == "/subscribeMessage/subscribeMessage.php" || path == "/gameclub") return {200, json{{"ret", 0}}.dump()};
    } catch (const json::exception&) {
        // Data of the wrong type (a number where a text belongs) fails the request, not the program.
        return {500, ""};
    }
    // An unknown path has been recorded all the same, so a test can see what was asked for.
    return {404, ""};
}

}  // namespace StandIn
