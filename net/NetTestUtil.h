#pragma once

// Fakes shared by the connection's tests: an in-memory transport, recording hooks and a factory that
// makes connections over the in-memory transport.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/GameTime.h"
#include "core/app/LogTestSinks.h"
#include "core/services/BaseConfigInfo.h"
#include "engine/testing/EngineFixture.h"
#include "net/client/GameClientFactory.h"
#include "net/game/GameClientHooks.h"
#include "net/FakeClientSocket.h"
#include "net/transport/IClientSocket.h"
#include "protocol/package/CSPkg.h"
#include "testing/gameserver/GameServerStandIn.h"

namespace NetTest {

// Makes each connection over a new FakeClientSocket, kept for the test.
class FakeClientFactory final : public WukGame::IGameClientFactory {
public:
    std::vector<FakeClientSocket*> sockets;
    std::vector<WukGame::GameClientImp*> clients;
    WukGame::NetClientConfig lastConfig;

    std::unique_ptr<WukGame::IGameClient> CreateTcpClient(const WukGame::NetClientConfig& config) override {
        lastConfig = config;
        auto socket = std::make_unique<FakeClientSocket>();
        sockets.push_back(socket.get());
        auto client = std::make_unique<WukGame::GameClientImp>();
        client->Create(config, std::move(socket));
        clients.push_back(client.get());
        return client;
    }
    std::unique_ptr<WukGame::IGameClient> CreateKcpClient(const WukGame::NetClientConfig&) override { return nullptr; }
    void FreeClient(WukGame::IGameClient* client) override { std::erase(clients, client); }

    void Update() {
        for (auto* c : clients) c->Update();
    }
};

// The one factory of real loopback connections in a test process. The game client makes its
// connection once, so every fixture that pumps it must reach the factory that made it; Install puts it
// back when another fixture registered its own.
class LoopbackClientFactory final : public WukGame::IGameClientFactory {
public:
    static LoopbackClientFactory& Install() {
        static LoopbackClientFactory factory;
        if (WukGame::DGameClientFactory::GetImp() != &factory) WukGame::DGameClientFactory::RegistImp(&factory);
        return factory;
    }

    std::unique_ptr<WukGame::IGameClient> CreateTcpClient(const WukGame::NetClientConfig& config) override {
        auto client = std::make_unique<WukGame::GameClientImp>();
        client->Create(config);
        m_clients.push_back(client.get());
        return client;
    }
    std::unique_ptr<WukGame::IGameClient> CreateKcpClient(const WukGame::NetClientConfig&) override { return nullptr; }
    void FreeClient(WukGame::IGameClient* client) override { std::erase(m_clients, client); }
    void Update() {
        for (WukGame::GameClientImp* c : m_clients) c->Update();
    }
    void LateUpdate() {
        for (WukGame::GameClientImp* c : m_clients) c->LateUpdate();
    }

private:
    LoopbackClientFactory() = default;
    std::vector<WukGame::GameClientImp*> m_clients;
};

// Records what the connection asks of the layers above it.
class RecordingHooks : public KyvGame::IGameClientHooks {
public:
    std::map<int32_t, float> params;
    std::vector<std::string> tips;
    std::vector<std::pair<std::string, uint32_t>> waitUi;  // "show", "tip", "fin" with the id
    std::vector<std::string> calls;
    std::vector<KyvGame::NetButtonTipParam> dialogs;
    std::vector<int32_t> disconnectDialogs;
    bool inBattle = false;
    uint32_t uin = 0;
    std::function<void(bool)> onServerConnected;

    float GetFloatParam(int32_t id) override {
        auto it = params.find(id);
        return it == params.end() ? 0.0f : it->second;
    }
    int32_t GetIntParam(int32_t id) override { return static_cast<int32_t>(GetFloatParam(id)); }
    std::string GetText(KyvGame::TextDefine id) override { return "id:" + std::to_string(static_cast<int32_t>(id)); }
    void ShowTipMsg(const std::string& text) override { tips.push_back(text); }
    void ShowTipMsg(KyvGame::TextDefine id) override { tips.push_back(GetText(id)); }
    void ShowWaitUI(uint32_t id) override { waitUi.emplace_back("show", id); }
    void ShowWaitUITip(uint32_t id, const std::string& tip) override { waitUi.emplace_back("tip:" + tip, id); }
    void FinWaitUI(uint32_t id) override { waitUi.emplace_back("fin", id); }
    void ShowLogUI(const std::string& message) override { calls.push_back("log:" + message); }
    void ShowCommonButtonTip(const KyvGame::NetButtonTipParam& param) override { dialogs.push_back(param); }
    void OpenNetDisconnectDialog(int32_t errCode) override { disconnectDialogs.push_back(errCode); }
    bool IsInBattle() override { return inBattle; }
    void TryShowPauseUI() override { calls.push_back("pause"); }
    void BreakGuide() override { calls.push_back("breakGuide"); }
    void OnServerConnected(bool isReconnect) override {
        calls.push_back(isReconnect ? "connected:reconnect" : "connected");
        if (onServerConnected) onServerConnected(isReconnect);
    }
    uint32_t AccountUin() override { return uin; }
    void StartEnterServer(uint32_t u) override { calls.push_back("enter:" + std::to_string(u)); }
    void QuitGame() override { calls.push_back("quit"); }
    void RestartApp() override { calls.push_back("restart"); }

    size_t CountTips(const std::string& text) const { return static_cast<size_t>(std::count(tips.begin(), tips.end(), text)); }
    size_t CountCalls(const std::string& call) const {
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }
};

inline std::string TextOf(KyvGame::TextDefine id) { return "id:" + std::to_string(static_cast<int32_t>(id)); }

// The packed bytes of a full package of cmd with the given echo; the body member as created.
inline std::vector<uint8_t> PackedPkg(int32_t cmd, uint32_t echo = 0) {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(cmd);
    pkg->Head.Echo = echo;
    return StandIn::GameServerStandIn::Pack(*pkg);
}

// A fresh engine, every log level on with recording sinks, and the connection's process-wide
// settings at their defaults.
class NetFixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        KyvGame::DLogger::SetLevel(31);
        WukGame::BLogger::SetLevel(31);
        m_dlog = KyvGame::testing::InstallDLogSink();
        m_blog = KyvGame::testing::InstallBLogSink();
        KyvGame::GameTime::unscaledTime = 0;
        WukGame::BaseConfigInfo::IsH5 = false;
        WukGame::DGameClientFactory::Unregist();
        KyvGame::GameClientHooks::Install(nullptr);
    }
    void TearDown() override {
        WukGame::DGameClientFactory::Unregist();
        KyvGame::GameClientHooks::Install(nullptr);
        WukGame::BaseConfigInfo::IsH5 = false;
        EngineFixture::TearDown();
    }

    // Lines of either logger that contain the text.
    size_t LogCount(std::string_view text) const {
        size_t n = 0;
        for (const auto& e : m_dlog->events) n += e.Message.find(text) != std::string::npos ? 1 : 0;
        for (const auto& e : m_blog->events) n += e.Message.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    bool LogHas(std::string_view text) const { return LogCount(text) > 0; }
    // Every line of both loggers, for failure messages.
    std::string LogText() const {
        std::string text;
        for (const auto& e : m_dlog->events) text += e.Message + "\n";
        for (const auto& e : m_blog->events) text += e.Message + "\n";
        return text;
    }
    void ClearLogs() {
        m_dlog->events.clear();
        m_blog->events.clear();
    }

    KyvGame::testing::RecordingDLogSink* m_dlog = nullptr;
    KyvGame::testing::RecordingBLogSink* m_blog = nullptr;
};

}  // namespace NetTest
