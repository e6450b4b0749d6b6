/*
 * Declares the hero icon widget, a list row of five of them and a small frame decoration. The
 * RefreshData overloads fill one shared set of child images and texts from different sources, such
 * as a roster entry, a bare hero id or a head picture. An icon keeps its state between fills, so
 * code that reuses one must also run the setters for marks such as the pick, or the last hero's
 * mark stays on.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/framework/UIListWidgets.h"

namespace ResDef {
class HeroBaseConfig;
class ModelConfig;
class SkinBaseConfig;
}  // namespace ResDef

namespace KyvGame {

class HeroSpSkillIconItem;
class RedNoteIcon;
class StarItemGroup;

// The one hero icon of the game: head in its quality frame, profession and grading badges, star row,
// level, an optional Sp stage badge and marks. Each fill overwrites only what it sets.
class HeroItem : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;

    // A skinId without a picture leaves the previous head in place while the rest follows heroId:
    // after hero 1011, filling hero 1002 with skin 77 keeps yx_head_103 but shows 1002's two
    // stars. The stretched layout set by isSeven is not undone by a later call that passes false.
    void RefreshData(uint32_t heroId, bool bBigItem, bool isShowGrading, bool isSeven, bool isFirstRefresh, uint32_t skinId);
    void RefreshData(const std::string& headPic);
    void RefreshData(const ResDef::ModelConfig* model);
    void RefreshData(const HeroDataEntryPtr& heroData);
    void RefreshDataByHeroId(uint32_t heroId);
    void RefreshData(uint32_t heroId, int32_t starLv, const std::string& defaultBg, bool isShowIcon, float starScale,
                     uint32_t grading);

    // A starLv of 0 is ignored: an icon showing three stars keeps them and its frame.
    void RefreshStar(int32_t starLv);
    void SetColorQuality(int32_t starLv, bool bBigItem);
    void ShowOrHideGrading(bool isShow, uint32_t grading);
    void ShowOrHideProfessionIcon(bool show);
    void ShowHeroNoProfessionIcon();
    void RefreshSpState(const ResDef::HeroBaseConfig* cfg);
    void RefreshSpState(const HeroDataEntryPtr& heroData);
    void SetSpState(int32_t stage);
    void HideSpState();
    void SetLevelText(uint32_t heroLv);
    void SetLevelVisible(bool visible);
    void SetPick(bool on);
    void SetShadowMaskOn(bool on);
    void SetGray(bool gray);
    void SetRedNodeActive(bool on);
    void SetOnFightTipsShow(bool on);
    void ActiveBlackBG(bool) {}
    // Replaces the earlier callback rather than adding to it, so one click runs just the last one
    // set.
    void SetCallBack(std::function<void(HeroItem*)> callback);

    uint32_t HeroID() const { return m_heroID; }
    const HeroDataEntryPtr& HeroData() const { return m_heroData; }
    StarItemGroup* StarRow() const { return m_starItemGroup; }
    HeroSpSkillIconItem* SpBadge() const { return m_spSkillIconItem; }
    RedNoteIcon* RedDot() const { return m_redDot; }

    // Checked when an owned hero is filled: false hides the level text. SetLevelText shows the
    // text regardless, until the next fill from a roster entry hides it again.
    bool IsShowLevelText = true;

    Engine::Ref<Engine::Image> m_imgRange;
    Engine::Ref<Engine::Image> m_imgMask;
    Engine::Ref<Engine::Image> m_imgIccn;
    Engine::Ref<Engine::Transform> m_tfAttrNode;
    Engine::Ref<Engine::Image> m_imgAttr;
    Engine::Ref<Engine::Text> m_textlevel;
    Engine::Ref<Engine::Image> m_imgGrading;
    Engine::Ref<Engine::Transform> m_tfStarNode;
    Engine::Ref<Engine::Image> m_imgKuang;
    Engine::Ref<Engine::Transform> m_tfSpSkillIcon;
    Engine::Ref<Engine::SceneObject> m_goShadowMask;
    Engine::Ref<Engine::SceneObject> m_goPick;
    Engine::Ref<Engine::Transform> m_tfRedNode;
    Engine::Ref<Engine::SceneObject> m_goOnFightTips;
    Engine::Ref<Engine::Button> m_btnSelf;

private:
    StarItemGroup* m_starItemGroup = nullptr;
    HeroSpSkillIconItem* m_spSkillIconItem = nullptr;
    uint32_t m_heroID = 0;
    HeroDataEntryPtr m_heroData;
    std::function<void(HeroItem*)> m_clickAction;
    RedNoteIcon* m_redDot = nullptr;
};

// A list row of five hero icons.
class HeroItemGroup : public UILoopItemWidget {
public:
    static constexpr int m_groupMaxItemCnt = 5;

    void BindMemberProperty() override;
    // Gives nullptr outside 0 to 4, so both -1 and 5 are accepted and yield no icon.
    HeroItem* GetItem(int index) const;
    void ShowItem(int index);
    // An index outside the row, such as 7, is ignored.
    void HideItem(int index);
    // Row `row` of a list: heroes 5 × row to 5 × row + 4, the icons past the end hidden.
    void FillRow(const std::vector<HeroDataEntryPtr>& heroes, int row);

    std::vector<HeroItem*> m_heroItemList;
};

// A small frame decoration: the yellow frame for qualities 5 and 6, and a mask.
class HerokuangDecorate : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    // Returns whether the yellow frame is on: true for 5 and 6, false for 4 and 7.
    bool RefreshKuang(int32_t qualityLv);
    void ActiveMask(bool on);

    Engine::Ref<Engine::SceneObject> m_goMask;
    Engine::Ref<Engine::SceneObject> m_goYellow;
};

}  // namespace KyvGame
