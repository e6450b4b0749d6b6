// The super-welfare window on a screen wider than the design: the tab row and the page cells fit the
// canvas, the wheel's tab takes its own images, the tab focus tweens and the tab background's place.
#include "features/welfare/gifts/SuperWelfareUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/ShopTestFakes.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/core/WelfareUIController.h"
#include "features/welfare/wheel/SuperWelfareWheelDataMgr.h"

namespace KyvGame::WelfareTest {
namespace {

constexpr int32_t kActWheel = 9;
constexpr int32_t kActGift = 28;

class SuperWelfareUITest : public WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        // 2340 x 1080 keeps the height: the canvas is 1625 wide.
        Engine::Screen::SetResolution(2340, 1080);
        StartUISys();
        Frame();
        SuperWelfareWheelDataMgr::Instance().OnRoleLogout();
        WelfareUIController().RegUIMessage();
        SetActivities({Open(kActWheel), Open(kActGift)});
    }
    void TearDown() override {
        ShopTest::RemoveNamedSprites();
        SuperWelfareWheelDataMgr::Instance().OnRoleLogout();
        WelfareFixture::TearDown();
        Engine::Screen::SetResolution(1334, 750);
    }
    SuperWelfareUI* OpenWindow() {
        WelfareUIController::ShowSuperWelfareUI(static_cast<SuperWelfarePageType>(0));
        Frames(2);
        return Window<SuperWelfareUI>();
    }
    static ScrollSwitchTabItem* Tab(SuperWelfareUI& w, int id) {
        ScrollSwitchTabItem* tab = nullptr;
        return w.PageMgr() && w.PageMgr()->TryGetSwitchTabItem(id, tab) ? tab : nullptr;
    }
    static std::vector<Engine::Transform*> Images(SuperWelfareUI& w, int id) {
        std::vector<Engine::Transform*> out;
        if (ScrollSwitchTabItem* tab = Tab(w, id))
            for (Engine::SceneObject* img : {tab->GetSelectImg(), tab->GetNoSelectImg()})
                if (img) out.push_back(img->transform());
        return out;
    }
};

TEST_F(SuperWelfareUITest, TheTabRowAndThePageCellsFitTheCanvas) {
    SuperWelfareUI* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    const Engine::Vector2 canvas = Mgr().GetCanvasRectTransformWidthAndHeight();
    ASSERT_NEAR(canvas.x, 1625, 1);
    // The template's 1000 is for a 1334-wide canvas; the row takes the extra width.
    EXPECT_FLOAT_EQ(w->TabMinWidth(), canvas.x - (1334.0f - 1000.0f));
    // Each page cell is the page scroller's size, which follows the canvas less its margins.
    ASSERT_NE(w->NodeGroup(), nullptr);
    const Engine::Rect scroller = Engine::RectTransform::Of(w->m_scrollRectActivityNode->transform())->rect();
    EXPECT_FLOAT_EQ(w->NodeGroup()->cellSize.x, scroller.width);
    EXPECT_FLOAT_EQ(w->NodeGroup()->cellSize.y, scroller.height);
    EXPECT_NEAR(w->NodeGroup()->cellSize.x, canvas.x - 134, 1);
    EXPECT_EQ(w->PageMgr()->GetTabNum(), 2);
}

TEST_F(SuperWelfareUITest, TheWheelTabHasItsOwnImagesAndTheGiftTabTheFunctionsIcon) {
    ShopTest::InstallNamedSprites({"hd_ty_button_mjliang", "hd_ty_button_mjan", "zjm_btn_supergiftliang", "zjm_btn_supergiftan"});
    SuperWelfareUI* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    struct Case {
        int id;
        const char* name;
        const char* select;
        const char* noSelect;
    };
    for (const Case& c : {Case{0, "幸运转盘", "hd_ty_button_mjliang", "hd_ty_button_mjan"},
                          Case{1, "超值礼包", "zjm_btn_supergiftliang", "zjm_btn_supergiftan"}}) {
        ScrollSwitchTabItem* tab = Tab(*w, c.id);
        ASSERT_NE(tab, nullptr) << c.id;
        EXPECT_EQ(ShopTest::SpriteNameOf(tab->m_imgSelectBg.get()), c.select) << c.id;
        EXPECT_EQ(ShopTest::SpriteNameOf(tab->m_imgNoSelectBg.get()), c.noSelect) << c.id;
        EXPECT_EQ(TextOf(tab->m_textSelect.get()), c.name) << c.id;
        EXPECT_EQ(TextOf(tab->m_textNoSelect.get()), c.name) << c.id;
    }
    // The name shows on the tab that is not selected too.
    EXPECT_TRUE(Shown(Tab(*w, 1)->m_textNoSelect.get()));
}

TEST_F(SuperWelfareUITest, TabFocusTweensOnlyTheTabsItNames) {
    SuperWelfareUI* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Images(*w, 0).size(), 2u);
    ASSERT_EQ(Images(*w, 1).size(), 2u);
    struct Case {
        int last, next;
        float scale0, scale1;  // 0.5 is left as it was
        float y0, y1;          // 5 is left as it was
    };
    const std::vector<Case> cases = {
        {0, 1, 1.0f, 1.2f, 0, 10},
        {-1, 1, 0.5f, 1.2f, 5, 10},
        {1, -1, 0.5f, 1.0f, 5, 0},
        {1, 1, 0.5f, 1.2f, 5, 10},
        {-1, -1, 0.5f, 0.5f, 5, 5},
    };
    for (const Case& c : cases) {
        for (int id : {0, 1})
            for (Engine::Transform* t : Images(*w, id)) {
                t->SetLocalScale({0.5f, 0.5f, 0.5f});
                t->SetLocalPosition({7, 5, 3});
            }
        w->UpdateTabScale(c.last, c.next);
        w->UpdateTabPosition(c.last, c.next);
        Frames(20);  // a third of a second, past the 0.2 s tweens
        for (int id : {0, 1}) {
            const float scale = id == 0 ? c.scale0 : c.scale1;
            const float y = id == 0 ? c.y0 : c.y1;
            const bool moved = y != 5;
            for (Engine::Transform* t : Images(*w, id)) {
                EXPECT_NEAR(t->localScale().x, scale, 1e-4) << c.last << "," << c.next << " tab " << id;
                EXPECT_NEAR(t->localScale().y, scale, 1e-4) << c.last << "," << c.next << " tab " << id;
                EXPECT_NEAR(t->localPosition().y, y, 1e-4) << c.last << "," << c.next << " tab " << id;
                EXPECT_NEAR(t->localPosition().x, 7, 1e-4) << c.last << "," << c.next << " tab " << id;
                EXPECT_NEAR(t->localPosition().z, moved ? 0 : 3, 1e-4) << c.last << "," << c.next << " tab " << id;
            }
        }
    }
}

TEST_F(SuperWelfareUITest, TheTabBackgroundFollowsTheScrollAcrossTheRow) {
    SuperWelfareUI* w = OpenWindow();
    ASSERT_NE(w, nullptr);
    auto* bg = Engine::RectTransform::Of(w->m_imgTabBG->transform());
    bg->SetAnchoredPosition({0, 6});
    // A row 1000 wide holding two 200-wide tabs (400), a background without a picture (0 wide):
    // x = (1000 - 400) / 2 - (0 - 200) / 2 + 400 * percent.
    struct Case {
        float percent, x;
    };
    for (const Case& c : {Case{0, 400}, Case{0.5f, 600}, Case{1, 800}}) {
        w->OnScrollMoving(c.percent);
        EXPECT_FLOAT_EQ(bg->anchoredPosition().x, c.x) << c.percent;
        EXPECT_FLOAT_EQ(bg->anchoredPosition().y, 6) << c.percent;
    }
}

}  // namespace
}  // namespace KyvGame::WelfareTest
