// The stand-in servers a local run of the client talks to, in one program: the update server (serving
// a folder of assets as one asset version), the login services and the game server, each on a loopback
// port chosen at start.
//   standins --assets DIR --version V --app-version A [--login-data FILE] [--roles-file FILE]
//            [--ports-file FILE] [--drop-after-login SECONDS] [--seed-role FILE] [--server-time SECONDS]
//            [--server-clock-from SECONDS] [--gm-role ROLE]... [--webgl-site DIR] [--websocket on]
// With login data (accounts, worlds and the session key, see LoginServerStandIn) the login services run
// and the game server plays the game server, keeping its roles in the roles file when one is given and
// reading the sample tables the build wrote; its log lines go to standard error. The login services also
// take the order and simulated-payment requests; a paid order is granted by the game server.
// Prints "update <version-check address>", "login <base address>" (with login data) and
// "game 127.0.0.1:<port>" ("game ws://127.0.0.1:<port>" over WebSocket), one line each (also into the ports file once all listen, written whole
// beside it and renamed over it as the roles file is: anything but a regular file at either name stops
// the program, and no link is followed),
// then serves until SIGINT or SIGTERM. With --drop-after-login the game server drops the connection of
// the program's first role login that many seconds after that role starts its first level (in its
// battle), and leaves the next account login
// unanswered, so the client's automatic attempt fails and its disconnect dialog is put to use. With
// --seed-role a sample account file's role ("uin" and "role", as the roles file keeps one) is the
// account's role unless it has one already, and so are the roles of its "others" (its friends). With
// --server-time the game server's clock stands at that UTC second for the whole run instead of following
// the real clock: its answers (the login's server time, activity ends, award times) are then the same in
// every run, which a run that takes pictures needs. The second is one the protocol's signed 32-bit times
// hold with a year to spare (GameServerStandIn::kLatestServerTime). Either clock stands no earlier
// than the latest second the roles file's roles were kept at, so a role's clock never runs backwards
// from one run to the next. --server-clock-from starts the game server's clock at that second and lets it
// run at the real clock's pace (a check of several runs starts it just after a day's reset, so that its
// runs share one game day wherever the real clock stands). Each --gm-role names a role whose
// GM lines the game server runs; every other role's GM line is refused. With --webgl-site the update
// server also serves the web build's files of DIR (built by updatesite --webgl-assets) beside the
// asset version's; with --websocket on the game server speaks WebSocket, as the mini-game build's
// connection does, and the directory gives its address as a "ws://" one.
// The files are read as the client reads the user's: only a regular file (or a link to one), its size
// checked before it is read; a FIFO, a device or a link to one is refused and left as it is, and so is
// anything at the roles file's path but a regular file. An empty file name is a usage error, and so is
// a number option written with anything but digits. Exit
// codes: 0 stopped by a signal, 1 a file or server that does not start, 2 usage.

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/JsonParse.h"
#include "engine/UserFile.h"
#include "protocol/schema/Constants.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/RoleStore.h"
#include "testing/gameserver/ShopCharge.h"
#include "testing/loginserver/LoginServerStandIn.h"
#include "testing/loginserver/PayServiceStandIn.h"
#include "testing/updateserver/UpdateServerStandIn.h"
#include "tools/CommandLine.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
extern "C" void OnSignal(int) { g_stop = 1; }

int Usage() {
    std::fprintf(stderr,
                 "usage: standins --assets DIR --version V --app-version A [--login-data FILE] [--roles-file FILE] "
                 "[--ports-file FILE] [--drop-after-login SECONDS] [--seed-role FILE] [--server-time SECONDS] "
                 "[--server-clock-from SECONDS] [--gm-role ROLE]... "
                 "[--webgl-site DIR] [--websocket on]\n");
    return 2;
}

// A JSON object from a file the user names; none, with the reason, otherwise.
std::optional<nlohmann::json> ReadObjectFile(const std::string& path, uint64_t maxBytes, std::string& text, std::string& error) {
    std::optional<Engine::Bytes> bytes = Engine::ReadUserFile(path, maxBytes, error);
    if (!bytes) return std::nullopt;
    text.assign(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::optional<nlohmann::json> j = Engine::ParseJson(text, error);
    if (j && !j->is_object()) error = "it is not a JSON object";
    if (!j || !j->is_object()) return std::nullopt;
    return j;
}

// A whole number in digits alone (no blank, sign or prefix), from min to max; none otherwise.
std::optional<uint64_t> WholeNumber(const std::string& value, uint64_t min, uint64_t max) {
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    uint64_t n = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || n < min || n > max) return std::nullopt;
    return n;
}

// The world a client enters from this directory: the one marked new, as the client's directory picks
// it, else the first listed; 0 without worlds.
uint16_t EnteredWorld(const nlohmann::json& login) {
    const auto worlds = login.find("worlds");
    if (worlds == login.end() || !worlds->is_array()) return 0;
    uint16_t first = 0;
    for (const nlohmann::json& w : *worlds) {
        if (!w.is_object() || !w.contains("world_id") || !w["world_id"].is_number_unsigned()) continue;
        const uint64_t id = w["world_id"].get<uint64_t>();
        if (id == 0 || id > 0xFFFF) continue;
        if (first == 0) first = static_cast<uint16_t>(id);
        const std::string state = w.contains("state") && w["state"].is_string() ? w["state"].get<std::string>() : std::string();
        if (("|" + state + "|").find("|new|") != std::string::npos) return static_cast<uint16_t>(id);
    }
    return first;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assets, version, appVersion;
    std::optional<std::string> loginData, rolesFile, seedRole, portsFile, webglSite;
    bool webSocket = false;
    double dropAfter = -1;
    uint32_t serverTime = 0, clockFrom = 0;
    std::string optionError;
    std::vector<uint64_t> gmRoles;
    constexpr uint64_t kMaxDropSeconds = 3600;
    const bool read = Tools::ReadOptions(
        argc, argv, {{"--assets", &assets}, {"--version", &version}, {"--app-version", &appVersion}},
        [&](const std::string& arg, const std::string& value) {
            const std::pair<std::string_view, std::optional<std::string>*> fileOptions[] = {
                {"--login-data", &loginData}, {"--roles-file", &rolesFile}, {"--seed-role", &seedRole}, {"--ports-file", &portsFile},
                {"--webgl-site", &webglSite}};
            for (const auto& [name, file] : fileOptions) {
                if (arg != name) continue;
                // An empty name is a slip of the caller's (an unset variable), not "no file".
                if (value.empty()) optionError = arg + " needs a file name";
                *file = value;
                return !value.empty();
            }
            if (arg == "--drop-after-login") {
                const std::optional<uint64_t> seconds = WholeNumber(value, 0, kMaxDropSeconds);
                if (!seconds) optionError = "--drop-after-login is a whole number of seconds from 0 to " + std::to_string(kMaxDropSeconds);
                dropAfter = seconds ? static_cast<double>(*seconds) : -1;
                return seconds.has_value();
            }
            if (arg == "--websocket") {
                if (value != "on" && value != "off") optionError = "--websocket is on or off";
                webSocket = value == "on";
                return value == "on" || value == "off";
            }
            if (arg == "--gm-role") {
                const std::optional<uint64_t> role = WholeNumber(value, 1, UINT64_MAX);
                if (!role) optionError = "--gm-role is a role id from 1 to " + std::to_string(UINT64_MAX);
                if (role) gmRoles.push_back(*role);
                return role.has_value();
            }
            if (arg != "--server-time" && arg != "--server-clock-from") return false;
            // A UTC second after 2001 that the protocol's times hold.
            const std::optional<uint64_t> t = WholeNumber(value, 1000000000ULL, StandIn::GameServerStandIn::kLatestServerTime);
            if (!t) {
                optionError = arg + " is a second from 1000000000 to " +
                              std::to_string(StandIn::GameServerStandIn::kLatestServerTime);
                return false;
            }
            (arg == "--server-time" ? serverTime : clockFrom) = static_cast<uint32_t>(*t);
            return true;
        });
    if (!optionError.empty()) std::fprintf(stderr, "standins: %s\n", optionError.c_str());
    if (!read) return Usage();
    if (assets.empty() || version.empty() || appVersion.empty()) return Usage();

    // The files first, before any server starts: a file that does not read stops the program at once.
    std::string error;
    std::string loginText;
    std::optional<nlohmann::json> loginJson;
    if (loginData) {
        loginJson = ReadObjectFile(*loginData, StandIn::LoginServerStandIn::kMaxDataBytes, loginText, error);
        if (loginJson && loginJson->contains("enc_key") && !(*loginJson)["enc_key"].is_string()) {
            loginJson.reset();
            error = "its \"enc_key\" is not a text";
        }
        if (!loginJson) {
            std::fprintf(stderr, "standins: cannot read the login data %s: %s\n", loginData->c_str(), error.c_str());
            return 1;
        }
    }
    std::optional<nlohmann::json> seedJson;
    if (seedRole) {
        // A sample account file is small; a larger one is not one.
        constexpr uint64_t kMaxSeedBytes = 1 << 20;
        std::string text;
        seedJson = ReadObjectFile(*seedRole, kMaxSeedBytes, text, error);
        if (!seedJson) {
            std::fprintf(stderr, "standins: cannot seed the role of %s: %s\n", seedRole->c_str(), error.c_str());
            return 1;
        }
    }
    if (rolesFile && !StandIn::RoleStore::Usable(*rolesFile, error)) {
        std::fprintf(stderr, "standins: the roles file cannot be kept: %s\n", error.c_str());
        return 1;
    }

    auto files = Tools::ReadFolder(assets, &error);
    StandIn::UpdateServerStandIn update;
    if (!files || !update.SetAssets(*files, version, appVersion)) {
        std::fprintf(stderr, "standins: the update server cannot start: %s\n", error.c_str());
        return 1;
    }
    if (webglSite) {
        std::optional<Tools::FileMap> web = Tools::ReadFolder(*webglSite, &error);
        if (!web || !web->count("webgl_root.bytes")) {
            std::fprintf(stderr, "standins: %s holds no web build's files: %s\n", webglSite->c_str(),
                         web ? "no webgl_root.bytes" : error.c_str());
            return 1;
        }
        update.SetWebGLFiles(std::move(*web));
    }
    if (!update.Start(0)) {
        std::fprintf(stderr, "standins: the update server cannot start\n");
        return 1;
    }
    StandIn::GameServerStandIn::Options gameOptions;
    gameOptions.gmRoles = gmRoles;
    if (webSocket) gameOptions.transport = StandIn::ServerTransport::WebSocket;
    gameOptions.logSink = [](const std::string& line) { std::fprintf(stderr, "standins: game server: %s\n", line.c_str()); };
    StandIn::LoginServerStandIn login;
    StandIn::PayServiceStandIn pay;
    login.SetPayService(&pay);
    login.SetLogSink([](const std::string& line) { std::fprintf(stderr, "standins: login services: %s\n", line.c_str()); });
    if (loginJson) {
        if (!login.LoadData(loginText) || !login.Start(0)) {
            std::fprintf(stderr, "standins: the login services cannot start with %s\n", loginData->c_str());
            return 1;
        }
        gameOptions.encKey = loginJson->value("enc_key", std::string());
        gameOptions.worldId = EnteredWorld(*loginJson);
        gameOptions.answerRoles = true;
        gameOptions.rolesFile = rolesFile.value_or(std::string());
    }
    StandIn::GameServerStandIn game(gameOptions);
    // The store refuses what stands at its path when it changed since the look above; it says why.
    if (!gameOptions.rolesFile.empty() && game.RolesFile().empty()) return 1;
    if (clockFrom != 0) game.SetServerClockFrom(clockFrom);
    if (serverTime != 0) game.SetServerTime(serverTime);
    if (seedJson) {
        std::string seedError;
        if (!game.SeedAccount(*seedJson, seedError)) {
            std::fprintf(stderr, "standins: cannot seed the role of %s: %s\n", seedRole->c_str(), seedError.c_str());
            return 1;
        }
    }
    login.SetGamePort(game.Port());
    login.SetGameWebSocket(webSocket);
    std::string text = "update " + update.versionUrl() + "\n";
    if (loginJson) text += "login " + login.BaseUrl() + "\n";
    text += std::string("game ") + (webSocket ? "ws://" : "") + "127.0.0.1:" + std::to_string(game.Port()) + "\n";
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    if (portsFile && !StandIn::WriteWholeFile(*portsFile, text, error)) {
        std::fprintf(stderr, "standins: cannot write the ports file: %s\n", error.c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> dropAt;
    bool loggedIn = false, dropped = false;
    if (dropAfter >= 0) {
        // The seconds count from the role's first level start, not from its login: a client slowed by a
        // loaded machine may take longer than that to load, and a drop before it asks for the level
        // would lose the request instead of interrupting the battle.
        game.SetOnPacket([&](const StandIn::GameServerStandIn::Received& r) {
            if (r.cmd == net::netMacros::CS_CMD_ROLE_LOGIN_REQ) loggedIn = true;
            if (r.cmd != net::netMacros::CS_CMD_START_CHAPTER_REQ || !loggedIn || dropAt || dropped) return;
            dropAt = Clock::now() + std::chrono::milliseconds(static_cast<int64_t>(dropAfter * 1000));
        });
    }
    // The game server is polled; the update server runs on its own threads.
    while (!g_stop) {
        game.Poll();
        // Paid orders are granted on the game server's thread, like every answer.
        for (const StandIn::PayServiceStandIn::Order& o : pay.TakePaid()) {
            if (!StandIn::ConfirmCharge(game, {o.roleId, o.goodId, o.orderNo, o.orderId}))
                std::fprintf(stderr, "standins: game server: paid order %s waits for no logged-in role\n", o.orderId.c_str());
        }
        if (dropAt && Clock::now() >= *dropAt) {
            dropAt.reset();
            dropped = true;
            auto once = StandIn::GameServerStandIn::Scripted::Silence();
            once.times = 1;
            game.Script(net::netMacros::CS_CMD_ACT_LOGIN_REQ, once);
            game.CloseConnection();
            std::fputs("standins: game server: dropped the connection of the first role login\n", stderr);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A client that has just gone may still be closing: its role's leave is recorded before the end.
    for (int i = 0; i < 20; ++i) {
        game.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    login.Stop();
    update.Stop();
    return 0;
}
