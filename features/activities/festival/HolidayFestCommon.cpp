/*
 * Gives the festival pages their reward icons, countdown text, sprites and button looks. The art
 * names come from the festival data module, so pages that use these helpers follow its current
 * art. FestActivityLeft supplies the seconds that FestCountdown::Start reads once, after which
 * Tick counts down by itself.
 */
#include "features/activities/festival/HolidayFestCommon.h"

#include <algorithm>

#include "core/text/TextConfigMgr.h"
#include "protocol/schema/Result.h"
#include "ui/common/RewardItem.h"
#include "features/activities/festival/HolidayActDataMgr.h"
#include "features/shop/ActivityDataMgr.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

HolidayActDataMgr& FestMgr() { return HolidayActDataMgr::Instance(); }

size_t FestAwardCount(const net::CSBootyAwardList& list) {
    // A negative count is turned into 0 before the cast, since as size_t it would be huge and let
    // the whole array through. A count above the array size is cut to that size.
    return std::min<size_t>(list.AwardItemCnt > 0 ? static_cast<size_t>(list.AwardItemCnt) : 0, list.AwardItem.size());
}

void FestFillRewards(UIWindowBase& owner, std::vector<RewardItem*>& items, const net::CSBootyAwardList& list, Engine::Transform* parent,
                     Engine::SceneObject* tmpl) {
    const size_t n = FestAwardCount(list);
    owner.AdjustIconNum(&items, static_cast<int>(n), parent, tmpl);
    for (size_t i = 0; i < n && i < items.size(); ++i)
        if (items[i]) items[i]->InitItem(&list.AwardItem[i], true, true);
}

void FestCountdown::Start(Engine::Text* text, SecondsLeft secondsLeft, int32_t textId, FormatTimeType format, std::string_view timerName) {
    m_text = text;
    m_textId = textId;
    m_format = format;
    if (!secondsLeft) return;
    // Read once: the count then runs down by itself to zero and stops there.
    m_left = secondsLeft();
    if (m_left < 1) {
        ShowEnded();
        return;
    }
    Show();
    // A second Start while the timer runs only replaces the text settings and the seconds; the
    // running timer is kept and the new name is not used.
    if (m_timer.IsNull())
        m_timer = ScopedGameTimer(GameTimerMgr::Instance(), GameTimerMgr::Instance().CreateLoopTimer(timerName, 1.0f, [this] { Tick(); }));
}

void FestCountdown::Tick() {
    // From 2 seconds the first tick shows 1, and the second reaches 0, shows the ended text and
    // drops the timer.
    --m_left;
    if (m_left < 1) {
        ShowEnded();
        return;
    }
    Show();
}

void FestCountdown::Show() {
    if (m_text)
        m_text->SetText(TextConfigMgr::Instance().GetText(m_textId, TimeUtil::GetFormatTime(static_cast<double>(m_left), m_format, " : ")));
}

void FestCountdown::ShowEnded() {
    if (m_text) m_text->SetText(TextConfigMgr::Instance().GetText(FestText::kEnded));
    m_timer.Reset();
}

FestCountdown::SecondsLeft FestActivityLeft(int32_t activityType) {
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(activityType);
    if (entry == nullptr) return {};
    const int64_t end = entry->EndTime;
    // Captures the end time by value, so the function doesn't depend on the entry staying alive.
    // Past the end it returns a negative number, which Start treats as ended.
    return [end] { return end - TimeUtil::GetServerSeconds(); };
}

// A day's 86400 seconds less those already gone: at 23:00 that is 86400 - 82800 = 3600.
int64_t FestTodayLeft() { return 86400 - static_cast<int64_t>(TimeUtil::GetServerTodaySeconds(false)); }

void FestSprite(Engine::Image* image, const std::string& name, bool nativeSize) {
    if (image && !name.empty()) WukGame::UISpriteHelper::Instance().SetSprite(image, name, nativeSize);
}

void FestRowStyle(Engine::Image* titleMask, Engine::Image* ropeLeft, Engine::Image* ropeRight, Engine::Image* bg) {
    const HolidayActDataMgr& fest = FestMgr();
    FestSprite(titleMask, fest.ImgItemTitleMask);
    FestSprite(ropeLeft, fest.ImgItemRope);
    FestSprite(ropeRight, fest.ImgItemRope);
    FestSprite(bg, fest.ItemBgStr);
}

void FestGrey(Engine::Button* button, bool grey) {
    if (button == nullptr) return;
    // A button without an Image skips this step but still gets the grey format below.
    if (auto* image = UIWindowBase::ComponentOf<Engine::Image>(button)) WukGame::UISpriteHelper::SetGray(image, grey);
    UICommonCfg::SetBtnGrayFormat(button->sceneObject(), grey);
}

void FestClaimLook(Engine::Button* button, Engine::Text* text, bool canClaim) {
    // Done before the text check, so a button without a text is still greyed.
    FestGrey(button, !canClaim);
    if (text == nullptr) return;
    text->SetText(TextConfigMgr::Instance().GetText(canClaim ? FestText::kCanClaim : FestText::kCannotClaim));
    text->SetColor(UICommonCfg::ParseColor(canClaim ? "fffbeb" : "f1f1f1"));
}

}  // namespace KyvGame
