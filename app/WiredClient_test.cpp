// The features joined in app/, each road through the client's own wiring against the stand-ins: the
// main screen's currency bar and role data, the help box offer, a voice message's recording, its
// playback and the music, the skill tips of the server's heroes and boss, and in the first battle the
// guide's pause and the settings that act on the running battle.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/actor/ActorEntity.h"
#include "battle/config/BattleConfigMgrs.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/level/BattleDropItemMgr.h"
#include "battle/player/BattlePlayer.h"
#include "battle/frame/EntityVisualEvent.h"
#include "battle_client/actors/ActorHooks.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/actors/GameMonsterActor.h"
#include "battle_client/actors/ActorStatusBars.h"
#include "battle_client/actors/GameActor.h"
#include "battle_client/actors/ActorAnimator.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/audio/AudioPlayData.h"
#include "battle_client/audio/AudioSys.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/effects/DialogTips.h"
#include "battle_client/effects/DropItems.h"
#include "battle_client/scene/CameraMgr.h"
#include "battle_client/session/BattleNetMgr.h"
#include "battle_client/session/BattleClientHooks.h"
#include "battle_client/session/BattleSys.h"
#include "battle_client/session/LevelCfgMgr.h"
#include "config/mgr/BattleConfigMgr.h"
#include "config/mgr/ClimbTowerCfgMgr.h"
#include "config/mgr/DailyChallengeConfigMgr.h"
#include "config/schema/Booty.h"
#include "config/schema/DrawPool.h"
#include "config/schema/Chapter.h"
#include "config/schema/ClimbTower.h"
#include "config/schema/DailyEliteChallenge.h"
#include "config/schema/Guide.h"
#include "config/schema/Monster.h"
#include "features/guide/GuideDelayAction.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/schema/Param.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/app/GameTime.h"
#include "core/text/TextConfigMgr.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/media/Audio.h"
#include "engine/media/Camera.h"
#include "engine/testing/LogCapture.h"
#include "features/battle/BattleHeroReliveUi.h"
#include "features/battle/BattleHintCtrl.h"
#include "features/battle/BattleChapterSkillUI.h"
#include "features/battle/BattleMainUI.h"
#include "features/battle/BattleUsePropUI.h"
#include "battle/input/InputCmdDataSet.h"
#include "core/app/LogTestSinks.h"
#include "ui/common/CommonShortcutUI.h"
#include "features/shop/AdDataMgr.h"
#include "features/battle/BattlePauseHolders.h"
#include "features/shop/ShopGiftPage.h"
#include "features/shop/ShopHooks.h"
#include "features/shop/ShopPage.h"
#include "features/battle/BattleInfoPopups.h"
#include "net/game/ProtoUtil.h"
#include "session/player/PrivilegeDataMgr.h"
#include "features/battle/BattlePauseUI.h"
#include "features/guide/GuideHooks.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/chat/ChatRecords.h"
#include "features/chat/ChatSys.h"
#include "features/chat/ChatVoiceMgr.h"
#include "features/equipment/equip/EquipBagUi.h"
#include "features/gm/ClientGm.h"
#include "features/guide/GuideEngine.h"
#include "features/activities/festival/HolidayActDataMgr.h"
#include "features/activities/worldboss/WorldBossUI.h"
#include "features/activities/target_gift/TargetGiftUI.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroDetailAreaPage.h"
#include "features/heroes/screens/HeroItem.h"
#include "ui/common/StarItemGroup.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroSpSkillIconItem.h"
#include "features/heroes/screens/HeroSpUpdatePage.h"
#include "features/heroes/screens/HeroPlanPage.h"
#include "features/heroes/screens/HeroStarUpPage.h"
#include "features/summon/draw/DrawCardDataMgr.h"
#include "features/main/GameMainUI.h"
#include "protocol/schema/FestivalPassWordBag.h"
#include "features/main/MainLevelPageBtns.h"
#include "features/main/MainLevelPage.h"
#include "features/main/MainScreenHooks.h"
#include "features/main/MainUiUtil.h"
#include "features/main/SelectChapterPage.h"
#include "features/profile/fashion/StyleUI.h"
#include "features/profile/settings/PersonSettingUI.h"
#include "features/profile/settings/SettingHooks.h"
#include "features/profile/widgets/PlayerHeadItem.h"
#include "features/stages/ChallengeDataMgr.h"
#include "features/stages/ClimbTowerSideUI.h"
#include "features/stages/ClimbTowerUI.h"
#include "features/stages/ChapterStartUI.h"
#include "features/stages/DailyChallengeUI.h"
#include "features/stages/EliteChallengeDataMgr.h"
#include "features/stages/EliteChallengeUI.h"
#include "features/stages/StagesHooks.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/VoiceIm.h"
#include "platform/WukLib.h"
#include "platform/standin/StandinJavaBridge.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/ActorAttr.h"
#include "protocol/schema/HeroGrowth.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerLevelData.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "app/BattleScreensWiring.h"
#include "app/GuideWiring.h"
#include "app/HeroWiring.h"
#include "app/MainScreenTour.h"
#include "app/Screenshots.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/AdvertHandlers.h"
#include "testing/gameserver/ModelRecords.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"
#include "testing/gameserver/StageSweepHandlers.h"
#include "ui/common/ADBoxWindows.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/CurrencyDisplayBlock.h"
#include "ui/common/DescriptionTipsUI.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTestUtil.h"
#include "ui/framework/kit/MouseEffectInputMgr.h"
#include "features/activities/battle_pass/TongXingZhengMainUI.h"
#include "features/profile/officialrank/OfficerDataMgr.h"

namespace KyvGame {
namespace {

using net::netMacros;

// One step of a test guide: its node id, event kind and the kind's two parameters.
void AddGuideNode(GuideTables& tables, uint32_t id, uint32_t kind, uint32_t param, const char* param2) {
    auto row = std::make_shared<ResDef::GuideNodeConfig>();
    row->NodeID = id;
    row->EventType = kind;
    row->EventParam = param;
    row->EventParam2 = param2;
    tables.nodes.push_back(row);
}

class WiredClientTest : public Testing::ClientLoopbackFixture {
protected:
    static std::string ShownValue(CurrencyDisplayBlock* bar, TopDisplayItemType type) {
        CurrencyDisplayBlockItem* item = bar ? bar->Item(type) : nullptr;
        return item && item->m_textVal ? item->m_textVal->text() : std::string("(none)");
    }

    // The first guide chapter's battle of a new role, with its HUD up and an actor on the map.
    void EnterFirstBattle() {
        ASSERT_TRUE(LogInFreshRole()) << log().Text();
        // The player's own picks (the hero choice) as the headless player makes them, until a hero stands
        // on the map and nothing waits for a choice.
        ASSERT_TRUE(Until([] {
            if (BattleSys::Instance().IsRunningBattle() && Window<BattleMainUI>() && AnyActor() && !BattleSys::Instance().IsPause())
                return true;
            BattleScreensWiring::PlayStep();
            return false;
        }, 3000)) << "running " << BattleSys::Instance().IsRunningBattle() << ", in battle " << BattleSys::Instance().IsInBattle()
                   << ", HUD " << (Window<BattleMainUI>() != nullptr) << ", actor " << (AnyActor() != nullptr) << ", requests "
                   << RequestList();
    }

    // The returning role's level 10101 as the chapter select starts it, until its HUD is up, a hero
    // stands on the map and the battle runs.
    void EnterLevel() {
        BattleNetMgr::Instance().StartChapterReq(10101, 1);
        ASSERT_TRUE(Until([] {
            BattleSys& session = BattleSys::Instance();
            if (session.IsRunningBattle() && session.CurBattleState() == ClientBattleState::InBattle && Window<BattleMainUI>() &&
                AnyActor() && !session.IsPause())
                return true;
            BattleScreensWiring::PlayStep();
            return false;
        }, 3000)) << "running " << BattleSys::Instance().IsRunningBattle() << ", paused " << BattleSys::Instance().IsPause()
                   << ", holders " << BattlePauseHolders::Instance().Count() << ", requests " << RequestList();
    }

    // With automatic pick-up off: the running battle's player and the level's scroll (3202) it can drop
    // (none without a battle, player or drop manager).
    static const BattleCore::BattleDropItemCfg* ScrollOfTheRunningBattle(BattleCore::BattlePlayer*& player) {
        BattleScreensHooks::SetAutoPickUp(false);
        BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
        player = BattleCoreSys::Instance().GetCurBattlePlayer();
        if (!battle || !player || !player->m_dropItemMgr) return nullptr;
        return battle->Context().Config<BattleCore::DropItemConfigMgr>().GetDropItemCfg(3202);
    }

    // A live actor of the battle with its entity: a monster when one is on the map, else a hero.
    static GameActor* AnyActor() {
        if (GameActor* monster = ActorManager::Instance().GetFisrtMonsterActor()) return monster;
        for (GameActor* hero : ActorManager::Instance().GetAllHeroActors())
            if (hero != nullptr && hero->BindEntity != nullptr) return hero;
        return nullptr;
    }

    std::string RequestList() const {
        std::string out;
        for (const auto& p : game->Packets())
            if (p.cmd != netMacros::CS_CMD_HEATBEAT_REQ) out += " " + std::to_string(p.cmd);
        return out;
    }

    uint32_t Uin() const { return ReturningAccount().uin; }
};

TEST_F(WiredClientTest, TheMainScreenShowsTheRolesCurrenciesHeadAndAttributesFromTheStandIn) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    GameMainUI* hud = Window<GameMainUI>();
    ASSERT_NE(hud, nullptr);
    CurrencyDisplayBlock* bar = hud->CurrencyBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(Model(), nullptr);
    EXPECT_TRUE(bar->ItemShown(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOLD));
    EXPECT_TRUE(bar->ItemShown(TopDisplayItemType::TOP_DIS_ITEM_TYPE_DIAMOND));
    EXPECT_EQ(Player()->Gold, Model()->gold);
    EXPECT_EQ(Player()->Diamond, Model()->diamond);

    // The server changes the role: the bar follows the push.
    ASSERT_TRUE(game->UpdatePlayer(Uin(), [](StandIn::PlayerModel& p) {
        p.gold = 4321;
        p.diamond = 765;
    }, StandIn::ModelPart::kBase));
    ASSERT_TRUE(Until([bar] { return ShownValue(bar, TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOLD) == "4321"; })) << log().Text();
    EXPECT_EQ(ShownValue(bar, TopDisplayItemType::TOP_DIS_ITEM_TYPE_DIAMOND), "765");

    // The role block shows the player's own head.
    MainLevelPage* page = hud->LevelPage();
    ASSERT_NE(page, nullptr);
    // The head sits in the role block, a widget of the page.
    const PlayerHeadItem* head = nullptr;
    std::vector<const UIWindowBase*> stack{page};
    while (!stack.empty() && head == nullptr) {
        const UIWindowBase* w = stack.back();
        stack.pop_back();
        for (size_t c = 0; c < w->ChildCount(); ++c) {
            const UIWindowBase* child = w->ChildAt(c);
            if (auto* h = dynamic_cast<const PlayerHeadItem*>(child)) head = h;
            stack.push_back(child);
        }
    }
    ASSERT_NE(head, nullptr) << "no head widget in the role block";
    EXPECT_FALSE(head->IconSprite().empty());

    // The role data's attribute record, then its key-value part over it, as the stand-in worked them out.
    net::CSActorAttrData attr;
    net::CSActorAttrKvData kv;
    StandIn::FillRoleAttr(*Model(), attr, kv);
    GameActorAttrData& stored = HeroRoleData::Instance().AttrData();
    EXPECT_EQ(stored.GetValueByKey(1), static_cast<float>(kv.AttrItem[0].Value));
    EXPECT_EQ(stored.GetValueByKey(2), static_cast<float>(kv.AttrItem[1].Value));
    EXPECT_EQ(stored.GetValueByKey(3), static_cast<float>(attr.Armor));
    EXPECT_FLOAT_EQ(stored.GetValueByKey(12), kv.AttrFloatItem[0].Value);
    EXPECT_FLOAT_EQ(stored.GetValueByKey(13), attr.CritAtkMulti);
    const ActorAttrImpactData* shown = HeroRoleData::Instance().AttrImpactMgr().GetOneTypeData(static_cast<ActorAttrDataType>(1));
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->m_value, static_cast<float>(kv.AttrItem[0].Value));
    // What the protagonist page reads.
    ASSERT_TRUE(MainScreenHooks::GetPlayerAttrValue);
    EXPECT_EQ(MainScreenHooks::GetPlayerAttrValue(1), static_cast<float>(kv.AttrItem[0].Value));

    LogOutAndCheck();
}

TEST_F(WiredClientTest, AHelpBoxOfferShowsAndIsBought) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    const size_t heroesBefore = Model()->heroes.size();
    static constexpr uint32_t kHero = 1012;
    ASSERT_TRUE(game->UpdatePlayer(Uin(), [](StandIn::PlayerModel& p) {
        p.diamond = 500;
        StandIn::HelpBoxOffer offer;
        offer.moneyType = 3;
        offer.money = 120;
        offer.heroes = {{kHero, 1}};
        StandIn::OfferHelpBox(p, offer);
    }, StandIn::ModelPart::kBase));
    ASSERT_TRUE(Until([] { return Window<HelpBoxUI>() != nullptr; })) << log().Text();
    HelpBoxUI* box = Window<HelpBoxUI>();
    Frames(3);
    ASSERT_EQ(Window<HelpBoxUI>(), box) << "the offer closed at once";
    ASSERT_EQ(box->Heroes().size(), 1u);
    ASSERT_NE(box->Heroes()[0]->m_heroItem, nullptr);
    auto* heroIcon = dynamic_cast<HeroItem*>(box->Heroes()[0]->m_heroItem->Widget());
    ASSERT_NE(heroIcon, nullptr) << "the offered hero shows in the shared hero icon";
    EXPECT_EQ(heroIcon->HeroID(), kHero);
    // The offer's price in diamonds, as the server set it.
    ASSERT_TRUE(AdvertHooks::helpBox && AdvertHooks::helpBox());
    EXPECT_EQ(AdvertHooks::helpBox()->MoneyType, 3);
    const std::vector<std::string> texts = TextsOf(box->gameObject());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "120"), texts.end()) << ::testing::PrintToString(texts);

    const size_t buys = Requests(netMacros::CS_CMD_BUY_HELP_BOX_REQ);
    ASSERT_TRUE(Press("HelpBoxUI", "m_hlayBtn/m_btnBuy"));

    ASSERT_TRUE(UntilAnswered(netMacros::CS_CMD_BUY_HELP_BOX_REQ, buys))
        << "diamonds " << Player()->Diamond << ", requests " << Requests(netMacros::CS_CMD_BUY_HELP_BOX_REQ) << "\n"
        << log().Text();
    EXPECT_EQ(Model()->diamond, 380u);
    ASSERT_EQ(Model()->heroes.size(), heroesBefore + 1);
    EXPECT_EQ(Model()->heroes.back().heroId, kHero);
    ASSERT_TRUE(Until([] { return Window<HelpBoxUI>() == nullptr && DataCenterSys::Instance().CurPlayerData()->Diamond == 380; }))
        << log().Text();
}

TEST_F(WiredClientTest, TheAdvertBoxesShowTheServersOffersAndAWatchPaysThem) {
    // The client's phone names its advert parameter in its SDK config, so the adverts play.
    StartClient();
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    EXPECT_TRUE(AdDataMgr::Instance().IsMatchEnvCondition());
    // The limited-time offer from the main screen's button: the role stands at the first tier.
    ASSERT_TRUE(Until([this] { return Press("GameMainUI", "TopLayout/m_rectInfo/m_btnLimitedWelfareAd"); })) << log().Text();
    ASSERT_TRUE(Until([] { return Window<ADLimitedWelfareUI>() != nullptr; })) << log().Text();
    EXPECT_EQ(Window<ADLimitedWelfareUI>()->m_textTitle->text(), "限时福利·第一档");
    EXPECT_EQ(Window<ADLimitedWelfareUI>()->Items().size(), 2u) << "the two rows of the first tier's booty";

    // Its watch pays the tier, moves the role to the next one and closes the window.
    const uint32_t gold = Model()->gold, potions = Model()->CountOf(1001);
    size_t finishes = Requests(netMacros::CS_CMD_FIN_WATCH_AD_REQ);
    ASSERT_TRUE(Press("ADLimitedWelfareUI", "content/m_btnConfirm"));
    ASSERT_TRUE(UntilAnswered(netMacros::CS_CMD_FIN_WATCH_AD_REQ, finishes)) << log().Text();
    ASSERT_TRUE(Until([] { return Window<ADLimitedWelfareUI>() == nullptr; })) << "the watch of type 6 closes it";
    EXPECT_EQ(Model()->gold, gold + 200);
    EXPECT_EQ(Model()->CountOf(1001), potions + 2);
    ASSERT_TRUE(Until([] {
        const net::CSLimitTimeBootyEntry* offer = AdDataMgr::Instance().GetLimitedTimeDataCfg();
        return offer != nullptr && offer->DangWei == 2;
    })) << log().Text();
    UISys::Mgr()->ShowWindowAsync<ADLimitedWelfareUI>(nullptr, false, true);
    ASSERT_TRUE(Until([] { return Window<ADLimitedWelfareUI>() != nullptr; })) << log().Text();
    EXPECT_EQ(Window<ADLimitedWelfareUI>()->m_textTitle->text(), "限时福利·第二档");
    EXPECT_EQ(Window<ADLimitedWelfareUI>()->Items().size(), 3u);
    Window<ADLimitedWelfareUI>()->Close();

    // The gold advert's box asks the server for the rows of its booty and lists them.
    const size_t bootyAsks = Requests(netMacros::CS_CMD_QUERY_BOOTY_CONFIG_REQ);
    UISys::Mgr()->ShowWindowAsync<ADBoxUI>([](ADBoxUI* w) { w->Init(2); }, false, true);
    ASSERT_TRUE(Until([] { return Window<ADBoxUI>() != nullptr && !Window<ADBoxUI>()->Rewards().empty(); })) << log().Text();
    EXPECT_GT(Requests(netMacros::CS_CMD_QUERY_BOOTY_CONFIG_REQ), bootyAsks);
    EXPECT_EQ(Window<ADBoxUI>()->Rewards().size(), 1u) << "the one row of the gold advert's booty";

    // Watching plays the advert and closes the box; the server pays what the box showed.
    const uint32_t goldBefore = Model()->gold;
    finishes = Requests(netMacros::CS_CMD_FIN_WATCH_AD_REQ);
    ASSERT_TRUE(Press("ADBoxUI", "Bg/m_btnAD"));
    ASSERT_TRUE(UntilAnswered(netMacros::CS_CMD_FIN_WATCH_AD_REQ, finishes)) << log().Text();
    EXPECT_EQ(Model()->gold, goldBefore + 1000);
    ASSERT_TRUE(Until([] { return Window<ADBoxUI>() == nullptr; })) << "the box closes on the watch";
}

// A message the phone's voice service cannot fetch is not played, and its failed download reports no end
// of playback: the row's play guard ends it as failed and the music comes back then.
TEST_F(WiredClientTest, AVoiceMessageThePhoneCannotFetchEndsByItsGuard) {
    StartClient();
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    ASSERT_FALSE(WukGame::DVoiceIm::IsDisableVoiceIm());
    AudioMgr& audio = AudioSys::GameMgr();
    audio.SetAllBgmVolume(0.8f);
    ChatData voice;
    voice.voiceId = "voice-1";
    voice.voiceUrl = "http://127.0.0.1:1/voice-1.amr";
    int done = 0;
    ChatVoiceMgr::Instance().PlayChatVoice(voice, false, [&done](bool ok) { done += ok ? 1 : 100; });
    EXPECT_FLOAT_EQ(audio.CurrBgmVolume(), 0.08f);
    EXPECT_FALSE(Until([&done] { return done != 0; }, 60)) << "the failed download reports nothing";
    EXPECT_FLOAT_EQ(audio.CurrBgmVolume(), 0.08f);
    for (int i = 0; i < 400 && done == 0; ++i) {
        game->Poll();
        Tick(1.0f);
    }
    EXPECT_EQ(done, 100);
    EXPECT_FLOAT_EQ(audio.CurrBgmVolume(), 0.8f);
}

TEST_F(WiredClientTest, AVoiceMessageRecordedInTheWorldChatIsHeardAndPlaysBack) {
    StartClient();
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    auto ownVoices = [] {
        size_t n = 0;
        for (const ChatData& line : ChatSys::Instance().GetChatData(kChatWorld))
            if (line.isSelfSend && line.voiceTime > 0 && !line.voiceUrl.empty()) ++n;
        return n;
    };
    const size_t before = ownVoices();
    // Recorded where the chat window shows the world channel; the channel shown before comes back.
    struct ShownChannel {
        uint32_t was = ChatSys::Instance().curChatChannel();
        ~ShownChannel() { ChatSys::Instance().curChatChannel(was); }
    } shown;
    ChatSys::Instance().curChatChannel(kChatWorld);
    ChatVoiceMgr& voice = ChatVoiceMgr::Instance();
    voice.PressVoice(true, VoiceRecordPlace::DetialChat, 0);
    ASSERT_EQ(voice.curState(), ChatVoiceState::Record) << "the service logs in at the first press and records";
    Frames(180);
    voice.PressVoice(false, VoiceRecordPlace::DetialChat, 0);
    EXPECT_EQ(voice.curState(), ChatVoiceState::Transform);
    // The upload's end sends the message; the stand-in game server gives it to the world channel.
    ASSERT_TRUE(Until([&] { return ownVoices() == before + 1; })) << log().Text();
    EXPECT_EQ(voice.curState(), ChatVoiceState::Close);
    const ChatData line = ChatSys::Instance().GetChatData(kChatWorld).back();
    EXPECT_EQ(line.voiceTime, 3) << "held for three seconds of frames";
    EXPECT_EQ(line.chatText, TextConfigMgr::Instance().GetText(20070003)) << "the phone recognises nothing";
    // It plays to its end with the music lowered, which then comes back.
    AudioMgr& audio = AudioSys::GameMgr();
    audio.SetAllBgmVolume(0.8f);
    int done = 0;
    voice.PlayChatVoice(line, true, [&done](bool ok) { done += ok ? 1 : 100; });
    EXPECT_FLOAT_EQ(audio.CurrBgmVolume(), 0.08f);
    ASSERT_TRUE(Until([&done] { return done != 0; })) << log().Text();
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(audio.CurrBgmVolume(), 0.8f);
}

// A recording the phone's service heard nothing of (the game's clock ran fast, the phone's did not) is
// reported empty, with an error: the chat tips that it could not be sent and sends nothing.
TEST_F(WiredClientTest, AnEmptyVoiceRecordingIsReportedAndNotSent) {
    StartClient();
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    RecordTips();
    const size_t lines = ChatSys::Instance().GetChatData(kChatWorld).size();
    const size_t speaks = Requests(netMacros::CS_CMD_CHAT_SPEAK_REQ);
    struct ShownChannel {
        uint32_t was = ChatSys::Instance().curChatChannel();
        ~ShownChannel() { ChatSys::Instance().curChatChannel(was); }
    } shown;
    ChatSys::Instance().curChatChannel(kChatWorld);
    struct FastClock {
        FastClock() { Engine::Time::SetTimeScale(8.0f); }
        ~FastClock() { Engine::Time::SetTimeScale(1.0f); }
    } fast;
    ChatVoiceMgr& voice = ChatVoiceMgr::Instance();
    voice.PressVoice(true, VoiceRecordPlace::DetialChat, 0);
    ASSERT_EQ(voice.curState(), ChatVoiceState::Record);
    const float start = GameTime::time;
    ASSERT_TRUE(Until([&] { return GameTime::time - start >= ChatVoiceMgr::kMinRecordSeconds + 0.2f; }, 30));
    voice.PressVoice(false, VoiceRecordPlace::DetialChat, 0);
    ASSERT_EQ(voice.curState(), ChatVoiceState::Transform) << "the chat held it long enough";
    ASSERT_TRUE(Until([&] { return voice.curState() == ChatVoiceState::Close; }, 60)) << log().Text();
    EXPECT_NE(std::find(shownTips.begin(), shownTips.end(), TextConfigMgr::Instance().GetText(20070002)), shownTips.end());
    Frames(30);
    EXPECT_EQ(ChatSys::Instance().GetChatData(kChatWorld).size(), lines) << "nothing was sent";
    EXPECT_EQ(Requests(netMacros::CS_CMD_CHAT_SPEAK_REQ), speaks);
}

TEST_F(WiredClientTest, AGuideStepPausesTheRunningBattleAndTheNextResumesIt) {
    EnterFirstBattle();
    ASSERT_FALSE(HasFatalFailure());
    // A guide of three steps: pause, wait 30 frames, resume.
    GuideTables tables = GuideTables::FromConfig();
    auto guide = std::make_shared<ResDef::GuideConfig>();
    guide->GuideID = 90;
    guide->GuideType = 1;
    tables.guides.emplace_back(90, GuideTables::GuideRows{guide});
    auto node = [&tables](uint32_t id, uint32_t kind, uint32_t param, const char* param2) {
        AddGuideNode(tables, id, kind, param, param2);
    };
    node(9001, 1, 0, "");
    node(9002, 6, 30, "F");
    node(9003, 1, 1, "");
    GuideDataMgr& guides = GuideDataMgr::Instance();
    guides.Rebuild(tables);
    GuideInfo* info = guides.Find(90);
    ASSERT_NE(info, nullptr);
    const bool pausedBefore = BattleSys::Instance().IsPause();
    ASSERT_FALSE(pausedBefore) << "the battle was paused before the guide";
    ASSERT_TRUE(info->Perform()) << log().Text();
    ASSERT_TRUE(Until([] { return BattleSys::Instance().IsPause() && Engine::Time::timeScale() == 0; }, 60)) << log().Text();
    EXPECT_TRUE(guides.m_isBattlePause);
    ASSERT_TRUE(Until([&guides] { return guides.Current == nullptr; }, 600)) << log().Text();
    EXPECT_TRUE(info->m_Complete) << "the guide broke instead of finishing";
    EXPECT_FALSE(BattleSys::Instance().IsPause());
    EXPECT_GT(Engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(guides.m_isBattlePause);
}

// The stage end breaks the guide that runs in the battle and nothing else: a guide waiting for the main
// screen keeps its trigger, so it can start once the player is back.
TEST_F(WiredClientTest, AStageEndBreaksOnlyTheRunningGuideAndTheNextStaysArmed) {
    EnterFirstBattle();
    ASSERT_FALSE(HasFatalFailure());
    GuideTables tables = GuideTables::FromConfig();
    auto row = [&tables](uint32_t guideId, uint8_t condition) {
        auto guide = std::make_shared<ResDef::GuideConfig>();
        guide->GuideID = guideId;
        guide->GuideType = 1;
        guide->Condition = condition;
        tables.guides.emplace_back(guideId, GuideTables::GuideRows{guide});
    };
    auto node = [&tables](uint32_t id, uint32_t kind, uint32_t param, const char* param2) {
        AddGuideNode(tables, id, kind, param, param2);
    };
    // 94 runs in the battle (a long wait); 95 waits for the main screen.
    row(94, 0);
    node(9401, 6, 100000, "F");
    row(95, static_cast<uint8_t>(GuideTriggerType::EntryMainScene));
    node(9501, 6, 1, "F");
    GuideDataMgr& guides = GuideDataMgr::Instance();
    guides.Rebuild(tables);
    const uint16_t unfinished[] = {94, 95};
    guides.UpdataData(unfinished, 2);
    GuideInfo* running = guides.Find(94);
    GuideInfo* next = guides.Find(95);
    ASSERT_NE(running, nullptr);
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(next->m_isActive);
    ASSERT_TRUE(running->Perform()) << log().Text();
    ASSERT_EQ(guides.Current, running);
    EXPECT_FALSE(next->m_isActive) << "triggers are silent while a guide runs";

    BattleSys::Instance().ReqBattleFin(true);
    EXPECT_EQ(guides.Current, nullptr) << "the running guide is broken";
    EXPECT_FALSE(running->m_Complete);
    EXPECT_TRUE(next->m_isActive) << "the guide after the battle lost its trigger";
    EXPECT_FALSE(guides.IsGuideFinished(95));
}

// A guide that ends between its pause step and its resume step lets its battle go, and no hold outlives
// the battle it was taken on: in the next battle the pause window closes and the fight runs.
TEST_F(WiredClientTest, APauseLeftByAnEndedGuideOrALeftBattleDoesNotHoldTheNextBattle) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    EnterLevel();
    ASSERT_FALSE(HasFatalFailure());
    // A guide of two steps: pause, then wait 10 frames; it ends without a resume step.
    GuideTables tables = GuideTables::FromConfig();
    auto guide = std::make_shared<ResDef::GuideConfig>();
    guide->GuideID = 91;
    guide->GuideType = 1;
    tables.guides.emplace_back(91, GuideTables::GuideRows{guide});
    auto node = [&tables](uint32_t id, uint32_t kind, uint32_t param, const char* param2) {
        AddGuideNode(tables, id, kind, param, param2);
    };
    node(9101, 1, 0, "");
    node(9102, 6, 10, "F");
    GuideDataMgr& guides = GuideDataMgr::Instance();
    guides.Rebuild(tables);
    GuideInfo* info = guides.Find(91);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->Perform()) << log().Text();
    ASSERT_TRUE(Until([] { return BattleSys::Instance().IsPause(); }, 60)) << log().Text();
    ASSERT_TRUE(Until([&guides] { return guides.Current == nullptr; }, 600)) << log().Text();
    EXPECT_TRUE(info->m_Complete) << "the guide broke instead of finishing";
    EXPECT_FALSE(guides.m_isBattlePause);
    EXPECT_FALSE(BattlePauseHolders::Instance().IsHeld(GuideWiring::kPauseHolder));
    EXPECT_FALSE(BattleSys::Instance().IsPause()) << "the ended guide still holds the battle";

    // A hold still taken when the battle is left (a window that never let go) goes with the battle.
    BattlePauseHolders::Instance().Hold("StuckWindow");
    BattleSys::Instance().LeaveBattle(true, false, nullptr, 0);
    EXPECT_EQ(BattlePauseHolders::Instance().Count(), 0u);
    EXPECT_FALSE(BattleSys::Instance().IsPause());
    BattleScreensWiring::NextFight();
    EnterLevel();
    ASSERT_FALSE(HasFatalFailure());
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowBattlePauseUI();
    ASSERT_TRUE(Until([] { return Window<BattlePauseUI>() != nullptr; })) << log().Text();
    EXPECT_TRUE(BattleSys::Instance().IsPause());
    Mgr().CloseWindow<BattlePauseUI>();
    ASSERT_TRUE(Until([] { return Window<BattlePauseUI>() == nullptr; })) << log().Text();
    // The player plays on (the hero windows hold and let go as they come): the battle runs.
    const uint32_t frame = BattleCoreSys::Instance().GetFrameID();
    EXPECT_TRUE(Until([frame] {
        BattleScreensWiring::PlayStep();
        return BattleCoreSys::Instance().GetFrameID() > frame + 10 && !BattleSys::Instance().IsPause() && Engine::Time::timeScale() > 0;
    }, 600)) << "the battle does not run: frame " << BattleCoreSys::Instance().GetFrameID() << " from " << frame << ", holders "
             << BattlePauseHolders::Instance().Count() << "\n" << log().Text();
}

// Opening and closing the pause window leaves a double-speed battle at double speed.
TEST_F(WiredClientTest, ThePauseWindowResumesTheBattleAtTheSpeedItHadBefore) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    EnterLevel();
    ASSERT_FALSE(HasFatalFailure());
    auto pkg = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_NOTIFY_PRIVILEGE_DATA);
    net::CSNotifyPrivilegeData& privileges = *pkg->Body->NotifyPrivilegeData();
    privileges.PrivilegeList[privileges.PrivilegeCnt++].PrivilegeType = 15;  // double speed
    PrivilegeDataMgr::Instance().OnNotifyPrivilegeData(CSMsgResult::NoError, pkg.get());
    BattleSys& session = BattleSys::Instance();
    ASSERT_EQ(session.MaxSpeed(), 2);
    session.SetGameSpeed(2);
    session.ReCalcuTimeScale(session.GameSpeed());
    const float doubled = Engine::Time::timeScale();
    ASSERT_GT(doubled, 1.0f);
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowBattlePauseUI();
    ASSERT_TRUE(Until([] { return Window<BattlePauseUI>() != nullptr; })) << log().Text();
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    Window<BattlePauseUI>()->OnClickContinueBtn();
    ASSERT_TRUE(Until([] { return Window<BattlePauseUI>() == nullptr; }));
    EXPECT_FALSE(session.IsPause());
    EXPECT_EQ(session.GameSpeed(), 2);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), doubled) << "double speed, as before the pause";
    session.SetGameSpeed(1);
    session.ReCalcuTimeScale(1);
}

// The guide and the battle's windows each hold the battle paused; it runs again only once both let go,
// whichever lets go first.
TEST_F(WiredClientTest, TheGuidesPauseAndThePauseWindowsEachKeepTheBattleHeld) {
    EnterFirstBattle();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(GuideHooks::PauseGame);
    auto paused = [] { return BattleSys::Instance().IsPause() && Engine::Time::timeScale() == 0; };
    auto openPauseWindow = [this] {
        if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowBattlePauseUI();
        return Until([] { return Window<BattlePauseUI>() != nullptr; });
    };
    auto closePauseWindow = [this] {
        Mgr().CloseWindow<BattlePauseUI>();
        return Until([] { return Window<BattlePauseUI>() == nullptr; });
    };
    // The guide pauses, the player opens and closes the pause window: the guide still holds.
    GuideHooks::PauseGame(true);
    ASSERT_TRUE(paused());
    ASSERT_TRUE(openPauseWindow()) << log().Text();
    ASSERT_TRUE(closePauseWindow()) << log().Text();
    Frames(3);
    EXPECT_TRUE(paused()) << "closing the window resumed a battle the guide holds";
    GuideHooks::PauseGame(false);
    EXPECT_FALSE(BattleSys::Instance().IsPause());
    EXPECT_GT(Engine::Time::timeScale(), 0.0f);
    // The window is open when a guide step pauses and the next resumes: the window still holds.
    ASSERT_TRUE(openPauseWindow()) << log().Text();
    GuideHooks::PauseGame(true);
    GuideHooks::PauseGame(false);
    Frames(3);
    EXPECT_TRUE(paused()) << "the guide resumed a battle the pause window holds";
    ASSERT_TRUE(closePauseWindow()) << log().Text();
    EXPECT_FALSE(BattleSys::Instance().IsPause());
    EXPECT_GT(Engine::Time::timeScale(), 0.0f);
}

// A fallen hero's card offers its revive; the battle's player, without a revive item, closes the
// revive window again instead of leaving the battle paused behind it, and asks the server nothing.
TEST_F(WiredClientTest, ThePlayerWithoutAReviveItemClosesTheReviveWindow) {
    EnterFirstBattle();
    ASSERT_FALSE(HasFatalFailure());
    const auto itemId = static_cast<uint32_t>(ParamConfigMgr::Instance().GetIntParam(ResDef::FuncIdDef::ReliveGoodsId));
    // The fresh role's revive items are spent.
    if (const auto* stacks = DataCenterSys::Instance().CurPlayerData()->GetBagItemByItemID(itemId))
        for (const GoodsInfoPtr& stack : *stacks) stack->ItemNum(0);
    ASSERT_EQ(DataCenterSys::Instance().CurPlayerData()->GetItemCountByItemId(itemId), 0);
    BattleMainUI* hud = Window<BattleMainUI>();
    ASSERT_TRUE(hud && !hud->HeroCards().empty() && hud->HeroCards()[0]);
    BattleHeroCardItem* card = hud->HeroCards()[0];
    GameActor* hero = nullptr;
    for (GameActor* actor : ActorManager::Instance().GetAllHeroActors())
        if (actor && actor->BindEntity && actor->BindEntity->ActorConfigId() == card->HeroId()) hero = actor;
    ASSERT_NE(hero, nullptr);
    // The card hears of its hero's death as the actor's display tells it.
    GameEvent::Get<IBattleLogicEvent>()->OnHeroDie(hero->BindEntity->ActorID);
    ASSERT_TRUE(card->ShowsDeath());
    const size_t revives = Requests(netMacros::CS_CMD_LEVEL_RELIVE_REQ);
    bool opened = false;
    ASSERT_TRUE(Until([&opened] {
        opened = opened || Window<BattleHeroReliveUi>() != nullptr;
        BattleScreensWiring::PlayStep();
        return opened && Window<BattleHeroReliveUi>() == nullptr && !BattleSys::Instance().IsPause();
    }, 600)) << log().Text();
    EXPECT_TRUE(log().Contains("player: hero " + std::to_string(card->HeroId()) + " fell, the player taps its revive button")) << log().Text();
    EXPECT_TRUE(log().Contains("player: has no revive item for hero " + std::to_string(card->HeroId()) + ", closes the revive window"))
        << log().Text();
    EXPECT_EQ(Requests(netMacros::CS_CMD_LEVEL_RELIVE_REQ), revives);
    EXPECT_TRUE(card->ShowsDeath()) << "the hero stays fallen";
}

TEST_F(WiredClientTest, TheBattleScreensSoundsPlayInTheWorldAtItsOrigin) {
    StartClient();
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    AudioMgr& audio = AudioSys::GameMgr();
    // The skill pick's, the stage-won banner's and the stage cut's sounds.
    for (const int32_t sound : {293, 265, 268}) {
        ASSERT_TRUE(BattleScreensHooks::PlayWorldSound);
        BattleScreensHooks::PlayWorldSound(sound);
        const uint32_t gid = audio.GetAudioGIDByConfig(sound, AudioEffectGroupType::WorldEffect);
        ASSERT_NE(gid, 0u) << "sound " << sound << " started";
        ASSERT_TRUE(Until([&audio, gid] {
            const auto* record = dynamic_cast<AudioPlayData*>(audio.GetPlayData(gid));
            return record == nullptr || record->Status() != AudioPlayStatus::Loading;
        }, 60));
        const auto* record = dynamic_cast<AudioPlayData*>(audio.GetPlayData(gid));
        ASSERT_TRUE(record && record->Source()) << "sound " << sound;
        EXPECT_FLOAT_EQ(record->Source()->spatialBlend(), 1) << "sound " << sound << " is a world sound";
        EXPECT_EQ(record->Source()->transform()->position(), Engine::Vector3(0, 0, 0)) << "sound " << sound;
    }
}

TEST_F(WiredClientTest, AMonsterVoicesItsEntranceAndDeathWithTheSoundsOfItsModel) {
    ASSERT_TRUE(LogInFreshRole()) << log().Text();
    // The 2D sounds the actors play, heard on the way to the audio manager.
    std::vector<int32_t> played;
    struct Restore {
        std::function<uint32_t(int32_t)> play = ActorHooks::Play2DSound;
        ~Restore() { ActorHooks::Play2DSound = play; }
    } restore;
    ASSERT_TRUE(restore.play);
    ActorHooks::Play2DSound = [&played, &restore](int32_t soundId) {
        played.push_back(soundId);
        return restore.play(soundId);
    };
    GameMonsterActor* monster = nullptr;
    ASSERT_TRUE(Until([&monster] {
        monster = dynamic_cast<GameMonsterActor*>(ActorManager::Instance().GetFisrtMonsterActor());
        if (monster != nullptr) return true;
        BattleScreensWiring::PlayStep();
        return false;
    }, 3000)) << "requests " << RequestList();
    const ResDef::MonsterCfg* cfg = monster->MonsterCfg();
    ASSERT_NE(cfg, nullptr);
    // The sample voices of the monster's model: its entrance (3) and its death (5).
    const int32_t enter = AudioConfigMgr::Instance().GetModelSoundId(cfg->ModelID, 3);
    const int32_t death = AudioConfigMgr::Instance().GetModelSoundId(cfg->ModelID, 5);
    ASSERT_NE(enter, 0) << "model " << cfg->ModelID;
    ASSERT_NE(death, 0) << "model " << cfg->ModelID;
    EXPECT_NE(std::find(played.begin(), played.end(), enter), played.end()) << "monster " << cfg->MonsterID << " entered silently";
    // The player fights on until a monster falls (the sample's monster models share their voices).
    EXPECT_TRUE(Until([&played, death] {
        if (std::find(played.begin(), played.end(), death) != played.end()) return true;
        BattleScreensWiring::PlayStep();
        return false;
    }, 6000)) << "no monster's death voice; " << played.size() << " sounds played";
}

TEST_F(WiredClientTest, AGridHintPointsItsHeroTheWayOfTheMoveAndADragClosesIt) {
    EnterFirstBattle();
    ASSERT_FALSE(HasFatalFailure());
    GameActor* hero = nullptr;
    for (GameActor* actor : ActorManager::Instance().GetAllHeroActors())
        if (actor && actor->BindEntity && actor->Animator() && actor->Display() && actor->Display()->ModelGo()) hero = actor;
    ASSERT_NE(hero, nullptr);
    BattleHintCtrl hints;
    hints.OnInit();
    hints.SetCurActor(hero);
    hints.LastGrid() = BattleHintData(1, 1011, 1, 0, 0, hero->BindEntity);
    hints.LastGrid().MoveDir_ = MoveDir::Right;
    hints.OnUpdate(true);
    hints.OnUpdate(false);
    EXPECT_TRUE(hints.TimerRunning()) << "the kept hint shows again after the hint time";
    // The hint time's end.
    hints.SetMoveAnimator();
    ActorAnimatorAgent& agent = hero->Animator()->Agent();
    EXPECT_TRUE(agent.RecordedBool(AnimatorParamDefine::RightMerge()));
    EXPECT_FALSE(agent.RecordedBool(AnimatorParamDefine::UpMerge()));
    hints.OnUpdate(true);
    EXPECT_FALSE(agent.RecordedBool(AnimatorParamDefine::RightMerge())) << "a new drag closes the hint";
    hints.OnDestroy();
    EXPECT_FALSE(hints.TimerRunning());
}

TEST_F(WiredClientTest, TheBattleSettingsActOnTheRunningBattle) {
    EnterFirstBattle();
    ASSERT_FALSE(HasFatalFailure());
    auto* phone = dynamic_cast<WukGame::StandinJavaBridge*>(WukGame::JavaBridge::Get());
    ASSERT_NE(phone, nullptr);
    GameActor* actor = AnyActor();
    ASSERT_TRUE(actor && actor->BindEntity);
    auto arrive = [this, actor] {
        actor->BindEntity->SendVisualEvent(BattleCore::EntityVisualEvent::ACTOR_ARRIVED_POINT, nullptr, false, true);
        Frames(2);
    };
    // Hurt vibration switched off in the settings: an actor at the wall shakes nothing.
    ASSERT_TRUE(SettingHooks::applyOption);
    SettingHooks::applyOption(static_cast<int>(SettingTooleType::HURT_VIBRATE_OFF), true);
    const size_t before = phone->CallsOf("StartVibrate").size();
    arrive();
    EXPECT_EQ(phone->CallsOf("StartVibrate").size(), before);
    SettingHooks::applyOption(static_cast<int>(SettingTooleType::HURT_VIBRATE_OFF), false);
    AudioMgr& audio = AudioSys::GameMgr();
    arrive();
    ASSERT_EQ(phone->CallsOf("StartVibrate").size(), before + 1);
    // The shake lasts the main city's shock time (0.3 s in the sample rows), and the hurt sound plays at the origin.
    EXPECT_EQ(phone->CallsOf("StartVibrate").back().args, (WukGame::JavaArgs{0.3f, int32_t{-1}}));
    const uint32_t hurtSound = audio.GetAudioGIDByConfig(275, AudioEffectGroupType::WorldEffect);
    ASSERT_NE(hurtSound, 0u) << "the hurt sound started";
    ASSERT_TRUE(Until([&audio, hurtSound] {
        const auto* record = dynamic_cast<AudioPlayData*>(audio.GetPlayData(hurtSound));
        return record == nullptr || record->Status() != AudioPlayStatus::Loading;
    }, 60));
    const auto* hurtRecord = dynamic_cast<AudioPlayData*>(audio.GetPlayData(hurtSound));
    ASSERT_TRUE(hurtRecord && hurtRecord->Source());
    EXPECT_FLOAT_EQ(hurtRecord->Source()->spatialBlend(), 1) << "a world sound";
    EXPECT_EQ(hurtRecord->Source()->transform()->position(), Engine::Vector3(0, 0, 0));

    // Looking at the hero skills in a fight tells the server so.
    ASSERT_TRUE(BattleScreensHooks::SeeHeroSkills);
    const size_t looks = Requests(netMacros::CS_CMD_HERO_SEE_SKILL_REQ);
    BattleScreensHooks::SeeHeroSkills();
    ASSERT_TRUE(Until([this, looks] { return Requests(netMacros::CS_CMD_HERO_SEE_SKILL_REQ) > looks; }));
    std::unique_ptr<net::CSPkg> look = LastRequest(netMacros::CS_CMD_HERO_SEE_SKILL_REQ);
    ASSERT_TRUE(look && look->Body && look->Body->HeroSeeSkillReq());
    EXPECT_EQ(look->Body->HeroSeeSkillReq()->IsBattle, 1);

    // The pause window's automatic pick-up switch reaches the drop manager of this battle.
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowBattlePauseUI();
    ASSERT_TRUE(Until([] { return Window<BattlePauseUI>() != nullptr; })) << log().Text();
    const bool wasOn = DropItemMgr::Instance().IsAutoPickUp;
    Window<BattlePauseUI>()->OnClickAutoPickUpBtn();
    EXPECT_EQ(DropItemMgr::Instance().IsAutoPickUp, !wasOn);
    EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().IsAutoPickUp == 1, !wasOn);
}

// The touch effect rests while the fight goes on and comes back once it is decided, though the
// battle's screens are still up.
TEST_F(WiredClientTest, TheTouchEffectRestsOnlyWhileTheFightIsUndecided) {
    EnterFirstBattle();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(MouseEffectInputMgr::IsBattleRunning);
    BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(MouseEffectInputMgr::IsBattleRunning());
    battle->Context().IsBattleFinish = true;
    EXPECT_TRUE(BattleSys::Instance().IsRunningBattle());
    EXPECT_FALSE(MouseEffectInputMgr::IsBattleRunning());
    battle->Context().IsBattleFinish = false;
    EXPECT_TRUE(MouseEffectInputMgr::IsBattleRunning());
}

TEST_F(WiredClientTest, ATapNearTheScreensEdgePicksUpTheScrollUnderTheFinger) {
    EnterFirstBattle();
    ASSERT_FALSE(HasFatalFailure());
    BattleCore::BattlePlayer* player = nullptr;
    // The level's scroll falls as the battle drops it, far out towards the field's corner: it waits for a tap.
    const BattleCore::BattleDropItemCfg* cfg = ScrollOfTheRunningBattle(player);
    ASSERT_NE(cfg, nullptr);
    BattleCore::BattleDropItemMgr& logic = *player->m_dropItemMgr;
    logic.InstanceDropClickItemEntity(*cfg, BattleCore::TSVector(BattleCore::FP(10), BattleCore::FP::Zero, BattleCore::FP(5)), BattleCore::FP::Zero);
    DropItemMgr& drops = DropItemMgr::Instance();
    ASSERT_TRUE(Until([&drops] {
        const std::vector<DropItemVisual*>* waiting = drops.GetDropItemByType(DropItemFuncType::CLICK_ITEM);
        return waiting != nullptr && !waiting->empty();
    })) << "the effects wiring never showed the scroll";
    const Engine::Vector3 at = drops.GetDropItemByType(DropItemFuncType::CLICK_ITEM)->front()->GetPostion();
    EXPECT_GT(at.x, 8.0f) << "the scroll lies out towards the screen's edge";
    BattleMainTouchPanel* panel = Window<BattleMainUI>()->TouchPanel;
    ASSERT_NE(panel, nullptr);
    // The battle camera as the main scene places it (this fixture starts the game without that scene):
    // above the field, looking down.
    struct CameraPlaced {
        Engine::Ref<Engine::SceneObject> root{Engine::SceneObject::Create(CameraMgr::kRootName)};
        ~CameraPlaced() {
            CameraMgr::ResetBattle();
            if (root) Engine::Destroy(root.get(), 0);
        }
    } placed;
    Engine::SceneObject* root = placed.root.get();
    Engine::SceneObject* lens = Engine::SceneObject::Create("BattleCamera");
    lens->transform()->SetParent(root->transform(), false);
    lens->transform()->SetLocalPosition({0, 10, 0});
    lens->transform()->SetLocalEulerAngles({90, 0, 0});
    lens->AddComponent<Engine::Camera>()->SetOrthographic(true);
    CameraMgr* camera = CameraMgr::Battle();
    ASSERT_TRUE(camera && camera->Cam());
    // The player taps where the camera shows the scroll.
    const Engine::Vector3 screen = camera->Cam()->WorldToScreenPoint(at);
    ASSERT_GT(screen.x, 0.0f);
    ASSERT_LT(screen.x, static_cast<float>(Engine::Screen::width())) << "the scroll is on the screen";
    ASSERT_GT(screen.y, 0.0f);
    ASSERT_LT(screen.y, static_cast<float>(Engine::Screen::height()));
    panel->OnPointDown({screen.x, screen.y});
    Frames(1);
    EXPECT_TRUE(panel->TouchData().Canceled) << "the tap took the scroll, not the captain's aim";
    EXPECT_EQ(drops.GetDropItemByType(DropItemFuncType::CLICK_ITEM), nullptr);
    ASSERT_TRUE(Until([&logic] { return !logic.HasPendingClickItem(); })) << "the battle never took the pick-up";
    panel->OnPointUp();
}

// With auto attack on, a finger held on the field aims nothing, while a tap on a scroll still takes it.
TEST_F(WiredClientTest, WithAutoAttackOnAHeldFingerAimsNothingButATapStillTakesTheScroll) {
    EnterFirstBattle();
    ASSERT_FALSE(HasFatalFailure());
    BattleCore::BattlePlayer* player = nullptr;
    const BattleCore::BattleDropItemCfg* cfg = ScrollOfTheRunningBattle(player);
    ASSERT_NE(cfg, nullptr);
    BattleCore::BattleDropItemMgr& logic = *player->m_dropItemMgr;
    logic.InstanceDropClickItemEntity(*cfg, BattleCore::TSVector(BattleCore::FP(10), BattleCore::FP::Zero, BattleCore::FP(5)), BattleCore::FP::Zero);
    DropItemMgr& drops = DropItemMgr::Instance();
    ASSERT_TRUE(Until([&drops] {
        const std::vector<DropItemVisual*>* waiting = drops.GetDropItemByType(DropItemFuncType::CLICK_ITEM);
        return waiting != nullptr && !waiting->empty();
    })) << "the effects wiring never showed the scroll";
    BattleMainTouchPanel* panel = Window<BattleMainUI>()->TouchPanel;
    ASSERT_NE(panel, nullptr);
    // The battle camera as the main scene places it: above the field, looking down.
    struct CameraPlaced {
        Engine::Ref<Engine::SceneObject> root{Engine::SceneObject::Create(CameraMgr::kRootName)};
        ~CameraPlaced() {
            CameraMgr::ResetBattle();
            if (root) Engine::Destroy(root.get(), 0);
        }
    } placed;
    Engine::SceneObject* lens = Engine::SceneObject::Create("BattleCamera");
    lens->transform()->SetParent(placed.root->transform(), false);
    lens->transform()->SetLocalPosition({0, 10, 0});
    lens->transform()->SetLocalEulerAngles({90, 0, 0});
    lens->AddComponent<Engine::Camera>()->SetOrthographic(true);
    CameraMgr* camera = CameraMgr::Battle();
    ASSERT_TRUE(camera && camera->Cam());
    auto screenOf = [camera](Engine::Vector3 ground) {
        const Engine::Vector3 at = camera->Cam()->WorldToScreenPoint(ground);
        return Engine::Vector2{at.x, at.y};
    };
    auto touches = [] {
        size_t n = 0;
        for (const auto& set : BattleCoreSys::Instance().CurrentBattle()->InputSet().AllPlayerSet())
            for (const auto& frame : set->FrameData()) n += frame->m_touchScreenCmd ? 1 : 0;
        return n;
    };
    BattleSys::Instance().SetAutoAtkValue(true);
    const size_t before = touches();
    // Held far from the scroll, across four seconds of battle.
    // The headless player answers what holds the battle meanwhile (offers, the guide), so it steps on.
    auto running = [] {
        if (!BattleSys::Instance().IsPause()) return true;
        BattleScreensWiring::PlayStep();
        return false;
    };
    panel->OnPointDown(screenOf({-6, 0, -3}));
    const uint32_t from = BattleCoreSys::Instance().GetFrameID();
    ASSERT_TRUE(Until([&] { return running() && BattleCoreSys::Instance().GetFrameID() >= from + 120; }, 6000));
    EXPECT_FALSE(panel->TouchData().Canceled);
    EXPECT_EQ(touches(), before) << "the finger aimed the captain";
    panel->OnPointUp();
    // A tap on the scroll takes it.
    ASSERT_TRUE(Until(running, 3000));
    const Engine::Vector3 at = drops.GetDropItemByType(DropItemFuncType::CLICK_ITEM)->front()->GetPostion();
    panel->OnPointDown(screenOf(at));
    ASSERT_TRUE(Until([&] { return panel->TouchData().Canceled || !running(); }, 600));
    EXPECT_TRUE(panel->TouchData().Canceled) << "the tap took the scroll";
    EXPECT_EQ(drops.GetDropItemByType(DropItemFuncType::CLICK_ITEM), nullptr);
    ASSERT_TRUE(Until([&logic] { return !logic.HasPendingClickItem(); })) << "the battle never took the pick-up";
    panel->OnPointUp();
    BattleSys::Instance().SetAutoAtkValue(false);
}

// The first level's heal potion against the stand-in: a use from the bag asks the server first (4137
// with the prop's key, 9) and reaches the battle only on its yes; the server takes a potion and counts
// the use, and past the level's two uses it refuses, and nothing is used. A copy the battle gave for free
// is used with 4148 instead.
TEST_F(WiredClientTest, ABattlePropIsUsedOnlyOnTheServersYes) {
    constexpr uint32_t kPotion = 3901;
    ASSERT_TRUE(LogInReturningRole(ReturningRole(), [](StandIn::PlayerModel& m) { m.AddItem(kPotion, 3, 1); })) << log().Text();
    EnterLevel();
    ASSERT_FALSE(HasFatalFailure());
    RecordTips();
    // A used prop reaches the battle as a command that makes no run of its own; its warning shows it came.
    KyvGame::testing::RecordingBLogSink* battleLog = KyvGame::testing::InstallBLogSink();
    WukGame::BLogger::SetLevel(31);
    auto used = [battleLog] {
        return std::count_if(battleLog->events.begin(), battleLog->events.end(), [](const WukGame::BLogEvent& e) {
            return e.Message.find("create battle cmd failed: 5") != std::string::npos;
        });
    };
    BattleUsePropUI* bar = Window<BattleMainUI>()->PropBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(Until([bar] { return bar->ItemAt(0) != nullptr; }));
    BattlePropItem* item = bar->ItemAt(0);
    ASSERT_EQ(item->PropId(), 9);
    auto confirmUse = [this, item](int32_t bag) -> bool {
        item->OnClick(bag);
        if (!Until([] { return Window<CommonShortcutUI>() != nullptr; })) return false;
        auto* page = dynamic_cast<PropQuickUsePage*>(Window<CommonShortcutUI>()->CurChildPage());
        if (page == nullptr || page->m_btnUse == nullptr) return false;
        page->m_btnUse->onClick.Invoke();
        return true;
    };
    struct Use {
        int32_t bagBefore, result;
        uint32_t bagAfter;
    };
    const size_t asks = Requests(netMacros::CS_CMD_BATTLE_FREQ_LIMIT_REQ);
    for (const Use& u : {Use{3, 0, 2}, Use{2, 0, 1}, Use{1, 21042570, 1}}) {
        SCOPED_TRACE(u.bagBefore);
        const auto usedBefore = used();
        const size_t seen = Requests(netMacros::CS_CMD_BATTLE_FREQ_LIMIT_REQ);
        ASSERT_TRUE(confirmUse(u.bagBefore));
        EXPECT_EQ(used(), usedBefore) << "nothing is used before the server's answer";
        ASSERT_TRUE(UntilAnswered(netMacros::CS_CMD_BATTLE_FREQ_LIMIT_REQ, seen)) << log().Text();
        std::unique_ptr<net::CSPkg> ask = LastRequest(netMacros::CS_CMD_BATTLE_FREQ_LIMIT_REQ);
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->Body->BattleFreqLimitReq()->Key, 9);
        Frames(3);
        EXPECT_EQ(used(), usedBefore + (u.result == 0 ? 1 : 0));
        EXPECT_EQ(Model()->CountOf(kPotion), u.bagAfter);
        if (u.result != 0) {
            EXPECT_TRUE(TipShown(TextConfigMgr::Instance().GetText(u.result))) << "the refusal's text";
        }
        EXPECT_EQ(Window<CommonShortcutUI>(), nullptr) << "the confirmation closed";
    }
    EXPECT_EQ(Requests(netMacros::CS_CMD_BATTLE_FREQ_LIMIT_REQ), asks + 3);
    // The battle gives a free potion: its use asks 4148, not 4137, and takes nothing from the bag.
    BattleCoreSys::Instance().GetBattleProp(kPotion, static_cast<uint32_t>(ResDef::BootyItemType::BOOTY_ITEM_TYPE_GOODS), 1);
    // The headless player answers the battle's offers meanwhile, which hold the battle.
    ASSERT_TRUE(Until([item] {
        if (item->FreeCount() == 1) return true;
        BattleScreensWiring::PlayStep();
        return false;
    })) << "the free copy never reached the bar";
    const size_t freeUses = Requests(netMacros::CS_CMD_USE_BATTLE_ITEM_REQ);
    const auto usedBefore = used();
    ASSERT_TRUE(confirmUse(1));
    EXPECT_EQ(used(), usedBefore);
    ASSERT_TRUE(UntilAnswered(netMacros::CS_CMD_USE_BATTLE_ITEM_REQ, freeUses)) << log().Text();
    Frames(3);
    EXPECT_EQ(used(), usedBefore + 1);
    EXPECT_EQ(Requests(netMacros::CS_CMD_BATTLE_FREQ_LIMIT_REQ), asks + 3);
    std::unique_ptr<net::CSPkg> free = LastRequest(netMacros::CS_CMD_USE_BATTLE_ITEM_REQ);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->Body->UseBattleItemReq()->ItemID, static_cast<int32_t>(kPotion));
    EXPECT_EQ(free->Body->UseBattleItemReq()->UseItemCnt, 1);
    EXPECT_EQ(Model()->CountOf(kPotion), 1u);
}

// The chapter's re-roll against the stand-in: each press asks the server (4137 with re-roll type 5) and
// re-rolls only on its yes, while the battle runs on to step it; the server charges the price ladder's
// row for each re-roll (10, 20, 40 diamonds) and refuses the fourth, which re-rolls nothing.
// Each live damage row shows its hero in the shared hero icon: the head, the level line and the stars
// with their quality frame.
TEST_F(WiredClientTest, TheLiveDamageRowsShowEachHerosHeadLevelAndStars) {
    ASSERT_TRUE(LogInReturningRole(ReturningRole(), [](StandIn::PlayerModel& p) {
        if (p.heroes.size() < 2) p.AddHero(1002);
    })) << log().Text();
    EnterLevel();
    ASSERT_FALSE(HasFatalFailure());
    GameEvent::Get<IBattleUI>()->ShowBattleHeroDmgAndAttrInfoUI(Engine::Vector3{});
    ASSERT_TRUE(Until([] { return Window<BattleHeroAttrInfoUI>() != nullptr && !Window<BattleHeroAttrInfoUI>()->Rows().empty(); }));
    Frames(5);
    const std::vector<BattleAttrInfoDmgItem*>& rows = Window<BattleHeroAttrInfoUI>()->Rows();
    int filled = 0;
    for (BattleAttrInfoDmgItem* row : rows) {
        auto* head = dynamic_cast<HeroItem*>(row->HeroHead());
        if (head == nullptr) continue;
        ++filled;
        SCOPED_TRACE(head->HeroID());
        EXPECT_NE(head->HeroID(), 0u);
        ASSERT_TRUE(head->m_imgIccn) << "the head picture";
        EXPECT_NE(head->m_imgIccn->sprite(), nullptr);
        EXPECT_TRUE(head->m_textlevel) << "the level line";
        ASSERT_TRUE(head->m_tfStarNode) << "the stars";
        ASSERT_NE(head->StarRow(), nullptr);
        EXPECT_NE(head->StarRow()->StarCfg(), nullptr) << "the hero's stars are shown";
        ASSERT_TRUE(head->m_imgKuang) << "the quality frame";
        EXPECT_NE(head->m_imgKuang->sprite(), nullptr);
        EXPECT_TRUE(head->gameObject()->activeInHierarchy());
    }
    EXPECT_GE(filled, 1);
    Window<BattleHeroAttrInfoUI>()->Close();
}

TEST_F(WiredClientTest, AChapterReRollIsPaidAtItsLadderAndRefusedPastTheLevelsCount) {
    ASSERT_TRUE(LogInReturningRole(ReturningRole(), [](StandIn::PlayerModel& m) { m.diamond = 100; })) << log().Text();
    EnterLevel();
    ASSERT_FALSE(HasFatalFailure());
    RecordTips();
    BattleCore::RandomSkillData offer;
    offer.GID = 77;
    offer.RandomType = 2;
    GameEvent::Get<IBattleUI>()->ShowBattleChapterRandomSkillUI(&offer);
    ASSERT_TRUE(Until([] { return Window<BattleChapterRandomSkillUI>() != nullptr; }));
    BattleChapterRandomSkillUI* window = Window<BattleChapterRandomSkillUI>();
    ASSERT_TRUE(Until([] { return BattleSys::Instance().IsPause(); })) << "the window holds the battle";
    auto reRolls = [] {
        std::vector<std::pair<uint32_t, int32_t>> out;
        for (const auto& set : BattleCoreSys::Instance().CurrentBattle()->InputSet().AllPlayerSet())
            for (const auto& frame : set->FrameData())
                for (const auto& cmd : frame->m_listCmd)
                    if (cmd->Type == static_cast<uint8_t>(BattleCore::FrameCmdType::FRAME_CMD_RERAND_GPSKILL) && cmd->Data.ReRandGPSkill)
                        out.emplace_back(cmd->Data.ReRandGPSkill->EventGID, cmd->Data.ReRandGPSkill->ReRandomType);
        return out;
    };
    struct Roll {
        int32_t result;
        uint32_t diamonds;
    };
    size_t rolled = 0;
    for (const Roll& p : {Roll{0, 90}, Roll{0, 70}, Roll{0, 30}, Roll{21042570, 30}}) {
        SCOPED_TRACE(p.diamonds);
        const size_t seen = Requests(netMacros::CS_CMD_BATTLE_FREQ_LIMIT_REQ);
        Press(window->m_btnRandom);
        EXPECT_EQ(reRolls().size(), rolled) << "nothing re-rolls before the server's answer";
        ASSERT_TRUE(UntilAnswered(netMacros::CS_CMD_BATTLE_FREQ_LIMIT_REQ, seen)) << log().Text();
        EXPECT_EQ(LastRequest(netMacros::CS_CMD_BATTLE_FREQ_LIMIT_REQ)->Body->BattleFreqLimitReq()->Key, 5);
        if (p.result == 0) {
            ++rolled;
            ASSERT_TRUE(Until([&] { return reRolls().size() == rolled; })) << "the re-roll never reached the battle";
            EXPECT_EQ(reRolls().back(), (std::pair<uint32_t, int32_t>{77, 5}));
        } else {
            Frames(10);
            EXPECT_EQ(reRolls().size(), rolled);
            EXPECT_TRUE(TipShown(TextConfigMgr::Instance().GetText(p.result)));
        }
        EXPECT_EQ(Model()->diamond, p.diamonds);
        ASSERT_EQ(Window<BattleChapterRandomSkillUI>(), window) << "the window stays for the next offer";
    }
    window->Close();
}

TEST_F(WiredClientTest, AScrollWithAShowDelayWaitsOnTheGuidesDelayQueueAndThenAppears) {
    EnterFirstBattle();
    ASSERT_FALSE(HasFatalFailure());
    BattleCore::BattlePlayer* player = nullptr;
    const BattleCore::BattleDropItemCfg* cfg = ScrollOfTheRunningBattle(player);
    ASSERT_NE(cfg, nullptr);
    DropItemMgr& drops = DropItemMgr::Instance();
    const size_t before = drops.GetAllDropItem() ? drops.GetAllDropItem()->size() : 0;
    const size_t queuedBefore = GuideDelayAction::Instance().PendingCount();
    player->m_dropItemMgr->InstanceDropClickItemEntity(*cfg, BattleCore::TSVector(BattleCore::FP(2), BattleCore::FP::Zero, BattleCore::FP(1)),
                                                       BattleCore::FP(1));
    ASSERT_TRUE(Until([&] { return drops.GetAllDropItem() && drops.GetAllDropItem()->size() > before; }))
        << "the effects wiring never made the scroll's visual";
    DropItemVisual* scroll = drops.GetAllDropItem()->back();
    EXPECT_TRUE(scroll->IsLoading()) << "the scroll waits for its show delay";
    EXPECT_EQ(GuideDelayAction::Instance().PendingCount(), queuedBefore + 1) << "the wait rides the guide's delay queue";
    // The headless player answers the first battle's guide, whose pause holds game time and so the wait.
    ASSERT_TRUE(Until([scroll] {
        if (!scroll->IsLoading()) return true;
        BattleScreensWiring::PlayStep();
        return false;
    }, 3000)) << "the scroll never appeared";
}

TEST_F(WiredClientTest, AHerosHpBarSitsOverTheHeroAsTheBattleCameraShowsIt) {
    // The battle camera as the main scene places it, there before the battle starts: above the field,
    // turned so that the field's points and the screen's differ.
    struct CameraPlaced {
        Engine::Ref<Engine::SceneObject> root{Engine::SceneObject::Create(CameraMgr::kRootName)};
        ~CameraPlaced() {
            CameraMgr::ResetBattle();
            if (root) Engine::Destroy(root.get(), 0);
        }
    } placed;
    Engine::SceneObject* lens = Engine::SceneObject::Create("BattleCamera");
    lens->transform()->SetParent(placed.root->transform(), false);
    lens->transform()->SetLocalPosition({0, 10, 0});
    lens->transform()->SetLocalEulerAngles({90, 0, 0});
    lens->AddComponent<Engine::Camera>()->SetOrthographic(true);
    EnterFirstBattle();
    ASSERT_FALSE(HasFatalFailure());
    CameraMgr* camera = CameraMgr::Battle();
    ASSERT_TRUE(camera && camera->Cam());
    EXPECT_EQ(UISys::WorldCamera(), camera->Cam()) << "the client places its HUD through the battle camera";
    GameActor* hero = nullptr;
    ASSERT_TRUE(Until([&hero] {
        for (GameActor* h : ActorManager::Instance().GetAllHeroActors()) {
            auto* bar = h ? h->GetCmpt<ActorHeroStatusBar>() : nullptr;
            if (bar && bar->Bar()) {
                hero = h;
                return true;
            }
        }
        BattleScreensWiring::PlayStep();
        return false;
    }, 3000)) << "no hero of the first battle got its status bar";
    const Engine::Vector3 onScreen = camera->Cam()->WorldToScreenPoint(hero->Position());
    ASSERT_GT(onScreen.x, 0.0f);
    ASSERT_LT(onScreen.x, static_cast<float>(Engine::Screen::width())) << "the hero stands on the screen";
    // The root canvas draws over the screen: its world units are the screen's pixels.
    const Engine::Vector3 bar = hero->GetCmpt<ActorHeroStatusBar>()->Bar()->transform()->position();
    EXPECT_NEAR(bar.x, onScreen.x, 1.0f) << "the bar stands where the camera shows the hero, not at its field x "
                                         << hero->Position().x;
    EXPECT_GE(bar.y, onScreen.y - 1.0f) << "the bar sits over the hero";
    EXPECT_LT(bar.y, static_cast<float>(Engine::Screen::height()));
}

TEST_F(WiredClientTest, TheStyleEventOpensTheStyleWindowFullWithoutThePopTween) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    auto* style = GameEvent::Get<IStyleUI>();
    ASSERT_NE(style, nullptr);
    style->ShowStyleUI(StylePageType::Title);
    ASSERT_TRUE(Until([] { return Window<StyleUI>() != nullptr; })) << log().Text();
    StyleUI* ui = Window<StyleUI>();
    EXPECT_FALSE(ui->IsTweenPopping());
    EXPECT_EQ(ui->transform()->localScale(), Engine::Vector3(1, 1, 1)) << "no pop from half size";
}

// The headless player taps only what the screen shows: a scroll that fell beyond the view's edge is left
// where it lies, with the reason said, and one the screen shows is tapped meanwhile.
TEST_F(WiredClientTest, ThePlayerLeavesAScrollOffTheScreenAndTapsOneOnIt) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    EnterLevel();
    ASSERT_FALSE(HasFatalFailure());
    BattleCore::BattlePlayer* player = nullptr;
    const BattleCore::BattleDropItemCfg* cfg = ScrollOfTheRunningBattle(player);
    ASSERT_NE(cfg, nullptr);
    DropItemMgr& drops = DropItemMgr::Instance();
    auto waiting = [&drops] {
        const std::vector<DropItemVisual*>* list = drops.GetDropItemByType(DropItemFuncType::CLICK_ITEM);
        return list ? list->size() : 0u;
    };
    auto said = [this](const std::string& part) {
        return std::count_if(log().entries().begin(), log().entries().end(),
                             [&part](const Engine::Testing::LogCapture::Entry& e) { return e.text.find(part) != std::string::npos; });
    };
    auto play = [this](int frames) {
        Until([] {
            BattleScreensWiring::PlayStep();
            return false;
        }, frames);
    };
    // Far beyond the top of any view the battle camera takes.
    const BattleCore::FP offZ = BattleCore::FP(30);
    player->m_dropItemMgr->InstanceDropClickItemEntity(*cfg, BattleCore::TSVector(BattleCore::FP(1), BattleCore::FP::Zero, offZ), BattleCore::FP::Zero);
    ASSERT_TRUE(Until([&waiting] { return waiting() == 1; })) << "the effects wiring never showed the scroll";
    const Engine::Vector3 off = drops.GetDropItemByType(DropItemFuncType::CLICK_ITEM)->front()->GetPostion();
    CameraMgr* camera = CameraMgr::Battle();
    const Engine::Camera* view = camera ? camera->Cam() : nullptr;
    ASSERT_GT(BattleMainTouchPanel::GroundToScreen(view, off).y, static_cast<float>(Engine::Screen::height()));
    play(30);
    EXPECT_EQ(waiting(), 1u) << "the player picked up a scroll no finger can reach";
    // Said when the player first sees it, not at every look.
    EXPECT_EQ(said("it lies off the screen"), 1) << log().Text();
    EXPECT_EQ(said("player: taps the scroll"), 0) << log().Text();

    // A scroll on the screen is tapped; the one off it stays.
    player->m_dropItemMgr->InstanceDropClickItemEntity(*cfg, BattleCore::TSVector(BattleCore::FP(1), BattleCore::FP::Zero, BattleCore::FP(2)),
                                                       BattleCore::FP::Zero);
    ASSERT_TRUE(Until([&waiting] { return waiting() == 2; })) << "the effects wiring never showed the second scroll";
    EXPECT_TRUE(Until([&waiting] {
        BattleScreensWiring::PlayStep();
        return waiting() == 1;
    }, 300)) << log().Text();
    EXPECT_EQ(said("player: taps the scroll"), 1) << log().Text();
    const Engine::Vector3 left = drops.GetDropItemByType(DropItemFuncType::CLICK_ITEM)->front()->GetPostion();
    EXPECT_GT(BattleMainTouchPanel::GroundToScreen(view, left).y, static_cast<float>(Engine::Screen::height()))
        << "the scroll left is the one off the screen";
}

TEST_F(WiredClientTest, TheShopsTargetGiftGroupShowsItsRewardsInTheTargetGiftsOwnCells) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    UISys::Mgr()->ShowWindowAsync<ShopPage>();
    ASSERT_TRUE(Until([] { return Window<ShopPage>() != nullptr; })) << log().Text();
    ShopPage* shop = Window<ShopPage>();
    auto* group = shop->CreateWidgetByType<ShopGroupTargetGiftUI>(shop->m_tfRoot.get(), true);
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(ShopHooks::MakeTargetGiftAwardCell);
    std::unique_ptr<ITargetGiftAwardCell> cell =
        ShopHooks::MakeTargetGiftAwardCell(*group, group->m_tfContent.get(), group->m_itemReward.get());
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(dynamic_cast<TargetGiftUIAwardItem*>(cell->Widget()), nullptr);
    EXPECT_EQ(cell->Widget()->transform()->parent(), group->m_tfContent.get());
    net::CSBootyAwardItem award;
    award.AwardItemType = 2;
    award.AwardItemCnt = 100;
    cell->UpdateAward(award, false);
    cell->Widget()->Destroy();
    EXPECT_EQ(cell->Widget(), nullptr);
}

// The currency bar's goods entry of draw-pool kind 3 opens the shop on its shop tab, also when the shop
// is already open on another tab.
TEST_F(WiredClientTest, TheCurrencyBarsGoodsEntryOpensTheShopOnItsShopTab) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    UISys::Mgr()->ShowWindowAsync<ShopPage>();
    ASSERT_TRUE(Until([] { return Window<ShopPage>() != nullptr; })) << log().Text();
    ShopPage* shop = Window<ShopPage>();
    ASSERT_NE(shop->Switcher(), nullptr);
    ASSERT_TRUE(shop->Switcher()->ContainsChildPage(static_cast<int>(ShopSubPageType::Shop)));
    ASSERT_TRUE(shop->Switcher()->ContainsChildPage(static_cast<int>(ShopSubPageType::Recharge)));
    shop->OpenTab(static_cast<int>(ShopSubPageType::Recharge));
    ASSERT_EQ(shop->CurPageType(), ShopSubPageType::Recharge);
    auto* bar = shop->CreateWidgetByType<CurrencyDisplayBlock>(shop->m_tfRoot.get(), true);
    ASSERT_NE(bar, nullptr);
    bar->AddGoodsType(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOODS_FIRST, 101, false, 3);
    bar->ClickCB(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOODS_FIRST);
    EXPECT_TRUE(Until([shop] { return shop->CurPageType() == ShopSubPageType::Shop; })) << log().Text();
    EXPECT_EQ(Window<ShopPage>(), shop) << "the open shop is refilled";
}

// Back from a battle the main screen opens the entry window of its chapter kind: the world boss, the
// tower and the elite challenge as full windows, the daily challenge with the pop tween.
TEST_F(WiredClientTest, AfterABattleTheChapterKindsEntryWindowOpensFullOrWithThePopTween) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    ASSERT_TRUE(BattleClientHooks::ShowChapterEntryWindow);
    struct Case {
        int32_t chapterType;
        const char* what;
        std::function<UIWindow*()> window;
        bool tween;
    };
    const std::vector<Case> cases = {
        {2, "world boss", [] { return static_cast<UIWindow*>(Window<WorldBossUI>()); }, false},
        {4, "climb tower", [] { return static_cast<UIWindow*>(Window<ClimbTowerUI>()); }, false},
        {5, "elite challenge", [] { return static_cast<UIWindow*>(Window<EliteChallengeUI>()); }, false},
        {6, "daily challenge", [] { return static_cast<UIWindow*>(Window<DailyChallengeUI>()); }, true},
    };
    for (const Case& c : cases) {
        BattleClientHooks::ShowChapterEntryWindow(c.chapterType);
        ASSERT_TRUE(Until([&] { return c.window() != nullptr && c.window()->IsCreated(); })) << c.what << log().Text();
        UIWindow* w = c.window();
        EXPECT_EQ(w->IsTweenPopping(), c.tween) << c.what;
        if (!c.tween) {
            EXPECT_EQ(w->transform()->localScale(), Engine::Vector3(1, 1, 1)) << c.what << ": no pop from half size";
        }
        UISys::Mgr()->CloseWindow(w);
        ASSERT_TRUE(Until([&] { return c.window() == nullptr; })) << c.what;
    }
}

// The official rank's pass rewards open the pass window full screen on its rank page, then the rank
// window closes.
TEST_F(WiredClientTest, TheOfficialRanksPassOpensThePassWindowFullOnItsRankPage) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    ASSERT_TRUE(OfficerHooks::OpenPass);
    bool opened = false;
    OfficerHooks::OpenPass(false, [&opened] { opened = true; });
    ASSERT_TRUE(Until([] { return Window<TongXingZhengMainUI>() != nullptr && Window<TongXingZhengMainUI>()->IsCreated(); }))
        << log().Text();
    TongXingZhengMainUI* w = Window<TongXingZhengMainUI>();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(w->IsTweenPopping());
    EXPECT_EQ(w->transform()->localScale(), Engine::Vector3(1, 1, 1)) << "no pop from half size";
    UISys::Mgr()->CloseWindow(w);
}

// The main screen's challenge list opens the tower and the elite overview as full windows.
TEST_F(WiredClientTest, TheChallengeListOpensTheTowerAndTheEliteOverviewFull) {
    if (!LogInVeteran()) return;
    ASSERT_TRUE(Until([] { return Window<GameMainUI>() != nullptr; })) << log().Text();
    struct Case {
        ResDef::ChapterType type;
        const char* what;
        std::function<UIWindow*()> window;
    };
    const Case cases[] = {
        {ResDef::ChapterType::CHAPTER_TYPE_CLIMB_TOWER, "climb tower", [] { return static_cast<UIWindow*>(Window<ClimbTowerUI>()); }},
        {ResDef::ChapterType::CHAPTER_TYPE_ELITE, "elite challenge", [] { return static_cast<UIWindow*>(Window<EliteChallengeUI>()); }},
    };
    for (const Case& c : cases) {
        ICommUI* comm = GameEvent::Get<ICommUI>();
        ASSERT_NE(comm, nullptr);
        comm->OnShowChallenge(c.type);
        ASSERT_TRUE(Until([&] { return c.window() != nullptr && c.window()->IsCreated(); })) << c.what << log().Text();
        UIWindow* w = c.window();
        EXPECT_FALSE(w->IsTweenPopping()) << c.what;
        EXPECT_EQ(w->transform()->localScale(), Engine::Vector3(1, 1, 1)) << c.what << ": no pop from half size";
        UISys::Mgr()->CloseWindow(w);
        ASSERT_TRUE(Until([&] { return c.window() == nullptr; })) << c.what;
    }
}

TEST_F(WiredClientTest, TheEliteStartWindowShowsTheServersStarsAndBuysAnAttemptBeforeTheFightWhenNoneIsLeft) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    // The server's record of elite chapter 501: goals 0 and 2 reached.
    ASSERT_TRUE(game->UpdatePlayer(Uin(), [](StandIn::PlayerModel& p) {
        StandIn::StageRecord& record = p.stages[501];
        record.stars = 5;
        record.passCount = 1;
        record.battleCount = 1;
    }, StandIn::ModelPart::kStages));
    ASSERT_TRUE(Until([this] {
        const ChapterInfo* info = Player() ? Player()->GetChapterInfoByIdType(501, 1) : nullptr;
        return info != nullptr && info->BattleStar == 5;
    })) << log().Text();
    // The chapter's window as the overview's row opens it.
    const ResDef::EliteChallengeConfig* chapter = EliteChallengeConfigMgr::Instance().GetEliteChallengeConfig(501);
    ASSERT_NE(chapter, nullptr);
    UISys::Mgr()->ShowWindowAsync<EliteChallengeChapterUI>([chapter](EliteChallengeChapterUI* w) {
        if (w == nullptr) return;
        w->RefreshConfig(chapter);
        w->SetChallengeNum();
    }, false, true);
    ASSERT_TRUE(Until([] { return Window<EliteChallengeChapterUI>() != nullptr; })) << log().Text();
    ASSERT_TRUE(Window<EliteChallengeChapterUI>()->m_btnChallenge);
    Window<EliteChallengeChapterUI>()->m_btnChallenge->onClick.Invoke();
    ASSERT_TRUE(Until([] { return Window<EliteChapterStartUI>() != nullptr && Window<EliteChapterStartUI>()->Goals().size() == 3u; }))
        << log().Text();
    EliteChapterStartUI* start = Window<EliteChapterStartUI>();
    std::vector<int32_t> order;
    for (int i = 0; i < start->m_rectGoalNode->childCount(); ++i)
        for (ChapterItemGoal* goal : start->Goals())
            if (goal->transform() == start->m_rectGoalNode->GetChild(i)) order.push_back(goal->GetStarIndex());
    EXPECT_EQ(order, (std::vector<int32_t>{0, 2, 1})) << "the reached goals first";

    // Every attempt of the day used elsewhere: the start asks to buy one, and the fight follows the buy.
    const int32_t free = ChallengeDataMgr::Instance().GetChallengeActCfgsBySysOpenID(121)->FreeChallengeNum;
    ASSERT_TRUE(game->UpdatePlayer(Uin(), [free](StandIn::PlayerModel& p) { p.Feature("stageSweep")["eliteBattles"] = free; }));
    ASSERT_TRUE(game->RunForRole(Model()->roleId, [](StandIn::Request& req) { StandIn::PushEliteCounters(req); }));
    ASSERT_TRUE(Until([free] { return EliteChallengeDataMgr::Instance().GetEliteChallengeBattleCount() == free; })) << log().Text();
    const size_t starts = Requests(netMacros::CS_CMD_START_CHAPTER_REQ);
    ASSERT_TRUE(start->m_btnStart);
    start->m_btnStart->onClick.Invoke();
    ASSERT_TRUE(Until([] { return Window<CommonButtonTipUI>() != nullptr; })) << log().Text();
    EXPECT_EQ(Requests(netMacros::CS_CMD_START_CHAPTER_REQ), starts) << "no fight before the buy";
    const CommonButtonTipUIParam* dialog = Window<CommonButtonTipUI>()->Param();
    ASSERT_TRUE(dialog && dialog->BtnAction[1]);
    const size_t buys = Requests(netMacros::CS_CMD_CHALLENGE_ACT_BUY_COUNT_REQ);
    dialog->BtnAction[1]();
    ASSERT_TRUE(UntilAnswered(netMacros::CS_CMD_CHALLENGE_ACT_BUY_COUNT_REQ, buys)) << log().Text();
    ASSERT_TRUE(Until([] { return BattleSys::Instance().IsRunningBattle(); }, 2400)) << log().Text();
    EXPECT_EQ(Requests(netMacros::CS_CMD_START_CHAPTER_REQ), starts + 1);
    EXPECT_EQ(EliteChallengeDataMgr::Instance().LastBattleChapterID, 501);
}

// The first chapter's boss talks in the wired client: its bubble shows its sample line on the shared
// bubble root of the UI canvas.
TEST_F(WiredClientTest, TheFirstChaptersBossShowsItsTalkBubble) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    EnterLevel();
    ASSERT_FALSE(HasFatalFailure());
    DialogTips* tips = nullptr;
    std::string text;
    ASSERT_TRUE(Until([&tips, &text] {
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            if (GameActor::IsNull(actor) || actor->GetActorConfigId() != 2004) continue;
            DialogTips* t = actor->GetCmpt<DialogTips>();
            if (t && t->Visible() && t->TextDialog()) {
                tips = t;
                text = t->TextDialog()->text();
                return true;
            }
        }
        BattleScreensWiring::PlayStep();
        return false;
    }, 3000)) << "the boss of 10101 showed no bubble";
    EXPECT_EQ(text, "此路是我开！");
    UIManager* mgr = UISys::Mgr();
    Engine::Transform* root = mgr->DialogRootTransform.get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tips->DialogObject()->transform()->parent(), root);
    EXPECT_EQ(root->parent(), mgr->RootCanvas()->transform());
    EXPECT_TRUE(tips->DialogObject()->activeInHierarchy());
}

// The floor's boss is a picture, not a button, and the tower's reward-tips event has no listener: no
// first-pass box tip is made on the real wiring, by a tap or by the event.
TEST_F(WiredClientTest, ATowerFloorsBossTakesNoTapAndNoBoxTipIsMade) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    UIJumpTargets::Open("ClimbTowerUI", {});
    ASSERT_TRUE(Until([] { return Window<ClimbTowerUI>() != nullptr && !Window<ClimbTowerUI>()->Floors().empty(); })) << log().Text();
    ClimbTowerUI* tower = Window<ClimbTowerUI>();
    ClimbTowerItem* current = nullptr;
    for (ClimbTowerItem* floor : tower->Floors())
        if (floor != nullptr && floor->IsCurrent()) current = floor;
    ASSERT_NE(current, nullptr) << "no floor to fight next";
    ASSERT_TRUE(current->m_goMonster && current->m_goMonster->activeInHierarchy());
    EXPECT_FALSE(Press(current->gameObject(), "m_goMonster"));
    const ResDef::ClimbTowerConfig* cfg = ClimbTowerCfgMgr::Instance().GetClimbTowerConfigByLevelNumber(current->LevelNumber());
    ASSERT_NE(cfg, nullptr);
    if (auto* ev = GameEvent::Get<IClimbTowerUI>())
        ev->OnShowClimbTowerRewardTips(LevelCfgMgr::Instance().GetLevelBaseCfg(static_cast<uint32_t>(cfg->LevelID)), current->transform());
    Frames(3);
    for (size_t i = 0; i < tower->ChildCount(); ++i) EXPECT_EQ(dynamic_cast<ClimbTowerBoxTipsUI*>(tower->ChildAt(i)), nullptr);
}

// A friend standing on a tower floor is a player head of its own under the floor's heads node, showing
// the friend's look; a tap on it runs the floor's action.
TEST_F(WiredClientTest, ATowerFriendsHeadIsAPlayerHeadThatTakesATap) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    UIJumpTargets::Open("ClimbTowerUI", {});
    ASSERT_TRUE(Until([] { return Window<ClimbTowerUI>() != nullptr && !Window<ClimbTowerUI>()->Floors().empty(); })) << log().Text();
    ClimbTowerItem* floor = Window<ClimbTowerUI>()->Floors()[0];
    ASSERT_TRUE(floor && floor->m_tfFriendHead);
    ASSERT_TRUE(StagesHooks::AddFriendHead);
    ClimbTowerFriend f;
    f.head = PlayerHeadItem::HeadId;
    f.headFrame = PlayerHeadItem::HeadFrame;
    int tapped = 0;
    UIWindowWidget* made = StagesHooks::AddFriendHead(*floor, floor->m_tfFriendHead.get(), f, [&tapped] { ++tapped; });
    UIWindowWidget* second = StagesHooks::AddFriendHead(*floor, floor->m_tfFriendHead.get(), f, [&tapped] { tapped += 10; });
    auto* head = dynamic_cast<PlayerHeadItem*>(made);
    ASSERT_NE(head, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, made) << "each friend gets a head of its own";
    EXPECT_EQ(head->transform()->parent(), floor->m_tfFriendHead.get());
    EXPECT_FALSE(head->IconSprite().empty());
    ASSERT_TRUE(head->m_btnClickIcon);
    head->m_btnClickIcon->onClick.Invoke();
    EXPECT_EQ(tapped, 1);
    made->Destroy();
    second->Destroy();
}

// A fixture's own preparation runs only here and with the stand-ins up; its clean-up before they stop.
class PreparedLoopbackTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpClient() override {
        ASSERT_NE(game, nullptr);
        preparedPort = game->Port();
    }
    void TearDownClient() override { EXPECT_NE(game, nullptr); }
    uint16_t preparedPort = 0;
};

TEST_F(PreparedLoopbackTest, TheFixturesPreparationSeesTheGameServer) {
    EXPECT_NE(preparedPort, 0u);
    EXPECT_EQ(preparedPort, game->Port());
}

// The skill tips on what the server sent: the Sp hero's stage badge opens that stage's row, lit as far
// as the server's hero has come and with the stage's badge the hero wiring draws; a later stage stays
// grey. A skill of the server's world boss opens its own tips, and closing them lets go of the skill.
TEST_F(WiredClientTest, TheSkillTipsShowTheServersSpHeroAndWorldBossSkills) {
    if (!LogInVeteran()) return;
    HeroDataMgr* roster = HeroRoleData::MainRoster();
    ASSERT_NE(roster, nullptr);
    HeroDataEntryPtr sp = roster->GetDataEntryForID(5001);
    ASSERT_TRUE(sp) << log().Text();
    ASSERT_EQ(sp->HeroSpSkillLv, 2u) << "the veteran's Sp hero stands at stage 2";
    UISys::Mgr()->ShowWindowAsync<HeroMainUI>(nullptr, false, true);
    ASSERT_TRUE(Until([] { return Window<HeroMainUI>() != nullptr; })) << log().Text();
    HeroMainUI* heroes = Window<HeroMainUI>();
    heroes->ShowHeroDetailPage(std::make_shared<HeroDetailUIParam>(sp, true), sp);
    Frames(2);
    HeroDetailAreaPage* detail = heroes->Page() ? heroes->Page()->DetailPage() : nullptr;
    ASSERT_NE(detail, nullptr);
    detail->JumpToPage(static_cast<int32_t>(HeroDetailPageType::HEROPAGE_SPSKILL));
    HeroSpUpdatePage* page = detail->CurSwitchPageMgr() ? detail->CurSwitchPageMgr()->GetChildPage<HeroSpUpdatePage>() : nullptr;
    ASSERT_TRUE(page && page->Badges().size() >= 3u);

    struct Case {
        size_t badge;
        const char* desc;
        const char* colour;
    };
    for (const Case& c : {Case{1, "攻击提升两成", "129434"}, Case{2, "攻击提升三成", "6e6e6e"}}) {
        HeroSpSkillIconItem* badge = page->Badges()[c.badge];
        ASSERT_TRUE(badge && badge->m_btnClick) << c.badge;
        badge->m_btnClick->onClick.Invoke();
        ASSERT_TRUE(Until([] { return Window<DescriptionSpGeniusTipsUI>() != nullptr && !Window<DescriptionSpGeniusTipsUI>()->Rows().empty(); }))
            << c.badge << log().Text();
        DescriptionSpGeniusTipsUI* tips = Window<DescriptionSpGeniusTipsUI>();
        ASSERT_EQ(tips->Rows().size(), 1u) << c.badge;
        DescSpGeniusSkillUnlockLvItem* row = tips->Rows()[0];
        ASSERT_TRUE(row && row->m_textDesc);
        EXPECT_EQ(row->m_textDesc->text(), c.desc);
        EXPECT_EQ(row->m_textDesc->color(), UICommonCfg::ParseColor(c.colour)) << c.badge;
        // The stage's own badge in the row, drawn by the hero wiring.
        bool drawn = false;
        for (size_t i = 0; i < row->ChildCount(); ++i) {
            auto* icon = dynamic_cast<HeroSpSkillIconItem*>(row->ChildAt(i));
            drawn = drawn || (icon && icon->transform() && icon->transform()->parent() == row->m_tfSkillIcon);
        }
        EXPECT_TRUE(drawn) << c.badge;
        tips->Close();
        ASSERT_TRUE(Until([] { return Window<DescriptionSpGeniusTipsUI>() == nullptr; }));
    }
    heroes->Close();

    UIJumpTargets::Open("WorldBossUI", {});
    ASSERT_TRUE(Until([] { return Window<WorldBossUI>() != nullptr && !Window<WorldBossUI>()->Skills().empty(); })) << log().Text();
    BossSkillItem* skill = Window<WorldBossUI>()->Skills()[0];
    ASSERT_TRUE(skill && skill->m_btnskill && skill->Skill());
    const std::string name = skill->Skill()->Name;
    skill->m_btnskill->onClick.Invoke();
    ASSERT_TRUE(Until([] { return Window<DescriptionTipsUI>() != nullptr; })) << log().Text();
    ASSERT_TRUE(Window<DescriptionTipsUI>()->m_textSkilName);
    EXPECT_EQ(Window<DescriptionTipsUI>()->m_textSkilName->text(), name);
    EXPECT_TRUE(skill->m_imgSelectFrame && skill->m_imgSelectFrame->sceneObject()->activeSelf());
    Window<DescriptionTipsUI>()->Close();
    ASSERT_TRUE(Until([] { return Window<DescriptionTipsUI>() == nullptr; }));
    EXPECT_FALSE(skill->m_imgSelectFrame->sceneObject()->activeSelf()) << "the closed tips let go of the skill";
}

// The hero window's tour opens each of its sub-windows and closes it in the same frame: each is
// pictured while it is up, so no two of their pictures are the same.
TEST_F(WiredClientTest, TheHeroToursSubWindowsArePicturedWhileEachIsUp) {
    if (!LogInVeteran()) return;
    std::string error;
    ASSERT_TRUE(Screenshots::Start(runRoot() / "hero-shots", error)) << error;
    UISys::Mgr()->ShowWindowAsync<HeroMainUI>(nullptr, false, true);
    ASSERT_TRUE(Until([] { return Window<HeroMainUI>() != nullptr && Window<HeroMainUI>()->Page() != nullptr; })) << log().Text();
    Frames(2);
    HeroWiring::Tour(Window<HeroMainUI>());
    std::map<std::string, std::string> pictures;
    for (const std::filesystem::path& path : Screenshots::Written()) {
        std::ifstream in(path, std::ios::binary);
        pictures[path.filename().string().substr(4)] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    Screenshots::Stop();
    for (const char* name : {"window-HeroZhenRongUI.png", "window-HeroDecomposeUI.png"}) {
        ASSERT_TRUE(pictures.count(name)) << name << log().Text();
        EXPECT_FALSE(pictures[name].empty()) << name;
    }
    EXPECT_NE(pictures["window-HeroZhenRongUI.png"], pictures["window-HeroDecomposeUI.png"]);
}

// The tour looks at the star-up tab on the first listed hero whose next star asks for materials, so
// the tab is pictured with its next star, its material slots and its cost: the veteran's first listed
// hero has its next star's row.
TEST_F(WiredClientTest, TheHeroTourLooksAtTheStarUpTabOfAHeroWithANextStar) {
    if (!LogInVeteran()) return;
    UISys::Mgr()->ShowWindowAsync<HeroMainUI>(nullptr, false, true);
    ASSERT_TRUE(Until([] { return Window<HeroMainUI>() != nullptr && Window<HeroMainUI>()->Page() != nullptr; })) << log().Text();
    Frames(2);
    HeroMainUI* heroes = Window<HeroMainUI>();
    HeroPlanPage* plan = heroes->Page()->PlanPage();
    ASSERT_TRUE(plan && plan->SelectedHero());
    const uint32_t first = plan->SelectedHero()->HeroNO;
    ASSERT_NE(plan->SelectedHero()->HeroStarGrowUpNxtConfig(), nullptr) << "the first listed hero has no next star row";
    HeroWiring::Tour(heroes);
    HeroDetailAreaPage* detail = heroes->Page()->DetailPage();
    ASSERT_TRUE(detail && detail->CurSwitchPageMgr());
    HeroStarUpPage* starUp = detail->CurSwitchPageMgr()->GetChildPage<HeroStarUpPage>();
    ASSERT_TRUE(starUp && starUp->Hero()) << log().Text();
    ASSERT_NE(starUp->Hero()->HeroStarGrowUpNxtConfig(), nullptr);
    EXPECT_FALSE(starUp->Hero()->HeroStarGrowUpNxtConfig()->HeroStarUpCostList.empty());
    EXPECT_FALSE(starUp->Slots().empty());
    EXPECT_EQ(plan->SelectedHero()->HeroNO, starUp->Hero()->HeroNO);
    EXPECT_EQ(starUp->Hero()->HeroNO, first);
    // Its next star shows beside the current one, with the star's cost.
    ASSERT_TRUE(starUp->NextStars() && starUp->m_tfNextStar && starUp->m_goArrow);
    EXPECT_TRUE(starUp->m_tfNextStar->sceneObject()->activeInHierarchy());
    EXPECT_TRUE(starUp->m_goArrow->activeInHierarchy());
    EXPECT_FALSE(starUp->AttrRows().empty());
    EXPECT_TRUE(log().Contains(StringFormat::Format("tour: hero star-up tab shows hero {0} at star {1}", starUp->Hero()->HeroId,
                                                    starUp->Hero()->Star)))
        << log().Text();
}

// The gated features' ways in for the developed role with the sample function table alone: each
// function is open for it without a tip, and the feature's window comes up and closes.
TEST_F(WiredClientTest, TheVeteransGatedFeaturesOpenByTheSampleFunctionTable) {
    if (!LogInVeteran()) return;
    ASSERT_TRUE(Until([] { return Window<GameMainUI>() != nullptr; })) << log().Text();
    RecordTips();
    using ResDef::FuncType;
    struct Case {
        const char* feature;
        FuncType func;
        const char* window;
        // The window's opener; by its name when none.
        std::function<void()> open;
    };
    const Case cases[] = {
        {"heroes", FuncType::FUNC_TYPE_HERO, "HeroMainUI", {}},
        {"equipment", FuncType::FUNC_TYPE_EQUIP, "EquipBagUi", [] { EquipBagUi::Open(1, EquipTabType::Enhance, 1); }},
        {"badges", FuncType::FUNC_TYPE_BADGE, "BadgeComposeUI", {}},
        {"treasure", FuncType::FUNC_TYPE_FABAO, "FaBaoMainUI", {}},
        {"summon", FuncType::FUNC_TYPE_DRAW_CARD, "DrawCardMainUI", {}},
        {"activities", FuncType::FUNC_TYPE_ACT_CENTER, "DailyActCenterUI", {}},
        {"stages", FuncType::FUNC_TYPE_RELICA_CHALLENGE, "ResLevelUI", {}},
        {"climb tower", FuncType::FUNC_TYPE_CLIMB_TOWER, "ClimbTowerUI", {}},
        {"world boss", FuncType::FUNC_TYPE_WORLDBOSS, "WorldBossUI", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feature);
        EXPECT_TRUE(MainUi::FuncOpen(c.func, true)) << "the sample table keeps function " << static_cast<int32_t>(c.func) << " shut";
        if (c.open) c.open();
        else MainUi::OpenFeature(c.window);
        const std::string window = c.window;
        ASSERT_TRUE(Until([&window] { return UiTest::CreatedWindow(window) != nullptr; })) << log().Text();
        UiTest::CreatedWindow(window)->Close();
        ASSERT_TRUE(Until([&window] { return UiTest::CreatedWindow(window) == nullptr; }));
    }
    EXPECT_TRUE(shownTips.empty()) << shownTips.front();
}

// The veteran's chapter select offers the furthest level it unlocked, which its heroes do not win before
// the player would give the battle up: the player chooses the first chapter's first level and starts it.
TEST_F(WiredClientTest, ThePlayerStartsTheFirstLevelOverTheFurthestOneTheChapterSelectOffers) {
    if (!LogInVeteran()) return;
    ASSERT_TRUE(Until([] { return Window<GameMainUI>() != nullptr; })) << log().Text();
    MainScreenTour::Reset();
    int offered = 0;
    ASSERT_TRUE(Until([this, &offered] {
        if (auto* select = Window<SelectChapterPage>(); select != nullptr && offered == 0) offered = select->SelectLevelID();
        MainScreenTour::StartChapter();
        return !game->PacketsOf(netMacros::CS_CMD_START_CHAPTER_REQ).empty();
    }, 600)) << log().Text();
    EXPECT_EQ(offered, 10103);
    const auto starts = game->PacketsOf(netMacros::CS_CMD_START_CHAPTER_REQ);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(Unpack(starts[0])->Body->StartChapterReq()->LevelInfo.LevelID, 10101);
    EXPECT_TRUE(log().Contains("player: choose level 10101 in the chapter select")) << log().Text();
}

// The festival entry and the summon button wear the art the server's data names.
TEST_F(WiredClientTest, TheMainPagesFestivalAndRateUpFacesComeFromTheServersData) {
    if (!LogInVeteran()) return;
    ASSERT_TRUE(Until([] { return Window<GameMainUI>() != nullptr && Window<GameMainUI>()->LevelPage() != nullptr; })) << log().Text();
    ASSERT_TRUE(Until([] { return HolidayActDataMgr::Instance().FestActCfg() != nullptr; })) << log().Text();
    ASSERT_TRUE(MainScreenHooks::GetFace);
    EXPECT_EQ(MainScreenHooks::GetFace(MainFace::FestivalIcon), std::optional<std::string>("fest_spring_icon"));
    EXPECT_EQ(MainScreenHooks::GetFace(MainFace::FestivalName), std::optional<std::string>("春节活动"));
    auto* holiday = dynamic_cast<MainLvPageHolidayActBtn*>(Window<GameMainUI>()->LevelPage()->BtnOf(ResDef::FuncType::FUNC_TYPE_HOLIDAY_ACT));
    ASSERT_NE(holiday, nullptr);
    holiday->UpdateImg();
    // The festival's icon names art this build does not carry; its name shows as it stands.
    ASSERT_NE(holiday->m_textName, nullptr);
    EXPECT_EQ(holiday->m_textName->text(), "春节活动");
    // The rate-up pool that opens gives its entry art; with none open there is none.
    const ResDef::BootyPoolConfig* pool = DrawCardDataMgr::Instance().GetOpeningUpPoolCfg();
    const std::optional<std::string> art = MainScreenHooks::GetFace(MainFace::UpPoolEnterImage);
    if (pool != nullptr) {
        EXPECT_EQ(art, std::optional<std::string>(pool->EnterImage));
    } else {
        EXPECT_EQ(art, std::nullopt);
    }
}

}  // namespace
}  // namespace KyvGame
