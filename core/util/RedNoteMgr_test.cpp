/*
 * Drives the red-dot tree through a manager owned by the test and checks what climbs from a leaf
 * to its parents: dots, counts, parameters and labels. The fixture logs in before the test body,
 * so the fixed relation already stands and a change to RedDailyGift can be followed through
 * RedGift to RedActCenter. A badge counts the calls it gets, which separates sets that notify from
 * silent ones. The later tests go past logout and removal, where nodes live on only through the
 * pointers a badge or a local still holds.
 */
#include "core/util/RedNoteMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/app/LogTestFixture.h"

namespace KyvGame {
namespace {

using N = RedNoteNotify;

// The scan runs well past RNNMax, so a name given to a value above the marker also changes the
// count.
TEST(RedNoteNotify, EightyNodeIdsEndingWithTheCountMarker) {
    int named = 0;
    for (int32_t v = 0; v < 200; ++v) named += EnumName(static_cast<RedNoteNotify>(v)) != nullptr;
    EXPECT_EQ(named, 80);
    EXPECT_STREQ(EnumName(RedNoteNotify::RNNNone), "RNNNone");
    EXPECT_EQ(static_cast<int32_t>(RedNoteNotify::RNNMax), 79);
    EXPECT_EQ(static_cast<int32_t>(RedNoteNotify::RedGift), 11);
    EXPECT_EQ(static_cast<int32_t>(RedNoteNotify::RedFaBao), 78);
}

// A badge: the node it shows and its subscription.
struct Badge {
    std::shared_ptr<RedNoteBaseItem> node;
    // Declared after the node so that it is destroyed first, while the badge still keeps the node
    // alive.
    RedNoteSubscription subscription;
    int calls = 0;
    // Assigning the new token ends the previous subscription, so a badge bound again counts calls
    // from the new node only; `calls` itself carries on. The callback captures `this`, so a bound
    // badge must stay at its address.
    void Bind(std::shared_ptr<RedNoteBaseItem> n) {
        node = std::move(n);
        subscription = node->SubscribeValueChanged([this](RedNoteBaseItem&) { ++calls; });
    }
};

class RedNoteTest : public testing::DLogTest {
protected:
    void SetUp() override {
        DLogTest::SetUp();
        m_mgr.OnLoginSuccess();
    }
    // The shared pointer is gone when this returns. The reference stays valid only while the
    // manager, or another owner, holds the node, so it must not be used across a logout.
    RedNoteItem& Node(N n) { return *m_mgr.GetRedNoteItem(n); }

    RedNoteMgr m_mgr;
};

TEST_F(RedNoteTest, ADotClimbsToEveryParent) {
    m_mgr.SetNotifyValue(N::RedDailyGift, true);
    for (N n : {N::RedDailyGift, N::RedGift, N::RedActCenter}) {
        EXPECT_TRUE(Node(n).Note()) << EnumName(n);
        // A dot without any number counts as one.
        EXPECT_EQ(Node(n).Count(), 1) << EnumName(n);
    }
    EXPECT_FALSE(Node(N::RedWeeklyGift).Note());
    m_mgr.SetNotifyValue(N::RedDailyGift, false);
    EXPECT_FALSE(Node(N::RedActCenter).Note());
    EXPECT_EQ(Node(N::RedActCenter).Count(), 0);
}

TEST_F(RedNoteTest, CountsAndParametersAddUp) {
    RedNoteItem& daily = Node(N::RedDailyGift);
    daily.Number(3);
    m_mgr.SetNotifyValue(N::RedDailyGift, true, 7);
    m_mgr.SetNotifyValue(N::RedDailyGift, true, 8);
    EXPECT_TRUE(m_mgr.GetNotifyValue(N::RedDailyGift, 7));
    EXPECT_EQ(daily.Count(), 5);
    EXPECT_EQ(Node(N::RedGift).Count(), 5);
    // Numbers and parameters raise the count but light no dot: 3 plus the parameters 7 and 8 gives
    // 5, with Note still false.
    EXPECT_FALSE(Node(N::RedGift).Note());
    Node(N::RedMonthlyGift).SelfNote(true);
    // The 5 from the daily gift plus 1 for the monthly gift's bare dot.
    EXPECT_EQ(Node(N::RedActCenter).Count(), 6);
    EXPECT_TRUE(Node(N::RedActCenter).Note());
    // 99 was never added and is ignored; only 7 goes, which takes the total from 6 to 5.
    daily.RemoveParams({7, 99});
    EXPECT_EQ(Node(N::RedActCenter).Count(), 5);
}

TEST_F(RedNoteTest, WhichSetsNotify) {
    Badge badge;
    badge.Bind(m_mgr.GetRedNoteItem(N::RedMail));
    RedNoteItem& mail = Node(N::RedMail);
    mail.SelfNote(false);  // unchanged: silent
    EXPECT_EQ(badge.calls, 0);
    mail.Number(0);  // an equal count notifies
    EXPECT_EQ(badge.calls, 1);
    mail.SetParam(false, 5);  // absent parameter: silent
    mail.ResetParams({});     // was empty, stays empty: silent
    mail.ClearParam();
    EXPECT_EQ(badge.calls, 1);
    // One call for the whole batch, not one for each parameter; the repeated 2 is stored once.
    mail.AddParams({1, 2, 2});
    EXPECT_EQ(badge.calls, 2);
    mail.ResetParams({});
    EXPECT_EQ(badge.calls, 3);
    mail.SelfLabel("new");  // labels never notify
    EXPECT_EQ(badge.calls, 3);
    badge.subscription.Reset();
    EXPECT_EQ(mail.SubscriberCount(), 0);
}

TEST_F(RedNoteTest, DynamicChildrenCountForTheirParent) {
    RedNoteItem& act = Node(N::RedActCenter);
    auto child = act.GetDynamicChild(1001, "gift 1001");
    EXPECT_EQ(act.GetDynamicChild(1001, "other name"), child);
    EXPECT_EQ(child->ToString(), "[1001]gift 1001");
    EXPECT_FALSE(act.Note());  // creating a child does not notify
    child->SelfNote(true);
    EXPECT_TRUE(act.Note());
    EXPECT_EQ(act.Count(), 1);
    auto grandchild = child->GetDynamicChild(5, "five");
    grandchild->Number(4);
    // The child's own dot counted one while nothing else did. With the grandchild's 4 the total is
    // 4 and not 5, so a dot adds nothing to a count that is already above zero.
    EXPECT_EQ(child->Count(), 4);
    EXPECT_EQ(act.Count(), 4);
    // The local pointers keep the child and grandchild alive after this, so the later change to
    // the grandchild tests the cut link and not a destroyed node.
    act.RemoveDynamicChild(1001);
    EXPECT_FALSE(act.Note());
    EXPECT_EQ(act.Count(), 0);
    // The removed child no longer reaches its old parent.
    grandchild->Number(9);
    EXPECT_EQ(act.Count(), 0);
}

TEST_F(RedNoteTest, NodesOutsideTheRelationAreMadeOnDemand) {
    auto shop = m_mgr.GetRedNoteItem(N::RedShop);
    EXPECT_EQ(shop->StaticChildCount(), 0u);
    EXPECT_EQ(m_mgr.GetRedNoteItem(N::RedShop), shop);
    EXPECT_EQ(shop->ToString(), "[57]RedShop");
    shop->SelfNote(true);
    EXPECT_EQ(shop->Count(), 1);
}

TEST_F(RedNoteTest, DotsBeforeTheFirstLoginSuccessAreDiscarded) {
    // A fresh manager is needed because the fixture's one has already had its first login success.
    RedNoteMgr mgr;
    // Creates the node before the relation is registered; the login that follows replaces it with
    // an unlit one.
    mgr.SetNotifyValue(N::RedDailyGift, true);
    mgr.OnLoginSuccess();
    EXPECT_TRUE(mgr.NoteRegistered());
    EXPECT_FALSE(mgr.GetRedNoteItem(N::RedDailyGift)->Note());
    EXPECT_EQ(mgr.GetRedNoteItem(N::RedGift)->StaticChildCount(), 3u);
    // A repeated login success relinks and keeps what was set.
    mgr.SetNotifyValue(N::RedDailyGift, true);
    mgr.OnLoginSuccess();
    EXPECT_TRUE(mgr.GetRedNoteItem(N::RedActCenter)->Note());
}

TEST_F(RedNoteTest, ASecondRegistrationKeepsTheFirstRelation) {
    m_mgr.Register(N::RedGift, {N::RedShop});
    EXPECT_EQ(Node(N::RedGift).RawChildren().size(), 3u);
    // Asserted rather than expected, so the test stops here instead of reading the first event of
    // an empty list.
    ASSERT_EQ(m_sink->events.size(), 1u);
    EXPECT_NE(m_sink->events[0].Message.find("[11]RedGift registered twice"), std::string::npos);
}

TEST_F(RedNoteTest, ClearingANodeClearsItsSubtree) {
    m_mgr.SetNotifyValue(N::RedDailyGift, true);
    Node(N::RedNewGift).Number(2);
    Node(N::RedActCenter).GetDynamicChild(3, "three")->SelfNote(true);
    // The dot, the number and the dynamic child set above sit at different places of the subtree,
    // so this has to reach static descendants as well as the node's own dynamic children.
    Node(N::RedActCenter).Clear();
    EXPECT_FALSE(Node(N::RedDailyGift).Note());
    EXPECT_EQ(Node(N::RedNewGift).Number(), 0);
    EXPECT_TRUE(Node(N::RedActCenter).GetChildrenDict().empty());
    EXPECT_FALSE(Node(N::RedActCenter).Note());
    EXPECT_EQ(Node(N::RedActCenter).Count(), 0);
}

TEST_F(RedNoteTest, LabelsComeFromTheFirstChildThatHasOne) {
    RedNoteItem& weekly = Node(N::RedWeeklyGift);
    weekly.SelfLabel("new");
    weekly.ChangeLevel(30);
    // Setting the label and the level notifies nobody; this count change is what carries both up
    // to the parents.
    weekly.Number(2);
    EXPECT_TRUE(weekly.LabelShowState());
    RedNoteItem& gift = Node(N::RedGift);
    EXPECT_EQ(gift.TempLabel(), "new");
    EXPECT_EQ(gift.ChangeLevel(), 30);
    EXPECT_TRUE(gift.LabelShowState());
    EXPECT_TRUE(Node(N::RedActCenter).LabelShowState());
    // A count of zero switches the label state off all the way up.
    weekly.Number(0);
    EXPECT_FALSE(gift.LabelShowState());
    EXPECT_EQ(gift.TempLabel(), "new");  // kept once taken
    // Without a label of its own a node ignores SetLabelShowState.
    gift.SetLabelShowState(true);
    EXPECT_FALSE(gift.LabelShowState());
}

TEST_F(RedNoteTest, BadgesKeepTheirNodesSafelyAfterLogout) {
    Badge daily, act;
    daily.Bind(m_mgr.GetRedNoteItem(N::RedDailyGift));
    act.Bind(m_mgr.GetRedNoteItem(N::RedActCenter));
    m_mgr.SetNotifyValue(N::RedDailyGift, true);
    EXPECT_EQ(daily.calls, 1);
    EXPECT_EQ(act.calls, 1);

    m_mgr.OnRoleLogout();
    EXPECT_EQ(m_mgr.NodeCount(), 0u);
    EXPECT_EQ(daily.calls, 1);  // dropped without notifications

    // The old nodes still work for the badges that hold them, and reach no dropped parent.
    daily.node->SelfNote(false);
    EXPECT_EQ(daily.calls, 2);
    // The cast holds because the badge was bound to a node from GetRedNoteItem, which hands out
    // RedNoteItem objects.
    static_cast<RedNoteItem&>(*act.node).Cook();  // its manager has let go: links nothing
    EXPECT_EQ(static_cast<RedNoteItem&>(*act.node).StaticChildCount(), 0u);

    // The next role's tree is new; the old badges see none of it until they bind again.
    m_mgr.OnLoginSuccess();
    m_mgr.SetNotifyValue(N::RedDailyGift, true);
    EXPECT_EQ(daily.calls, 2);
    // The badge still owns the old node, so the new one cannot have been given the same address.
    EXPECT_NE(m_mgr.GetRedNoteItem(N::RedDailyGift), daily.node);
    daily.Bind(m_mgr.GetRedNoteItem(N::RedDailyGift));
    EXPECT_TRUE(daily.node->Note());

    // A token outliving its node ends quietly.
    Badge orphan;
    orphan.Bind(m_mgr.GetRedNoteItem(N::RedFaBao));
    m_mgr.OnRoleLogout();
    // After the logout the badge was the last owner, so this destroys the node while the token
    // still carries its id.
    orphan.node.reset();
    EXPECT_FALSE(orphan.subscription.IsActive());
    orphan.subscription.Reset();
}

TEST_F(RedNoteTest, ASubscriberMayDropTheNodeItIsCalledFor) {
    RedNoteItem& act = Node(N::RedActCenter);
    auto child = act.GetDynamicChild(9, "nine");
    std::weak_ptr<RedNoteDynamicItem> weak = child;
    // The callback removes the node in the middle of that node's own notification, and the token
    // then outlives the node.
    auto sub = child->SubscribeValueChanged([&](RedNoteBaseItem&) { act.RemoveDynamicChild(9); });
    child.reset();  // only the parent holds it now
    // The temporary from lock() owns the child until the end of this statement. It therefore
    // survives its removal by the subscriber and has expired by the next line.
    weak.lock()->SelfNote(true);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(act.Note());
}

}  // namespace
}  // namespace KyvGame
