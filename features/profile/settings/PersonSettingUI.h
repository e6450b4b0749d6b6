#pragma once

// The player's profile and settings window: head, name, title, sex, level, signature and id; the music
// and sound switches and volumes; two option rows; and the buttons for renaming, signature, gift code,
// feedback, contact and logout. The settings live in the device's SystemSaveData record.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "session/save/SaveRecords.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class PlayerData;
class PlayerHeadItem;

enum class SettingTooleType : int32_t {
    TEAM_INVITE = 0,
    HURT_VIBRATE_OFF = 1,
    BATTLE_HERO_COMPOSE_LV_OFF = 2,
    SKIP_DRAW_CARD_ANIM = 3,
    CLOSE_BATTLE_DAMAGETIPS = 4,
    BATTLE_VIEW_OFF = 5,
};

// One option row: its label and toggle, stored in its settings entry.
class SettingTooleItem : public UIEventItem<SettingTooleItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;

    void SetType(SettingTooleType type);
    void OnToggleBtnChange(bool on);
    SettingTooleType Type() const { return m_type; }

    // The row's settings entry and label text; false for a type outside the table.
    static bool Describe(SettingTooleType type, SystemSaveData::sType& entry, int32_t& textId);

    Engine::Toggle* m_toggleBtn = nullptr;
    Engine::Text* m_textValue = nullptr;

private:
    SettingTooleType m_type = SettingTooleType::TEAM_INVITE;
};

class PersonSettingUI : public UIWindow {
public:
    static constexpr int32_t kTextNoSign = 20070024;
    static constexpr int32_t kTextCopied = 21041448;
    static constexpr int32_t kTextCopyFailed = 21041449;
    static constexpr int32_t kActivityChannelGift = 1;
    static constexpr int32_t kActivityCustomerService = 29;
    static constexpr int32_t kFuncCustomerService = 363;
    static constexpr int32_t kMessageCustom = 1000;
    static constexpr uint32_t kBindRedEffect = 4;
    // The build's customer-service mini program when the base config names none.
    static constexpr std::string_view kDefaultCustomerAppId = "kyv-customer-service";
    // The build's social page, where feedback goes in the US build with the SDK.
    static constexpr std::string_view kSocialPageId = "kyv-social-page";

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void Show();
    void ShowPersonInfo();
    void ShowMusicInfo();
    void ShowOtherSetting();
    void RefreshRed();
    void UpdateHeadInfo();
    void OnOfficerDataChange();
    void RefreshBindRed();

    void OnClickHead();
    void OnClickChangeNameBtn();
    void OnClickSignBtn();
    void OnClickCopyIdBtn();
    void OnClickExchangeBtn();
    void OnClickBindPhoneBtn();
    void OnClickFeedbackBtn();
    void OnClickContactUsBtn();
    void OnClickLogoutBtn();
    void OnClickFpsBtn();
    void OnToggleMusicChange(bool on);
    void OnToggleSoundChange(bool on);
    void OnMusicSliderValueChange(float v);
    void OnSoundSliderValueChange(float v);
    void OnToggleElementalDamageChange(bool on);
    void SetMusicValue(int percent);
    void SetSoundValue(int percent);
    void SaveMusicValueOnDestroy();
    void NavigateToMini();
    void ShowGameClubButton(bool show);
    // The eight pairs the customer-service mini program is opened with, in their order.
    static std::vector<std::pair<std::string, std::string>> MiniQuery(const PlayerData& player);

    // A slider value as the stored percent; the small bias keeps 0.53 at 53 through float.
    static int32_t SliderPercent(float v);
    // The platform message of the feedback button.
    static std::string FeedbackMessage();
    // The SDK's statistics name is the aggregator channel's (the feedback button then hides).
    static bool IsJuhe();

    const std::vector<SettingTooleItem*>& ToolsItems() const { return m_toolsItemList; }
    PlayerHeadItem* Head() const { return m_playerHeadItem; }

    Engine::Button* m_btnClose = nullptr;
    Engine::Transform* m_tfHeadIcon = nullptr;
    Engine::Button* m_btnChangeFashion = nullptr;
    Engine::SceneObject* m_goRedPoint = nullptr;
    Engine::Text* m_textLv = nullptr;
    Engine::Text* m_textOfficer = nullptr;
    Engine::Text* m_textplayerName = nullptr;
    Engine::Button* m_btnChangeName = nullptr;
    Engine::Image* m_imgSex = nullptr;
    // Layout rectangles of the name row and the name text.
    Engine::RectTransform* m_goTopInfoRt = nullptr;
    Engine::RectTransform* m_rectTfName = nullptr;
    Engine::Text* m_textSign = nullptr;
    Engine::Button* m_btnSign = nullptr;
    Engine::Text* m_textID = nullptr;
    Engine::Button* m_btnCopyId = nullptr;
    Engine::Slider* m_sliderMusic = nullptr;
    Engine::Toggle* m_toggleMusic = nullptr;
    Engine::Slider* m_sliderSound = nullptr;
    Engine::Toggle* m_toggleSound = nullptr;
    Engine::Transform* m_tfOtherItemNode = nullptr;
    Engine::SceneObject* m_itemToole = nullptr;
    Engine::Button* m_btnBindPhone = nullptr;
    Engine::Transform* m_tfBindRed = nullptr;
    Engine::Button* m_btnExchange = nullptr;
    Engine::Button* m_btnFeedback = nullptr;
    Engine::Button* m_btnContactUs = nullptr;
    Engine::Button* m_btnLogout = nullptr;
    Engine::Button* m_btnFps = nullptr;
    Engine::SceneObject* m_goGame = nullptr;

private:
    void CreateHead();
    static void OnLogout();

    int m_showFrameCount = 0;
    float m_ratioX = 0;
    float m_ratioY = 0;
    PlayerHeadItem* m_playerHeadItem = nullptr;
    std::vector<SettingTooleItem*> m_toolsItemList;
};

}  // namespace KyvGame
