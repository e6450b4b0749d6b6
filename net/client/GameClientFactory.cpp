/*
 * Gives the game a connection object around a network client and keeps those clients running frame
 * by frame. The static calls look up the registered factory, which makes a GameClientImp, lists a
 * plain pointer to it and returns the owning one for DClientConnection to hold. The factory steps
 * the listed clients in each frame; events come back up from NetClient through GameClientImp to
 * the handlers the game set. Ownership and the list are separate, so a client must leave the list
 * before its connection deletes it.
 */
#include "net/client/GameClientFactory.h"

#include <algorithm>

#include "core/services/BaseConfigInfo.h"
#include "net/transport/ClientTcpSocket.h"
#include "net/transport/ClientWebSocket.h"

namespace WukGame {

DClientConnection::DClientConnection(std::unique_ptr<IGameClient> client) : m_client(std::move(client)) {}

// The body runs before m_client is destroyed, so the factory still gets a live pointer to look up
// and drops it before the object goes.
DClientConnection::~DClientConnection() {
    DGameClientFactory::FreeClient(this);
}

std::unique_ptr<DClientConnection> DGameClientFactory::CreateTcpClient(const NetClientConfig& config) {
    IGameClientFactory* factory = GetImp();
    if (factory == nullptr) return nullptr;
    std::unique_ptr<IGameClient> client = factory->CreateTcpClient(config);
    if (!client) return nullptr;
    return std::make_unique<DClientConnection>(std::move(client));
}

std::unique_ptr<DClientConnection> DGameClientFactory::CreateKcpClient(const NetClientConfig& config) {
    IGameClientFactory* factory = GetImp();
    if (factory == nullptr) return nullptr;
    std::unique_ptr<IGameClient> client = factory->CreateKcpClient(config);
    if (!client) return nullptr;
    return std::make_unique<DClientConnection>(std::move(client));
}

// A null connection, or a client that is no GameClientImp, ends up as null here, and the factory's
// FreeClient ignores null.
void DGameClientFactory::FreeClient(DClientConnection* connection) {
    IGameClientFactory* factory = GetImp();
    if (factory == nullptr) return;
    IGameClient* inner = connection != nullptr ? connection->innerClient() : nullptr;
    factory->FreeClient(dynamic_cast<GameClientImp*>(inner));
}

GameClientImp::~GameClientImp() = default;

bool GameClientImp::Create(const NetClientConfig& config) {
    std::unique_ptr<IClientSocket> transport;
    // The flag is read at each creation, so changing it later leaves existing clients on their
    // transport.
    if (BaseConfigInfo::IsH5) {
        transport = std::make_unique<ClientWebSocket>();
    } else {
        transport = std::make_unique<ClientTcpSocket>(config);
    }
    return Create(config, std::move(transport));
}

bool GameClientImp::Create(const NetClientConfig& config, std::unique_ptr<IClientSocket> transport) {
    m_client = std::make_unique<NetClient>(this, std::move(transport), config);
    return true;
}

bool GameClientImp::Connect(const std::string& host, int32_t port) {
    return m_client && m_client->Connect(host, port);
}

void GameClientImp::Close() {
    if (m_client) m_client->CloseClient();
}

void GameClientImp::SetSimpleEncKey(uint32_t key) {
    if (m_client) m_client->SetSimpleEncKey(key);
}

void GameClientImp::SetEncryptKey(std::string_view key) {
    if (m_client) m_client->SetEncryptKey(key);
}

bool GameClientImp::SendCsMsg(const ProtoBase::PbWriteBuf& buffer, bool simpleEnc) {
    return m_client && m_client->SendMsg(buffer, simpleEnc);
}

void GameClientImp::Update() {
    if (m_client) m_client->Update();
}

void GameClientImp::LateUpdate() {
    if (m_client) m_client->LateUpdate();
}

void GameClientImp::OnConnectFail(int32_t errCode, const std::string& err) {
    if (m_onConnectFail) m_onConnectFail(errCode, err);
}

void GameClientImp::OnConnected() {
    if (m_onConnected) m_onConnected();
}

void GameClientImp::OnClosed(int32_t errCode, const std::string& err) {
    if (m_onClosed) m_onClosed(errCode, err);
}

bool GameClientImp::OnRecvData(ProtoBase::PbReadBuf& reader) {
    return m_onRecvData ? m_onRecvData(reader) : false;
}

std::unique_ptr<IGameClient> GameClientFactoryImp::CreateTcpClient(const NetClientConfig& config) {
    auto client = std::make_unique<GameClientImp>();
    client->Create(config);
    m_listClient.push_back(client.get());
    return client;
}

std::unique_ptr<IGameClient> GameClientFactoryImp::CreateKcpClient(const NetClientConfig& /*config*/) {
    return nullptr;
}

void GameClientFactoryImp::FreeClient(IGameClient* client) {
    if (client == nullptr) return;
    auto it = std::find(m_listClient.begin(), m_listClient.end(), client);
    if (it == m_listClient.end()) return;
    // While the clients are pumped the slot is only emptied; the pump compacts the list after.
    if (m_pumping) {
        *it = nullptr;
    } else {
        m_listClient.erase(it);
    }
}

size_t GameClientFactoryImp::ClientCount() const {
    return static_cast<size_t>(std::count_if(m_listClient.begin(), m_listClient.end(),
                                             [](const GameClientImp* c) { return c != nullptr; }));
}

void GameClientFactoryImp::Update() { Pump(&GameClientImp::Update); }

void GameClientFactoryImp::LateUpdate() { Pump(&GameClientImp::LateUpdate); }

// The flag makes FreeClient blank a slot, because erasing would shift later clients under the
// running index and one would miss its step. With clients A, B, C, a step of A that frees B leaves
// A, null, C, and C still runs.
void GameClientFactoryImp::Pump(void (GameClientImp::*step)()) {
    m_pumping = true;
    // A destructor does the clean-up so that it also happens when a handler throws.
    struct Done {
        GameClientFactoryImp& self;
        ~Done() {
            self.m_pumping = false;
            std::erase(self.m_listClient, nullptr);
        }
    } done{*this};
    // Indexing with a fresh size each round survives a step that creates a client: the list may
    // reallocate, and the newcomer is run in the same pass.
    for (size_t i = 0; i < m_listClient.size(); ++i) {
        if (m_listClient[i] != nullptr) (m_listClient[i]->*step)();
    }
}

void GameClientFactoryImp::OnDestroy() {
    // If another factory is registered by now, it stays in place.
    if (DGameClientFactory::GetImp() == this) DGameClientFactory::Unregist();
    m_listClient.clear();
}

}  // namespace WukGame
