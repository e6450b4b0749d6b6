// The real-money road without servers: the charge check's choice between vouchers and an order, the
// order service's answers, the platform's purchase call and the charge-success reports.
#include "features/shop/ChargeMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/services/CoreHooks.h"
#include "core/services/DPlatform.h"
#include "core/text/LocalizationManager.h"
#include "engine/Application.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopModules.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopTestFakes.h"
#include "features/shop/ShopTestUtil.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterRegistry.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/platforminfo/PlatformConfigMgr.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;

constexpr uint32_t kVoucherItem = 4201;  // the sample voucher, face value 10
// Both ids are known to the shop only because Catalogue delivers them; 999 further down is an id
// it does not deliver.
constexpr uint32_t kPack = 301;
constexpr uint32_t kMonthCard = 302;

// Stands in for a PC so that OnCreateOrder takes its simulated route; registered by the one test
// that needs it.
struct PcPlatform final : WukGame::PlatformImp {
    bool IsPcPlatform() override { return true; }
    bool IsPcOrEditorPlatform() override { return true; }
    bool IsAndroidPlatform() override { return false; }
};

// Expected tips are built from the same text configuration as the shown ones, so the tests do not
// depend on the wording.
std::string Tip(int32_t id) { return TextConfigMgr::Instance().GetText(id); }
template <class A>
std::string Tip(int32_t id, const A& arg) {
    return TextConfigMgr::Instance().GetText(id, arg);
}

// Puts recorders where the manager reaches outward: payments and reports end in lib, requests in
// http, tips in tips and the goods ids of charge events in charged. The tests feed answers and
// pushes in and read these members.
class ChargeMgrTest : public ShopFixture {
protected:
    void SetUp() override {
        // Before anything asks for the game client: its one connection is then the recorder.
        sends = sent.Install();
        ShopFixture::SetUp();
        StartShop();
        // Registers the push handler, without which the packets of ChargeSucc would not reach the
        // manager.
        ChargeMgr::Instance().Init();
        lib = RecordingWukLib::Install();
        http = RecordingHttp::Install();
        const std::string info =
            R"({"EncKey":"k","Platform":[{"Name":"cn","CreateOrderPath":"https://order.test/create","PayPath":"https://order.test/pay"}]})";
        // The reader hands over the text above whatever name it is asked for; "cn" matches the
        // entry's Name. The lambda holds its own copy of the text, as info is local to this
        // method.
        PlatformConfigMgr::Instance().Reload([info](std::string_view) { return std::optional<std::string>(info); }, "cn");
        CoreHooks::ShowTipMsg = [this](const std::string& text) { tips.push_back(text); };
        GameEvent::AddListener(IShopLogicEvent_Event::OnChargeSucc(),
                               EventListener::Callable(this, [this](const std::shared_ptr<net::CSNotifyChargeSucc>& n) {
                                   charged.push_back(n ? n->GoodID : 0);
                                   // Notes how many reports had gone out when the event came,
                                   // which lets a test prove that the reports precede it.
                                   dealsAtCharge = lib->deals.size();
                               }));
        // Comes last because the goods list is delivered as a packet and needs its handler in
        // place.
        Catalogue();
    }
    void TearDown() override {
        WukGame::DWukLib::Unregist();
        WukGame::DHttpRequest::Unregist();
        WukGame::DPlatform::Unregist();
        LocalizationManager::Instance().NeedTranslate(false);
        // Assigning a fresh object drops the order and pay addresses loaded by SetUp.
        PlatformConfigMgr::Instance() = PlatformConfigMgr();
        // Removed only if it was really installed.
        if (sends) sent.Uninstall();
        ShopFixture::TearDown();
    }

    // A pack priced 25 with a product id per store package, and a month card.
    static void Catalogue() {
        auto pkg = Pkg(netMacros::CS_CMD_QUERY_GOODS_INFO_RES);
        net::CSQueryGoodsInfoRes& res = *pkg->Body->QueryGoodsInfoRes();
        res.IsAll = 1;
        res.GoodsCount = 2;
        net::CSGoodsInfoEntry& pack = res.GoodsList[0];
        pack.GoodsID = kPack;
        pack.Name = "pack 301";
        pack.Price = 25;
        pack.GoodType = 1;
        // Each product id carries its own index, so the id that reaches Pay tells which entry was
        // chosen.
        for (size_t i = 0; i < pack.PlatformID.size(); ++i) pack.PlatformID[i] = "store." + std::to_string(i);
        net::CSGoodsInfoEntry& card = res.GoodsList[1];
        card.GoodsID = kMonthCard;
        card.Name = "month card";
        card.Price = 30;
        // The value that ChargeMgr compares with kGoodMonthCard to send the subscription report.
        card.GoodType = 3;
        Deliver(*pkg);
    }
    // Enters at the order answer with a good transport result. StartCharge is left out, so any
    // request recorded afterwards comes from the simulated payment.
    void Answer(const std::string& body) { ChargeMgr::Instance().OnCreateOrder(0, body); }
    static std::string Order(const std::string& extra = {}) {
        // The extra text is placed before the closing brace and so has to begin with a comma, as
        // in ,"newItemID":"...".
        return R"({"ret":0,"OrderID":"A77","goodid":301)" + extra + "}";
    }
    static void ChargeCheckAnswer(uint32_t goodId, uint32_t sdkGoodId) {
        auto pkg = Pkg(netMacros::CS_CMD_CHARGE_CHECK_RES);
        pkg->Body->ChargeCheckRes()->GoodId = goodId;
        pkg->Body->ChargeCheckRes()->SDKGoodId = sdkGoodId;
        // Calls the handler directly rather than delivering the packet.
        ShopNetMgr::Instance().ChargeCheckRes(CSMsgResult::NoError, pkg.get());
    }
    static void ChargeSucc(uint32_t goodId, uint64_t orderNo, int32_t ret = 0) {
        auto pkg = Pkg(netMacros::CS_CMD_NOTIFY_CHARGE_SUCC);
        net::CSNotifyChargeSucc& n = *pkg->Body->NotifyChargeSucc();
        n.Result.Ret = ret;
        n.GoodID = goodId;
        n.OrderNo = orderNo;
        // The push and the catalogue differ on purpose-relevant fields: the name here is "pack"
        // against "month card", and the money is 25 against a price of 30. A report thus shows
        // which source each field was taken from.
        n.GoodName = "pack";
        n.Money = 25;
        n.CurrencyType = "CNY";
        n.PayType = 2;
        // Goes through the registered handler, so a missing or doubled registration shows in
        // charged.
        Deliver(*pkg);
    }

    SentPackets sent;
    // Tells whether the recorder became the client's connection; without it, counts of sent
    // packets mean nothing.
    bool sends = false;
    RecordingWukLib* lib = nullptr;
    RecordingHttp* http = nullptr;
    std::vector<std::string> tips;
    std::vector<uint32_t> charged;
    size_t dealsAtCharge = 0;
};

TEST_F(ChargeMgrTest, TheOrderRequestCarriesItsQueryInOrder) {
    // The id comes back as pid=3 at the end of the query.
    lib->packageId = 3;
    ChargeMgr::Instance().StartCharge(kPack, 9301);
    ASSERT_EQ(http->calls.size(), 1u);
    // The whole address is compared, so the order of the parameters counts as well. Nobody is
    // signed in, hence uin and platformid of 0 and an empty channel, which still keeps its key.
    EXPECT_EQ(http->calls[0].url,
              "https://order.test/create?statistics_name=stats&uin=0&goodid=301&sdk_goodid=9301&platformid=0&worldid=0&channel=&"
              "device_id=device-1&real_channel=real&pid=3&roleid=4242");
    // Without an order address nothing is asked.
    PlatformConfigMgr::Instance().Reload([](std::string_view) { return std::optional<std::string>(R"({"Platform":[{"Name":"cn"}]})"); }, "cn");
    // The entry reloaded above has no CreateOrderPath, so the call ends with a log line and the
    // request count stays at 1.
    ChargeMgr::Instance().StartCharge(kPack, 9301);
    EXPECT_EQ(http->calls.size(), 1u);
    EXPECT_EQ(LogCount("platform create order url is null"), 1);
}

TEST_F(ChargeMgrTest, EachFailingOrderAnswerEndsThePurchaseWithItsOwnLineOrTip) {
    struct Case {
        const char* name;
        int32_t result;
        std::optional<std::string> body;
        const char* log;  // a line the answer logs, or none
        std::optional<std::string> tip;
    };
    // The rows follow the order of the checks in OnCreateOrder: each body passes the checks before
    // its own and fails at that one. "ret 3" for instance is well formed and stops only at the
    // return code.
    const std::vector<Case> cases = {
        {"transport failure", 1, std::nullopt, nullptr, Tip(ShopText::kCreateOrderNetError, std::string("NetworkError"))},
        {"not JSON", 0, std::string("<html>"), "parse json failed: <html>", Tip(ShopText::kParseCreateOrderJsonError)},
        {"ret held as text", 0, std::string(R"({"ret":"0","OrderID":"A77","goodid":301})"), "parse json failed: ",
         Tip(ShopText::kParseCreateOrderJsonError)},
        {"no ret", 0, std::string(R"({"OrderID":"A77","goodid":301})"), "parse json failed no ret key", std::nullopt},
        {"ret 3", 0, std::string(R"({"ret":3,"OrderID":"A77","goodid":301})"), nullptr, Tip(ShopText::kCreateOrderRetError, 3)},
        {"no OrderID", 0, std::string(R"({"ret":0,"goodid":301})"), "parse json failed no OrderID key", std::nullopt},
        {"empty OrderID", 0, std::string(R"({"ret":0,"OrderID":"","goodid":301})"), nullptr, Tip(ShopText::kCreateOrderEmpty, 0)},
        {"unknown goods", 0, std::string(R"({"ret":0,"OrderID":"A77","goodid":999})"), nullptr, Tip(ShopText::kGetGoodsInfoFailed, 999)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by the rows; emptied here, it holds just what this row's answer
        // shows.
        tips.clear();
        // The log keeps growing over the rows, so the difference is what counts: the line "parse
        // json failed: " of the second row would match the third row's text too.
        const int before = c.log ? LogCount(c.log) : 0;
        ChargeMgr::Instance().OnCreateOrder(c.result, c.body);
        if (c.log) {
            EXPECT_EQ(LogCount(c.log), before + 1);
        }
        if (c.tip) {
            // Comparing the whole list also rules out a second tip.
            EXPECT_EQ(tips, std::vector<std::string>{*c.tip});
        } else {
            EXPECT_TRUE(tips.empty());
        }
        // No failing answer may get as far as a payment, neither through the SDK nor through the
        // pay service.
        EXPECT_TRUE(lib->pays.empty());
        EXPECT_TRUE(http->calls.empty());
    }
}

TEST_F(ChargeMgrTest, AGoodOrderPaysOnThePlatformOnPcBySimulationOrOnAnExternalPage) {
    // A build with the platform SDK pays through the platform.
    Answer(Order());
    // ASSERT rather than EXPECT, because the next line takes the first element.
    ASSERT_EQ(lib->pays.size(), 1u);
    const RecordingWukLib::PayCall& pay = lib->pays[0];
    EXPECT_EQ(pay.itemID, "301");
    EXPECT_EQ(pay.platformID, "store.0");
    EXPECT_EQ(pay.itemName, "pack 301");
    EXPECT_EQ(pay.callbackUrl, "https://order.test/pay");
    EXPECT_EQ(pay.num, 1);
    EXPECT_FLOAT_EQ(pay.money, 25.0f);
    // Text translation is off, so the ext is the bare order id.
    EXPECT_EQ(pay.ext, "A77");

    // Without the SDK nothing happens.
    lib->sdk = false;
    Answer(Order());
    // The count still stands at the one payment made before the SDK was switched off.
    EXPECT_EQ(lib->pays.size(), 1u);
    EXPECT_TRUE(http->calls.empty());

    // A purchase page opens in the browser, escaped, and nothing else happens; only a web address opens.
    const size_t opened = Engine::Application::openedUrls().size();
    // The SDK is still switched off, which shows that the page does not depend on it. The list of
    // opened addresses is process-wide, so it is compared with its earlier size.
    Answer(Order(R"(,"newItemID":"https://store.test/buy")"));
    ASSERT_EQ(Engine::Application::openedUrls().size(), opened + 1);
    EXPECT_EQ(Engine::Application::openedUrls().back(), "https://store.test/buy?productid=301&app_order_id=A77&appid=1000");
    // The raw string needs its own delimiter x, because the address ends in a bracket followed by
    // a quote, which would close a plain raw string.
    Answer(Order(R"x(,"newItemID":"javascript:alert(1)")x"));
    EXPECT_EQ(Engine::Application::openedUrls().size(), opened + 1);
    EXPECT_EQ(LogCount("not a web address"), 1);

    // On PC the pay service is told of a simulated payment.
    WukGame::DPlatform::RegistImp(std::make_unique<PcPlatform>());
    Answer(Order());
    // The first request of this test: neither the SDK payment nor the purchase page made one.
    ASSERT_EQ(http->calls.size(), 1u);
    const std::string& url = http->calls[0].url;
    // The payment id is newly generated for each call, so the address is checked in two pieces
    // around it; rfind with position 0 tests for a prefix.
    EXPECT_EQ(url.rfind("https://order.test/pay?order_id=", 0), 0u) << url;
    EXPECT_NE(url.find("&app_order_id=A77&amount=25"), std::string::npos) << url;
    EXPECT_EQ(lib->pays.size(), 1u);
}

TEST_F(ChargeMgrTest, TheStoreProductComesFromThePackageIdAndAPackagePastTheFiveStoresIsRefused) {
    struct Case {
        int32_t packageId;
        const char* product;  // none: refused
    };
    // The rows sit on the edges: -1 is treated as 0, 4 is the last of five stores, 5 the first id
    // refused and 7 one further out.
    for (const Case& c : {Case{-1, "store.0"}, Case{0, "store.0"}, Case{4, "store.4"}, Case{5, nullptr}, Case{7, nullptr}}) {
        SCOPED_TRACE(c.packageId);
        // Both lists are emptied in each round, so the size of 1 below refers to this package id
        // alone.
        lib->pays.clear();
        tips.clear();
        lib->packageId = c.packageId;
        Answer(Order());
        if (c.product) {
            ASSERT_EQ(lib->pays.size(), 1u);
            EXPECT_EQ(lib->pays[0].platformID, c.product);
            EXPECT_TRUE(tips.empty());
        } else {
            EXPECT_TRUE(lib->pays.empty());
            EXPECT_EQ(tips, std::vector<std::string>{Tip(ShopText::kGetGoodsInfoFailed, kPack)});
        }
    }
    // One line each for ids 5 and 7.
    EXPECT_EQ(LogCount("has no store product for goods 301"), 2);
}

TEST_F(ChargeMgrTest, WithTranslatedTextsTheExtIsTheStoreProductAndTheOrderAsJson) {
    // A process-wide switch, which TearDown turns off again.
    LocalizationManager::Instance().NeedTranslate(true);
    lib->packageId = 2;
    Answer(Order());
    ASSERT_EQ(lib->pays.size(), 1u);
    // The comparison is of text, so it also holds the order of the two keys.
    EXPECT_EQ(lib->pays[0].ext, R"({"PlatformID":"store.2","OrderID":"A77"})");
}

TEST_F(ChargeMgrTest, AStoreProductThatIsNotUtf8StillPaysWithItsBytesReplaced) {
    // The server's text reaches the JSON of the translated ext: it must not throw inside the answer.
    auto pkg = Pkg(netMacros::CS_CMD_QUERY_GOODS_INFO_RES);
    net::CSQueryGoodsInfoRes& res = *pkg->Body->QueryGoodsInfoRes();
    res.IsAll = 1;
    res.GoodsCount = 1;
    res.GoodsList[0].GoodsID = kPack;
    res.GoodsList[0].Name = "pack 301";
    res.GoodsList[0].Price = 25;
    // The length of 7 is the five letters of "store" and two bytes, FF and FE, that cannot occur
    // in UTF-8.
    res.GoodsList[0].PlatformID[0] = std::string("store\xff\xfe", 7);
    Deliver(*pkg);
    LocalizationManager::Instance().NeedTranslate(true);
    // Without the replacing error handler, dump throws on such bytes.
    ASSERT_NO_THROW(Answer(Order()));
    ASSERT_EQ(lib->pays.size(), 1u);
    // Each bad byte becomes one replacement character, U+FFFD, written EF BF BD in UTF-8; two bad
    // bytes give two of them.
    EXPECT_EQ(lib->pays[0].ext, "{\"PlatformID\":\"store\xEF\xBF\xBD\xEF\xBF\xBD\",\"OrderID\":\"A77\"}");
}

TEST_F(ChargeMgrTest, VouchersPayWhenTheyCoverThePriceCountedUpwardsElseAnOrderIsMade) {
    // Required first, since a count of 0 voucher requests below would also come from a recorder
    // that was not connected.
    ASSERT_TRUE(sends) << "the game client sends through the recorder";
    // Two vouchers of 10 do not cover 25: the order is asked for.
    GiveItem(kVoucherItem, 2);
    ChargeCheckAnswer(kPack, 9301);
    // 2 x 10 = 20 falls short of 25, so no voucher is spent, not even in part.
    EXPECT_EQ(sent.Count(netMacros::CS_CMD_USE_VOUCHER_REQ), 0u);
    ASSERT_EQ(http->calls.size(), 1u);
    // Both ids of the check answer have to travel on into the order request.
    EXPECT_NE(http->calls[0].url.find("goodid=301&sdk_goodid=9301"), std::string::npos);

    // Three do: 25 / 10 = 2.5 counts as 3, and no order is made.
    GiveItem(kVoucherItem, 1);
    // The extra voucher joins the two already held, making 3 x 10 = 30 against the same price.
    ChargeCheckAnswer(kPack, 9301);
    const auto uses = sent.Of(netMacros::CS_CMD_USE_VOUCHER_REQ);
    ASSERT_EQ(uses.size(), 1u);
    const net::CSUseVoucherReq& use = *uses[0]->Body->UseVoucherReq();
    EXPECT_EQ(use.GoodID, kPack);
    EXPECT_EQ(use.SDKGoodID, 9301u);
    EXPECT_EQ(use.VoucherID, kVoucherItem);
    EXPECT_EQ(use.VoucherCnt, 3u);
    // The one request is still that of the first half.
    EXPECT_EQ(http->calls.size(), 1u);
}

TEST_F(ChargeMgrTest, AFirstMonthCardChargeReportsFirstPayThenTheChargeThenTheSubscriptionBeforeTheEvent) {
    // No charge records have been delivered in this test, so the goods count as not yet bought and
    // the first-pay report is due.
    ChargeSucc(kMonthCard, 880011);
    ASSERT_EQ(lib->deals.size(), 3u);
    // GoodID, Price and OrderID are sent as text, Money and PayType as numbers. Price is the
    // catalogue's 30, while Money is the 25 of the push.
    const std::string charge = R"({"GoodID":"302","Price":"30","OrderID":"880011","GoodName":"pack","Money":25,"Currency":"CNY","PayType":2})";
    EXPECT_EQ(lib->deals[0], (std::pair<int32_t, std::string>{27, charge}));
    EXPECT_EQ(lib->deals[1], (std::pair<int32_t, std::string>{18, charge}));
    EXPECT_EQ(lib->deals[2], (std::pair<int32_t, std::string>{26, ""}));
    EXPECT_EQ(charged, std::vector<uint32_t>{kMonthCard});
    // All three reports had gone out by the time the listener ran.
    EXPECT_EQ(dealsAtCharge, 3u);
    EXPECT_TRUE(ShopDataMgr::Instance().m_chargeReturn);
}

TEST_F(ChargeMgrTest, AChargeAlreadyRecordedOrWithoutAnOrderNumberReportsLessAndARefusalRaisesNothing) {
    // The charge records came first: no first-pay report; no order number: no charge report.
    auto records = Pkg(netMacros::CS_CMD_CHARGE_DATA_RES);
    records->Body->ChargeDataRes()->DataNum = 1;
    // The record names the pack alone; the month card stays without one.
    records->Body->ChargeDataRes()->ChargeData[0].GoodID = static_cast<int32_t>(kPack);
    records->Body->ChargeDataRes()->ChargeData[0].BuyNum = 1;
    Deliver(*records);
    lib->deals.clear();  // the charge records report the total charged
    // Each of the three reports is ruled out for its own reason: the goods have a record, the
    // order number is 0 and the type is not a month card.
    ChargeSucc(kPack, 0);
    EXPECT_TRUE(lib->deals.empty());
    EXPECT_EQ(charged, std::vector<uint32_t>{kPack});

    // Without the SDK nothing is reported, yet the event comes.
    lib->sdk = false;
    // A month card with an order number and no record would bring all three reports if the SDK
    // were there.
    ChargeSucc(kMonthCard, 5);
    EXPECT_TRUE(lib->deals.empty());
    EXPECT_EQ(charged.size(), 2u);

    // A refused charge shows the text of its result and raises no event.
    lib->sdk = true;
    // With the SDK back on, the missing reports can only be due to the refusal; the event count
    // stays at the 2 reached before.
    ChargeSucc(kMonthCard, 5, 20030003);
    EXPECT_EQ(tips, std::vector<std::string>{Tip(20030003)});
    EXPECT_EQ(charged.size(), 2u);
    EXPECT_TRUE(lib->deals.empty());
}

// The data centre owns the one payment manager; the start-up step initialises that one, and it alone
// completes a purchase.
TEST_F(ChargeMgrTest, TheStartUpStepInitialisesTheDataCentresOwnManager) {
    ChargeMgr& mgr = DataCenterSys::Instance().ChargeMgr<ChargeMgr>();
    EXPECT_EQ(&ChargeMgr::Instance(), &mgr);
    DataCenterRegistry registry;
    ShopModules::Register(registry);
    const DataCenterRegistry::Step* step = registry.InitStep("ChargeMgr");
    // The step is called through this pointer next, so the test must stop here if it is not
    // registered.
    ASSERT_NE(step, nullptr);
    (*step)();
    (*step)();
    // Init has now run three times, once in SetUp and twice through the step, and the data centre
    // still holds the same object.
    EXPECT_EQ(&DataCenterSys::Instance().ChargeMgr<ChargeMgr>(), &mgr);
    // A second registration would put 301 into charged twice.
    ChargeSucc(kPack, 91);
    EXPECT_EQ(charged, (std::vector<uint32_t>{kPack})) << "one handler for the push, however often the step ran";
}

}  // namespace
}  // namespace KyvGame::ShopTest
