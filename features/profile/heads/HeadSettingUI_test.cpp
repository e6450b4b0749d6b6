// The head setting window and the head widget without a server: answers are merged by hand, clicks
// are pressed, and what the window and the widget show is read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ResBinUtil.h"
#include "config/schema/Head.h"
#include "engine/testing/UiFixture.h"
#include "engine/ui/Layout.h"
#include "features/profile/ProfileTestUtil.h"
#include "features/profile/heads/HeadSettingUI.h"
#include "features/profile/widgets/PlayerHeadItem.h"
#include "net/game/GameClient.h"
#include "protocol/schema/Role.h"
#include "ui/common/ChatBaseData.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame::ProfileTest {
namespace {

// Starts each window from the same state: head 1001, frame 2001 and chat frame 3001 in use, with
// nothing else listed in the answer. In these tests ids in the 1000s are heads, in the 2000s head
// frames and in the 3000s chat frames.
class HeadSettingUITest : public ProfileFixture {
protected:
    // Merges the answer after the window is open, so the redraw on an answer is part of every
    // test, then runs one frame. It returns null when the window does not open, hence the check
    // that follows each call.
    HeadSettingUI* OpenSetting() {
        HeadSettingUI* ui = Open<HeadSettingUI>();
        if (ui) Heads().UpdatePlayerHeadInfo(*HeadInfo({}, {}, {}, 1001, 0, 2001, 3001));
        Frame();
        return ui;
    }
    // Goes through the tab's click handler, as a player would. The tab must exist: a closed
    // function leaves no tab to look up.
    static void ShowTab(HeadSettingUI& ui, HeadUIType tab) {
        ui.Switch()->TabOnClick(ui.Switch()->GetTabById(static_cast<int>(tab)));
    }
    // Searches only the list of the shown tab, so switch tabs first. Frames and chat frames are
    // looked up by their plain id, heads by the 64-bit key made from the id and a second number.
    // Gives null when no cell holds the id.
    static HeadSettingItem* Cell(HeadSettingUI& ui, uint64_t id) {
        for (HeadSettingItem* c : ui.Page()->Cells())
            if (c && c->Item() && c->Item()->m_id == id) return c;
        return nullptr;
    }
    // Matches part of a text, so a label that carries more words around the expected one still
    // counts.
    static bool HasText(HeadSettingUI& ui, const std::string& part) {
        const auto texts = Engine::Testing::UiFixture::VisibleTexts(ui.gameObject());
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }
};

TEST_F(HeadSettingUITest, AClosedFrameFunctionLeavesTheHeadAndChatTabs) {
    // Closed before the window opens, because the test looks at the tabs the window makes while
    // opening.
    closedFuncs.insert(HeadSettingUI::kFuncHeadFrame);
    HeadSettingUI* ui = OpenSetting();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Switch()->TabCount(), 2);
    EXPECT_EQ(ui->Switch()->GetTabById(static_cast<int>(HeadUIType::head_BorderPage)), nullptr);
}

TEST_F(HeadSettingUITest, FramePicksShowTheirValidityCostAndBonusesAndSurviveTabChanges) {
    HeadSettingUI* ui = OpenSetting();
    ASSERT_NE(ui, nullptr);
    ShowTab(*ui, HeadUIType::head_BorderPage);
    Frame();
    // The free frame in use: no cost, no unlock, its bonus without the locked tip at double width.
    EXPECT_TRUE(HasText(*ui, G::R(HeadSettingUI::kTextForever)));
    // The cost is checked as hidden here so that its appearance after the press on 2002 is a real
    // change.
    EXPECT_FALSE(Shown(ui->m_goCost.get()));
    EXPECT_FALSE(Shown(ui->m_btnUnLock.get()));
    HeadSettingItem* gold = Cell(*ui, 2002);
    ASSERT_NE(gold, nullptr);
    Press(gold->m_btnClickHead.get());
    EXPECT_TRUE(HasText(*ui, G::R(HeadSettingUI::kTextValidHours, std::string("72"))));
    EXPECT_TRUE(Shown(ui->m_goCurrencyCost.get()));
    EXPECT_EQ(ui->m_textCostValue->text(), "200");
    // The fixture's gold does not cover the price of 200, so the cost has the colour for "not
    // enough".
    EXPECT_EQ(ui->m_textCostValue->color(), UICommonCfg::GetDarkGreenBgTextColor(false));
    // Exactly the price counts as enough: 200 gold against a cost of 200 turns the colour. The
    // redraw has to be asked for, since setting the field by hand sends no answer.
    Player().Gold = 200;
    ui->RefreshCurInfo();
    EXPECT_EQ(ui->m_textCostValue->color(), UICommonCfg::GetDarkGreenBgTextColor(true));
    // The badge frame's two bonus rows have no attribute: the bonus widget hides.
    Press(Cell(*ui, 2003)->m_btnClickHead.get());
    EXPECT_FALSE(Shown(ui->m_itemAttributeBonusTipsWidget.get()));
    // Leaves the frame tab and comes back. Had the window fallen back to the frame in use, the
    // preview would show frame_2001 instead of the picked 2003.
    ShowTab(*ui, HeadUIType::Head_IconPage);
    ShowTab(*ui, HeadUIType::head_BorderPage);
    Frame();
    EXPECT_EQ(ui->Preview()->FrameSprite(), "frame_2003") << "the pick stays across tabs";
}

TEST_F(HeadSettingUITest, TheGridSizesItsCellsByKindAndEachCellCarriesTheRedPointEffect) {
    HeadSettingUI* ui = OpenSetting();
    ASSERT_NE(ui, nullptr);
    auto* grid = ui->Page()->m_tfContent->sceneObject()->GetComponent<Engine::GridLayoutGroup>();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(ui->Page()->m_imgUpload, nullptr);
    // The image is found on the upload button's own object, not on a child of it.
    EXPECT_EQ(ui->Page()->m_imgUpload->sceneObject(), ui->Page()->m_btnUpload->sceneObject());
    // The layout expected for one kind: cell size, spacing and left padding of the grid.
    struct Look {
        HeadUIType tab;
        Engine::Vector2 cell, spacing;
        int left;
    };
    // The window opens on the head tab, so each pass is a real change of tab. From chat to frame
    // the cell width goes from 200 to 120, the horizontal spacing from 20 to 40 and the left
    // padding from 10 to 30, so values left over from the earlier tab would fail. Height and
    // vertical spacing are the same for both.
    for (const Look& look : {Look{HeadUIType::Chat_IconPage, {200, 120}, {20, 28.8f}, 10},
                             Look{HeadUIType::head_BorderPage, {120, 120}, {40, 28.8f}, 30}}) {
        SCOPED_TRACE(static_cast<int>(look.tab));
        ShowTab(*ui, look.tab);
        Frame();
        EXPECT_FLOAT_EQ(grid->cellSize.x, look.cell.x);
        EXPECT_FLOAT_EQ(grid->cellSize.y, look.cell.y);
        EXPECT_FLOAT_EQ(grid->spacing.x, look.spacing.x);
        EXPECT_FLOAT_EQ(grid->spacing.y, look.spacing.y);
        EXPECT_EQ(grid->padding().left, look.left);
        // Without this check an empty list would let the loop below pass without looking at
        // anything.
        ASSERT_FALSE(ui->Page()->Cells().empty());
        for (HeadSettingItem* c : ui->Page()->Cells()) EXPECT_NE(c->RedPointEffect(), nullptr);
    }
}

TEST_F(HeadSettingUITest, AChatFrameShortOfCurrencySendsNothingAndShowsNothing) {
    HeadSettingUI* ui = OpenSetting();
    ASSERT_NE(ui, nullptr);
    ShowTab(*ui, HeadUIType::Chat_IconPage);
    Frame();
    HeadSettingItem* cloud = Cell(*ui, 3002);
    ASSERT_NE(cloud, nullptr);
    // Chat frame cells are drawn smaller than full size.
    EXPECT_FLOAT_EQ(cloud->m_tfScale->localScale().x, 0.8f);
    Press(cloud->m_btnClickHead.get());
    // Counted after the cell press, so that only tips from the unlock press could make a
    // difference.
    const size_t tips = Tips().size();
    // The button shows even though the player cannot pay; the refusal comes on the press.
    ASSERT_TRUE(Shown(ui->m_btnUnLock.get()));
    Press(ui->m_btnUnLock.get());
    EXPECT_EQ(Tips().size(), tips);
}

TEST_F(HeadSettingUITest, SettingOnePickRedrawsItsPreviewButLeavesTheButtons) {
    HeadSettingUI* ui = OpenSetting();
    ASSERT_NE(ui, nullptr);
    ShowTab(*ui, HeadUIType::head_BorderPage);
    Frame();
    // The frame in use is the free one: nothing to unlock, nothing to change.
    ASSERT_FALSE(Shown(ui->m_btnUnLock.get()));
    ASSERT_FALSE(Shown(ui->m_btnChange.get()));
    const HeadItemPtr gold = Heads().GetHeadFrameItem(2002);
    ASSERT_NE(gold, nullptr);
    // Calls the setter directly instead of pressing the cell, since a press makes a full selection
    // and would set the buttons too.
    ui->SetSelectFrame(gold);
    EXPECT_EQ(ui->Pick(HeadUIType::head_BorderPage), gold);
    EXPECT_EQ(ui->Preview()->FrameSprite(), "frame_2002");
    // The cost belongs to the preview, so it appears at once, while the unlock button below is
    // still hidden.
    EXPECT_TRUE(Shown(ui->m_goCurrencyCost.get()));
    EXPECT_FALSE(Shown(ui->m_btnUnLock.get())) << "the buttons wait for a full selection";
    // The other kinds take their pick without drawing over the shown tab.
    const HeadItemPtr cloud = Heads().GetChatFrameItem(3002);
    const HeadItemPtr guard = Heads().GetHeadItemParam(1002, 0);
    ASSERT_NE(cloud, nullptr);
    ASSERT_NE(guard, nullptr);
    // Both picks belong to tabs that are not shown: they must be stored, yet the preview has to
    // stay on frame 2002.
    ui->SetSelectChatIcon(cloud);
    ui->SetSelectIcon(guard);
    EXPECT_EQ(ui->Pick(HeadUIType::Chat_IconPage), cloud);
    EXPECT_EQ(ui->Pick(HeadUIType::Head_IconPage), guard);
    EXPECT_EQ(ui->Preview()->FrameSprite(), "frame_2002");
    // A full selection sets the buttons as well.
    ui->SelectHeadItem(gold);
    EXPECT_TRUE(Shown(ui->m_btnUnLock.get()));
}

TEST_F(HeadSettingUITest, TheListSortsTheItemInUseFirstAndKeepsThePickMarked) {
    Player().Gold = 500;
    HeadSettingUI* ui = OpenSetting();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->Page(), nullptr);
    ASSERT_FALSE(ui->Page()->Cells().empty());
    // Head 1001 is in use from the opening answer, so it leads the list.
    EXPECT_EQ(ui->Page()->Cells()[0]->Item()->m_id, ResBinUtil::Make64Key(1001, 0));
    HeadSettingItem* guard = Cell(*ui, ResBinUtil::Make64Key(1002, 0));
    Press(guard->m_btnClickHead.get());
    // A later answer puts 1002 in use: the list is rebuilt and the mark follows it to the top.
    Heads().UpdatePlayerHeadInfo(*HeadInfo({{1002, 0}}, {}, {}, 1002, 0, 2001, 3001));
    // The cells are read again because the answer rebuilt the list; the pointer taken before it
    // may no longer stand for head 1002.
    HeadSettingItem* top = ui->Page()->Cells()[0];
    EXPECT_EQ(top->Item()->m_id, ResBinUtil::Make64Key(1002, 0));
    // Two separate marks: this one follows the player's pick, the next one the item in use. Head
    // 1002 is now both.
    EXPECT_TRUE(Shown(top->m_imgSelect.get()));
    EXPECT_TRUE(Shown(top->m_goUsing.get()));
}

TEST_F(HeadSettingUITest, TheUploadButtonShowsOnTheHeadTabWhileFewerThanTenPhotosAreKept) {
    HeadSettingUI* ui = OpenSetting();
    ASSERT_NE(ui, nullptr);
    // Builds the opening answer again with only the photo count changed, so nothing else can
    // explain a change in the button.
    auto answer = [](uint32_t photos) {
        auto r = HeadInfo({}, {}, {}, 1001, 0, 2001, 3001);
        r->PhotoCnt = photos;
        return r;
    };
    // Nine is the highest count that still leaves room for one more photo.
    Heads().UpdatePlayerHeadInfo(*answer(9));
    Engine::Button* upload = ui->Page()->m_btnUpload.get();
    EXPECT_TRUE(Shown(upload));
    // The count is still 9 here, so only the tab can be hiding the button.
    for (HeadUIType tab : {HeadUIType::head_BorderPage, HeadUIType::Chat_IconPage}) {
        SCOPED_TRACE(static_cast<int>(tab));
        ShowTab(*ui, tab);
        Frame();
        EXPECT_FALSE(Shown(upload));
    }
    ShowTab(*ui, HeadUIType::Head_IconPage);
    Frame();
    EXPECT_TRUE(Shown(upload));
    Heads().UpdatePlayerHeadInfo(*answer(10));
    EXPECT_FALSE(Shown(upload)) << "ten photos are the most a player keeps";
    // Back to 9 photos, which leaves the closed function as the only reason for the button to
    // hide.
    Heads().UpdatePlayerHeadInfo(*answer(9));
    // This only edits the test's own set. The answer merged next makes the page look at the
    // function again.
    closedFuncs.insert(HeadSettingPage::kFuncCustomHead);
    Heads().UpdatePlayerHeadInfo(*answer(9));
    EXPECT_FALSE(Shown(upload)) << "photos need their function open";
}

TEST_F(HeadSettingUITest, ATabChangeForgetsThePickWhileTheShownTabKeepsIt) {
    HeadSettingUI* ui = OpenSetting();
    ASSERT_NE(ui, nullptr);
    // Kept for use after the next tab click: clicking the tab already shown does not rebuild the
    // list, so the pointer stays good until the real change.
    HeadSettingItem* guard = Cell(*ui, ResBinUtil::Make64Key(1002, 0));
    ASSERT_NE(guard, nullptr);
    Press(guard->m_btnClickHead.get());
    ASSERT_TRUE(Shown(guard->m_imgSelect.get()));
    ShowTab(*ui, HeadUIType::Head_IconPage);
    Frame();
    EXPECT_TRUE(Shown(guard->m_imgSelect.get())) << "the shown tab again changes nothing";
    ShowTab(*ui, HeadUIType::Chat_IconPage);
    Frame();
    ASSERT_FALSE(ui->Page()->Cells().empty());
    // Only the page's mark is gone. The window still remembers its pick for the head tab, which
    // the preview uses when that tab returns.
    for (HeadSettingItem* c : ui->Page()->Cells()) EXPECT_FALSE(Shown(c->m_imgSelect.get())) << c->Item()->m_id;
    // The list rebuilt by an answer marks nothing either.
    Heads().UpdatePlayerHeadInfo(*HeadInfo({}, {}, {}, 1001, 0, 2001, 3001));
    for (HeadSettingItem* c : ui->Page()->Cells()) EXPECT_FALSE(Shown(c->m_imgSelect.get())) << c->Item()->m_id;
}

TEST_F(HeadSettingUITest, TheHeadWidgetAnimatesFramesAndFallsBackToTheDefaultFrame) {
    HeadSettingUI* ui = OpenSetting();
    ASSERT_NE(ui, nullptr);
    PlayerHeadItem* head = ui->Preview();
    ASSERT_NE(head, nullptr);
    head->SetHeadImg(Heads().GetHeadItemParam(1003, 0).get());
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        // Slightly more than one period, so each call moves the animation by exactly one sprite.
        // Head 1003 has four of them, so the fifth tick wraps round to 0.
        Frame(PlayerHeadItem::kFramePeriod + 0.001f);
        seen.push_back(head->IconSprite());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"head_1003_0", "head_1003_1", "head_1003_2", "head_1003_3", "head_1003_0"}));
    head->SetHeadImg(Heads().GetHeadItemParam(1002, 0).get());
    // One more tick after the change: a sequence still running would overwrite the static sprite
    // here.
    Frame(PlayerHeadItem::kFramePeriod + 0.001f);
    EXPECT_EQ(head->IconSprite(), "head_1002") << "a static head stops the sequence";
    // Neither 0 nor 99 is a frame that can be shown, so both give the default frame 2001.
    for (int32_t frame : {0, 99}) {
        // Puts another frame on first. Otherwise the default could simply be left over from the
        // pass before.
        head->SetFrame(2002);
        head->SetFrame(frame);
        EXPECT_EQ(head->FrameSprite(), "frame_2001") << frame;
    }
    // Only the latest photo is awaited; an address that is not a plain file name is refused.
    head->SetValue(0, 0, 2001, "http://img.example.com/a/first.png");
    head->SetValue(0, 0, 2001, "http://img.example.com/a/second.png");
    // Just the file name, the last part of the address, is kept while waiting, and the second
    // request has replaced the first.
    EXPECT_EQ(head->PendingPhoto(), "second.png");
    head->SetValue(0, 0, 2001, "http://img.example.com/a/..");
    // The refused address also clears the wait for second.png, so a late arrival of that photo is
    // no longer expected.
    EXPECT_EQ(head->PendingPhoto(), "");
}

// The frame index carries over from one animation to the next: a 6-frame head stopped at index 5 hands
// it to a 4-frame head, which shows that sprite (one the head does not have) once, then starts from 0.
TEST_F(HeadSettingUITest, ANewAnimationStartsAtTheFrameIndexTheLastOneStoppedAt) {
    HeadSettingUI* ui = OpenSetting();
    ASSERT_NE(ui, nullptr);
    PlayerHeadItem* head = ui->Preview();
    ASSERT_NE(head, nullptr);
    // A config row made by hand, because the test needs a head with more sprites than 1003 has. It
    // is declared before the item that points at it and so outlives it.
    ResDef::HeadConfig six;
    six.HeadID = 1099;
    six.Icon = "head_1099";
    six.FrameNum = 6;
    PlayerHeadItemParam sixFrames(HeadUIType::Head_IconPage, ResBinUtil::Make64Key(1099, 0), false);
    sixFrames.m_headConfig = &six;
    std::vector<std::string> seen;
    // One step of the animation, with the sprite recorded after it.
    const auto tick = [&] {
        Frame(PlayerHeadItem::kFramePeriod + 0.001f);
        seen.push_back(head->IconSprite());
    };
    head->SetHeadImg(&sixFrames);
    // Five ticks show sprites 0 to 4 and leave the index at 5, the one due next.
    for (int i = 0; i < 5; ++i) tick();
    head->SetHeadImg(Heads().GetHeadItemParam(1003, 0).get());
    EXPECT_EQ(head->IconSprite(), "head_1099_4") << "the portrait keeps its sprite until the first tick";
    // The first tick draws index 5 as it stands; the index then passes the end of a four-sprite
    // head and goes back to 0, so the next two ticks show 0 and 1.
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_EQ(seen, (std::vector<std::string>{"head_1099_0", "head_1099_1", "head_1099_2", "head_1099_3", "head_1099_4", "head_1003_5",
                                              "head_1003_0", "head_1003_1"}));
}

TEST_F(HeadSettingUITest, TheHeadWidgetsClickRunsItsActionOnlyWhileClickable) {
    HeadSettingUI* ui = OpenSetting();
    ASSERT_NE(ui, nullptr);
    PlayerHeadItem* head = ui->Preview();
    ASSERT_NE(head, nullptr);
    ASSERT_NE(head->m_btnClickIcon, nullptr);
    int clicks = 0;
    // Clickable but with no action yet, so the press below checks that an empty action is
    // tolerated.
    head->SetIconBtnCanClick(true);
    head->m_btnClickIcon->onClick.Invoke();  // no action bound: nothing happens
    head->BinkAction([&clicks] { ++clicks; });
    head->m_btnClickIcon->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    // The action stays bound; only the flag stops it. The event is invoked directly, so the check
    // does not depend on the button refusing a press.
    head->SetIconBtnCanClick(false);
    head->m_btnClickIcon->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

// A reused widget shows the new player's head, or the default one, never the portrait it showed before.
TEST_F(HeadSettingUITest, EachSourceFallsBackToTheDefaultHeadAndNeverKeepsThePreviousPortrait) {
    HeadSettingUI* ui = OpenSetting();
    ASSERT_NE(ui, nullptr);
    PlayerHeadItem* head = ui->Preview();
    ASSERT_NE(head, nullptr);
    // A chat sender carries an explicit flag for a photo and a 64-bit head key. No frame is set,
    // which is why each sender case expects the default frame 2001.
    const auto sender = [](bool custom, uint32_t id, const std::string& url) {
        ChatBaseData d;
        d.IsCustom = custom;
        d.HeadID = ResBinUtil::Make64Key(id, 0);
        d.IconUrl = url;
        return d;
    };
    // A role has no photo flag: head 0 means a photo is to be used. Its frame is 2002 throughout,
    // so a head that falls back must leave the frame alone.
    const auto role = [](uint16_t id, const std::string& url) {
        auto r = std::make_unique<net::CSRoleBaseShowData>();
        r->Head = id;
        r->HeadURL = url;
        r->HeadFrame = 2002;
        return r;
    };
    // One source of a head: a label for the trace, the call that shows it, and the icon and frame
    // sprites expected afterwards.
    struct Case {
        const char* what;
        std::function<void()> show;
        const char* icon;
        const char* frame;
    };
    // Covers chat senders, contacts and roles with a preset head or a photo that is missing,
    // refused or still awaited; id 77 has no config row. An awaited photo shows the default head
    // meanwhile. The data is built inside each lambda and is gone when the call ends, so the
    // widget must take what it needs during the call.
    const std::vector<Case> cases = {
        {"chat sender: preset head", [&] { head->SetValue(sender(false, 1002, "")); }, "head_1002", "frame_2001"},
        {"chat sender: no row", [&] { head->SetValue(sender(false, 77, "")); }, "head_1001", "frame_2001"},
        {"chat sender: photo without address", [&] { head->SetValue(sender(true, 0, "")); }, "head_1001", "frame_2001"},
        {"chat sender: photo refused", [&] { head->SetValue(sender(true, 0, "http://img.example.com/../x")); }, "head_1001", "frame_2001"},
        {"chat sender: photo awaited", [&] { head->SetValue(sender(true, 0, "http://img.example.com/a/a1b2c3.png")); }, "head_1001", "frame_2001"},
        {"contact: preset head", [&] { head->SetContactValue(1002, 0, 2002, "", 0); }, "head_1002", "frame_2002"},
        {"contact: no row", [&] { head->SetContactValue(77, 0, 2002, "", 0); }, "head_1001", "frame_2002"},
        {"contact: photo without address", [&] { head->SetContactValue(0, 0, 0, "", 0); }, "head_1001", "frame_2001"},
        {"contact: photo refused", [&] { head->SetContactValue(0, 0, 0, "file:///etc/..", 0); }, "head_1001", "frame_2001"},
        {"role: preset head", [&] { head->SetValue(*role(1002, "")); }, "head_1002", "frame_2002"},
        {"role: no photo", [&] { head->SetValue(*role(0, "")); }, "head_1001", "frame_2002"},
        {"role: photo refused", [&] { head->SetValue(*role(0, "http://img.example.com/a/b c")); }, "head_1001", "frame_2002"},
        {"role: photo awaited", [&] { head->SetValue(*role(0, "http://img.example.com/a/a1b2c3.png")); }, "head_1001", "frame_2002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous player: an animated head in a golden frame.
        head->SetHeadImg(Heads().GetHeadItemParam(1003, 0).get());
        // No case expects head 1003 or frame 2003, so anything left from this player is caught.
        head->SetFrame(2003);
        Frame(PlayerHeadItem::kFramePeriod + 0.001f);
        // Makes sure the animation is really running before the switch; rfind from position 0
        // tests that the name starts with the prefix.
        ASSERT_EQ(head->IconSprite().rfind("head_1003_", 0), 0u) << head->IconSprite();
        c.show();
        // Gives the old animation a chance to draw again. A source that changed the icon but left
        // the sequence running would fail here.
        Frame(PlayerHeadItem::kFramePeriod + 0.001f);
        EXPECT_EQ(head->IconSprite(), c.icon);
        EXPECT_EQ(head->FrameSprite(), c.frame);
    }
}

}  // namespace
}  // namespace KyvGame::ProfileTest
