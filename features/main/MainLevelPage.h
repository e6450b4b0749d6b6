/*
 * Declares the widgets of the main level page and the invite window shown over it. MainLevelPage
 * holds a LevelPageRoleInfoUI and a map of entry buttons keyed by function type, and pushes a full
 * update into the role block when name, sign, head or pass data change. The role block also
 * listens to player events by itself, so single values are refreshed without the page. Both expect
 * their references to be resolved before widgets are bound and the first refresh runs.
 * MainInviteTipUI stands apart and gets its state through Init.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/ui/Selectable.h"
#include "features/main/MainLevelPageBtn.h"
#include "features/main/MainUiUtil.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

// Forward declarations are enough, since these types appear here only behind pointers and a
// shared_ptr reference. Code that calls into them needs their own headers.
class FuncOpenTypeList;
class MainLvPageOfficerTaskBtn;
class MainLvPageSevenOptionalGiftBtn;

// The role block of the main level page: name, title, level, experience, fight value and VIP.
class LevelPageRoleInfoUI : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void UpdateUI();
    // The head widget filled with the player again, and its red point.
    void UpdateHeadInfo() { RefreshHead(); }
    // The head widget filled with the player and its red point.
    void RefreshHead();
    // The head's red point alone: a head or frame the player may now unlock.
    void RefreshHeadPoint();
    // The signature matches the fight change event; only newFight is displayed.
    void OnShowFigthChange(uint32_t oldFight, uint32_t newFight);
    void OnUpdateExp();
    void OnUpdateSex();
    void UpdateLevel();
    void OnOfficerDataChange();
    void UpdateViP();

    Engine::Ref<Engine::Text> m_textFight;
    // Anchor for the head widget; m_btnHead below is the button on the same node.
    Engine::Ref<Engine::Transform> m_tfHeadIcon;
    Engine::Ref<Engine::Transform> m_goTopInfo;
    Engine::Ref<Engine::Text> m_textplayerName;
    Engine::Ref<Engine::Text> m_textOfficer;
    Engine::Ref<Engine::Image> m_imgSex;
    Engine::Ref<Engine::Slider> m_slider;
    Engine::Ref<Engine::Text> m_textLv;
    Engine::Ref<Engine::Button> m_btnVip;
    Engine::Ref<Engine::Text> m_textVip;
    Engine::Ref<Engine::Button> m_btnHead;
};

// The body of the main screen: the role block, the chapter entry, the system buttons and the two
// columns of entry buttons.
class MainLevelPage : public UIWindowWidget {
public:
    // Number of active right-column entries from which the column switches its alignment and
    // pivot: 6 still counts as few, 7 does not.
    static constexpr int m_openSystemChangeTransNum = 7;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnVisible() override;

    void CheckAllFuncOpen();
    // Partial form of CheckAllFuncOpen that rechecks only the functions in the list.
    void OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>& list);
    void RefreshSystemOpen();
    void ChangeMiddleRightTrans();
    void RefreshSystemBtnInfo();
    void UpdateDeductText();
    void RefreshZhaoMu();
    // The summon button's red note (the first step of RefreshZhaoMu).
    void RefreshDrawCardRed();
    void ShowMoreUI(bool show);
    // Loads the current selection into the three m_select fields. It has to run before
    // RefreshSystemBtnInfo, which reads the difficulty.
    void RefreshChapterNum();
    void OnSelectChapter(uint32_t id);
    // The seven-day optional gift entry follows its own data change.
    void RefreshSevenOptionalGiftBtn();

    void OnClickStartLevelBtn();
    void OnClickWanFaBtn();
    void OnClickYouLiBtn();
    void OnClickZhaoMuBtn();
    void OnClickOfficerBtn();

    // Null when the page has no entry for the type, so test the result before use.
    IMainLevelPageBtn* BtnOf(ResDef::FuncType type) const;
    const std::map<uint32_t, IMainLevelPageBtn*>& Buttons() const { return m_btnDict; }
    // This and the next two getters return null until BindMemberProperty has created the widgets,
    // and afterwards too if the template or the entry was missing.
    LevelPageRoleInfoUI* RoleInfo() const { return m_levelPageRoleInfoUI; }
    MainLvPageOfficerTaskBtn* OfficerTask() const { return m_officerTask; }
    MainLvPageSevenOptionalGiftBtn* SevenOptionalGiftBtn() const { return m_sevenOptionalGiftBtn; }
    int32_t SelectChapterID() const { return m_selectChapterID; }
    int32_t SelectChaterNum() const { return m_selectChaterNum; }
    int32_t SelectDifficultType() const { return m_selectDifficultType; }
    const std::string& OriginalDrawCardSprite() const { return m_originalDrawCardSprite; }

    Engine::Ref<Engine::SceneObject> m_itemRoleNode;
    Engine::Ref<Engine::Transform> m_tfMiddleLeft;
    Engine::Ref<Engine::Transform> m_tfMiddleRight;
    Engine::Ref<Engine::Button> m_btnPveMatch;
    Engine::Ref<Engine::Transform> m_tfTopRightH3Node;
    Engine::Ref<Engine::Button> m_btnCloseMore;
    Engine::Ref<Engine::Image> m_imgLowerLBG;
    Engine::Ref<Engine::Image> m_imgMoreBg;
    Engine::Ref<Engine::Button> m_btnOfficer;
    Engine::Ref<Engine::Button> m_btnStartLevel;
    Engine::Ref<Engine::Text> m_textStartLevel;
    Engine::Ref<Engine::Text> m_textLevelTime;
    Engine::Ref<Engine::Image> m_imgStartLevelIcon;
    Engine::Ref<Engine::Text> m_textFuHuoBi;
    Engine::Ref<Engine::Image> m_imgFuHuoBi;
    Engine::Ref<Engine::Transform> m_tfStartLevelRedNode;
    Engine::Ref<Engine::Button> m_btnWanFa;
    // Anchors like this one carry the red dots declared further down; OnCreate attaches each dot
    // to its anchor.
    Engine::Ref<Engine::Transform> m_tfWanFaRed;
    Engine::Ref<Engine::SceneObject> m_goWanFaImg;
    Engine::Ref<Engine::Button> m_btnYouLi;
    Engine::Ref<Engine::Transform> m_tfYouLiRed;
    Engine::Ref<Engine::SceneObject> m_goYouLiImg;
    Engine::Ref<Engine::Button> m_btnZhaoMu;
    Engine::Ref<Engine::Transform> m_tfZhaoMuRed;
    Engine::Ref<Engine::SceneObject> m_goZhaoMuImg;
    Engine::Ref<Engine::SceneObject> m_itemOfficerTask;
    Engine::Ref<Engine::SceneObject> m_itemChatHomeMsg;
    // Templates for entry buttons: m_itemComBtn serves the right column and m_itemComTopBtn the
    // left.
    Engine::Ref<Engine::SceneObject> m_itemComBtn;
    Engine::Ref<Engine::SceneObject> m_itemComTopBtn;
    Engine::Ref<Engine::SceneObject> m_itemMoreComBtn;

    // Each dot is first attached to its anchor and then bound to a red note; both steps happen in
    // OnCreate.
    MainRedDot m_gameRedNote;
    MainRedDot m_youliRedNote;
    MainRedDot m_levelPassAwardRedIcon;
    MainRedDot m_drawCardRedNote;

private:
    void AddBtn(MainLevelPageBtnBase* btn);
    void ApplyFuncOpenVisibility();

    LevelPageRoleInfoUI* m_levelPageRoleInfoUI = nullptr;
    // Keys are FuncType values as uint32_t. The pointers are plain references to widgets created
    // for this page, and the page never deletes them itself. CheckAllFuncOpen calls through them
    // without a null test, so no null may be stored.
    std::map<uint32_t, IMainLevelPageBtn*> m_btnDict;
    // Starting values for the selection. The number and difficulty stay at 1 until a chapter row
    // is found for a selected id.
    int32_t m_selectChapterID = 1001;
    int32_t m_selectChaterNum = 1;
    int32_t m_selectDifficultType = 1;
    // Shared with the red note manager; the page sets its state and m_drawCardRedNote shows it.
    // Writers test it for null first.
    std::shared_ptr<RedNoteItem> m_redDrawCardItem;
    // Sprite name the summon button had when the page was created, used to restore it after a
    // special pool picture.
    std::string m_originalDrawCardSprite;
    MainLvPageOfficerTaskBtn* m_officerTask = nullptr;
    MainLvPageSevenOptionalGiftBtn* m_sevenOptionalGiftBtn = nullptr;
};

// The party invitation buttons over the main screen.
class MainInviteTipUI : public UIWindow {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;
    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::TransparentType; }
    bool IsFixedUI() const override { return true; }

    // Decides which buttons show and clears old effects. Nothing in the class calls it, so the
    // opener has to, and again when the team state changes.
    void Init();

    Engine::Ref<Engine::Transform> m_tfInvite;
    Engine::Ref<Engine::Button> m_btnShouInvite;
    Engine::Ref<Engine::Transform> m_tfShouInviteEff;
    Engine::Ref<Engine::Button> m_btnInvite;
    Engine::Ref<Engine::Transform> m_tfInviteEff;
    Engine::Ref<WukGame::UIEffectSortingLayer> m_shouInvitelLayer;
    Engine::Ref<WukGame::UIEffectSortingLayer> m_invitelLayer;
    // Effect handles released through DestroyInviteEffects, which leaves both empty.
    UIEffectPtr m_shouInviteGo;
    UIEffectPtr m_inviteGo;

private:
    void DestroyInviteEffects();
};

}  // namespace KyvGame
