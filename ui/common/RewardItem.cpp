/*
 * Fills a reward cell from show data, network items, config rows, goods or a hero entry. Most
 * fills convert their input to show data and end in one shared InitItem, which copies it into
 * m_data, hides the old content, draws a face, then adds overlays, name, count, click and effects.
 * Faces for heroes, equipment, badges and treasures come from factories in a shared table; a type
 * without one gets the common icon. The lookup methods must run before a fill, since fills work
 * through the pointers they store. Cells can be filled again, so each fill undoes what the last
 * one showed.
 */
#include "ui/common/RewardItem.h"

#include <map>

#include <algorithm>

#include "config/schema/Item.h"
#include "core/app/DLogger.h"
#include "core/util/StringFormat.h"
#include "session/player/GoodsInfo.h"
#include "ui/common/CommonUiHooks.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/WidgetUtil.h"
#include "ui/common/GetRewardUI.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

using ResDef::BootyItemType;
using ResDef::GoodsFuncType;

namespace {

// The booty types as plain integers, so that they can be compared with the type in the show data
// and used as case labels.
constexpr int32_t kFaceHero = static_cast<int32_t>(BootyItemType::BOOTY_ITEM_TYPE_HERO);
constexpr int32_t kFaceEquip = static_cast<int32_t>(BootyItemType::BOOTY_ITEM_TYPE_HERO_EQUIP);
constexpr int32_t kFaceBadge = static_cast<int32_t>(BootyItemType::BOOTY_ITEM_TYPE_HUIZHANG);
constexpr int32_t kFaceTreasure = static_cast<int32_t>(BootyItemType::BOOTY_ITEM_TYPE_FABAONEW);

// The slot of a face in m_faces; -1 for the common face.
int FaceSlot(int32_t type) {
    // Each slot is an index into m_faces, and FaceRoot must know the same types: FillFace needs
    // both a slot and a root before it uses a feature face.
    switch (type) {
        case kFaceHero: return 0;
        case kFaceEquip: return 1;
        case kFaceBadge: return 2;
        case kFaceTreasure: return 3;
        default: return -1;
    }
}

// The table is built on the first call, so a registration made during static initialisation
// already finds it ready.
std::map<int32_t, RewardItemFaces::Factory>& FaceTable() {
    static std::map<int32_t, RewardItemFaces::Factory> table;
    return table;
}

WukGame::UIEffectSortingLayer* SortingLayerOf(Engine::Transform* t) {
    return UIWindowBase::ComponentOf<WukGame::UIEffectSortingLayer>(t);
}

}  // namespace

// ---- faces

void RewardItemFaces::Register(int32_t bootyType, Factory factory) { FaceTable()[bootyType] = std::move(factory); }

// The lookup uses find because operator[] would add an empty entry for each type asked about. An
// entry with an empty factory counts as absent.
bool RewardItemFaces::Has(int32_t bootyType) {
    auto it = FaceTable().find(bootyType);
    return it != FaceTable().end() && it->second;
}

// Null means that no usable factory is registered; FillFace then draws the common face instead.
std::unique_ptr<IRewardItemFace> RewardItemFaces::Create(int32_t bootyType) {
    auto it = FaceTable().find(bootyType);
    return it != FaceTable().end() && it->second ? it->second() : nullptr;
}

// Cells that already created a face keep it in m_faces; only later creations are affected.
void RewardItemFaces::ResetAll() { FaceTable().clear(); }

std::vector<std::unique_ptr<BootyBaseShowData>> RewardItem::KnownRewards(const net::CSBootyAwardList& list,
                                                                         std::string_view where) {
    std::vector<std::unique_ptr<BootyBaseShowData>> out;
    // The count comes with the message and may disagree with the array. With 10 slots, a count of
    // 12 reads 10 items and a count of -1 reads none.
    const int32_t count = std::clamp<int32_t>(list.AwardItemCnt, 0, static_cast<int32_t>(list.AwardItem.size()));
    for (int32_t i = 0; i < count; ++i) {
        const net::CSBootyAwardItem& item = list.AwardItem[static_cast<size_t>(i)];
        std::unique_ptr<BootyBaseShowData> d = BootyHelper::GetBaseShowData(item);
        // A reward is dropped only when both name and icon are missing; either one alone is enough
        // to show it.
        if (d->ItemName.empty() && d->Icon.empty()) {
            DLogger::Warning("{0}: reward {1}:{2} has no config row; not shown", where, item.AwardItemType, item.AwardItemID);
            continue;
        }
        out.push_back(std::move(d));
    }
    return out;
}

// ---- binding

void RewardItem::ScriptGenerator() {
    m_goComm = WidgetUtil::ObjectAt(*this, "animeNode/m_goComm");
    m_imgQuality = FindChildComponent<Engine::Image>("animeNode/m_goComm/m_imgQuality");
    m_imgIcon = FindChildComponent<Engine::Image>("animeNode/m_goComm/m_imgIcon");
    m_tfHeroRoot = FindChild("animeNode/m_tfHeroRoot");
    m_goHeroRoot = m_tfHeroRoot ? m_tfHeroRoot->sceneObject() : nullptr;
    m_textNum = FindChildComponent<Engine::Text>("animeNode/m_textNum");
    m_goGot = WidgetUtil::ObjectAt(*this, "animeNode/m_goGot");
    // Slots 0 and 1 are styles 1 and 2; the third style is looked up in BindMemberProperty. SetGot
    // relies on slot + 1 being the style number.
    m_goGotStyle[0] = WidgetUtil::ObjectAt(*this, "animeNode/m_goGot/m_goGotStyle1");
    m_goGotStyle[1] = WidgetUtil::ObjectAt(*this, "animeNode/m_goGot/m_goGotStyle2");
    m_goSQQuality = WidgetUtil::ObjectAt(*this, "animeNode/m_goSQQuality");
    m_textGrade = FindChildComponent<Engine::Text>("animeNode/m_goSQQuality/m_textGrade");
}

void RewardItem::BindMemberProperty() {
    m_goHeadIconFrame = WidgetUtil::ObjectAt(*this, "animeNode/m_goComm/m_goHeadIconFrame");
    m_tfEquipRoot = FindChild("animeNode/m_tfEquipRoot");
    m_tfBadgeRoot = FindChild("animeNode/m_tfBadgeRoot");
    m_tfFaBaoRoot = FindChild("animeNode/m_tfFaBaoRoot");
    m_textName = FindChildComponent<Engine::Text>("animeNode/m_textName");
    if (m_textName) m_textNameOutline = ComponentOf<Engine::Outline>(m_textName);
    m_goGotStyle[2] = WidgetUtil::ObjectAt(*this, "animeNode/m_goGot/m_goGotStyle3");
    m_imgFirstFlag = FindChildComponent<Engine::Image>("animeNode/m_imgFirstFlag");
    m_tfEffectRoot = FindChild("animeNode/m_tfEffectRoot");
    // Effects under this root are created with its sorting layer, and CreateRootEffect refuses to
    // create one while the layer is missing.
    m_effectRootSortingLayer = SortingLayerOf(m_tfEffectRoot);
    m_goPart = WidgetUtil::ObjectAt(*this, "animeNode/m_goPart");
    m_goHeroPart = WidgetUtil::ObjectAt(*this, "animeNode/m_goPart/m_goHeroPart");
    m_goHeroSkinPart = WidgetUtil::ObjectAt(*this, "animeNode/m_goPart/m_goHeroSkinPart");
    m_goTimeTag = WidgetUtil::ObjectAt(*this, "animeNode/m_goTimeTag");
    m_textTimeTag = FindChildComponent<Engine::Text>("animeNode/m_goTimeTag/m_textTimeTag");
    m_goHeroDecomposeStar = WidgetUtil::ObjectAt(*this, "animeNode/m_goHeroDecomposeStar");
    m_tfDecomposeStar = FindChild("animeNode/m_goHeroDecomposeStar/m_tfDecomposeStar");
    m_imgCareerIcon = FindChildComponent<Engine::Image>("animeNode/m_goHeroDecomposeStar/m_imgCareerIcon");
    // The star group is a child widget made once here; fills only update it, and skip it when the
    // star root does not exist.
    if (m_tfDecomposeStar) m_starGroup = CreateWidgetByType<StarItemGroup>(m_tfDecomposeStar);
    m_goProgressSlider = WidgetUtil::ObjectAt(*this, "animeNode/m_goProgressSlider");
    m_sliderProgress = FindChildComponent<Engine::Slider>("animeNode/m_goProgressSlider/m_sliderProgress");
    m_textProgress = FindChildComponent<Engine::Text>("animeNode/m_goProgressSlider/m_sliderProgress/m_textProgress");
    m_animator = FindChildComponent<Engine::Animator>("animeNode");
    if (gameObject()) m_btn = OwnComponent<Engine::Button>();
    ClickSoundName = kClickSound;
}

void RewardItem::OnDestroy() {
    DestroyUIEffect(m_effectBoxQuality);
    m_effectBoxQuality.reset();
    // This releases the frame timer, so a moving icon no longer ticks for a cell that is going
    // away.
    StopIconAnimation();
    // The faces only point at child widgets, which the framework destroys after this.
    for (auto& face : m_faces) face.reset();
}

// ---- fills

void RewardItem::InitItem(const BootyBaseShowData* showData, bool bindClickEvent) {
    // Only the click flag is set; the other options keep the defaults of RewardItemArgs.
    RewardItemArgs args;
    args.bindClickEvent = bindClickEvent;
    InitItem(showData, args);
}

void RewardItem::InitItem(const net::CSBootyAwardItem* data, bool bindClickEvent, bool showQualityBoxEffect,
                          bool showBadgeRefreshEffect) {
    if (data == nullptr) return;
    RewardItemArgs args;
    args.bindClickEvent = bindClickEvent;
    args.showQualityBoxEffect = showQualityBoxEffect;
    args.showBadgeRefreshEffect = showBadgeRefreshEffect;
    // The show data lives only until this method returns. That is enough, because the shared
    // InitItem copies it into m_data.
    std::unique_ptr<BootyBaseShowData> d = BootyHelper::GetBaseShowData(*data);
    InitItem(d.get(), args);
}

void RewardItem::InitItem(const ResDef::BootyConfig* cfg, bool bindClickEvent, bool showQualityBoxEffect) {
    if (cfg == nullptr) return;
    RewardItemArgs args;
    args.bindClickEvent = bindClickEvent;
    args.showQualityBoxEffect = showQualityBoxEffect;
    std::unique_ptr<BootyBaseShowData> d = BootyHelper::GetBaseShowData(*cfg);
    InitItem(d.get(), args);
}

void RewardItem::InitItem(uint32_t itemId, int32_t num, int32_t bootyType, bool bindClickEvent,
                          bool showQualityBoxEffect, bool showBadgeRefreshEffect, int32_t skillCount) {
    RewardItemArgs args;
    args.bindClickEvent = bindClickEvent;
    args.showQualityBoxEffect = showQualityBoxEffect;
    args.showBadgeRefreshEffect = showBadgeRefreshEffect;
    args.skillCount = skillCount;
    std::unique_ptr<BootyBaseShowData> d = BootyHelper::GetBaseShowData(static_cast<int32_t>(itemId), num, bootyType);
    InitItem(d.get(), args);
}

void RewardItem::InitItem(const GoodsInfo* info, int32_t bootyType, bool bindClickEvent, bool showQualityBoxEffect) {
    if (info == nullptr) return;
    // The owned amount is unsigned while the show data takes a signed count, so 3000000000 is cut
    // to 2147483647 and does not turn negative.
    const int32_t count = static_cast<int32_t>(std::min<uint32_t>(info->ItemNum(), INT32_MAX));
    ActiveNum(true);
    // The shared fill writes the count again at its end, but it can stop early when an equipment
    // or badge root is missing; the text set here is then the one that stays.
    SetNumStr(CommonWidgetHooks::Num(static_cast<uint64_t>(count)));
    InitItem(info->ItemID(), count, bootyType, bindClickEvent, showQualityBoxEffect);
}

void RewardItem::InitItem(const BootyBaseShowData* showData, const RewardItemArgs& args) {
    if (showData == nullptr) return;
    // The copy outlives the caller's data, and the click handlers read it long after the fill. The
    // reference below makes later corrections, such as the hero quality, land in that same copy.
    m_data = *showData;
    BootyBaseShowData& data = m_data;
    SetIconScale(1);
    WidgetUtil::SetActive(m_goHeadIconFrame, false);
    WidgetUtil::SetActive(m_textNum, true);
    // The position is read again on every fill, so it includes a lift that an earlier fill
    // applied.
    if (m_textNum) m_NumPos = m_textNum->transform()->localPosition();
    // Old content is hidden before a new face is chosen, so a cell that changes from hero to goods
    // does not show both.
    ResetFaces();

    const int32_t type = data.type;
    if (type == kFaceHero) {
        if (const ResDef::HeroBaseConfig* hero =
                CommonUiHooks::heroBaseConfig ? CommonUiHooks::heroBaseConfig(static_cast<uint32_t>(data.ItemId)) : nullptr) {
            // The hero's grading replaces the quality that came with the reward. It is set before
            // the face, name and effects, which all work from this data.
            data.Quality = static_cast<int32_t>(hero->Grading);
        }
    }
    // A feature face, or the common face; a missing equipment or badge root ends the fill here.
    if ((type == kFaceEquip && m_tfEquipRoot == nullptr) || (type == kFaceBadge && m_tfBadgeRoot == nullptr)) return;
    // The face goes first: it sets the icon scale, which FillOverlays may then change, and it
    // receives the data by non-const reference, so the steps below see what it wrote.
    FillFace(type, data, args);
    if (type == kFaceHero && args.isSeven && m_textNum) {
        Engine::Vector3 p = m_NumPos;
        // The lift is added to the position just read, so it belongs to the first refresh alone.
        // From a height of 10, that refresh gives 10 plus the lift; a later one without the flag
        // keeps that height, while repeating the flag would raise it again.
        if (args.isFirstRefresh) p.y += kSevenNumLift;
        m_textNum->transform()->SetLocalPosition(p);
    }

    FillOverlays(data);
    FillName(data);
    // Negative counts are shown as 0; without the max, the unsigned cast would turn -1 into a huge
    // number. The text is written even when a feature face has hidden it.
    if (m_textNum) m_textNum->SetText(CommonWidgetHooks::Num(static_cast<uint64_t>(std::max(data.Num, 0))));
    BindClick(args);
    // RefreshEffects compares m_quality with the rainbow quality, so it must be stored before that
    // call.
    m_quality = data.Quality;
    RefreshEffects(args);
}

// Fills the hero face straight from a hero entry. It does not go through the shared fill, so
// m_data, name, overlays and effects stay as they were, and the click works with the captured hero
// id instead of m_data.
void RewardItem::InitItem(const std::shared_ptr<HeroDataEntry>& heroData, bool bindClickEvent) {
    if (!heroData) return;
    ResetFaces();
    WidgetUtil::SetActive(m_textNum, false);
    WidgetUtil::SetActive(m_tfHeroRoot, true);
    uint32_t heroId = 0;
    if (m_tfHeroRoot != nullptr) {
        auto& face = m_faces[static_cast<size_t>(FaceSlot(kFaceHero))];
        // The face is created on first use and kept for later fills of this cell.
        if (!face) face = RewardItemFaces::Create(kFaceHero);
        if (face) heroId = face->FillHeroData(*this, m_tfHeroRoot, heroData);
    }
    if (!bindClickEvent) {
        // An empty action is bound so that a cell filled earlier with a working click does not
        // keep that one.
        BindClickEvent([](UILoopItemWidget*) {});
        return;
    }
    BindClickEvent([heroId](UILoopItemWidget* w) {
        auto* self = static_cast<RewardItem*>(w);
        BootyHelper::SimpleClickFunc(static_cast<int32_t>(heroId), kFaceHero, 0);
        // The click may open a page and tear down this cell, so the owner window is asked for only
        // after this check.
        if (self->IsDestroyed()) return;
        UIWindow* owner = self->OwnerWindow();
        if (owner != nullptr && dynamic_cast<GetRewardUI*>(owner) != nullptr) owner->Close();
    });
}

// Hides every face root and overlay but keeps the face objects, which are reused when the same
// type comes back. The icon timer is stopped too, or the old frames would keep overwriting the new
// icon.
void RewardItem::ResetFaces() {
    WidgetUtil::SetActive(m_goComm, false);
    WidgetUtil::SetActive(m_tfHeroRoot, false);
    WidgetUtil::SetActive(m_tfEquipRoot, false);
    WidgetUtil::SetActive(m_tfBadgeRoot, false);
    WidgetUtil::SetActive(m_tfFaBaoRoot, false);
    WidgetUtil::SetActive(m_goPart, false);
    WidgetUtil::SetActive(m_goTimeTag, false);
    WidgetUtil::SetActive(m_goHeroDecomposeStar, false);
    StopIconAnimation();
}

// Null means either a type without a feature face or a prefab that lacks the root; FillFace treats
// both alike.
Engine::Transform* RewardItem::FaceRoot(int32_t bootyType) const {
    switch (bootyType) {
        case kFaceHero: return m_tfHeroRoot;
        case kFaceEquip: return m_tfEquipRoot;
        case kFaceBadge: return m_tfBadgeRoot;
        case kFaceTreasure: return m_tfFaBaoRoot;
        default: return nullptr;
    }
}

// The result stays null until a fill has created the face, even for a type with a registered
// factory, so callers must check it.
IRewardItemFace* RewardItem::Face(int32_t bootyType) const {
    const int slot = FaceSlot(bootyType);
    return slot < 0 ? nullptr : m_faces[static_cast<size_t>(slot)].get();
}

UIWindowWidget* RewardItem::GetHeroItem() const {
    IRewardItemFace* hero = Face(kFaceHero);
    return hero ? hero->Widget() : nullptr;
}

// Uses the feature face when the type has a slot, a root and a factory, and the common face
// otherwise. A hero in a prefab without a hero root is therefore drawn as a plain icon.
void RewardItem::FillFace(int32_t type, BootyBaseShowData& data, const RewardItemArgs& args) {
    const int slot = FaceSlot(type);
    Engine::Transform* root = FaceRoot(type);
    if (slot >= 0 && root != nullptr) {
        auto& face = m_faces[static_cast<size_t>(slot)];
        if (!face) face = RewardItemFaces::Create(type);
        if (face) {
            WidgetUtil::SetActive(root, true);
            // Heroes, equipment, badges and treasures carry their count on their own icon.
            WidgetUtil::SetActive(m_textNum, false);
            face->Fill(*this, root, data, args);
            return;
        }
    }
    FillCommonFace(data);
}

void RewardItem::FillCommonFace(BootyBaseShowData& data) {
    WidgetUtil::SetActive(m_textNum, true);
    WidgetUtil::SetActive(m_goComm, true);
    // Moving icons sit inside the head frame and are drawn smaller. FillOverlays leaves this scale
    // alone for them.
    SetIconScale(data.IsDynamics ? 0.7f : 1.0f);
    WidgetUtil::SetActive(m_goHeadIconFrame, data.IsDynamics);
    // A moving icon needs at least one frame; with a frame count of 0 it falls through to the
    // plain sprite.
    if (data.IsDynamics && data.DynamicsIconMaxNum > 0) {
        m_frameIconName = data.Icon;
        m_frameMaxNum = data.DynamicsIconMaxNum;
        m_frameIndex = 0;
        std::weak_ptr<const void> alive = LivenessToken();
        GameTimerMgr& timers = GameTimerMgr::Instance();
        // The timer is owned by m_gameTimer, so resetting that member ends the animation. The
        // callback still tests the weak token before it touches this.
        m_gameTimer = ScopedGameTimer(timers, timers.CreateLoopTimer("UpdateDynamicsIcon", kDynamicsFrameTime, [this, alive] {
                                          if (!alive.expired() && !IsDestroyed()) ShowDynamicsFrame();
                                      }));
    } else {
        CommonWidgetHooks::SetSprite(m_imgIcon, data.Icon, false);
    }
    // The quality background is worked out only when the data brings none, and the result is
    // stored in m_data.
    if (data.QualityIconName.empty()) data.QualityIconName = UICommonCfg::GetItemQualityImgName(data.Quality);
    CommonWidgetHooks::SetSprite(m_imgQuality, data.QualityIconName, false);
}

// With the icon name "box" and 3 frames, successive calls show box_0, box_1, box_2 and then box_0
// again.
void RewardItem::ShowDynamicsFrame() {
    CommonWidgetHooks::SetSprite(m_imgIcon, m_frameIconName + "_" + std::to_string(m_frameIndex), false);
    ++m_frameIndex;
    if (m_frameIndex >= static_cast<int32_t>(m_frameMaxNum)) m_frameIndex = 0;
}

void RewardItem::StopIconAnimation() { m_gameTimer.Reset(); }

void RewardItem::SetIconScale(float s) {
    if (m_imgIcon) m_imgIcon->transform()->SetLocalScale({s, s, s});
}

void RewardItem::FillOverlays(const BootyBaseShowData& data) {
    // Any reward's id is asked: only goods have a row.
    const ResDef::GoodsConfig* goods =
        CommonUiHooks::goodsConfigIfAny ? CommonUiHooks::goodsConfigIfAny(static_cast<uint32_t>(data.ItemId)) : nullptr;
    // The tag text stays empty for everything except idle goods, and an empty text hides the tag
    // further down.
    std::string timeTag;
    if (goods != nullptr) {
        const auto& params = goods->Func.ArrFuncParam;
        StarItemShowParam star;
        star.StarSpacingX = -8;
        star.ChildAlignment = Engine::TextAnchor::MiddleLeft;
        bool showStars = false;
        switch (static_cast<GoodsFuncType>(goods->Func.FuncValue)) {
            case GoodsFuncType::GOODS_FUNCTYPE_NORMAL_BOX:
            case GoodsFuncType::GOODS_FUNCTYPE_ITEM_MULTI_CHOICE:
                WidgetUtil::SetActive(m_imgCareerIcon, false);
                // For boxes and multiple-choice goods the third parameter is the star count.
                // Negative values become 0, which leaves the star row hidden.
                star.ShowStar = static_cast<uint32_t>(std::max(params[2], 0));
                showStars = star.ShowStar > 0;
                break;
            case GoodsFuncType::GOODS_FUNCTYPE_ITEM_GUAJI:
                // The parameter is in seconds and the text takes hours: 7200 gives 2 and 5400
                // gives 1.5.
                timeTag = CommonWidgetHooks::Text(kIdleTimeText, static_cast<double>(params[0]) / 3600.0);
                break;
            case GoodsFuncType::GOODS_FUNCTYPE_HERO_DECOMPOSE_MATERIAL:
                star.ShowStar = static_cast<uint32_t>(std::max(params[1], 0));
                // The row is shown even with 0 stars, because the career icon sits in the same
                // node. Parameters 3 and 5 give the icon of profession 3 and five stars; a first
                // parameter of 0 hides the icon.
                showStars = true;
                WidgetUtil::SetActive(m_imgCareerIcon, params[0] > 0);
                if (params[0] > 0) {
                    CommonWidgetHooks::SetSprite(m_imgCareerIcon,
                                                 UICommonCfg::GetHeroProfessionIcon(static_cast<uint32_t>(params[0])), false);
                }
                break;
            default:
                break;
        }
        // ResetFaces has already hidden the node, so it only needs switching on here.
        if (showStars && m_goHeroDecomposeStar) {
            WidgetUtil::SetActive(m_goHeroDecomposeStar, true);
            if (m_starGroup) m_starGroup->UpdateInfo(star, 0, 0);
        }
    }
    if (m_goTimeTag) {
        WidgetUtil::SetActive(m_goTimeTag, !timeTag.empty());
        if (m_textTimeTag) m_textTimeTag->SetText(timeTag);
    }
    if (m_goPart == nullptr) return;
    // Moving icons leave here as well, which keeps the scale that the common face gave them.
    if (goods == nullptr || data.IsDynamics) {
        WidgetUtil::SetActive(m_goPart, false);
        return;
    }
    // Skin goods show their own marker at full icon scale and skip the debris test below.
    if (goods->Func.FuncValue == static_cast<uint8_t>(GoodsFuncType::GOODS_FUNCTYPE_HERO_SKIIN)) {
        WidgetUtil::SetActive(m_goPart, true);
        WidgetUtil::SetActive(m_goHeroSkinPart, true);
        WidgetUtil::SetActive(m_goHeroPart, false);
        SetIconScale(1);
        return;
    }
    WidgetUtil::SetActive(m_goHeroPart, true);
    WidgetUtil::SetActive(m_goHeroSkinPart, false);
    const bool debris = goods->ItemType == static_cast<uint8_t>(ResDef::GoodsTypeDefine::GOODS_TYPE_DEBRIS);
    // The parent node decides what is seen: for goods that are not debris it is off, whatever the
    // two child markers say.
    WidgetUtil::SetActive(m_goPart, debris);
    // Only debris shrinks the icon; other goods keep the scale set by the common face.
    if (debris) SetIconScale(0.85f);
}

// Colours the name by quality, so for a hero it follows the grading that the fill put into the
// data.
void RewardItem::FillName(const BootyBaseShowData& data) {
    if (m_textName == nullptr) return;
    m_textName->SetText(UICommonCfg::GetQualityColorDesc(data.ItemName, data.Quality));
    SetCaiSeNameColor(data.Quality);
}

void RewardItem::BindClick(const RewardItemArgs& args) {
    if (!args.bindClickEvent) {
        // A click that does nothing: the root keeps its button.
        BindClickEvent([](UILoopItemWidget*) {});
        return;
    }
    BindClickEvent([](UILoopItemWidget* w) {
        auto* self = static_cast<RewardItem*>(w);
        // The click gets a copy because it may lead to this cell being refilled or destroyed,
        // which would change m_data while it is in use. The type test below reads the copy for the
        // same reason.
        const BootyBaseShowData data = self->m_data;
        BootyHelper::CommonClickFunc(&data, 0);
        if (data.type != kFaceHero || self->IsDestroyed()) return;
        // A hero opens the hero page: the popup that showed the reward makes way.
        UIWindow* owner = self->OwnerWindow();
        if (owner == nullptr) return;
        if (dynamic_cast<GetRewardUI*>(owner) != nullptr || owner->TypeName() == "ItemTipsUI") owner->Close();
    });
}

// Runs on every fill and passes false as well as true, so an effect from an earlier reward is
// removed when the new one does not ask for it.
void RewardItem::RefreshEffects(const RewardItemArgs& args) {
    if (m_tfEffectRoot == nullptr) return;
    SetActiveQualityBoxEffect(args.showQualityBoxEffect && m_quality == kRainbowQuality);
    SetBadgeRefreshEffect(args.showBadgeRefreshEffect, args.skillCount);
}

// Fills a cell that is itself shown inside a tip. Heroes and equipment keep the normal click with
// the quality effect; other rewards open the nested tip, or the manual for treasures, moved by
// yOffset.
void RewardItem::InitNestedItem(const BootyBaseShowData* data, float yOffset) {
    if (data == nullptr) return;
    RewardItemArgs args;
    if (data->type == kFaceHero || data->type == kFaceEquip) {
        args.bindClickEvent = true;
        args.showQualityBoxEffect = true;
        InitItem(data, args);
        return;
    }
    InitItem(data, args);
    const BootyClickWindow window = data->type == kFaceTreasure ? BootyClickWindow::TreasureManual : BootyClickWindow::NestedItemTips;
    // This binding has to follow InitItem, which binds a click of its own.
    BindClickEvent([window, yOffset](UILoopItemWidget* w) {
        auto* self = static_cast<RewardItem*>(w);
        if (window == BootyClickWindow::TreasureManual) {
            if (UIWindow* owner = self->OwnerWindow(); owner && owner->TypeName() == "ItemTipsUI") owner->Close();
        }
        if (!BootyClickHooks::open) return;
        BootyClick click;
        click.window = window;
        // The pointer leads into this cell, not to a copy, so a receiver that keeps it would see
        // the next fill's data and must not use it after the cell is gone.
        click.info = &self->m_data;
        click.yOffset = yOffset;
        BootyClickHooks::open(click);
    });
}

// ---- small setters

void RewardItem::ActiveNum(bool active) { WidgetUtil::SetActive(m_textNum, active); }

void RewardItem::SetNumStr(const std::string& text) {
    if (m_textNum) m_textNum->SetText(text);
}

void RewardItem::SetNumColor(Engine::Color color) {
    if (m_textNum) m_textNum->SetColor(color);
}

void RewardItem::SetTextSize(int32_t size) {
    if (m_textNum) m_textNum->SetFontSize(size);
}

void RewardItem::SetName(const std::string& name) {
    if (m_textName) m_textName->SetText(name);
}

void RewardItem::SetNameOutLine(Engine::Color color) {
    if (m_textNameOutline == nullptr) return;
    m_textNameOutline->SetEnabled(true);
    m_textNameOutline->SetEffectColor(color);
}

void RewardItem::SetCaiSeNameColor(int32_t quality) {
    if (m_textName) UICommonCfg::SetCaiSeQualityColor(m_textName->transform(), quality);
}

void RewardItem::SetGot(bool isGot, int32_t style) {
    WidgetUtil::SetActive(m_goGot, isGot);
    // Styles count from 1: style 2 shows slot 1 and hides the others, and a number outside 1 to 3
    // shows none. The style nodes sit under m_goGot, so they stay unseen while it is off.
    for (size_t i = 0; i < m_goGotStyle.size(); ++i) WidgetUtil::SetActive(m_goGotStyle[i], static_cast<int32_t>(i) + 1 == style);
}

void RewardItem::SetIsShowFirstFlag(bool show) { WidgetUtil::SetActive(m_imgFirstFlag, show); }

// Hero and equipment faces are greyed only if they already exist, so call this after the fill that
// creates them.
void RewardItem::SetIconGray(bool gray) {
    WukGame::UISpriteHelper::SetGray(m_imgIcon, gray);
    WukGame::UISpriteHelper::SetGray(m_imgQuality, gray);
    if (IRewardItemFace* hero = Face(kFaceHero)) hero->SetGray(gray);
    if (IRewardItemFace* equip = Face(kFaceEquip)) equip->SetGray(gray);
}

void RewardItem::EnableIcon(bool enable) {
    if (m_imgIcon) m_imgIcon->SetEnabled(enable);
}

void RewardItem::EnableDefaultAni(bool enable) {
    if (m_animator) m_animator->SetEnabled(enable);
}

void RewardItem::ActiveBtn(bool active) {
    if (m_btn) m_btn->SetEnabled(active);
}

void RewardItem::SetItemScale(float s) {
    if (transform()) transform()->SetLocalScale({s, s, s});
}

void RewardItem::SetEffectRootScale(float s) {
    if (m_tfEffectRoot) m_tfEffectRoot->SetLocalScale({s, s, s});
}

void RewardItem::SetActiveEffectRoot(bool active) { WidgetUtil::SetActive(m_tfEffectRoot, active); }

// Reads the root's own flag, so the result can be true while a parent is hidden.
bool RewardItem::GetEffectRootState() const { return m_tfEffectRoot && m_tfEffectRoot->sceneObject()->activeSelf(); }

void RewardItem::SetShowSliderProgress(bool isShow, float num1, float num2) {
    WidgetUtil::SetActive(m_goProgressSlider, isShow);
    if (!isShow) return;
    if (m_textProgress) m_textProgress->SetText(StringFormat::Format("{0}/{1}", num1, num2));
    // A zero on either side gives an empty bar, which also avoids dividing by zero. Values of 3
    // and 12 set the slider to 0.25.
    if (m_sliderProgress) m_sliderProgress->SetValue(num1 == 0 || num2 == 0 ? 0.0f : num1 / num2);
}

void RewardItem::SetActiveQualityBoxEffect(bool active) {
    if (!active) {
        DestroyUIEffect(m_effectBoxQuality);
        m_effectBoxQuality.reset();
        return;
    }
    // A running effect is kept, so refilling a cell with another rainbow reward does not stack a
    // second one.
    if (m_tfEffectRoot == nullptr || !WukGame::UIEffectGo::IsNull(m_effectBoxQuality)) return;
    m_effectBoxQuality = CreateUIEffect(kQualityBoxEffect, m_tfEffectRoot, m_effectRootSortingLayer);
}

// Unlike the quality box, this effect is destroyed and created again on each call, because the
// skill count decides which of the two effects is used.
void RewardItem::SetBadgeRefreshEffect(bool active, int32_t skillCount) {
    DestroyUIEffect(m_effectBadgeRefresh);
    m_effectBadgeRefresh.reset();
    if (!active || m_tfEffectRoot == nullptr) return;
    m_effectBadgeRefresh =
        CreateUIEffect(skillCount == 2 ? kBadgeEffectTwoSkills : kBadgeEffect, m_tfEffectRoot, m_effectRootSortingLayer);
}

bool RewardItem::HasQualityBoxEffect() const { return !WukGame::UIEffectGo::IsNull(m_effectBoxQuality); }

bool RewardItem::HasBadgeEffect() const { return !WukGame::UIEffectGo::IsNull(m_effectBadgeRefresh); }

// Returns null without calling onCreated when the effect root has no sorting layer, so callers
// must not wait for the callback in that case.
RewardItem::UIEffectPtr RewardItem::CreateRootEffect(uint32_t effectId,
                                                     std::function<void(bool, WukGame::UIEffectGo*)> onCreated) {
    if (m_effectRootSortingLayer == nullptr) return nullptr;
    return CreateUIEffect(effectId, m_tfEffectRoot, m_effectRootSortingLayer, false, std::move(onCreated));
}

// ---- RewardItemEx

void RewardItemEx::BindMemberProperty() {
    // The base lookups run first, since this class only adds to them.
    RewardItem::BindMemberProperty();
    m_goSelect = WidgetUtil::ObjectAt(*this, "goSelect");
    if (gameObject() == nullptr) return;
    m_btnSelf = gameObject()->GetComponent<Engine::Button>();
    // A prefab without a button gets one, so the whole cell can be clicked.
    if (m_btnSelf == nullptr) m_btnSelf = gameObject()->AddComponent<Engine::Button>();
    m_btnSelf->SetTransition(Engine::Selectable::Transition::None);
    std::weak_ptr<const void> alive = LivenessToken();
    // Each call adds another listener, so this method must run once per widget or a click would
    // fire twice. The action is read at click time, which lets it be set or replaced after this
    // point.
    m_btnSelf->onClick.AddListener([this, alive] {
        if (!alive.expired() && !IsDestroyed() && m_clickAction) m_clickAction(this);
    });
}

void RewardItemEx::ShowHideSelect(bool show) { WidgetUtil::SetActive(m_goSelect, show); }

void RewardItemEx::SetInteractable(bool interactable) {
    if (m_btnSelf) m_btnSelf->SetInteractable(interactable);
}

}  // namespace KyvGame
