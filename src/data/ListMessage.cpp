/*
 * Turns a list of texts or date-times into an MS-NRBF message and back. Both directions build the
 * bytes before the item count with Opening, so reading compares that stretch as a whole instead of
 * parsing it. The counts, the array record, its slots and the end mark follow. Reading moves
 * through a Reader, whose failed checks throw Malformed; Read turns that into an empty list, so a
 * half-read list never gets out.
 */
#include "data/ListMessage.h"

#include <algorithm>
#include <bit>
#include <map>

namespace brisken::ListMessage {
namespace {

// These numbers are part of the saved format, one byte each, and must not change.
enum Record : uint8_t {
    HEADER = 0,
    SYSTEM_CLASS = 4,
    OBJECT_STRING = 6,
    MEMBER_REFERENCE = 9,
    OBJECT_NULL = 10,
    MESSAGE_END = 11,
    NULLS_BYTE_COUNT = 13,
    NULLS_INT_COUNT = 14,
    PRIMITIVE_ARRAY = 15,
    STRING_ARRAY = 17,
};
// The type bytes of all members come first. After them a primitive or primitive array adds its
// element type and a system class its name; a string array adds nothing.
enum MemberType : uint8_t {
    MEMBER_PRIMITIVE = 0,
    MEMBER_SYSTEM_CLASS = 3,
    MEMBER_STRING_ARRAY = 6,
    MEMBER_PRIMITIVE_ARRAY = 7,
};
enum PrimitiveType : uint8_t { PRIMITIVE_INT32 = 8, PRIMITIVE_DATE_TIME = 13 };

// The list is object 1 and its items array object 2, which leaves the ids from 3 up for texts.
constexpr int LIST_ID = 1;
constexpr int ITEMS_ID = 2;
// A date-time takes 64 bits: its kind in the top two and its ticks in the lower 62.
constexpr int KIND_SHIFT = 62;
// A list longer than this is taken as damaged: a run of nulls asks for any number of texts in five bytes.
constexpr int MAX_ITEMS = 1 << 20;

template <class T>
constexpr bool IS_TEXT = std::is_same_v<T, std::string>;

class Writer {
public:
    std::string bytes;

    void Byte(uint8_t value) { bytes.push_back(static_cast<char>(value)); }
    void Int32(int32_t value) { LittleEndian(static_cast<uint32_t>(value), 4); }
    void Int64(uint64_t value) { LittleEndian(value, 8); }
    // The length goes first, seven bits to a byte, lowest bits first, with the top bit set on each
    // byte but the last. For 300 bytes, 300 | 0x80 cut to a byte is 0xAC, then 300 >> 7 = 2 gives
    // 0x02.
    void Text(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Byte(length | 0x80);
        Byte(length);
        bytes += text;
    }

private:
    void LittleEndian(uint64_t value, int size) {
        for (int i = 0; i < size; ++i) Byte(value >> 8 * i);
    }
};

struct Malformed {};

void Require(bool condition) {
    if (!condition) throw Malformed();
}

// Consumes the message from the front. It holds a view, so the caller's bytes must outlive the
// reader and the views taken from it.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    // The check comes before the cut, so a length field larger than the remaining data throws
    // instead of reading past the end.
    std::string_view Take(uint64_t size) {
        Require(size <= rest.size());
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }
    // Nothing is consumed on a mismatch, so another opening can be tried at the same spot.
    bool Skip(std::string_view expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(expected.size());
        return true;
    }
    uint8_t Byte() { return Take(1)[0]; }
    int32_t Int32() { return static_cast<int32_t>(LittleEndian(4)); }
    uint64_t Int64() { return LittleEndian(8); }
    // Undoes Writer::Text: 0xAC 0x02 gives 44 + (2 << 7) = 300. A length may take five bytes at
    // most; if the fifth still has its top bit set, the message is malformed.
    std::string_view Text() {
        uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const uint8_t part = Byte();
            length |= uint64_t{part & 0x7Fu} << shift;
            if (part < 0x80) return Take(length);
        }
        throw Malformed();
    }

private:
    uint64_t LittleEndian(int size) {
        uint64_t value = 0;
        // The byte is widened before the shift, because shifting an int by 32 or more is
        // undefined.
        for (int i = 0; i < size; ++i) value |= uint64_t{Byte()} << 8 * i;
        return value;
    }

    std::string_view rest;
};

// How the class record declares the items array of a list of date-times. The game writes a primitive array; other
// serialisers name a class "System.DateTime[]" instead, with the same array record after it.
enum class ItemsDeclared { AS_PRIMITIVE_ARRAY, AS_CLASS };

// Everything before the item count. It is the same for every list of T.
template <class T>
std::string Opening(ItemsDeclared items = ItemsDeclared::AS_PRIMITIVE_ARRAY) {
    Writer out;
    out.Byte(HEADER);
    for (int field : {LIST_ID, -1, 1, 0}) out.Int32(field);  // root, header id, major and minor version

    out.Byte(SYSTEM_CLASS);
    out.Int32(LIST_ID);
    out.Text(std::string("System.Collections.Generic.List`1[[") + (IS_TEXT<T> ? "System.String" : "System.DateTime") +
             ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]");
    out.Int32(3);
    for (const char* member : {"_items", "_size", "_version"}) out.Text(member);
    const bool itemsAsClass = !IS_TEXT<T> && items == ItemsDeclared::AS_CLASS;
    const MemberType itemsType = IS_TEXT<T>     ? MEMBER_STRING_ARRAY
                                 : itemsAsClass ? MEMBER_SYSTEM_CLASS
                                                : MEMBER_PRIMITIVE_ARRAY;
    for (uint8_t type : {itemsType, MEMBER_PRIMITIVE, MEMBER_PRIMITIVE}) out.Byte(type);
    if (itemsAsClass)
        out.Text("System.DateTime[]");
    else if (!IS_TEXT<T>)
        out.Byte(PRIMITIVE_DATE_TIME);
    out.Byte(PRIMITIVE_INT32);
    out.Byte(PRIMITIVE_INT32);

    // The array is not nested in the class record. The member refers to id 2, and the array record
    // with that id follows the two numbers.
    out.Byte(MEMBER_REFERENCE);
    out.Int32(ITEMS_ID);
    return out.bytes;
}

// Stores each distinct text once: "a", "b", "a" becomes text 3, text 4 and a reference to 3. The
// free slots up to the capacity shrink to one null record, whose form depends on their count.
void WriteSlots(Writer& out, const std::vector<std::string>& list, int capacity) {
    std::map<std::string_view, int> ids;
    for (const std::string& text : list) {
        // The size is read before the entry goes in, so the first text gets id 3. For a repeat,
        // emplace returns the earlier entry with its id.
        const auto [entry, isNew] = ids.emplace(text, ITEMS_ID + 1 + ids.size());
        out.Byte(isNew ? OBJECT_STRING : MEMBER_REFERENCE);
        out.Int32(entry->second);
        if (isNew) out.Text(text);
    }
    const int emptySlots = capacity - static_cast<int>(list.size());
    if (emptySlots > 255) {
        out.Byte(NULLS_INT_COUNT);
        out.Int32(emptySlots);
    } else if (emptySlots > 1) {
        out.Byte(NULLS_BYTE_COUNT);
        out.Byte(emptySlots);
    } else if (emptySlots == 1) {
        out.Byte(OBJECT_NULL);
    }
}

// Free slots are written out as zeros of eight bytes, so five items with a capacity of 8 take 64
// bytes after the type byte.
void WriteSlots(Writer& out, const std::vector<DateTime>& list, int capacity) {
    out.Byte(PRIMITIVE_DATE_TIME);
    for (DateTime time : list) out.Int64(time.Ticks() | static_cast<uint64_t>(time.GetKind()) << KIND_SHIFT);
    for (int slot = static_cast<int>(list.size()); slot < capacity; ++slot) out.Int64(0);
}

// Walks the whole capacity, though only the first `size` slots reach the list, so that the reader
// ends up exactly at the end mark.
void ReadSlots(Reader& in, int size, int capacity, std::vector<std::string>& list) {
    std::map<int, std::string_view> byId;
    for (int slot = 0; slot < capacity;) {
        const uint8_t record = in.Byte();
        if (record == OBJECT_STRING || record == MEMBER_REFERENCE) {
            const int id = in.Int32();
            // Ids 1 and 2 are taken, and no id may be given twice. A reference must point to a
            // text that came earlier.
            if (record == OBJECT_STRING) Require(id > ITEMS_ID && byId.emplace(id, in.Text()).second);
            Require(byId.contains(id));
            if (slot++ < size) list.emplace_back(byId[id]);
        } else {
            Require(record == OBJECT_NULL || record == NULLS_BYTE_COUNT || record == NULLS_INT_COUNT);
            const int run = record == OBJECT_NULL ? 1 : record == NULLS_BYTE_COUNT ? in.Byte() : in.Int32();
            // Comparing with the slots that are left avoids an overflowing sum, and refusing runs
            // below 1 makes slot move forward with every record.
            Require(run > 0 && run <= capacity - slot);
            // The game has no null text. A list that another writer gave one keeps its place as "", so that lists
            // kept side by side stay paired.
            if (slot < size) list.resize(std::min(slot + run, size));
            slot += run;
        }
    }
}

void ReadSlots(Reader& in, int size, int capacity, std::vector<DateTime>& list) {
    Require(in.Byte() == PRIMITIVE_DATE_TIME);
    for (int slot = 0; slot < size; ++slot) {
        const uint64_t bits = in.Int64();
        const auto ticks = static_cast<int64_t>(bits & ((uint64_t{1} << KIND_SHIFT) - 1));
        Require(ticks <= DateTime::MAX_TICKS);
        // Two bits can hold a kind above Local; it is read as Local.
        list.emplace_back(ticks, std::min(static_cast<DateTime::Kind>(bits >> KIND_SHIFT), DateTime::Kind::Local));
    }
    // The product is made in 64 bits, so a huge capacity fails in Take instead of overflowing.
    in.Take(uint64_t{8} * (capacity - size));
}

}  // namespace

template <class T>
std::string Write(const std::vector<T>& list) {
    const int size = static_cast<int>(list.size());
    // The capacities that a .NET list grows through: none when empty, then 4, 8, 16. Three items
    // give 4 and five give 8.
    const int capacity = list.empty() ? 0 : std::max(4, static_cast<int>(std::bit_ceil(list.size())));
    Writer out{Opening<T>()};
    out.Int32(size);
    out.Int32(size);  // the modification counter, which readers ignore
    out.Byte(IS_TEXT<T> ? STRING_ARRAY : PRIMITIVE_ARRAY);
    out.Int32(ITEMS_ID);
    out.Int32(capacity);
    WriteSlots(out, list, capacity);
    out.Byte(MESSAGE_END);
    return out.bytes;
}

// A damaged message and a stored empty list give the same result. Bytes after the end mark are not
// looked at, which lets the zero padding of PrefsUtility through.
template <class T>
std::vector<T> Read(std::string_view bytes) {
    try {
        Reader in(bytes);
        Require(in.Skip(Opening<T>()) || (!IS_TEXT<T> && in.Skip(Opening<T>(ItemsDeclared::AS_CLASS))));
        const int size = in.Int32();
        in.Int32();
        Require(in.Byte() == (IS_TEXT<T> ? STRING_ARRAY : PRIMITIVE_ARRAY) && in.Int32() == ITEMS_ID);
        const int capacity = in.Int32();
        Require(size >= 0 && size <= capacity && size <= MAX_ITEMS);
        std::vector<T> list;
        ReadSlots(in, size, capacity, list);
        Require(in.Byte() == MESSAGE_END);
        return list;
    } catch (const Malformed&) {
        return {};
    }
}

// The templates are defined here and not in the header, so each list type must be instantiated by
// name. A further type also needs its own slot functions, and IS_TEXT would have to tell it from a
// date-time.
template std::string Write(const std::vector<std::string>&);
template std::string Write(const std::vector<DateTime>&);
template std::vector<std::string> Read(std::string_view);
template std::vector<DateTime> Read(std::string_view);

}  // namespace brisken::ListMessage
