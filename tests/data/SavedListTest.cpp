/*
 * Checks how lists of texts and times are saved in Prefs as Base64 of a binary message. The writer
 * is compared with bytes worked out by hand, and the reader is fed lists written by the runtime,
 * broken ones and randomly changed ones. PrefsUtility pads the message with zeros, Serializable
 * stores it bare, and ListMessage works on the raw bytes beneath both. A message that cannot be
 * read gives an empty list and no error. The last test covers PrefsCustom, which saves arrays as
 * plain joined text.
 */
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "data/Base64.h"
#include "data/PrefsCustom.h"
#include "data/PrefsUtility.h"
#include "data/Serializable.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace brisken {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;
using Times = std::vector<DateTime>;
using SavedListTest = EngineTest;

// The bytes below were worked out by hand from the record format.
const std::string HEADER = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"s;
const std::string NAME_END = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
// Each name follows its own length: 6 for _items, 5 for _size and 8 for _version. The s suffix is
// needed because a plain literal would end at its first zero byte.
const std::string MEMBERS = "\x03\0\0\0\x06_items\x05_size\x08_version"s;
const std::string TEXTS_OPENING = HEADER + "\x04\x01\0\0\0\x7FSystem.Collections.Generic.List`1[[System.String"s +
                                  NAME_END + MEMBERS + "\x06\0\0\x08\x08\x09\x02\0\0\0"s;
// The type name is two characters longer than the one for texts, 129 against 127. Lengths are
// stored in groups of seven bits, so 127 fits in the one byte 7F while 129 takes two, 81 01, for 1
// + 1 * 128.
const std::string TIMES_OPENING = HEADER + "\x04\x01\0\0\0\x81\x01System.Collections.Generic.List`1[[System.DateTime"s +
                                  NAME_END + MEMBERS + "\x07\0\0\x0D\x08\x08\x09\x02\0\0\0"s;

// Fills the message up with zero bytes to the size that PrefsUtility saves.
std::string Padded(std::string message, size_t size = 256) {
    message.resize(size, '\0');
    return message;
}

// Returns the bytes that SaveList stored, padding included. The list stays saved under "LIST", so
// a test can load it again afterwards.
template <class T>
std::string SavedBytes(const std::vector<T>& list) {
    PrefsUtility::SaveList("LIST", list);
    return Base64::Decode(Prefs::GetString("LIST")).value();
}

TEST_F(SavedListTest, TextsAreSavedAsTheHandWorkedBytes) {
    EXPECT_EQ(SavedBytes(Texts{}), Padded(TEXTS_OPENING + "\0\0\0\0\0\0\0\0\x11\x02\0\0\0\0\0\0\0\x0B"s));
    // One item already makes an array of four slots. The three empty ones are written as a single
    // run, 0D 03.
    EXPECT_EQ(SavedBytes(Texts{"xy"}),
              Padded(TEXTS_OPENING + "\x01\0\0\0\x01\0\0\0\x11\x02\0\0\0\x04\0\0\0\x06\x03\0\0\0\x02xy\x0D\x03\x0B"s));
    // The second "x" is not written again but refers back to object 3, the first one. The single
    // empty slot left has its own short form, 0A.
    EXPECT_EQ(SavedBytes(Texts{"x", "あ", "x"}), Padded(TEXTS_OPENING + "\x03\0\0\0\x03\0\0\0\x11\x02\0\0\0\x04\0\0\0"
                                                                        "\x06\x03\0\0\0\x01x"
                                                                        "\x06\x04\0\0\0\x03\xE3\x81\x82"
                                                                        "\x09\x03\0\0\0\x0A\x0B"s));
    EXPECT_THAT(PrefsUtility::LoadList<std::string>("LIST"), ElementsAre("x", "あ", "x"));
}

TEST_F(SavedListTest, TimesAreSavedAsTheHandWorkedBytesAndKeepTheirKind) {
    // The kind is kept in the top two bits of the ticks. The last byte of the first time therefore
    // becomes 01 + 40 = 41 for Utc, and that of the second becomes 80 for Local.
    const Times times{DateTime(0x0102030405060708, DateTime::Kind::Utc), DateTime(5, DateTime::Kind::Local)};
    EXPECT_EQ(SavedBytes(times), Padded(TIMES_OPENING +
                                        "\x02\0\0\0\x02\0\0\0\x0F\x02\0\0\0\x04\0\0\0\x0D"
                                        "\x08\x07\x06\x05\x04\x03\x02\x41"
                                        "\x05\0\0\0\0\0\0\x80"s +
                                        std::string(16, '\0') + "\x0B"));
    const Times loaded = PrefsUtility::LoadList<DateTime>("LIST");
    ASSERT_EQ(loaded, times);
    EXPECT_EQ(loaded[0].GetKind(), DateTime::Kind::Utc);
    EXPECT_EQ(loaded[1].GetKind(), DateTime::Kind::Local);
}

TEST_F(SavedListTest, ThePaddingDoublesOnlyWhenTheMessageOutgrowsIt) {
    // The opening takes 186 bytes, size, version and array header 17, a text of 44 characters 50
    // and the end 3, which makes exactly 256. One more character gives 257, and the padding goes
    // to 512.
    EXPECT_EQ(SavedBytes(Texts{std::string(44, 'x')}).size(), 256u);
    EXPECT_EQ(SavedBytes(Texts{std::string(45, 'x')}).size(), 512u);

    Serializable::SaveData("BARE", Texts{std::string(45, 'x')});
    EXPECT_EQ(Base64::Decode(Prefs::GetString("BARE"))->size(), 257u);
    EXPECT_THAT(Serializable::Loaddata<std::string>("BARE"), ElementsAre(std::string(45, 'x')));
}

TEST_F(SavedListTest, LongListsAndLongTextsComeBack) {
    // A length of 20000 needs three groups of seven bits. With 513 items the array grows to 1024
    // slots, and the 511 empty ones are more than a one-byte count can hold.
    Texts texts{std::string(20000, 'x'), ""};
    while (texts.size() < 513) texts.push_back(std::to_string(texts.size()));
    EXPECT_EQ(PrefsUtility::Deserialize<std::string>(PrefsUtility::Serialize(texts)), texts);
}

TEST_F(SavedListTest, AnythingButAListOfTheWantedTypeIsEmpty) {
    EXPECT_THAT(PrefsUtility::LoadList<std::string>("MISSING"), IsEmpty());
    // Loading a missing list must not create its key.
    EXPECT_FALSE(Prefs::HasKey("MISSING"));
    EXPECT_THAT(PrefsUtility::Deserialize<DateTime>(PrefsUtility::Serialize(Texts{"x"})), IsEmpty());
    // The last text is valid Base64 but holds just three zero bytes; the others fail in the
    // decoding itself.
    for (const char* text : {"=", "====", "A===", "not base64!", "AAAA"})
        EXPECT_THAT(PrefsUtility::Deserialize<std::string>(text), IsEmpty()) << text;

    const std::string broken[] = {
        "\x01\0\0\0\0\0\0\0\x11\x02\0\0\0\x01\0\0\0\x09\x07\0\0\0\x0B"s,                       // refers to nothing
        "\x02\0\0\0\0\0\0\0\x11\x02\0\0\0\x01\0\0\0\x06\x03\0\0\0\x01x\x0B"s,                  // more items than slots
        "\x01\0\0\0\0\0\0\0\x11\x02\0\0\0\x02\0\0\0\x06\x03\0\0\0\x01x\x0D\x09\x0B"s,          // nulls past the end
        "\xFF\xFF\xFF\x7F\0\0\0\0\x11\x02\0\0\0\xFF\xFF\xFF\x7F\x0E\xFF\xFF\xFF\x7F\x0B"s,     // two billion nulls
        "\x01\0\0\0\0\0\0\0\x11\x02\0\0\0\x01\0\0\0\x06\x03\0\0\0\xFF\xFF\xFF\xFF\x7Fx\x0B"s,  // an endless text
    };
    // Every tail follows a valid opening, so the reader gets as far as the items before it meets
    // the fault. The endless text claims a length of five full groups, 35 bits, which is more than
    // a 32-bit number holds.
    for (const std::string& rest : broken) EXPECT_THAT(ListMessage::Read<std::string>(TEXTS_OPENING + rest), IsEmpty());
}

// A list that the runtime's own serialiser wrote, in tests/data/lists, and what the runtime says it holds.
struct RuntimeList {
    std::string name, text, type;
    // The number of slots in the runtime's array, which can be larger than the number of items and
    // shows in the saved bytes.
    int capacity = 0;
    std::vector<std::optional<std::string>> items;  // "text ..." as the text, "null" as nothing, else as it stands
};

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// tools/list-fixtures/make remakes them. The build folders of the presets lie in the checkout.
std::vector<RuntimeList> RuntimeLists() {
    // Dropping the program's name and then two folders leads from the running test to the
    // checkout, so the test program must lie exactly two folders deep. Reading /proc/self/exe
    // needs Linux.
    const auto checkout = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
    std::vector<RuntimeList> lists;
    for (const auto& entry : std::filesystem::directory_iterator(checkout / "tests/data/lists")) {
        if (entry.path().extension() != ".txt") continue;
        RuntimeList list{.name = entry.path().stem()};
        std::istringstream text(Contents(entry.path()));
        // Reading by >> leaves out a line break at the end of the file, which is not part of the
        // Base64 text.
        text >> list.text;
        std::istringstream expected(Contents(std::filesystem::path(entry.path()).replace_extension(".expected")));
        size_t count = 0;
        expected >> list.type >> count >> list.capacity;
        // Skips the line break after the capacity; otherwise the first getline would return an
        // empty item.
        expected.ignore(1);
        for (std::string line; std::getline(expected, line);) {
            if (line == "null")
                list.items.emplace_back();
            else
                list.items.emplace_back(line.starts_with("text ") ? line.substr(5) : line);
        }
        EXPECT_EQ(list.items.size(), count) << list.name;
        lists.push_back(std::move(list));
    }
    // A directory is listed in no particular order, so sorting gives the same sequence on every
    // run.
    std::ranges::sort(lists, {}, &RuntimeList::name);
    return lists;
}

DateTime TimeOf(const std::string& item) {
    std::istringstream in(item);
    std::string kind;
    int64_t ticks = 0;
    in >> kind >> ticks;
    // The position in this array becomes the enum value, so the order has to match DateTime::Kind.
    const std::string kinds[] = {"Unspecified", "Utc", "Local"};
    const auto found = std::ranges::find(kinds, kind);
    EXPECT_NE(found, std::end(kinds)) << item;
    return DateTime(ticks, static_cast<DateTime::Kind>(found - kinds));
}

// Puts ticks and kind side by side so that a comparison of two lists also notices a difference in
// kind alone.
std::vector<std::pair<int64_t, DateTime::Kind>> TicksAndKinds(const Times& times) {
    std::vector<std::pair<int64_t, DateTime::Kind>> parts;
    for (DateTime time : times) parts.emplace_back(time.Ticks(), time.GetKind());
    return parts;
}

// With BRISKEN_LIST_ECHO naming a folder, the game's own text of each list goes there for the runtime to read.
void Echo(const std::string& name, const std::string& text) {
    // The folder has to exist already, since opening the stream creates only the file.
    if (const char* folder = std::getenv("BRISKEN_LIST_ECHO"))
        std::ofstream(std::string(folder) + "/" + name + ".txt") << text;
}

TEST_F(SavedListTest, ListsTheRuntimeWroteReadAsTheRuntimeSays) {
    const std::vector<RuntimeList> lists = RuntimeLists();
    // Without this, an empty folder would let the loop below pass without checking anything.
    ASSERT_GE(lists.size(), 10u);
    for (const RuntimeList& fixture : lists) {
        SCOPED_TRACE(fixture.name);
        Prefs::SetString("LIST", fixture.text);
        if (fixture.type == "System.String") {
            Texts expected;
            for (const auto& item : fixture.items) expected.push_back(item.value_or(""));  // the game has no null text
            EXPECT_EQ(PrefsUtility::LoadList<std::string>("LIST"), expected);
            EXPECT_THAT(PrefsUtility::LoadList<DateTime>("LIST"), IsEmpty());
            // Where the game would have built the same list, it saves the very same text. The runtime numbers its
            // objects with a gap after a repeated one, so such lists differ in the numbers only.
            const size_t gameCapacity = expected.empty() ? 0 : std::max<size_t>(4, std::bit_ceil(expected.size()));
            const bool eachOnce = std::set(expected.begin(), expected.end()).size() == expected.size();
            const bool noNull = std::ranges::all_of(fixture.items, [](const auto& item) { return item.has_value(); });
            // The same text can be expected only if nothing was lost or laid out differently: no
            // repeated item, no null that became an empty text, and the capacity the game would
            // choose, such as 8 for five items.
            if (eachOnce && noNull && fixture.capacity == static_cast<int>(gameCapacity)) {
                EXPECT_EQ(PrefsUtility::Serialize(expected), fixture.text);
            }
            Echo(fixture.name, PrefsUtility::Serialize(expected));
        } else if (fixture.type == "System.DateTime") {
            Times expected;
            for (const auto& item : fixture.items) expected.push_back(TimeOf(item.value()));
            EXPECT_EQ(TicksAndKinds(PrefsUtility::LoadList<DateTime>("LIST")), TicksAndKinds(expected));
            EXPECT_THAT(PrefsUtility::LoadList<std::string>("LIST"), IsEmpty());
            Echo(fixture.name, PrefsUtility::Serialize(expected));
        } else {
            EXPECT_THAT(PrefsUtility::LoadList<std::string>("LIST"), IsEmpty());
            EXPECT_THAT(PrefsUtility::LoadList<DateTime>("LIST"), IsEmpty());
        }
    }
}

// Cuts the message at every length, which must always give an empty list, and then overwrites a
// few random bytes. A changed message may still be readable, so there the result only has to stay
// smaller than the message has bytes.
template <class T>
void TruncateAndMutate(const std::vector<T>& list) {
    const std::string message = ListMessage::Write(list);
    for (size_t size = 0; size < message.size(); ++size)
        ASSERT_THAT(ListMessage::Read<T>(message.substr(0, size)), IsEmpty()) << size;

    // The fixed seed repeats the same changes on every run, so a failing round can be reproduced.
    RandomStream random(1);
    const auto mutated = [&random](std::string bytes, int first) {
        for (int n = random.Range(1, 4); n > 0; --n)
            bytes[random.Range(first, static_cast<int>(bytes.size()))] = static_cast<char>(random.Next());
        return bytes;
    };
    for (int round = 0; round < 5000; ++round) {
        // The type and member names end at byte 176 for texts and 179 for times. Leaving the first
        // 180 bytes alone sends the changes into the types, counts and items behind them; the next
        // line changes the Base64 text anywhere.
        ASSERT_LT(ListMessage::Read<T>(mutated(message, 180)).size(), message.size());
        ASSERT_LT(PrefsUtility::Deserialize<T>(mutated(PrefsUtility::Serialize(list), 0)).size(), message.size());
    }
}

TEST_F(SavedListTest, TruncatedAndMutatedMessagesAreHarmless) {
    TruncateAndMutate(Texts{"first", "second", "first", "", "last"});
    TruncateAndMutate(Times{DateTime(1), Time::Now(), Time::UtcNow()});
}

TEST_F(SavedListTest, PlainArraysAreJoinedAndFallBackWhenDamaged) {
    // An empty array is refused, so reading the key gives the default 7 for each of the 2 places
    // asked for.
    EXPECT_FALSE(PrefsCustom::SetIntArray("EMPTY", {}));
    EXPECT_THAT(PrefsCustom::GetIntArray("EMPTY", 7, 2), ElementsAre(7, 7));

    PrefsCustom::SetBoolArray("FLAGS", {true, false});
    EXPECT_EQ(Prefs::GetString("FLAGS"), "True|False");
    EXPECT_EQ(PrefsCustom::GetBoolArray("FLAGS"), (std::vector{true, false}));
    // "True" is no number, and with no default size given the result is empty.
    EXPECT_THAT(PrefsCustom::GetFloatArray("FLAGS"), IsEmpty());

    PrefsCustom::SetVector3("PLACE", {1, -2.5f, 0.1f});
    // The comparison is exact, so the saved text needs enough digits to bring back the same float
    // for 0.1.
    EXPECT_EQ(PrefsCustom::GetVector3("PLACE"), Vec3(1, -2.5f, 0.1f));
}

}  // namespace
}  // namespace brisken
