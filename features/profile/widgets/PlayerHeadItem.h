#pragma once

// The head widget drawn wherever a player appears: a portrait (a preset head, animated frame by frame
// when its row says so, or an uploaded photo), the head frame around it, a sex icon and a red point.

#include <cstdint>
#include <functional>
#include <string>

#include "core/app/GameTimer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "features/profile/heads/HeadDataMgr.h"
#include "features/profile/heads/ImageLoaderMgr.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class HeadConfig;
}

namespace net {
class CSRoleBaseShowData;
}

class OtherPlayerData;

namespace KyvGame {

class PlayerData;
class ChatBaseData;
class ContactsData;
struct PlayerHeadInfo;

class PlayerHeadItem : public UIWindowWidget {
public:
    static constexpr uint32_t HeadId = 1001;
    static constexpr int32_t HeadFrame = 2001;
    static constexpr float kFramePeriod = 0.06f;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;

    void SetSelfValue();
    void SetValue(const PlayerData& player);
    void SetValue(const OtherPlayerData& player);
    void SetValue(const PlayerHeadInfo& info);
    void SetValue(const ChatBaseData& sender);
    // The level flag is not looked at.
    void SetValue(const ContactsData& contact, bool showLevel = false);
    void SetContactValue(uint32_t head, uint32_t headSex, int32_t frameId, const std::string& url, int32_t bodyType);
    void SetValue(const net::CSRoleBaseShowData& role);
    void SetValue(uint32_t headId, uint32_t headSex, int32_t frameId, const std::string& url);
    void SetValue(const ResDef::HeadConfig& row);
    void SetHeadImg(const PlayerHeadItemParam* item);
    void SetNullValue();
    void SetFrame(int32_t frameId);
    void SetFrame(const PlayerHeadItemParam* item);
    void SetBaseFrame();
    void SetSex(int32_t bodyType);
    void ActiveSex(bool show);
    void SetIconActive(bool show);
    void SetBianKuangActive(bool show);
    void SetRedPoint(bool show);
    void SetIconGray(bool gray);
    void SetShowMode(HeadUIType mode);
    void SetScale(float factor);
    void BinkAction(std::function<void()> action) { m_clickAction = std::move(action); }
    void SetIconBtnCanClick(bool canClick) { m_isCanClick = canClick; }
    // Drops the awaited photo: its late answer is refused.
    void Clear();

    // The sprites last asked for (a sprite's atlas may still be loading), and the photo awaited.
    const std::string& IconSprite() const { return m_iconSprite; }
    const std::string& FrameSprite() const { return m_frameSprite; }
    const std::string& PendingPhoto() const { return m_pendingPhoto; }

    Engine::Ref<Engine::Image> m_imgIcon, m_imgbiankuang, m_imgSex;
    Engine::Ref<Engine::Button> m_btnClickIcon;
    Engine::Ref<Engine::SceneObject> m_goRedPoint;

private:
    // Shows the player's look: preset head, photo, or the default head of the body type.
    void ShowLook(const PlayerHeadInfo& info, int32_t bodyType);
    void SetHeadIcon(const ResDef::HeadConfig& row);
    // False when the address is refused (not a plain file name on the image host).
    bool SetPhoto(const std::string& url);
    // The default head of the body type; the empty head when even that row is missing, so that a
    // reused widget never keeps the portrait of the player it showed before.
    void SetDefaultHead(int32_t bodyType);
    void StopAnimation();
    void SetPortrait(const std::string& sprite);
    void SetFrameSprite(const std::string& sprite);

    std::function<void()> m_clickAction;
    bool m_isCanClick = true;
    // The photo request whose answer may still set the portrait.
    ImageShellPtr callbackShell;
    // The red point's effect, when an owner puts one there; released with the widget.
    UIEffectPtr m_effRedGo;
    GameTimerHandle m_gameTimer;
    std::string m_frameIconName;
    int32_t m_frameMaxNum = 0;
    int32_t m_frameIndex = 0;
    uint64_t m_photoRequest = 0;
    std::string m_pendingPhoto;
    std::string m_iconSprite, m_frameSprite;
};

// The chat frame preview: the bubble image and its name.
class ChatBubbleItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void InitItem(const PlayerHeadItemParam* item);
    void SetNameState(bool show);
    Engine::Ref<Engine::Image> m_imgFrame;
    Engine::Ref<Engine::Text> m_textName;
};

}  // namespace KyvGame
