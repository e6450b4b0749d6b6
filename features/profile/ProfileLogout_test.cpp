// The data centre's role logout with the profile: nothing of the first role's heads, frames, titles,
// photo count, head info answer, seen heads, skins, fashions, emoji or customer-service record is read
// by the next role.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/app/GameApp.h"
#include "features/profile/ProfileModules.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/fashion/FashionData.h"
#include "protocol/schema/Fashion.h"
#include "features/profile/settings/ServiceDataMgr.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/catalogue.h"
#include "features/profile/emoji/EmojiDataMgr.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"

namespace KyvGame::ProfileTest {
namespace {

// Adds nothing to the fixture; it gives these tests their own suite name.
class ProfileLogoutTest : public ProfileFixture {};

// Fills every kind of role data, proves that each fill took, cleans the centre, logs a second role
// in and asks the same questions again. Checking the fill first matters: a fill that did nothing
// would make the final checks pass without testing anything.
TEST_F(ProfileLogoutTest, NothingOfTheFirstRolesLookSurvivesALogout) {
    // A registry and centre local to the test, so that CleanClientData runs over the profile
    // modules registered here.
    DataCenterRegistry registry;
    ProfileModules::Register(registry);
    DataCenterSys centre(registry);
    ASSERT_TRUE(centre.OnInit());
    GameApp::Instance().AddLogicSys(HeadDataMgr::Instance());
    // The heads read the role of the process-wide centre: the fixture's.
    centre.SetCurPlayerData(std::make_unique<PlayerData>());
    // Matches the sex given with head 1004 below, so that head belongs in this role's icon list.
    Player().BodyType = 1;
    // Builds the head items before the rows fill them.
    Heads().OnLoginData();
    // One kind of role data: fill puts it in, and holds tells whether it can still be read. Where
    // holds joins several signs with "or", a single sign proves the fill, but after the logout all
    // of them have to be gone.
    struct Row {
        const char* what;
        std::function<void()> fill;
        std::function<bool()> holds;
    };
    // Sends a total skin list of one hero, 1001, who owns skin 100101. The argument is the skin
    // being worn, so passing 100101 makes it both owned and worn.
    auto skins = [](uint32_t cur) {
        auto n = std::make_unique<net::CSSkinDataNotify>();
        n->IsTotal = 1;
        n->HeroSkinCnt = 1;
        n->HeroSkinList[0].HeroID = 1001;
        n->HeroSkinList[0].CurSkinID = cur;
        n->HeroSkinList[0].SkinCnt = 1;
        n->HeroSkinList[0].SkinList[0].SkinID = 100101;
        SkinDataMgr::Instance().UpdateSkinData(*n);
    };
    // The order counts. The first row's head message also brings frame 2002 and the icon list
    // entry, so the two rows after it have empty fills and only check.
    const std::vector<Row> rows = {
        {"owned head and the one in use", [] { Heads().UpdatePlayerHeadInfo(*HeadInfo({{1004, 1}}, {{2002}}, {}, 1004, 1, 2002)); },
         [] { return Heads().GetCurUseHeadParamByType(HeadUIType::Head_IconPage) != nullptr; }},
        {"owned frame", [] {}, [] { return Heads().GetHeadFrameItem(2002) && Heads().GetHeadFrameItem(2002)->IsActive(); }},
        {"the sex's icon list", [] {},
         [] {
             // Searches for the item of head 1004 with sex 1, whatever the current role's sex is,
             // so the second role is asked about the first role's item.
             const auto& list = Heads().GetPlayerIconList();
             return std::find(list.begin(), list.end(), Heads().GetHeadItemParam(1004, 1)) != list.end();
         }},
        {"worn title",
         [] {
             // Title 101 is sent as both unlocked and worn. The check reads its item without a
             // null test, so the title has to exist before the logout and again after the second
             // login.
             auto n = std::make_unique<net::CSTitleDataNotify>();
             n->WearTitleID = 101;
             n->TitleListLen = 1;
             n->TitleList[0].TitleID = 101;
             n->TitleList[0].IsUnlock = 1;
             Heads().UpdataPlayerTitleInfo(n.get());
         },
         [] { return Heads().GetWearTitleID() != 0 || Heads().GetTitleItem(101)->IsActive(); }},
        {"seen heads",
         [] {
             // Saved as well as added, so the check also covers a seen list that the next login
             // might read back from storage.
             HeadSaveDataMgr::Instance().Add(1004);
             HeadSaveDataMgr::Instance().Save();
         },
         [] { return HeadSaveDataMgr::Instance().IsClicked(1004); }},
        {"customer-service offer and its record",
         [] {
             // Two separate messages are needed: the first carries the offer, the second the
             // record that one already exists on the server.
             auto pkg = std::make_unique<net::CSPkg>();
             pkg->create(net::netMacros::CS_CMD_NOTIFY_VIP_SERVICE_CFG);
             pkg->Body->NotifyVipServiceCfg()->QQ = 4242;
             ServiceDataMgr::Instance().HandleNotifyVipServicecfg(CSMsgResult::NoError, pkg.get());
             auto data = std::make_unique<net::CSPkg>();
             data->create(net::netMacros::CS_CMD_NOTIFY_VIP_SERVICE_DATA);
             data->Body->NotifyVipServiceData()->RecordTime = 1700000000;
             ServiceDataMgr::Instance().HandleVipServiceData(CSMsgResult::NoError, data.get());
         },
         [] { return ServiceDataMgr::Instance().NotifyVipCfg().QQ != 0 || ServiceDataMgr::Instance().IsServerHaveRecorded != 0; }},
        {"owned and in-use emoji",
         [&centre] {
             // The emoji belong to the player object of the local centre, not to the fixture's
             // player, which is why this row captures the centre.
             auto owned = std::make_unique<net::CSNotifyEmojiData>();
             owned->Total = 1;
             owned->EmojiCnt = 1;
             owned->EmojiList[0] = 3;
             centre.CurPlayerData()->UpdateEmojiData(*owned);
             auto used = std::make_unique<net::CSNotifyUsingEmojiData>();
             used->UsingEmojiCnt = 1;
             used->UsingEmojiList[0] = 3;
             centre.CurPlayerData()->EmojiDataMgr().UpdateUsingData(*used, 3);
         },
         [&centre] {
             // The centre may have no player after the clean; a null role counts as holding
             // nothing instead of being dereferenced.
             const PlayerData* role = centre.CurPlayerData();
             return role && (role->EmojiDataMgr().HasEmoji(3) || role->EmojiDataMgr().IsEquipEmoji(3));
         }},
        {"skins", [&] { skins(100101); }, [] { return SkinDataMgr::Instance().GetHaveOwner(1001, 100101) || SkinDataMgr::Instance().IsWearing(1001, 100101); }},
        {"worn fashion and the last activation",
         [] {
             auto f = std::make_unique<net::CSFashionData>();
             f->FashionCount = 1;
             f->FashionList[0].FashionID = 9002;
             f->FashionList[0].IsWear = 1;
             // The fashion list goes in through the manager's update, while the last activation
             // and the page flag are plain fields set directly. The logout has to clear all three.
             StyleDataMgr::Instance().UpdateFashionData(f.get());
             StyleDataMgr::Instance().LastActiveFashionID = 9002;
             StyleDataMgr::Instance().IsInStyleFashionPage = true;
         },
         [] {
             const StyleDataMgr& s = StyleDataMgr::Instance();
             return StyleDataMgr::Instance().FashionData().GetFashionInfoByID(9002) != nullptr || s.LastActiveFashionID != 0 || s.IsInStyleFashionPage;
         }},
    };
    // All fills run before the first check, so a fill that wiped another row's data would show up
    // here, before the logout is blamed.
    for (const Row& r : rows) r.fill();
    for (const Row& r : rows) EXPECT_TRUE(r.holds()) << r.what << " was not filled";
    centre.CleanClientData();
    // Asked before the next login, because OnLoginData builds the head items again and could hide
    // what the clean left behind.
    EXPECT_FALSE(Heads().HoldsRoleData());
    for (IDataCenterModule* module : centre.Modules()) EXPECT_FALSE(module->HoldsRoleData());
    // The next role logs in: its items are built afresh and its seen list is its own.
    Player().roleid = 4343;
    // The other sex as well: the first role's head 1004 with sex 1 must not appear in this role's
    // icon list.
    Player().BodyType = 0;
    Heads().OnLoginData();
    // EXPECT keeps the loop going, so one run names every kind of data that survived.
    for (const Row& r : rows) EXPECT_FALSE(r.holds()) << r.what << " survived the logout";
}

}  // namespace
}  // namespace KyvGame::ProfileTest
