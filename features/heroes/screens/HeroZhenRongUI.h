/*
 * Declares three UI layers that nest: a window holding the ordered line-up configs, an item for
 * one line-up, and a cell for one hero in it. Configs travel down through SetCfg and are kept as
 * pointers, so the config data has to outlive the widgets or be set anew. An item's corners travel
 * back up through a callback that the window supplies. The counts an item caches on refresh drive
 * both its reward display and its answer to a claim click.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
// Forward declarations are enough here, as the configs appear only as pointers and references.
class HeroZhenRongConfig;
class ZhenRongHeroEntryCfg;
}  // namespace ResDef

namespace KyvGame {

class RedNoteIcon;

class HeroItem;

// One hero of a line-up: its icon at the star the set asks, grey until the picture book reaches it.
class HeroZhenRongHeroItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetCfg(const ResDef::ZhenRongHeroEntryCfg& cfg);
    void OnClickToTuJian();

    Engine::Ref<Engine::Transform> m_tfHero;
    Engine::Ref<Engine::SceneObject> m_goMain;
    Engine::Ref<Engine::Button> m_btnCurItem;

private:
    // Not owned; null until the first SetCfg, and clicks are ignored while it is.
    const ResDef::ZhenRongHeroEntryCfg* m_cfg = nullptr;
    // Stays null when m_tfHero is not found, so uses of it need a check.
    HeroItem* m_heroItem = nullptr;
};

// One line-up: name, progress, heroes, reward and the fold-out detail.
class HeroZhenRongItem : public UIWindowWidget {
public:
    static constexpr uint32_t kEffectHeroZhenRongGain = 218;
    // Takes the active count first and the set size second.
    static constexpr int32_t kProgressText = 21042680;
    static constexpr int32_t kClaimedTip = 21042681;
    static constexpr int32_t kIncompleteTip = 21042682;
    // Filled with the joined names from GetHeXinHeroName, which may be an empty string.
    static constexpr int32_t kMainText = 21042678;
    static constexpr int32_t kDescText = 21042679;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    using Corners = std::array<Engine::Vector3, 4>;
    using AfterChangeDetailAction = std::function<void(const Corners&)>;

    // The action is the window's scroll correction, run when the detail unfolds.
    void SetCfg(const ResDef::HeroZhenRongConfig* cfg, AfterChangeDetailAction afterChangeDetail = nullptr);
    void RefreshUI();
    // Returns the count cached by the last refresh, 0 before that; the static method of the same
    // name in HeroZhenRongUI does the counting.
    int GetNowActiveNum() const { return m_nowActiveNum; }
    int GetMaxNum() const { return m_maxNum; }
    std::string GetHeXinHeroName() const;
    void OnClickGainPrizeBtn();
    // Flips the fold state and redraws the detail; the stored action runs on unfolding only, and
    // may be empty.
    void OnClickDetailBtn();
    const ResDef::HeroZhenRongConfig* Cfg() const { return m_zhenRongConfig; }
    bool IsShowDetail() const { return m_isShowDetail; }
    const std::vector<HeroZhenRongHeroItem*>& Heroes() const { return m_heroList; }

    Engine::Ref<Engine::SceneObject> m_goCannotGainBg;
    Engine::Ref<Engine::SceneObject> m_goCanGainBg;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Text> m_textFinishProfess;
    Engine::Ref<Engine::Button> m_btnGainPrize;
    Engine::Ref<Engine::Transform> m_goEffect;
    Engine::Ref<Engine::Image> m_imgItemIcon;
    Engine::Ref<Engine::Text> m_textNum;
    Engine::Ref<Engine::Transform> m_tfHeroList;
    // Pattern for the hero cells, kept inactive.
    Engine::Ref<Engine::SceneObject> m_itemHero;
    Engine::Ref<Engine::Button> m_btnDetail;
    Engine::Ref<Engine::Transform> m_rectArrow;
    Engine::Ref<Engine::SceneObject> m_tfRed;
    Engine::Ref<Engine::SceneObject> m_goDetailArea;
    Engine::Ref<Engine::Text> m_textMain;
    Engine::Ref<Engine::Text> m_textDesc;

private:
    // Used to rebuild the item's layout and to measure its corners; when null, both are skipped.
    Engine::RectTransform* m_rectTrans = nullptr;
    void RefreshPrize();
    void RefreshHeroList();
    void RefreshDetail();
    void RefreshRed();

    const ResDef::HeroZhenRongConfig* m_zhenRongConfig = nullptr;
    int m_nowActiveNum = 0;
    int m_maxNum = 0;
    // Belongs to the widget and not to the config: SetCfg and RefreshUI leave it as it is.
    bool m_isShowDetail = false;
    std::vector<HeroZhenRongHeroItem*> m_heroList;
    RedNoteIcon* m_redNoteIcon = nullptr;
    // The window's action captures the window pointer, so it must not be run after the window is
    // gone.
    AfterChangeDetailAction m_afterChangeDetail;
};

// Every line-up with its reward, the claimable first.
class HeroZhenRongUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void RefreshUI();
    static int GetNowActiveNum(const ResDef::HeroZhenRongConfig& cfg);
    // Strictly between the scroll view's bottom and top, as they were at creation.
    bool IsPosInRectView(const Engine::Vector3& point) const;
    // An unfolded item partly out of view: the content moves by the overhang of its edge that left the
    // view, times 50.
    void AfterChangeDetail(const HeroZhenRongItem::Corners& corners);
    const std::vector<HeroZhenRongItem*>& Items() const { return m_zhenRongList; }
    const HeroZhenRongItem::Corners& ScrollRectPos() const { return m_scrollRectPos; }

    static constexpr float kScrollFactor = 50.0f;

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_scrollRect;
    Engine::Ref<Engine::Transform> m_tfItemContent;
    Engine::Ref<Engine::SceneObject> m_itemNode;

private:
    // Sorted again on each refresh; after that, index i here is the config shown by item i of
    // m_zhenRongList.
    std::vector<const ResDef::HeroZhenRongConfig*> m_zhenRongCfgs;
    // Sized once in OnCreate, one item per config; refreshes reuse the items.
    std::vector<HeroZhenRongItem*> m_zhenRongList;
    // Measured once in OnCreate and used as the fixed view bounds, so a later move or resize of
    // the scroll view is not reflected.
    HeroZhenRongItem::Corners m_scrollRectPos{};
    // Taken from the transforms found in ScriptGenerator; without the content one,
    // AfterChangeDetail does nothing.
    Engine::Ref<Engine::RectTransform> m_scrollRectTrans, m_tfItemContenTrans;
};

}  // namespace KyvGame
