#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace WukGame {

// A link's action, implemented by the features that send links (chat, mail).
class IWukLinkParam {
public:
    virtual ~IWukLinkParam() = default;
    // Sets the link up from its markup and the owner's extra data.
    virtual void InitParam(const std::string& formatString, const std::any& exData) = 0;
    // What to show; may be wrapped in one colour tag.
    virtual std::string GetText() = 0;
    virtual void LinkOnClick() = 0;
};

class IWukLinkParamCreator {
public:
    virtual ~IWukLinkParamCreator() = default;
    virtual std::shared_ptr<IWukLinkParam> CreateParam() = 0;
};

enum class EGameTextType : int { None = 0, UiText = 1, CodeText = 2 };

// A UI text that can show a text bound by id, and remembers when code assigned its text.
class WukText : public Engine::Text {
    ENGINE_OBJECT(WukText, Engine::Text)
public:
    WukText() = default;
    WukText(const WukText& other) = default;

    int TextId = 0;
    EGameTextType GameTextType = EGameTextType::None;
    bool AssignedByCode() const { return m_assTextValue; }

    void SetText(const std::string& value) override;
    // Shows the bound text unless code has set one.
    void BindText();
    void SetActive(bool value);

    static void LoadConfig();
    static void LoadTextContains();
    static void ForceLoadTextContains();
    static const std::map<std::string, int>& GetAllTextData();
    static bool TryGetDefineId(const std::string& text, int& id);
    static int GetTextContainsCnt() { return static_cast<int>(s_textContains.size()); }
    static const std::map<int, std::string>& BoundTexts() { return s_dicText; }
    // Parses a bound-text table: CR-separated records "id|text|...".
    static void ParseTable(const std::string& table, bool firstWins, std::map<int, std::string>* byId,
                           std::map<std::string, int>* byText);
    // Forgets both tables (tests).
    static void ResetTables();

protected:
    void Awake() override { BindText(); }

private:
    friend struct KitTypes;
    bool m_assTextValue = false;
    static inline std::map<int, std::string> s_dicText;
    static inline bool s_dicTextLoaded = false;
    static inline std::map<std::string, int> s_textContains;
    static inline bool s_textContainsLoaded = false;
};

// A text that runs its link action when clicked.
class WukLinkText : public WukText, public Engine::IPointerClickHandler, public Engine::IPointerDownHandler {
    ENGINE_OBJECT(WukLinkText, WukText)
public:
    WukLinkText() = default;
    WukLinkText(const WukLinkText& other) = default;

    void SetLinkInfo(const std::string& linkText, std::shared_ptr<IWukLinkParam> linkParam);
    IWukLinkParam* Param() const { return m_param.get(); }
    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnPointerDown(Engine::PointerEventData&) override {}

private:
    std::shared_ptr<IWukLinkParam> m_param;
};

struct HyperlinkInfo {
    int startIndex = 0;
    int endIndex = 0;
    std::string name;
    std::vector<Engine::Rect> boxes;
};

// A text whose content holds "<a href=name>shown</a>" links, each clickable on its own glyphs.
class WukHyperlinkText : public WukText, public Engine::IPointerClickHandler, public Engine::IPointerDownHandler {
    ENGINE_OBJECT(WukHyperlinkText, WukText)
public:
    WukHyperlinkText() = default;
    WukHyperlinkText(const WukHyperlinkText& other) : WukText(other), m_linkParam(other.m_linkParam) {}

    void SetLinkInfo(const std::string& linkText, std::shared_ptr<IWukLinkParam> linkParam);
    Engine::UIEvent<std::string>& onHrefClick() { return m_OnHrefClick; }
    const std::string& OutputText() const { return m_OutputText; }
    const std::vector<HyperlinkInfo>& HrefInfos() const { return m_HrefInfos; }

    void SetVerticesDirty() override;
    void OnPopulateMesh(Engine::VertexHelper& vh) override;
    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnPointerDown(Engine::PointerEventData&) override {}
    // The first link box holding a point of the text's local space; false when none does.
    bool FindLink(Engine::Vector2 local, std::string& name) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RebuildOutput();
    std::shared_ptr<IWukLinkParam> m_linkParam;
    std::string m_OutputText;
    std::vector<HyperlinkInfo> m_HrefInfos;
    Engine::UIEvent<std::string> m_OnHrefClick;
    uint64_t m_listenerToken = 0;
};

// A UI image with a polygon hit area, an invisible sprite-less mode and cropped slices for images
// narrower than their borders.
class WukImage : public Engine::Image {
    ENGINE_OBJECT(WukImage, Engine::Image)
public:
    WukImage() = default;
    WukImage(const WukImage& other) : Engine::Image(other), m_adjustSlice(other.m_adjustSlice) {}

    bool m_adjustSlice = false;

    void SetActive(bool value);
    Engine::PolygonCollider2D* Polygon();
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::Camera* eventCamera) override;
    Engine::Texture2D* mainTexture() const override;
    void OnPopulateMesh(Engine::VertexHelper& vh) override;
    static Engine::Texture2D* TransparentTexture();

private:
    void AdjustSlice(Engine::VertexHelper& vh);
    Engine::Ref<Engine::PolygonCollider2D> _polygon;
    bool m_polygonLooked = false;
};

}  // namespace WukGame
