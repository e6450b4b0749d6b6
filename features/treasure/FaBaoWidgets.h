#pragma once

// The two treasure icons the treasure screens share: the large card (FaBaoItem) and the small head
// icon (FaBaoHeadItem). Both read the treasure tables and the treasure data; neither keeps a timer
// or listens to events.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/common/RewardItem.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindowBase.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace WukGame {
class UIEffectSortingLayer;
}  // namespace WukGame

namespace ResDef {
class FaBaoNewBaseConfig;
}  // namespace ResDef

namespace KyvGame {

class RedNoteBaseItem;
class RedNoteIcon;
class StarItemGroup;

enum class FaBaoItemEffectType : int32_t { InDisplayUI = 0, InResultUI = 1, NormalJiPin = 2 };

namespace FaBaoUi {
// Quality 3, 4 and 5 frames; the empty name (the frame stays) otherwise.
std::string GetQualityFrame(uint32_t quality);
// Owned count over the chips needed; a treasure needing none shows a full bar.
float ChipRatio(int32_t owned, uint32_t needed);
}  // namespace FaBaoUi

class FaBaoItem : public UIEventItem<FaBaoItem> {
public:
    static constexpr uint32_t kEffectItem2 = 316, kEffectItem3 = 317, kEffectResult1 = 318, kEffectResult2 = 319;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnSortingOrderChg() override;

    void Init(uint32_t fabaoID, bool needShowProcess, bool isCanClick, bool isShowInit = false, bool isShowJiPinEff = false);
    void Init(const ResDef::FaBaoNewBaseConfig* cfg, bool needShowProcess, bool isCanClick, bool isShowInit, bool isShowJiPinEff);
    void InitOther(const ResDef::FaBaoNewBaseConfig* cfg, bool needShowProcess, bool isCanClick, bool isShowInit, bool isShowJiPinEff);
    void RefreshFaBaoData();
    void RefreshLevel(bool isShowInit);
    // The given star row at `star`, spaced -8, aligned middle left or middle right; a null row is left alone.
    void RefreshStar(int32_t star, StarItemGroup* itemGroup, bool isFromLeft);
    void SetGary(bool isGary);
    void ShowEffect(FaBaoItemEffectType type, bool isShow);
    void PlayShowAnime(bool isNew);
    void SetRedNoteItem(std::shared_ptr<RedNoteBaseItem> item);
    void SetRedNoteScale(float scale);
    void BindClickEvent(std::function<void(const ResDef::FaBaoNewBaseConfig*)> clickAction) { m_clickAction = std::move(clickAction); }
    bool IsBattle() const;

    const ResDef::FaBaoNewBaseConfig* FaBaoCfg() const { return m_cfg; }
    bool IsLock() const { return m_isLock; }
    // The effect ids made so far on the back anchors and the top anchor (0: none).
    uint32_t BackEffect1() const { return m_backEffect1; }
    uint32_t BackEffect2() const { return m_backEffect2; }
    uint32_t TopEffect() const { return m_topEffect; }
    StarItemGroup* Stars() const { return m_starItemList; }

    Engine::Ref<Engine::Transform> m_tfBackEffect1, m_tfBackEffect2, m_tfStar, m_tfRedNote, m_tfTopEffect;
    Engine::Ref<Engine::Image> m_imgFaBao, m_imgFrame, m_imgShangZhen, m_imgTypeFrame, m_imgFaBaoName, m_imgProfessional, m_imgQuality;
    Engine::Ref<Engine::Text> m_textLevel, m_textType, m_textProcess;
    Engine::Ref<Engine::SceneObject> m_goFaBaoName, m_goMask, m_goSuiPian;
    Engine::Ref<Engine::Slider> m_sliderProcess;
    Engine::Ref<Engine::Button> m_btnClick;

private:
    void Show(const ResDef::FaBaoNewBaseConfig* cfg, bool needShowProcess, bool isCanClick, bool isShowInit, bool isShowJiPinEff, bool other);
    void Effect(uint32_t& slot, uint32_t id, Engine::Transform* parent);

    const ResDef::FaBaoNewBaseConfig* m_cfg = nullptr;
    bool m_needShowProcess = false;
    bool m_isCanClick = false;
    bool m_isLock = false;
    StarItemGroup* m_starItemList = nullptr;
    RedNoteIcon* m_redNoteIcon = nullptr;
    Engine::Animator* m_aniamtor = nullptr;
    WukGame::UIEffectSortingLayer* m_effectBackSortingLayer1 = nullptr;
    uint32_t m_backEffect1 = 0, m_backEffect2 = 0, m_topEffect = 0;
    std::function<void(const ResDef::FaBaoNewBaseConfig*)> m_clickAction;
};

class FaBaoHeadItem : public UIEventItem<FaBaoHeadItem> {
public:
    // The tint of a gray icon.
    static inline const Engine::Color m_grayColor{0.4f, 0.4f, 0.4f, 1};
    // The frame sprite by quality (the shared treasure frames).
    static std::string GetQualityFrame(uint32_t quality) { return FaBaoUi::GetQualityFrame(quality); }

    void ScriptGenerator() override;
    void BindMemberProperty() override;

    void Init(uint32_t fabaoID, bool needShowProcess, bool isCanClick);
    void Init(const ResDef::FaBaoNewBaseConfig* cfg, bool needShowProcess, bool isCanClick, bool isShowMask, bool isShowInit);
    void InitOnlyShow(uint32_t fabaoID);
    void InitOther(const ResDef::FaBaoNewBaseConfig* cfg, bool needShowProcess, bool isCanClick, bool isShowMask, bool isShowInit);
    void InitNull();
    void ShowOrHideName(bool isShow);
    void SetGary(bool isGary);
    void BindClick(std::function<void(FaBaoHeadItem*)> action);
    void BindDefauleEvent();
    static void OnFaBaoItemClick(FaBaoHeadItem* item);
    void RefreshStar(int32_t star);
    void SetNoHave(bool isNoHave);

    const ResDef::FaBaoNewBaseConfig* FaBaoCfg() const { return m_cfg; }
    uint32_t FaBaoId() const { return m_fabaoId; }
    StarItemGroup* Stars() const { return m_starItemList; }

    Engine::Ref<Engine::SceneObject> m_goIcon, m_goName, m_goMask, m_goSuiPian;
    Engine::Ref<Engine::Image> m_imgSkillIcon, m_imgNullcon, m_imgDaoJuKuangcon, m_imgTypeFrame, m_imgFrame, m_imgSkillQuality, m_imgProfessional;
    Engine::Ref<Engine::Text> m_textType, m_textNoHave, m_textName, m_textProcess, m_textLevel;
    Engine::Ref<Engine::Transform> m_tfStar;
    Engine::Ref<Engine::Slider> m_sliderProcess;
    Engine::Ref<Engine::Button> m_btnClick;

private:
    void Show(const ResDef::FaBaoNewBaseConfig* cfg, bool needShowProcess, bool isCanClick, bool isShowMask, bool isShowInit, bool other);
    // The treasure's images shown, the empty-slot ones hidden.
    void ShowFilledLook();

    const ResDef::FaBaoNewBaseConfig* m_cfg = nullptr;
    uint32_t m_fabaoId = 0;
    std::function<void(FaBaoHeadItem*)> m_clickAction;
    StarItemGroup* m_starItemList = nullptr;
};

// The treasure face of the reward icon: the head icon as a plain picture, marked when not owned.
class FaBaoRewardFace final : public IRewardItemFace {
public:
    void Fill(RewardItem& item, Engine::Transform* root, const BootyBaseShowData& data, const RewardItemArgs& args) override;
    FaBaoHeadItem* Head() const { return m_head; }

private:
    FaBaoHeadItem* m_head = nullptr;
};

}  // namespace KyvGame
