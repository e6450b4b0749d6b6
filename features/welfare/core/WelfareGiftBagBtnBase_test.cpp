/*
 * Checks the gift-bag button base through a small subclass that counts the calls reaching its
 * overrides. The fixture registers a widget template, opens a host window and creates the button
 * under it; the tests then drive Init, the click and the countdown and read the widgets back.
 */
#include "features/welfare/core/WelfareGiftBagBtnBase.h"

#include <gtest/gtest.h>

#include <string>

#include "core/util/TimeUtil.h"
#include "engine/testing/TemplateBuilder.h"
#include "engine/ui/Selectable.h"
#include "features/shop/GoldQuickBuyUI.h"
#include "features/welfare/WelfareTestUtil.h"

namespace KyvGame::WelfareTest {
namespace {

// A button of the base's kind that records what reaches its virtual operations.
class RecordingGiftBagBtn : public WelfareGiftBagBtnBase {
public:
    // Adds 1 when the handler is given this very button and 100 otherwise, so a wrong pointer
    // shows up in the count.
    void OnClick(WelfareGiftBagBtnBase* self) override { clicked += self == this ? 1 : 100; }
    void OnTimeEnd() override { ++ended; }
    int clicked = 0;
    int ended = 0;
};

class WelfareGiftBagBtnTest : public WelfareFixture {
protected:
    void SetUp() override {
        WelfareFixture::SetUp();
        // The child names must match the ones ScriptGenerator looks up, or the button's references
        // stay empty.
        Engine::Testing::TemplateBuilder("RecordingGiftBagBtn")
            .Component("", "Image")
            .Component("m_imgIcon", "Image")
            .Component("m_textName", "Text")
            .Component("m_textTime", "Text")
            .Component("m_tfRed", "Image")
            .AddToResources("UI/RecordingGiftBagBtn");
        host = ShopFixture::Open<GoldQuickBuyUI>();
        ASSERT_NE(host, nullptr);
        btn = host->CreateWidgetByType<RecordingGiftBagBtn>(host->transform());
        ASSERT_NE(btn, nullptr);
    }
    GoldQuickBuyUI* host = nullptr;
    RecordingGiftBagBtn* btn = nullptr;
};

TEST_F(WelfareGiftBagBtnTest, InitTakesTheFunctionsNameAndTheClickReachesTheButton) {
    // Made with its red dot hidden and its click bound.
    EXPECT_FALSE(Shown(btn->m_tfRed.get()));
    EXPECT_FALSE(btn->IsInit());
    btn->Init(359);  // the growth fund's function: named in the function table
    EXPECT_TRUE(btn->IsInit());
    EXPECT_EQ(btn->FType(), 359);
    EXPECT_EQ(TextOf(btn->m_textName.get()), "成长基金");
    auto* button = btn->gameObject()->GetComponent<Engine::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    // OnCreate and Init both bind the click. One call rather than two shows that the second bind
    // took the place of the first.
    EXPECT_EQ(btn->clicked, 1);
    // A function without an open row keeps the texts; the base's queries answer their defaults.
    btn->Init(999999);
    EXPECT_EQ(btn->FType(), 999999);
    EXPECT_EQ(TextOf(btn->m_textName.get()), "成长基金");
    EXPECT_FALSE(btn->IsShowRed());
    btn->SetRedShow(true);
    EXPECT_TRUE(Shown(btn->m_tfRed.get()));
}

TEST_F(WelfareGiftBagBtnTest, TheCountdownShowsHoursMinutesAndSecondsAndItsEndComesOneFrameLater) {
    btn->OnTimer(int64_t{3725});
    EXPECT_EQ(TextOf(btn->m_textTime.get()), TimeUtil::GetFormatTime(3725, FormatTimeType::HourMinSecType, ":"));
    EXPECT_EQ(btn->ended, 0);
    btn->OnTimer(int64_t{0});
    EXPECT_EQ(TextOf(btn->m_textTime.get()), "");
    // The text is cleared at once, but the end has not been reported yet.
    EXPECT_EQ(btn->ended, 0);
    Frame();
    EXPECT_EQ(btn->ended, 1);
    // Three more frames leave the count at 1, so the end timer does not repeat.
    Frames(3);
    EXPECT_EQ(btn->ended, 1);
}

}  // namespace
}  // namespace KyvGame::WelfareTest
