#pragma once

// The item icon of nearly every screen. Given one reward it shows the face of its kind: a framed icon with
// a count, name, corner marks, stars and time tag for goods and currencies, or the icon widget of the
// hero, equipment, badge and treasure features; effects for rainbow items and badges; a click opens the
// reward's detail window.
//
//   auto* icon = window->CreateWidgetByType<RewardItem>(parent);
//   icon->InitItem(itemId, count, bootyType, /*bindClickEvent*/ true);
//   RewardItemArgs args;  args.bindClickEvent = true;  args.showQualityBoxEffect = true;
//   icon->InitItem(showData, args);
//
// Every fill resets the faces and overlays of an earlier fill, so one widget can be refilled with any
// kind. Features with their own icon widget (hero, equipment, badge, treasure) enter a face with
// RewardItemFaces::Register; a kind without one shows the common face.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/schema/Booty.h"
#include "core/app/GameTimer.h"
#include "engine/media/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/Result.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/StarItemGroup.h"
#include "ui/framework/UIListWidgets.h"

namespace WukGame {
class UIEffectSortingLayer;
}

namespace KyvGame {

class GoodsInfo;
class HeroDataEntry;
class RewardItem;

// The switches of the main fill.
struct RewardItemArgs {
    bool bindClickEvent = false;
    bool showQualityBoxEffect = false;
    // Kept for callers; the widget itself does nothing with it.
    bool showEquipBoxEffect = false;
    // A hero shows the star level one above its grading's initial stars.
    bool isUpHeroStar = false;
    // An equipment click opens the tips of the owned piece of the data's GID.
    bool isShowEquipData = false;
    // The seven-day screen's layout: the count text lifted once on the first refresh.
    bool isSeven = false;
    bool isFirstRefresh = false;
    bool showBadgeRefreshEffect = false;
    int32_t skillCount = 0;
};

// The icon widget of another feature inside the reward icon. The feature creates its widget as a child of
// the item under `root` on first use (item.CreateWidgetByType<HeroItem>(root)) and fills it here; clicks
// that open the feature's own tips (equipment, badge) are bound by the face.
class IRewardItemFace {
public:
    virtual ~IRewardItemFace() = default;
    virtual void Fill(RewardItem& item, Engine::Transform* root, const BootyBaseShowData& data,
                      const RewardItemArgs& args) = 0;
    // The hero face only: shows an owned hero from its roster entry; returns the hero's id, 0 when it
    // shows none.
    virtual uint32_t FillHeroData(RewardItem& /*item*/, Engine::Transform* /*root*/,
                                  const std::shared_ptr<HeroDataEntry>& /*heroData*/) {
        return 0;
    }
    virtual void SetGray(bool /*gray*/) {}
    // The feature's icon widget; null until the first fill made it.
    virtual UIWindowWidget* Widget() const { return nullptr; }
};

// The faces features enter, by booty type (5 hero, 16 equipment, 26 badge, 27 treasure).
class RewardItemFaces {
public:
    using Factory = std::function<std::unique_ptr<IRewardItemFace>()>;
    static void Register(int32_t bootyType, Factory factory);
    static bool Has(int32_t bootyType);
    static std::unique_ptr<IRewardItemFace> Create(int32_t bootyType);
    static void ResetAll();
};

struct RewardItemInfo {
    uint32_t itemId = 0;
    int32_t num = 0;
    int32_t bootyType = 0;
};

class RewardItem : public UILoopItemWidget {
public:
    static constexpr int32_t kClickSound = 4;
    static constexpr uint32_t kQualityBoxEffect = 66;
    static constexpr uint32_t kBadgeEffectTwoSkills = 302;
    static constexpr uint32_t kBadgeEffect = 328;
    static constexpr int32_t kRainbowQuality = 7;
    static constexpr float kDynamicsFrameTime = 0.06f;
    static constexpr float kSevenNumLift = 40;
    static constexpr int32_t kIdleTimeText = 21041497;

    RewardItem() { SetIndex(-1); }

    // The display data of an award list's items that the tables know; an item without a config row is
    // logged (with `where`) and left out.
    static std::vector<std::unique_ptr<BootyBaseShowData>> KnownRewards(const net::CSBootyAwardList& list,
                                                                        std::string_view where);

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;

    // The main fill; null changes nothing.
    void InitItem(const BootyBaseShowData* showData, const RewardItemArgs& args);
    void InitItem(const BootyBaseShowData* showData, bool bindClickEvent = false);
    void InitItem(const net::CSBootyAwardItem* data, bool bindClickEvent, bool showQualityBoxEffect = false,
                  bool showBadgeRefreshEffect = false);
    void InitItem(const ResDef::BootyConfig* cfg, bool bindClickEvent, bool showQualityBoxEffect = false);
    void InitItem(uint32_t itemId, int32_t num, int32_t bootyType, bool bindClickEvent = false,
                  bool showQualityBoxEffect = false, bool showBadgeRefreshEffect = false, int32_t skillCount = 0);
    // A bag stack: its count, then the main fill of (id, count, type).
    void InitItem(const GoodsInfo* info, int32_t bootyType, bool bindClickEvent, bool showQualityBoxEffect = false);
    // An owned hero (the hero face filled from its roster entry); with bindClickEvent its click opens the
    // hero's reward click and the reward popup makes way.
    void InitItem(const std::shared_ptr<HeroDataEntry>& heroData, bool bindClickEvent);
    // The contents of a box inside the item tips: other kinds open the nested tips at height yOffset.
    void InitNestedItem(const BootyBaseShowData* data, float yOffset);

    void ActiveNum(bool active);
    void SetNumStr(const std::string& text);
    void SetNumColor(Engine::Color color);
    void SetTextSize(int32_t size);
    void SetName(const std::string& name);
    void SetNameOutLine(Engine::Color color);
    void SetCaiSeNameColor(int32_t quality);
    void SetGot(bool isGot, int32_t style = 1);
    void SetIsShowFirstFlag(bool show);
    void SetIconGray(bool gray);
    void EnableIcon(bool enable);
    void EnableDefaultAni(bool enable);
    void ActiveBtn(bool active);
    void SetItemScale(float s);
    void SetEffectRootScale(float s);
    void SetActiveEffectRoot(bool active);
    bool GetEffectRootState() const;
    void SetShowSliderProgress(bool isShow, float num1, float num2);
    void SetActiveQualityBoxEffect(bool active);
    void SetBadgeRefreshEffect(bool active, int32_t skillCount = 0);
    // A common effect under the effect root, bound to the root's sorting layer; null without one.
    UIEffectPtr CreateRootEffect(uint32_t effectId, std::function<void(bool, WukGame::UIEffectGo*)> onCreated = {});
    void RefreshDiffNodeEffectLayer(int32_t /*type*/, int32_t /*layer*/, float /*scale*/) {}

    const BootyBaseShowData& Data() const { return m_data; }
    int32_t Quality() const { return m_quality; }
    IRewardItemFace* Face(int32_t bootyType) const;
    // The hero icon widget; null before a hero was shown.
    UIWindowWidget* GetHeroItem() const;
    bool HasQualityBoxEffect() const;
    bool HasBadgeEffect() const;
    bool IconAnimating() const { return !m_gameTimer.IsNull(); }

    // Controls.
    Engine::SceneObject* m_goComm = nullptr;
    Engine::Image* m_imgQuality = nullptr;
    Engine::Image* m_imgIcon = nullptr;
    Engine::SceneObject* m_goHeadIconFrame = nullptr;
    Engine::Transform* m_tfHeroRoot = nullptr;
    Engine::SceneObject* m_goHeroRoot = nullptr;
    Engine::Transform* m_tfEquipRoot = nullptr;
    Engine::Transform* m_tfBadgeRoot = nullptr;
    Engine::Transform* m_tfFaBaoRoot = nullptr;
    Engine::Text* m_textNum = nullptr;
    Engine::Text* m_textName = nullptr;
    Engine::Outline* m_textNameOutline = nullptr;
    Engine::SceneObject* m_goGot = nullptr;
    std::array<Engine::SceneObject*, 3> m_goGotStyle{};
    Engine::SceneObject* m_goSQQuality = nullptr;
    Engine::Text* m_textGrade = nullptr;
    Engine::Image* m_imgFirstFlag = nullptr;
    Engine::Transform* m_tfEffectRoot = nullptr;
    Engine::SceneObject* m_goPart = nullptr;
    Engine::SceneObject* m_goHeroPart = nullptr;
    Engine::SceneObject* m_goHeroSkinPart = nullptr;
    Engine::SceneObject* m_goTimeTag = nullptr;
    Engine::Text* m_textTimeTag = nullptr;
    Engine::SceneObject* m_goHeroDecomposeStar = nullptr;
    Engine::Transform* m_tfDecomposeStar = nullptr;
    Engine::Image* m_imgCareerIcon = nullptr;
    StarItemGroup* m_starGroup = nullptr;
    Engine::SceneObject* m_goProgressSlider = nullptr;
    Engine::Slider* m_sliderProgress = nullptr;
    Engine::Text* m_textProgress = nullptr;
    Engine::Animator* m_animator = nullptr;
    Engine::Button* m_btn = nullptr;

protected:
    // The root of a feature's face.
    Engine::Transform* FaceRoot(int32_t bootyType) const;

private:
    void ResetFaces();
    void FillFace(int32_t type, BootyBaseShowData& data, const RewardItemArgs& args);
    void FillCommonFace(BootyBaseShowData& data);
    void FillOverlays(const BootyBaseShowData& data);
    void FillName(const BootyBaseShowData& data);
    void BindClick(const RewardItemArgs& args);
    void RefreshEffects(const RewardItemArgs& args);
    void StopIconAnimation();
    void ShowDynamicsFrame();
    void SetIconScale(float s);

    BootyBaseShowData m_data;
    int32_t m_quality = 0;
    Engine::Vector3 m_NumPos{};
    std::array<std::unique_ptr<IRewardItemFace>, 4> m_faces;
    UIEffectPtr m_effectBoxQuality;
    UIEffectPtr m_effectBadgeRefresh;
    WukGame::UIEffectSortingLayer* m_effectRootSortingLayer = nullptr;
    ScopedGameTimer m_gameTimer;
    std::string m_frameIconName;
    uint32_t m_frameMaxNum = 0;
    int32_t m_frameIndex = 0;
};

// The reward icon of recycling lists: its own click action and an optional selection mark.
class RewardItemEx : public RewardItem {
public:
    using ClickAction = std::function<void(RewardItemEx*)>;

    void BindMemberProperty() override;
    void SetCallBack(ClickAction action) { m_clickAction = std::move(action); }
    void ShowHideSelect(bool show);
    void SetInteractable(bool interactable);
    void SetDefalutCB(uint32_t /*itemId*/) {}

    Engine::SceneObject* m_goSelect = nullptr;
    Engine::Button* m_btnSelf = nullptr;

private:
    ClickAction m_clickAction;
};

}  // namespace KyvGame
