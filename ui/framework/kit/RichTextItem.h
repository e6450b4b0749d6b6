#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/kit/ISpriteTool.h"
#include "ui/framework/kit/WukText.h"

namespace WukGame {

enum class TextPivotType : int { None = 0, Left = 1, Right = 2, Center = 3 };
enum class TextFormatType : int { None = 0, Color = 1, Face = 2, Icon = 3, Link = 4, ColorClose = 5 };

// The settings of one content.
struct RTIParam {
    std::string Content;
    TextPivotType PivotType = TextPivotType::Center;
    int FontSize = 22;
    bool RichText = true;
    int IconSize = 24;
    int TextSpaceY = 0;
    int OneLineWidth = 0;
    bool m_shadowEffect = false;
    bool m_outlineEffect = false;
    Engine::Vector2 EffDistance{1, -1};
    Engine::Color EffColor{0, 0, 0, 1};
    Engine::Color TextColor{0, 0, 0, 1};

    RTIParam() = default;
    explicit RTIParam(std::string content) : Content(std::move(content)) {}
    RTIParam(std::string content, TextPivotType pivotType, int fontSize, int iconSize)
        : Content(std::move(content)), PivotType(pivotType), FontSize(fontSize), IconSize(iconSize) {}
    void SetColor(Engine::Color c) { TextColor = c; }
    // A line width of 1 or more is raised to hold at least one character or icon.
    void CheckValidWidth();
};

// One parsed segment.
struct TextGrammarData {
    TextFormatType type = TextFormatType::None;
    // The colour value, emoji code, sprite name or link token.
    std::string formatString;
    std::string text;
    // The size value (a string) of a colour segment, the owner's extra data of a link.
    std::any parmValue;
    std::string SizeValue() const;
};

struct TextElemData {
    TextFormatType type = TextFormatType::None;
    Engine::Ref<Engine::RectTransform> rect;
};

struct TextRowData {
    int rowWidth = 0;
    int rowHeight = 0;
    std::vector<TextElemData> listElemData;
    int Count() const { return static_cast<int>(listElemData.size()); }
    void AddElem(TextFormatType type, Engine::RectTransform* rect) { listElemData.push_back({type, rect}); }
    const TextElemData& GetElem(int index) const { return listElemData.at(static_cast<size_t>(index)); }
    void SetHeight(int height, int spaceY) {
        if (height + spaceY > rowHeight) rowHeight = height + spaceY;
    }
};

struct ExpressionFrameData {
    // (atlas, icon) per frame; only the icon is drawn.
    std::vector<std::pair<std::string, std::string>> m_listFrameIcon;
    // Frame numbers count from 1; consecutive numbers given in any order end up in number order.
    void AddOneFrameIcon(int frameIdx, const std::string& atlas, const std::string& icon);
};

class ExpressionRunData {
public:
    void Init(Engine::Image* img, std::shared_ptr<const ExpressionFrameData> frameData);
    void NextFrame();
    Engine::Image* Img() const { return m_img.get(); }
    int FrameIdx() const { return m_frameIdx; }

private:
    Engine::Ref<Engine::Image> m_img;
    int m_frameIdx = 0;
    std::shared_ptr<const ExpressionFrameData> m_frameData;
};

// The rich text's global settings: sprite tool, link creator, emoji table.
class RichTextCfgHelper {
public:
    static inline std::shared_ptr<IWukLinkParamCreator> LinkParamCreator;

    static void SetSprite(Engine::Image* image, const std::string& name);
    static std::shared_ptr<const ExpressionFrameData> GetExpressionData(const std::string& code);
    static void AddExpressData(const std::string& code, const std::string& atlas, const std::string& icon, int frameNo);
    static std::shared_ptr<IWukLinkParam> CreateLinkParam(const std::string& formatString);
    // Not owned.
    static void SetSpriteTool(ISpriteTool* tool) { m_spriteTool = tool; }
    static void SetCreateLinkParamFunc(std::shared_ptr<IWukLinkParamCreator> creator) {
        LinkParamCreator = std::move(creator);
    }
    static void SetSpecialSpriteAtlas(const std::string& sprite, const std::string& atlas) {
        m_specialSpriteAtlasName[sprite] = atlas;
    }
    static void SetCommonAtlasName(const std::string& atlas) { m_commonAtlasName = atlas; }
    static std::string GetAtlasName(const std::string& sprite);
    static void SetIconPrefix(const std::string& prefix) { m_iconPrefix = prefix; }
    static const std::string& IconPrefix() { return m_iconPrefix; }
    // Back to nothing installed (tests, shutdown).
    static void Reset();

private:
    static inline std::map<std::string, std::shared_ptr<ExpressionFrameData>> m_dicExpression;
    static inline std::map<std::string, std::string> m_specialSpriteAtlasName;
    static inline ISpriteTool* m_spriteTool = nullptr;
    static inline std::string m_commonAtlasName;
    static inline std::string m_iconPrefix;
};

// The kit's rich-text component: colour and size tags, icons, emoji, link tokens and line breaks, laid
// out in rows of child labels and images.
class RichTextItem : public Engine::Behaviour {
    ENGINE_OBJECT(RichTextItem, Engine::Behaviour)
public:
    RichTextItem() = default;
    RichTextItem(const RichTextItem& other);

    // Content longer than this many UTF-16 units is cut before layout: chat comes from other players.
    static constexpr size_t kMaxContentLength = 2000;

    Engine::Ref<Engine::Font> m_font;
    int m_fontSize = 0;
    bool m_richText = true;
    Engine::Color m_fontColor = Engine::Color::white();
    int m_iconSize = 0;
    TextPivotType m_textPivotType = TextPivotType::None;
    int m_textSpaceY = 0;
    int m_oneLineWidth = 0;
    bool m_shadowEffect = false;
    bool m_outlineEffect = false;
    Engine::Vector2 m_effDistance{1, -1};
    Engine::Color m_effColor{0, 0, 0, 1};
    Engine::Vector2 IconOffset{0, 0};
    float EXPRESSION_FRAME_STRIDE_TIME = 0.15f;

    void UpdateLabel(const std::string& content);
    void UpdateLabel(const std::string& content, Engine::Color fontColor);
    void UpdateLabel(RTIParam param, bool bUseTemplateData);
    void UpdateExData(std::any parmValue) { m_exData = std::move(parmValue); }
    void SetEmojiSpeed(float time) { EXPRESSION_FRAME_STRIDE_TIME = time; }

    Engine::Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    int ContentRowNum() const { return m_contentRowNum; }
    Engine::RectTransform* RectTrans() const;

    const std::vector<Engine::Ref<WukText>>& Labels() const { return m_listLabel; }
    const std::vector<Engine::Ref<Engine::Image>>& Icons() const { return m_listIcon; }
    const std::vector<Engine::Ref<WukLinkText>>& Links() const { return m_listLink; }
    const std::vector<ExpressionRunData>& ExpRunData() const { return m_listExpRunData; }
    const std::vector<TextRowData>& Rows() const { return m_rows; }
    const RTIParam& Param() const { return m_rtParam; }

    // The segments of a content, with the emoji table and icon marker installed now.
    static std::vector<TextGrammarData> ParseText(const std::string& content, const std::any& exData);
    // "<color=c>t</color>" gives t and c; anything else keeps the text with an empty colour.
    static std::pair<std::string, std::string> StripColorGrammar(const std::string& text);

protected:
    void LateUpdate() override;

private:
    friend struct KitTypes;
    struct Pools;
    void ApplyTemplate(RTIParam& param) const;
    void CreateElement(const std::vector<TextGrammarData>& segments);
    void AdjustElement();
    void UpdateExpressFrame();
    TextRowData& Row() { return m_rows.back(); }
    void NewRow() { m_rows.emplace_back(); }
    Engine::SceneObject* NewChild(const std::string& name);
    void ShowText(Pools& pools, const std::string& text, const TextGrammarData& seg);
    void ShowLinkText(Pools& pools, const std::string& text, const std::shared_ptr<IWukLinkParam>& param, int width,
                      const std::string& colour);
    void StyleLabel(WukText* label, bool setRichText);
    void PlaceImage(Pools& pools, const TextGrammarData& seg, int& emojiIndex);
    void WalkText(Pools& pools, const TextGrammarData& seg);
    void WalkLink(Pools& pools, const TextGrammarData& seg);
    Engine::Font* FontOrDefault() const;

    float m_runTime = 0;
    RTIParam m_rtParam;
    std::vector<Engine::Ref<WukText>> m_listLabel;
    std::vector<Engine::Ref<Engine::Image>> m_listIcon;
    std::vector<Engine::Ref<WukLinkText>> m_listLink;
    std::vector<ExpressionRunData> m_listExpRunData;
    std::vector<TextRowData> m_rows;
    std::any m_exData;
    int m_contentRowNum = 0;
};

}  // namespace WukGame
