#include "testing/gameserver/ClientEntry.h"

#include <chrono>
#include <thread>

#include "core/app/GameTime.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "net/client/GameClientFactory.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"

namespace StandIn {

using KyvGame::CSMsgDelegate;
using KyvGame::CSMsgResult;
using KyvGame::GameClient;
using KyvGame::GameClientStatus;
using net::netMacros;

std::unique_ptr<GameServerStandIn> StartWithRole(const std::string& encKey, uint32_t uin, uint64_t roleId, uint32_t createTime) {
    GameServerStandIn::Options options;
    options.encKey = encKey;
    options.answerRoles = true;
    auto server = std::make_unique<GameServerStandIn>(options);
    GameServerStandIn::Role role;
    role.roleId = roleId;
    role.name = "Tester";
    role.createTime = createTime;
    server->SetRole(uin, role);
    return server;
}

bool InstallClientFactory() {
    // Registered before the connection is asked for below, because that call may be the client's
    // first use, and the connection is made from the factory present then.
    auto* factory = Engine::SceneObject::Create("factory")->AddComponent<WukGame::GameClientFactoryImp>();
    WukGame::DGameClientFactory::RegistImp(factory);
    // A connection another test's factory made cannot reach a server either.
    WukGame::DClientConnection* connection = GameClient::Instance().Connection();
    return connection != nullptr && dynamic_cast<WukGame::GameClientImp*>(connection->innerClient()) != nullptr;
}

void RemoveClientFactory() { WukGame::DGameClientFactory::Unregist(); }

bool EnterRole(GameServerStandIn& server, const std::string& encKey, uint32_t uin, uint64_t roleId, const LoopbackPump& pump,
               const KyvGame::EventOwner* owner, std::string& failed) {
    GameClient& client = GameClient::Instance();
    // The key is set before connecting and has to be the one the server was started with.
    client.SetEncryptKey(encKey);
    if (!client.Connect("127.0.0.1", server.Port(), false) ||
        !pump([] { return GameClient::Instance().Status() == GameClientStatus::StatusLogin; })) {
        failed = "connect";
        return false;
    }
    // Registered before the request goes out, so that the answer finds its handler. Only an answer
    // without an error stores the session's key and moves the status on; after any other the wait
    // below runs out and the step is reported as "account login".
    client.RegCmdHandle(netMacros::CS_CMD_ACT_LOGIN_RES, CSMsgDelegate::Callable(owner, [](CSMsgResult r, const net::CSPkg* pkg) {
                            if (r != CSMsgResult::NoError || pkg == nullptr) return;
                            GameClient::Instance().SetSimpleEncKey(pkg->Body->ActLoginRes()->SimpleEncKey);
                            GameClient::Instance().SetStatus(GameClientStatus::StatusEnter);
                        }));
    auto act = KyvGame::ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ACT_LOGIN_REQ);
    act->Body->ActLoginReq()->Uin = uin;
    // The delegate is empty because the handler registered above takes the answer.
    client.SendCSMsg(*act, netMacros::CS_CMD_ACT_LOGIN_RES, CSMsgDelegate(), false);
    if (!pump([] { return GameClient::Instance().IsEntered(); })) {
        failed = "account login";
        return false;
    }
    bool entered = false;
    auto login = KyvGame::ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ROLE_LOGIN_REQ);
    login->Body->RoleLoginReq()->RoleID = roleId;
    client.SendCSMsg(*login, netMacros::CS_CMD_ROLE_LOGIN_RES,
                     CSMsgDelegate::Callable(owner, [&entered](CSMsgResult r, const net::CSPkg*) { entered = r == CSMsgResult::NoError; }),
                     false);
    // A refused login and a missing answer look alike here: `entered` stays false until the pump
    // gives up.
    if (!pump([&entered] { return entered; })) {
        failed = "role login";
        return false;
    }
    return true;
}

bool PumpFrames(GameServerStandIn& server, const std::function<void()>& frame, const std::function<bool()>& done, int frames,
                const std::function<void()>& after) {
    // The condition is tested before each frame and once more after the last, so a result reached
    // in the final frame still counts, and with 0 frames it is simply tested once.
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        server.Poll();
        frame();
        // The game's clock is set from the engine's after the test's frame and before the client's
        // update, which therefore runs with this frame's time.
        KyvGame::GameTime::unscaledTime = Engine::Time::unscaledTime();
        GameClient::Instance().OnUpdate();
        server.Poll();
        if (after) after();
        // Gives the network real time to deliver. It also makes the frame count a lower bound on
        // the wait: 1000 frames take at least one second.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

std::unique_ptr<net::CSPkg> DecodeRequest(const std::vector<uint8_t>& package) {
    auto pkg = std::make_unique<net::CSPkg>();
    ProtoBase::PbReadBuf reader(package.data(), static_cast<int32_t>(package.size()));
    ProtoBase::PbStack stack;
    // Unpacking returns 0 on success; a partly filled package is not handed out.
    if (pkg->unpack(reader, 0, stack) != 0) return nullptr;
    return pkg;
}

std::unique_ptr<net::CSPkg> ReceivedRequest(const GameServerStandIn& server, uint16_t cmd, size_t i) {
    const auto packets = server.PacketsOf(cmd);
    // Counted from 0 among the packets of this command alone. Null can also mean that the packet
    // is there but does not decode.
    return i < packets.size() ? DecodeRequest(packets[i].package) : nullptr;
}

}  // namespace StandIn
