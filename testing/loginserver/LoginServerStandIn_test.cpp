#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "testing/loginserver/LoginServerStandIn.h"

namespace StandIn {
namespace {

namespace http = boost::beast::http;

// Sends a POST without a body, so whatever parameters a request has travel in the target's query.
// The Boost calls here are the throwing overloads: a refused connection or a broken answer ends
// the test with an exception, not with a status. The 11 passed to the request means HTTP/1.1.
std::pair<int, std::string> Get(uint16_t port, const std::string& target) {
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket socket(io);
    socket.connect({boost::asio::ip::make_address("127.0.0.1"), port});
    http::request<http::empty_body> req{http::verb::post, target, 11};
    // One request per connection: asking for a close lets the server drop the socket after its
    // answer instead of waiting for another request.
    req.keep_alive(false);
    http::write(socket, req);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> res;
    http::read(socket, buffer, res);
    return {static_cast<int>(res.result_int()), res.body()};
}

// The form must already be percent-encoded, as it is sent unchanged.
std::pair<int, std::string> PostForm(uint16_t port, const std::string& target, const std::string& form) {
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket socket(io);
    socket.connect({boost::asio::ip::make_address("127.0.0.1"), port});
    http::request<http::string_body> req{http::verb::post, target, 11};
    req.set(http::field::content_type, "application/x-www-form-urlencoded");
    req.body() = form;
    // Sets Content-Length from the body, so it has to come after the body is assigned; without it
    // the server could not tell where the body ends.
    req.prepare_payload();
    req.keep_alive(false);
    http::write(socket, req);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> res;
    http::read(socket, buffer, res);
    return {static_cast<int>(res.result_int()), res.body()};
}

// A multipart post with its boundary; status -1 when the service ended the connection unanswered.
std::pair<int, std::string> PostMultipart(uint16_t port, const std::string& target, const std::string& body,
                                          const std::string& boundary) {
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket socket(io);
    socket.connect({boost::asio::ip::make_address("127.0.0.1"), port});
    http::request<http::string_body> req{http::verb::post, target, 11};
    req.set(http::field::content_type, "multipart/form-data; boundary=" + boundary);
    req.body() = body;
    req.prepare_payload();
    req.keep_alive(false);
    // A server that stops reading may show up as a failed write or as a failed read, depending on
    // how much was already sent. Both steps therefore report into the same error code and give -1.
    // The connect above still throws, so -1 can't mean that nothing was listening.
    boost::system::error_code ec;
    http::write(socket, req, ec);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> res;
    if (!ec) http::read(socket, buffer, res, ec);
    if (ec) return {-1, ""};
    return {static_cast<int>(res.result_int()), res.body()};
}

// Builds one file part without the form's closing delimiter. The caller appends "--" + boundary +
// "--", and the case "no closing delimiter" leaves it off on purpose. The last line break belongs
// to the delimiter that follows, not to the file's data.
std::string FilePart(const std::string& boundary, const std::string& field, const std::string& fileName,
                     const std::string& type, const std::string& data) {
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + field + "\"; filename=\"" + fileName +
           "\"\r\nContent-Type: " + type + "\r\n\r\n" + data + "\r\n";
}

// The image service keeps a posted "upload_img" file under a plain name of its own, answers that
// name and serves the file under the image addresses; a form without such a file is refused, and a
// body past the cap is not read.
TEST(LoginServerStandInTest, TheImageServiceStoresAPostedPhotoAndRefusesAFormWithout) {
    LoginServerStandIn server;
    ASSERT_TRUE(server.Start());
    const std::string b = "------------------------7d3a1f";
    // The explicit length 13 keeps the zero byte and what follows it, where a plain C string would
    // end after 8 bytes. The line break with two dashes looks like the start of a delimiter, so a
    // parser that cuts there, or at the zero byte, would lose data. With "bytes" added the photo
    // has 18 bytes.
    const std::string photo = std::string("\x89PNG\r\n\x1a\n\0\r\n--", 13) + "bytes";
    const std::string other = "--" + b + "\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nhello\r\n";
    struct Case {
        const char* name;
        const char* path;
        std::string body;
        int ret;
    };
    // Two forms are accepted and four refused. Refusals still arrive as HTTP 200; the difference
    // lies in "ret".
    const std::vector<Case> cases = {
        {"the file after a plain field", LoginServerStandIn::kImageUploadPath,
         other + FilePart(b, "upload_img", "Me.PNG", "image/png", photo) + "--" + b + "--\r\n", 0},
        {"the mini-game build's path", LoginServerStandIn::kWXImageUploadPath,
         FilePart(b, "upload_img", "a.jpg", "image/jpg", "jpeg") + "--" + b + "--\r\n", 0},
        {"another field name", LoginServerStandIn::kImageUploadPath,
         FilePart(b, "upload_file", "Me.PNG", "image/png", photo) + "--" + b + "--\r\n", LoginServerStandIn::kUploadRefused},
        {"an empty file", LoginServerStandIn::kImageUploadPath,
         FilePart(b, "upload_img", "Me.PNG", "image/png", "") + "--" + b + "--\r\n", LoginServerStandIn::kUploadRefused},
        {"no closing delimiter", LoginServerStandIn::kImageUploadPath, FilePart(b, "upload_img", "Me.PNG", "image/png", photo),
         LoginServerStandIn::kUploadRefused},
        {"not a form", LoginServerStandIn::kImageUploadPath, "upload_img=abc", LoginServerStandIn::kUploadRefused},
    };
    // Uploads expected so far. It grows with accepted forms only, so a refused form that was
    // stored anyway would be noticed at once.
    size_t stored = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [status, body] = PostMultipart(server.port(), c.path, c.body, b);
        ASSERT_EQ(status, 200);
        const nlohmann::json answer = nlohmann::json::parse(body);
        EXPECT_EQ(answer.value("ret", -1), c.ret) << body;
        if (c.ret != 0) {
            EXPECT_FALSE(answer.contains("data")) << body;
            EXPECT_EQ(server.Uploads().size(), stored);
            continue;
        }
        ASSERT_EQ(server.Uploads().size(), ++stored);
        const LoginServerStandIn::Upload upload = server.Uploads().back();
        EXPECT_EQ(answer["data"]["file"], upload.stored);
        EXPECT_EQ(upload.stored.size(), 16u + 4u) << "sixteen hex digits and the posted extension, lower case";
        // Index 16 is the dot of the extension, which proves that the sixteen characters before it
        // are all lower-case hex digits.
        EXPECT_EQ(upload.stored.find_first_not_of("0123456789abcdef"), 16u);
        EXPECT_EQ(Get(server.port(), std::string(LoginServerStandIn::kImagePath) + "1/2/" + upload.stored).first, 200);
    }
    const auto uploads = server.Uploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].fileName, "Me.PNG");
    EXPECT_EQ(uploads[0].mimeType, "image/png");
    // The posted photo's size must match exactly: a line break counted as data would give 20 bytes
    // instead of 18.
    EXPECT_EQ(uploads[0].bytes, photo.size());
    EXPECT_EQ(uploads[0].stored.substr(16), ".png");
    EXPECT_EQ(uploads[1].stored.substr(16), ".jpg");
    // Fetched under "0/0" here and under "1/2" in the loop: both addresses reach the image, as the
    // stored name identifies it.
    EXPECT_EQ(Get(server.port(), std::string(LoginServerStandIn::kImagePath) + "0/0/" + uploads[0].stored),
              std::make_pair(200, photo));
    // A name of the right form that was never handed out, so the 404 comes from the lookup and not
    // from the name's shape.
    EXPECT_EQ(Get(server.port(), std::string(LoginServerStandIn::kImagePath) + "1/2/0123456789abcdef.png").first, 404);
    // The mini-game build may give its avatar's address instead of a file.
    const auto [status, byAddress] = Get(server.port(), std::string(LoginServerStandIn::kWXImageUploadPath) + "?img_url=https%3A%2F%2Fa%2Fb.png");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(nlohmann::json::parse(byAddress).value("ret", -1), 0) << byAddress;
    // A body past the cap ends the connection unread, and nothing is kept.
    const std::string huge(LoginServerStandIn::kMaxUploadBytes, 'x');
    // The filler alone is 4,194,304 + 65,536 = 4,259,840 bytes, exactly the cap, so the part's
    // headers and the delimiters push the body over it.
    EXPECT_EQ(PostMultipart(server.port(), LoginServerStandIn::kImageUploadPath,
                            FilePart(b, "upload_img", "big.png", "image/png", huge) + "--" + b + "--\r\n", b).first,
              -1);
    EXPECT_EQ(server.Uploads().size(), 2u);
}

// The analytics collector keeps every posted report with its app id and event name and logs a line
// for each; a record that names no event is kept too.
TEST(LoginServerStandInTest, TheEventCollectorKeepsAndLogsWhatItGets) {
    LoginServerStandIn server;
    std::vector<std::string> lines;
    std::mutex linesMutex;
    // The sink runs on connection threads while the test's thread sends requests, hence the mutex
    // around the shared vector.
    server.SetLogSink([&](const std::string& line) {
        std::lock_guard lock(linesMutex);
        lines.push_back(line);
    });
    ASSERT_TRUE(server.Start());
    const std::string record = R"({"#distinct_id":"d","#type":"track","properties":{"uin":"1"},"#event_name":"event_startup"})";
    // Both values are percent-encoded: "app%2D1" must come back as "app-1", and the data decodes
    // to a JSON object with "#event_name" and "#duration".
    EXPECT_EQ(PostForm(server.port(), LoginServerStandIn::kEventLogPath,
                       "appid=app%2D1&data=" + std::string("%7B%22%23event_name%22%3A%22event_end_unpack%22%2C%22%23duration%22%3A1.5%7D"))
                  .first,
              200);
    std::string escaped;
    // The unsigned type matters: a negative char would be undefined for isalnum and would index
    // before the digit table. For '{' (0x7B) the high half 7 and the low half 11 give "%7B".
    for (unsigned char c : record) {
        static const char* hex = "0123456789ABCDEF";
        if (std::isalnum(c)) {
            escaped.push_back(static_cast<char>(c));
        } else {
            escaped += '%';
            escaped += hex[c >> 4];
            escaped += hex[c & 15];
        }
    }
    EXPECT_EQ(PostForm(server.port(), "/sync_data", "appid=app-2&data=" + escaped).first, 200);
    // In a form a plus stands for a space, so the kept text is "not json". It doesn't parse, which
    // leaves the event name empty and makes the log line say "(no event name)".
    EXPECT_EQ(PostForm(server.port(), "/sync_data", "appid=app-3&data=not+json").first, 200);
    const auto reports = server.EventReports();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].appId, "app-1");
    EXPECT_EQ(reports[0].eventName, "event_end_unpack");
    EXPECT_EQ(reports[1].eventName, "event_startup");
    EXPECT_EQ(reports[1].data, record);
    EXPECT_EQ(reports[2].eventName, "");
    EXPECT_EQ(reports[2].data, "not json");
    // The lines are read below without the mutex, so the server is stopped first.
    server.Stop();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "event log: event_end_unpack (app id app-1)");
    EXPECT_EQ(lines[2], "event log: (no event name) (app id app-3)");
    ASSERT_FALSE(server.Requests().empty());
    EXPECT_EQ(server.Requests().back().path, "/sync_data");
}

// The expected uin, account name and world count are those of the sample data file, so changing
// that file can break this test. GC_SOURCE_DIR names the source root; without it the test must run
// from there.
TEST(LoginServerStandInTest, AnswersFromItsDataFileAndScriptedFailures) {
    LoginServerStandIn server;
    ASSERT_TRUE(server.LoadDataFile(std::string(std::getenv("GC_SOURCE_DIR") ? std::getenv("GC_SOURCE_DIR") : ".") + "/data/testing/loginserver.json"));
    ASSERT_TRUE(server.Start());
    auto good = nlohmann::json::parse(Get(server.port(), "/auth?uuid=player1&passwd=pw1").second);
    EXPECT_EQ(good["ret"], 0);
    EXPECT_EQ(good["uin"], 10001);
    EXPECT_EQ(good["accountname"], "501");
    // Each refusal with its own code: the client's text for code 6 says the account is banned.
    EXPECT_EQ(nlohmann::json::parse(Get(server.port(), "/auth?uuid=player1&passwd=no").second)["ret"], LoginServerStandIn::kAuthWrongPassword);
    EXPECT_EQ(nlohmann::json::parse(Get(server.port(), "/auth?uuid=nobody&passwd=pw1").second)["ret"], LoginServerStandIn::kAuthUnknownAccount);
    auto dir = nlohmann::json::parse(Get(server.port(), "/dir?channelname=c&uin=10001").second);
    EXPECT_EQ(dir["world_list"].size(), 3u);
    EXPECT_EQ(dir["role_world_ids"][0]["world_id"], "1");
    // From here on "/dir" answers with the status alone, whatever the data holds.
    server.ScriptStatus("/dir", 500);
    EXPECT_EQ(Get(server.port(), "/dir").first, 500);
    server.ScriptBody("/auth", "{}");
    EXPECT_EQ(Get(server.port(), "/auth?uuid=a%20b").second, "{}");
    // Three logins, two directory requests and the scripted login make six, so scripted answers
    // are recorded too. Index 5 is the last of them, with "%20" decoded to a space.
    ASSERT_EQ(server.Requests().size(), 6u);
    EXPECT_EQ(server.Requests()[5].params[0].second, "a b");
    EXPECT_EQ(Get(server.port(), "/nothing").first, 404);
}

// The mini-game build's game server speaks WebSocket: the directory gives its worlds "ws://"
// addresses, and the build's reports are answered.
TEST(LoginServerStandInTest, TheMiniGameBuildsDirectoryAndReports) {
    LoginServerStandIn server;
    ASSERT_TRUE(server.LoadData(R"({"worlds":[{"world_id":1,"conn_ip":"127.0.0.1","conn_port":0},)"
                                R"({"world_id":2,"conn_ip":"10.0.0.2","conn_port":7000}]})"));
    server.SetGamePort(4321);
    server.SetGameWebSocket(true);
    ASSERT_TRUE(server.Start());
    auto dir = nlohmann::json::parse(Get(server.port(), "/dir?uin=1").second);
    EXPECT_EQ(dir["world_list"][0]["conn_ip"], "ws://127.0.0.1");
    EXPECT_EQ(dir["world_list"][0]["conn_port"], 4321);
    EXPECT_EQ(dir["world_list"][1]["conn_ip"], "10.0.0.2") << "another server's world is left as it is";
    // Switching back while the server runs changes the next answer, so the prefix must not have
    // been written into the loaded data.
    server.SetGameWebSocket(false);
    EXPECT_EQ(nlohmann::json::parse(Get(server.port(), "/dir?uin=1").second)["world_list"][0]["conn_ip"], "127.0.0.1");
    for (const char* path : {"/subscribeMessage/subscribeMessage.php?isNotSubscripe=1&accept=a", "/gameclub?roleID=1"}) {
        auto [status, body] = Get(server.port(), path);
        EXPECT_EQ(status, 200) << path;
        EXPECT_EQ(nlohmann::json::parse(body)["ret"], 0) << path;
    }
    EXPECT_EQ(server.Requests().back().params[0].second, "1");
}

// The login data is read as the client reads the user's files: a FIFO once hung the read and a link to
// a device grew it without end.
TEST(LoginServerStandInTest, DataComesOnlyFromARegularFileOfBoundedSize) {
    namespace fs = std::filesystem;
    // The process id keeps parallel runs apart, and remove_all clears what an earlier run with the
    // same id left behind.
    const fs::path dir = fs::temp_directory_path() / ("loginstandin-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    const std::string small = R"({"stop_reason": "closed"})";
    {
        // The unnamed streams are destroyed at the end of their statements, so both files are
        // flushed and closed before they are loaded.
        std::ofstream(dir / "small.json") << small;
        // Valid JSON whose string alone fills the cap; the 19 characters around it make 1,048,595
        // bytes. Its size is thus the reason for the refusal.
        std::ofstream(dir / "large.json") << R"({"stop_reason": ")" << std::string(LoginServerStandIn::kMaxDataBytes, 'x') << R"("})";
    }
    LoginServerStandIn server;
    for (const char* name : {"fifo", "zero", "large.json", "missing.json"}) EXPECT_FALSE(server.LoadDataFile((dir / name).string())) << name;
    EXPECT_TRUE(server.LoadDataFile((dir / "small.json").string()));
    // The refused FIFO must still be there as a FIFO; symlink_status looks at the entry without
    // opening it.
    EXPECT_EQ(fs::symlink_status(dir / "fifo").type(), fs::file_type::fifo);
    EXPECT_FALSE(server.LoadData(std::string(LoginServerStandIn::kMaxDataBytes + 1, ' ')));
    fs::remove_all(dir);
}

// A notice with a page gets the address of that page here, which serves it.
TEST(LoginServerStandInTest, NoticesPointAtTheirPages) {
    LoginServerStandIn server;
    ASSERT_TRUE(server.LoadData(R"({"notices": [{"title": "a", "descTxt": "text"}, {"title": "b", "page": "<p>page b</p>"}]})"));
    ASSERT_TRUE(server.Start());
    const auto [status, body] = Get(server.port(), "/notice");
    ASSERT_EQ(status, 200);
    const nlohmann::json list = nlohmann::json::parse(body)["list"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0].contains("url")) << "no page, no address";
    EXPECT_EQ(list[0]["descTxt"], "text");
    const std::string url = list[1].value("url", "");
    // The address carries the notice's index in the whole list, 1, not its rank among the notices
    // with a page.
    EXPECT_EQ(url, server.BaseUrl() + "/notice/page/1");
    EXPECT_EQ(Get(server.port(), "/notice/page/1"), (std::pair<int, std::string>{200, "<p>page b</p>"}));
    // Notice 0 exists but has no page, and 2 is one past the end. The others are an empty, a
    // non-numeric, a negative and a far too large index.
    for (const char* path : {"/notice/page/0", "/notice/page/2", "/notice/page/", "/notice/page/x", "/notice/page/-1", "/notice/page/99999"})
        EXPECT_EQ(Get(server.port(), path).first, 404) << path;
}

// Data of the wrong type fails the request it answers, not the program.
TEST(LoginServerStandInTest, AWrongTypeInTheDataFailsTheRequest) {
    LoginServerStandIn server;
    // Loading succeeds although "uuid" and "stop_reason" are numbers: the wrong types come to
    // light when a request reads them.
    ASSERT_TRUE(server.LoadData(R"({"accounts": [{"uuid": 5, "passwd": "pw"}], "stop_reason": 7})"));
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(Get(server.port(), "/auth?uuid=a&passwd=pw").first, 500);
    EXPECT_EQ(Get(server.port(), "/stopreason").first, 500);
    // Served after two failed requests, and with no "notices" in the data, so neither stops this
    // answer.
    EXPECT_EQ(Get(server.port(), "/notice").first, 200);
}

}  // namespace
}  // namespace StandIn
