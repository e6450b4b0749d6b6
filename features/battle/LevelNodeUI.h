/*
 * Declares the battle screen's widgets as UIWindowWidget subclasses: engine parts are public
 * pointers that start at null, and the widgets' own state is private. Each widget overrides
 * ScriptGenerator, and its values arrive through separate refresh or set calls as plain numbers,
 * config pointers or a player. Layout, FormatTask and Format are static, so node positions and
 * texts are worked out from arguments alone, without a widget instance. Config, player and canvas
 * group types are only forward declared; a source that uses their members must include their
 * headers.
 */
#pragma once

// Widgets made for the battle screen: the strip of stage nodes with its progress bar, the elite
// chapter's star tasks with live progress, a row of life icons and a score counter. The HUD places
// none of them; a host passes itself where a widget asks for one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace BattleCore {
class BattlePlayer;
}
namespace Engine {
class CanvasGroup;
}
namespace ResDef {
class ChapterConfig;
class EliteChallengeConfig;
class EliteChallengeStarEntry;
class LevelBaseConfig;
}  // namespace ResDef

namespace KyvGame {

// One node of the strip. It keeps its stage number, but not the level or chapter config that
// RefreshItem is given, so it has to be refreshed again when those change.
class ItemNodeLevel : public UIWindowWidget {
public:
    static constexpr uint32_t kEffectOpenBox = 136;

    void ScriptGenerator() override;
    void OnDestroy() override;
    void RefreshItem(const std::string& format, int32_t stage, const ResDef::LevelBaseConfig* level, bool isCurrent,
                     const ResDef::ChapterConfig* chapter);
    void SetStageTextNum(const std::string& format, int32_t stage);
    // The callback is taken by value, so whatever it captures must still be alive when it runs.
    void SetRotateFlyStarEffect(bool isOn, std::function<void()> setIconAct);
    // Stores a plain pointer without owning the host; the host has to outlive the node or be
    // replaced here first.
    void SetParentUI(UIWindowBase* host) { m_parentUI = host; }
    void SetBoxItemInfo() {}
    float TotalDelayTime() const { return m_delayTime; }
    bool IsCurrent() const;
    int32_t Stage() const { return m_stage; }

    Engine::Image* m_imgBox = nullptr;
    Engine::Text* m_textNum = nullptr;
    Engine::SceneObject* m_goReward = nullptr;
    Engine::Image* m_imgStageBox = nullptr;
    // No template binds it: without it the open-box effect is not created.
    Engine::Transform* m_tfStageBox = nullptr;

private:
    UIWindowBase* m_parentUI = nullptr;
    float m_delayTime = 0;
    int32_t m_stage = 0;
    UIEffectPtr m_effectOpenBox;
    ScopedGameTimer m_openBoxTimer;
};

// Where the five nodes of the strip stand for a stage of a chapter.
struct LevelNodeLayout {
    // `canMove` and `progress` go into Layout as arguments and come back in this result.
    // LevelNodeUI has a member for each of the two, with the same starting values, true and 1.
    bool canMove = true;
    float progress = 1;
    bool endPointShown = true;
    // The stage of each node, and the enlarged node (-1: none).
    std::vector<int32_t> stages;
    // The default is negative, so test it before using it as a subscript.
    int32_t currentNode = -1;
};

// The strip itself. It holds the chapter, the current stage and the movement state that outlast a
// single refresh, while Layout computes positions without touching any of them.
class LevelNodeUI : public UIWindowWidget {
public:
    static constexpr int32_t kTextDay = 21041007;
    static constexpr int32_t kTextBossDay = 21041326;
    static constexpr int32_t kLevelNodeNum = 5;
    static constexpr float kMoveScrollX = 40;

    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;
    void RefreshLevelNode();
    // `canMove`: the strip has not reached the chapter's end before.
    static LevelNodeLayout Layout(int32_t stageCount, int32_t curStage, bool canMove, float progress);
    void ShowLevelNodeUI(UIWindowBase* host);
    void ActiveLevelNodeUI();
    // This overload takes a format and a stage number; the one below takes a single finished text.
    void SetLevelNumVal(const std::string& format, int32_t stage);
    void SetLevelNumVal(const std::string& text);
    void SetParentUI(UIWindowBase* host) { m_curParentUI = host; }
    bool CanMove() const { return m_canMove; }
    float ProgressValue() const { return m_progressvalue; }
    float DelayAnimTime() const { return m_delayAnimTime; }
    // Returns a reference to the member, so it shows later changes and ends with the strip; copy
    // it to keep a snapshot.
    const std::vector<ItemNodeLevel*>& Nodes() const { return ItemNodeLevels; }

    Engine::SceneObject* m_goScrollView = nullptr;
    Engine::Slider* m_sliderLevelProgress = nullptr;
    Engine::SceneObject* m_goLevelTips = nullptr;
    Engine::Image* m_imgBox = nullptr;
    Engine::Text* m_textLevelNum = nullptr;
    Engine::Transform* m_tfLevelNode = nullptr;
    Engine::SceneObject* m_itemLevel = nullptr;
    Engine::SceneObject* m_goEndPoint = nullptr;
    Engine::Image* m_imgEndPoint = nullptr;
    Engine::Text* m_textEndPoint = nullptr;
    Engine::CanvasGroup* m_canvasGroup = nullptr;

private:
    // Returns a pointer, so a caller should be ready for null when a stage has no level.
    const ResDef::LevelBaseConfig* LevelOfStage(int32_t stage) const;
    void SetScrollX(float x);
    std::string DayText(int32_t stage) const;

    // Raw pointers: clearing or shrinking this vector does not destroy the nodes.
    std::vector<ItemNodeLevel*> ItemNodeLevels;
    std::vector<const ResDef::LevelBaseConfig*> m_LevelListcfg;
    int32_t m_ChapterID = 0;
    const ResDef::ChapterConfig* m_ChapterCfg = nullptr;
    std::string m_daystr;
    float m_daysIndicatesProgressTime = 0;
    UIWindowBase* m_curParentUI = nullptr;
    float m_delayAnimTime = 0.5f;
    bool m_canMove = true;
    float m_progressvalue = 1;
    int32_t m_curStage = 0;
};

class EliteItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    // Entry and player are held as raw pointers, so both must stay alive for as long as the row
    // can be refreshed.
    void Init(const ResDef::EliteChallengeStarEntry* entry, BattleCore::BattlePlayer* player, int32_t index);
    void RefreshItem();
    // The row's text for a task's progress.
    static std::string FormatTask(const std::string& shortDesc, bool showProgress, int32_t current, int32_t target, bool finished);

    Engine::Image* m_imgstaricon = nullptr;
    Engine::Text* m_textDes = nullptr;

private:
    const ResDef::EliteChallengeStarEntry* m_eliteCfg = nullptr;
    bool m_isFin = false;
    int32_t m_index = 0;
    BattleCore::BattlePlayer* m_player = nullptr;
};

// Shows one EliteItem row for a star task. Init takes no arguments, so the player and the config
// kept below are not handed in by the caller.
class EliteChallengeInfoUI : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void Init();
    void RefreshTask();
    const std::vector<EliteItem*>& Rows() const { return m_eliteItemList; }

    Engine::Transform* m_tfEliteNode = nullptr;
    Engine::SceneObject* m_itemElite = nullptr;

private:
    BattleCore::BattlePlayer* m_player = nullptr;
    const ResDef::EliteChallengeConfig* m_eliteconfig = nullptr;
    std::vector<EliteItem*> m_eliteItemList;
};

class HpItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetSprite(const std::string& name, bool nativeSize);

    Engine::Image* m_imgHp = nullptr;
};

// Keeps two separate item lists, one under each layout node. CurCount and DefaultCount report how
// many items those lists hold, not the numbers last passed to SetHp.
class PlayerHpNode : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetHp(int32_t current, int32_t max);
    size_t CurCount() const { return m_curItems.size(); }
    size_t DefaultCount() const { return m_defaultItems.size(); }

    Engine::Transform* m_rectHlayDefaultHp = nullptr;
    Engine::SceneObject* m_imgDefault = nullptr;
    Engine::Transform* m_rectHlayCurHp = nullptr;
    Engine::SceneObject* m_imgCur = nullptr;

private:
    std::vector<HpItem*> m_defaultItems;
    std::vector<HpItem*> m_curItems;
};

class PlayerScoreNode : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetValue(int32_t current, int32_t max);
    // Static, so the text for a pair of numbers can be had without a widget or its label.
    static std::string Format(int32_t current, int32_t max);

    Engine::Text* m_textScore = nullptr;
};

}  // namespace KyvGame
