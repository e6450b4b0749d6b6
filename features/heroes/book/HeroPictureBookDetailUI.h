#pragma once

// The picture-book detail window: one hero's information (the hero detail page) and its collection
// rows (the picture page), each row the hero's picture at that stage, the rows' attribute total up
// to the selected one and the activation of the next row. Opened show-only for a hero the player
// need not own, or in list mode to page through a quality's heroes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/kit/UIClipEffectMgr.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSHeroTuJianEntry;
}  // namespace net

namespace ResDef {
class HeroBaseConfig;
class HeroTuJianConfig;
}  // namespace ResDef

namespace KyvGame {

class CommonAttrItem;
class StarItemGroup;
class UIActorWidget;

enum class HeroPictureBookDetailPageType : int32_t { Attr = 0, Picture = 1 };

// What a row of the picture page shows for the hero's collection entry.
struct TuJianRowState {
    bool open = false;
    bool locked = false;
    bool activeBtn = false;
    // Black when locked, else white; half transparent while the activate button shows.
    bool black = false;
    float alpha = 1.0f;
};
TuJianRowState TuJianRowStateOf(uint32_t rowStar, const net::CSHeroTuJianEntry* entry, bool onlyShow);

class HeroPictureTuJianItem : public UIEventItem<HeroPictureTuJianItem> {
public:
    static constexpr int32_t kTextNotNext = 20920005;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void InitItem(const ResDef::HeroTuJianConfig* cfg, bool onlyShow);
    // The activate button's effects are clipped to the strip's viewport.
    void SetScroll(Engine::ScrollRect* scrollRect);
    void SetSelectState(bool select);
    WukGame::UIEffectWidget* EffectWidget() const { return m_activeEffWidget; }
    void OnClickActiveBtn();
    uint32_t Star() const;
    const ResDef::HeroTuJianConfig* Cfg() const { return m_cacheCfg; }

    Engine::Ref<Engine::Text> m_textStage;
    Engine::Ref<Engine::Image> m_imgPicture;
    Engine::Ref<Engine::SceneObject> m_goLock, m_goSelect;
    Engine::Ref<Engine::Button> m_btnActive;
    Engine::Ref<Engine::Transform> m_tfActiveEff;

private:
    const ResDef::HeroTuJianConfig* m_cacheCfg = nullptr;
    WukGame::UIEffectWidget* m_activeEffWidget = nullptr;
};

class HeroPictureBookDetailPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void RefreshCurrentChildPage() override;

    uint32_t SelectedLevel() const { return m_curSelectLv; }
    const std::vector<HeroPictureTuJianItem*>& Items() const { return m_tujianItemList; }
    const std::vector<CommonAttrItem*>& AttrItems() const { return m_attrItemList; }
    bool Scrolled() const { return m_inited; }

    Engine::Ref<Engine::Image> m_imgProfession;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::Transform> m_rectContent, m_tfAttrList;
    Engine::Ref<Engine::SceneObject> m_itemTuJian, m_itemAttr;
    Engine::Ref<Engine::Text> m_textStage;

private:
    void OnClickPictureItem(HeroPictureTuJianItem* item);
    void RefreshCurSelectPicureInfo();
    void JustCenterOnChild();

    std::vector<const ResDef::HeroTuJianConfig*> m_cfgList;
    std::vector<HeroPictureTuJianItem*> m_tujianItemList;
    uint32_t m_curSelectLv = 0;
    const ResDef::HeroTuJianConfig* m_curSelectCfg = nullptr;
    uint32_t m_heroID = 0;
    std::vector<CommonAttrItem*> m_attrItemList;
    bool m_inited = false;
    bool m_onlyShow = false;
};

class HeroPictureBookDetailUI : public UIWindow {
public:
    static constexpr int32_t kTextInfoTab = 20920002;
    static constexpr int32_t kTextPictureTab = 20920003;
    // Selected and unselected tab icons of the information and picture tabs.
    static constexpr const char* kInfoTabIcons[2] = {"Ysxq_icon_py", "Ysxq_icon_py2"};
    static constexpr const char* kPictureTabIcons[2] = {"yxtj_icon_xx", "yxtj_icon_xx02"};

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void InitUI(int32_t quality, int32_t attrID, HeroDataEntryPtr heroDataEntry, bool onlyShow);
    // Opens the window show-only on a hero the player need not own: level 1 at the larger of `star`
    // and its grading's initial star. Nothing for a hero without a base config.
    static void OpenShowOnly(uint32_t heroID, uint32_t star);
    void OnClickLeftselectBtn() { Page(-1); }
    void OnClickRightselectBtn() { Page(+1); }
    void OnClickAttrBtn();
    // Ascending profession, then hero id.
    static void SortList(std::vector<uint32_t>& heroIds);

    uint32_t CurHeroID() const { return m_curHeroID; }
    const std::vector<uint32_t>& HeroList() const { return m_curHeroList; }
    SwitchPageMgr* SwitchMgr() const { return m_switchPageMgr.get(); }
    HeroPictureBookDetailPage* PicturePage() const;
    bool PictureTabRed() const;
    StarItemGroup* Stars() const { return m_starItemGroup; }

    Engine::Ref<Engine::Transform> m_rectTab, m_tfPageNode, m_tfStarNode, m_goModel;
    Engine::Ref<Engine::SceneObject> m_itemSwitchTab, m_goTips, m_goProfession;
    Engine::Ref<Engine::Button> m_btnClose, m_btnLeft, m_btnRight, m_btnAttr, m_btnCloseTips;
    Engine::Ref<Engine::Image> m_imgBg, m_imgAttr, m_imgProfession, m_imgStatic;
    Engine::Ref<Engine::Text> m_textTips, m_textFightValue, m_textProfession, m_textName;

private:
    void RefreshCurHeroInfo();
    void InitActorModel(const ResDef::HeroBaseConfig& base);
    void RefreshRed();
    void ShowCurPage();
    void Page(int step);

    HeroDataEntryPtr m_dataEntry;
    uint32_t m_curHeroID = 0;
    std::vector<uint32_t> m_curHeroList;
    HeroPictureBookDetailPageType m_curPageType = HeroPictureBookDetailPageType::Attr;
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    std::string m_heroAttrDes;
    StarItemGroup* m_starItemGroup = nullptr;
    UIActorWidget* m_ActorModel = nullptr;
    bool m_onlyShow = false;
};

}  // namespace KyvGame
