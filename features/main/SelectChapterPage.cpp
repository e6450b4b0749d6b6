/*
 * Shows the normal chapters as a strip of cards with level buttons and starts the chosen level. A
 * level button reports its index to its card, which stores the level and raises
 * OnSelectLevelIdChange; the page answers by reading the level back from the focused card. A tap
 * on a card and the strip's centring both move the focus, and all these paths meet in
 * RefreshChapterInfo, which updates the cards, the cost and the time text. The page's focus index
 * addresses the config list and the card list alike, so the two must keep the same order.
 */
#include "features/main/SelectChapterPage.h"
#include "ui/common/CurrencyDisplayBlock.h"

#include <array>
#include <cmath>
#include <span>

#include "config/schema/Chapter.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/TimeUtil.h"
#include "features/main/MainScreenHooks.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerLevelData.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

using MainUi::SetActive;

constexpr int32_t kChapterTypeNormal = 1;
constexpr int32_t kDifficultNormal = 1;
constexpr int32_t kTextBestTime = 20530004;
constexpr int32_t kTextChapterLocked = 21042663;
constexpr int32_t kTextLevelLocked = 21042770;
// The currency bar shows stamina and the two draw goods: 2 << 1, 2 << (101 % 32) and 2 << (102 % 32).
constexpr int32_t kCurrencyMask = 196;
constexpr int32_t kDrawGoodsFirst = 32001;
constexpr int32_t kDrawGoodsSecond = 32002;

// An id of zero or less is stopped here, since the cast would turn a negative one into a huge
// unsigned id. Callers get null for that, and also without the hook.
const ResDef::LevelBaseConfig* LevelCfg(int32_t levelId) {
    return MainScreenHooks::GetLevelCfg && levelId > 0 ? MainScreenHooks::GetLevelCfg(static_cast<uint32_t>(levelId)) : nullptr;
}

void SetTextColor(Engine::Text* text, Engine::Color color) {
    if (text != nullptr) text->SetColor(color);
}

}  // namespace

// ---- LevelItem

void LevelItem::ScriptGenerator() {
    m_btnClick = FindChildComponent<Engine::Button>("m_btnClick");
    if (Engine::Transform* t = FindChild("m_goSelectIcon")) m_goSelectIcon = t->sceneObject();
    m_textLevel = FindChildComponent<Engine::Text>("m_textLevel");
    if (Engine::Transform* t = FindChild("m_goLockIcon")) m_goLockIcon = t->sceneObject();
    if (m_btnClick) m_btnClick->onClick.AddListener([this] { OnClickClickBtn(); });
}

// Unlocking follows the ids: a level is locked while the furthest unlocked id of its difficulty is
// below its own. With 302 unlocked, 301 and 302 are open and 303 is locked. The label is the
// zero-based index plus one, and a locked level shows the lock icon instead. The selection mark is
// left to SetSelect.
void LevelItem::Init(const ResDef::LevelBaseConfig& cfg, std::function<void(int)> callback, int index) {
    m_selectIdxCallBack = std::move(callback);
    m_index = index;
    m_levelId = static_cast<int>(cfg.LevelID);
    m_isLock = ActorHelper::GetCurUnlockLevelID(cfg.Difficult, kChapterTypeNormal) < static_cast<int64_t>(cfg.LevelID);
    SetActive(m_goLockIcon.get(), m_isLock);
    MainUi::SetText(m_textLevel.get(), std::to_string(index + 1));
    SetActive(m_textLevel.get(), !m_isLock);
}

// A locked level is never drawn as selected, even when the card passes its index, so callers need
// not check the lock first.
void LevelItem::SetSelect(bool isSelect) {
    const bool shown = isSelect && !m_isLock;
    SetActive(m_goSelectIcon.get(), shown);
    SetTextColor(m_textLevel.get(), shown ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1});
}

void LevelItem::OnClickClickBtn() {
    if (!m_isLock && m_selectIdxCallBack) m_selectIdxCallBack(m_index);
}

// ---- ChapterItem

void ChapterItem::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("m_goSelectImage")) m_goSelectImage = t->sceneObject();
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_imgLock = FindChildComponent<Engine::Image>("m_imgIcon/m_imgLock");
    m_btnClick = FindChildComponent<Engine::Button>("m_imgIcon/m_btnClick");
    m_tfLevelIItemRoot = FindChild("m_imgIcon/m_tfLevelIItemRoot");
    if (Engine::Transform* t = FindChild("m_itemLevelItem")) m_itemLevelItem = t->sceneObject();
    if (m_btnClick) m_btnClick->onClick.AddListener([this] { OnClickClickBtn(); });
    // The template for the level buttons sits inside the card itself, so it has to be hidden; Init
    // hands it to AdjustIconNum.
    SetActive(m_itemLevelItem.get(), false);
}

// Works out the card's lock from its levels: one unlocked level is enough to open the chapter. The
// preselected level is the last unlocked one in list order, so with levels 301 to 303 and 302
// unlocked it is index 1. No level is marked and no event raised yet; that waits for
// SetSelectSelf.
void ChapterItem::Init(const ResDef::ChapterConfig& config, std::function<void(int)> callback, int index, bool isSelectSelf) {
    m_selectIdxCallBack = std::move(callback);
    m_chapterIndex = index;
    m_isSelectSelf = isSelectSelf;
    SetActive(m_goSelectImage.get(), isSelectSelf);
    MainUi::SetSprite(m_imgIcon.get(), config.IconName);
    MainUi::SetSprite(m_imgLock.get(), config.IconName);
    const std::vector<const ResDef::LevelBaseConfig*> levels =
        MainScreenHooks::GetLevelCfgs ? MainScreenHooks::GetLevelCfgs(config.ChapterID) : std::vector<const ResDef::LevelBaseConfig*>();
    AdjustIconNum<LevelItem>(&m_levelItemList, static_cast<int>(levels.size()), m_tfLevelIItemRoot.get(), m_itemLevelItem.get());
    bool anyUnlocked = false;
    // Bounded by both lists, as the button count is AdjustIconNum's result. A null entry is
    // skipped but keeps its place, so the numbers on the later buttons do not shift.
    for (size_t j = 0; j < levels.size() && j < m_levelItemList.size(); ++j) {
        if (levels[j] == nullptr || m_levelItemList[j] == nullptr) continue;
        m_levelItemList[j]->Init(*levels[j], [this](int i) { SelectIdxCallBack(i); }, static_cast<int>(j));
        if (ActorHelper::GetCurUnlockLevelID(levels[j]->Difficult, kChapterTypeNormal) >= static_cast<int64_t>(levels[j]->LevelID)) {
            anyUnlocked = true;
            m_curSelectLevelIdx = static_cast<int>(j);
        }
    }
    m_isLock = !anyUnlocked;
    SetActive(m_imgLock.get(), m_isLock);
    // Shows the level row of an unlocked chapter whether or not it has the focus; SetSelectSelf
    // then narrows this to the focused card.
    SetActive(m_tfLevelIItemRoot.get(), !m_isLock);
}

void ChapterItem::SetSelectSelf(bool isSelect) {
    // Must be set before SelectIdxCallBack, which reads it to choose between marking a level and
    // clearing the marks.
    m_isSelectSelf = isSelect;
    SelectIdxCallBack(m_curSelectLevelIdx);
    SetActive(m_tfLevelIItemRoot.get(), isSelect && !m_isLock);
    SetActive(m_goSelectImage.get(), isSelect);
}

void ChapterItem::SelectIdxCallBack(int index) {
    // A card out of focus loses its marks but keeps m_curSelectLevelIdx, so it comes back with the
    // same level chosen.
    if (!m_isSelectSelf) {
        for (LevelItem* level : m_levelItemList)
            if (level) level->SetSelect(false);
        return;
    }
    // A chapter without levels has nothing to choose.
    if (index < 0 || index >= static_cast<int>(m_levelItemList.size())) return;
    m_curSelectLevelIdx = index;
    for (size_t i = 0; i < m_levelItemList.size(); ++i)
        if (m_levelItemList[i]) m_levelItemList[i]->SetSelect(static_cast<int>(i) == index);
    LevelItem* chosen = m_levelItemList[static_cast<size_t>(index)];
    // The event is raised only when the id changes, and the id is stored first. The page answers
    // it with RefreshChapterInfo, which leads back here through SetSelectSelf; that second pass
    // finds the same id and stops. Raising it on every call would go round without end.
    if (chosen && chosen->GetLevelID() != m_curSelectLeveId) {
        m_curSelectLeveId = chosen->GetLevelID();
        if (auto* e = GameEvent::Get<ILevelUI>()) e->OnSelectLevelIdChange();
    }
}

// The lock is not checked, so a locked chapter can take the focus and the page then shows its
// locked text.
void ChapterItem::OnClickClickBtn() {
    if (m_selectIdxCallBack) m_selectIdxCallBack(m_chapterIndex);
    MainUi::PlayUISound(SelectChapterPage::kSoundTap);
}

// ---- SelectChapterPage

void SelectChapterPage::ScriptGenerator() {
    m_textLevelTime = FindChildComponent<Engine::Text>("Image/m_textLevelTime");
    m_scrollChapter = FindChildComponent<Engine::ScrollRect>("m_scrollChapter");
    m_tfContent = FindChild("m_scrollChapter/Viewport/m_tfContent");
    m_btnReward = FindChildComponent<Engine::Button>("m_btnReward");
    m_tfRewardRedNode = FindChild("m_btnReward/m_tfRewardRedNode");
    m_btnStrategy = FindChildComponent<Engine::Button>("m_btnStrategy");
    m_btnStartLevel = FindChildComponent<Engine::Button>("m_btnStartLevel");
    m_textTili = FindChildComponent<Engine::Text>("m_btnStartLevel/Image/m_textTili");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    if (Engine::Transform* t = FindChild("Template/m_itemChapter")) m_itemChapter = t->sceneObject();
    m_rectCurrency = FindChildComponent<Engine::RectTransform>("m_rectCurrency");
    if (m_btnStartLevel) m_btnStartLevel->onClick.AddListener([this] { OnClickStartLevelBtn(); });
    if (m_btnReward) m_btnReward->onClick.AddListener([this] { OnClickChapterBtn(ChapterBtnType::CHAPTER_AWARD); });
    if (m_btnStrategy) m_btnStrategy->onClick.AddListener([this] { OnClickChapterBtn(ChapterBtnType::CHAPTER_STRATEGY); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void SelectChapterPage::BindMemberProperty() {
    // OnCreate passes this width to the scroll scaling, so the size has to be read before OnCreate
    // runs.
    if (m_itemChapter)
        if (auto* rect = Engine::RectTransform::Of(m_itemChapter->transform())) m_defaultSize = rect->sizeDelta();
    // Stamina and the two draw goods, each goods slot placed first.
    if (m_rectCurrency) m_topCurrencyBar = CreateWidgetByType<CurrencyDisplayBlock>(m_rectCurrency.get(), true);
    if (m_topCurrencyBar) {
        m_topCurrencyBar->AddGoodsType(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOODS_FIRST, kDrawGoodsFirst, true, 1);
        m_topCurrencyBar->AddGoodsType(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOODS_SECOND, kDrawGoodsSecond, true, 2);
        // The three bits add up as 4 + 64 + 128 = 196.
        m_topCurrencyBar->SetShowType(kCurrencyMask);
    }
}

void SelectChapterPage::RegisterEvent() {
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelDataChange(), this, &SelectChapterPage::RefreshRewardIsCanGet);
    AddUIEvent(ILevelUI_Event::OnChapterDataChange(), this, &SelectChapterPage::RefreshRewardIsCanGet);
    AddUIEvent(ILevelUI_Event::OnSelectLevelIdChange(), this, &SelectChapterPage::ChangeSelectLevelId);
    // The currency and its amounts are ignored: whatever changed, the player's stamina is read
    // again and the cost recoloured.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange(),
               [this](ResDef::CurrencyType, uint32_t, uint32_t) { UpdateDiamond(); });
}

// The strip helpers are set up before RefreshChapterItems, because that ends by asking the strip
// to centre the focused card. It does not fill the texts itself; they follow when the centring
// callback reaches RefreshChapterInfo.
void SelectChapterPage::OnCreate() {
    if (m_scrollChapter) {
        m_centerOnChild.Init(m_scrollChapter.get(), 30);
        m_centerOnChild.SetCallback([this](int index) { CenterOnChild(index); });
        m_centerOnChild.SetOnDragCallBack([this](int index) { OnDrag(index); });
        float width = 0;
        if (m_itemChapter)
            if (auto* rect = Engine::RectTransform::Of(m_itemChapter->transform())) width = rect->rect().width;
        // The item size is passed as a whole number with the fraction dropped, so 312.7 becomes
        // 312; without a template it is 0.
        m_centerOnChild.SetIsCanMoveMoreAndItemSize(true, static_cast<int>(std::trunc(width)));
        m_scrollScale.Init(m_scrollChapter.get(), 1.08f, 0.95f, m_defaultSize.x);
        m_scrollScale.SetCallback([this](Engine::RectTransform* item, float scale) { OnScrollScale(item, scale); });
    }
    m_levelPassAwardRedIcon.Attach(*this, m_tfRewardRedNode.get());
    m_levelPassAwardRedIcon.Bind(RedNoteNotify::RedLevelPassAward, RedNoteType::All);
    RefreshChapterItems();
    RefreshRewardIsCanGet();
}

void SelectChapterPage::OnUpdate() {
    // Centring is updated ahead of scaling, so the scales can follow the positions of the same
    // frame.
    m_centerOnChild.Update();
    m_scrollScale.Update();
}

// Rebuilds the strip around the level chosen last. If that level has no config, the chapter and
// difficulty keep their former values.
void SelectChapterPage::RefreshChapterItems() {
    m_selectLevelID = MainUi::CurSelectLevelId();
    if (const ResDef::LevelBaseConfig* level = LevelCfg(m_selectLevelID)) {
        m_selectDifficultType = level->Difficult;
        m_selectChapterID = level->ChapterID;
    }
    m_chapterConfigList.clear();
    if (MainScreenHooks::GetChapterCfgsByChapterType) {
        for (const ResDef::ChapterConfig* chapter : MainScreenHooks::GetChapterCfgsByChapterType(kChapterTypeNormal))
            if (chapter != nullptr && chapter->IsLocked != 1) m_chapterConfigList.push_back(chapter);
    }
    AdjustIconNum<ChapterItem>(&m_chapterItemList, static_cast<int>(m_chapterConfigList.size()), m_tfContent.get(),
                               m_itemChapter.get());
    for (size_t i = 0; i < m_chapterConfigList.size() && i < m_chapterItemList.size(); ++i) {
        // The focus is settled before this card's Init compares against it. A chapter missing from
        // the list leaves the index as it was.
        if (m_chapterConfigList[i]->ChapterID == m_selectChapterID) m_curSelectIdx = static_cast<int>(i);
        if (m_chapterItemList[i] == nullptr) continue;
        m_chapterItemList[i]->Init(*m_chapterConfigList[i], [this](int index) { SetSelectCallBack(index); },
                                   static_cast<int>(i), static_cast<int>(i) == m_curSelectIdx);
    }
    m_centerOnChild.CenterOnChild(m_curSelectIdx, true);
}

// Brings the page in line with m_curSelectIdx: chapter and difficulty come from the config, the
// level from the card. An index outside either list, as with an empty strip, changes nothing.
void SelectChapterPage::RefreshChapterInfo() {
    if (m_curSelectIdx < 0 || m_curSelectIdx >= static_cast<int>(m_chapterConfigList.size()) ||
        m_curSelectIdx >= static_cast<int>(m_chapterItemList.size()))
        return;
    const ResDef::ChapterConfig* focused = m_chapterConfigList[static_cast<size_t>(m_curSelectIdx)];
    m_selectChapterID = focused->ChapterID;
    m_selectDifficultType = focused->Difficult;
    for (size_t i = 0; i < m_chapterItemList.size(); ++i) {
        if (m_chapterItemList[i] == nullptr) continue;
        // All cards are told, not just the new one, so the former focus loses its mark. The level
        // is read afterwards, because this call may be what settles it.
        m_chapterItemList[i]->SetSelectSelf(static_cast<int>(i) == m_curSelectIdx);
        if (static_cast<int>(i) == m_curSelectIdx) m_selectLevelID = m_chapterItemList[i]->GetLevelId();
    }
    // Comes before the lock check, so the cost is also refreshed for a locked chapter, where only
    // the time text differs.
    UpdateDiamond();
    ChapterItem* item = m_chapterItemList[static_cast<size_t>(m_curSelectIdx)];
    if (item && item->GetChapterIsLock()) {
        MainUi::SetText(m_textLevelTime.get(), MainUi::Text(kTextChapterLocked));
        return;
    }
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    const ChapterInfo* info = player ? player->GetChapterInfoByIdType(m_selectLevelID, m_selectDifficultType) : nullptr;
    // No player or no record counts as 0 seconds, which is formatted like any other time.
    const int32_t best = info ? info->MaxPassTime : 0;
    MainUi::SetText(m_textLevelTime.get(),
                    MainUi::Text(kTextBestTime, TimeUtil::GetFormatTime(best, FormatTimeType::ChineseMinSecType, " : ")));
}

// The page is refreshed before the strip is told to move, so the texts need not wait for the
// scroll. If the strip then reports the same index, the refresh is simply repeated.
void SelectChapterPage::SetSelectCallBack(int index) {
    m_curSelectIdx = index;
    RefreshChapterInfo();
    m_centerOnChild.CenterOnChild(index, false);
}

// The event carries no level, so it is read back from the focused card.
void SelectChapterPage::ChangeSelectLevelId() {
    if (m_curSelectIdx >= 0 && m_curSelectIdx < static_cast<int>(m_chapterItemList.size()) &&
        m_chapterItemList[static_cast<size_t>(m_curSelectIdx)] != nullptr)
        m_selectLevelID = m_chapterItemList[static_cast<size_t>(m_curSelectIdx)]->GetLevelId();
    RefreshChapterInfo();
}

void SelectChapterPage::CenterOnChild(int index) {
    m_curSelectIdx = index;
    RefreshChapterInfo();
}

void SelectChapterPage::OnDrag(int) { MainUi::PlayUISound(kSoundDrag); }

// Scales up to two children rather than the card, whose own rect keeps its size, so the spacing of
// the strip does not change with the scale.
void SelectChapterPage::OnScrollScale(Engine::RectTransform* item, float scale) {
    if (item == nullptr) return;
    for (int i = 0; i < 2 && i < item->childCount(); ++i)
        if (Engine::Transform* child = item->GetChild(i)) MainUi::SetScale(child, scale);
}

// An unknown level leaves the old text and colour. Equal amounts are enough: 5 stamina against a
// cost of 5 is white, 4 is red, and so is having no player.
void SelectChapterPage::UpdateDiamond() {
    const ResDef::LevelBaseConfig* level = LevelCfg(m_selectLevelID);
    if (level == nullptr) return;
    MainUi::SetText(m_textTili.get(), std::to_string(level->StartCostStma));
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    const bool enough = player != nullptr && static_cast<int64_t>(player->Stma) >= level->StartCostStma;
    SetTextColor(m_textTili.get(), enough ? Engine::Color{1, 1, 1, 1} : Engine::Color{1, 0, 0, 1});
}

void SelectChapterPage::RefreshRewardIsCanGet() {
    // Cleared first because the hook fills it in; otherwise an id from an earlier answer could
    // stay behind.
    m_canGetRewardLevelId = 0;
    m_isCanGetReward = MainScreenHooks::IsCanGetReward && MainScreenHooks::IsCanGetReward(m_canGetRewardLevelId, kDifficultNormal);
}

// A waiting reward goes before the selection: with one waiting at 301 while 305 is selected, the
// window opens on 301.
void SelectChapterPage::OnClickRewardBtn() {
    const uint32_t levelId = m_isCanGetReward ? m_canGetRewardLevelId : static_cast<uint32_t>(m_selectLevelID);
    // The reward window takes the level and its difficulty and finds the player's chapter record itself.
    const std::array<uint32_t, 3> params = {0, levelId, static_cast<uint32_t>(m_selectDifficultType)};
    MainUi::OpenFeature("ChapterPassAwardUI", params);
}

void SelectChapterPage::OnClickChapterBtn(ChapterBtnType type) {
    switch (type) {
        case ChapterBtnType::CHAPTER_AWARD:
            OnClickRewardBtn();
            return;
        case ChapterBtnType::CHAPTER_STRATEGY: {
            const uint32_t chapter = static_cast<uint32_t>(m_selectChapterID);
            // The span points at the local above, which lives only until this case returns.
            MainUi::OpenFeature("ChapterStrategyUI", std::span<const uint32_t>(&chapter, 1));
            return;
        }
    }
}

// The checks run in a fixed order: a locked level gives a tip, too little stamina opens the
// purchase window, and only then is the start requested. With 302 as the furthest level, 303 stops
// at the tip whatever the stamina. If the player or the level config is missing, the stamina check
// is skipped and the request still goes out.
void SelectChapterPage::OnClickStartLevelBtn() {
    MainUi::PlayUISound(kSoundStart);
    if (m_selectLevelID <= 0 || MainUi::LastMaxLevelID() < m_selectLevelID) {
        if (UIManager* mgr = UIMgr()) mgr->ShowTipMsg(MainUi::Text(kTextLevelLocked));
        return;
    }
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    const ResDef::LevelBaseConfig* level = LevelCfg(m_selectLevelID);
    if (player != nullptr && level != nullptr && static_cast<int64_t>(player->Stma) < level->StartCostStma) {
        MainUi::OpenFeature("BuyPowerUI");
        return;
    }
    if (MainScreenHooks::StartChapterReq) {
        MainScreenHooks::StartChapterReq(m_selectLevelID, m_selectDifficultType);
    } else {
        DLogger::Warning("the battle session is not built: the start of level {0} (difficulty {1}) is not sent", m_selectLevelID,
                         m_selectDifficultType);
    }
    // Independent of the start hook, so it is also called when the start was only logged.
    if (MainScreenHooks::TeamChangeSelectChapterReq) MainScreenHooks::TeamChangeSelectChapterReq(m_selectLevelID, kDifficultNormal);
}

}  // namespace KyvGame
