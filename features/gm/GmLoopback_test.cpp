// GM lines over loopback: the console's lines reach the stand-in game server as GM requests, whose
// answers show in the console's result box; client lines and SDK builds send nothing. The health tool
// button turns the battle actors' read-outs on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/BattleScreensWiring.h"
#include "app/GmWiring.h"
#include "battle/actor/ActorEntity.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/PlayerManager.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/player/BattleHeroMgr.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroSkillPreviewCtrl.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleClientHooks.h"
#include "core/events/EventOwner.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/media/Input.h"
#include "features/gm/BattleGmDamageRecord.h"
#include "features/gm/BattleGmUI.h"
#include "features/gm/GmCmdHandle.h"
#include "features/gm/SkillEditorPreview.h"
#include "session/player/ActorHelper.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/actors/ActorModelWidget.h"
#include "battle_client/session/BattleSys.h"
#include "core/services/CoreHooks.h"
#include "core/util/WukPlatform.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/gm/ClientGm.h"
#include "features/gm/DebugTools.h"
#include "features/gm/GMPanel.h"
#include "features/gm/GmViewers.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/GmCommand.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame::GmTest {
namespace {

using net::netMacros;

class GmLoopbackTest : public Testing::ClientLoopbackFixture, public EventOwner {
protected:
    // The base configuration is applied first, so that the profile set here is the one that stays.
    void Configure(Engine::EngineConfig& config) override {
        ClientLoopbackFixture::Configure(config);
        config.profile = "pc";
    }
    // The returning role is a GM's: the stand-in runs its lines.
    void ConfigureGameServer(StandIn::ServerOptions& options) override { options.gmRoles = {ReturningRole().roleId}; }
    void TearDownClient() override {
        // The SDK test changes this hook, and Init has to run again afterwards for the platform
        // state to follow.
        CoreHooks::IsSDKVersion = nullptr;
        WukPlatform::Init();
    }
    // The console, opened as its key opens it on the main screen.
    GMPanel* OpenConsole() {
        // The window opens asynchronously, so the next line waits for it to appear. A timeout is
        // reported to the caller as a null panel.
        UISys::Mgr()->ShowWindowAsync<GMPanel>(nullptr, false, false);
        return Until([] { return Window<GMPanel>() != nullptr; }) ? Window<GMPanel>() : nullptr;
    }
    // Fetches the GM requests received so far, in their order of arrival. The list is built anew
    // on each call and does not grow by itself, so waiting code has to call it again.
    std::vector<std::unique_ptr<net::CSPkg>> GmRequests() const {
        std::vector<std::unique_ptr<net::CSPkg>> out;
        for (size_t i = 0; i < Requests(netMacros::CS_CMD_GM_REQ); ++i) {
            out.push_back(Request(netMacros::CS_CMD_GM_REQ, i));
            EXPECT_NE(out.back(), nullptr);
        }
        return out;
    }
    void Type(GMPanel& panel, const std::string& line) {
        // The line is submitted by the end of the edit, so the field must be active before it is
        // deactivated.
        panel.OldGm_InputText->ActivateInputField();
        panel.OldGm_InputText->SetTextWithoutNotify(line);
        panel.OldGm_InputText->DeactivateInputField();
    }
    // The first guide chapter's battle, played as the headless player plays it, until heroes and
    // monsters stand on the map.
    bool ReachBattleWithMonsters() {
        return Until([] {
            // The battle and its logic may not exist yet during the first rounds, so each pointer
            // is checked before the next is taken from it.
            BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
            BattleCore::BattleLevelLogic* logic = battle ? battle->Context().logic : nullptr;
            if (BattleSys::Instance().IsRunningBattle() && !ActorManager::Instance().GetAllHeroActors().empty() && logic &&
                logic->GetMonsterList() && !logic->GetMonsterList()->empty())
                return true;
            // The condition is tested before each step, so play stops as soon as heroes and
            // monsters are there and does not run past that point.
            BattleScreensWiring::PlayStep();
            return false;
        }, 3000);
    }
    // Returns a copy of the list, so that later changes to the battle's own list do not disturb a
    // loop over it. The actors still belong to the battle, and the pointers are good only while it
    // keeps them. Without a battle the result is empty.
    static std::vector<BattleCore::ActorEntity*> Monsters() {
        BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
        BattleCore::BattleLevelLogic* logic = battle ? battle->Context().logic : nullptr;
        const auto* list = logic ? logic->GetMonsterList() : nullptr;
        return list ? *list : std::vector<BattleCore::ActorEntity*>{};
    }
    static bool Shows(const GMPanel* panel, const std::string& text) {
        // Looks for the text anywhere in the box, since newer answers push older ones down.
        return panel && panel->m_labelResult && panel->m_labelResult->text().find(text) != std::string::npos;
    }
};

TEST_F(GmLoopbackTest, ConsoleLinesReachTheServerAndClientLinesStayHome) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    GMPanel* panel = OpenConsole();
    ASSERT_NE(panel, nullptr);

    // Counts are compared with this start value, because the returning role may already own some
    // of the item.
    const uint32_t start = Model()->CountOf(1001);
    Type(*panel, "additem 1001 3");
    // The answer is awaited first: once it shows, the server has handled the line, and its model
    // can be checked without a race.
    ASSERT_TRUE(Until([&] { return Shows(panel, "additem 1001 x3 ok"); })) << panel->m_labelResult->text();
    std::vector<std::unique_ptr<net::CSPkg>> sent = GmRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Body->GMReq()->input, "additem 1001 3");
    EXPECT_EQ(sent[0]->Body->GMReq()->GmUin, 0u);
    EXPECT_EQ(sent[0]->Body->GMReq()->GmRoleID, 0u);
    EXPECT_EQ(Model()->CountOf(1001), start + 3);

    // A refusal is shown and changes nothing.
    Type(*panel, "additem 999999 3");
    ASSERT_TRUE(Until([&] { return Shows(panel, "additem: no goods 999999"); }));
    EXPECT_EQ(Model()->CountOf(1001), start + 3);

    // A currency line fills the server's wallet; a bad amount changes nothing.
    const uint32_t diamonds = Model()->diamond;
    // The 100 is read back from the model's diamond field, so this line also shows which wallet
    // entry currency 3 fills.
    Type(*panel, "addmoney 3 100");
    ASSERT_TRUE(Until([&] { return Shows(panel, "addmoney 3 +100 ok"); })) << panel->m_labelResult->text();
    EXPECT_EQ(Model()->diamond, diamonds + 100);
    Type(*panel, "addmoney 3 -5");
    ASSERT_TRUE(Until([&] { return Shows(panel, "addmoney: bad currency or amount"); }));
    EXPECT_EQ(Model()->diamond, diamonds + 100);

    // A client line runs here; on the road " $bt" is a server line (the free input trims its lines).
    Type(*panel, "$bt 44");
    // These frames give a request time to arrive, so that its absence in the count below means
    // something.
    Frames(20);
    EXPECT_EQ(PerformBenchSys::Instance().m_testCount, 44);
    // Four lines went to the server so far, two for items and two for money. Refused ones count
    // too, as the refusal comes from the server, and "$bt 44" is not among them.
    EXPECT_EQ(GmRequests().size(), 4u);
    // Execute is called directly, since typing would trim the leading blank and turn this into a
    // client line. It becomes the fifth request.
    EXPECT_TRUE(GmCommand::Execute(" $bt 45"));
    ASSERT_TRUE(Until([&] { return GmRequests().size() == 5u; }));

    // The request holds 255 bytes; a longer line is not sent.
    EXPECT_TRUE(GmCommand::Execute(std::string(255, 'a')));
    // One byte more than the limit is refused on the client, so the total stops at six: the
    // blank-led line was the fifth and the 255-byte line the sixth.
    EXPECT_FALSE(GmCommand::Execute(std::string(256, 'a')));
    ASSERT_TRUE(Until([&] { return GmRequests().size() == 6u; }));
    Frames(20);
    EXPECT_EQ(GmRequests().size(), 6u);

    // The bag viewer's clear goes out as its own line, without the road's log line.
    panel->OtherButtons()[4].Action();
    ASSERT_TRUE(Until([] { return Window<GMBagUI>() != nullptr; }));
    // Taken just before the press, because the lines run earlier through Execute have left such
    // log entries.
    const int roadLines = LogCount("input : ");
    ASSERT_TRUE(Press("GMBagUI", "bkg/m_btnclearbag"));
    // Waits on the server's item count, not on the result box, since the effect of the clear is
    // what matters here.
    ASSERT_TRUE(Until([&] { return Model()->CountOf(1001) == 0; }));
    EXPECT_EQ(GmRequests().back()->Body->GMReq()->input, "clearbag");
    EXPECT_EQ(LogCount("input : "), roadLines);

    // Nothing leaves an SDK build.
    CoreHooks::IsSDKVersion = [] { return true; };
    WukPlatform::Init();
    const size_t before = GmRequests().size();
    EXPECT_FALSE(GmCommand::Execute("additem 1001 1"));
    // The direct way to the server is tested as well as Execute, so the block does not depend on
    // which entry point a caller uses.
    EXPECT_FALSE(GmCommand::SendToServer("clearbag"));
    Frames(20);
    EXPECT_EQ(GmRequests().size(), before);
}

TEST_F(GmLoopbackTest, TheHealthToolShowsAndHidesTheReadOutOfEveryActorInTheBattle) {
    ASSERT_TRUE(LogInFreshRole()) << log().Text();
    // The first guide chapter's battle, played as the headless player plays it, until actors stand on the map.
    ASSERT_TRUE(Until([] {
        // A hero actor on the map is enough here, as the read-outs are compared for whatever
        // actors are present.
        if (BattleSys::Instance().IsRunningBattle() && !ActorManager::Instance().GetAllHeroActors().empty()) return true;
        BattleScreensWiring::PlayStep();
        return false;
    }, 3000)) << log().Text();
    // The actors whose model is shown, and whether each reads out its health and attack.
    const auto readOuts = [] {
        std::vector<bool> out;
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            if (GameActor::IsNull(actor) || !actor->Display() || !actor->Display()->ModelGo()) continue;
            const Engine::Text* text = actor->Display()->ModelGo()->DebugHpText();
            // A read-out counts as shown only if the text exists, is active and begins with "HP:",
            // so an active but empty label does not pass.
            out.push_back(text && text->sceneObject()->activeSelf() && text->text().rfind("HP:", 0) == 0);
        }
        return out;
    };
    // Opens the console anew for each press, since pressing the tool closes it.
    const auto pressTool = [this] {
        GMPanel* panel = OpenConsole();
        if (panel == nullptr) return false;
        Engine::Transform* list = panel->FindChild("center/Other Scroll View/Viewport/OtherQuickList");
        for (int i = 0; list && i < list->childCount(); ++i) {
            Engine::Transform* button = list->GetChild(i);
            Engine::Transform* label = button->Find("Text");
            // The button is found by its label, so the test does not depend on the order of the
            // tools. Inactive children of the list are skipped.
            if (!button->sceneObject()->activeSelf() || !label || label->GetComponent<Engine::Text>()->text() != "显隐血量和攻击") continue;
            Press(button->GetComponent<Engine::Button>());
            // Success means the console has closed, so the next press starts from the main view
            // again.
            return Until([] { return Window<GMPanel>() == nullptr; });
        }
        return false;
    };
    // Without this check the comparisons below would also pass with no actors, as two empty lists
    // are equal.
    ASSERT_FALSE(readOuts().empty());
    EXPECT_EQ(readOuts(), std::vector<bool>(readOuts().size(), false));
    ASSERT_TRUE(pressTool());
    EXPECT_TRUE(ClientGm::Instance().ShowMonsterHp);
    // The expected list is built with the current number of actors, so actors that joined since
    // the first check are covered too.
    EXPECT_EQ(readOuts(), std::vector<bool>(readOuts().size(), true));
    ASSERT_TRUE(pressTool());
    EXPECT_FALSE(ClientGm::Instance().ShowMonsterHp);
    // The second press has to hide the texts again, not just clear the flag.
    EXPECT_EQ(readOuts(), std::vector<bool>(readOuts().size(), false));
}

TEST_F(GmLoopbackTest, TheDevelopmentNoticeIsAskedOfTheRunsLoginServices) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    std::vector<std::string> shown;
    // The listener keeps the responses it is given, so the test can wait for the first and count
    // them at the end.
    GameEvent::AddListener(ILoginUI_Event::ShowNotifyUI(),
                           EventListener::Callable(this, [&shown](const std::string& response) { shown.push_back(response); }));
    // Without an address the word asks nothing.
    GmDevNotice::NoticeUrl.clear();
    // Logging in has made requests of its own, so only growth beyond this number counts.
    const size_t before = login.Requests().size();
    ClientGm::Instance().HandleClientGM("testnotify");
    // Enough frames for a request to reach the login service, had one been sent.
    Frames(20);
    EXPECT_EQ(login.Requests().size(), before);
    GmWiring::UseDevelopmentNotice(login.BaseUrl());
    ClientGm::Instance().HandleClientGM("testnotify");
    ASSERT_TRUE(Until([&] { return !shown.empty(); })) << log().Text();
    // Cleared as soon as the answer is in, so that no later test inherits the address.
    GmDevNotice::NoticeUrl.clear();
    const auto requests = login.Requests();
    // Asserted before back() is used, and it also proves that the last request is a new one.
    ASSERT_GT(requests.size(), before);
    EXPECT_EQ(requests.back().path, "/notice");
    EXPECT_EQ(requests.back().params,
              (std::vector<std::pair<std::string, std::string>>{{"cid", ""}, {"ver", "1.1"}, {"channelname", "dev_win"}}));
    // The word ran twice but one notice is shown, since the run without an address asked for
    // nothing.
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(GmLoopbackTest, OneF1PressOpensTheConsoleOnce) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    // Counts how often the open request is raised. Looking at the window alone could not tell one
    // request from several.
    int asked = 0;
    GameEvent::AddListener(ICommUI_Event::ShowGmPannel(), EventListener::Callable(this, [&asked] { ++asked; }));
    Engine::InputSimulator::KeyDown(Engine::KeyCode::F1);
    // The key stays down for a full frame, so the press is seen by the input handling before it is
    // released.
    Frames(1);
    Engine::InputSimulator::KeyUp(Engine::KeyCode::F1);
    ASSERT_TRUE(Until([] { return Window<GMPanel>() != nullptr; }));
    // Further frames after the window is open would bring out a repeated request from the same
    // press.
    Frames(10);
    EXPECT_EQ(asked, 1);
}

TEST_F(GmLoopbackTest, TheBattleToolsReadTheRunningBattle) {
    ASSERT_TRUE(LogInFreshRole()) << log().Text();
    // The checks below need both sides on the map, heroes for the report and the damage records,
    // monsters for the refusal and the groups.
    ASSERT_TRUE(ReachBattleWithMonsters()) << log().Text();
    const std::vector<GameActor*> heroes = ActorManager::Instance().GetAllHeroActors();
    const std::vector<BattleCore::ActorEntity*> monsters = Monsters();
    ASSERT_FALSE(heroes.empty());
    ASSERT_FALSE(monsters.empty());

    // The hero report names each hero; a hero actor without a hero row ends it with nothing to log.
    const auto report = GmCmdHandle::HeroAttrReport();
    // Asserted because the next line reads through the optional.
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->rfind("英雄属性信息：\n", 0), 0u);
    // The hook is saved so that it can be put back. It is shared by the client, and the
    // replacement refers to locals of this test.
    const auto heroActors = BattleClientHooks::HeroActorEntities;
    BattleClientHooks::HeroActorEntities = [&] {
        // The monster goes first. Its config id has no hero row, so the report ends with no value
        // although real heroes follow in the list.
        std::vector<BattleCore::ActorEntity*> out{monsters.front()};
        for (GameActor* hero : heroes) out.push_back(hero->BindEntity);
        return out;
    };
    EXPECT_EQ(GmCmdHandle::HeroAttrReport(), std::nullopt);
    // Restored at once, before the later steps use the battle again.
    BattleClientHooks::HeroActorEntities = heroActors;

    // Only damage by one of the role's own heroes counts, under the hero's config id.
    BattleGmDamageRecordMgr& records = BattleGmDamageRecordMgr::Instance();
    // The battle has been running and may have recorded damage already, so the records start empty
    // here.
    records.DamageRecordDic.clear();
    GameActor* hero = heroes.front();
    records.OnDamage(hero->ActorID, 120, 0);
    ASSERT_NE(records.Find(hero->GetActorConfigId()), nullptr);
    // The record is found by the hero's config id, while the damage was reported under its actor
    // id.
    EXPECT_EQ(records.Find(hero->GetActorConfigId())->Damage, 120);
    uint32_t monsterActor = 0;
    // Picks an actor that the hero lookup does not know. If there are several, the last one
    // visited is used, and which one that is makes no difference.
    for (const auto& [id, actor] : ActorManager::Instance().GetAllActor())
        if (!GameActor::IsNull(actor) && ActorManager::Instance().GetHeroActorById(id) == nullptr) monsterActor = id;
    ASSERT_NE(monsterActor, 0u);
    records.OnDamage(monsterActor, 50, 0);
    const auto owner = ActorHelperHooks::HeroActorOwnerRoleId;
    // For one call the hero is made to belong to role 1, so the 70 must be ignored although the
    // same actor's 120 was counted.
    ActorHelperHooks::HeroActorOwnerRoleId = [](uint32_t) { return std::optional<uint64_t>(1); };
    records.OnDamage(hero->ActorID, 70, 0);
    ActorHelperHooks::HeroActorOwnerRoleId = owner;
    ASSERT_EQ(records.DamageRecordDic.size(), 1u) << "a monster's and another role's damage count for nobody";
    // Still 120: neither the monster's 50 nor the 70 under the other owner was added.
    EXPECT_EQ(records.DamageRecordDic[0].second.Damage, 120);
    records.DamageRecordDic.clear();

    // The preview's auto-attack button flips the first player's state on each click.
    BattleCore::BattleHeroMgr* heroMgr = BattleCoreSys::Instance().CurrentBattle()->Context().PlayerMgr()->GetPlayerByIdx(0)->HeroMgr();
    ASSERT_NE(heroMgr, nullptr);
    const bool autoAtk = heroMgr->AutoAtk();
    SkillEditorPreview preview;
    preview.OnAutoAtkClick();
    EXPECT_EQ(heroMgr->AutoAtk(), !autoAtk);
    // The second click also returns the battle to the state it had before this step.
    preview.OnAutoAtkClick();
    EXPECT_EQ(heroMgr->AutoAtk(), autoAtk);

    // The panel groups the monsters by config id, in order of first appearance.
    std::vector<std::pair<uint32_t, int>> groups;
    // A vector with a linear search keeps the order of first appearance, which a sorted map would
    // lose. Monsters with the ids 5, 7, 5 give (5, 2) and then (7, 1).
    for (const BattleCore::ActorEntity* monster : monsters) {
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == monster->ActorConfigId(); });
        if (it == groups.end())
            groups.emplace_back(monster->ActorConfigId(), 1);
        else
            ++it->second;
    }
    GMPanel* host = OpenConsole();
    ASSERT_NE(host, nullptr);
    // The panel is a widget and needs a window to live in, so the console serves as its host.
    BattleGmUI* panel = host->CreateWidgetByType<BattleGmUI>(host->transform(), true);
    ASSERT_NE(panel, nullptr);
    panel->Refresh();
    // The number of lines must match before the loop indexes them.
    ASSERT_EQ(panel->MonsterLines().size(), groups.size());
    for (size_t i = 0; i < groups.size(); ++i)
        EXPECT_EQ(panel->MonsterLines()[i]->m_textVal->text(),
                  "ActorConfigId: " + std::to_string(groups[i].first) + ", 数量: " + std::to_string(groups[i].second));
}

// The preview battle is the client-only battle of the editor level; a new actor becomes the caster only
// when its side matches the flag: a hero asked for as one's own, an npc asked for as the enemy.
TEST_F(GmLoopbackTest, ASkillPreviewRunsTheEditorLevelAndTakesACasterOfTheAskedSide) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    // The expected kinds of these two ids are checked below, the first as a hero and the second as
    // a monster.
    constexpr uint32_t kHero = 1001, kNpc = 2011;
    struct Case {
        uint32_t resId;
        bool mineOrEnemy;
        bool caster;
    };
    // The four rows pair both actors with both values of the flag. The caster column is true where
    // they match: the hero with true and the npc with false.
    for (const Case& c : {Case{kHero, true, true}, Case{kHero, false, false}, Case{kNpc, true, false}, Case{kNpc, false, true}}) {
        // Names the row in failure messages, since the same checks run four times.
        SCOPED_TRACE(::testing::Message() << c.resId << (c.mineOrEnemy ? " mine" : " enemy"));
        SkillEditorPreview preview;
        // Starts the preview's own battle, which has to exist before an actor can be created in
        // it.
        preview.StartRunEditor({});
        ASSERT_NE(BattleCoreSys::Instance().CurrentBattle(), nullptr) << log().Text();
        const BattleCore::StartLevelParam* start = BattleCoreSys::Instance().GetStartParam();
        ASSERT_NE(start, nullptr);
        // The same constant is expected as level id and as map id.
        EXPECT_EQ(start->m_levelID, SkillEditorPreview::kEditorLevel);
        EXPECT_EQ(start->m_mapID, SkillEditorPreview::kEditorLevel);
        EXPECT_EQ(BattleCoreSys::Instance().CurrentBattle()->Context().IsSkillEditor, true) << "the skill-editor level logic";
        BattleCore::ActorEntity* actor = preview.CreateCasterActor(c.resId, 1, 0, {}, c.mineOrEnemy, false);
        ASSERT_NE(actor, nullptr) << "the actor is made either way";
        // The kind of actor follows from its id and not from the flag, so it is checked for the
        // mismatched rows too.
        EXPECT_EQ(c.resId == kHero ? BattleCore::ActorEntityHelper::IsHeroAactor(actor) : BattleCore::ActorEntityHelper::IsMonsterActor(actor), true);
        EXPECT_EQ(preview.Caster() == actor, c.caster);
        // The mark on the actor and the preview's caster pointer must agree, so both are compared
        // with the same expectation.
        EXPECT_EQ(actor->IsSkillEditorActor, c.caster);
        EXPECT_EQ(actor->GetCmpt<BattleCore::HeroSkillPreviewCtrl>() != nullptr, c.caster) << "only the caster takes the preview control";
        if (c.caster) {
            // A live caster stays: a later actor of the right side is made but not taken.
            BattleCore::ActorEntity* second = preview.CreateCasterActor(c.resId, 1, 1, {}, c.mineOrEnemy, false);
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(preview.Caster(), actor);
            EXPECT_FALSE(second->IsSkillEditorActor);
        }
        // Ends this row's battle, so that the next row starts its preview from scratch.
        preview.StopRun();
    }
}

}  // namespace
}  // namespace KyvGame::GmTest
