// The data centre's role logout with the shop's modules: nothing of the first role's shop, charge,
// advert, VIP or activity data is seen by the next role.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/shop/ActivityDataMgr.h"
#include "features/shop/AdDataMgr.h"
#include "features/shop/BadgeRecastActDataMgr.h"
#include "features/shop/FBActNetMgr.h"
#include "features/shop/GameClubDataMgr.h"
#include "features/shop/GrowfundDataMgr.h"
#include "features/shop/LoginRewardDataMgr.h"
#include "features/shop/PingLunActNetMgr.h"
#include "features/shop/PrivilegeCardDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopModules.h"
#include "features/shop/ShopTestUtil.h"
#include "features/shop/VIPDataMgr.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/ItemBooty.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/RoleLogoutTestUtil.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

// Adds nothing to ShopFixture; the subclass gives these tests a suite name of their own.
class ShopLogoutTest : public ShopFixture {};

// Fills the shop's stores as role 1001, then hands the data centre and the table of stores to the
// logout check. The stores are singletons, so their contents outlive a role unless the logout
// clears them.
TEST_F(ShopLogoutTest, NothingOfTheFirstRolesShopSurvivesALogout) {
    DataCenterRegistry registry;
    // The modules are registered before the data centre is built on the registry and initialised,
    // so that its logout has them to work on.
    ShopModules::Register(registry);
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    // A role is current before any store is filled, so the data below belongs to somebody who can
    // log out.
    centre.SetCurPlayerData(LogoutCheck::RoleNumbered(1001));

    using Row = LogoutCheck::StoreRow;
    // A row holds a store's name, a step that fills it and a probe that returns true while a trace
    // of the role is visible. Filled values must differ from the cleared ones: a VipLevel of 0
    // would look the same before and after the logout and prove nothing. The lambdas capture
    // nothing and reach the stores through Instance().
    const std::vector<Row> rows = {
        {"ShopDataMgr",
         [] {
             auto charge = Pkg(netMacros::CS_CMD_CHARGE_DATA_RES);
             // The count goes with the fixed array: DataNum 1 announces ChargeData[0] alone. Its
             // GoodID 101 is what the probe asks for.
             charge->Body->ChargeDataRes()->DataNum = 1;
             charge->Body->ChargeDataRes()->ChargeData[0].GoodID = 101;
             charge->Body->ChargeDataRes()->ChargeData[0].BuyNum = 1;
             Deliver(*charge);
             auto refresh = Pkg(netMacros::CS_CMD_SHOP_REFRESH_ITEM_NUM_NOTIFY);
             refresh->Body->ShopRefreshItemNumNotify()->ShopType = 1;
             refresh->Body->ShopRefreshItemNumNotify()->Count = 2;
             Deliver(*refresh);
             // A gift bag of the catalogue.
             auto goods = Pkg(netMacros::CS_CMD_QUERY_GOODS_INFO_RES);
             goods->Body->QueryGoodsInfoRes()->IsAll = 1;
             goods->Body->QueryGoodsInfoRes()->GoodsCount = 1;
             // The probe looks the bag up by this same id, 121, so the two must change together.
             goods->Body->QueryGoodsInfoRes()->GoodsList[0].GoodsID = 121;
             goods->Body->QueryGoodsInfoRes()->GoodsList[0].GoodType = 6;
             Deliver(*goods);
             // A booty table the item tips asked the server for.
             auto booty = std::make_shared<net::CSGetBootyCfgRes>();
             booty->BootyCfgCnt = 1;
             booty->BootyConfigList[0].BootyID = 950;
             // Passed straight to the manager as a shared pointer, not delivered as a package like
             // the three answers above.
             ShopDataMgr::Instance().UpdateSvrBootyCfgEntry(booty);
         },
         [] {
             const ShopDataMgr& m = ShopDataMgr::Instance();
             // The terms cover separate records, so one left behind is enough to make the probe
             // true, even when the others are gone.
             return m.CheckIsYHaveCharge(101) || m.GetRefreshItemNum(1) != nullptr || m.GetGiftBagData(121) != nullptr ||
                    m.GetSvrBootyCfgEntryList(950) != nullptr || m.HoldsRoleData();
         }},
        {"VIPDataMgr",
         [] {
             auto vip = Pkg(netMacros::CS_CMD_NOTIFY_VIP_DATA);
             vip->Body->NotifyVipData()->VipLevel = 2;
             vip->Body->NotifyVipData()->VipScore = 300;
             // Not yet received, so that IsGetDailyGift should differ from its cleared answer,
             // which the probe takes to be true.
             vip->Body->NotifyVipData()->IsRecvDaily = 0;
             Deliver(*vip);
         },
         [] {
             const VIPDataMgr& m = VIPDataMgr::Instance();
             // The daily gift term is negated: a cleared store has to answer that the gift was
             // taken, while level and score go back to 0.
             return m.VipLevel != 0 || m.VipScore != 0 || !m.IsGetDailyGift() || m.HoldsRoleData();
         }},
        {"AdDataMgr",
         [] {
             auto ads = Pkg(netMacros::CS_CMD_NOTIFY_AD_DATA);
             ads->Body->NotifyAdData()->AdTypeCount = 1;
             ads->Body->NotifyAdData()->AdTypeDataList[0].AdType = 5;
             ads->Body->NotifyAdData()->AdTypeDataList[0].WatchNum = 1;
             Deliver(*ads);
         },
         [] { return AdDataMgr::Instance().GetAdData(5) != nullptr || AdDataMgr::Instance().IsPlayAdSuc(); }},
        {"ActivityDataMgr",
         [] {
             auto acts = Pkg(netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG);
             acts->Body->NotifyActivityOpenConfig()->ActivityCount = 1;
             acts->Body->NotifyActivityOpenConfig()->ActivityList[0].ActivityType = 44;
             // The handler is called directly with a success code instead of through Deliver. It
             // gets a raw pointer, so acts has to stay alive during the call.
             ActivityDataMgr::Instance().OnActivityOpenConfig(CSMsgResult::NoError, acts.get());
         },
         [] { return ActivityDataMgr::Instance().IsActivtyOpen(44); }},
        {"GrowfundDataMgr",
         [] {
             auto cfg = Pkg(netMacros::CS_CMD_NOTIFY_GROW_FUND_CFG);
             cfg->Body->NotifyGrowFundCfg()->GrowFundParam.GoodsID = 501;
             cfg->Body->NotifyGrowFundCfg()->GrowFundCnt = 1;
             // Configuration and progress are separate records under the same role level, 10, and
             // the probe looks up both with it.
             cfg->Body->NotifyGrowFundCfg()->GrowFundCfg[0].RoleLevel = 10;
             Deliver(*cfg);
             auto data = Pkg(netMacros::CS_CMD_NOTIFY_GROW_FUND_DATA);
             data->Body->NotifyGrowFundData()->IsBuyGrowFund = 1;
             // The role's own level, 12, is kept apart from the award level 10, and must read 0
             // after the logout.
             data->Body->NotifyGrowFundData()->CurrRoleLevel = 12;
             data->Body->NotifyGrowFundData()->GrowFundCnt = 1;
             data->Body->NotifyGrowFundData()->GrowFundData[0].RoleLevel = 10;
             data->Body->NotifyGrowFundData()->GrowFundData[0].State = 2;
             Deliver(*data);
         },
         [] {
             const GrowfundDataMgr& m = GrowfundDataMgr::Instance();
             return m.GetGrowFundAwardCfgEntry(10) != nullptr || m.GetGrowFundAwardDataEntry(10) != nullptr || m.IsBuyGrowFund() ||
                    m.GrowFundCurLevel() != 0 || m.GrowFundParamCfg().GoodsID != 0;
         }},
        {"PrivilegeCardDataMgr",
         [] {
             auto data = Pkg(netMacros::CS_CMD_NOTIFY_MONTH_CARD_ACT_DATA);
             data->Body->NotifyMonthCardActData()->DataCnt = 1;
             data->Body->NotifyMonthCardActData()->DataList[0].MonthCardType = 1;
             data->Body->NotifyMonthCardActData()->DataList[0].LeftDays = 20;
             // The count and the time sit outside the card list, so emptying the list alone is not
             // enough: the probe also wants NowRound and LastGainPrizeTime at 0.
             data->Body->NotifyMonthCardActData()->GetActivateAllBootyCnt = 2;
             data->Body->NotifyMonthCardActData()->LastActivateAllBootyTime = 1600000000;
             Deliver(*data);
         },
         [] {
             const PrivilegeCardDataMgr& m = PrivilegeCardDataMgr::Instance();
             return m.HaveTeQuanCard(1) || !m.GetPrivilegeCardList().empty() || m.NowRound() != 0 || m.LastGainPrizeTime() != 0;
         }},
        {"LoginRewardDataMgr",
         [] {
             auto data = Pkg(netMacros::CS_CMD_LOGIN_AWARD_DATA);
             data->Body->LoginAwardData()->Num = 1;
             data->Body->LoginAwardData()->DataList[0].Day = 1;
             data->Body->LoginAwardData()->DataList[0].State = 0;
             Deliver(*data);
         },
         [] {
             // The next role finds both records, empty.
             const LoginRewardDataMgr& m = LoginRewardDataMgr::Instance();
             // Here a null record counts as a failure, unlike in the other probes: a logout must
             // leave both records present with a count of 0. The null tests come first, so the
             // counts are never read through a null pointer. CheckBGState takes an index, 0 for
             // the first entry, and must give -1 once there is none.
             return m.CheckRecvData() || m.LoginAwardData() == nullptr || m.LoginAwardData()->Num != 0 || m.LoginAwardCfg() == nullptr ||
                    m.LoginAwardCfg()->CfgNum != 0 || m.CheckBGState(0) != -1;
         }},
        {"BadgeRecastActDataMgr",
         [] {
             auto cfg = Pkg(netMacros::CS_CMD_HUIZHANG_ACT_CFG_NOTIFY);
             cfg->Body->HuiZhangActCfgNotify()->GiftCfgCnt = 1;
             // Gift 7 appears in the configuration and in the purchase record below; the probe
             // wants the list of the first empty and the second not found.
             cfg->Body->HuiZhangActCfgNotify()->GiftCfgList[0].GiftID = 7;
             Deliver(*cfg);
             auto data = Pkg(netMacros::CS_CMD_HUIZHANG_ACT_DATA_NOTIFY);
             data->Body->HuiZhangActDataNotify()->ActivityID = 90;
             data->Body->HuiZhangActDataNotify()->GiftCnt = 1;
             data->Body->HuiZhangActDataNotify()->GiftRecord[0].GiftID = 7;
             data->Body->HuiZhangActDataNotify()->GiftRecord[0].BuyCnt = 1;
             Deliver(*data);
         },
         [] {
             const BadgeRecastActDataMgr& m = BadgeRecastActDataMgr::Instance();
             // BaseCfg must be null again, where the login reward keeps an empty record.
             return !m.GetBadgeRecastActGiftCfgs().empty() || m.GetBadgeRecastActGiftData(7) != nullptr || m.ActivityID() != 0 ||
                    m.BaseCfg() != nullptr;
         }},
        {"PingLunActNetMgr",
         [] {
             auto cfg = Pkg(netMacros::CS_CMD_NOTIFY_PINGLUN_ACT_CFG);
             cfg->Body->NotifyPingLunActCfg()->IsOpen = 1;
             cfg->Body->NotifyPingLunActCfg()->OpenLv = 5;
             Deliver(*cfg);
             auto data = Pkg(netMacros::CS_CMD_NOTIFY_PINGLUN_ACT_DATA);
             // An award time other than 0 marks the reward as taken; the next role must be able to
             // claim it, hence the negated CanGetAward in the probe.
             data->Body->NotifyPingLunActData()->AwardTime = 1700000000;
             Deliver(*data);
         },
         [] {
             const PingLunActNetMgr& m = PingLunActNetMgr::Instance();
             return m.IsPingLunActOpen() || m.OpenLv() != 0 || !m.CanGetAward();
         }},
        {"FBActNetMgr",
         [] {
             auto data = Pkg(netMacros::CS_CMD_FB_ACT_DATA);
             data->Body->FbActData()->ShareState = 1;
             Deliver(*data);
         },
         [] { return !FBActNetMgr::Instance().GetFBActBeanList().empty(); }},
        {"QuestionnaireDataMgr",
         [] {
             auto data = Pkg(netMacros::CS_CMD_QUESTIONNAIRE_DATA);
             data->Body->QuestionnaireData()->IsAward = 1;
             Deliver(*data);
             // This flag is set on the client, not by a package. Its cleared value is 1, so 0 is
             // the value that shows whether the logout restores it.
             QuestionnaireDataMgr::Instance().SetIsShow(0);
         },
         [] { return QuestionnaireDataMgr::Instance().IsDone() != 0 || QuestionnaireDataMgr::Instance().IsShow() != 1; }},
        {"GameClubNetMgr",
         [] {
             auto cfg = Pkg(netMacros::CS_CMD_NOTIFY_WX_GAME_CIRCLE_CFG);
             cfg->Body->NotifyWXGameCircleCfg()->TaskCnt = 1;
             // Task 7 is used in both packages, so one id finds the configuration and the
             // progress.
             cfg->Body->NotifyWXGameCircleCfg()->TaskList[0].TaskID = 7;
             Deliver(*cfg);
             auto data = Pkg(netMacros::CS_CMD_NOTIFY_WX_GAME_CIRCLE_DATA);
             data->Body->NotifyWXGameCircleData()->TaskCnt = 1;
             data->Body->NotifyWXGameCircleData()->TaskList[0].TaskID = 7;
             Deliver(*data);
         },
         [] {
             const GameClubDataMgr& m = GameClubDataMgr::Instance();
             // TypeArray is an optional: it must hold no value at all, as an empty array would
             // still count as a trace.
             return m.GetGameClubTaskCfgById(7) != nullptr || m.GetGameClubTaskDataById(7) != nullptr || m.TypeArray().has_value();
         }},
    };
    // The table is passed whole, so a further store needs just another row above.
    LogoutCheck::ExpectNothingSurvives(centre, rows);
}

}  // namespace
}  // namespace KyvGame::ShopTest
