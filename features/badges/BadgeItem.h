#pragma once

// The badge pieces the rest of the game shares: the badge icon (equipment slot, lists, rewards), the
// badge skill icon and the skill detail popup.

#include <cstdint>
#include <functional>

#include "core/util/RedNoteMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/badges/BadgeDataMgr.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class HuiZhangSkillConfig;
}

namespace KyvGame {

class BadgeItem : public UIWindowWidget {
public:
    static constexpr const char* kEmptyFrameEquip = "com_board_daojukuang10";
    static constexpr const char* kEmptyFrame = "com_board_daojukuang1";
    static constexpr const char* kEmptyIcon = "yx_zb_icon_huizhang";

    void ScriptGenerator() override;
    void RegisterEvent() override;

    // A badge, or the empty slot without one.
    void Init(BadgeParamPtr badge, bool isEquipUI, bool isOtherPlayer);
    void BindClick(std::function<void(BadgeItem*)> action);
    void BindRedNoteIcon(std::shared_ptr<RedNoteBaseItem> node, RedNoteType type);
    void SetRedNoteScale(float scale);
    const BadgeParamPtr& Badge() const { return m_badgeParam; }
    RedNoteIcon* RedIcon() const { return m_redIcon; }

    Engine::Ref<Engine::Image> m_imgQuality, m_imgIcon, m_imgLock, m_imgSysLock;
    Engine::Ref<Engine::Transform> m_tfRedNote;
    Engine::Ref<Engine::Button> m_btnClick;

private:
    void OnNotifyBadgeData();

    BadgeParamPtr m_badgeParam;
    std::function<void(BadgeItem*)> m_clickAction;
    bool m_isEquipUI = false;
    bool m_isOtherPlayer = false;
    RedNoteIcon* m_redIcon = nullptr;
};

class BadgeSkillPreviewItem : public UIEventItem<BadgeSkillPreviewItem> {
public:
    static constexpr uint32_t kEffectKeep = 304;
    static constexpr uint32_t kEffectContinue = 329;

    void ScriptGenerator() override;
    void Init(const ResDef::HuiZhangSkillConfig* cfg, bool isKeep, bool isContinue);
    void SetBadgeRefreshEffect(bool state);
    const ResDef::HuiZhangSkillConfig* Config() const { return m_cfg; }
    bool HasRefreshEffect() const { return m_effectBadgeRefresh != nullptr; }

    Engine::Ref<Engine::Image> m_imgSKill, m_imgSkillFrame, m_imgTextFrame, m_imgRare;
    Engine::Ref<Engine::Text> m_textSkill;
    Engine::Ref<Engine::Transform> m_tfEffectRoot;

private:
    void ShowEffect(uint32_t effectId);

    const ResDef::HuiZhangSkillConfig* m_cfg = nullptr;
    UIEffectPtr m_effectBadgeRefresh;
    bool m_isKeep = false;
};

class BadgeSkillUI : public UIWindow {
public:
    void ScriptGenerator() override;
    ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }
    void Init(int32_t skillID);

    Engine::Ref<Engine::Image> m_imgBg, m_imgIcon, m_imgFrame;
    Engine::Ref<Engine::Text> m_textName, m_textNameDesc, m_textDesc;
};

// The badge inside the common reward icon (booty type badge): the bag badge of the reward's GID, or
// the badge kind of its id.
class BadgeRewardFace final : public IRewardItemFace {
public:
    void Fill(RewardItem& item, Engine::Transform* root, const BootyBaseShowData& data, const RewardItemArgs& args) override;
    BadgeItem* Badge() const { return m_badge; }

private:
    BadgeItem* m_badge = nullptr;
};

namespace BadgeUi {
// The skill frame of a gear (2 advanced, 1 normal); empty for any other gear.
const char* SkillFrame(int32_t gear);
bool BadgeFuncOpen();
void ShowTip(int32_t textId);
// On the first bind only: the button's graphic takes clicks and calls `call`.
void BindClickOnce(Engine::Button* button, bool first, std::function<void()> call);
}  // namespace BadgeUi

}  // namespace KyvGame
