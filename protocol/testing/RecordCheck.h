#pragma once

// Checks of the generated record code against the record rules, driven by the records' layouts
// (RecordLayout.h). The expected outcome of unpacking is worked out here from the layout alone, by a
// reader written apart from the generator, so the two check each other. Used by the record tests and the
// fuzz target; the client never calls it.

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "protocol/testing/RecordLayout.h"

namespace net::layout {

// What unpacking some bytes into a freshly constructed record must give.
struct Expected {
    int32_t code = 0;       // 0 or the first failure
    int32_t consumed = 0;   // bytes read, when code is 0
    bool shortRead = false;  // a number lay past the end and read as 0
    bool inexactString = false;  // a string's text ended in a 0 byte, or its terminator was not 0
};

Expected ExpectUnpack(const RecordLayout& record, std::span<const uint8_t> data);

// Unpacks `data` into a fresh record and checks the result against ExpectUnpack. When the unpack
// succeeded and read no number past the end, also checks that the record packs back to the same bytes,
// that packing into a buffer one byte too small fails with -1, and that a CopyTo gives an equal record
// that packs the same. Returns an empty text when every check holds, else what went wrong.
std::string CheckBytes(const RecordLayout& record, std::span<const uint8_t> data);

// For bytes that unpack with 0 and re-pack to themselves: packs the record into every smaller room (a
// sample of them for large records) and checks that it fails with -1, stops where the first write that
// does not fit begins (a text whose length fits leaves the position after its length), and that what
// it wrote before is the record's bytes. Returns an empty text when every check holds.
std::string CheckPackStops(const RecordLayout& record, std::span<const uint8_t> data);

// Builds byte streams for a record from its layout: counts at 0, at and past their bounds and negative,
// presence bytes 0, 1 and 2, listed and unlisted union selectors, strings empty, at their maximum and
// past it. Most choices are valid so that the streams reach deep into nested records. `budget` caps the
// size of one stream: past it, counts stay small.
class RecordSynth {
public:
    explicit RecordSynth(uint64_t seed, size_t budget = 256 * 1024) : m_rng(seed), m_budget(budget) {}

    std::vector<uint8_t> Build(const RecordLayout& record);
    // Like Build, but every choice is valid: the stream unpacks with 0.
    std::vector<uint8_t> BuildValid(const RecordLayout& record);

private:
    void Record(const RecordLayout& record);
    void Element(Kind kind, Wire wire, int32_t strMax, const RecordLayout* sub);
    void Number(Wire wire, uint64_t value);
    uint64_t RandomBits();
    bool Chance(int percent);

    std::mt19937_64 m_rng;
    size_t m_budget;
    bool m_validOnly = false;
    std::vector<uint8_t> m_out;
};

}  // namespace net::layout
