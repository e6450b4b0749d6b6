// The bag's and the quick buy's requests at the stand-in game server, over the sample tables, and the
// level the experience a use grants fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <tuple>
#include <vector>

#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/ItemBooty.h"
#include "protocol/schema/Role.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/HeroModel.h"
#include "testing/gameserver/WireClient.h"

namespace StandIn {
namespace {

using net::netMacros;

// Both the server's options and the wire client below are built with this key; the two ends have
// to agree on it.
constexpr const char* kItemServerKey = "item-handlers-test-key";
constexpr uint32_t kCarlUin = 10091;

// gtest builds a new fixture for each test, so a test starts with its own server, a role set up
// anew and a client already logged in. The tests send real requests through the client and then
// compare the answer with the server's model.
struct ItemServer : ::testing::Test {
    void SetUp() override {
        GameServerStandIn::Role role;
        role.roleId = 778;
        role.name = "Carl";
        role.createTime = 1600000000;
        server.SetRole(kCarlUin, role);
        // The bag is emptied and the wallet set to fixed amounts so that the tests can state exact
        // totals afterwards. This runs before the login, so the role the client enters already has
        // these goods.
        ASSERT_TRUE(server.UpdatePlayer(kCarlUin, [](PlayerModel& p) {
            p.bag.clear();
            p.gold = 10;
            p.diamond = 50;
            // A use request names its stack by this id as well as by the item id, and the handler
            // refuses a pair that doesn't match, so the ids are kept for the tests.
            boxGid = p.AddItem(2001, 3, 1);
            choiceGid = p.AddItem(2003, 4, 1);
            potionGid = p.AddItem(1001, 2, 1);
        }));
        ASSERT_TRUE(client.LogIn(kCarlUin));
        // Takes what the login left waiting, so that its pushes don't mix with those of a test's
        // first request.
        client.Drain();
    }
    // The answer of the request; the pushes before it are dropped.
    std::optional<WireClient::Package> Ask(uint16_t cmd, const BodyFill& fill) {
        client.Send(cmd, fill);
        // Packages that arrive ahead of the answer gather in Skipped. Clearing it keeps one
        // request's pushes from being found after the next one.
        std::optional<WireClient::Package> answer = client.NextOf(HandlerRegistry::AnswerOf(cmd));
        client.Skipped().clear();
        return answer;
    }
    // Params are pairs of reward item id and number of boxes, as in {2002, 1, 1001, 2}. Left
    // empty, ParamCnt is 0 and an ordinary box is rolled instead of chosen from. The list must fit
    // the message's Param array.
    std::optional<WireClient::Package> Use(uint32_t gid, uint32_t num, uint32_t itemId, std::vector<int32_t> params = {}) {
        return Ask(netMacros::CS_CMD_ITEM_USE_REQ, [&](net::CSPkgBody& b) {
            net::CSItemUseReq& r = *b.ItemUseReq();
            r.ItemGID = gid;
            r.ItemNum = num;
            r.ItemID = itemId;
            r.ParamCnt = static_cast<uint32_t>(params.size());
            for (size_t i = 0; i < params.size(); ++i) r.Param[i] = params[i];
        });
    }
    // Flattens the awards to (type, id, count) in list order, so comparing with an expected vector
    // checks the order of the grants too.
    static std::vector<std::tuple<int32_t, int32_t, int32_t>> Awards(const net::CSBootyAwardList& list) {
        std::vector<std::tuple<int32_t, int32_t, int32_t>> out;
        for (int32_t i = 0; i < list.AwardItemCnt; ++i) {
            const auto& a = list.AwardItem[static_cast<size_t>(i)];
            out.emplace_back(a.AwardItemType, a.AwardItemID, a.AwardItemCnt);
        }
        return out;
    }
    // Reads the server's own model and not what the client was told. It needs the role that SetUp
    // stores.
    const PlayerModel& Carl() { return *server.PlayerOf(kCarlUin); }

    // Must stay declared above the client, which is built on it: members are constructed in this
    // order and destroyed in reverse. Without answerRoles the account login would neither bind the
    // account nor look up its role.
    GameServerStandIn server{[] {
        GameServerStandIn::Options o;
        o.encKey = kItemServerKey;
        o.answerRoles = true;
        return o;
    }()};
    WireClient client{server, kItemServerKey};
    // Static so that the lambda in SetUp can assign them without a capture; each SetUp sets them
    // again.
    static inline uint32_t boxGid = 0;
    static inline uint32_t choiceGid = 0;
    static inline uint32_t potionGid = 0;
};

TEST_F(ItemServer, UsesGrantWhatTheTablesSayAndRefusalsChangeNothing) {
    struct Case {
        const char* what;
        uint32_t gid;
        uint32_t num;
        uint32_t itemId;
        std::vector<int32_t> params;
        int32_t ret;
        std::vector<std::tuple<int32_t, int32_t, int32_t>> awards;
    };
    // The cases share one player and run in order, so a row depends on those before it. Two of
    // three boxes go first, which leaves one and makes the second row short. Both rolls add up in
    // one entry per reward: 2 x 200 gold, 2 x 2 potions. For the choice box, picks of 1 + 1 don't
    // match 3 boxes and are refused, while 1 + 2 do and give 5 of 2002 once and 3 of 1001 twice.
    const std::vector<Case> cases = {
        {"two boxes give their booty twice", boxGid, 2, 2001, {}, 0, {{2, 0, 400}, {1, 1001, 4}}},
        {"more boxes than owned", boxGid, 2, 2001, {}, kItemShort, {}},
        {"a stack of another item", boxGid, 1, 1001, {}, kItemShort, {}},
        {"a choice box without a choice", choiceGid, 1, 2003, {}, kNotSupported, {}},
        {"a choice the booty lacks", choiceGid, 1, 2003, {9999, 1}, kNotSupported, {}},
        {"picks that are not the boxes used", choiceGid, 3, 2003, {2002, 1, 1001, 1}, kNotSupported, {}},
        {"custom picks over two rewards", choiceGid, 3, 2003, {2002, 1, 1001, 2}, 0, {{1, 2002, 5}, {1, 1001, 6}}},
        {"the potion's experience", potionGid, 2, 1001, {}, 0, {{4, 0, 200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t gold = Carl().gold;
        const size_t stacks = Carl().bag.size();
        std::optional<WireClient::Package> answer = Use(c.gid, c.num, c.itemId, c.params);
        ASSERT_TRUE(answer);
        const net::CSItemUseRes& res = *answer->body->ItemUseRes();
        EXPECT_EQ(res.Result.Ret, c.ret);
        EXPECT_EQ(Awards(res.BootyAwardList), c.awards);
        // A refused use returns before anything is taken or granted, so neither the gold nor the
        // number of stacks may move.
        if (c.ret != 0) {
            EXPECT_EQ(Carl().gold, gold);
            EXPECT_EQ(Carl().bag.size(), stacks);
        }
    }
    // One box is left of 3 after using 2, and one choice box of 4 after using 3.
    EXPECT_EQ(Carl().CountOf(2001), 1u);
    EXPECT_EQ(Carl().CountOf(2003), 1u);
    // 2 owned, 4 from the boxes, 6 chosen, 2 drunk.
    EXPECT_EQ(Carl().CountOf(1001), 4u + 6u);
    // 10 owned and 400 from the boxes; the 200 experience drunk fill level 1, whose rise brings 300.
    EXPECT_EQ(Carl().gold, 410u + 300u);
    EXPECT_EQ(Carl().level, 2u);
    EXPECT_TRUE(server.Errors().empty());
}

TEST_F(ItemServer, APurchaseChargesItsPriceTimesTheCountAndAShortWalletIsRefused) {
    auto buy = [&](int32_t shopId, int32_t count) {
        return Ask(netMacros::CS_CMD_BUY_ITEM_REQ, [&](net::CSPkgBody& b) {
            b.BuyItemReq()->ShopID = shopId;
            b.BuyItemReq()->ShopCnt = count;
            b.BuyItemReq()->IsQuickBuy = 1;
        });
    };
    // The offer costs 20 diamonds apiece: two take 40 of the 50 and leave 10.
    std::optional<WireClient::Package> answer = buy(9001, 2);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body->BuyItemRes()->Result.Ret, 0);
    EXPECT_EQ(Awards(answer->body->BuyItemRes()->BootyList), (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{1, 3901, 2}}));
    EXPECT_EQ(Carl().diamond, 10u);
    EXPECT_EQ(Carl().CountOf(3901), 2u);
    // One more at 20 is beyond the 10 left. A count of 100 is over the limit of 99, which is
    // checked before the price, so it's answered as not supported although the wallet is short as
    // well.
    for (auto [shopId, count, ret] : {std::tuple{9001, 1, kCurrencyShort}, {9001, 100, kNotSupported}, {9002, 1, kNotSupported}}) {
        answer = buy(shopId, count);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->body->BuyItemRes()->Result.Ret, ret);
    }
    EXPECT_EQ(Carl().diamond, 10u);
    EXPECT_EQ(Carl().CountOf(3901), 2u);
}

TEST_F(ItemServer, TheBootyTableIsAnsweredForTheRolesLevelAndNothingComposesWithoutFragments) {
    std::optional<WireClient::Package> answer =
        Ask(netMacros::CS_CMD_GET_BOOTY_CFG_REQ, [](net::CSPkgBody& b) { b.GetBootyCfgReq()->BootyID = 6002; });
    ASSERT_TRUE(answer);
    const net::CSGetBootyCfgRes& res = *answer->body->GetBootyCfgRes();
    // Asserted, not just expected, because the entries are indexed next. They come in table order,
    // which the row lookup keeps.
    ASSERT_EQ(res.BootyCfgCnt, 3u);
    EXPECT_EQ(res.BootyConfigList[1].ItemID, 2002);
    EXPECT_EQ(res.BootyConfigList[2].ItemCnt, 50);
    // The same rows as the awards a reward box lists.
    answer = Ask(netMacros::CS_CMD_QUERY_BOOTY_CONFIG_REQ, [](net::CSPkgBody& b) { b.QueryBootyConfigReq()->BootyID = 6002; });
    ASSERT_TRUE(answer);
    const net::CSQueryBootyConfigRes& awards = *answer->body->QueryBootyConfigRes();
    EXPECT_EQ(awards.BootyID, 6002u);
    ASSERT_EQ(awards.BootyAwardList.AwardItemCnt, 3);
    EXPECT_EQ(awards.BootyAwardList.AwardItem[1].AwardItemID, 2002);
    EXPECT_EQ(awards.BootyAwardList.AwardItem[2].AwardItemType, 3);
    EXPECT_EQ(awards.BootyAwardList.AwardItem[2].AwardItemCnt, 50);
    // The bag holds just the boxes and potions from SetUp, so no fragment stack is ready and the
    // request is refused before anything is rolled.
    answer = Ask(netMacros::CS_CMD_ONE_KEY_COMPOSE_SUIPIAN_REQ, {});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body->OneKeyComposeSuipianRes()->Result.Ret, kItemShort);
}

TEST_F(ItemServer, ExperienceThatFillsTheLevelRaisesItAndTellsTheLevelsAwardFirst) {
    // Level 1 fills at 100: one potion. Level 2's award (booty 5002) is 300 gold and 10 diamonds.
    client.Send(netMacros::CS_CMD_ITEM_USE_REQ, [](net::CSPkgBody& b) {
        b.ItemUseReq()->ItemGID = potionGid;
        b.ItemUseReq()->ItemNum = 1;
        b.ItemUseReq()->ItemID = 1001;
    });
    ASSERT_TRUE(client.NextOf(netMacros::CS_CMD_ITEM_USE_RES));
    // This refers to the client's own list and isn't a copy. The request is sent by hand because
    // Ask would have cleared these pushes, and their order is what is tested.
    const std::vector<WireClient::Package>& before = client.Skipped();
    // Gives the position of the first package with this command, or the size of the list if there
    // is none. The ASSERT_LT checks below therefore prove that both were found before they are
    // used as indexes.
    const auto at = [&](uint16_t cmd) {
        return std::find_if(before.begin(), before.end(), [cmd](const WireClient::Package& p) { return p.cmd == cmd; }) - before.begin();
    };
    const auto award = at(netMacros::CS_CMD_BOOTY_NOTIFY_RES);
    const auto dirty = at(netMacros::CS_CMD_NOTIFY_ROLE_DATA_DIRTY);
    ASSERT_LT(award, static_cast<std::ptrdiff_t>(before.size()));
    ASSERT_LT(dirty, static_cast<std::ptrdiff_t>(before.size()));
    EXPECT_LT(award, dirty) << "the level-up award is kept for the level the base data brings";
    const net::CSBootyNotifyRes& notify = *before[static_cast<size_t>(award)].body->BootyNotifyRes();
    EXPECT_EQ(notify.GetBootyType, static_cast<uint32_t>(net::GetBootyType::GET_BOOTY_TYPE_LV_UP));
    EXPECT_EQ(Awards(notify.BootyList), (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{2, 0, 300}, {3, 0, 10}}));
    const net::CSRoleBaseData& base = before[static_cast<size_t>(dirty)].body->NotifyRoleDataDirty()->RoleData.BaseData;
    EXPECT_EQ(base.Level, 2u);
    // Experience counts within the level: the potion's 100 fills level 1 exactly and nothing
    // carries over.
    EXPECT_EQ(base.Exp, 0u);
    EXPECT_EQ(Carl().level, 2u);
    EXPECT_EQ(Carl().gold, 310u);
    // The list is emptied after the last check on it, since before, notify and base all point into
    // it.
    client.Skipped().clear();

    // 100 of level 2's 250: no level, no award.
    std::optional<WireClient::Package> answer = Use(potionGid, 1, 1001);
    ASSERT_TRUE(answer);
    for (const WireClient::Package& p : client.Drain()) EXPECT_NE(p.cmd, netMacros::CS_CMD_BOOTY_NOTIFY_RES);
    EXPECT_EQ(Carl().level, 2u);
    EXPECT_EQ(Carl().exp, 100u);
}

TEST_F(ItemServer, AUseWhoseHeroesTheRosterHasNoRoomForIsRefusedAsFull) {
    uint32_t heroBox = 0;
    ASSERT_TRUE(server.UpdatePlayer(kCarlUin, [&](PlayerModel& p) {
        heroBox = p.AddItem(2005, 2, 1);
        // Read returns a separate state, so a change reaches the player when Write stores it. With
        // the size equal to the heroes owned, a single further hero is one too many.
        HeroRoleState state = HeroRoleState::Read(p);
        state.bagSize = static_cast<int32_t>(p.heroes.size());
        state.Write(p);
    }));
    const size_t heroes = Carl().heroes.size();
    std::optional<WireClient::Package> answer = Use(heroBox, 1, 2005);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body->ItemUseRes()->HeroFull, 1);
    // The exact code is private to the handlers' source file, so the test asks just for a failure.
    EXPECT_NE(answer->body->ItemUseRes()->Result.Ret, 0);
    // The box is rolled before the roster is checked, but the refusal comes before the item is
    // taken and the heroes are granted.
    EXPECT_EQ(answer->body->ItemUseRes()->BootyAwardList.AwardItemCnt, 0);
    EXPECT_EQ(Carl().CountOf(2005), 2u) << "the box stays";
    EXPECT_EQ(Carl().heroes.size(), heroes);

    ASSERT_TRUE(server.UpdatePlayer(kCarlUin, [](PlayerModel& p) {
        HeroRoleState state = HeroRoleState::Read(p);
        // With n heroes and room for n + 1, a box that gives one hero just fits, because the use
        // is refused when the sum exceeds the size, not when it equals it.
        state.bagSize = static_cast<int32_t>(p.heroes.size()) + 1;
        state.Write(p);
    }));
    answer = Use(heroBox, 1, 2005);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body->ItemUseRes()->Result.Ret, 0);
    EXPECT_EQ(answer->body->ItemUseRes()->HeroFull, 0);
    EXPECT_EQ(Carl().heroes.size(), heroes + 1);
}

}  // namespace
}  // namespace StandIn
