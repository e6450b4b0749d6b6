// The emoji page over loopback: the unlock button's confirm sends the unlock to the stand-in game
// server, whose owned list comes back into the role's emoji data and the page; placing an emoji in a
// slot sends the whole in-use list with that slot replaced; a refused unlock shows its tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "engine/SceneObject.h"
#include "features/profile/ProfileLoopbackFixture.h"
#include "features/heroes/screens/HeroMainUI.h"
#include "features/heroes/screens/HeroScreenHooks.h"
#include "features/profile/emoji/EmojiTestUtil.h"
#include "features/profile/emoji/HeroEmojiPage.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"
#include "testing/gameserver/ServerHandlers.h"
#include "ui/common/ButtonTipTitleConfirmUI.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame::ProfileTest {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

// The confirm dialog's parameters are caught in `asked` through a listener on the dialog event, so
// a test reads the question and runs the confirm action itself. Requests and answers travel over
// the loopback connection, so each result is waited for with `Pump` or `Until` before it is
// checked.
class EmojiLoopbackTest : public EmojiPageFixture<ProfileLoopback> {
protected:
    void SetUpClient() override {
        ProfileLoopback::SetUpClient();
        // A failed ASSERT in the base call returns only from that call, so this stops the set-up
        // from going on with a client that did not come up.
        if (HasFatalFailure()) return;
        GameEvent::AddListener(ICommUI_Event::ShowTipTitleConfirmUI(),
                               EventListener::Callable(this, [this](const std::shared_ptr<ButtonTipTitleConfirmUIParam>& p) { asked = p; }));
        // The role's pushes at entry: the two free emoji and three empty slots.
        ASSERT_TRUE(Pump([] { return Mine().GetHasList().size() == 2 && Mine().GetUseList().size() == 3; }));
    }
    // Sets the balance on the server's model, then waits until the client's player shows the same
    // number. The page is opened after that, so both sides agree on what the role can pay.
    void GiveDiamond(uint32_t diamond) {
        ASSERT_TRUE(game->UpdatePlayer(Uin(), [diamond](StandIn::PlayerModel& p) { p.diamond = diamond; }, StandIn::ModelPart::kBase));
        ASSERT_TRUE(Until([this, diamond] { return Player()->Diamond == diamond; }));
    }
    bool PageShows(HeroEmojiPage& page, const std::string& text) {
        const auto texts = TextsOf(page.gameObject());
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Stays null until an unlock button raises the dialog event, so a non-null value proves that
    // the question was asked.
    std::shared_ptr<ButtonTipTitleConfirmUIParam> asked;
};

TEST_F(EmojiLoopbackTest, AnEmojiIsBoughtThenPlacedInTheThirdSlot) {
    // With 80 diamonds the price of 50 can be paid; the refusal test starts from 10 instead.
    GiveDiamond(80);
    HeroEmojiPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    HeroEmojiPageItem* cheer = Cell(*page, 3);
    ASSERT_NE(cheer, nullptr);
    EXPECT_FALSE(cheer->HasEmoji());
    Press(cheer->gameObject()->GetComponent<Engine::Button>());
    EXPECT_TRUE(PageShows(*page, "50")) << "the price shows on the open cell";
    Press(cheer->m_btnUnlock.get());
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->m_content, G::R(HeroEmojiPage::kTextBuyContent, UICommonCfg::GetCurrencyIconName(3, true), std::string("50")));
    // Index 1 is the button to which `OnClickUnlock` binds its request. The action also closes the
    // cell, so the later tap on it opens it again and is not ignored as a tap on an open cell.
    asked->m_arrBtnAction[1]();
    ASSERT_TRUE(Pump([] { return Mine().HasEmoji(3); }));
    EXPECT_EQ(Received(netMacros::CS_CMD_ACTIVE_EMOJI_REQ, 0)->Body->ActiveEmojiReq()->EmojiID, 3u);
    EXPECT_EQ(Mine().GetHasList(), (std::vector<uint32_t>{1, 2, 3}));
    // The notice has refilled the rows, and a refill may put an emoji into a different widget, so
    // the cell is looked up again by id.
    cheer = Cell(*page, 3);
    ASSERT_NE(cheer, nullptr);
    EXPECT_TRUE(cheer->HasEmoji()) << "the page follows the notice";

    // Wear: the placing mode, then the third slot.
    Press(cheer->gameObject()->GetComponent<Engine::Button>());
    // The wear button only raises an event; the page hears it, enters placing mode and hides the
    // collection.
    Press(cheer->m_btnWear.get());
    ASSERT_TRUE(page->IsPlacing());
    EXPECT_FALSE(Shown(page->m_allPart.get()));
    // A release outside every slot sends nothing and keeps placing.
    Engine::PointerEventData miss;
    // A default event has no raycast object, so no slot's transform can match and `ReplaceSlot` is
    // not reached.
    page->OnEndDrag(miss);
    EXPECT_TRUE(page->IsPlacing());
    EXPECT_TRUE(Count(netMacros::CS_CMD_SET_USING_EMOJI_REQ) == 0);
    // Dropped onto the third slot's child.
    Engine::PointerEventData drop;
    // `OnEndDrag` compares the parent of the hit object with each slot, so the hit has to be a
    // direct child of the slot, as `m_goItemParent` is.
    drop.pointerCurrentRaycast.gameObject = page->Slots()[2]->m_goItemParent->sceneObject();
    page->OnEndDrag(drop);
    EXPECT_FALSE(page->IsPlacing());
    // Placing mode ended as soon as the request was sent, but the role's list changes only with
    // the server's answer, so this has to wait.
    ASSERT_TRUE(Pump([] { return Mine().IsEquipEmoji(3); }));
    const auto sent = Received(netMacros::CS_CMD_SET_USING_EMOJI_REQ, 0);
    const net::CSSetUsingEmojiReq& req = *sent->Body->SetUsingEmojiReq();
    EXPECT_EQ(req.UsingEmojiCnt, 3u);
    // The record's array has a fixed capacity, so only the entries covered by the count are
    // compared. The list {0, 0, 0} with index 2 replaced by 3 gives {0, 0, 3}.
    EXPECT_EQ(std::vector<uint32_t>(req.UsingEmojiList.begin(), req.UsingEmojiList.begin() + 3), (std::vector<uint32_t>{0, 0, 3}));
    EXPECT_EQ(Mine().GetUseList(), (std::vector<uint32_t>{0, 0, 3}));
    EXPECT_EQ(Cell(*page, 3), nullptr) << "an emoji in use leaves the collection";
}

TEST_F(EmojiLoopbackTest, AnUnlockWithoutTheDiamondsShowsTheRefusalAndChangesNothing) {
    GiveDiamond(10);
    HeroEmojiPage* page = OpenPage();
    ASSERT_NE(page, nullptr);
    HeroEmojiPageItem* cheer = Cell(*page, 3);
    ASSERT_NE(cheer, nullptr);
    Press(cheer->gameObject()->GetComponent<Engine::Button>());
    Press(cheer->m_btnUnlock.get());
    ASSERT_NE(asked, nullptr);
    // The client asks and sends without comparing the price of 50 with the balance of 10, so the
    // refusal comes from the server.
    asked->m_arrBtnAction[1]();
    // The emptiness check comes first because `back()` on an empty vector is undefined, and no tip
    // may have arrived yet.
    ASSERT_TRUE(Pump([this] { return !shownTips.empty() && shownTips.back() == G::R(StandIn::kCurrencyShort); }));
    EXPECT_EQ(Mine().GetHasList(), (std::vector<uint32_t>{1, 2}));
    EXPECT_FALSE(Cell(*page, 3)->HasEmoji());
}

// Calls the request directly, since the page only sends as many entries as the role has slots. Of
// the ids 1 to 20, the ids 1 to 16 are sent and 17 to 20 are dropped.
TEST_F(EmojiLoopbackTest, AnInUseListLongerThanTheRecordSendsItsFirstSixteen) {
    std::vector<uint32_t> ids;
    for (uint32_t i = 1; i <= 20; ++i) ids.push_back(i);
    EmojiNetMgr::Instance().ReqSetUsingEmoji(ids);
    ASSERT_TRUE(Pump([this] { return Count(netMacros::CS_CMD_SET_USING_EMOJI_REQ) == 1; }));
    const auto sent = Received(netMacros::CS_CMD_SET_USING_EMOJI_REQ, 0);
    const net::CSSetUsingEmojiReq& req = *sent->Body->SetUsingEmojiReq();
    EXPECT_EQ(req.UsingEmojiCnt, 16u);
    ASSERT_EQ(req.UsingEmojiList.size(), EmojiNetMgr::kMaxUsingList);
    EXPECT_EQ(std::vector<uint32_t>(req.UsingEmojiList.begin(), req.UsingEmojiList.end()),
              std::vector<uint32_t>(ids.begin(), ids.begin() + 16));
}

}  // namespace
}  // namespace KyvGame::ProfileTest
