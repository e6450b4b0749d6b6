#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/BBehaviourSingleton.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbWriteBuf.h"
#include "core/services/BaseClsTemplate.h"
#include "net/client/NetClient.h"
#include "net/client/NetClientConfig.h"

namespace WukGame {

// The handler types of connection events.
struct GameClientEventHandle {
    using OnConnected = std::function<void()>;
    using OnConnectFail = std::function<void(int32_t errCode, const std::string& err)>;
    using OnClosed = std::function<void(int32_t errCode, const std::string& err)>;
    using OnRecvData = std::function<bool(ProtoBase::PbReadBuf& reader)>;
};

// A connection as the game client sees it.
class IGameClient {
public:
    virtual ~IGameClient() = default;
    virtual bool Connect(const std::string& host, int32_t port) = 0;
    virtual void Close() = 0;
    virtual void SetSimpleEncKey(uint32_t key) = 0;
    virtual void SetEncryptKey(std::string_view key) = 0;
    virtual bool SendCsMsg(const ProtoBase::PbWriteBuf& buffer, bool simpleEnc) = 0;
    virtual void RegEventConnected(GameClientEventHandle::OnConnected handler) = 0;
    virtual void RegEventConnectFail(GameClientEventHandle::OnConnectFail handler) = 0;
    virtual void RegEventClosed(GameClientEventHandle::OnClosed handler) = 0;
    virtual void RegEventRecvData(GameClientEventHandle::OnRecvData handler) = 0;
};

// Makes connections. Clients over reliable UDP are not provided.
class IGameClientFactory {
public:
    virtual ~IGameClientFactory() = default;
    virtual std::unique_ptr<IGameClient> CreateTcpClient(const NetClientConfig& config) = 0;
    virtual std::unique_ptr<IGameClient> CreateKcpClient(const NetClientConfig& config) = 0;
    // Stops pumping the client; it does not close it.
    virtual void FreeClient(IGameClient* client) = 0;
};

// The connection the game code holds: it owns the factory's client and forwards to it. Destroying it
// frees the client from the factory first.
class DClientConnection {
public:
    explicit DClientConnection(std::unique_ptr<IGameClient> client);
    ~DClientConnection();
    DClientConnection(const DClientConnection&) = delete;
    DClientConnection& operator=(const DClientConnection&) = delete;

    IGameClient* innerClient() const { return m_client.get(); }

    bool Connect(const std::string& host, int32_t port) { return m_client->Connect(host, port); }
    void Close() { m_client->Close(); }
    void SetSimpleEncKey(uint32_t key) { m_client->SetSimpleEncKey(key); }
    void SetEncryptKey(std::string_view key) { m_client->SetEncryptKey(key); }
    bool SendCsMsg(const ProtoBase::PbWriteBuf& buffer, bool simpleEnc) { return m_client->SendCsMsg(buffer, simpleEnc); }
    void RegEventConnected(GameClientEventHandle::OnConnected handler) { m_client->RegEventConnected(std::move(handler)); }
    void RegEventConnectFail(GameClientEventHandle::OnConnectFail handler) {
        m_client->RegEventConnectFail(std::move(handler));
    }
    void RegEventClosed(GameClientEventHandle::OnClosed handler) { m_client->RegEventClosed(std::move(handler)); }
    void RegEventRecvData(GameClientEventHandle::OnRecvData handler) { m_client->RegEventRecvData(std::move(handler)); }

private:
    std::unique_ptr<IGameClient> m_client;
};

// The factory service of the locator.
class DGameClientFactory : public BaseClsTemplate<IGameClientFactory> {
public:
    // None when no factory is registered or it gives none.
    static std::unique_ptr<DClientConnection> CreateTcpClient(const NetClientConfig& config);
    static std::unique_ptr<DClientConnection> CreateKcpClient(const NetClientConfig& config);
    // Nothing when no factory is registered.
    static void FreeClient(DClientConnection* connection);
};

// One connection: a NetClient over a WebSocket (mini-game build, IsH5) or a TCP transport.
class GameClientImp final : public IGameClient, public IGameClientEventHandle {
public:
    GameClientImp() = default;
    ~GameClientImp() override;

    // Picks the transport by the build's IsH5 flag and makes the network client; true.
    bool Create(const NetClientConfig& config);
    // The same over a given transport.
    bool Create(const NetClientConfig& config, std::unique_ptr<IClientSocket> transport);

    bool Connect(const std::string& host, int32_t port) override;
    void Close() override;
    void SetSimpleEncKey(uint32_t key) override;
    void SetEncryptKey(std::string_view key) override;
    bool SendCsMsg(const ProtoBase::PbWriteBuf& buffer, bool simpleEnc) override;
    void RegEventConnected(GameClientEventHandle::OnConnected handler) override { m_onConnected = std::move(handler); }
    void RegEventConnectFail(GameClientEventHandle::OnConnectFail handler) override {
        m_onConnectFail = std::move(handler);
    }
    void RegEventClosed(GameClientEventHandle::OnClosed handler) override { m_onClosed = std::move(handler); }
    void RegEventRecvData(GameClientEventHandle::OnRecvData handler) override { m_onRecvData = std::move(handler); }

    void Update();
    void LateUpdate();

    void OnConnectFail(int32_t errCode, const std::string& err) override;
    void OnConnected() override;
    void OnClosed(int32_t errCode, const std::string& err) override;
    bool OnRecvData(ProtoBase::PbReadBuf& reader) override;

    NetClient* Client() const { return m_client.get(); }

private:
    std::unique_ptr<NetClient> m_client;
    GameClientEventHandle::OnConnected m_onConnected;
    GameClientEventHandle::OnClosed m_onClosed;
    GameClientEventHandle::OnConnectFail m_onConnectFail;
    GameClientEventHandle::OnRecvData m_onRecvData;
};

// The registered factory: an engine behaviour that pumps every client it made, in creation order,
// each frame (the receive pump) and each late frame step (the sends of the frame).
class GameClientFactoryImp : public BBehaviourSingleton<GameClientFactoryImp>, public IGameClientFactory {
    ENGINE_OBJECT(GameClientFactoryImp, BBehaviourSingleton<GameClientFactoryImp>)
public:
    static constexpr std::string_view kFullTypeName = "WukGame.GameClientFactoryImp";

    GameClientFactoryImp() = default;

    std::unique_ptr<IGameClient> CreateTcpClient(const NetClientConfig& config) override;
    std::unique_ptr<IGameClient> CreateKcpClient(const NetClientConfig& config) override;
    void FreeClient(IGameClient* client) override;

    size_t ClientCount() const;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Runs one step of every client; clients freed meanwhile leave their slot empty until it ends.
    void Pump(void (GameClientImp::*step)());

    // Not owned: each client belongs to its connection, which frees it from here before it goes.
    std::vector<GameClientImp*> m_listClient;
    bool m_pumping = false;
};

}  // namespace WukGame
