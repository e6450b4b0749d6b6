// The shared styling look-ups: sprite names, text ids, colour parsing, percent texts and bar fills.

#include "ui/common/UICommonCfg.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/services/UIUtil.h"
#include "core/text/TextConfigMgr.h"
#include "core/text/TextConfigMgrTesting.h"
#include "engine/testing/UiFixture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "ui/framework/kit/RichTextItem.h"

namespace KyvGame {
namespace {

// Expected texts go through the same table as the code under test, so a case pins which id was
// chosen and not what the row says.
std::string T(int32_t id) { return TextConfigMgr::Instance().GetText(id); }

// The look-ups take different arguments (a number, a number and a flag, an enum), so each case
// wraps its call in a function without arguments.
struct NameCase {
    const char* op;
    std::function<std::string()> call;
    std::string want;
};

// EXPECT rather than ASSERT, so one wrong name does not hide the cases after it. All cases fail on
// the same source line; the label op tells them apart.
void CheckNames(const std::vector<NameCase>& cases) {
    for (const NameCase& c : cases) EXPECT_EQ(c.call(), c.want) << c.op;
}

using C = UICommonCfg;

// What a quality past the known range gets differs by look-up: frame 8 takes the sprite of 7, tips
// background 8 the one ending in 1, tujian title 9 an empty name. Size can change the colour too:
// card 6 is yellow when small and red when big. Names are compared exactly, so
// "common_kp_small_green2" for 1 and "common_kp_small_green02" for 9 are different results.
TEST(UICommonCfgTest, QualitySpriteNames) {
    CheckNames({
        {"item frame 2", [] { return C::GetItemQualityImgName(2); }, "com_board_daojukuang2"},
        {"item frame 7", [] { return C::GetItemQualityImgName(7); }, "com_board_daojukuang7"},
        {"item frame 8", [] { return C::GetItemQualityImgName(8); }, "com_board_daojukuang7"},
        {"item frame 1", [] { return C::GetItemQualityImgName(1); }, "com_board_daojukuang1"},
        {"tips bg 5", [] { return C::GetItemTipsBgQualityImgName(5); }, "com_tips_daojudikuang5"},
        {"tips bg 8", [] { return C::GetItemTipsBgQualityImgName(8); }, "com_tips_daojudikuang1"},
        {"offer icon 6", [] { return C::GetMissionOfferRewardQualityIcon(6); }, "yx_xiyoudu_shen_zhong"},
        {"offer icon 3", [] { return C::GetMissionOfferRewardQualityIcon(3); }, "yx_xiyoudu_fan_zhong"},
        {"offer bg 7", [] { return C::GetMissionOfferRewardQualityBg(7); }, "rw_xs_05"},
        {"offer bg 8", [] { return C::GetMissionOfferRewardQualityBg(8); }, "rw_xs_01"},
        {"tujian title 1", [] { return C::GetHeroQualityTuJianTitleBg(1); }, "yxtj_tit_dilv"},
        {"tujian title 8", [] { return C::GetHeroQualityTuJianTitleBg(8); }, "yxtj_tit_dihuang"},
        {"tujian title 9", [] { return C::GetHeroQualityTuJianTitleBg(9); }, ""},
        {"card 6 small", [] { return C::GetHeroQualityImgName(6, false); }, "common_kp_small_yellow01"},
        {"card 6 big", [] { return C::GetHeroQualityImgName(6, true); }, "common_kp_red01"},
        {"card 9 small", [] { return C::GetHeroQualityImgName(9, false); }, "common_kp_small_green01"},
        {"card bg 1 small", [] { return C::GetHeroQualityBGImgName(1, false); }, "common_kp_small_green2"},
        {"card bg 9 small", [] { return C::GetHeroQualityBGImgName(9, false); }, "common_kp_small_green02"},
        {"card bg 7 small", [] { return C::GetHeroQualityBGImgName(7, false); }, "common_kp_small_yellow02"},
        {"card bg 4 big", [] { return C::GetHeroQualityBGImgName(4, true); }, "common_kp_purple03"},
        {"tag 7 big", [] { return C::GetHeroSpecialTagName(7, true); }, "yb_dfk_color_long"},
        {"tag 5 small", [] { return C::GetHeroSpecialTagName(5, false); }, "yb_fk_cheng_long"},
        {"tag 6", [] { return C::GetHeroSpecialTagName(6, true); }, ""},
        {"skill frame 3 round", [] { return C::GetPlaySkillQualityImgName(3, true); }, "jn_frame_skill_c_b"},
        {"skill frame 7 square", [] { return C::GetPlaySkillQualityImgName(7, false); }, "common_frame_skill_z"},
        {"skill frame 2 square", [] { return C::GetPlaySkillQualityImgName(2, false); }, "common_frame_skill_l"},
        {"skill mask 4 round", [] { return C::GetPlaySkillQualityMaskImgName(4, true); }, "jn_frame_skill_c_p02"},
        {"skill mask 1 square", [] { return C::GetPlaySkillQualityMaskImgName(1, false); }, "common_frame_skill_l02"},
    });
}

// Each look-up has its own answer for an unlisted value: an empty name for sex 0 or button 15, the
// 4th icon for rank 9, the 1st flag for rank top 7. Stages 7 and -3 still give a sprite, while 0
// gives none. An enumerator's name does not tell the sprite's colour: BLUE_L is a green button.
TEST(UICommonCfgTest, HeroSkillItemAndRankNames) {
    CheckNames({
        {"sex 1", [] { return C::GetSexIcon(1); }, "common_nan"},
        {"sex 2", [] { return C::GetSexIcon(2); }, "common_nv"},
        {"sex 0", [] { return C::GetSexIcon(0); }, ""},
        {"role bg", [] { return C::GetRoleBg(true); }, "home"},
        {"rich icon", [] { return C::GetRichIconName("gold"); }, "[icon_gold]"},
        {"grading 1 big", [] { return C::GetHeroGradingIcon(1, true); }, "yx_xiyoudu_fan_da"},
        {"grading 5", [] { return C::GetHeroGradingIcon(5, false); }, "yx_xiyoudu_shen_zhong"},
        {"grading 6", [] { return C::GetHeroGradingIcon(6, true); }, ""},
        {"grading bg 1", [] { return C::GetHeroGradingSkillBg(1); }, "com_tips_tianfukuang3"},
        {"grading bg 5", [] { return C::GetHeroGradingSkillBg(5); }, "com_tips_tianfukuang7"},
        {"grading bg 0", [] { return C::GetHeroGradingSkillBg(0); }, "com_tips_tianfukuang2"},
        {"skill kuang 3", [] { return C::GetSkillBgKuang(3); }, "yx_jinengkuang"},
        {"skill kuang 4", [] { return C::GetSkillBgKuang(4); }, "yx_tfk_sp"},
        {"skill kuang 5", [] { return C::GetSkillBgKuang(5); }, ""},
        {"skill mask 4", [] { return C::GetSkillBgMask(4); }, "yx_tf_yangguo"},
        {"sp icon 0", [] { return C::GetSpSkillIconByStage(0, false); }, ""},
        {"sp icon 2", [] { return C::GetSpSkillIconByStage(2, false); }, "yxlj_jm2_yangchi"},
        {"sp icon 7 grey", [] { return C::GetSpSkillIconByStage(7, true); }, "yxlj_jm5_dumai1"},
        {"sp icon -3", [] { return C::GetSpSkillIconByStage(-3, false); }, "yxlj_jm1_tianjing"},
        {"mail read", [] { return C::GetMailReadStateImg(true); }, "yj_icon2"},
        {"mail unread", [] { return C::GetMailReadStateImg(false); }, "yj_icon1"},
        {"chat channel", [] { return C::GetChatChannelIconByType(3); }, ""},
        {"rank 3", [] { return C::GetRankIcon(3); }, "ph_2rd_icon"},
        {"rank 9", [] { return C::GetRankIcon(9); }, "ph_4th_icon"},
        {"rank top 2", [] { return C::GetRankTopBg(2); }, "ph_2nd_flag_img"},
        {"rank top 7", [] { return C::GetRankTopBg(7); }, "ph_1st_flag_img"},
        {"fashion 5", [] { return C::GetFashionTextQualityColor(5); }, "d26813"},
        {"fashion 1", [] { return C::GetFashionTextQualityColor(1); }, "129434"},
        {"button BLUE_L", [] { return C::GetCommonButtonIconName(CommonButtonType::BLUE_L); }, "com_btn_green_big"},
        {"button ORANGE_M", [] { return C::GetCommonButtonIconName(CommonButtonType::ORANGE_M); }, "com_btn_yellow_median"},
        {"button GREY_S", [] { return C::GetCommonButtonIconName(CommonButtonType::GREY_S); }, "common_btn_grey_s"},
        {"button 15", [] { return C::GetCommonButtonIconName(static_cast<CommonButtonType>(15)); }, ""},
        {"large RED", [] { return C::GetCommonButtonLargeIconName(CommonButtonColor::RED); }, "common_btn_red_l"},
        {"large 5", [] { return C::GetCommonButtonLargeIconName(static_cast<CommonButtonColor>(5)); }, ""},
        {"button outline 9", [] { return C::GetButtonOutlineColorText(static_cast<CommonButtonColor>(9)); }, "FFFFFF"},
        {"button shadow 9", [] { return C::GetButtonShadowColorText(static_cast<CommonButtonColor>(9)); }, "FFFFFF"},
    });
}

// Operations that answer a text of the table: the id behind each case.
TEST(UICommonCfgTest, TextIdsByCase) {
    struct Case {
        const char* op;
        std::function<std::string(int)> call;
        std::vector<std::pair<int, int32_t>> ids;  // argument, text id (0: empty)
    };
    // The ids are not simply a base plus the argument. Quality colour 6 gives 20010026, yet 7
    // drops back to 20010021; hero box quality 7 takes an id from another block, 20140015; button
    // outlines 0 to 4 end in 91, 94, 92, 93 and 90.
    const std::vector<Case> cases = {
        {"quality colour", C::GetQualityColorText,
         {{0, 20010021}, {2, 20010022}, {6, 20010026}, {7, 20010021}, {8, 20010021}}},
        {"quality outline", C::GetQualityOutlineColorText, {{1, 20010083}, {2, 20010084}, {7, 20010088}, {8, 20010083}}},
        {"hero box name", C::GetHeroBoxHeroNameColorByQuality, {{5, 20150013}, {6, 20150010}, {7, 20140015}, {9, 20150010}}},
        {"hero quality title", C::GetHeroQualityTitle, {{0, 20010122}, {2, 20010122}, {4, 20010124}, {6, 20010126}, {7, 0}}},
        {"quality name", C::GetQualityNameSimple, {{3, 20710003}}},
        {"tujian colour", C::GetTuJianQualityColorText, {{4, 20940004}}},
        {"quality title", [](int q) { return C::GetQualityTitle(q, false); }, {{2, 21041318}, {3, 21041319}, {6, 21041322}, {9, 21041318}}},
        {"sp skill name", [](int s) { return C::GetSpSkillNameByStage(s, true); }, {{1, 21042895}, {5, 21042899}, {6, 0}}},
        {"equip pos", C::GetEquipTypeName, {{1, 21042759}, {4, 21042762}, {0, 0}, {5, 0}}},
        {"item title", C::GetItemTitleByTypeName, {{8, 20170006}, {1, 20170004}}},
        {"currency name without config", C::GetCurrencyName, {{1, 20010009}, {2, 20010007}, {3, 20010006}, {4, 0}}},
        {"button outline", [](int c) { return C::GetButtonOutlineColorText(static_cast<CommonButtonColor>(c)); },
         {{0, 20010091}, {1, 20010094}, {2, 20010092}, {3, 20010093}, {4, 20010090}}},
        {"button shadow", [](int c) { return C::GetButtonShadowColorText(static_cast<CommonButtonColor>(c)); },
         {{0, 20010096}, {4, 20010095}}},
    };
    // Id 0 stands for an empty answer and must not reach T, which would ask the table for row 0.
    // Equip position 4 is compared with T(21042762), position 5 with an empty string.
    for (const Case& c : cases)
        for (auto [arg, id] : c.ids) EXPECT_EQ(c.call(arg), id ? T(id) : std::string()) << c.op << " " << arg;
    // This look-up answers the id itself, not its text. Star 5 gets 21042820, which lies below the
    // ids of 2 and 4.
    EXPECT_EQ(C::GetHeroMinStarName(2), 21042821);
    EXPECT_EQ(C::GetHeroMinStarName(4), 21042823);
    EXPECT_EQ(C::GetHeroMinStarName(5), 21042820);
    // With the flag set, the title comes wrapped in its quality's colour: for 4, title row
    // 21041320 inside the colour of row 20010024.
    EXPECT_EQ(C::GetQualityTitle(4, true), C::GetColorDesc(T(20010024), T(21041320)));
    // The quality's colour text wraps the text as it comes, a missing row's "id:" text too.
    EXPECT_EQ(C::GetQualityColorDesc("x", 3), "<color=#" + T(20010023) + ">x</color>");
    // One text is the argument of another here: the name of quality 2 is filled into row 21042776.
    EXPECT_EQ(C::GetNoMoreQualityName(2), TextConfigMgr::Instance().GetText(21042776, T(20710002)));
}

// Types 2 and 3 put the amount into rows of their own, 20010015 and 20010014, while type 1 leaves
// it bare. With the last argument set, type 1 is wrapped too, by row 20010016.
TEST(UICommonCfgTest, CurrencyColourWrapsOnlyMoney) {
    EXPECT_EQ(C::GetCurrencyColor(1, "50", false), "50");
    EXPECT_EQ(C::GetCurrencyColor(2, "50", false), TextConfigMgr::Instance().GetText(20010015, std::string("50")));
    EXPECT_EQ(C::GetCurrencyColor(3, "50", false), TextConfigMgr::Instance().GetText(20010014, std::string("50")));
    EXPECT_EQ(C::GetCurrencyColor(1, "6", true), TextConfigMgr::Instance().GetText(20010016, std::string("6")));
}

TEST(UICommonCfgTest, HexDigitsAndColourTexts) {
    struct Hex {
        char ch;
        int value;
    };
    // A character that is no hex digit gives 15 instead of an error. The colour cases below depend
    // on that for '#'.
    for (Hex h : {Hex{'0', 0}, Hex{'9', 9}, Hex{'A', 10}, Hex{'e', 14}, Hex{'F', 15}, Hex{'f', 15}, Hex{'x', 15},
                  Hex{'#', 15}})
        EXPECT_EQ(C::HexToDecimal(h.ch), h.value) << h.ch;

    struct Case {
        std::string text;
        size_t offset;
        Engine::Color want;
    };
    // Digits are read in pairs from the offset, and alpha is 1 unless a fourth pair follows, as in
    // "FF000080" with 0x80 = 128. In "#9c530b" read from 0 the '#' counts as F, so the pairs are
    // F9, C5 and 30, and the last b is left over. "FF0000" from 3 has three digits left, fewer
    // than the six needed.
    const Case cases[] = {
        {"", 0, {0, 0, 0, 1}},
        {"FF0000", 0, {1, 0, 0, 1}},
        {"FF000080", 0, {1, 0, 0, 128 / 255.0f}},
        {"00ff00", 0, {0, 1, 0, 1}},
        {"#9c530b", 0, {0xF9 / 255.0f, 0xC5 / 255.0f, 0x30 / 255.0f, 1}},
        {"xx3b74a7", 2, {0x3b / 255.0f, 0x74 / 255.0f, 0xa7 / 255.0f, 1}},
        // Too short for its offset: opaque black rather than a read past the end.
        {"FF00", 0, {0, 0, 0, 1}},
        {"FF0000", 3, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(C::ParseColor(c.text, c.offset), c.want) << c.text;
    // Rank 1 matches the text with the '#' in front, so its colour is the F9C530 traced above and
    // not 9C530B.
    EXPECT_EQ(C::GetRankOutlineColor(1), C::ParseColor("#9c530b"));
    EXPECT_EQ(C::GetRankOutlineColor(5), C::ParseColor("ebf1e5"));

    struct Desc {
        std::string colour;
        std::string want;
    };
    const Desc descs[] = {
        {"ff0000", "<color=#ff0000>a</color>"},
        {"FF000080", "<color=#FF000080>a</color>"},
        // The colour text is used as it comes, also the table's "id:" text of a missing row.
        {"id:20010022", "<color=#id:20010022>a</color>"},
    };
    for (const Desc& d : descs) EXPECT_EQ(C::GetColorDesc(d.colour, "a"), d.want) << d.colour;
    // A six-digit opening tag is removed along with the closing one. With eight digits the opening
    // tag stays and just the closing one goes.
    EXPECT_EQ(C::RemoveColorFormat("<color=#ff0000>a</color>b"), "ab");
    EXPECT_EQ(C::RemoveColorFormat("<color=#ff000080>a</color>"), "<color=#ff000080>a");
}

TEST(UICommonCfgTest, PercentTextsAndBarFills) {
    // The inputs use different scales: the floats are shares of 1, while a rate counts in
    // ten-thousandths, 2500 / 10000 = 25%.
    EXPECT_EQ(C::GetPercentStringByFloat(0.25f), "25%");
    EXPECT_EQ(C::GetOercentStringOf2(0.1234f), "12.34%");
    EXPECT_EQ(C::GetRateString(2500), "25%");

    // Each threshold owns an equal part of the bar, whatever its distance from the one before.
    // With 10, 20, 40 a part is 1/3: value 15 fills the first and half of the second, 1/3 + 1/6 =
    // 0.5, and 5 fills half of the first, 1/6. Past the last threshold the bar stays at 1, and an
    // empty list gives 0.
    const std::vector<int32_t> th = {10, 20, 40};
    struct Case {
        float value;
        std::vector<int32_t> list;
        float want;
    };
    const Case cases[] = {
        {15, th, 0.5f}, {5, th, 1 / 6.0f}, {40, th, 1}, {41, th, 1}, {0, th, 0}, {7, {}, 0},
        // Equal thresholds: the share counts as full.
        {10, {10, 10, 40}, 1 / 3.0f}, {0, {0, 10}, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(C::GetSliderProgressValue(c.value, c.list), c.want, 1e-6) << c.value;

    auto rgb = [](int r, int g, int b) { return Engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); };
    // The colours repeat after nine, so 9 matches 0. Negative numbers are accepted: -9 gives the
    // colour of 0 again, but -1 does not give that of 8.
    EXPECT_EQ(C::GetBosssHpImgSpriteColor(0), rgb(255, 215, 0));
    EXPECT_EQ(C::GetBosssHpImgSpriteColor(9), C::GetBosssHpImgSpriteColor(0));
    EXPECT_EQ(C::GetBosssHpImgSpriteColor(8), rgb(128, 200, 227));
    EXPECT_EQ(C::GetBosssHpImgSpriteColor(-1), rgb(243, 220, 136));
    EXPECT_EQ(C::GetBosssHpImgSpriteColor(-9), rgb(255, 215, 0));
}

// Records the effect service's calls.
class RecordingUIUtil : public WukGame::IUIUtil {
public:
    void SetGradientColor(Engine::Transform*, Engine::Color top, Engine::Color bottom, Engine::Color left,
                          Engine::Color right, bool split, float, float) override {
        calls.push_back("gradient");
        // The parameters hide the fields of the same names, so without this-> the values would be
        // assigned to themselves.
        this->top = top, this->bottom = bottom, this->left = left, this->right = right, this->split = split;
    }
    void DisableGradientColor(Engine::Transform*) override { calls.push_back("no gradient"); }
    void SetWukOutlineColor(Engine::Transform*, Engine::Color c) override {
        calls.push_back("outline");
        outline = c;
    }
    void RegEngineUIClickSound(std::function<void(int)>) override {}
    void RegWebGlInput(Engine::SceneObject*) override {}
    void SetMeshTextGradientColor(Engine::Component*, Engine::Color, Engine::Color, Engine::Color, Engine::Color) override {}
    void SetMeshTextColor(Engine::Component*, Engine::Color) override {}
    std::vector<std::string> calls;
    Engine::Color top, bottom, left, right;
    // Starts true so that a test expecting false shows the value was really passed.
    bool split = true;
    Engine::Color outline;
};

// Puts the recorder in place of the effect service, so the tests read what UICommonCfg asked for
// instead of inspecting real effects.
class UICommonCfgTextTest : public Engine::Testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        WukGame::DUIUitl::RegistImp(&util);
    }
    void TearDown() override {
        // The service holds the address of a member of this fixture, so it has to be withdrawn
        // before the fixture is destroyed. The order mirrors SetUp: the base part goes last.
        WukGame::DUIUitl::Unregist();
        UiFixture::TearDown();
    }
    RecordingUIUtil util;
};

TEST_F(UICommonCfgTextTest, MultiColourQualityGetsTheGradientOthersLoseIt) {
    Engine::SceneObject* go = Engine::SceneObject::Create("Name");
    auto* text = go->AddComponent<Engine::Text>();
    // A dark grey start makes the later change to white visible.
    text->SetColor({0.2f, 0.2f, 0.2f, 1});
    // An ordinary quality actively removes the gradient, so a label that showed the multi-colour
    // quality before loses it.
    C::SetCaiSeQualityColor(go->transform(), 4);
    EXPECT_EQ(util.calls, (std::vector<std::string>{"no gradient"}));
    C::SetCaiSeQualityColor(go->transform(), C::COLOR_CAI);
    EXPECT_EQ(util.calls.back(), "gradient");
    EXPECT_EQ(text->color(), Engine::Color::white());
    EXPECT_EQ(util.top, C::ParseColor(T(20150015)));
    EXPECT_EQ(util.bottom, C::ParseColor(T(20150016)));
    EXPECT_EQ(util.left, Engine::Color::white());
    EXPECT_FALSE(util.split);
    // A null transform is ignored: the count stays at the two calls made so far.
    C::SetCaiSeQualityColor(nullptr, C::COLOR_CAI);
    EXPECT_EQ(util.calls.size(), 2u);

    // The text is white and has its gradient here, so both effects of the call show: the new
    // colour and the gradient's removal.
    C::SetRoleNameTXZColor(text, true);
    EXPECT_EQ(text->color(), C::ParseColor("603F2F"));
    EXPECT_EQ(util.calls.back(), "no gradient");
}

TEST_F(UICommonCfgTextTest, GreyButtonsGreyTheirImagesAndTheLabelsEffects) {
    // The grey button's outline colour text, read at the next look-up.
    TextConfigMgr::SetTableReader([](const std::function<void(TextConfigRow&&)>& add) {
        // The row has to hold a real colour, because the expected value further down is
        // dereferenced straight from the parse result. A missing row's "id:" text would not parse.
        add(TextConfigRow{20010093, 0, "808080"});
        return true;
    });
    ReadTextsAgainForTests();
    // Images sit on the button itself and on a child, to show that greying reaches both. The label
    // carries a Text and a Shadow, which are coloured by different routes.
    Engine::SceneObject* btn = Engine::SceneObject::Create("Btn");
    auto* bg = btn->AddComponent<Engine::Image>();
    Engine::SceneObject* iconGo = Engine::SceneObject::Create("Icon");
    iconGo->transform()->SetParent(btn->transform());
    auto* icon = iconGo->AddComponent<Engine::Image>();
    Engine::SceneObject* labelGo = Engine::SceneObject::Create("Label");
    labelGo->transform()->SetParent(btn->transform());
    labelGo->AddComponent<Engine::Text>();
    auto* shadow = labelGo->AddComponent<Engine::Shadow>();
    // False both for an image without the effect and for one whose effect is switched off, so the
    // check after un-greying accepts either.
    auto gray = [](Engine::Image* i) {
        auto* e = i->GetComponent<WukGame::UIImageEffect>();
        return e != nullptr && e->IsGray();
    };
    const Engine::Color grey = *Engine::ParseHtmlColor("#" + C::GetButtonOutlineColorText(CommonButtonColor::GREY));
    C::SetBtnGrayFormat(btn, true);
    EXPECT_TRUE(gray(bg) && gray(icon));
    // The outline goes through the effect service, once for the one label, while the shadow
    // component gets the colour directly.
    EXPECT_EQ(util.calls, (std::vector<std::string>{"outline"}));
    EXPECT_EQ(util.outline, grey);
    EXPECT_EQ(shadow->effectColor(), grey);
    // Un-greying leaves the label's effects as they are.
    C::SetBtnGrayFormat(btn, false);
    EXPECT_FALSE(gray(bg) || gray(icon));
    EXPECT_EQ(util.calls.size(), 1u);
    C::SetBtnGrayFormat(nullptr, true);
    ReadTextsAgainForTests();
}

TEST(UICommonCfgTest, InitInstallsTheSpriteToolAndTheIconPrefix) {
    C::Init();
    EXPECT_EQ(WukGame::RichTextCfgHelper::IconPrefix(), "[icon_");
    EXPECT_EQ(C::GetRichIconName("gold"), "[icon_gold]");
    // The prefix is static state that later tests in the process would see. The expectations above
    // do not end the test on failure, so the reset still runs.
    WukGame::RichTextCfgHelper::Reset();
}

}  // namespace
}  // namespace KyvGame
