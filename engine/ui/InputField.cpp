/*
 * Filters text into an input field and keeps its label, placeholder and listeners in step. Whole
 * values pass through Set and Validate, while typed characters go through ProcessTyping, and both
 * rely on IsValidChar. Typing is accepted only between ActivateInputField and the end of editing.
 * Lengths and limits count UTF-8 characters, not bytes.
 */
#include "engine/ui/InputField.h"

namespace Engine {

namespace {

// The lead byte gives the length of each piece. A stray continuation byte becomes a piece of its
// own, and a sequence cut off at the end is shortened, so the loop always advances and no piece is
// empty.
std::vector<std::string> SplitUtf8(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + len > s.size()) len = s.size() - i;
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}

char32_t First(const std::string& ch) {
    unsigned char c = static_cast<unsigned char>(ch[0]);
    if (c < 0x80 || ch.size() == 1) return c;
    // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. The bytes C3 A9 give 3, then 3 * 64 + 0x29 = 0xE9.
    char32_t cp = c & (0x7F >> ch.size());
    for (size_t k = 1; k < ch.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(ch[k]) & 0x3F);
    return cp;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// Here pos counts characters, and text is what has been accepted so far. A minus sign therefore
// fits only at the front, and a decimal point only once.
bool InputField::IsValidChar(const std::string& text, size_t pos, char32_t c) const {
    if (c == '\r' || (c == '\n' && m_lineType != LineType::MultiLineNewline)) return false;
    switch (m_contentType) {
    case ContentType::IntegerNumber:
        return IsDigit(c) || (c == '-' && pos == 0 && text.find('-') == std::string::npos);
    case ContentType::DecimalNumber:
        return IsDigit(c) || (c == '-' && pos == 0 && text.find('-') == std::string::npos) ||
               (c == '.' && text.find('.') == std::string::npos);
    case ContentType::Alphanumeric:
        return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::Pin:
        return IsDigit(c);
    case ContentType::Name:
        return IsAsciiLetter(c) || c >= 0x80 || c == ' ' || c == '\'';
    case ContentType::EmailAddress:
        return IsDigit(c) || IsAsciiLetter(c) || std::string_view("!#$%&'*+-/=?^_`{|}~.@").find(static_cast<char>(c)) !=
                                                      std::string_view::npos;
    default:
        return true;
    }
}

std::string InputField::Validate(const std::string& value) const {
    std::string out;
    size_t count = 0;
    for (const std::string& ch : SplitUtf8(value)) {
        if (m_characterLimit > 0 && count >= static_cast<size_t>(m_characterLimit)) break;
        // Rejected characters are dropped without using up the limit: a Pin limited to 3 turns
        // 1a2b3c4 into 123. For DecimalNumber, 1-2.3.4 becomes 12.34.
        if (!IsValidChar(out, count, First(ch))) continue;
        out += ch;
        ++count;
    }
    return out;
}

void InputField::Set(const std::string& value, bool notify) {
    std::string v = Validate(value);
    // Compares the filtered value, so input that differs only in rejected characters raises no
    // event.
    if (v == m_text) return;
    m_text = v;
    UpdateLabel();
    if (notify) onValueChanged.Invoke(m_text);
}

void InputField::SetCharacterLimit(int limit) {
    m_characterLimit = limit;
    Set(m_text, true);
}

void InputField::SetContentType(ContentType t) {
    m_contentType = t;
    Set(m_text, true);
    // Set returns early when the text survives unchanged, yet a switch to or from Password still
    // alters how it is shown.
    UpdateLabel();
}

void InputField::SetTextComponent(Text* t) {
    m_textComponent = Ref<Text>(t);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    m_placeholder = Ref<Graphic>(g);
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* t = m_textComponent.get()) {
        if (m_contentType == ContentType::Password || m_contentType == ContentType::Pin) {
            // One asterisk per character, not per byte.
            size_t n = SplitUtf8(m_text).size();
            t->SetText(m_contentType == ContentType::Password ? std::string(n, '*') : m_text);
        } else {
            t->SetText(m_text);
        }
    }
    if (Graphic* p = m_placeholder.get()) p->SetEnabled(m_text.empty());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

// Focus is dropped here without raising onEndEdit.
void InputField::OnDisable() {
    m_focused = false;
    Selectable::OnDisable();
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable() || m_readOnly) return;
    m_focused = true;
    Select();
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the event, so a handler that calls back in returns at once and onEndEdit is
    // raised once per edit.
    m_focused = false;
    onEndEdit.Invoke(m_text);
}

void InputField::ProcessTyping(const std::string& typed) {
    if (!m_focused || m_readOnly) return;
    for (const std::string& ch : SplitUtf8(typed)) {
        char32_t c = First(ch);
        if (c == '\n' && m_lineType != LineType::MultiLineNewline) {
            DeactivateInputField();
            return;
        }
        size_t count = SplitUtf8(m_text).size();
        // Skips instead of returning, so a newline later in the same input can still end editing
        // when the field is full.
        if (m_characterLimit > 0 && count >= static_cast<size_t>(m_characterLimit)) continue;
        if (!IsValidChar(m_text, count, c)) continue;
        m_text += ch;
        UpdateLabel();
        onValueChanged.Invoke(m_text);
    }
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (m_focused) DeactivateInputField();
    else ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& data) {
    DeactivateInputField();
    Selectable::OnDeselect(data);
}

}  // namespace Engine
