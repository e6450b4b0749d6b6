// The stage windows over loopback: the stand-in's pushes fill the modules at role login, the tower
// and daily challenge windows show them, their fight buttons start a battle through the chapter start,
// the battle client plays it to its end, and the stand-in's counts and rewards come back into the
// modules and the windows' texts; a refused request shows its tip and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle_client/BattleClientTestUtil.h"
#include "battle_client/session/BattleSys.h"
#include "config/ConfigTextTable.h"
#include "core/events/GameEvent.h"
#include "core/text/TextConfigMgr.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/RedNoteMgr.h"
#include "engine/Asset.h"
#include "engine/SceneObject.h"
#include "engine/testing/UiFixture.h"
#include "features/shop/ShopModules.h"
#include "features/stages/ChallengeDataMgr.h"
#include "features/stages/ClimbTowerDataMgr.h"
#include "features/stages/ClimbTowerUI.h"
#include "features/stages/DailyChallengeDataMgr.h"
#include "features/stages/DailyChallengeUI.h"
#include "features/stages/KeepSkillDataMgr.h"
#include "features/stages/StagesModules.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/CommonDialogs.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame::BattleTest {
namespace {

using net::netMacros;

void LoadStageTemplates() {
    const char* src = std::getenv("GC_SOURCE_DIR");
    const std::filesystem::path dir = std::filesystem::path(src ? src : ".") / "data/ui/UI";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        Engine::Resources::AddFile("UI/" + entry.path().filename().string(), text.str());
    }
}

// What a player sees of a window, as the UI fixture reads it.
struct StageTextPeek : Engine::Testing::UiFixture {
    using UiFixture::VisibleTexts;
};

class StagesLoopbackTest : public BattleLoopbackFixture {
protected:
    void SetUp() override {
        BattleLoopbackFixture::SetUp();
        ChallengeNetMgr::Instance().Init();
        KeepSkillNetMgr::Instance().Init();
        DailyChallengeNetMgr::Instance().Init();
        ClimbTowerNetMgr::Instance().Init();
        ClimbTowerDataMgr::Instance().OnInit();
        // The modules' handlers came after the fixture's role login: the role logs in once more, and
        // the server's pushes of a role login reach them.
        auto login = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ROLE_LOGIN_REQ);
        login->Body->RoleLoginReq()->RoleID = kRoleId;
        GameClient::Instance().SendCSMsg(*login);
        LoadStageTemplates();
        TextConfigMgr::SetTableReader(ConfigTextTableReader());
        UISys::Instance().ResetForTests();
        ASSERT_TRUE(UISys::Instance().OnInit());
        GameEvent::AddListener(ICommUI_Event::ShowCommonButtonTipUI(),
                               EventListener::Callable(this, [this](const std::shared_ptr<CommonButtonTipUIParam>& p) { dialogs.push_back(p); }));
        GameEvent::AddListener(ICommUI_Event::ShowGetRewardUI(),
                               EventListener::Callable(this, [this](const std::shared_ptr<net::CSBootyAwardList>& list, bool, bool, bool) {
                                   rewards.push_back(list ? list->AwardItemCnt : -1);
                               }));
        DataCenterSys::Instance().CurPlayerData()->Stma = 50;
        ASSERT_TRUE(PumpUntil([] { return ClimbTowerDataMgr::Instance().UnlockMaxLevelID != 0 && DailyChallengeDataMgr::Instance().LevelID != 0; },
                              600, 1.0f / 60.0f));
    }
    void TearDown() override {
        UISys::Instance().ResetForTests();
        StagesModules::ResetForTests();
        ShopModules::ResetForTests();
        RedNoteMgr::Instance().OnRoleLogout();
        BattleLoopbackFixture::TearDown();
    }
    void Frame(float dt = 1.0f / 30.0f) override {
        BattleLoopbackFixture::Frame(dt);
        UISys::Instance().OnUpdate();
    }
    template <class W>
    W* Open() {
        UISys::Mgr()->ShowWindowAsync<W>(nullptr, false, false);
        PumpUntil([] { return UISys::Mgr()->GetWindow<W>() != nullptr && UISys::Mgr()->GetWindow<W>()->IsCreated(); }, 60);
        W* w = UISys::Mgr()->GetWindow<W>();
        return w && w->IsCreated() ? w : nullptr;
    }
    static std::vector<std::string> Texts(UIWindowBase* w) { return StageTextPeek::VisibleTexts(w->gameObject()); }
    static bool HasText(UIWindowBase* w, const std::string& part) {
        for (const std::string& line : Texts(w))
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::string AllTexts(UIWindowBase* w) {
        std::string all;
        for (const std::string& line : Texts(w)) all += line + "\n";
        return all;
    }
    int32_t LastStartLevel() {
        const auto starts = server->PacketsOf(netMacros::CS_CMD_START_CHAPTER_REQ);
        if (starts.empty()) return 0;
        auto pkg = std::make_unique<net::CSPkg>();
        ProtoBase::PbReadBuf buf(starts.back().package.data(), static_cast<int32_t>(starts.back().package.size()));
        ProtoBase::PbStack stack;
        if (pkg->unpack(buf, 0, stack) != 0) return -1;
        return pkg->Body->StartChapterReq()->LevelInfo.LevelID;
    }
    bool PlayToResult() {
        PlayLikeAPlayer();
        return PumpUntil([&] { return !results.empty(); }, 8000, 0.25f);
    }
    std::vector<std::shared_ptr<CommonButtonTipUIParam>> dialogs;
    std::vector<int32_t> rewards;
};

TEST_F(StagesLoopbackTest, ATowerFloorStartedFromTheTowerWindowIsFoughtAndCounted) {
    const ClimbTowerDataMgr& tower = ClimbTowerDataMgr::Instance();
    EXPECT_EQ(tower.UnlockMaxLevelID, 40101);
    EXPECT_EQ(tower.DailyFreeChallengeNum, 3);
    ASSERT_NE(ChallengeDataMgr::Instance().GetChallengeActCfgsBySysOpenID(103), nullptr);
    ClimbTowerUI* window = Open<ClimbTowerUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(HasText(window, "镇妖塔")) << AllTexts(window);
    EXPECT_TRUE(HasText(window, "剩余次数:3")) << AllTexts(window);
    ASSERT_FALSE(window->Floors().empty());
    ASSERT_TRUE(window->m_itemTower) << "no row template";
    ASSERT_NE(window->Floors()[0], nullptr) << window->Floors().size() << " rows " << window->MaxTowerNum();
    EXPECT_EQ(window->Floors()[0]->LevelNumber(), 1);
    EXPECT_TRUE(window->Floors()[0]->IsCurrent());
    // The newest open floors are harder: the dialog names the stronger enemy, its second button fights.
    ASSERT_TRUE(window->m_btnChallengeNor);
    window->m_btnChallengeNor->onClick.Invoke();
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_TRUE(dialogs[0]->BtnAction[1]);
    dialogs[0]->BtnAction[1]();
    ASSERT_TRUE(PumpUntil([] { return BattleSys::Instance().IsRunningBattle(); }, 600));
    EXPECT_EQ(LastStartLevel(), 40101);
    ASSERT_TRUE(PlayToResult());
    ASSERT_TRUE(PumpUntil([&] { return tower.BattleCount == 1; }, 600));
    // The sample level is lost: the attempt is used, the floor stays.
    EXPECT_EQ(tower.PassMaxLevelID, 0);
    EXPECT_EQ(server->PlayerOf(kUin)->FindFeature("stages")->value("towerBattles", 0), 1);
    // The battle took the screen; back from it the tower window opens again and shows the count.
    window = Open<ClimbTowerUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(HasText(window, "剩余次数:2")) << AllTexts(window);
}

TEST_F(StagesLoopbackTest, TheDailyChallengeIsFoughtItsBoxTakenAndARefusalChangesNothing) {
    DailyChallengeUI* window = Open<DailyChallengeUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(HasText(window, "普通")) << AllTexts(window);
    EXPECT_EQ(window->Boxes().size(), 4u);
    EXPECT_EQ(window->Buffs().size(), 2u);
    ASSERT_TRUE(window->m_btnChallenge);
    window->m_btnChallenge->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([] { return BattleSys::Instance().IsRunningBattle(); }, 600));
    EXPECT_EQ(LastStartLevel(), 60101);
    ASSERT_TRUE(PlayToResult());
    const DailyChallengeDataMgr& daily = DailyChallengeDataMgr::Instance();
    ASSERT_TRUE(PumpUntil([&] { return daily.BattleCount == 1; }, 600));
    EXPECT_EQ(daily.BattlePoint, 100);
    window = Open<DailyChallengeUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_textScore->text(), "100");
    EXPECT_TRUE(HasText(window, "最高积分:100")) << AllTexts(window);
    // The first box (100) is reached: its click collects it.
    DailyChallengeBoxItem* box = window->Boxes()[0];
    EXPECT_TRUE(box->EffectsShown());
    box->m_btnBox->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([&] { return daily.HaveGetBooty(100); }, 600));
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(box->IsGray());
    // Nothing more to take: the server refuses, the tip shows, nothing changes.
    tips.clear();
    DailyChallengeNetMgr::Instance().GetDailyChallengeAwardReq();
    ASSERT_TRUE(PumpUntil([&] { return !tips.empty(); }, 600));
    EXPECT_EQ(tips.back(), "暂无可领取的奖励");
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(daily.GetAwardList(), std::vector<int32_t>{100});
}

}  // namespace
}  // namespace KyvGame::BattleTest
