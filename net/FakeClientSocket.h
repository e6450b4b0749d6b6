#pragma once

// An in-memory transport for the connection's tests and fuzz entries: no test framework needed.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/transport/IClientSocket.h"

namespace NetTest {

// A transport whose bytes and events the test hands in. Like TCP, a shut-down connection raises its
// disconnected event at the next Update.
class FakeClientSocket final : public WukGame::IClientSocket {
public:
    bool connectResult = true;
    bool connected = false;
    int32_t closeCount = 0;
    int32_t shutdownCount = 0;
    int32_t connectCount = 0;
    bool acceptSend = true;
    std::vector<std::vector<uint8_t>> sent;
    // Each element is what one Recv may return at most (a read of the socket).
    std::deque<std::vector<uint8_t>> reads;

    bool IsConnected() override { return connected; }
    bool IsStream() override { return true; }
    int32_t HeartBeatInterval() override { return 0; }
    std::optional<std::string> LocalAddr() override { return std::nullopt; }
    int32_t LastSockError() override { return 0; }
    std::string LastErrDesc() override { return "fake"; }
    void RegEventHandle(WukGame::ClientSocketEventHandle handler) override { m_handlers.push_back(std::move(handler)); }
    bool Connect(const std::string&, int32_t, int32_t, int32_t) override {
        ++connectCount;
        return connectResult;
    }
    void Close() override {
        ++closeCount;
        connected = false;
        reads.clear();
        m_pendingDisconnect = false;
    }
    void Shutdown() override {
        ++shutdownCount;
        if (connected) m_pendingDisconnect = true;
        connected = false;
    }
    bool Send(const uint8_t* bytes, int32_t offset, int32_t length) override {
        if (!acceptSend) return false;
        sent.emplace_back(bytes + offset, bytes + offset + length);
        return true;
    }
    bool SendUdpTypeData(const uint8_t*, int32_t, int32_t) override { return false; }
    bool IsSupportUdpType() override { return false; }
    int32_t Recv(uint8_t* buffer, int32_t offset, int32_t maxSize) override {
        if (reads.empty() || maxSize <= 0) return 0;
        std::vector<uint8_t>& front = reads.front();
        const int32_t n = std::min<int32_t>(maxSize, static_cast<int32_t>(front.size()));
        std::copy(front.begin(), front.begin() + n, buffer + offset);
        front.erase(front.begin(), front.begin() + n);
        if (front.empty()) reads.pop_front();
        return n;
    }
    void Update() override {
        if (m_pendingDisconnect) {
            m_pendingDisconnect = false;
            Raise(WukGame::ClientSocketEventType::EventDisconnected);
        }
    }
    void LateUpdate() override {}
    int32_t GetSendQueueCount() override { return 0; }
    void RegDebugCmdHandle(std::function<void()>) override {}

    void Raise(WukGame::ClientSocketEventType type) {
        if (type == WukGame::ClientSocketEventType::EventConnected) connected = true;
        if (type == WukGame::ClientSocketEventType::EventDisconnected) connected = false;
        for (auto& h : m_handlers) h(type);
    }
    void Deliver(std::vector<uint8_t> bytes) { reads.push_back(std::move(bytes)); }
    // The server closes: the disconnected event comes at the next Update, as over TCP.
    void CloseFromServer() {
        connected = false;
        m_pendingDisconnect = true;
    }

private:
    std::vector<WukGame::ClientSocketEventHandle> m_handlers;
    bool m_pendingDisconnect = false;
};

}  // namespace NetTest
