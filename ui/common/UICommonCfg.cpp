/*
 * Turns game values such as quality, rank, stage or button colour into sprite names, texts and
 * colours. The lookups are static and keep no state; what varies comes from the text table and the
 * hero and item configs at the time of the call. Colours mostly travel as hex text: a quality or
 * button colour selects a text id, the text table gives the hex digits, and ParseColor makes an
 * engine colour of them or GetColorDesc wraps them in a rich-text tag. Values outside a known
 * range end in a default entry or an empty string, depending on the function. Init must run before
 * rich-text icons are used.
 */
#include "ui/common/UICommonCfg.h"

#include <algorithm>

#include <cmath>

#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "core/app/DLogger.h"
#include "core/services/UIUtil.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RegexUtil.h"
#include "core/util/StringFormat.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/kit/RichTextItem.h"
#include "ui/framework/kit/UISpriteHelper.h"
#include "session/datacenter/DataCenterSys.h"

namespace KyvGame {

namespace {
std::string T(int32_t id) { return TextConfigMgr::Instance().GetText(id); }

// The text of the id at position q - first of ids, or `other` outside.
std::string ById(int q, int first, std::initializer_list<int32_t> ids, int32_t other) {
    // Position 0 is the entry for first. With first 2, a q of 4 gives i = 2 and so the third id; q
    // = 1 gives -1 and falls through to other.
    int i = q - first;
    if (i >= 0 && i < static_cast<int>(ids.size())) return T(ids.begin()[i]);
    return T(other);
}
}  // namespace

// Ordered by stage: stage 1 is entry 0. GetSpSkillIconByStage relies on there being five entries.
const std::array<std::string_view, 5> UICommonCfg::SP_SKILL_STAGE_ICON = {
    "yxlj_jm1_tianjing", "yxlj_jm2_yangchi", "yxlj_jm3_renmai", "yxlj_jm4_zuyin", "yxlj_jm5_dumai"};

void UICommonCfg::Init() {
    WukGame::RichTextCfgHelper::SetSpriteTool(&WukGame::UISpriteHelper::Instance());
    WukGame::RichTextCfgHelper::SetIconPrefix(std::string(kRichIconPrefix));
}

void UICommonCfg::SetSprite(Engine::Image* image, const std::string& spriteName) {
    WukGame::UISpriteHelper::Instance().SetSprite(image, spriteName, false);
}

void UICommonCfg::SetBtnGrayFormat(Engine::SceneObject* btnGo, bool isGray) {
    // The grey switch covers the whole button, while the colours below apply only when greying. A
    // button without a label is still greyed.
    if (btnGo == nullptr) return;
    WukGame::UISpriteHelper::SetGray(btnGo, isGray);
    Engine::Text* label = btnGo->GetComponentInChildren<Engine::Text>(true);
    if (label == nullptr || !isGray) return;
    // The text table holds bare hex digits, so the hash sign is put in front for the HTML parser.
    // If the text is no valid colour, the button stays grey and the label keeps its colours.
    std::optional<Engine::Color> color = Engine::ParseHtmlColor("#" + GetButtonOutlineColorText(CommonButtonColor::GREY));
    if (!color) return;
    WukGame::DUIUitl::SetWukOutlineColor(label->transform(), *color);
    // A label can carry several shadow components, and each gets the same colour as the outline.
    for (Engine::Shadow* shadow : label->sceneObject()->GetComponents<Engine::Shadow>()) shadow->SetEffectColor(*color);
}

std::string UICommonCfg::GetRichIconName(std::string_view spriteName) {
    // Adds the closing bracket to the shared prefix: common_nan becomes "[icon_common_nan]". The
    // prefix must be the one handed to the rich text in Init, or the icon would not be recognised.
    return StringFormat::Format("{0}{1}]", kRichIconPrefix, spriteName);
}

std::string UICommonCfg::GetRoleBg(bool) { return "home"; }

// Body type 1 and 2 have an icon; other values give an empty name, which the caller has to expect.
std::string UICommonCfg::GetSexIcon(int32_t bodyType) {
    if (bodyType == 1) return "common_nan";
    if (bodyType == 2) return "common_nv";
    return {};
}

std::string UICommonCfg::GetCurrencyIconName(int32_t currencyType, bool isRichText) {
    const ResDef::CurrencyTypeConfig* cfg = ItemConfigMgr::Instance().GetCurrencyTypeCfg(currencyType);
    // An unknown currency gives an empty icon name. In rich-text form that comes out as "[icon_]",
    // so a check for an empty result works only for the plain form.
    std::string icon = cfg ? std::string(cfg->Icon) : std::string();
    return isRichText ? GetRichIconName(icon) : icon;
}

std::string UICommonCfg::GetCurrencyName(int32_t currencyType) {
    if (const ResDef::CurrencyTypeConfig* cfg = ItemConfigMgr::Instance().GetCurrencyTypeCfg(currencyType))
        return std::string(cfg->CurrencyName);
    // Without a config entry, the first three currencies still have a name in the text table;
    // others give an empty string.
    switch (currencyType) {
        case 1: return T(20010009);
        case 2: return T(20010007);
        case 3: return T(20010006);
        default: return {};
    }
}

std::string UICommonCfg::GetCurrencyColor(int32_t currencyType, const std::string& str, bool isRealMoney) {
    bool gold = currencyType == 2, diamond = currencyType == 3;
    // Ordinary currencies other than gold and diamond are returned as they came, without a lookup.
    if (!isRealMoney && !gold && !diamond) return str;
    // Real money takes precedence over the type: type 2 with isRealMoney set uses 20010016, not
    // 20010015. The amount is passed as the argument of the chosen text.
    int32_t id = isRealMoney ? 20010016 : gold ? 20010015 : 20010014;
    return TextConfigMgr::Instance().GetText(id, str);
}

int UICommonCfg::HexToDecimal(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'E') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'e') return ch - 'a' + 10;
    // F and f have no branch of their own and get their 15 here. So does every character that is
    // not a hex digit, which means that malformed text gives a colour and not an error.
    return 15;
}

Engine::Color UICommonCfg::ParseColor(std::string_view text, size_t offset) {
    // Empty text counts as "no colour" and gives black without a log entry, unlike text that is
    // merely too short.
    if (text.empty()) return Engine::Color::black();
    // Colour texts come from data: one too short is an error, not a read past its end.
    if (text.size() < offset + 6) {
        DLogger::Error("ParseColor: colour text too short: {0}", text);
        return Engine::Color::black();
    }
    auto channel = [&](size_t i) {
        // i is the distance of the first digit from offset. For "603F2F" the red channel is 16 * 6
        // + 0 = 96, or about 0.38 after the division by 255.
        return static_cast<float>(16 * HexToDecimal(text[offset + i]) + HexToDecimal(text[offset + i + 1])) / 255.0f;
    };
    // Alpha needs both of its digits. With offset 0 a text of eight characters supplies it, while
    // one of seven is read as opaque.
    float alpha = offset + 7 < text.size() ? channel(6) : 1.0f;
    return {channel(0), channel(2), channel(4), alpha};
}

std::string UICommonCfg::GetColorDesc(std::string_view colorText, std::string_view desc) {
    return StringFormat::Format("<color=#{0}>{1}</color>", colorText, desc);
}

std::string UICommonCfg::GetQualityColorDesc(std::string_view desc, int qualityLv) {
    return GetColorDesc(GetQualityColorText(qualityLv), desc);
}

std::string UICommonCfg::RemoveColorFormat(const std::string& text) {
    // A replacement that yields no result falls back to its input, so a failing pattern leaves the
    // text as it was instead of emptying it. The opening tag is matched with exactly six digits,
    // the form that GetColorDesc writes for an RRGGBB text.
    std::string out = RegexUtil::ReplaceAll("</color>", text, "").value_or(text);
    return RegexUtil::ReplaceAll("<color=#[a-fA-F0-9]{6}>", out, "").value_or(out);
}

// Both ids name texts that hold hex digits, so the shades can be changed in the text table without
// touching code.
Engine::Color UICommonCfg::GetDarkGreenBgTextColor(bool isEnough) { return ParseColor(T(isEnough ? 20200017 : 20200018), 0); }

void UICommonCfg::SetRoleNameTXZColor(Engine::Text* text, bool) {
    if (text == nullptr) return;
    text->SetColor(ParseColor("603F2F", 0));
    // A gradient or outline left on the label would still style the name, so both are switched off
    // and the fixed brown remains. The flag has no influence.
    WukGame::DUIUitl::DisableGradientColor(text->transform());
    WukGame::DUIUitl::DisableOutlineColor(text->transform());
}

void UICommonCfg::SetCaiSeQualityColor(Engine::Transform* tran, int color) {
    if (tran == nullptr) return;
    if (color != COLOR_CAI) {
        // Labels are reused for different qualities, so a plain quality has to remove a gradient
        // set earlier. The text colour is left to the caller.
        WukGame::DUIUitl::DisableGradientColor(tran);
        return;
    }
    // The base colour is reset to white before the gradient goes on, so no earlier quality colour
    // stays underneath. An object without a text skips this step and still gets the gradient.
    if (auto* text = tran->sceneObject()->GetComponent<Engine::Text>()) text->SetColor(Engine::Color::white());
    Engine::Color top = ParseColor(T(20150015), 0);
    Engine::Color bottom = ParseColor(T(20150016), 0);
    WukGame::DUIUitl::SetGradientColor(tran, top, bottom, Engine::Color::white(), Engine::Color::white(), false, 0, 0);
}

std::string UICommonCfg::GetQualityColorText(int q) {
    // Qualities 2 to 6 have their own colour; everything else, 7 included, takes the default id.
    // The multi-colour look of 7 comes from SetCaiSeQualityColor.
    return ById(q, 2, {20010022, 20010023, 20010024, 20010025, 20010026}, 20010021);
}

std::string UICommonCfg::GetQualityOutlineColorText(int q) {
    // Reaches one quality further than the text colours: 7 has an entry, which is the same id as
    // that of 6.
    return ById(q, 2, {20010084, 20010085, 20010086, 20010087, 20010088, 20010088}, 20010083);
}

std::string UICommonCfg::GetHeroBoxHeroNameColorByQuality(int q) {
    return ById(q, 2, {20150010, 20150011, 20150012, 20150013, 20150010, 20140015}, 20150010);
}

std::string UICommonCfg::GetHeroQualityTitle(int q) {
    // The three lowest qualities share one title. From 3 on the id counts up, so 5 gives 20010123
    // + 2 = 20010125; outside 0 to 6 the title is empty.
    if (q >= 0 && q <= 2) return T(20010122);
    if (q >= 3 && q <= 6) return T(20010123 + (q - 3));
    return {};
}

Engine::Color UICommonCfg::GetQualityColor(int qualityLv) { return ParseColor(GetQualityColorText(qualityLv), 0); }

// The quality is added straight to a base id, so 3 reads text 20710003. There is no range check
// here: the result for an unknown quality is whatever the text table answers.
std::string UICommonCfg::GetQualityNameSimple(int quality) { return T(quality + 20710000); }

std::string UICommonCfg::GetNoMoreQualityName(int quality) {
    // The quality's name is fetched first and then filled into the sentence as its argument.
    return TextConfigMgr::Instance().GetText(21042776, GetQualityNameSimple(quality));
}

std::string UICommonCfg::GetTuJianQualityColorText(int quality) { return T(quality + 20940000); }

std::string UICommonCfg::GetQualityTitle(int qualityLv, bool isAddColor) {
    // Qualities 0 to 2 share a title with the out-of-range values; 3 to 6 each have their own. The
    // colour is looked up separately and only when asked for.
    std::string title = ById(qualityLv, 0, {21041318, 21041318, 21041318, 21041319, 21041320, 21041321, 21041322}, 21041318);
    return isAddColor ? GetColorDesc(GetQualityColorText(qualityLv), title) : title;
}

std::string UICommonCfg::GetFashionTextQualityColor(int quality) {
    // These are the hex digits themselves, not text ids, so they can go directly to ParseColor or
    // GetColorDesc.
    switch (quality) {
        case 3: return "2F73CF";
        case 4: return "903DD0";
        case 5: return "d26813";
        case 6: return "ea424a";
        default: return "129434";
    }
}

std::string UICommonCfg::GetItemQualityImgName(int q) {
    // The sprite names end in the quality, so 5 gives "com_board_daojukuang5". Quality 8 borrows
    // the frame of 7, and the remaining values use frame 1.
    if (q >= 2 && q <= 7) return "com_board_daojukuang" + std::to_string(q);
    if (q == 8) return "com_board_daojukuang7";
    return "com_board_daojukuang1";
}

std::string UICommonCfg::GetItemTipsBgQualityImgName(int q) {
    if (q >= 2 && q <= 7) return "com_tips_daojudikuang" + std::to_string(q);
    return "com_tips_daojudikuang1";
}

std::string UICommonCfg::GetMissionOfferRewardQualityIcon(int q) {
    switch (q) {
        case 4: return "yx_xiyoudu_ji_zhong";
        case 5: return "yx_xiyoudu_jue_zhong";
        case 6: return "yx_xiyoudu_shen_zhong";
        case 7: return "yx_xiyoudu_zhuo_zhong";
        default: return "yx_xiyoudu_fan_zhong";
    }
}

std::string UICommonCfg::GetMissionOfferRewardQualityBg(int q) {
    // The sprites are numbered two below the quality: 4 gives "rw_xs_02" and 7 gives "rw_xs_05".
    // Number 01 is kept for the rest.
    if (q >= 4 && q <= 7) return "rw_xs_0" + std::to_string(q - 2);
    return "rw_xs_01";
}

std::string UICommonCfg::GetHeroQualityTuJianTitleBg(int q) {
    if (q >= 0 && q <= 2) return "yxtj_tit_dilv";
    if (q == 3) return "yxtj_tit_dilan";
    if (q == 4) return "yxtj_tit_dizi";
    // Qualities 5 to 8 share one title background; a value outside 0 to 8 has none.
    if (q >= 5 && q <= 8) return "yxtj_tit_dihuang";
    return {};
}

std::string UICommonCfg::GetHeroQualityImgName(int q, bool big) {
    switch (q) {
        case 3: return big ? "common_kp_blue01" : "common_kp_small_blue01";
        case 4: return big ? "common_kp_purple01" : "common_kp_small_purple01";
        case 5: return big ? "common_kp_yellow01" : "common_kp_small_yellow01";
        case 6:
        // Qualities 6 and 7 share a frame in either size. Values without a case, 0 to 2 among
        // them, take the green one.
        case 7: return big ? "common_kp_red01" : "common_kp_small_yellow01";
        default: return big ? "common_kp_green01" : "common_kp_small_green01";
    }
}

std::string UICommonCfg::GetHeroQualityBGImgName(int q, bool big) {
    switch (q) {
        case 0:
        case 1:
        case 2: return big ? "common_kp_green03" : "common_kp_small_green2";
        case 3: return big ? "common_kp_blue03" : "common_kp_small_blue02";
        case 4: return big ? "common_kp_purple03" : "common_kp_small_purple02";
        case 5: return big ? "common_kp_yellow03" : "common_kp_small_yellow02";
        case 6:
        case 7: return big ? "common_kp_red03" : "common_kp_small_yellow02";
        default: return big ? "common_kp_green03" : "common_kp_small_green02";
    }
}

std::string UICommonCfg::GetHeroSpecialTagName(int q, bool big) {
    // Only 5 and 7 carry a tag. An empty name is a normal result, so the caller must be ready to
    // show none.
    if (q == 7) return big ? "yb_dfk_color_long" : "yb_fk_color_long";
    if (q == 5) return big ? "yb_dfk_cheng_long" : "yb_fk_cheng_long";
    return {};
}

std::string UICommonCfg::GetPlaySkillQualityImgName(int q, bool circle) {
    if (q == 3) return circle ? "jn_frame_skill_c_b" : "common_frame_skill_b";
    // Qualities 4 to 7 share one frame, and those below 3 use the default.
    if (q >= 4 && q <= 7) return circle ? "jn_frame_skill_c_p" : "common_frame_skill_z";
    return circle ? "jn_frame_skill_c_g" : "common_frame_skill_l";
}

// A mask is named after its frame with "02" added, for example "common_frame_skill_b02". Renaming
// a frame sprite therefore means renaming its mask as well.
std::string UICommonCfg::GetPlaySkillQualityMaskImgName(int q, bool circle) { return GetPlaySkillQualityImgName(q, circle) + "02"; }

std::string UICommonCfg::GetHeroProfessionIcon(uint32_t profession) {
    const ResDef::HeroProfessionConfig* cfg = HeroConfigMgr::Instance().GetHeroProfessionCfgByID(profession);
    return cfg ? std::string(cfg->ProfessionIcon) : std::string();
}

std::string UICommonCfg::GetHeroGradingIcon(int grading, bool isBig) {
    static constexpr std::array<std::string_view, 5> kNames = {"fan", "zhuo", "ji", "jue", "shen"};
    // The check comes before the cast to an unsigned index, so 0 and negative gradings never reach
    // the array. Grading 3 with isBig gives "yx_xiyoudu_ji_da".
    if (grading < 1 || grading > 5) return {};
    return StringFormat::Format("yx_xiyoudu_{0}_{1}", kNames[static_cast<size_t>(grading - 1)], isBig ? "da" : "zhong");
}

std::string UICommonCfg::GetHeroGradingSkillBg(int grading) {
    // Numbers 3 to 7 belong to gradings 1 to 5, and number 2 is the frame for a hero without a
    // valid grading.
    if (grading >= 1 && grading <= 5) return "com_tips_tianfukuang" + std::to_string(grading + 2);
    return "com_tips_tianfukuang2";
}

std::string UICommonCfg::GetSkillBgKuang(int skillType) {
    // Types 1 and 3 share a frame while 2 and 4 differ; in GetSkillBgMask 2 and 4 share as well. A
    // new type needs a case in both.
    switch (skillType) {
        case 1:
        case 3: return "yx_jinengkuang";
        case 2: return "yx_tfk";
        case 4: return "yx_tfk_sp";
        default: return {};
    }
}

std::string UICommonCfg::GetSkillBgMask(int skillType) {
    switch (skillType) {
        case 1:
        case 3: return "yx_ptjn_yangguo";
        case 2:
        case 4: return "yx_tf_yangguo";
        default: return {};
    }
}

std::string UICommonCfg::GetSpSkillIconByStage(int stage, bool isGray) {
    // 0 is the one stage with no icon, and it has to be handled before the clamp, which would turn
    // it into the first.
    if (stage == 0) return {};
    // A negative stage has no icon of its own; the first stands in rather than an index before it.
    int i = std::clamp(stage - 1, 0, 4);
    std::string name(SP_SKILL_STAGE_ICON[static_cast<size_t>(i)]);
    // The grey variant is the same name with "1" added: stage 2 gives "yxlj_jm2_yangchi1". Stages
    // above 5 use the fifth icon.
    return isGray ? name + "1" : name;
}

std::string UICommonCfg::GetSpSkillNameByStage(int stage, bool) {
    // The ids start one above the base, so stage 1 reads 21042895. Unlike the icon, the name is
    // not clamped: outside 1 to 5 it is empty.
    if (stage >= 1 && stage <= 5) return T(21042894 + stage);
    return {};
}

int32_t UICommonCfg::GetHeroMinStarName(int stage) {
    // Stage 2 gives 21042821 and stage 4 gives 21042823. Every other stage shares 21042820, the id
    // just before them.
    if (stage >= 2 && stage <= 4) return 21042819 + stage;
    return 21042820;
}

std::string UICommonCfg::GetEquipTypeName(int32_t pos) {
    // Positions 1 to 4 map to the ids 21042759 to 21042762.
    if (pos >= 1 && pos <= 4) return T(21042758 + pos);
    return {};
}

std::string UICommonCfg::GetItemTitleByTypeName(int32_t type) { return T(type == 8 ? 20170006 : 20170004); }

std::string UICommonCfg::GetMailReadStateImg(bool read) { return read ? "yj_icon2" : "yj_icon1"; }

std::string UICommonCfg::GetChatChannelIconByType(int32_t) { return {}; }

std::string UICommonCfg::GetRankIcon(int rank) {
    switch (rank) {
        case 1: return "ph_1st_icon";
        case 2: return "ph_2nd_icon";
        case 3: return "ph_2rd_icon";
        default: return "ph_4th_icon";
    }
}

std::string UICommonCfg::GetRankTopBg(int rank) {
    if (rank == 3) return "ph_3rd_flag_img";
    if (rank == 2) return "ph_2nd_flag_img";
    return "ph_1st_flag_img";
}

Engine::Color UICommonCfg::GetRankOutlineColor(int rank) {
    switch (rank) {
        case 1: return ParseColor("#9c530b", 0);
        case 2: return ParseColor("3b74a7", 0);
        case 3: return ParseColor("b07f3f", 0);
        default: return ParseColor("ebf1e5", 0);
    }
}

namespace {
// The ids are passed in the order of the enum, not in rising order, so callers have to match them
// by position. GREY, for instance, takes the fourth id.
std::string ButtonColorText(CommonButtonColor color, int32_t blue, int32_t red, int32_t yellow, int32_t grey,
                            int32_t orange) {
    switch (color) {
        case CommonButtonColor::BLUE: return T(blue);
        case CommonButtonColor::RED: return T(red);
        case CommonButtonColor::YELLOW: return T(yellow);
        case CommonButtonColor::GREY: return T(grey);
        case CommonButtonColor::ORANGE: return T(orange);
    }
    // Reached only by a value cast from outside the enum. White is returned as bare hex digits,
    // the form expected of the texts too.
    return "FFFFFF";
}
}  // namespace

std::string UICommonCfg::GetButtonOutlineColorText(CommonButtonColor color) {
    return ButtonColorText(color, 20010091, 20010094, 20010092, 20010093, 20010090);
}

std::string UICommonCfg::GetButtonShadowColorText(CommonButtonColor color) {
    return ButtonColorText(color, 20010096, 20010099, 20010097, 20010098, 20010095);
}

std::string UICommonCfg::GetCommonButtonIconName(CommonButtonType type) {
    // Laid out in the order of CommonButtonType, five colours for each size. YELLOW_M is 7, which
    // is the third entry of the second row. The orange buttons reuse the yellow sprites.
    static constexpr std::array<std::string_view, 15> kNames = {
        "com_btn_green_big",    "common_btn_red_l", "com_btn_yellow_big",    "common_btn_grey_l", "com_btn_yellow_big",
        "com_btn_green_median", "common_btn_red_m", "com_btn_yellow_median", "common_btn_grey_m", "com_btn_yellow_median",
        "com_btn_green_small",  "common_btn_red_s", "com_btn_yellow_small",  "common_btn_grey_s", "com_btn_yellow_small"};
    int i = static_cast<int>(type);
    // The type may come from a cast integer, so it is checked before it becomes an index.
    if (i < 0 || i >= static_cast<int>(kNames.size())) return {};
    return std::string(kNames[static_cast<size_t>(i)]);
}

std::string UICommonCfg::GetCommonButtonLargeIconName(CommonButtonColor color) {
    int c = static_cast<int>(color);
    if (c < 0 || c > 4) return {};
    // The large buttons are the first five types and stand in the same order as the colours, so
    // GREY = 3 is also GREY_L. Changing the order of either enum breaks this cast.
    return GetCommonButtonIconName(static_cast<CommonButtonType>(c));
}

std::string UICommonCfg::GetPercentStringByFloat(float num) { return StringFormat::Format("{0:0%}", num); }

std::string UICommonCfg::GetOercentStringOf2(float num) { return StringFormat::Format("{0:0.00%}", num); }

// Rates are stored in ten-thousandths: 2500 is passed on as 0.25.
std::string UICommonCfg::GetRateString(int32_t rate) { return GetPercentStringByFloat(static_cast<float>(rate) / 10000.0f); }

float UICommonCfg::GetSliderProgressValue(float curOwnVal, std::span<const int32_t> actValList) {
    if (actValList.empty()) return 0;
    float count = static_cast<float>(actValList.size());
    // The lower edge of the current share. It starts at 0, so the first share runs from 0 to the
    // first threshold.
    float a = 0;
    for (size_t i = 0; i < actValList.size(); ++i) {
        float b = static_cast<float>(actValList[i]);
        // The first threshold not yet passed decides the share, which is why the list must be
        // ascending. With {10, 30} and 20 owned, the second share is half full: (20 - 10) / (30 -
        // 10) = 0.5, and the bar shows 0.5 * (0.5 + 1) = 0.75.
        if (b >= curOwnVal) {
            // Two equal thresholds leave no room to interpolate: the share counts as full.
            float part = b > a ? (curOwnVal - a) / (b - a) : 1.0f;
            // i counts the shares already full. The result stays within 0 to 1 only if the owned
            // value is not negative. With {0, 10} and nothing owned, the first share counts as
            // full and the bar shows 0.5.
            return (1.0f / count) * (part + static_cast<float>(i));
        }
        a = b;
    }
    // Every threshold has been passed, so the bar is full however large the value is.
    return 1;
}

Engine::Color UICommonCfg::GetBosssHpImgSpriteColor(int index) {
    static constexpr std::array<std::array<int, 3>, 9> kColors = {{{255, 215, 0},
                                                                  {129, 210, 47},
                                                                  {191, 188, 26},
                                                                  {255, 199, 0},
                                                                  {176, 153, 255},
                                                                  {0, 215, 168},
                                                                  {254, 138, 255},
                                                                  {0, 218, 112},
                                                                  {128, 200, 227}}};
    // The colours repeat after nine: index 10 uses the second. A negative index leaves a negative
    // remainder, which selects the separate fallback colour, except for multiples of 9, where the
    // remainder is 0.
    int r = index % 9;
    const std::array<int, 3> c = r >= 0 ? kColors[static_cast<size_t>(r)] : std::array<int, 3>{243, 220, 136};
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1};
}

std::string UITextFormatHelper::SetChatPlayerNameFormat(const std::string& name, uint32_t, int32_t) {
    // HasInstance is tested first so that Instance is not called when there is no data center.
    // Without a logged-in role the name comes back empty; otherwise it is unchanged, whatever the
    // world and chat type.
    bool loggedIn = DataCenterSys::HasInstance() && DataCenterSys::Instance().CurPlayerData() != nullptr;
    return loggedIn ? name : std::string();
}

}  // namespace KyvGame
