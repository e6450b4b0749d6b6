#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace WukGame {

// A handle to an object on the Java side; 0 is Java's null.
struct JavaObject {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const JavaObject&) const = default;
};

// A handle to a Java class that was loaded: its name; empty when the class is missing.
struct JavaClass {
    std::string_view name;
    explicit operator bool() const { return !name.empty(); }
};

// A value crossing the bridge: Java's null, a boxed primitive, a text, bytes or an object.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, std::vector<uint8_t>, JavaObject>;
using JavaArgs = std::vector<JavaValue>;

// A Java exception raised by a call (a missing class or method counts as one). Callers catch it only
// where the call is allowed to fail.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Calls into the phone's Java side: classes and objects by name, methods by name with boxed
// arguments. Answers come back synchronously; asynchronous replies come as native messages to named
// engine objects ("WukSdkListener", the advert and share objects).
class IJavaBridge {
public:
    virtual ~IJavaBridge() = default;
    // False when the class cannot be loaded.
    virtual bool LoadClass(std::string_view className) = 0;
    virtual JavaValue GetStaticField(std::string_view className, std::string_view field) = 0;
    virtual void SetStaticField(std::string_view className, std::string_view field, const JavaValue& value) = 0;
    virtual JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArgs& args) = 0;
    virtual JavaValue Call(JavaObject target, std::string_view method, const JavaArgs& args) = 0;
    // An instance field of an object (NoSuchFieldError when it has none).
    virtual JavaValue GetField(JavaObject target, std::string_view field) = 0;
    // The class name of an object (for static calls on "the object's class").
    virtual std::string ClassOf(JavaObject target) = 0;
    // Whether a static method of that name exists; the signature text may be empty.
    virtual bool HasStaticMethod(std::string_view className, std::string_view method, std::string_view signature) = 0;
};

// The bridge in use. Without one every class is missing, so every call takes its fallback.
class JavaBridge {
public:
    static void Install(std::unique_ptr<IJavaBridge> bridge);
    static IJavaBridge* Get();
    // Grows with every Install, so cached handles of an earlier bridge are dropped.
    static uint64_t Generation();
};

// The result of a call as the type the caller expects; Java's null gives the empty text, a null
// object or the value's default. A value of another kind is a Java failure (a wrong-type call).
template <class T>
T JavaAs(const JavaValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return T{};
    if (const T* v = std::get_if<T>(&value)) return *v;
    throw JavaException("java value of another type");
}

// The same for a call that returns nothing.
inline void JavaAsVoid(const JavaValue&) {}

}  // namespace WukGame
