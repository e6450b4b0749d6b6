#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "session/player/ClientAttrImpact.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace net {
class CSBootyAwardList;
}
namespace ResDef {
class AttrDataConfig;
class ResAttrImpactData;
}  // namespace ResDef

namespace KyvGame {

class HeroItem;
class StarItemGroup;

// A before-and-after attribute line. The background of the index forms shows on odd lines; the sprite
// forms always show it, with that sprite.
class HeroBTAttrsItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextLevel = 21041357;
    static constexpr int32_t kTextMaxLevel = 21041341;
    static constexpr int32_t kTextFight = 21041358;

    void ScriptGenerator() override;

    // Hidden without a hero or entry, for a type or add type 0, or without display data.
    void SetDetailValueData(const HeroDataEntryPtr& hero, const ResDef::ResAttrImpactData* entry, float after, float before,
                            int index);
    void SetDetailValueData(const HeroDataEntryPtr& hero, const ResDef::ResAttrImpactData* entry, float after, float before,
                            const std::string& bgSprite);
    // A titled line of two plain floats.
    void SetDataCustom(const std::string& title, float before, float after, int index);
    void SetDataCustom(const std::string& title, float before, float after, const std::string& bgSprite);
    // Level, level cap and fight value, each a line of two plain integers.
    void SetLvData(int64_t before, int64_t after, int index);
    void SetLvData(int64_t before, int64_t after, const std::string& bgSprite);
    void SetMaxLvData(int64_t before, int64_t after, int index);
    void SetMaxLvData(int64_t before, int64_t after, const std::string& bgSprite);
    void SetFight(int64_t before, int64_t after, int index);
    void SetFight(int64_t before, int64_t after, const std::string& bgSprite);
    // The attack speed now and at the next level; shown only when it rises. The background is left.
    void SetAtkSpeedAttr(const HeroDataEntryPtr& hero);
    void ShowOrHideBg(bool show);

    Engine::Ref<Engine::Image> m_imgBg;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Text> m_textType;
    Engine::Ref<Engine::Text> m_textValue;
    Engine::Ref<Engine::Text> m_textNextValue;

private:
    // False (the line hidden) without display data.
    bool FillDetail(const HeroDataEntryPtr& hero, const ResDef::ResAttrImpactData* entry, float after, float before);
    void Fill(const std::string& type, const std::string& before, const std::string& after);
    void ShowBg(const std::string& sprite);
};

// The popup after a star-up: stars before and after, the panel attributes before and after, and the
// skill the new star brings; the answer's rewards show when it closes.
class HeroStarUpSucceedUI : public UIWindow {
public:
    static constexpr uint32_t kEffectHeroUpStarSuc = 203;
    static constexpr uint32_t kSysSoundTuPo = 300;
    static constexpr int32_t kSkillLvText = 21041362;

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    // The hero's current star is the star reached.
    void InitUI(const HeroDataEntryPtr& hero);
    // `sentStar` is the star when the request went out: the record may not have arrived yet.
    void InitUI(const HeroDataEntryPtr& hero, uint32_t sentStar);
    void RefreshUI();
    void InitAwardData(const std::shared_ptr<net::CSBootyAwardList>& awardList) { m_awardList = awardList; }
    void OnClickCloseBtn() { Close(); }

    const std::vector<HeroBTAttrsItem*>& AttrLines() const { return m_attrsItems; }
    StarItemGroup* CurStars() const { return m_starCurItemGroup; }
    StarItemGroup* NextStars() const { return m_starNextItemGroup; }
    bool HoldsAwards() const { return m_awardList != nullptr; }
    WukGame::UIEffectSortingLayer* EffectSortingLayer() const { return m_goEffectSortingLayer.get(); }
    const UIEffectPtr& SucceedEffect() const { return m_succeedEffect; }

    Engine::Ref<Engine::RectTransform> m_rectContainer;
    Engine::Ref<Engine::Transform> m_tfTitleEffect;
    Engine::Ref<Engine::Transform> m_tfCurStarLvNode;
    Engine::Ref<Engine::Transform> m_tfNxtStarLvNode;
    Engine::Ref<Engine::SceneObject> m_goAttrUpScroll;
    Engine::Ref<Engine::Transform> m_tfAttrsContent;
    Engine::Ref<Engine::SceneObject> m_itemAttrs;
    Engine::Ref<Engine::SceneObject> m_goHeroSkill;
    Engine::Ref<Engine::Button> m_btnImgEmptyBg;
    Engine::Ref<Engine::Image> m_imgMask;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Image> m_imgBg;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textSkillDesc;
    Engine::Ref<Engine::SceneObject> m_goLevelChange;
    Engine::Ref<Engine::Text> m_textAttrNowLv;
    Engine::Ref<Engine::Text> m_textAttrNewLv;
    Engine::Ref<Engine::SceneObject> m_goStarArrowImg;
    Engine::Ref<Engine::Transform> m_tfEffect;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    Engine::Ref<WukGame::UIEffectSortingLayer> m_goEffectSortingLayer;
    UIEffectPtr m_succeedEffect;
    void InitAttrList(uint32_t beforeStar);
    void InitUnlockSkill();

    HeroDataEntryPtr m_curHeroData;
    // Icons and effects other screens may hand this window; it makes none of them.
    HeroItem* m_curStarLvHero = nullptr;
    HeroItem* m_nxtStarLvHero = nullptr;
    UIWindowWidget* m_unlockSkillItem = nullptr;
    UIEffectPtr m_goEffBlow;
    UIEffectPtr m_goEffFrame;
    ScopedGameTimer m_starKuangTimer;
    uint32_t m_reachedStar = 0;
    std::vector<HeroBTAttrsItem*> m_attrsItems;
    std::shared_ptr<net::CSBootyAwardList> m_awardList;
    StarItemGroup* m_starCurItemGroup = nullptr;
    StarItemGroup* m_starNextItemGroup = nullptr;
    std::vector<const ResDef::AttrDataConfig*> m_baseAttrList;
    ActorAttrImpactMgr m_lastStarAttrMgr{"LastStarMaxStage"};
};

}  // namespace KyvGame
