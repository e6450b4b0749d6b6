/*
 * Drives FBActNetMgr through both of its inputs, the server's packets via Deliver and the
 * platform's JSON reports via OnFBShareAndThumbUpAction, and checks the beans, award lists, red
 * dot, outgoing packets and FBActUI rows that come of them. In these cases type 1 is the share, 2
 * the like and 3 the invite; status 1 is a task done but not collected, and 2 one already
 * collected. The manager and BaseConfigInfo::LocalAreaType are shared by the whole process, so
 * tests that depend on the area set it before they deliver or report.
 */
#include "features/shop/FBActNetMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/services/BaseConfigInfo.h"
#include "features/shop/ShopTestFakes.h"
#include "features/shop/ShopTestUtil.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame::ShopTest {
namespace {

using net::netMacros;
using WukGame::BaseConfigInfo;
using WukGame::LocalAreaType;

// Keeps the area found at the start in m_area and records outgoing packets in sent, so a test may
// change the area freely and read back what the manager sent.
class FBActTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        m_area = BaseConfigInfo::LocalAreaType;
        FBActNetMgr::Instance().Init();
        // Install reports whether the recorder went in. TearDown removes it only in that case, and
        // tests that count packets assert sends first, since an empty record would otherwise prove
        // nothing.
        sends = sent.Install();
    }
    void TearDown() override {
        if (sends) sent.Uninstall();
        // The area is a static, so a value such as VN left behind would carry over into whichever
        // test runs next.
        BaseConfigInfo::LocalAreaType = m_area;
        ShopFixture::TearDown();
    }
    static std::vector<int> Types() {
        std::vector<int> out;
        // The types come out in list order, so comparing the result with a vector checks the order
        // of the beans as well as their presence.
        for (const FBActBean& b : FBActNetMgr::Instance().GetFBActBeanList()) out.push_back(static_cast<int>(b.Type));
        return out;
    }
    LocalAreaType m_area = LocalAreaType::CN;
    SentPackets sent;
    bool sends = false;
};

TEST_F(FBActTest, TheServersStatesDependOnTheArea) {
    struct Case {
        LocalAreaType area;
        std::vector<int> types;
    } cases[] = {{LocalAreaType::CN, {1, 2}}, {LocalAreaType::VN, {1, 3}}, {LocalAreaType::TW, {}}};
    for (const Case& c : cases) {
        // The logout separates the cases: TW expects no beans at all, yet it runs straight after
        // VN, which stores two.
        FBActNetMgr::Instance().OnRoleLogout();
        BaseConfigInfo::LocalAreaType = c.area;
        auto pkg = Pkg(netMacros::CS_CMD_FB_ACT_DATA);
        // The three states stay the same in each case, so only the area decides which are kept:
        // the share counts in CN and VN, the like in CN alone and the invite in VN alone.
        pkg->Body->FbActData()->ShareState = 2;
        pkg->Body->FbActData()->DianZanState = 1;
        pkg->Body->FbActData()->InviteState = 0;
        Deliver(*pkg);
        EXPECT_EQ(Types(), c.types) << static_cast<int>(c.area);
    }
    // An invite waiting never lights the red dot; a like waiting does.
    BaseConfigInfo::LocalAreaType = LocalAreaType::VN;
    auto pkg = Pkg(netMacros::CS_CMD_FB_ACT_DATA);
    pkg->Body->FbActData()->ShareState = 2;
    pkg->Body->FbActData()->InviteState = 0;
    Deliver(*pkg);
    EXPECT_FALSE(FBActNetMgr::Instance().HaveRedNode());
    BaseConfigInfo::LocalAreaType = LocalAreaType::CN;
    // The same packet again, with only the area changed. DianZanState was never set, so it is the
    // like's default state that lights the dot here.
    Deliver(*pkg);
    EXPECT_TRUE(FBActNetMgr::Instance().HaveRedNode());
}

TEST_F(FBActTest, ThePlatformsReportIsReadStrictly) {
    FBActNetMgr& m = FBActNetMgr::Instance();
    struct Case {
        const char* report;
        std::vector<int> types;
    } cases[] = {
        {R"({"ShareType":"1"})", {}},  // a type without its status changes nothing
        {R"({"ShareType":"1","ShareStatus":2})", {1}},
        // The like is stored, then the invite's type fails: what came before stays.
        {R"({"ThumbUpType":"2","ThumbUpStatus":0,"InvitedType":"three","InvitedStatus":0})", {1, 2}},
        {"not json", {1, 2}},
    };
    // There is no logout between the reports, so each case builds on the one before: type 1 from
    // the second report is still listed after the third and fourth. Reordering the cases would
    // change the expected lists.
    for (const Case& c : cases) {
        m.OnFBShareAndThumbUpAction(c.report);
        EXPECT_EQ(Types(), c.types) << c.report;
    }
    // Status 2 came with the second report; the later ones, which say nothing usable about the
    // share, left it alone.
    EXPECT_EQ(static_cast<int>(m.GetFBActBeanByType(1).Status), 2);
    EXPECT_EQ(static_cast<int>(m.GetFBActBeanByType(3).Type), 0);  // a missing type gives a new bean

    auto cfg = Pkg(netMacros::CS_CMD_SHARE_ACT_CONFIG);
    cfg->Body->ShareActConfig()->IsOpen = 1;
    // Only the count is set and the items keep their defaults, so the size of 2 checked below
    // comes from AwardItemCnt, not from the items' contents.
    cfg->Body->ShareActConfig()->ShareBooty.AwardItemCnt = 2;
    Deliver(*cfg);
    EXPECT_TRUE(m.IsFBActOpen());
    EXPECT_EQ(m.GetFBActAwardListByType(1).size(), 2u);
    EXPECT_TRUE(m.GetFBActAwardListByType(2).empty());  // an empty list is left out
    ASSERT_EQ(m.FBActListAwardDic().size(), 1u);
    EXPECT_EQ(m.FBActListAwardDic().begin()->first, 1);
    // The beans by type in the order stored: a later report replaces one in its place.
    m.OnFBShareAndThumbUpAction(R"({"ThumbUpType":"2","ThumbUpStatus":1,"ShareType":"1","ShareStatus":0})");
    // The report names the like before the share, yet type 1 stays at index 0 because it was
    // stored first. Only the statuses move: the share from 2 to 0, the like from 0 to 1.
    const std::vector<std::pair<int32_t, FBActBean>> beans = m.FBActBeanDic();
    ASSERT_EQ(beans.size(), 2u);
    EXPECT_EQ(beans[0].first, 1);
    EXPECT_EQ(static_cast<int>(beans[0].second.Status), 0);
    EXPECT_EQ(beans[1].first, 2);
    EXPECT_EQ(static_cast<int>(beans[1].second.Status), 1);
}

TEST_F(FBActTest, AReportTellsTheServerOnceOfEachTaskDoneTheInviteOnlyInVN) {
    ASSERT_TRUE(sends);
    const char* report = R"({"ShareType":"1","ShareStatus":1,"ThumbUpType":"2","ThumbUpStatus":2,"InvitedType":"3","InvitedStatus":1})";
    // Reads the whole record on each call. Nothing clears it between the two reports, so the
    // second expectation has to repeat the first one's packet.
    auto ops = [this] {
        std::vector<std::pair<int, int>> out;
        for (const auto& pkg : sent.Of(netMacros::CS_CMD_FB_ACT_OP_REQ))
            out.emplace_back(pkg->Body->FbActOpReq()->OpType, pkg->Body->FbActOpReq()->Op);
        return out;
    };
    BaseConfigInfo::LocalAreaType = LocalAreaType::CN;
    FBActNetMgr::Instance().OnFBShareAndThumbUpAction(report);
    EXPECT_EQ(ops(), (std::vector<std::pair<int, int>>{{1, 1}})) << "a collected like and, outside VN, the invite send nothing";
    BaseConfigInfo::LocalAreaType = LocalAreaType::VN;
    // The same report sends the share's packet a second time: an earlier report does not suppress
    // it, so "once" holds within a single report.
    FBActNetMgr::Instance().OnFBShareAndThumbUpAction(report);
    EXPECT_EQ(ops(), (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {3, 1}}));
}

TEST_F(FBActTest, TheWindowShowsARowPerTaskWithItsButton) {
    BaseConfigInfo::LocalAreaType = LocalAreaType::CN;
    auto cfg = Pkg(netMacros::CS_CMD_SHARE_ACT_CONFIG);
    cfg->Body->ShareActConfig()->IsOpen = 1;
    cfg->Body->ShareActConfig()->ShareBooty.AwardItemCnt = 1;
    cfg->Body->ShareActConfig()->ShareBooty.AwardItem[0].AwardItemType = 2;
    cfg->Body->ShareActConfig()->ShareBooty.AwardItem[0].AwardItemCnt = 2000;
    Deliver(*cfg);
    auto data = Pkg(netMacros::CS_CMD_FB_ACT_DATA);
    data->Body->FbActData()->ShareState = 1;
    data->Body->FbActData()->DianZanState = 2;
    Deliver(*data);
    FBActUI* ui = Open<FBActUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Shown(ui->Row(1)->gameObject()));
    EXPECT_TRUE(Shown(ui->Row(2)->gameObject()));
    EXPECT_FALSE(Shown(ui->Row(3)->gameObject()));
    // With state 1 the claim button takes the place of the action button.
    EXPECT_TRUE(Shown(ui->Row(1)->m_btnGet.get()));
    EXPECT_FALSE(Shown(ui->Row(1)->m_btnAction.get()));
    EXPECT_EQ(TextOf(ui->Row(2)->m_textGet.get()), TextConfigMgr::Instance().GetText(FBActItem::kTextAlreadyGet));
    EXPECT_EQ(TextOf(ui->Row(1)->m_textTitle.get()), TextConfigMgr::Instance().GetText(FBActItem::kTextShare));
    // The share claimed: the next push redraws the open window.
    data->Body->FbActData()->ShareState = 2;
    Deliver(*data);
    EXPECT_EQ(TextOf(ui->Row(1)->m_textGet.get()), TextConfigMgr::Instance().GetText(FBActItem::kTextGet));
    auto grey = [](const Engine::Button* b) {
        // A null button or one without a UIImageEffect counts as not grey, so a button that was
        // never greyed reads as being in colour.
        const auto* effect = b ? b->GetComponent<WukGame::UIImageEffect>() : nullptr;
        return effect != nullptr && effect->IsGray();
    };
    EXPECT_TRUE(grey(ui->Row(1)->m_btnGet.get()));
    EXPECT_TRUE(grey(ui->Row(2)->m_btnGet.get()));
    // Grey, not switched off: the tap comes through and sends nothing.
    EXPECT_TRUE(ui->Row(1)->m_btnGet->interactable());
    ASSERT_TRUE(sends);
    // The tap is judged by the difference from this count, so packets sent earlier in the test do
    // not matter.
    const size_t before = sent.Of(netMacros::CS_CMD_FB_ACT_OP_REQ).size();
    Press(ui->Row(1)->m_btnGet.get());
    EXPECT_EQ(sent.Of(netMacros::CS_CMD_FB_ACT_OP_REQ).size(), before);
    // A task not yet collected has a claim button in colour.
    data->Body->FbActData()->ShareState = 1;
    Deliver(*data);
    EXPECT_FALSE(grey(ui->Row(1)->m_btnGet.get()));
}

}  // namespace
}  // namespace KyvGame::ShopTest
