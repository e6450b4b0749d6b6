/*
 * Animates a model by swapping sprites on one renderer. FrameSpriteManager loads a pool of sprite
 * lists by monster name and caches it; the agent then builds one clip per state over those lists.
 * A loop timer asks the current clip for its next sprite, while FrameAnimator forwards names,
 * parameters and speed from the actor to the agent. Loading can finish at once or much later, so
 * the agent runs without clips until then. Clips point straight into the pool's lists, so a pool
 * has to outlive the clips built on it.
 */
#include "battle_client/actors/FrameAnimator.h"

#include <algorithm>
#include <charconv>

#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorModelWidget.h"
#include "battle_client/actors/GameActor.h"
#include "config/schema/Model.h"
#include "core/app/DLogger.h"
#include "core/app/GameTime.h"
#include "core/util/WukUtil.h"
#include "engine/Fields.h"
#include "engine/media/Renderer.h"
#include "startup/resource/DResources.h"

namespace KyvGame {

using State = FrameMonsterAnimState;

void FrameSpritePool::RegisterType() {
    // The static local makes the registration run once, on the first call; later calls only pass
    // its guard. LoadSpriteInfo can therefore call this before each load.
    static const bool registered = [] {
        Engine::RegisterType<FrameSpritePool>("KyvGame.FrameSpritePool")
            .Field("Appear", &FrameSpritePool::Appear)
            .Field("Idle", &FrameSpritePool::Idle)
            .Field("Run", &FrameSpritePool::Run)
            .Field("Death", &FrameSpritePool::Death)
            .Field("Behit", &FrameSpritePool::Behit)
            .Field("Skill1", &FrameSpritePool::Skill1)
            .Field("Skill2", &FrameSpritePool::Skill2)
            .Field("Skill3", &FrameSpritePool::Skill3)
            .Field("Skill4", &FrameSpritePool::Skill4)
            .Field("Revival", &FrameSpritePool::Revival);
        return true;
    }();
    (void)registered;
}

FrameSpriteList* FrameSpritePool::List(const std::string& n) {
    if (n == "chuchang") return &Appear;
    if (n == "idle") return &Idle;
    if (n == "run") return &Run;
    if (n == "death") return &Death;
    if (n == "behit") return &Behit;
    // Both spellings share one list, matching PlayAnim, which also sends "skill" and "skill1" to
    // the same state.
    if (n == "skill1" || n == "skill") return &Skill1;
    if (n == "skill2") return &Skill2;
    if (n == "skill3") return &Skill3;
    if (n == "skill4") return &Skill4;
    if (n == "fuhuo") return &Revival;
    return nullptr;
}

const FrameSpriteList* FrameSpritePool::GetSpriteList(const std::string& animName) const {
    // Casting const away is harmless here because List only picks the address of a member and
    // changes nothing.
    return const_cast<FrameSpritePool*>(this)->List(animName);
}

void FrameSpritePool::AddSprite(const std::string& animName, Engine::Object* sprite) {
    // A sprite under an unknown name is dropped without a message, since List returns null for it.
    if (FrameSpriteList* list = List(animName)) list->emplace_back(sprite);
}

// Orders by numeric value, not by text: "run_9" comes before "run_10", which a plain string sort
// would reverse.
void FrameSpritePool::SortFrame(FrameSpriteList& sprites) {
    auto number = [](const Engine::Ref<Engine::Object>& ref, int& out) {
        const Engine::Object* o = ref.get();
        const std::string name = o ? o->name() : std::string();
        const size_t cut = name.rfind('_');
        const std::string tail = cut == std::string::npos ? name : name.substr(cut + 1);
        auto [ptr, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), out);
        // The whole tail must be digits with an optional minus sign. "run_12" gives 12, while
        // "run_12a", an empty tail or a value too big for int fails and is logged. A name without
        // an underscore is parsed whole, so "7" gives 7.
        const bool ok = ec == std::errc() && ptr == tail.data() + tail.size() && !tail.empty();
        if (!ok) DLogger::Error("string to int error! string: {0}", name);
        return ok;
    };
    // Pairs without a number compare equal, so the order stays consistent and stable.
    std::stable_sort(sprites.begin(), sprites.end(), [&](const auto& a, const auto& b) {
        int na = 0, nb = 0;
        const bool oka = number(a, na);
        const bool okb = number(b, nb);
        return oka && okb && na < nb;
    });
}

void FrameSpritePool::SortAll() {
    for (FrameSpriteList* list : {&Appear, &Idle, &Run, &Death, &Behit, &Skill1, &Skill2, &Skill3, &Skill4, &Revival}) {
        SortFrame(*list);
    }
}

// Returns the sprite at m_index, then steps past it. With three frames a looping clip yields 0, 1,
// 2, then wraps to 0; a one-shot clip stands at 3 after the last frame, which is when IsStop turns
// true, and a further call clamps to 2 and repeats that frame.
Engine::Object* FrameClipBase::GetNext() {
    if (!m_sprites || m_cacheCount == 0) return nullptr;
    if (m_isLoop) {
        if (m_index >= m_cacheCount) m_index = 0;
    } else if (m_index >= m_cacheCount) {
        m_index = m_cacheCount - 1;
    }
    const size_t i = static_cast<size_t>(m_index);
    // m_cacheCount was taken when the clip was built, so the index is checked again against the
    // list's present size.
    Engine::Object* sprite = i < m_sprites->size() ? (*m_sprites)[i].get() : nullptr;
    ++m_index;
    return sprite;
}

// The timer callback captures a plain this, so the timer must go before the agent's memory does.
FrameAnimatorAgent::~FrameAnimatorAgent() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

// Clears the destroyed flag and the bindings, but leaves the state, the clips and the timer alone;
// Destroy is what resets those.
void FrameAnimatorAgent::InitFromPool() {
    m_isDestory = false;
    m_ownerAnimator = nullptr;
    m_monster = nullptr;
    SpeedScale = 1;
    m_prevFrameTime = 0;
}

void FrameAnimatorAgent::Init(FrameAnimator* owner, const std::string& monsterName) {
    m_ownerAnimator = owner;
    // The weak token expires together with the agent, so a load that finishes after the agent was
    // deleted never touches this.
    std::weak_ptr<const char> alive = m_alive;
    FrameSpriteManager::Instance().GeFrameSpritePool(monsterName, [this, alive](FrameSpritePool* pool) {
        if (!alive.expired()) OnSpriteLoaded(pool);
    });
}

void FrameAnimatorAgent::OnSpriteLoaded(FrameSpritePool* pool) {
    // The token in Init covers a deleted agent; this flag covers one that was destroyed but still
    // exists.
    if (!pool || m_isDestory) return;
    // Each clip borrows its list from the pool and fixes the frame count now, so sprites added to
    // the pool later are not played. Looping is decided by the name.
    auto clip = [pool](State state, const char* name) {
        return std::make_unique<FrameClipBase>(state, pool->GetSpriteList(name), FrameSpritePool::IsLoop(name));
    };
    m_animClipMap[static_cast<size_t>(State::Appear)] = clip(State::Appear, "chuchang");
    m_animClipMap[static_cast<size_t>(State::Idle)] = clip(State::Idle, "idle");
    m_animClipMap[static_cast<size_t>(State::Move)] = clip(State::Move, "run");
    m_animClipMap[static_cast<size_t>(State::Die)] = clip(State::Die, "death");
    m_animClipMap[static_cast<size_t>(State::Skill_1)] = clip(State::Skill_1, "skill1");
    m_animClipMap[static_cast<size_t>(State::Revival)] = clip(State::Revival, "fuhuo");
}

void FrameAnimatorAgent::BindMonsterSpriteRender(Engine::SpriteRenderer* renderer) {
    m_monster = renderer;
    SetFirstFrame();
}

// Blanks the renderer, so no earlier picture stays on a newly bound model; the first sprite
// appears on a timer tick once the idle clip is loaded.
void FrameAnimatorAgent::SetFirstFrame() {
    m_curState = State::Idle;
    if (Engine::SpriteRenderer* r = m_monster.get()) r->SetSprite(nullptr);
}

void FrameAnimatorAgent::StartAnim() {
    // Both OnModelCreated and OnModelShow lead here, so a running timer is kept instead of
    // starting a second one.
    if (!GameTimer::IsNull(m_gameTimer)) return;
    m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("FrameAnimator", FRAME_TIMER_INTERVAL, [this] { UpdateTimer(); });
}

const FrameClipBase* FrameAnimatorAgent::CurClip() const {
    const size_t i = static_cast<size_t>(m_curState);
    return i < m_animClipMap.size() ? m_animClipMap[i].get() : nullptr;
}

void FrameAnimatorAgent::UpdateTimer() {
    Engine::SpriteRenderer* renderer = m_monster.get();
    const size_t i = static_cast<size_t>(m_curState);
    FrameClipBase* clip = i < m_animClipMap.size() ? m_animClipMap[i].get() : nullptr;
    // Clips may still be loading and the renderer may be gone, so a tick without either does
    // nothing. A finished one-shot clip also ends here, which leaves its last sprite showing.
    if (m_isDestory || !renderer || !clip || clip->IsStop()) return;
    const float now = GameTime::time;
    // SpeedScale stretches the elapsed time: at 0.5 more than 0.0834 must pass before the next
    // frame, and at 0 the picture freezes. One tick advances at most one frame.
    if ((now - m_prevFrameTime) * SpeedScale > FRAME_INTERVAL) {
        if (Engine::Object* sprite = clip->GetNext()) renderer->SetSprite(sprite);
        m_prevFrameTime = now;
    }
}

void FrameAnimatorAgent::DoSwitchAnim(State state) {
    // Asking for the current state again changes nothing, so a playing clip is not restarted;
    // ToStateFirstFrame does that.
    if (m_isDestory || state == m_curState) return;
    const size_t old = static_cast<size_t>(m_curState);
    // Rewinds the clip being left, so that it starts from its first frame when its state comes
    // back.
    if (old < m_animClipMap.size() && m_animClipMap[old]) m_animClipMap[old]->Leave();
    m_curState = state;
    // Zero makes the elapsed time look long, so the new clip need not wait out the old frame's
    // interval.
    m_prevFrameTime = 0;
}

void FrameAnimatorAgent::PlayAnim(const std::string& n) {
    // Move is the fallback for names not matched below; "skill2", for example, plays the run clip.
    State state = State::Move;
    if (n == "idle") state = State::Idle;
    else if (n == "run") state = State::Move;
    else if (n == "death") state = State::Die;
    else if (n == "fuhuo") state = State::Revival;
    else if (n == "skill" || n == "skill1") state = State::Skill_1;
    else if (n == "chuchang") state = State::Appear;
    DoSwitchAnim(state);
}

void FrameAnimatorAgent::SwitchAnim(int id, int value) {
    DoSwitchAnim(id == AnimatorParamDefine::SkillIndex() && value == 1 ? State::Skill_1 : State::Move);
}

// Only the death parameter looks at the value: true plays Die and false returns to Idle. Other
// bool parameters lead to Move whether set or cleared.
void FrameAnimatorAgent::SwitchAnim(int id, bool value) {
    if (id == AnimatorParamDefine::Death()) {
        DoSwitchAnim(value ? State::Die : State::Idle);
    } else {
        DoSwitchAnim(State::Move);
    }
}

void FrameAnimatorAgent::ToStateFirstFrame() {
    const size_t i = static_cast<size_t>(m_curState);
    // The state is kept and only the index goes back to 0, so a finished one-shot clip plays
    // again.
    if (i < m_animClipMap.size() && m_animClipMap[i]) m_animClipMap[i]->ToFirstFrame();
}

void FrameAnimatorAgent::Destroy() {
    // Set first, so a sprite load that completes later, or a state change requested later, is
    // ignored.
    m_isDestory = true;
    GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    m_gameTimer = {};
    m_ownerAnimator = nullptr;
    for (auto& clip : m_animClipMap) {
        if (clip) clip->OnDestory();
        clip.reset();
    }
    m_monster = nullptr;
    m_curState = State::Idle;
    SpeedScale = 1;
    m_prevFrameTime = 0;
}

void FrameAnimator::Awake() {
    ActorAnimator::Awake();
    // Relies on the display component having been added first; GameActor::BaseInit keeps that
    // order.
    ActorDisplayCmpt* display = OwnActor()->Display();
    const ResDef::ModelConfig* cfg = display ? display->BodyModelConfig() : nullptr;
    m_frameAgent = std::make_unique<FrameAnimatorAgent>();
    // Must come before Init: it clears the owner that Init sets, and Init can build the clips at
    // once when the pool is cached.
    m_frameAgent->InitFromPool();
    m_frameAgent->Init(this, cfg ? std::string(cfg->FrameConfigFile) : std::string());
    // Covers a model that already exists; if there is none yet, the call returns early and
    // OnModelCreated can bind it later.
    OnModelCreated();
}

void FrameAnimator::OnModelCreated() {
    ActorDisplayCmpt* display = OwnActor() ? OwnActor()->Display() : nullptr;
    ActorModelWidget* widget = display ? display->ModelGo() : nullptr;
    Engine::SceneObject* model = widget ? widget->ModeObject() : nullptr;
    if (!model || !m_frameAgent) return;
    m_frameAgent->BindMonsterSpriteRender(model->GetComponent<Engine::SpriteRenderer>());
    m_frameAgent->StartAnim();
}

void FrameAnimator::OnModelShow() {
    if (m_frameAgent) m_frameAgent->StartAnim();
}

void FrameAnimator::SetBool(int id, bool value) {
    if (m_frameAgent) m_frameAgent->SwitchAnim(id, value);
}

void FrameAnimator::SetInteger(int id, int value) {
    if (m_frameAgent) m_frameAgent->SwitchAnim(id, value);
}

void FrameAnimator::PlayAnim(const std::string& animName) {
    if (m_frameAgent) m_frameAgent->PlayAnim(animName);
}

void FrameAnimator::SetAllAnimSpeed(float speed) {
    if (m_frameAgent) m_frameAgent->SpeedScale = speed;
}

void FrameAnimator::ToStateFirstFrame() {
    if (m_frameAgent) m_frameAgent->ToStateFirstFrame();
}

void FrameAnimator::OnDestroy() {
    ActorAnimator::OnDestroy();
    // The agent is shut down but not freed, so later calls through m_frameAgent still reach a
    // valid object.
    if (m_frameAgent) m_frameAgent->Destroy();
}

void FrameSpriteManager::GeFrameSpritePool(const std::string& monsterName, PoolLoaded onDone) {
    auto it = m_monsters.find(monsterName);
    // An entry whose reference now reads null counts as a miss and is loaded again.
    if (it != m_monsters.end() && it->second.get()) {
        onDone(it->second.get());
        return;
    }
    LoadSpriteInfo(monsterName, [this, monsterName, onDone = std::move(onDone)](FrameSpritePool* pool) {
        auto& slot = m_monsters[monsterName];
        // Callers queued on the same load each reach this point; the first stores the pool and the
        // others receive that same one.
        if (!slot.get()) slot = pool;
        onDone(slot.get());
    });
}

void FrameSpriteManager::LoadSpriteInfo(const std::string& monsterName, PoolLoaded onDone) {
    const std::string path = std::string(CONFIG_PATH) + "/" + monsterName;
    auto pending = m_actionCache.find(path);
    // A load for this path is already running, so the caller only joins its queue and no second
    // object is allocated.
    if (pending != m_actionCache.end()) {
        pending->second.push_back(std::move(onDone));
        return;
    }
    // Queued before the load starts, so the completion handler finds the entry even if it runs
    // immediately.
    m_actionCache[path].push_back(std::move(onDone));
    FrameSpritePool::RegisterType();
    WukGame::DResources::AllocSceneObjectAsync(path, [this, path](Engine::SceneObject* go) {
        auto it = m_actionCache.find(path);
        if (!go) {
            // On failure the waiters are dropped without being called; erasing the entry lets the
            // next request try again.
            if (it != m_actionCache.end()) m_actionCache.erase(it);
            return;
        }
        if (it == m_actionCache.end()) {
            // Nobody waits any more (the cache was cleared meanwhile).
            WukUtil::SafeDestroy(go);
            return;
        }
        // The callbacks are moved out and the entry erased before any of them runs, so one that
        // requests a pool again cannot disturb this loop.
        std::vector<PoolLoaded> callbacks = std::move(it->second);
        m_actionCache.erase(it);
        FrameSpritePool* pool = go->GetComponent<FrameSpritePool>();
        if (!pool) return;
        for (PoolLoaded& cb : callbacks) cb(pool);
    });
}

void FrameSpriteManager::ClearAllCache() {
    // Forgetting the waiters makes a load that ends later find no entry and destroy its own
    // object. Agents should have released their clips by now, because those point into the pools
    // destroyed below.
    m_actionCache.clear();
    for (auto& [name, pool] : m_monsters) {
        if (FrameSpritePool* p = pool.get()) WukUtil::SafeDestroy(p->sceneObject());
    }
    m_monsters.clear();
}

}  // namespace KyvGame
