/*
 * Reads one picture file into premultiplied texels together with its size in units. A PNG is
 * decoded as it stands and its size in units follows from its pixels. An SVG goes the other way:
 * attributes of its root element give the size in units, from which the pixel size is worked out
 * before an rsvg-convert process draws it. Drawn SVGs are kept in a cache folder that is looked at
 * first. The helpers throw short messages without a path, and Source::Load puts the path in front.
 */
#include "Source.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/Texels.h"

namespace brisken {
namespace {

namespace fs = std::filesystem;

constexpr float MAX_SIDE = 4080;  // with its padding, the largest texture that phones take

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Empty when the root element lacks it.
std::string RootAttribute(const std::string& svg, const std::string& name) {
    const size_t root = svg.find("<svg");
    if (root == std::string::npos) throw std::runtime_error("has no <svg> element");
    const std::string tag = svg.substr(root, svg.find('>', root) - root);
    // A search for "width=" also hits the end of "stroke-width=", so a match counts only after
    // white space. Reading at - 1 is in range because the tag begins with "<svg".
    for (size_t at = tag.find(name + "="); at != std::string::npos; at = tag.find(name + "=", at + 1)) {
        const size_t quote = at + name.size() + 1;
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || quote >= tag.size()) continue;
        // The value ends at the same kind of quote that opened it, so single and double quotes
        // both work.
        return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
    }
    return {};
}

// A missing attribute leaves the value at 0 and is refused like a negative one. The unit may be
// left out or be px; "10mm" or "100%" throws, because it has no fixed meaning in units here.
float PositiveNumber(const std::string& svg, const std::string& name) {
    std::istringstream text(RootAttribute(svg, name));
    float value = 0;
    std::string unit;
    text >> value >> unit;
    if (value <= 0 || (!unit.empty() && unit != "px")) throw std::runtime_error("needs a positive number for " + name);
    return value;
}

Image LoadPng(const std::string& path) {
    std::optional<Image> image = Image::Load(path);
    if (!image) throw std::runtime_error("is not a readable picture");
    texels::Premultiply(*image);
    // *image is not the name of a local variable, so without the move the pixels would be copied.
    return std::move(*image);
}

// Finds the program through PATH and waits for it. The list is taken by value because the argument
// array needs writable, null-terminated words; the pointers stay valid as long as the list is not
// changed. A status of 0 means a normal exit with code 0, so a child killed by a signal counts as
// a failure too.
bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

// Rasterising is slow, so results are kept by content for every build folder of the user. Empty without a home.
fs::path CachePath(const std::string& svg, int width, int height) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (!cache && !home) return {};
    const fs::path folder = (cache ? fs::path(cache) : fs::path(home) / ".cache") / "brisken-pack";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // The key is the text and the pixel size, not the path: a renamed or copied SVG shares its
    // entry, while the same drawing at another scale gets one of its own.
    return folder / (std::to_string(std::hash<std::string>()(svg)) + "-" + std::to_string(width) + "x" +
                     std::to_string(height) + texels::EXTENSION);
}

Image Rasterise(const std::string& path, const std::string& svg, int width, int height) {
    const fs::path cached = CachePath(svg, width, height);
    if (std::optional<Image> image = texels::Load(cached)) return std::move(*image);

    const std::string process = std::to_string(getpid());
    // The process id keeps two packers that run in the same working directory from overwriting
    // each other's picture.
    const std::string png = "rasterised-" + process + ".png";
    std::error_code ignored;
    if (!Run({"rsvg-convert", "-w", std::to_string(width), "-h", std::to_string(height), "-o", png, path})) {
        fs::remove(png, ignored);
        throw std::runtime_error("rsvg-convert could not draw it");
    }
    Image image = LoadPng(png);
    fs::remove(png, ignored);

    // Saved under a name of its own and then renamed within the folder, so that another packer
    // finds either a whole entry or none. A failure here costs only the entry, as the image is
    // returned anyway.
    const std::string unfinished = cached.string() + "." + process;
    if (!cached.empty() && texels::Save(image, unfinished)) fs::rename(unfinished, cached, ignored);
    return image;
}

void LoadSvg(Source& source, const std::string& path, float pixelsPerUnit) {
    const std::string svg = ReadFile(path);
    source.width = PositiveNumber(svg, "width");
    source.height = PositiveNumber(svg, "height");
    // The picture's own data-scale takes precedence over the caller's scale.
    if (!RootAttribute(svg, "data-scale").empty()) pixelsPerUnit = PositiveNumber(svg, "data-scale");

    if (const std::string slice = RootAttribute(svg, "data-slice"); !slice.empty()) {
        auto& [left, top, right, bottom] = source.borders;
        std::istringstream text(slice);
        // The borders are in units, like width and height. Opposite borders may meet but not
        // overlap.
        if (!(text >> left >> top >> right >> bottom) || left + right > source.width || top + bottom > source.height) {
            throw std::runtime_error("data-slice must be \"left top right bottom\" and fit the picture");
        }
    }

    // Rounded up so that a fraction of a pixel is not cut off: 33.3 units at 2 pixels each give 67
    // pixels, while source.width stays 33.3. The limit is checked before the casts, since a float
    // beyond the range of int must not be converted.
    const float width = std::ceil(source.width * pixelsPerUnit), height = std::ceil(source.height * pixelsPerUnit);
    if (width > MAX_SIDE || height > MAX_SIDE) throw std::runtime_error("is too large; lower its data-scale");
    source.image = Rasterise(path, svg, static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

Source Source::Load(const std::string& path, float pixelsPerUnit) try {
    Source source{.name = fs::path(path).stem()};
    // The ending is compared exactly, so whatever does not end in lower-case ".svg" is read as a
    // PNG.
    if (path.ends_with(".svg")) {
        LoadSvg(source, path, pixelsPerUnit);
    } else {
        source.image = LoadPng(path);
        // A PNG states no size in units, so it is derived: 200 pixels at 2 per unit are 100 units.
        // Its borders stay 0.
        source.width = static_cast<float>(source.image.width) / pixelsPerUnit;
        source.height = static_cast<float>(source.image.height) / pixelsPerUnit;
    }
    return source;
} catch (const std::exception& error) {
    throw std::runtime_error(path + ": " + error.what());
}

}  // namespace brisken
