#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace WukGame {

// A failure to read an XML document; the message says where.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sees each field of an object once, by name.
class XmlFieldVisitor {
public:
    virtual ~XmlFieldVisitor() = default;
    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, int32_t& value) = 0;
    virtual void Field(const char* name, int64_t& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, double& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void Field(const char* name, std::vector<std::string>& value) = 0;
    virtual void Field(const char* name, std::vector<int32_t>& value) = 0;
};

// What XmlSerializeUtil reads and writes: the element name and the fields. The XML form is the
// element with one attribute per scalar field and one child element per list, whose items are
// <item> elements.
class IXmlSerializable {
public:
    virtual ~IXmlSerializable() = default;
    virtual std::string XmlName() const = 0;
    virtual void XmlFields(XmlFieldVisitor& v) = 0;
};

// XML files of objects. Documents are read strictly (size and depth bounded, well-formed, the root named
// as the type, every value of its field's kind); failures throw XmlError.
class XmlSerializeUtil {
public:
    using Factory = std::function<std::unique_ptr<IXmlSerializable>()>;
    // Makes a type known to the run-time form under its element name.
    static void RegisterType(std::string name, Factory factory);
    template <class T>
    static void RegisterType() {
        RegisterType(T().XmlName(), [] { return std::unique_ptr<IXmlSerializable>(std::make_unique<T>()); });
    }

    // An object of the registered type `typeName` read from the text.
    static std::unique_ptr<IXmlSerializable> DeSerializeFromXml(const std::string& xmlContent, std::string_view typeName);
    static void DeSerializeInto(const std::string& xmlContent, IXmlSerializable& out);
    template <class T>
    static T DeSerializeFromXml(const std::string& xmlContent) {
        T value;
        DeSerializeInto(xmlContent, value);
        return value;
    }
    // None for a missing or empty file; a document that cannot be read logs a warning and gives none.
    template <class T>
    static std::optional<T> DeSerializeFromXmlFile(const std::string& xmlPath) {
        T value;
        if (!ReadFileInto(xmlPath, value)) return std::nullopt;
        return value;
    }

    // UTF-8, indented, each attribute on a line of its own.
    static std::string SerializeToXml(const IXmlSerializable& data);
    // False for absent data or an empty path; else the file is written.
    static bool SerializeToXmlFile(const IXmlSerializable* configData, const std::string& xmlPath);

    static void ResetForTests();

private:
    static bool ReadFileInto(const std::string& xmlPath, IXmlSerializable& out);
};

}  // namespace WukGame
