#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ClientApp.h"
#include "core/app/LogicSysRegistry.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

// The hooks whose answer is not built yet. When a layer lands that answers one, it fills the hook in
// app/ and takes it off this list; a hook that appears here unasked was left unfilled by mistake.
const std::vector<std::string> kUnanswered = {
    "LoginHooks::SendMsg",
    "AccountAuthMgr::NeedLogout",
    "LoginScreenHooks::NowSeconds",
    "WXShareHooks::BattleItemBelowLimit",
    "WXShareHooks::RandomIndex",
    "BootyClickHooks::heroFeatureOpen",
    "ButtonTipTitleConfirmUI::showCurrency",
    "ItemWidgetHooks::isInBattle",
    "ItemWidgetHooks::addBattleProp",
    "AdvertHooks::getAdCfg",
    "AdvertHooks::getLimitedTimeDataCfg",
    "AdvertHooks::isCanWatchAD",
    "AdvertHooks::showAd",
    "AdvertHooks::supplyGift",
    "AdvertHooks::reqBuySupplyBox",
    "AdvertHooks::helpBox",
    "AdvertHooks::clearHelpBoxData",
    "AdvertHooks::reqBuyHelpBox",
    "AdvertHooks::reqCancleHelpBox",
    "DescriptionTipsHooks::showSpSkillIcon",
    "HeroHooks::IsInBattle",
    "DUIDepend (service)",
    "BattleClientHooks::ClearGuideBattleDropFlag",
    "BattleClientHooks::IsGuideRunning",
    "BattleClientHooks::BreakGuide",
    "BattleClientHooks::SaveBattleRecord",
    "ActorHooks::CloseHurtVibrate",
    "ActorHooks::CloseBattleHeroComposeLvShow",
    "ShopHooks::CreateCurrencyBar",
    "SummonHooks::CanShowShareBtn",
    "SummonHooks::ShareScreenToGameCenter",
    "BattleScreensHooks::BattleBinUrls",
    "BattleScreensHooks::DownLoadBinFile",
    "GuideHooks::IsInBattle",
    "GuideHooks::IsQuitBattle",
    "GuideHooks::IsVisitMode",
    "GuideHooks::PauseGame",
    "GuideHooks::FirstMonsterPosition",
    "GuideHooks::DropItemPosition",
    "GuideHooks::SetDropItemRadius",
    "GuideHooks::GetBattleTouchPanel",
    "GuideHooks::PreLoadAfterGuide",
    "GuideHooks::IsActivtyOpen",
    "GuideHooks::ShowCommonButtonTip",
    "ChatHooks::setAudioOpen",
    "ChatHooks::bgmVolume",
    "ChatHooks::setBgmVolume",
};

class ClientHookListTest : public Engine::Testing::EngineFixture {
protected:
    void TearDown() override {
        ClientApp::UninstallServicesForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(ClientHookListTest, OnlyHooksWithoutAnAnswerStayAtTheirDefault) {
    ClientApp::InstallServices();
    ClientApp::RegisterLogicSystems(LogicSysRegistry::Global());
    const std::vector<std::string> defaults = ClientApp::DefaultHooks();
    std::string listed;
    for (const std::string& name : defaults) listed += "    \"" + name + "\",\n";
    EXPECT_EQ(defaults, kUnanswered) << "at their default now:\n" << listed;
}

}  // namespace
}  // namespace KyvGame
