/*
 * Runs a preview battle for one skill, draws its overlay and answers its buttons, and adds a sound
 * player and a sound table for the editor. A start stops the old run, registers the preview with
 * the camera manager, loads the map and then starts the battle. Actors made afterwards can become
 * the caster, on which the skill button acts through its preview control. The touch window finds
 * the running preview only through that registration, so stopping and destruction both take it
 * back.
 */
#include "features/gm/SkillEditorPreview.h"

#include <algorithm>
#include <optional>

#include "battle/actor/ActorAttrData.h"
#include "battle/actor/ActorEntity.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/PlayerManager.h"
#include "battle/player/BattleHeroMgr.h"
#include "battle/player/BattlePlayer.h"
#include "battle/player/HeroSkillPreviewCtrl.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/audio/AudioMgr.h"
#include "battle_client/audio/AudioSys.h"
#include "config/mgr/BattleConfigMgr.h"
#include "battle_client/actors/BattleInput.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleSys.h"
#include "config/ResBinUtil.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Skill.h"
#include "core/app/DLogger.h"
#include "core/app/GameRuntime.h"
#include "core/app/GameTime.h"
#include "core/util/StringFormat.h"
#include "features/battle/FloatingTipsCtrl.h"
#include "engine/Application.h"
#include "protocol/schema/ActorAttr.h"
#include "startup/resource/XResource.h"

namespace KyvGame {

using BattleCore::ActorEntity;
using BattleCore::ActorEntityHelper;
using BattleCore::ActorEntitySide;

// ---- camera manager

bool SkillEditorCameraMgr::OnInit() {
    // A missing template is logged and leaves the holder without camera: nothing more to set.
    if (!m_camera.IsValid() && !m_camera.InitCamera(kCameraPath)) return true;
    // The holder may still have no camera here, so size and enabling depend on it, while the init
    // itself succeeds either way.
    if (Engine::Camera* camera = m_camera.OwnCamera()) {
        camera->SetOrthographicSize(kOrthographicSize);
        m_camera.SetEnabled(true);
    }
    return true;
}

// ---- preview

SkillEditorPreview::~SkillEditorPreview() {
    // Only its own registration is cleared. If preview A starts, then B starts, and A is
    // destroyed, the pointer still names B.
    if (SkillEditorCameraMgr::Instance().preview == this) SkillEditorCameraMgr::Instance().preview = nullptr;
}

std::string SkillEditorPreview::StartRunEditor(const BattleCore::SkillEditorRunParam& param) {
    // Must come first: it clears the registration, the running flag and the display id, which the
    // lines below set for the new run.
    StopRun();
    SkillEditorCameraMgr::Instance().preview = this;
    m_svrRunParam = param;
    GameRuntime::SetIsSkillEditor(true);
    m_running = true;
    LoadMap();
    m_skillDispId = param.skillDispId;
    BattleSys::Instance().StartSkillEditor(param);
    BattleCoreSys::Instance().SkillEditorCreateOtherHero();
    return {};
}

void SkillEditorPreview::StopRun() {
    // Called without asking whether a battle exists, because the first start passes through here
    // as well.
    BattleCoreSys::Instance().DestroyBattle();
    if (SkillEditorCameraMgr::Instance().preview == this) SkillEditorCameraMgr::Instance().preview = nullptr;
    m_running = false;
    m_casterResId = 0;
    m_skillDispId = 0;
}

void SkillEditorPreview::LoadMap() {
    // StopRun leaves the map in place, so a second run reuses the same instance instead of loading
    // another.
    if (m_mapRoot == nullptr) m_mapRoot = WukGame::XResource::AllocOrNewInstanceGo(kMapPath, nullptr, true);
}

// The id decides the kind and the side, not the side argument. An id with a hero row becomes an
// attacker placed by gridPos, and bornPos and isAi go unused. Any other id becomes a defending
// monster placed by bornPos, and the levels, the star and gridPos go unused.
ActorEntity* SkillEditorPreview::CreateActor(int32_t /*side*/, uint32_t heroId, uint32_t heroLv, uint32_t composeLv, uint32_t star,
                                             int32_t gridPos, const BattleCore::TSVector& bornPos, bool isAi) {
    BattleCoreSys& driver = BattleCoreSys::Instance();
    ActorEntity* actor = nullptr;
    if (HeroConfigMgr::Instance().GetHeroBaseConfig(heroId) != nullptr) {
        // A composeLv of 0 is raised to 1; other values pass through unchanged.
        actor = driver.EditorCreateHero(ActorEntitySide::SideAtk, heroId, heroLv, composeLv == 0 ? 1 : composeLv, star, gridPos);
    } else {
        // Not a hero: an npc of the defending side.
        actor = driver.EditorCreateMonster(ActorEntitySide::SideDef, heroId, bornPos, isAi);
    }
    if (actor == nullptr) DLogger::Error("create actor failed: {0}", heroId);
    return actor;
}

// Creates an actor and makes it the caster if none is alive and its kind fits the request. The
// created actor is returned even when it does not take that role, so callers that need the caster
// should ask Caster().
ActorEntity* SkillEditorPreview::CreateCasterActor(uint32_t resId, uint32_t level, int32_t gridPos, const BattleCore::TSVector& bornPos,
                                                   bool mineOrEnemy, bool isAi) {
    BattleCoreSys& driver = BattleCoreSys::Instance();
    BattleCore::Battle* battle = driver.CurrentBattle();
    if (battle == nullptr) return nullptr;
    // The level goes in as composeLv; the hero level and the star are both 1.
    ActorEntity* actor = CreateActor(0, resId, 1, level, 1, gridPos, bornPos, isAi);
    // A living caster keeps its role, and the new actor joins the battle beside it.
    if (m_casterActor != nullptr && !ActorEntityHelper::IsDied(m_casterActor)) return actor;
    // A hero qualifies only with mineOrEnemy true and a monster only with it false. A hero created
    // with false is therefore still returned, but the caster does not change.
    if ((ActorEntityHelper::IsHeroAactor(actor) && mineOrEnemy) || (ActorEntityHelper::IsMonsterActor(actor) && !mineOrEnemy)) {
        m_casterActor = actor;
        m_casterResId = resId;
    }
    if (m_casterActor != nullptr) {
        driver.EditorAddSkillCtrl(m_casterActor, true);
        // Display data handed over earlier lives in this object, so the battle has to be given it
        // here. Without any edit the pointer is null and the battle keeps its own data.
        if (m_currEditorDispData) battle->UpdateSkillDispData(m_currEditorDispId, m_currEditorDispData);
        m_casterActor->IsSkillEditorActor = true;
    }
    return actor;
}

void SkillEditorPreview::DestroyActor(GameActor* actor) { ActorManager::Instance().DestroyActor(actor); }

void SkillEditorPreview::SetPos(int32_t gridPos) {
    if (BattleCoreSys::Instance().CurrentBattle() != nullptr) BattleCoreSys::Instance().EditorSetHeroPos(m_casterActor, gridPos);
}

void SkillEditorPreview::UpdateActorAtk(int32_t level) {
    if (m_casterActor) m_casterActor->ChangeSkillDispSwitchLevel(level);
}

// Only stores the data. The battle receives it when CreateCasterActor next reaches its caster
// setup, not at this call.
void SkillEditorPreview::UpdateSkillDispData(int32_t dispId, std::shared_ptr<const BattleCore::SkillDispData> data) {
    m_currEditorDispId = dispId;
    m_currEditorDispData = std::move(data);
}

void SkillEditorPreview::ChangeIgnoreTarget(bool ignore) {
    // The flag lives in the context of the current battle and is not remembered here; without a
    // battle the call does nothing.
    if (BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle()) battle->Context().IsSkillEditorIgnoreTarget = ignore;
}

void SkillEditorPreview::PlaySkill(uint32_t skillId, int32_t dispId) {
    // Without a caster, or with one that lacks the preview control, the request is dropped
    // silently. OnSkillBtnClick checks for the caster itself so that it can log the reason.
    BattleCore::HeroSkillPreviewCtrl* ctrl = m_casterActor ? m_casterActor->GetCmpt<BattleCore::HeroSkillPreviewCtrl>() : nullptr;
    if (ctrl) ctrl->DoSkill(skillId, dispId);
}

void SkillEditorPreview::OnPlayNextSkill(uint32_t skillId) {
    const ResDef::SkillBaseConfg* cfg = SkillConfigMgr::Instance().GetSkillBaseConfig(skillId);
    // A skill without a config row is still played, with display id 0.
    PlaySkill(skillId, cfg ? static_cast<int32_t>(cfg->SkillDispID) : 0);
}

uint32_t SkillEditorPreview::GetSkillIdByDispId(uint32_t /*casterResId*/, int32_t dispId) {
    // The lookup uses the display id alone; the caster's id has no influence on the answer.
    return SkillConfigMgr::Instance().GetSkillIdByDispIdForEditor(dispId);
}

bool SkillEditorPreview::GetCameraCenterPos(Engine::Vector3& pos) {
    pos = Engine::Vector3{};
    return false;
}

// Fills three values and leaves the rest of attr as the caller set it. The speed passes through
// int32_t before it becomes an FP, so it is a whole number.
void SkillEditorPreview::InitPlayerAttr(BattleCore::ActorAttrValues& attr, const net::CSActorBattleAttrData& defaults) {
    attr.Atk = static_cast<int32_t>(defaults.Atk);
    attr.MaxHP = defaults.MaxHp;
    attr.MoveSpeed = BattleCore::FP(static_cast<int32_t>(defaults.MoveSpeed));
}

void SkillEditorPreview::EditorBeginDrag(const Engine::Vector3& worldPos) {
    DLogger::Error("EditorBeginDrag worldPos: {0}", StringFormat::Format("({0}, {1}, {2})", worldPos.x, worldPos.y, worldPos.z));
    int32_t cell = -1;
    // The result is stored even when it is null, so a drag that begins on empty ground forgets the
    // actor picked before. The cell is needed only as the out argument.
    m_currDragActor = FindHeroEntity(worldPos, cell);
}

// The cell and the actor are separate answers. gridPos is -1 when the battle has finished and
// negative when no cell was hit, and the actor is null in both cases. A valid cell with a null
// actor means that no hero stands there.
ActorEntity* SkillEditorPreview::FindHeroEntity(const Engine::Vector3& worldPos, int32_t& gridPos) const {
    gridPos = -1;
    BattleCoreSys& driver = BattleCoreSys::Instance();
    if (driver.IsCurrBattleFinish()) return nullptr;
    gridPos = driver.EditorGetClickGridPos(BattleCore::TSVector::FromFloat(worldPos.x, worldPos.y, worldPos.z));
    if (gridPos < 0) return nullptr;
    ActorEntity* actor = driver.EditorFindHeroEntity(gridPos);
    return ActorEntityHelper::IsHeroAactor(actor) ? actor : nullptr;
}

// Builds the layout anew at each call, so the skill button follows the current display id: after a
// start with 3101 its label is "3101", and after StopRun it is gone.
EditorGuiLayout SkillEditorPreview::OnGUI() {
    const auto screenWidth = static_cast<float>(Engine::Screen::width());
    const auto screenHeight = static_cast<float>(Engine::Screen::height());
    EditorGuiLayout gui;
    // Flexible space before each group pushes the buttons to the lower right.
    gui.BeginHorizontal(screenWidth, screenHeight);
    gui.FlexibleSpace();
    // The column is given a height but no width, so it is as wide as its buttons and the flexible
    // space in the row can push it to the right.
    gui.BeginVertical(screenHeight);
    gui.FlexibleSpace();
    if (m_skillDispId > 0) {
        // The handler keeps its own copy of the id, so a click plays the skill on the label even
        // if the member has changed since. It also holds a plain this, so the layout must not be
        // clicked after the preview is gone.
        const int32_t id = m_skillDispId;
        gui.Button({std::to_string(id), 150, 50, [this, id] { OnSkillBtnClick(id); }});
    }
    gui.Button({kAutoAtkLabel, 150, 50, [this] { OnAutoAtkClick(); }});
    gui.Space(20);
    gui.EndVertical();
    gui.Space(50);
    gui.EndHorizontal();
    return gui;
}

void SkillEditorPreview::OnSkillBtnClick(int32_t dispId) {
    // The skill is resolved before the caster is checked, so a failed lookup is the error that
    // gets logged when both are absent.
    const uint32_t skillId = GetSkillIdByDispId(m_casterResId, dispId);
    if (skillId == 0) {
        DLogger::Error("Cant find skillId by SkillDispId[{0}]", dispId);
        return;
    }
    if (m_casterActor == nullptr) {
        DLogger::Error("caster not found: restart the skill preview");
        return;
    }
    PlaySkill(skillId, dispId);
}

void SkillEditorPreview::OnAutoAtkClick() {
    BattleCore::Battle* battle = BattleCoreSys::Instance().CurrentBattle();
    BattleCore::PlayerManager* players = battle ? battle->Context().PlayerMgr() : nullptr;
    // Only the player at index 0 is switched, so an empty battle ends here.
    if (players == nullptr || players->GetPlayerCnt() < 1) return;
    BattleCore::BattlePlayer* player = players->GetPlayerByIdx(0);
    BattleCore::BattleHeroMgr* heroes = player ? player->HeroMgr() : nullptr;
    // Straight on the hero manager: the editor's battle records no input.
    if (heroes) heroes->SetAutoAtkState(!heroes->AutoAtk());
}

// ---- editor scenes

void SkillPreviewBehaviour::Awake() { m_preview = std::make_unique<SkillEditorPreview>(); }

// Before Awake there is no preview, and the overlay is then an empty layout.
EditorGuiLayout SkillPreviewBehaviour::OnGUI() { return m_preview ? m_preview->OnGUI() : EditorGuiLayout{}; }

void SkillPreviewBehaviour::OnDrawGizmos() {
    if (m_preview) m_preview->OnDrawGizmos();
}

// Constructor and destructor are defined here because the header only forward-declares
// SoundItemConfig, and the unique_ptr member needs the full type to delete it.
AudioPreview::AudioPreview() = default;
AudioPreview::~AudioPreview() = default;

void AudioPreview::PlayAudio(std::shared_ptr<AudioEntity> descriptor, const std::string& path) {
    // The old sound is stopped before its config is replaced below, since the audio manager was
    // given a bare pointer to that config. An id of 0 means nothing has been played yet.
    if (m_audioGID != 0) AudioSys::GameMgr().StopAudioClip(m_audioGID);
    auto row = std::make_shared<ResDef::SoundBaseConfig>();
    // The row is made up for the preview, not read from the sound table, so each preview plays
    // under the same id.
    row->SoundID = 1;
    row->SoundPath = path;
    // Held in a member so that the config outlives this call, as the manager receives only its
    // address.
    m_config = std::make_unique<SoundItemConfig>(SoundItemConfig{std::move(row), std::move(descriptor)});
    m_audioGID = AudioSys::GameMgr().PlaySoundbyConfig(m_config.get());
}

void AudioPreview::OnUpdate() { GameTime::StartFrame(); }

AudioPreviewBehaviour::AudioPreviewBehaviour() = default;
// Copies the base part alone: the preview has a single owner, so the copy starts without one until
// its own Awake makes it.
AudioPreviewBehaviour::AudioPreviewBehaviour(const AudioPreviewBehaviour& other) : Engine::Behaviour(other) {}
AudioPreviewBehaviour::~AudioPreviewBehaviour() = default;

void AudioPreviewBehaviour::Awake() { m_preview = std::make_unique<AudioPreview>(); }

void AudioPreviewBehaviour::Update() {
    if (m_preview) m_preview->OnUpdate();
}

EditorGuiLayout AudioPreviewBehaviour::OnGUI() { return m_preview ? m_preview->OnGUI() : EditorGuiLayout{}; }

void AudioPreviewBehaviour::OnDrawGizmos() {
    if (m_preview) m_preview->OnDrawGizmos();
}

// ---- sound table

SkillEditorSoundConfigImp::SkillEditorSoundConfigImp() {
    std::optional<ResRowList<ResDef::SoundBaseConfig>> rows = ResBinUtil::ReadResBin<ResDef::SoundBaseConfig>("SoundBaseConfig");
    // If the table cannot be read the list stays empty, and the lookups answer null and 0.
    if (!rows) return;
    for (const std::shared_ptr<const ResDef::SoundBaseConfig>& row : *rows) {
        if (!row) continue;
        const auto id = static_cast<uint32_t>(row->SoundID);
        // A repeated id replaces the earlier row but keeps its place: ids 5, 7, 5 give two
        // entries, 5 with its last row and then 7.
        auto it = std::find_if(m_dictSoundConfig.begin(), m_dictSoundConfig.end(), [id](const auto& e) { return e.first == id; });
        if (it != m_dictSoundConfig.end()) {
            it->second = row;
        } else {
            m_dictSoundConfig.emplace_back(id, row);
        }
    }
}

// The row belongs to this table, so callers must not delete it or rely on it after the table is
// gone.
const ResDef::SoundBaseConfig* SkillEditorSoundConfigImp::GetSoundConfig(uint32_t soundId) const {
    for (const auto& [id, row] : m_dictSoundConfig)
        if (id == soundId) return row.get();
    return nullptr;
}

// When several ids share a path the first in list order is returned; 0 means no row has it.
uint32_t SkillEditorSoundConfigImp::GetSoundResIdByResPath(const std::string& path) const {
    for (const auto& [id, row] : m_dictSoundConfig)
        if (row && row->SoundPath == path) return id;
    return 0;
}

// ---- touch window

void EditorTouchView::BindMemberProperty() {
    m_trigger.Attach(gameObject());
    m_trigger.Add(Engine::EventTriggerType::BeginDrag, [this](Engine::BaseEventData& d) { OnStartDrag(d); });
    m_trigger.Add(Engine::EventTriggerType::Drag, [this](Engine::BaseEventData& d) { OnDrag(d); });
    m_trigger.Add(Engine::EventTriggerType::EndDrag, [this](Engine::BaseEventData& d) { OnEndDrag(d); });
}

// The handlers capture this view, so they are dropped along with it.
void EditorTouchView::OnDestroy() { m_trigger.Clear(); }

// The height is flattened to the ground, so a world point (3, 8, 2) becomes (3, 0, 2). Without a
// camera the answer is the origin.
Engine::Vector3 EditorTouchView::Screen2WorldPos(const Engine::Vector2& screen) {
    Engine::Camera* camera = SkillEditorCameraMgr::Instance().CurrCamera().OwnCamera();
    Engine::Vector3 world = camera ? camera->ScreenToWorldPoint(Engine::Vector3{screen.x, screen.y, 0}) : Engine::Vector3{};
    world.y = 0;
    return world;
}

void EditorTouchView::OnStartDrag(Engine::BaseEventData& data) {
    auto* pointer = dynamic_cast<Engine::PointerEventData*>(&data);
    // Other event data carries no position, so it is ignored before anything is logged.
    if (pointer == nullptr) return;
    DLogger::Error("start drag");
    // No preview runs: nothing to pick.
    if (SkillEditorPreview* preview = SkillEditorCameraMgr::Instance().preview) preview->EditorBeginDrag(Screen2WorldPos(pointer->position));
}

void SkillEditorTouchCtrlUI::OnCreate() {
    m_touchView = CreateWidget<EditorTouchView>("ContentAnchorNode/StaticCanvas", true);
    FloatingTipsCtrl::SetShowBattleDamageTips(true);
}

}  // namespace KyvGame
