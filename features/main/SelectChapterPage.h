/*
 * Declares a chapter select built of nested widgets: the page holds the chapter items, and a
 * chapter item holds its level items. Choices travel upwards as indexes, since both kinds of item
 * take an int callback in Init. The page keeps the resulting focus, chapter, level and difficulty,
 * which its getters expose and its start, reward and strategy requests draw on. The snap and scale
 * helpers for the strip are members of the page, so they live exactly as long as it does.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/main/MainUiUtil.h"
#include "ui/common/ScrollSnap.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
// A declaration by name is enough here, because this header uses both config types just through
// references and pointers.
class ChapterConfig;
class LevelBaseConfig;
}  // namespace ResDef

namespace KyvGame {

class CurrencyDisplayBlock;

// One level button of a chapter.
class LevelItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;

    void Init(const ResDef::LevelBaseConfig& cfg, std::function<void(int)> callback, int index);
    void SetSelect(bool isSelect);
    int GetLevelID() const { return m_levelId; }
    bool IsLock() const { return m_isLock; }
    // The lock check holds even when this is called directly, without a button press: a locked
    // level leaves the page's selected level as it was.
    void OnClickClickBtn();

    Engine::Ref<Engine::Button> m_btnClick;
    Engine::Ref<Engine::SceneObject> m_goSelectIcon;
    Engine::Ref<Engine::Text> m_textLevel;
    Engine::Ref<Engine::SceneObject> m_goLockIcon;

private:
    std::function<void(int)> m_selectIdxCallBack;
    int m_index = 0;
    int m_levelId = 0;
    bool m_isLock = false;
};

// One chapter of the strip, unfolding its levels while focused.
class ChapterItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;

    void Init(const ResDef::ChapterConfig& config, std::function<void(int)> callback, int index, bool isSelectSelf);
    void SetSelectSelf(bool isSelect);
    void SelectIdxCallBack(int index);
    int GetLevelId() const { return m_curSelectLeveId; }
    // A chapter without levels counts as locked too, so a true result doesn't mean that there is a
    // first level to look at.
    bool GetChapterIsLock() const { return m_isLock; }
    bool IsSelectSelf() const { return m_isSelectSelf; }
    int CurSelectLevelIdx() const { return m_curSelectLevelIdx; }
    const std::vector<LevelItem*>& Levels() const { return m_levelItemList; }
    void OnClickClickBtn();

    Engine::Ref<Engine::SceneObject> m_goSelectImage;
    Engine::Ref<Engine::Image> m_imgIcon;
    Engine::Ref<Engine::Image> m_imgLock;
    Engine::Ref<Engine::Button> m_btnClick;
    Engine::Ref<Engine::Transform> m_tfLevelIItemRoot;
    Engine::Ref<Engine::SceneObject> m_itemLevelItem;

private:
    // Plain pointers: clearing or destroying the vector deletes no widget.
    std::vector<LevelItem*> m_levelItemList;
    int m_curSelectLevelIdx = 0;
    int m_curSelectLeveId = 0;
    int m_chapterIndex = 0;
    bool m_isSelectSelf = false;
    std::function<void(int)> m_selectIdxCallBack;
    bool m_isLock = false;
};

// The chapter select: a strip of the story chapters snapping to one, its levels, the best time,
// the stamina cost and the start of the chosen level.
enum class ChapterBtnType : int32_t { CHAPTER_AWARD = 1, CHAPTER_STRATEGY = 2 };

class SelectChapterPage : public UIWindow {
public:
    static constexpr uint32_t kSoundStart = 273;
    static constexpr uint32_t kSoundDrag = 275;
    static constexpr uint32_t kSoundTap = 277;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnUpdate() override;
    void OnCreate() override;

    void RefreshChapterItems();
    void RefreshChapterInfo();
    void SetSelectCallBack(int index);
    void ChangeSelectLevelId();
    void CenterOnChild(int index);
    void OnDrag(int index);
    void OnScrollScale(Engine::RectTransform* item, float scale);
    // Must run again after the stamina changes, as the colour of the cost depends on it. With a
    // cost of 20, a stamina of 20 gives the text a green channel of 1, and 19 gives 0.
    void UpdateDiamond();
    void RefreshRewardIsCanGet();
    void OnClickRewardBtn();
    // A locked selection ends in a tip and no start request. Stamina below the cost opens the
    // stamina purchase instead, while stamina equal to the cost starts.
    void OnClickStartLevelBtn();
    // The chapter buttons beside the start button: the award kind opens the pass rewards, the strategy
    // kind the selected chapter's strategy sheet.
    void OnClickChapterBtn(ChapterBtnType type);

    int CurSelectIdx() const { return m_curSelectIdx; }
    int SelectLevelID() const { return m_selectLevelID; }
    int SelectChapterID() const { return m_selectChapterID; }
    int SelectDifficultType() const { return m_selectDifficultType; }
    const std::vector<ChapterItem*>& Chapters() const { return m_chapterItemList; }
    UICenterOnChild& CenterOnChildSnap() { return m_centerOnChild; }
    const MainRedDot& RewardBadge() const { return m_levelPassAwardRedIcon; }

    Engine::Ref<Engine::Text> m_textLevelTime;
    Engine::Ref<Engine::ScrollRect> m_scrollChapter;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::Button> m_btnReward;
    Engine::Ref<Engine::Transform> m_tfRewardRedNode;
    Engine::Ref<Engine::Button> m_btnStrategy;
    Engine::Ref<Engine::Button> m_btnStartLevel;
    Engine::Ref<Engine::Text> m_textTili;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::SceneObject> m_itemChapter;
    Engine::Ref<Engine::RectTransform> m_rectCurrency;
    CurrencyDisplayBlock* CurrencyBar() const { return m_topCurrencyBar; }

private:
    CurrencyDisplayBlock* m_topCurrencyBar = nullptr;
    UICenterOnChild m_centerOnChild;
    UIScrollScale m_scrollScale;
    Engine::Vector2 m_defaultSize{0, 0};
    // Zero-based position in the strip: with chapters 101, 102 and 103, opening on level 10201
    // gives 1. A locked chapter can hold the focus as well.
    int m_curSelectIdx = 0;
    int m_selectLevelID = 100101;
    int m_selectChapterID = 1001;
    int m_selectDifficultType = 1;
    std::vector<const ResDef::ChapterConfig*> m_chapterConfigList;
    std::vector<ChapterItem*> m_chapterItemList;
    bool m_isCanGetReward = false;
    MainRedDot m_levelPassAwardRedIcon;
    // A claimable level takes precedence over the selected one in the reward request: with 10101
    // claimable and 10401 selected, 10101 is sent.
    uint32_t m_canGetRewardLevelId = 0;
};

}  // namespace KyvGame
