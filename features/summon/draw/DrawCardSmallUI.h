/*
 * Declares two windows and the widget that one of them repeats. The paid window keeps a pool id
 * and passes it to the preview window's Init, which keeps one DrawCardPreviewReward per preview
 * row. Each of those holds its flattened rewards next to the icons that show them.
 */
#pragma once

// The small windows of the summon pages: the paid summon window and the pool preview with its reward
// groups.

#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
// A forward declaration is enough because the header uses this type by reference only.
class ChouKaPreviewRewardConfig;
}

namespace KyvGame {

class RewardItemEx;

class DrawCardPayUI : public UIWindow {
public:
    // Id of the configured text that takes the coloured score as its argument.
    static constexpr int32_t kTextScore = 21042736;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void UpdateScore();
    uint32_t PoolID() const { return m_poolID; }

    Engine::Ref<Engine::Transform> m_rectTopTips;
    Engine::Ref<Engine::Button> m_btnInfo, m_btnZhaoMu, m_btnClose;
    Engine::Ref<Engine::SceneObject> m_goBottomTipsText, m_goCanNotZhaomu;
    Engine::Ref<Engine::Text> m_textScoreTips;

private:
    // Stays 0 until OnCreate reads the configured id.
    uint32_t m_poolID = 0;
};

// SetRewardData fills this by position, so the order of the fields matters: id, count, type.
struct BoxRewardData {
    int32_t RewardID = 0;
    int32_t Num = 0;
    int32_t ItemType = 0;
};

class DrawCardPreviewReward : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void UpdateItem(const ResDef::ChouKaPreviewRewardConfig& cfg);
    // The group's rewards: one entry per booty row of each of its booty ids, by reward id descending.
    static void SetRewardData(std::vector<BoxRewardData>& rewardLst, const ResDef::ChouKaPreviewRewardConfig& cfg);
    const std::vector<BoxRewardData>& Rewards() const { return m_boxRewardDataLst; }
    const std::vector<RewardItemEx*>& Icons() const { return m_itemLst; }

    Engine::Ref<Engine::Transform> m_rectshenPingTitle, m_tfReward, m_itemReward;
    Engine::Ref<Engine::Text> m_textQuality, m_textDesc;

private:
    // Matched to m_itemLst by index: icon i shows entry i.
    std::vector<BoxRewardData> m_boxRewardDataLst;
    std::vector<RewardItemEx*> m_itemLst;
};

class DrawCardTipsUI : public UIWindow {
public:
    static constexpr int32_t kTextTitle = 21042529;

    void ScriptGenerator() override;
    void OnCreate() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    // Has to be called after the window is created, since it needs the content node and the
    // template found by ScriptGenerator.
    void Init(uint32_t poolID);
    const std::vector<DrawCardPreviewReward*>& Groups() const { return m_itemLst; }

    Engine::Ref<Engine::Transform> m_tfCommonBg, m_tfContent, m_itemPreview;

private:
    std::vector<DrawCardPreviewReward*> m_itemLst;
};

}  // namespace KyvGame
