// The shared popups over the templates the client ships: every node the windows bind is there.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/text/TextConfigMgrTesting.h"
#include "protocol/schema/Result.h"
#include "ui/common/ButtonTipTitleConfirmUI.h"
#include "ui/common/CommonUIController.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiTestUtil.h"
#include "ui/framework/kit/KitTypes.h"

namespace KyvGame {
namespace {

// Starts the UI framework with both popup controllers registered, so requests on the bus open
// windows from the real templates.
class CommonPopupTemplatesTest : public UiTest::UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        // The kit types are registered before the UI system starts, and so before any template
        // that uses them is loaded.
        WukGame::RegisterKitTypes();
        StartUISys();
        common = std::make_unique<CommonUIController>();
        confirm = std::make_unique<ConfirmUIContrller>();
        common->RegUIMessage();
        confirm->RegUIMessage();
    }
    void TearDown() override {
        // The controllers go first, while the framework they work with is still up.
        common.reset();
        confirm.reset();
        // This manager is a shared instance; without the reset, what it holds would carry over
        // into the next test.
        ButtonConfirmUIMgr::Instance().DeInit();
        UiFrameworkFixture::TearDown();
    }
    // Held by pointer so they can be created after the base set-up and destroyed before the base
    // tear-down, which plain members could not do.
    std::unique_ptr<CommonUIController> common;
    std::unique_ptr<ConfirmUIContrller> confirm;
};

// The quality colour rows the names are drawn in, read at the next text look-up; the client's table is
// not loaded in these tests.
void UseQualityColourRows() {
    // Replaces the table source with generated rows: three runs of six name colours and one run of
    // six outline colours, 24 rows in all.
    TextConfigMgr::SetTableReader([](const std::function<void(TextConfigRow&&)>& add) {
        // The item and the hero-box name colours of the qualities, and the outlines.
        for (uint32_t first : {20010021u, 20140010u, 20150010u})
            for (uint32_t id = first; id <= first + 5; ++id) add(TextConfigRow{id, 0, "A0B0C0"});
        // The outlines get a different colour from the names, so a look-up that mixes the two
        // ranges up fails the colour check.
        for (uint32_t id = 20010083; id <= 20010088; ++id) add(TextConfigRow{id, 0, "102030"});
        return true;
    });
    // Has the texts read again, this time through the reader set above.
    ReadTextsAgainForTests();
}

// Opens three popups by bus requests and checks that the members bound from their templates are
// not null. A node renamed or moved in a template shows up here as a null pointer.
TEST_F(CommonPopupTemplatesTest, TheShippedTemplatesHoldEveryBoundNode) {
    UseQualityColourRows();
    ICommUI* comm = GameEvent::Get<ICommUI>();
    ASSERT_NE(comm, nullptr);
    auto awards = std::make_shared<net::CSBootyAwardList>();
    // The count says how many entries of the array are filled, so it must match the two set below.
    awards->AwardItemCnt = 2;
    awards->AwardItem[0].AwardItemType = 2;
    awards->AwardItem[0].AwardItemCnt = 200;
    awards->AwardItem[1].AwardItemType = 1;
    awards->AwardItem[1].AwardItemID = 7;
    awards->AwardItem[1].AwardItemCnt = 1;
    comm->ShowGetRewardUI(awards, false, false, false);
    comm->ShowCommRuleUI("rules");
    auto param = std::make_shared<ButtonTipTitleConfirmUIParam>();
    param->m_content = "pay?";
    // A tag for the show-once option; the skip nodes checked further down belong to the same
    // dialog.
    param->m_showOnceTag = "tag";
    comm->ShowTipTitleConfirmUI(param);
    // Several frames pass before the windows are looked up, because loading and filling them need
    // not finish in the call that asks for them.
    Frames(12);

    GetRewardUI* reward = Mgr().GetWindow<GetRewardUI>();
    ASSERT_NE(reward, nullptr);
    // The members have different pointer types; casting them to void pointers lets one loop check
    // the whole list.
    for (void* node : {static_cast<void*>(reward->m_tfEffectBg), static_cast<void*>(reward->m_rectBg),
                       static_cast<void*>(reward->m_tfEffectNode), static_cast<void*>(reward->m_tfEffectKuang),
                       static_cast<void*>(reward->m_tfEffectTitle), static_cast<void*>(reward->m_tfScrollView),
                       static_cast<void*>(reward->m_tfRewardNode), static_cast<void*>(reward->m_itemReward)}) {
        EXPECT_NE(node, nullptr);
    }
    // Two awards went in, so two entries must come out; this also keeps the loop below from
    // passing on an empty list.
    EXPECT_EQ(reward->Items().size(), 2u);
    // rfind with position 0 matches at the start of the string only, so a result of 0 means the
    // icon name begins with this prefix.
    EXPECT_EQ(reward->List()[0]->QualityIconName.rfind("com_board_daojukuang", 0), 0u);
    for (GetRewardItem* entry : reward->Items()) {
        // Each entry is the reward icon itself, made from the popup's own entry template.
        ASSERT_TRUE(entry->m_textName && entry->m_textNameOutline && entry->m_imgIcon && entry->m_animator);
        const BootyBaseShowData& shown = entry->Data();
        EXPECT_EQ(entry->m_textName->text(), UICommonCfg::GetColorDesc(UICommonCfg::GetHeroBoxHeroNameColorByQuality(shown.Quality),
                                                                      shown.ItemName))
            << "the name in the hero-box colour of its quality";
        // The comparison above builds its expected text with the same helpers. This check makes
        // sure that they really added colour markup and did not return the plain name.
        EXPECT_EQ(entry->m_textName->text().rfind("<color=#", 0), 0u) << entry->m_textName->text();
        EXPECT_TRUE(entry->m_textNameOutline->enabled());
        // The outline colour must come from the second group of rows, 102030, and not from the
        // name colours.
        EXPECT_EQ(entry->m_textNameOutline->effectColor(), UICommonCfg::ParseColor("102030", 0));
    }

    CommonRuleUI* rule = Mgr().GetWindow<CommonRuleUI>();
    ASSERT_NE(rule, nullptr);
    ASSERT_NE(rule->m_textContent, nullptr);
    EXPECT_EQ(rule->m_textContent->text(), "rules");
    EXPECT_NE(rule->m_textTitle, nullptr);
    EXPECT_NE(rule->m_btnClose, nullptr);
    EXPECT_NE(rule->m_tfContentScrollView, nullptr);

    ButtonTipTitleConfirmUI* dialog = Mgr().GetWindow<ButtonTipTitleConfirmUI>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->m_textTitle, nullptr);
    EXPECT_NE(dialog->m_btnClose, nullptr);
    EXPECT_NE(dialog->m_vlayTxtContent, nullptr);
    ASSERT_NE(dialog->m_richTextContent, nullptr);
    // The rich text is filled through a parameter object, so the content is read from there and
    // not from a plain text field.
    EXPECT_EQ(dialog->m_richTextContent->Param().Content, "pay?");
    EXPECT_NE(dialog->m_rectExtra, nullptr);
    EXPECT_NE(dialog->m_goSkipNode, nullptr);
    EXPECT_NE(dialog->m_skipLabel, nullptr);
    EXPECT_NE(dialog->m_skipToggle, nullptr);
    EXPECT_NE(dialog->m_tfCurrency, nullptr);
    // The tip and cost nodes must exist for every button, whether or not this request makes use of
    // them.
    for (const auto& b : dialog->Buttons()) {
        ASSERT_NE(b.button, nullptr);
        EXPECT_NE(b.label, nullptr);
        EXPECT_NE(b.tip, nullptr);
        EXPECT_NE(b.costIcon, nullptr);
    }
    // Nothing matching "unknown" may have been logged while the three templates were loaded and
    // filled.
    EXPECT_EQ(LogCount("unknown"), 0);
}

}  // namespace
}  // namespace KyvGame
