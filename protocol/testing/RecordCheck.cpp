/*
 * Checks record codecs against results worked out from layout tables alone. Reader walks a
 * RecordLayout over raw bytes and yields a code, a position and flags for bytes that cannot
 * re-pack exactly. CheckBytes compares the real unpack, pack, copy and equality with that, while
 * CheckPackStops uses the spans Reader logs to predict where a pack into too little room stops.
 * RecordSynth runs the other way, building bytes from a layout, with bad values mixed in unless
 * valid ones are asked for. Reader and RecordSynth must agree on byte order, widening and the
 * moment a count is checked.
 */
#include "protocol/testing/RecordCheck.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/codec/PbError.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/codec/PbWriteBuf.h"

namespace net::layout {

namespace {

// Counts and presence bytes fail with the first two codes, string lengths with the other two.
constexpr int32_t kTooSmall = ProtoBase::PbError::PB_ERR_REF_LEN_TOO_SMALL;
constexpr int32_t kTooBig = ProtoBase::PbError::PB_ERR_REF_LEN_TOO_BIG;
constexpr int32_t kStrTooBig = ProtoBase::PbError::PB_ERR_STR_LEN_TOO_BIG;
constexpr int32_t kStrTooSmall = ProtoBase::PbError::PB_ERR_STR_LEN_TOO_SMALL;

// A number as read: its bits, and whether its type is signed.
struct Num {
    uint64_t bits = 0;
    bool isSigned = false;

    int64_t AsSigned() const { return static_cast<int64_t>(bits); }
    bool Negative() const { return isSigned && AsSigned() < 0; }
    // Above max (max >= 0), comparing as the field's type does.
    bool Above(int64_t max) const {
        if (isSigned) return AsSigned() > max;
        // The cast relies on max >= 0. An unsigned 64-bit value with its top bit set is above
        // every max here, where a signed comparison would take it for negative.
        return bits > static_cast<uint64_t>(max);
    }
};

// The record rules, read straight from the layout.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> data) : m_data(data) {}

    // Returns the first non-zero code and leaves the position where reading stopped. Presence,
    // count and selector are indexes into this record's own fields and must point to earlier ones,
    // since a value not yet read is still 0.
    int32_t ReadRecord(const RecordLayout& r) {
        std::vector<Num> values(static_cast<size_t>(r.fieldCount));
        for (int32_t i = 0; i < r.fieldCount; ++i) {
            const FieldLayout& f = r.fields[i];
            // A deferred count is tested just before field checkBefore is read. With a count at
            // field 0 and checkBefore 2, field 1 is consumed first, and an error inside field 1
            // wins over the bad count.
            for (int32_t c = 0; c < i; ++c) {
                if (r.fields[c].bounded && r.fields[c].checkBefore == i) {
                    if (int32_t ret = CheckCount(r.fields[c], values[static_cast<size_t>(c)]); ret != 0) return ret;
                }
            }
            int32_t ret = 0;
            if (f.presence >= 0) {
                uint64_t have = values[static_cast<size_t>(f.presence)].bits;
                // A presence value above 1 is refused here, when the optional field is reached,
                // and not when the presence byte itself is read.
                if (have > 1) return kTooBig;
                if (have == 1 && (ret = ReadElement(f.kind, f.wire, f.strMax, f.record, nullptr)) != 0) return ret;
            } else if (f.kind == Kind::Union) {
                int64_t select = values[static_cast<size_t>(f.selector)].AsSigned();
                // The first member with the selector's value is read. A selector that matches no
                // member consumes nothing and is no error.
                for (int32_t m = 0; m < f.unionLayout->memberCount; ++m) {
                    const UnionMemberLayout& u = f.unionLayout->members[m];
                    if (u.select != select) continue;
                    if ((ret = ReadElement(u.kind, u.wire, u.strMax, u.record, nullptr)) != 0) return ret;
                    break;
                }
            } else if (f.count >= 0) {
                // The count is taken as unsigned, so a negative one would become a huge loop
                // bound; its range check has to come before its array.
                uint64_t n = values[static_cast<size_t>(f.count)].bits;
                for (uint64_t k = 0; k < n; ++k) {
                    if ((ret = ReadElement(f.kind, f.wire, f.strMax, f.record, nullptr)) != 0) return ret;
                }
            } else if (f.fixed > 0) {
                for (int32_t k = 0; k < f.fixed; ++k) {
                    if ((ret = ReadElement(f.kind, f.wire, f.strMax, f.record, nullptr)) != 0) return ret;
                }
            } else {
                // Only a plain field keeps its value, for later fields to look up. A bounded one
                // without a deferred check is tested at once, before anything else is read.
                Num& v = values[static_cast<size_t>(i)];
                if ((ret = ReadElement(f.kind, f.wire, f.strMax, f.record, &v)) != 0) return ret;
                if (f.bounded && f.checkBefore < 0 && (ret = CheckCount(f, v)) != 0) return ret;
            }
        }
        return 0;
    }

    // The bound is inclusive: with boundMax 10, 10 passes and 11 is too big. A signed -1 is too
    // small, while an unsigned field with all bits set is too big.
    static int32_t CheckCount(const FieldLayout& f, const Num& v) {
        if (v.Negative()) return kTooSmall;
        if (v.Above(f.boundMax)) return kTooBig;
        return 0;
    }

    // Fills `out` for numbers alone, and only when the caller passes one; `sub` is needed just for
    // records.
    int32_t ReadElement(Kind kind, Wire wire, int32_t strMax, const RecordLayout* sub, Num* out) {
        switch (kind) {
        case Kind::Number: {
            Num v = ReadNumber(wire);
            if (out) *out = v;
            return 0;
        }
        case Kind::String: {
            const size_t start = m_pos;
            // Keeps ReadNumber from logging the length as a number of its own, because the string
            // logs its whole span below.
            m_inString = true;
            // With fewer than four bytes left the length comes back as 0, so the string fails as
            // too small. A plain number in the same place reads as 0 and the record goes on.
            int64_t n = ReadNumber(Wire::I32).AsSigned();
            m_inString = false;
            // The length counts the terminator, so 1 is the empty text and 0 is invalid.
            if (n < 1) return kStrTooSmall;
            // Left() is taken after the length was read. With strMax 8, a length of 9 fails, and
            // so does a length of 5 with four bytes left. This check must precede the indexing
            // below.
            if (n > strMax || n > static_cast<int64_t>(Left())) return kStrTooBig;
            // A text ending in a 0 byte gets no second one when written back, and the terminator is
            // skipped unread: either way the string re-packs to other bytes.
            if (n >= 2 && m_data[m_pos + static_cast<size_t>(n) - 2] == 0) m_inexact = true;
            if (m_data[m_pos + static_cast<size_t>(n) - 1] != 0) m_inexact = true;
            m_pos += static_cast<size_t>(n);
            if (m_items) {
                // The empty text is written as two numbers; any other claims its length, then its bytes.
                if (n == 1) {
                    m_items->push_back({start, start + 4, false});
                    m_items->push_back({start + 4, m_pos, false});
                } else {
                    // A length of 3 at position 10 gives the span 10 to 17: four bytes of length,
                    // then three of text and terminator.
                    m_items->push_back({start, m_pos, true});
                }
            }
            return 0;
        }
        case Kind::Record:
            return ReadRecord(*sub);
        // Nothing is consumed for a union here; ReadRecord resolves it, since the selector's value
        // is known there.
        case Kind::Union:
            break;
        }
        return 0;
    }

    // Reads the most significant byte first. Running out of data is no error: the value is 0 and
    // the position stays, so with three bytes left a four-byte number gives 0 and a following
    // one-byte number still takes the first of the three.
    Num ReadNumber(Wire wire) {
        Num v;
        v.isSigned = WireSigned(wire) || wire == Wire::F32 || wire == Wire::F64;
        size_t size = static_cast<size_t>(WireSize(wire));
        if (Left() < size) {
            m_shortRead = true;
            return v;  // 0, position unchanged
        }
        if (m_items && !m_inString) m_items->push_back({m_pos, m_pos + size, false});
        uint64_t bits = 0;
        for (size_t k = 0; k < size; ++k) bits = (bits << 8) | m_data[m_pos + k];
        m_pos += size;
        // Widens a negative value to 64 bits: a signed byte 0xFE becomes -2. The size < 8 test
        // also avoids a shift by 64, which is undefined.
        if (WireSigned(wire) && size < 8 && (bits >> (size * 8 - 1)) != 0) bits |= ~uint64_t(0) << (size * 8);
        v.bits = bits;
        return v;
    }

    // One write of a writer: a number, or a text with its length.
    struct Item {
        // Offsets into the bytes read, with `end` one past the last byte.
        size_t start;
        size_t end;
        bool text;
    };
    // From now on every write's span is added to `items`.
    void TrackItems(std::vector<Item>* items) { m_items = items; }

    size_t Left() const { return m_data.size() - m_pos; }
    size_t Position() const { return m_pos; }
    bool ShortRead() const { return m_shortRead; }
    bool Inexact() const { return m_inexact; }

private:
    // A view, so the caller's bytes must outlive the reader.
    std::span<const uint8_t> m_data;
    size_t m_pos = 0;
    // Once raised, this flag and m_inexact stay set for the whole read, nested records included.
    bool m_shortRead = false;
    bool m_inexact = false;
    bool m_inString = false;
    // Not owned; while null, no spans are logged.
    std::vector<Item>* m_items = nullptr;
};

// Two digits a byte for at most `limit` bytes, then dots if more were given.
std::string Hex(std::span<const uint8_t> bytes, size_t limit = 48) {
    static const char* kDigits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < bytes.size() && i < limit; ++i) {
        s += kDigits[bytes[i] >> 4];
        s += kDigits[bytes[i] & 15];
    }
    if (bytes.size() > limit) s += "...";
    return s;
}

}  // namespace

// On failure `consumed` is where reading stopped, which CheckBytes does not compare.
Expected ExpectUnpack(const RecordLayout& record, std::span<const uint8_t> data) {
    Reader reader(data);
    Expected e;
    e.code = reader.ReadRecord(record);
    e.consumed = static_cast<int32_t>(reader.Position());
    e.shortRead = reader.ShortRead();
    e.inexactString = reader.Inexact();
    return e;
}

// Returns an empty text when codec and layout agree. Agreeing on a failure code counts as a pass
// and ends the check, as there is no complete record to pack.
std::string CheckBytes(const RecordLayout& record, std::span<const uint8_t> data) {
    std::string where = std::string(record.name) + " over " + std::to_string(data.size()) + " bytes " +
                        Hex(data) + ": ";
    // An exact-size copy, so that a read past the data is caught by the address sanitizer.
    auto bytes = std::make_unique<uint8_t[]>(data.size() + 1);
    if (!data.empty()) std::memcpy(bytes.get(), data.data(), data.size());
    const int32_t len = static_cast<int32_t>(data.size());

    Expected expected = ExpectUnpack(record, data);
    std::unique_ptr<ProtoBase::ProtoBaseStruct> rec = record.make();
    ProtoBase::PbReadBuf in(bytes.get(), len);
    ProtoBase::PbStack stack;
    int32_t code = rec->unpack(in, 0, stack);
    if (code != expected.code) {
        return where + "unpack gave " + std::to_string(code) + ", the rules give " +
               std::to_string(expected.code);
    }
    // Tested before the early return below, so the stack must stay empty for refused bytes too.
    if (!stack.TrackStack().empty()) return where + "a record wrote to the stack";
    if (code != 0) return {};
    if (in.getUsedSize() != expected.consumed) {
        return where + "unpack read " + std::to_string(in.getUsedSize()) + " bytes, the rules read " +
               std::to_string(expected.consumed);
    }
    // Zeros read past the end and strings whose last bytes the codec does not keep do not re-pack to
    // the bytes read.
    if (expected.shortRead || expected.inexactString || record.readOnly) return {};

    // The record packs back to the bytes it was read from.
    const int32_t size = expected.consumed;
    auto out = std::make_unique<uint8_t[]>(static_cast<size_t>(size) + 1);
    // The writer gets room for exactly the bytes read, so a longer re-pack fails instead of
    // passing unnoticed.
    ProtoBase::PbWriteBuf wb(out.get(), size);
    code = rec->pack(wb, 0, stack);
    if (code != 0) return where + "re-pack failed with " + std::to_string(code);
    if (wb.getUsedSize() != size || std::memcmp(out.get(), bytes.get(), static_cast<size_t>(size)) != 0) {
        return where + "re-pack gave other bytes: " +
               Hex(std::span<const uint8_t>(out.get(), static_cast<size_t>(wb.getUsedSize())));
    }
    // An empty record has no smaller room to try.
    if (size > 0) {
        auto small = std::make_unique<uint8_t[]>(static_cast<size_t>(size));
        ProtoBase::PbWriteBuf sb(small.get(), size - 1);
        code = rec->pack(sb, 0, stack);
        if (code != ProtoBase::PbError::PB_ERR_WRITE_BUFF_INSUFFIX) {
            return where + "pack into one byte too few gave " + std::to_string(code);
        }
    }

    // Layouts without a copy function skip this part.
    if (record.copyTo) {
        std::unique_ptr<ProtoBase::ProtoBaseStruct> copy = record.make();
        record.copyTo(*rec, *copy);
        if (!record.equals(*rec, *copy)) return where + "CopyTo gave a record that is not equal";
        // The first pack filled the buffer, so the used size must return to 0 before the copy can
        // fit.
        wb.clearUsedData();
        code = copy->pack(wb, 0, stack);
        if (code != 0 || wb.getUsedSize() != size ||
            std::memcmp(out.get(), bytes.get(), static_cast<size_t>(size)) != 0) {
            return where + "the copy packs otherwise";
        }
    }

    // Unpacking the same bytes again into the used record gives the same record.
    std::unique_ptr<ProtoBase::ProtoBaseStruct> fresh = record.make();
    ProtoBase::PbReadBuf in2(bytes.get(), len);
    if (fresh->unpack(in2, 0, stack) != 0) return where + "a second unpack failed";
    ProtoBase::PbReadBuf in3(bytes.get(), len);
    // rec still holds the values of its first unpack. If unpack appended to or kept old content,
    // it would differ from the fresh record.
    if (rec->unpack(in3, 0, stack) != 0 || !record.equals(*rec, *fresh)) {
        return where + "unpacking into a used record gives another record";
    }
    return {};
}

// Judges only records whose bytes would re-pack unchanged; for other input it returns an empty
// text without testing anything.
std::string CheckPackStops(const RecordLayout& record, std::span<const uint8_t> data) {
    if (record.readOnly) return {};
    std::string where = std::string(record.name) + " over " + std::to_string(data.size()) + " bytes " +
                        Hex(data) + ": ";
    std::vector<Reader::Item> items;
    Reader reader(data);
    reader.TrackItems(&items);
    if (reader.ReadRecord(record) != 0 || reader.ShortRead() || reader.Inexact()) return {};
    const size_t size = reader.Position();
    size_t at = 0;
    for (const auto& item : items) {
        // The spans must follow each other without gaps from 0 to the record's size, because the
        // search for the first write that does not fit relies on their order.
        if (item.start != at) return where + "the rules' writes leave a gap";
        at = item.end;
    }
    if (at != size) return where + "the rules' writes do not cover the record";

    std::unique_ptr<ProtoBase::ProtoBaseStruct> rec = record.make();
    ProtoBase::PbReadBuf in(data.data(), static_cast<int32_t>(data.size()));
    ProtoBase::PbStack stack;
    if (rec->unpack(in, 0, stack) != 0) return where + "unpack failed";

    // Every room below the size when it is small; else the rooms around a sample of the writes.
    std::vector<size_t> rooms;
    if (size <= 512) {
        for (size_t k = 0; k < size; ++k) rooms.push_back(k);
    } else {
        // The step keeps the sample to 32 writes at most: 100 writes give a step of 4 and 25
        // samples.
        const size_t step = items.size() / 32 + 1;
        for (size_t i = 0; i < items.size(); i += step) {
            // For a sampled write, these rooms end right before it and one byte short of its end;
            // for a text, also right after its length.
            rooms.push_back(items[i].start);
            rooms.push_back(items[i].end - 1);
            if (items[i].text) rooms.push_back(items[i].start + 4);
        }
        rooms.push_back(size - 1);
    }
    for (size_t room : rooms) {
        if (room >= size) continue;
        // The first write that does not fit stops the writer; a text whose length fits moves past it.
        size_t used = 0;
        size_t written = 0;
        for (const auto& item : items) {
            if (item.end <= room) continue;
            written = item.start;
            // Take a number at 0 to 4 and a text at 4 to 11. Room 8 holds the text's length but
            // not its bytes, so the writer stops at 8; room 7 does not hold the length, so it
            // stops at 4.
            used = item.text && item.start + 4 <= room ? item.start + 4 : item.start;
            break;
        }
        // An exact-size array, so that a write past the room is caught by the address sanitizer.
        auto out = std::make_unique<uint8_t[]>(room + 1);
        ProtoBase::PbWriteBuf wb(out.get(), static_cast<int32_t>(room));
        const int32_t code = rec->pack(wb, 0, stack);
        const std::string into = where + "pack into " + std::to_string(room) + " bytes ";
        if (code != ProtoBase::PbError::PB_ERR_WRITE_BUFF_INSUFFIX) return into + "gave " + std::to_string(code);
        if (static_cast<size_t>(wb.getUsedSize()) != used) {
            return into + "stopped at " + std::to_string(wb.getUsedSize()) + ", the rules at " + std::to_string(used);
        }
        // Only the complete writes before the stop are compared; a text's length may be counted in
        // `used` but is not looked at here.
        if (written > 0 && std::memcmp(out.get(), data.data(), written) != 0) return into + "wrote other bytes";
    }
    return {};
}

// --- RecordSynth

uint64_t RecordSynth::RandomBits() {
    return m_rng();
}

// A percent of 0 is never true and 100 always is.
bool RecordSynth::Chance(int percent) {
    return static_cast<int>(m_rng() % 100) < percent;
}

// Writes the low bytes of the value, most significant first, and drops what does not fit: 300 in a
// one-byte wire becomes 44. Callers that need the value later pass it through Seen.
void RecordSynth::Number(Wire wire, uint64_t value) {
    int size = WireSize(wire);
    for (int k = size - 1; k >= 0; --k) m_out.push_back(static_cast<uint8_t>(value >> (k * 8)));
}

// May place values the reader refuses, so the bytes can end early or carry a surplus after the
// point of refusal.
std::vector<uint8_t> RecordSynth::Build(const RecordLayout& record) {
    m_validOnly = false;
    m_out.clear();
    Record(record);
    // The move leaves m_out in an unspecified state; the clear at the start of the next build
    // makes it usable again.
    return std::move(m_out);
}

// Keeps counts, presence bytes, selectors and string lengths to acceptable choices; plain numbers
// stay random.
std::vector<uint8_t> RecordSynth::BuildValid(const RecordLayout& record) {
    m_validOnly = true;
    m_out.clear();
    Record(record);
    return std::move(m_out);
}

// The value a reader sees after `value` was written in `wire`'s width: truncated, sign-extended.
static uint64_t Seen(Wire wire, uint64_t value) {
    int size = WireSize(wire);
    // Full-width values need no change, and the mask below would shift by 64 for them.
    if (size == 8) return value;
    uint64_t bits = value & ((uint64_t(1) << (size * 8)) - 1);
    // A signed byte written as 200 comes back as -56; an unsigned one stays 200.
    if (WireSigned(wire) && (bits >> (size * 8 - 1)) != 0) bits |= ~uint64_t(0) << (size * 8);
    return bits;
}

void RecordSynth::Record(const RecordLayout& r) {
    // Which fields are presence bytes and selectors, so that their values can be chosen well.
    std::vector<int8_t> role(static_cast<size_t>(r.fieldCount), 0);  // 1 presence, 2 selector
    // Values as the reader will see them, kept for the later fields that depend on them. Nested
    // records have their own.
    std::vector<uint64_t> seen(static_cast<size_t>(r.fieldCount), 0);
    std::vector<const UnionLayout*> unions(static_cast<size_t>(r.fieldCount), nullptr);
    // A separate first pass is needed because a presence byte or selector is written before the
    // field that refers to it.
    for (int32_t i = 0; i < r.fieldCount; ++i) {
        const FieldLayout& f = r.fields[i];
        if (f.presence >= 0) role[static_cast<size_t>(f.presence)] = 1;
        if (f.kind == Kind::Union) {
            role[static_cast<size_t>(f.selector)] = 2;
            unions[static_cast<size_t>(f.selector)] = f.unionLayout;
        }
    }
    int32_t stopAt = r.fieldCount;
    for (int32_t i = 0; i < stopAt; ++i) {
        const FieldLayout& f = r.fields[i];
        // The budget is a soft limit: past it new bounded counts shrink to 0 or 1, but elements
        // already counted are still written.
        const bool tight = m_out.size() > m_budget;
        if (f.presence >= 0) {
            // Absent fields add no bytes. For a presence value above 1 the reader stops at this
            // field, so nothing is written for it either.
            if (seen[static_cast<size_t>(f.presence)] == 1) Element(f.kind, f.wire, f.strMax, f.record);
        } else if (f.kind == Kind::Union) {
            int64_t select = static_cast<int64_t>(seen[static_cast<size_t>(f.selector)]);
            for (int32_t m = 0; m < f.unionLayout->memberCount; ++m) {
                const UnionMemberLayout& u = f.unionLayout->members[m];
                if (u.select == select) {
                    Element(u.kind, u.wire, u.strMax, u.record);
                    break;
                }
            }
        } else if (f.count >= 0) {
            // Uses the value after truncation, so the number of elements matches what the reader
            // will expect.
            uint64_t n = seen[static_cast<size_t>(f.count)];
            for (uint64_t k = 0; k < n; ++k) Element(f.kind, f.wire, f.strMax, f.record);
        } else if (f.fixed > 0) {
            for (int32_t k = 0; k < f.fixed; ++k) Element(f.kind, f.wire, f.strMax, f.record);
        } else if (f.kind == Kind::Number && f.bounded) {
            const int64_t max = f.boundMax;
            int64_t pick;
            int roll = static_cast<int>(m_rng() % 100);
            if (tight) {
                // Takes precedence over the bad choices below, so a count written past the budget
                // is in range.
                pick = std::min<int64_t>(m_validOnly || roll < 50 ? 0 : 1, max);
            } else if (m_validOnly || roll < 70) {
                // Favours the edges of the range. The min below matters when max is 0, where the
                // choice 1 would be out of range.
                int64_t choices[] = {0, 1, max / 2, max,
                                     static_cast<int64_t>(m_rng() % static_cast<uint64_t>(max + 1))};
                pick = std::min(choices[m_rng() % 5], max);
            } else if (roll < 85) {
                // Outside valid-only mode, 15 percent of the rolls go one above the bound, 10
                // percent to -1 and 5 percent to random bits.
                pick = max + 1;
            } else if (roll < 95) {
                pick = -1;  // all bits set in an unsigned count
            } else {
                pick = static_cast<int64_t>(RandomBits());
            }
            Number(f.wire, static_cast<uint64_t>(pick));
            // A bad pick can turn good by truncation: with max 255 in an unsigned byte, 256 is
            // written as 0, passes, and gives an empty array.
            uint64_t bits = Seen(f.wire, static_cast<uint64_t>(pick));
            // Must give the same verdict as CheckCount, or the bytes written would part from what
            // the reader consumes.
            bool passes = WireSigned(f.wire)
                              ? static_cast<int64_t>(bits) >= 0 && static_cast<int64_t>(bits) <= max
                              : bits <= static_cast<uint64_t>(max);
            if (!passes) {
                // The reader stops at the count's check; nothing after it matters.
                if (f.checkBefore < 0) return;
                // The reader still consumes the fields ahead of the deferred check, so they are
                // still written. When several counts fail, the earliest stop holds.
                stopAt = std::min<int32_t>(stopAt, f.checkBefore);
            }
            seen[static_cast<size_t>(i)] = bits;
        } else if (f.kind == Kind::Number && role[static_cast<size_t>(i)] == 1) {
            // Nine in ten are valid, mostly 1; the rest are evenly split between 2, just past the
            // valid range, and 3 to 255.
            uint64_t have = (m_validOnly || Chance(90)) ? (Chance(60) ? 1 : 0) : Chance(50) ? 2 : 3 + m_rng() % 253;
            Number(f.wire, have);
            seen[static_cast<size_t>(i)] = Seen(f.wire, have);
        } else if (f.kind == Kind::Number && role[static_cast<size_t>(i)] == 2) {
            const UnionLayout* u = unions[static_cast<size_t>(i)];
            // The stray choice, 0 to 299, can still hit a member or wrap in a narrow field; Seen
            // settles which one the reader finds. A union needs at least one member here, because
            // of the modulo.
            uint64_t select = (m_validOnly || Chance(85))
                                  ? static_cast<uint64_t>(u->members[m_rng() % static_cast<uint64_t>(u->memberCount)].select)
                                  : RandomBits() % 300;
            Number(f.wire, select);
            seen[static_cast<size_t>(i)] = Seen(f.wire, select);
        } else {
            Element(f.kind, f.wire, f.strMax, f.record);
        }
    }
}

void RecordSynth::Element(Kind kind, Wire wire, int32_t strMax, const RecordLayout* sub) {
    switch (kind) {
    case Kind::Number:
        Number(wire, RandomBits());
        return;
    case Kind::String: {
        int64_t n;
        int roll = static_cast<int>(m_rng() % 100);
        if (m_validOnly || roll < 80) {
            // Two of the four choices are the empty text, which keeps output short; the others are
            // the longest text and a random length. strMax must be at least 1 for the modulo.
            int64_t choices[] = {1, 1, strMax, 1 + static_cast<int64_t>(m_rng() % static_cast<uint64_t>(strMax))};
            n = choices[m_rng() % 4];
        } else if (roll < 90) {
            n = strMax + 1;
        } else if (roll < 95) {
            n = 0;
        } else {
            n = -static_cast<int64_t>(m_rng() % 1000);
        }
        Number(Wire::I32, static_cast<uint64_t>(n));
        // After a refused length no text follows, since the reader stops right there.
        if (n >= 1 && n <= strMax) {
            // A length of 3 gives two non-zero bytes and one 0. With no 0 before the terminator,
            // Reader does not mark the string inexact and the re-pack check can run.
            for (int64_t k = 0; k + 1 < n; ++k) m_out.push_back(static_cast<uint8_t>(1 + m_rng() % 255));
            m_out.push_back(0);
        }
        return;
    }
    case Kind::Record:
        // Appends to the same m_out, so the nested record lands in place and counts towards the
        // budget.
        Record(*sub);
        return;
    // Record writes the chosen member itself, as it knows the selector.
    case Kind::Union:
        return;
    }
}

}  // namespace net::layout
