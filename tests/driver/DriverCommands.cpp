/*
 * Turns script text into calls on the Driver. Run cuts the text into lines, finds the handler for
 * the first word in COMMANDS and passes it the rest of the line. Handlers take their words from
 * left to right from the same ScriptLine, so the order of the Take calls is the syntax of the
 * command. An error is thrown as DriveError and ends the script there, with the effects of the
 * lines before it left in place.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include <fmt/format.h>

#include "driver/Bot.h"
#include "driver/Driver.h"
#include "driver/MouseBot.h"
#include "driver/ScriptLine.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/storage/PrefStore.h"
#include "platform/Platform.h"

namespace brisken {
namespace {

// Writes straight into the preference store and runs no frame, so a `set` at the head of a script
// is in place before the game starts.
void Set(Driver&, ScriptLine& line) {
    const std::string key = line.TakeWord();
    PrefStore::Get().Set(key, line.TakePrefValue());
}

// WIDTHxHEIGHT in pixels.
std::pair<int, int> TakeSize(ScriptLine& line) {
    const std::string word = line.TakeWord();
    const auto sides = strings::Split(word, 'x');
    // A side that is no number counts as 0 and fails the test below. The number of parts is tested
    // first there, so `750` is refused before index 1 is read.
    const auto side = [&sides](size_t index) { return strings::ParseInt(sides[index]).value_or(0); };
    if (sides.size() != 2 || side(0) < 1 || side(1) < 1) {
        throw DriveError(fmt::format("{} is no size such as 750x1334", word));
    }
    return {side(0), side(1)};
}

// A picture under the data folder, of that size in pixels if one is given.
void UntilPicture(Driver& driver, ScriptLine& line, const std::string& path) {
    // The test for `..` looks at the whole text, so a name such as a..b.png is refused as well.
    if (path.empty() || path.front() == '/' || path.find("..") != path.npos) {
        throw DriveError("a picture's path leads down from the data folder");
    }
    const std::string file = Platform::Options().dataFolder + "/" + path;
    // Size and limit are both optional, and the next word tells them apart: a plain number is the
    // limit. `until picture a.png 5` waits 5 seconds for a picture of whatever size, `until
    // picture a.png 750x1334 5` for one of that size.
    const std::optional<std::pair<int, int>> size =
        line.IsEmpty() || line.IsNextNumber() ? std::nullopt : std::optional(TakeSize(line));
    const float limit = line.IsEmpty() ? Driver::PATIENCE : line.TakeSeconds();
    // The file is loaded afresh at each check, so one that does not exist or cannot be decoded yet
    // just keeps the wait going.
    const auto isThere = [&file, &size] {
        const std::optional<Image> image = Image::Load(file);
        return image && (!size || std::pair(image->width, image->height) == *size);
    };
    driver.WaitUntil(isThere, limit, size ? fmt::format("{} of {}x{}", path, size->first, size->second) : path);
}

void Until(Driver& driver, ScriptLine& line) {
    // The limit is the last word, so this must be called after the other words have been taken.
    const auto takeLimit = [&line] { return line.IsEmpty() ? Driver::PATIENCE : line.TakeSeconds(); };
    const std::string kind = line.TakeWord();
    const std::string subject = line.TakeWord();
    if (kind == "scene") return driver.WaitForScene(subject, takeLimit());
    if (kind == "text") return driver.WaitForText(subject, takeLimit());
    if (kind == "picture") return UntilPicture(driver, line, subject);
    if (kind == "timescale") {
        const std::optional<float> scale = strings::ParseFloat(subject);
        if (!scale) throw DriveError(fmt::format("{} is not a number", subject));
        // The scales are compared exactly, so a value that the game merely passes close to does
        // not end the wait.
        return driver.WaitUntil([&scale] { return Time::Scale() == *scale; }, takeLimit(),
                                fmt::format("the time scale {}", subject));
    }
    if (kind != "pref") throw DriveError("until takes scene, text, pref, picture or timescale");

    // The value comes before the limit, as in `until pref KEY 3 10`. PrefValue is a variant, so
    // the type must match too: a stored float 3 does not equal a wanted int 3. A key that is not
    // stored yet counts as not held, and is tested first because at() would throw.
    const PrefValue wanted = line.TakePrefValue();
    const auto isHeld = [&] {
        const PrefValues& values = PrefStore::Get().Values();
        return values.contains(subject) && values.at(subject) == wanted;
    };
    driver.WaitUntil(isHeld, takeLimit(), fmt::format("that value of {}", subject));
}

// The form of the next word picks the kind of tap: `tap 375 300` is a point, `tap "OK"` a caption
// and `tap ClickPause` a handler's name.
void Tap(Driver& driver, ScriptLine& line) {
    if (line.IsNextNumber()) return driver.TapAt(line.TakePoint());
    if (line.IsNextQuoted()) return driver.TapCaption(line.TakeWord());
    driver.Tap(line.TakeWord());
}

void Drag(Driver& driver, ScriptLine& line) {
    // The points are taken in statements of their own because C++ does not fix the order in which
    // a call's arguments are evaluated; taken inside the call, they could be swapped.
    const Vec2 from = line.TakePoint();
    const Vec2 to = line.TakePoint();
    const int frames = line.TakeInt();
    if (frames < 1) throw DriveError("a drag takes at least one frame");
    driver.Drag(from, to, frames);
}

// The finger stays down after the frame that runs here, until an `up` with the same number. Down,
// move and up each run one frame, so a script's fingers act in successive frames.
void Down(Driver& driver, ScriptLine& line) {
    const int finger = line.TakeInt();
    driver.FingerDown(finger, line.TakePoint());
    driver.Step();
}

void Move(Driver& driver, ScriptLine& line) {
    const int finger = line.TakeInt();
    driver.FingerMove(finger, line.TakePoint());
    driver.Step();
}

void Up(Driver& driver, ScriptLine& line) {
    driver.FingerUp(line.TakeInt());
    driver.Step();
}

// The one shot that the bot is to try every time, by the name that the log gives it: NORMAL, SMASH and so on.
Racket::ShotType TakeShot(ScriptLine& line) {
    const std::string name = line.TakeWord();
    for (auto shot :
         {Racket::ShotType::NORMAL, Racket::ShotType::HIGH_CLEAR, Racket::ShotType::DROP, Racket::ShotType::SMASH}) {
        // Names are compared with those from ShotName, so the script's spelling follows the log's,
        // capitals included.
        if (name == Racket::ShotName(shot)) return shot;
    }
    throw DriveError("bot play takes NORMAL, HIGH_CLEAR, DROP or SMASH");
}

// Each command makes a new bot, so nothing carries over from the one before. The bot is held by a
// shared_ptr because std::function copies what it stores, and the copies must share one state.
void SetBot(Driver& driver, ScriptLine& line) {
    const std::string mode = line.TakeWord();
    if (mode == "off") return driver.SetBot({});
    if (mode == "mouse") return driver.SetBot([bot = std::make_shared<MouseBot>()] { bot->Play(); });
    if (mode != "play" && mode != "serve") throw DriveError("bot takes play, serve, mouse or off");
    // The words go by position. After `serve` the next two are the x and the drift, so a shot can
    // be named there only after both, as in `bot serve 300 5 SMASH`; after `play` the shot follows
    // at once.
    BotOptions options{.returns = mode == "play"};
    if (mode == "serve" && !line.IsEmpty()) {
        // Aimed: from this x of the near side, flicked this far sideways each frame.
        options.serveXs = {line.TakeFloat()};
        options.serveDrift = line.IsEmpty() ? 0 : line.TakeFloat();
    }
    if (!line.IsEmpty()) options.shot = TakeShot(line);
    driver.SetBot([bot = std::make_shared<Bot>(options)] { bot->Play(); });
}

// A letter, a digit or a key's name, held for a number of frames.
void PressKey(Driver& driver, ScriptLine& line) {
    constexpr std::pair<std::string_view, Key> NAMES[] = {
        {"Back", Key::Back},   {"Space", Key::Space},     {"Enter", Key::Enter}, {"Backspace", Key::Backspace},
        {"Left", Key::Left},   {"Right", Key::Right},     {"Up", Key::Up},       {"Down", Key::Down},
        {"Shift", Key::Shift}, {"Control", Key::Control},
    };
    const std::string name = line.TakeWord();
    const auto named = std::ranges::find(NAMES, name, &std::pair<std::string_view, Key>::first);
    // The cast matters: std::isalnum and std::toupper are undefined for a negative char, which a
    // byte of a non-ASCII letter can be.
    const bool isCharacter = name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]));
    if (named == std::end(NAMES) && !isCharacter) throw DriveError(fmt::format("there is no key {}", name));
    // Letters are turned into capitals, so `key a` and `key A` press the same key. The names in
    // the table are matched as spelt, so `space` is refused.
    const Key key = named != std::end(NAMES) ? named->second : Key{std::toupper(static_cast<unsigned char>(name[0]))};
    const int frames = line.IsEmpty() ? 1 : line.TakeInt();
    if (frames < 1) throw DriveError("a key is held for at least one frame");
    driver.PressKey(key, frames);
}

// The list is printed after the play has returned, so a fault thrown during it leaves no list.
void PlayAtRandom(Driver& driver, ScriptLine& line) {
    driver.GetMonkey().Play(line.TakeSeconds());
    fmt::print("the monkey has seen: {}\n", fmt::join(driver.GetMonkey().Visited(), " "));
}

void Dump(Driver& driver, ScriptLine&) {
    fmt::print("{}\n", driver.Dump());
    std::fflush(stdout);  // whoever writes the script into a pipe may be waiting for this answer
}

void Backend(Driver& driver, ScriptLine& line) {
    if (line.TakeWord() != "status") throw DriveError("backend takes status");
    driver.SetBackendStatus(line);
}

// A plain function pointer keeps the table constexpr. Lambdas fit in as long as they capture
// nothing.
struct Command {
    std::string_view name;
    void (*run)(Driver&, ScriptLine&);
};

// A name listed twice would reach its first entry, since the search runs from the top. `seed`
// converts an int to uint64_t, so -1 becomes the largest seed.
constexpr Command COMMANDS[] = {
    {"set", Set},
    {"wait", [](Driver& driver, ScriptLine& line) { driver.Wait(line.TakeSeconds()); }},
    {"until", Until},
    {"tap", Tap},
    {"drag", Drag},
    {"down", Down},
    {"move", Move},
    {"up", Up},
    {"back", [](Driver& driver, ScriptLine&) { driver.Back(); }},
    {"pause", [](Driver& driver, ScriptLine&) { driver.PauseApplication(); }},
    {"key", PressKey},
    {"dismiss", [](Driver& driver, ScriptLine&) { driver.DismissPopups(); }},
    {"type", [](Driver& driver, ScriptLine& line) { driver.Type(line.TakeWord()); }},
    {"bot", SetBot},
    {"monkey", PlayAtRandom},
    {"home", [](Driver& driver, ScriptLine&) { driver.GoHome(); }},
    {"shot", [](Driver& driver, ScriptLine& line) { driver.Shot(line.TakeWord()); }},
    {"dump", Dump},
    {"seed", [](Driver&, ScriptLine& line) { Random::Restart(static_cast<uint64_t>(line.TakeInt())); }},
    {"trace", [](Driver& driver, ScriptLine& line) { driver.StartTrace(line.TakeWord()); }},
    {"backend", Backend},
};

}  // namespace

void Driver::Run(std::string_view script) {
    for (const std::string& text : strings::Split(script, '\n')) {
        ScriptLine line(text);
        if (line.IsEmpty()) continue;
        const std::string name = line.TakeWord();
        const auto command = std::ranges::find(COMMANDS, name, &Command::name);
        if (command == std::end(COMMANDS)) throw DriveError(fmt::format("there is no command {}", name));
        command->run(*this, line);
        // Leftover words are looked for after the command has run, so its effects stand even if
        // the line turns out to be too long.
        line.ExpectEnd();
    }
}

}  // namespace brisken
