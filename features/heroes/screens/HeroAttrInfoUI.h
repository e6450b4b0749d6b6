#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSPublicAttrImpactData;
}
namespace ResDef {
class AttrDataConfig;
}

namespace KyvGame {

// One attribute value shown by the window.
struct ResAttrImpactValue {
    int16_t DataType = 0;
    uint8_t AddType = 1;
    float Value = 0;
};

// One attribute row: icon, name and value, with its percent twin when it has one.
class HeroAttrInfoAttrItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void InitAttr(const ResAttrImpactValue& data, const std::function<std::optional<ResAttrImpactValue>(int32_t)>& getCombine,
                  bool isShowIcon, bool isPureCfg);
    // Another player's server value, rounded down.
    void Init(const HeroDataEntryPtr& entry, const net::CSPublicAttrImpactData& attr);

    Engine::Ref<Engine::SceneObject> m_goAttrIcon;
    Engine::Ref<Engine::Image> m_imgAttrIcon;
    Engine::Ref<Engine::Text> m_textAttrName;
    Engine::Ref<Engine::Text> m_textAttrVal;
};

// A group of two rows over an optional background.
class HeroAttrInfoAttrGroupItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Init(std::span<const ResAttrImpactValue> dataList, const std::function<std::optional<ResAttrImpactValue>(int32_t)>& getCombine,
              bool isShowBg, bool isShowAttrIcon, bool isPureCfg);
    void UpdateAttrItem(size_t slot, const HeroDataEntryPtr& entry, const net::CSPublicAttrImpactData& attr);
    const std::vector<HeroAttrInfoAttrItem*>& Rows() const { return m_rows; }

    Engine::Ref<Engine::SceneObject> m_goBg;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemHeroAttr;

private:
    std::vector<HeroAttrInfoAttrItem*> m_rows;
};

// Every attribute of a hero (or a profession's equipment totals) in a basic and a special block.
class HeroAttrInfoUI : public UIWindow {
public:
    static constexpr size_t kAttrsPerGroup = 2;

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::UndertintHaveClose; }
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnDestroy() override;

    void Init(const HeroDataEntryPtr& entry);
    void Init(std::span<const net::CSPublicAttrImpactData> baseAttrList, const HeroDataEntryPtr& entry);
    void InitHeroEquip(uint32_t professionId);
    std::optional<ResAttrImpactValue> GetCombineData(int32_t attrId) const;
    // One equipment attribute into the totals: (1 + ratio) × value, whole numbers rounded half to even.
    static void CheckAttr(std::vector<ResAttrImpactValue>& totals, int32_t type, uint8_t addType, float value, float ratio);

    const std::vector<HeroAttrInfoAttrGroupItem*>& BasicGroups() const { return m_basicGroups; }
    const std::vector<HeroAttrInfoAttrGroupItem*>& SpecialGroups() const { return m_specialGroups; }

    Engine::Ref<Engine::SceneObject> m_itemHeroAttrGroup;
    Engine::Ref<Engine::Transform> m_tfBasicAttrNode;
    Engine::Ref<Engine::Transform> m_tfSpecAttrNode;

private:
    struct Lists {
        std::vector<const ResDef::AttrDataConfig*> basic, special, percent;
    };
    Lists SortAttrs() const;
    void Fill(const std::vector<ResAttrImpactValue>& basic, const std::vector<ResAttrImpactValue>& special, bool pure);

    std::map<int32_t, int32_t> m_combine;
    std::vector<ResAttrImpactValue> m_percentValues;
    std::vector<HeroAttrInfoAttrGroupItem*> m_basicGroups;
    std::vector<HeroAttrInfoAttrGroupItem*> m_specialGroups;
};

}  // namespace KyvGame
