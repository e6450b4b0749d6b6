#pragma once

// The base of every record of a skill display tree.

#include <stdexcept>
#include <string>

namespace DEditorUIRuntime {

// Raised by Clone for a record kind that cannot be copied, and for a source of another kind than the
// receiver.
class CloneNotSupported : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class DDataPropertyBase {
public:
    virtual ~DDataPropertyBase() = default;

    // Copies the values of `src`, a record of the receiver's own kind, into the receiver. Nested records
    // are copied into the receiver's own instances, except where a kind shares them.
    virtual void Clone(const DDataPropertyBase& src) = 0;

protected:
    DDataPropertyBase() = default;
    // Records move but never copy: a copy must go through Clone and its rules.
    DDataPropertyBase(DDataPropertyBase&&) = default;
    DDataPropertyBase& operator=(DDataPropertyBase&&) = default;
    DDataPropertyBase(const DDataPropertyBase&) = delete;
    DDataPropertyBase& operator=(const DDataPropertyBase&) = delete;
};

// `src` as the receiver's kind T.
template <class T>
const T& CloneSource(const DDataPropertyBase& src) {
    const T* typed = dynamic_cast<const T*>(&src);
    if (!typed) throw CloneNotSupported(std::string("Clone: the source is not a ") + T::kTypeName);
    return *typed;
}

}  // namespace DEditorUIRuntime
