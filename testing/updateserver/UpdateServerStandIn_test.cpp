/*
 * Starts a server on loopback for each case, asks it for /version over a real socket and checks
 * the update flag and the asset address in the JSON answer.
 */
#include "testing/updateserver/UpdateServerStandIn.h"

#include <string>
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace StandIn {
namespace {

namespace http = boost::beast::http;

// Sends one blocking HTTP/1.1 request and parses the reply; a failed connect, write or read throws
// and so fails the test. The status is checked with EXPECT, as ASSERT cannot be used in a function
// that returns a value.
nlohmann::json VersionAnswer(uint16_t port, const std::string& version) {
    boost::asio::io_context io;
    boost::asio::ip::tcp::socket socket(io);
    socket.connect({boost::asio::ip::make_address("127.0.0.1"), port});
    http::request<http::empty_body> req{http::verb::get, "/version?channel=c1&ver=" + version + "&lua=0&stage=2", 11};
    req.keep_alive(false);
    http::write(socket, req);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> res;
    http::read(socket, buffer, res);
    EXPECT_EQ(res.result_int(), 200u);
    return nlohmann::json::parse(res.body());
}

// A client of the version served is current; any other is told to update. The web build asks with
// its fixed root version, which is current where its files are served, and only there.
TEST(UpdateServerStandInTest, TheVersionCheckTellsWhoIsCurrent) {
    const Tools::FileMap assets{{"Config/a.txt", Tools::Bytes{'a'}}};
    struct Case {
        const char* name;
        bool web;
        const char* version;
        int update;
    } cases[] = {
        {"the phone's version served", false, "1.2.3.2", 0},
        {"an older phone version", false, "1.2.3.1", 1},
        {"the web build without its files", false, "1.2.3.1.1", 1},
        {"the web build with its files", true, "1.2.3.1.1", 0},
        {"the web build of another app version", true, "1.2.2.1.1", 1},
        {"the phone's version beside the web files", true, "1.2.3.2", 0},
    };
    for (const Case& c : cases) {
        // A new server for each case, so web files given in one do not change the next case's
        // answer.
        UpdateServerStandIn server;
        ASSERT_TRUE(server.SetAssets(assets, "2", "1.2.3")) << c.name;
        // For the version check it only counts that the map is not empty; the file's content is
        // not read.
        if (c.web) server.SetWebGLFiles({{"webgl_root.bytes", Tools::Bytes{'{', '}'}}});
        ASSERT_TRUE(server.Start()) << c.name;
        const nlohmann::json answer = VersionAnswer(server.port(), c.version);
        EXPECT_EQ(answer["update"], c.update) << c.name;
        EXPECT_EQ(answer["asseturl"], server.assetUrl()) << c.name;
        server.Stop();
    }
}

}  // namespace
}  // namespace StandIn
