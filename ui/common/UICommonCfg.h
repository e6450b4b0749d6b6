#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace Engine {
class Image;
class SceneObject;
class Transform;
class Text;
}  // namespace Engine

namespace KyvGame {

enum class CommonButtonColor { BLUE = 0, RED = 1, YELLOW = 2, GREY = 3, ORANGE = 4 };
enum class CommonButtonSize { LARGE = 0, MIDDLE = 1, SMALL = 2 };
enum class CommonButtonType {
    BLUE_L = 0, RED_L, YELLOW_L, GREY_L, ORANGE_L,
    BLUE_M, RED_M, YELLOW_M, GREY_M, ORANGE_M,
    BLUE_S, RED_S, YELLOW_S, GREY_S, ORANGE_S,
};

// The shared styling every screen looks up: sprite names of quality frames, badges and buttons, the
// text ids of quality, button and currency colours (the texts are hex colours), names, and a few small
// formatting rules. Qualities are the config's colour qualities (1 white ... 6 red, 7 multi-colour).
class UICommonCfg {
public:
    static constexpr int COLOR_CAI = 7;
    static const std::array<std::string_view, 5> SP_SKILL_STAGE_ICON;
    static constexpr std::string_view kRichIconPrefix = "[icon_";

    // Once, before any window asks for rich-text icons: the sprite helper becomes the rich text's
    // sprite tool, with the icon prefix "[icon_".
    static void Init();
    // Sprites and rich-text icons.
    static std::string GetRichIconName(std::string_view spriteName);
    static void SetSprite(Engine::Image* image, const std::string& spriteName);
    // Every image under the button grey or not; greying also gives its first label the grey
    // button's outline and shadow colour.
    static void SetBtnGrayFormat(Engine::SceneObject* btnGo, bool isGray);
    static std::string GetRoleBg(bool buyTXZ);
    static std::string GetSexIcon(int32_t bodyType);

    // Currencies.
    static std::string GetCurrencyIconName(int32_t currencyType, bool isRichText);
    static std::string GetCurrencyName(int32_t currencyType);
    static std::string GetCurrencyColor(int32_t currencyType, const std::string& str, bool isRealMoney);

    // Colours.
    static int HexToDecimal(char ch);
    // Six hex digits RRGGBB from offset, and AA after them when the text goes on.
    static Engine::Color ParseColor(std::string_view text, size_t offset = 0);
    static std::string GetColorDesc(std::string_view colorText, std::string_view desc);
    static std::string GetQualityColorDesc(std::string_view desc, int qualityLv);
    static std::string RemoveColorFormat(const std::string& text);
    static Engine::Color GetDarkGreenBgTextColor(bool isEnough);
    static void SetRoleNameTXZColor(Engine::Text* text, bool haveBuy);
    static void SetCaiSeQualityColor(Engine::Transform* tran, int color);

    // Quality names and colour texts.
    static std::string GetQualityColorText(int q);
    static std::string GetQualityOutlineColorText(int q);
    static std::string GetHeroBoxHeroNameColorByQuality(int q);
    static std::string GetHeroQualityTitle(int q);
    static Engine::Color GetQualityColor(int qualityLv);
    static std::string GetQualityNameSimple(int quality);
    static std::string GetNoMoreQualityName(int quality);
    static std::string GetTuJianQualityColorText(int quality);
    static std::string GetQualityTitle(int qualityLv, bool isAddColor);
    static std::string GetFashionTextQualityColor(int quality);

    // Quality sprites.
    static std::string GetItemQualityImgName(int qualityLv);
    static std::string GetItemTipsBgQualityImgName(int quality);
    static std::string GetMissionOfferRewardQualityIcon(int quality);
    static std::string GetMissionOfferRewardQualityBg(int quality);
    static std::string GetHeroQualityTuJianTitleBg(int quality);
    static std::string GetHeroQualityImgName(int q, bool bBigItem);
    static std::string GetHeroQualityBGImgName(int q, bool bBigItem);
    static std::string GetHeroSpecialTagName(int qualityLv, bool bBigItem);
    static std::string GetPlaySkillQualityImgName(int qualityLv, bool iscircle);
    static std::string GetPlaySkillQualityMaskImgName(int qualityLv, bool iscircle);

    // Heroes, skills, items and equipment.
    static std::string GetHeroProfessionIcon(uint32_t profession);
    static std::string GetHeroGradingIcon(int grading, bool isBig);
    static std::string GetHeroGradingSkillBg(int grading);
    static std::string GetSkillBgKuang(int skillType);
    static std::string GetSkillBgMask(int skillType);
    static std::string GetSpSkillIconByStage(int stage, bool isGray);
    static std::string GetSpSkillNameByStage(int stage, bool isGray);
    // A text id, not a text.
    static int32_t GetHeroMinStarName(int stage);
    static std::string GetEquipTypeName(int32_t cfgEquipPosType);
    static std::string GetItemTitleByTypeName(int32_t type);
    static std::string GetMailReadStateImg(bool read);
    static std::string GetChatChannelIconByType(int32_t type);

    // Ranks.
    static std::string GetRankIcon(int rank);
    static std::string GetRankTopBg(int rank);
    static Engine::Color GetRankOutlineColor(int rank);

    // Buttons.
    static std::string GetButtonOutlineColorText(CommonButtonColor color);
    static std::string GetButtonShadowColorText(CommonButtonColor color);
    static std::string GetCommonButtonIconName(CommonButtonType type);
    static std::string GetCommonButtonLargeIconName(CommonButtonColor color);

    // Numbers and progress.
    static std::string GetPercentStringByFloat(float num);
    static std::string GetOercentStringOf2(float num);
    static std::string GetRateString(int32_t rate);
    // The fill of a bar whose thresholds (ascending) each own an equal share.
    static float GetSliderProgressValue(float curOwnVal, std::span<const int32_t> actValList);
    static Engine::Color GetBosssHpImgSpriteColor(int index);
};

// Player names in chat.
class UITextFormatHelper {
public:
    static std::string SetChatPlayerNameFormat(const std::string& name, uint32_t worldID, int32_t chatType);
};

}  // namespace KyvGame
