/*
 * Sets up treasure tests on top of the hero fixture and supplies hand-built notifications. SetUp
 * starts the UI system, opens the treasure function, initialises the request module and installs
 * the hooks before logging in. Draws made through the hooks go out as real requests via the game
 * client, while Deliver passes a built package straight to its dispatcher. The hooks and managers
 * are shared across tests, so TearDown runs the logout handler and resets the hooks.
 */
#include "features/treasure/TreasureTestUtil.h"

#include "config/mgr/DrawCardConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "engine/testing/UiFixture.h"
#include "features/treasure/FaBaoDrawWindows.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "features/treasure/FaBaoNewNetMgr.h"
#include "features/treasure/TreasureHookAnswers.h"
#include "features/treasure/TreasureHooks.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "protocol/schema/CardDraw.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/TreasureHandlers.h"

namespace KyvGame::TreasureTest {

using net::netMacros;

namespace {

// The using declaration makes VisibleTexts public here, so a free function can call it without
// being a fixture.
struct TreasureTextReader : Engine::Testing::UiFixture {
    using UiFixture::VisibleTexts;
};

constexpr uint32_t kTestPool = 201;

// The summon's draw request as the tests send it (the summon feature lies above the treasures).
void SendTestDraw(uint32_t poolID, bool multi) {
    const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(poolID);
    std::unique_ptr<net::CSPkg> pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_CHOUKA_DATA_REQ);
    // Leaves before a token is taken, so an unknown pool or an unbuilt package opens no draw that
    // would need ending.
    if (!pkg || row == nullptr) return;
    pkg->Body->CmdChouKaReq()->BootyPoolID = poolID;
    pkg->Body->CmdChouKaReq()->Cnt = row->ChouKaInfoList[multi ? 1 : 0].Cnt;
    // Taken before the send and captured by value, so the answer ends the same draw that was begun
    // here.
    const uint64_t token = FaBaoDraw::RecordBeforeDraw();
    GameClient::Instance().SendCSMsg(*pkg, netMacros::CS_CMD_CHOUKA_DATA_RES, CSMsgDelegate::Callable(nullptr, [token](CSMsgResult r, const net::CSPkg* p) {
                                         const net::CSCmdChouKaRes* res = r == CSMsgResult::NoError && p && p->Body ? p->Body->CmdChouKaRes() : nullptr;
                                         if (res && res->Result.Ret == 0) FaBaoDraw::Show(res->FabaoData, res->BootyPoolID, res->Cnt, false);
                                         // Runs on errors and refusals too; only an error-free
                                         // answer with Ret 0 reaches Show above.
                                         FaBaoDraw::EndDraw(token);
                                     }),
                                     true);
}

void InstallTreasureTestHooks() {
    TreasureHookAnswers::Install();
    // Assigned after Install so that these two hooks hold whatever it set; a missing pool row
    // gives an empty list, not a null entry.
    TreasureHooks::OpenDrawPools = [] {
        const ResDef::BootyPoolConfig* row = DrawCardConfigMgr::Instance().GetBootyPoolConfig(kTestPool);
        return row ? std::vector<const ResDef::BootyPoolConfig*>{row} : std::vector<const ResDef::BootyPoolConfig*>{};
    };
    TreasureHooks::DrawCardReq = &SendTestDraw;
}

}  // namespace

// Counts come from the vector sizes. For example, all = true with the one entry {7, 2} gives IsAll
// 1, FaBaoCnt 1, FaBaoID 7, Star 2 and, by default, IsActive 1, with BattleCnt and SuitCount 0.
std::unique_ptr<net::CSPkg> FaBaoNotify(bool all, const std::vector<FaBaoRec>& entries, const std::vector<SlotRec>& battle,
                                        const std::vector<std::pair<int32_t, uint8_t>>& suits) {
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_NOTIFY_FABAONEW_DATA);
    net::CSNotifyFaBaoNewData& n = *pkg->Body->NotifyFaBaoNewData();
    n.IsAll = all ? 1 : 0;
    n.FaBaoCnt = static_cast<uint32_t>(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        net::CSFaBaoNewEntry& e = n.FaBaoList[i];
        e.FaBaoID = entries[i].id;
        e.Star = entries[i].star;
        e.Level = entries[i].level;
        e.IsActive = entries[i].active ? 1 : 0;
        e.FightVal = entries[i].fight;
    }
    n.BattleCnt = static_cast<uint32_t>(battle.size());
    for (size_t i = 0; i < battle.size(); ++i) {
        n.BattleList[i].FaBaoID = battle[i].id;
        n.BattleList[i].ProfessionID = battle[i].prof;
        n.BattleList[i].SlotID = battle[i].slot;
    }
    n.SuitCount = static_cast<uint32_t>(suits.size());
    for (size_t i = 0; i < suits.size(); ++i) {
        n.SuitList[i].SuitID = suits[i].first;
        n.SuitList[i].Star = suits[i].second;
    }
    return pkg;
}

std::vector<std::string> TreasureTexts(const UIWindowBase* w) { return TreasureTextReader::VisibleTexts(w ? w->gameObject() : nullptr); }

void TreasureFixture::SetUp() {
    HeroFixture::SetUp();
    StartUISys();
    openFuncs.insert(FaBaoNewDataMgr::kFuncFaBao);
    FaBaoNewNetMgr::Instance().Init();
    FaBaoNewNetMgr::Instance().OnRoleLogout();
    // Must precede Login, so that hooks called during it already find the test answers.
    InstallTreasureTestHooks();
    Login();
}

void TreasureFixture::TearDown() {
    FaBaoNewNetMgr::Instance().OnRoleLogout();
    TreasureHooks::ResetAll();
    HeroFixture::TearDown();
}

void TreasureFixture::Deliver(const net::CSPkg& pkg) { GameClient::Instance().Dispatcher().NotifyMsg(pkg); }

}  // namespace KyvGame::TreasureTest
