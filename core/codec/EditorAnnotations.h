#pragma once

// Descriptions of how an editor shows the fields of a data class. No runtime
// code reads them; data classes may keep them beside their fields.

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace DEditorUIRuntime {

enum class FileType : int32_t {
    FILE_NONE = 0,
    FILE_TEMPLATE = 1,
    FILE_EFFECT = 2,
    FILE_AUDIO_CLIP = 3,
    FILE_CURVE = 4,
    FILE_IMG = 5,
};

// Narrows the values an enumeration field may take in the editor.
class IUIEnumFilter {
public:
    virtual ~IUIEnumFilter() = default;
    virtual std::vector<int32_t> FilterEnum(int32_t val) = 0;
};

class DisplayName {
public:
    explicit DisplayName(std::string name) : m_name(std::move(name)) {}
    DisplayName(std::string name, std::string toolTip) : m_name(std::move(name)), m_toolTip(std::move(toolTip)) {}
    const std::string& displayName() const { return m_name; }
    const std::string& toolTip() const { return m_toolTip; }

private:
    std::string m_name;
    std::string m_toolTip;
};

class DisplayEnum {
public:
    explicit DisplayEnum(const std::type_info& displayEnum) : m_targetEnum(&displayEnum) {}
    const std::type_info& TargetEnum() const { return *m_targetEnum; }

private:
    const std::type_info* m_targetEnum;
};

class ReadOnly {};

class ArrayLenLimit {
public:
    ArrayLenLimit(int32_t minLen, int32_t maxLen) : m_minLen(minLen), m_maxLen(maxLen) {}
    int32_t minLen() const { return m_minLen; }
    int32_t maxLen() const { return m_maxLen; }

private:
    int32_t m_minLen;
    int32_t m_maxLen;
};

class ShowSelect {
public:
    ShowSelect(std::string selectProerty, int32_t value, bool essentialCond)
        : m_selectProperty(std::move(selectProerty)), m_value(value), m_essentialCond(essentialCond) {}
    const std::string& selectPropertyName() const { return m_selectProperty; }
    int32_t checkValue() const { return m_value; }
    bool isEsentialCond() const { return m_essentialCond; }

private:
    std::string m_selectProperty;
    int32_t m_value;
    bool m_essentialCond;
};

class UIRootTag {
public:
    explicit UIRootTag(std::string tagName) : m_tagName(std::move(tagName)) {}

private:
    std::string m_tagName;
};

class ShowEnumSelect {
public:
    // `filter` names a type implementing IUIEnumFilter.
    ShowEnumSelect(std::string selectProerty, const std::type_info& filter)
        : m_selectProperty(std::move(selectProerty)), m_filterType(&filter) {}
    const std::string& selectPropertyName() const { return m_selectProperty; }
    const std::type_info& filterType() const { return *m_filterType; }

private:
    std::string m_selectProperty;
    const std::type_info* m_filterType;
};

class SelectFile {
public:
    explicit SelectFile(FileType type) : m_type(type) {}
    FileType fileType() const { return m_type; }

private:
    FileType m_type;
};

// A visual gap after the field.
class NextSeperator {
public:
    NextSeperator() = default;
    explicit NextSeperator(float border) : m_border(border) {}
    float border() const { return m_border; }

private:
    float m_border = 1.0f;
};

// Marks for a script binding.
class UseLuaBytesAttribute {};
class WukLuaNotExportAttribute {};

}  // namespace DEditorUIRuntime
