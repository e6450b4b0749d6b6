#include <cstdlib>
#include <utility>
#include <string>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "testing/loginserver/LoginServerStandIn.h"

namespace StandIn {
namespace {

namespace http = boost::beast::http;

std::pair<int, std::string> Get(uint16_t port, const std::string& target) {
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket socket(io);
    socket.connect({boost::asio::ip::make_address("127.0.0.1"), port});
    http::request<http::empty_body> req{http::verb::post, target, 11};
    req.keep_alive(false);
    http::write(socket, req);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> res;
    http::read(socket, buffer, res);
    return {static_cast<int>(res.result_int()), res.body()};
}

TEST(LoginServerStandInTest, AnswersFromItsDataFileAndScriptedFailures) {
    LoginServerStandIn server;
    ASSERT_TRUE(server.LoadDataFile(std::string(std::getenv("GC_SOURCE_DIR") ? std::getenv("GC_SOURCE_DIR") : ".") + "/data/testing/loginserver.json"));
    ASSERT_TRUE(server.Start());
    auto good = nlohmann::json::parse(Get(server.port(), "/auth?uuid=player1&passwd=pw1").second);
    EXPECT_EQ(good["ret"], 0);
    EXPECT_EQ(good["uin"], 10001);
    EXPECT_EQ(good["accountname"], "501");
    EXPECT_EQ(nlohmann::json::parse(Get(server.port(), "/auth?uuid=player1&passwd=no").second)["ret"], 6);
    auto dir = nlohmann::json::parse(Get(server.port(), "/dir?channelname=c&uin=10001").second);
    EXPECT_EQ(dir["world_list"].size(), 3u);
    EXPECT_EQ(dir["role_world_ids"][0]["world_id"], "1");
    server.ScriptStatus("/dir", 500);
    EXPECT_EQ(Get(server.port(), "/dir").first, 500);
    server.ScriptBody("/auth", "{}");
    EXPECT_EQ(Get(server.port(), "/auth?uuid=a%20b").second, "{}");
    ASSERT_EQ(server.Requests().size(), 5u);
    EXPECT_EQ(server.Requests()[4].params[0].second, "a b");
    EXPECT_EQ(Get(server.port(), "/nothing").first, 404);
}

}  // namespace
}  // namespace StandIn
