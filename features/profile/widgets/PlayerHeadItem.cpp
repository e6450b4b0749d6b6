/*
 * Turns the various records that describe a player into one portrait, frame and sex icon. The
 * SetValue overloads reduce their source to a PlayerHeadInfo or a head row, then a preset head, a
 * photo or a fallback is chosen. Two delayed sources can write the portrait, the frame timer and
 * the photo request, so whatever sets a new portrait first cancels both through StopAnimation and
 * Clear. That fixes the order of calls: the fallback head goes first and the photo request after
 * it, since the reverse would cancel the request. ChatBubbleItem separately fills a chat frame
 * preview.
 */
#include "features/profile/widgets/PlayerHeadItem.h"

#include "config/ResBinUtil.h"
#include "config/mgr/HeadConfigMgr.h"
#include "config/schema/Head.h"
#include "core/app/DLogger.h"
#include "engine/ui/Text.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "platform/UrlSafety.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/OtherPlayerData.h"
#include "features/social/friends/FriendMgr.h"
#include "protocol/schema/Role.h"
#include "session/player/PlayerData.h"
#include "ui/common/ChatBaseData.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {
constexpr const char* kEmptyHead = "ph_moren_img";
constexpr const char* kBaseFrame = "grsz_txk_mr";
}  // namespace

void PlayerHeadItem::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Engine::Image>("Image/m_imgIcon");
    m_imgbiankuang = FindChildComponent<Engine::Image>("m_imgbiankuang");
    m_imgSex = FindChildComponent<Engine::Image>("m_imgSex");
    m_btnClickIcon = FindChildComponent<Engine::Button>("m_btnClickIcon");
    m_goRedPoint = HeroUi::ObjectAt(*this, "m_goRedPoint");
}

void PlayerHeadItem::BindMemberProperty() {
    // The listener reads the flag and the action at click time, so an owner may set or replace
    // either after the widget is bound.
    if (m_btnClickIcon)
        m_btnClickIcon->onClick.AddListener([this] {
            if (m_isCanClick && m_clickAction) m_clickAction();
        });
}

void PlayerHeadItem::OnDestroy() {
    // The timer's callback captures this, so it has to be gone before the widget is.
    StopAnimation();
    Clear();
    if (m_effRedGo) DestroyUIEffect(m_effRedGo);
    m_effRedGo.reset();
}


void PlayerHeadItem::StopAnimation() {
    // The HasInstance test covers a widget destroyed after the timer manager, as can happen at
    // shutdown. The handle is reset below, so calling this again does nothing.
    if (!GameTimer::IsNull(m_gameTimer) && GameTimerMgr::HasInstance()) GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    m_gameTimer = GameTimerHandle();
}

void PlayerHeadItem::SetPortrait(const std::string& sprite) {
    m_iconSprite = sprite;
    HeroUi::SetSprite(m_imgIcon.get(), sprite);
}

void PlayerHeadItem::SetFrameSprite(const std::string& sprite) {
    m_frameSprite = sprite;
    HeroUi::SetSprite(m_imgbiankuang.get(), sprite, true);
}

void PlayerHeadItem::SetHeadIcon(const ResDef::HeadConfig& row) {
    // Both delayed writers stop first; otherwise an old timer tick or a late photo would paint
    // over the new head.
    StopAnimation();
    Clear();
    // A row without frames is a still picture, and its Icon is the whole sprite name. With frames,
    // Icon is only a prefix: Icon "a" and FrameNum 3 give a_0, a_1, a_2 and then a_0 again.
    if (row.FrameNum <= 0) {
        SetPortrait(row.Icon);
        return;
    }
    m_frameIconName = row.Icon;
    m_frameMaxNum = row.FrameNum;
    // The index carries over from an earlier animation, as the sequence always did.
    m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("UpdateFrameSprite", kFramePeriod, [this] {
        const std::string name = m_frameIconName + "_" + std::to_string(m_frameIndex);
        if (++m_frameIndex >= m_frameMaxNum) m_frameIndex = 0;
        SetPortrait(name);
    });
}

// Cancels the current animation and request even when the address is then refused. A refusal
// leaves the portrait as it was, which is why callers that need a fallback set it beforehand.
bool PlayerHeadItem::SetPhoto(const std::string& url) {
    StopAnimation();
    Clear();
    // Another player's address only ever names a plain file on the image host.
    const std::string file = [&] {
        // Only the part after the last slash is kept: "x/y/face.png" becomes "face.png", and a
        // string without a slash is taken whole.
        const size_t slash = url.rfind('/');
        return slash == std::string::npos ? url : url.substr(slash + 1);
    }();
    if (!WukGame::IsPlainFileName(file)) {
        DLogger::Warning("head photo refused: {0}", url);
        return false;
    }
    m_pendingPhoto = file;
    // A cached picture answers at once, inside AddImagePath: the request is told apart by its number.
    const uint64_t request = ++m_photoRequest;
    // The acceptance test below checks this token before it reads m_photoRequest, so an answer
    // that outlives the widget does not touch a destroyed object.
    std::weak_ptr<const void> alive = LivenessToken();
    callbackShell = ImageLoaderMgr::Instance().AddImagePath(
        file,
        [this](Engine::Sprite* sprite) {
            // The loader hands over a sprite object rather than a name, so SetPortrait is bypassed
            // and the recorded name is updated here, to empty when there is no sprite.
            if (m_imgIcon) m_imgIcon->SetSprite(sprite);
            m_iconSprite = sprite ? sprite->name() : std::string();
        },
        false, [this, alive, request](const ImageLoaderCallbackShell&) { return !alive.expired() && m_photoRequest == request; });
    return true;
}

void PlayerHeadItem::SetDefaultHead(int32_t bodyType) {
    // Head rows are keyed by head id and body type together, so the one default id has a separate
    // row per body type.
    const ResDef::HeadConfig* row = HeadConfigMgr::Instance().GetHeadCfg(ResBinUtil::Make64Key(HeadId, static_cast<uint32_t>(bodyType)));
    if (row) SetHeadIcon(*row);
    else SetNullValue();
}

void PlayerHeadItem::Clear() {
    // Raising the number is what makes an outstanding request stale. If request 6 is awaited, the
    // counter becomes 7 and the answer to 6 no longer matches, whether or not the shell has been
    // stored yet.
    ++m_photoRequest;
    m_pendingPhoto.clear();
    if (callbackShell) callbackShell->Dispose();
    callbackShell.reset();
}

void PlayerHeadItem::ShowLook(const PlayerHeadInfo& info, int32_t bodyType) {
    // A custom head skips the table, and a preset id without a row is treated like a custom head
    // that has no photo: both end at the default head.
    const ResDef::HeadConfig* row = info.IsCustom ? nullptr : HeadConfigMgr::Instance().GetHeadCfg(info.HeadID);
    if (row) {
        SetHeadIcon(*row);
    } else {
        // The default head shows until a photo arrives, and stays when none does: a reused widget never
        // keeps the previous player's portrait.
        SetDefaultHead(bodyType);
        if (info.IsCustom && !info.IconUrl.empty()) SetPhoto(info.IconUrl);
    }
    SetFrame(info.HeadFrameiD);
    SetSex(bodyType);
}

void PlayerHeadItem::SetSelfValue() {
    // Without a current player the widget keeps what it shows.
    if (const PlayerData* p = DataCenterSys::Instance().CurPlayerData()) SetValue(*p);
}

void PlayerHeadItem::SetValue(const PlayerData& player) { ShowLook(player.HeadInfo(), player.BodyType); }

void PlayerHeadItem::SetValue(const OtherPlayerData& player) { ShowLook(player.HeadInfo(), player.BodyType); }

// Carries no body type, so unlike ShowLook it sets neither a default head nor the sex icon; a
// caller wanting those uses another overload.
void PlayerHeadItem::SetValue(const PlayerHeadInfo& info) {
    if (!info.IsCustom) {
        if (const ResDef::HeadConfig* row = HeadConfigMgr::Instance().GetHeadCfg(info.HeadID)) SetHeadIcon(*row);
    } else if (!info.IconUrl.empty()) {
        SetPhoto(info.IconUrl);
    }
    SetFrame(info.HeadFrameiD);
}

void PlayerHeadItem::SetValue(uint32_t headId, uint32_t headSex, int32_t frameId, const std::string& url) {
    PlayerHeadInfo info;
    // Head id 0 stands for an uploaded photo; any other id is a preset, looked up by id and sex
    // joined into one 64-bit key.
    info.IsCustom = headId == 0;
    info.HeadID = ResBinUtil::Make64Key(headId, headSex);
    info.HeadFrameiD = frameId;
    info.IconUrl = url;
    SetValue(info);
}

void PlayerHeadItem::SetValue(const ChatBaseData& sender) {
    PlayerHeadInfo info;
    info.IsCustom = sender.IsCustom;
    info.HeadID = sender.HeadID;
    info.HeadFrameiD = sender.HeadFrameiD;
    info.IconUrl = sender.IconUrl;
    ShowLook(info, sender.bodyType);
}

void PlayerHeadItem::SetValue(const ContactsData& contact, bool) {
    SetContactValue(contact.head, contact.HeadSex, contact.HeadFrame, contact.HeadURL, contact.BodyType);
}

// Same reading of head 0 as above, but the body type is known here, so ShowLook can supply the
// default head and the sex icon.
void PlayerHeadItem::SetContactValue(uint32_t head, uint32_t headSex, int32_t frameId, const std::string& url, int32_t bodyType) {
    PlayerHeadInfo info;
    info.IsCustom = head == 0;
    info.HeadID = ResBinUtil::Make64Key(head, headSex);
    info.HeadFrameiD = frameId;
    info.IconUrl = url;
    ShowLook(info, bodyType);
}

void PlayerHeadItem::SetValue(const net::CSRoleBaseShowData& role) {
    HeadConfigMgr& heads = HeadConfigMgr::Instance();
    const ResDef::HeadConfig* row = nullptr;
    if (role.Head != 0) {
        // The rank table is asked first, by the plain id; the keyed lookups run only when it has
        // no row.
        row = heads.GetHeadRankCfg(role.Head);
        if (row == nullptr) row = heads.GetHeadCfg(ResBinUtil::Make64Key(HeadId, role.Sex));
        if (row == nullptr) row = heads.GetHeadCfg(ResBinUtil::Make64Key(role.Head, role.HeadSex));
    } else {
        // The plain head, also while a photo is awaited and when none arrives.
        row = heads.GetHeadRankCfg(static_cast<int32_t>(HeadId));
    }
    if (row) SetHeadIcon(*row);
    else SetNullValue();
    // Must follow SetHeadIcon or SetNullValue, because both call Clear and would drop this
    // request.
    if (role.Head == 0 && !role.HeadURL.empty()) SetPhoto(role.HeadURL);
    SetFrame(role.HeadFrame);
    SetSex(role.Sex);
}

// Shows the row's Icon as a still picture, even for a row with frames.
void PlayerHeadItem::SetValue(const ResDef::HeadConfig& row) {
    StopAnimation();
    Clear();
    SetPortrait(row.Icon);
}

void PlayerHeadItem::SetHeadImg(const PlayerHeadItemParam* item) {
    if (item == nullptr) return;
    // A custom item without a photo entry falls through to its head row. With neither, the
    // portrait stays and only the grey is removed.
    if (item->m_isCustom && item->m_photoEntry) SetPhoto(item->m_photoEntry->URL);
    else if (item->m_headConfig) SetHeadIcon(*item->m_headConfig);
    SetIconGray(false);
}

void PlayerHeadItem::SetNullValue() {
    StopAnimation();
    Clear();
    SetPortrait(kEmptyHead);
}

void PlayerHeadItem::SetFrame(int32_t frameId) {
    // Ids of 0 or below and ids without a row both lead to the default frame, 2001. If that row is
    // missing too, the current frame remains.
    const ResDef::HeadFrameConfig* row = frameId > 0 ? HeadConfigMgr::Instance().GetHeadFrameCfg(frameId) : nullptr;
    if (row == nullptr) row = HeadConfigMgr::Instance().GetHeadFrameCfg(HeadFrame);
    if (row) SetFrameSprite(row->Icon);
}

void PlayerHeadItem::SetFrame(const PlayerHeadItemParam* item) {
    // A frame the tables lack shows the default frame.
    if (item == nullptr) return;
    // The item's own row is used directly; the fallback goes through the overload taking an id.
    if (item->m_headFrameConfig) SetFrameSprite(item->m_headFrameConfig->Icon);
    else SetFrame(HeadFrame);
}

void PlayerHeadItem::SetBaseFrame() { SetFrameSprite(kBaseFrame); }

void PlayerHeadItem::SetSex(int32_t bodyType) { HeroUi::SetSprite(m_imgSex.get(), UICommonCfg::GetSexIcon(bodyType), true); }

void PlayerHeadItem::ActiveSex(bool show) { HeroUi::SetActive(m_imgSex.get(), show); }
void PlayerHeadItem::SetIconActive(bool show) { HeroUi::SetActive(m_imgIcon.get(), show); }
void PlayerHeadItem::SetBianKuangActive(bool show) { HeroUi::SetActive(m_imgbiankuang.get(), show); }
void PlayerHeadItem::SetRedPoint(bool show) { HeroUi::SetActive(m_goRedPoint.get(), show); }

void PlayerHeadItem::SetIconGray(bool gray) {
    if (m_imgIcon) WukGame::UISpriteHelper::SetGray(m_imgIcon.get(), gray);
}

// Switches only the portrait and the frame; the sex icon and red point keep their state. The
// border page hides the portrait to present the frame alone, and a mode not listed changes
// nothing.
void PlayerHeadItem::SetShowMode(HeadUIType mode) {
    switch (mode) {
        case HeadUIType::None:
            SetBianKuangActive(false);
            SetIconActive(false);
            break;
        case HeadUIType::Head_IconPage:
        case HeadUIType::Max:
            SetBianKuangActive(true);
            SetIconActive(true);
            break;
        case HeadUIType::head_BorderPage:
            SetBianKuangActive(true);
            SetIconActive(false);
            break;
        default: break;
    }
}

void PlayerHeadItem::SetScale(float factor) {
    if (transform()) transform()->SetLocalScale({factor, factor, factor});
}

void ChatBubbleItem::ScriptGenerator() {
    m_imgFrame = FindChildComponent<Engine::Image>("m_imgFrame");
    m_textName = FindChildComponent<Engine::Text>("m_textName");
}

void ChatBubbleItem::InitItem(const PlayerHeadItemParam* item) {
    // An item without a chat frame row leaves the bubble and its name unchanged.
    if (item == nullptr || item->m_chatFrameConfig == nullptr) return;
    HeroUi::SetSprite(m_imgFrame.get(), item->m_chatFrameConfig->Icon);
    HeroUi::SetText(m_textName.get(), UICommonCfg::GetColorDesc(item->m_chatFrameConfig->TextColor, item->m_chatFrameConfig->Name));
}

void ChatBubbleItem::SetNameState(bool show) { HeroUi::SetActive(m_textName.get(), show); }

}  // namespace KyvGame
