#pragma once

#include <string>

#include "engine/ui/Selectable.h"

namespace Engine {

// Single-line text entry. Typing reaches the focused field through UIInput::TypeText.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler, public ISubmitHandler {
    ENGINE_OBJECT(InputField, Selectable)
public:
    enum class ContentType {
        Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4, Name = 5,
        EmailAddress = 6, Password = 7, Pin = 8, Custom = 9
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    InputField() = default;
    InputField(const InputField& other)
        : Selectable(other), m_text(other.m_text), m_characterLimit(other.m_characterLimit),
          m_contentType(other.m_contentType), m_lineType(other.m_lineType), m_textComponent(other.m_textComponent),
          m_placeholder(other.m_placeholder), m_readOnly(other.m_readOnly) {}

    const std::string& text() const { return m_text; }
    // Cut to characterLimit characters when the limit is above 0, and to what the content type allows.
    void SetText(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
    int characterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return m_contentType; }
    void SetContentType(ContentType t);
    LineType lineType() const { return m_lineType; }
    void SetLineType(LineType t) { m_lineType = t; }
    Text* textComponent() const { return m_textComponent.get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return m_placeholder.get(); }
    void SetPlaceholder(Graphic* g);
    bool readOnly() const { return m_readOnly; }
    void SetReadOnly(bool v) { m_readOnly = v; }
    bool isFocused() const { return m_focused; }
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    void ActivateInputField();
    // Leaves editing and reports the text to onEndEdit.
    void DeactivateInputField();
    // Typed characters, each checked against the content type and the limit.
    void ProcessTyping(const std::string& typed);
    // Whether ch may follow text at pos for this content type.
    bool IsValidChar(const std::string& text, size_t pos, char32_t ch) const;

    void OnPointerClick(PointerEventData& data) override;
    void OnUpdateSelected(BaseEventData&) override {}
    void OnSubmit(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct UiRegistration;
    void Set(const std::string& value, bool notify);
    std::string Validate(const std::string& value) const;
    void UpdateLabel();
    std::string m_text;
    int m_characterLimit = 0;
    ContentType m_contentType = ContentType::Standard;
    LineType m_lineType = LineType::SingleLine;
    Ref<Text> m_textComponent;
    Ref<Graphic> m_placeholder;
    bool m_readOnly = false;
    bool m_focused = false;
};

}  // namespace Engine
