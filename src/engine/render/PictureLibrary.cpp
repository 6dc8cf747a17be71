#include "engine/render/PictureLibrary.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <limits>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Texels.h"
#include "engine/ui/Sprite.h"

namespace brisken {
namespace {

constexpr int64_t MEMORY_BUDGET = 96 << 20;
constexpr int RECENT_FRAMES = 2;
constexpr int BYTES_SENT_A_FRAME = 4 << 20;  // of a page read ahead
// A size of a page that has not been drawn for this long leaves the device while another size of it is in use.
constexpr int STALE_LEVEL_FRAMES = 180;

// A halved page takes over once it has nearly a texel for each pixel: drawn at half size, the whole page would give the
// same colours through its linear filter, from four times the memory. The margin lets a picture that pops in with an
// overshoot of a tenth keep to one size.
constexpr float MAX_SHRINK = 1.8f;

int64_t BytesOf(const PicturePage& page) {
    int64_t bytes = 0;
    for (const auto& texture : page.levels) bytes += texture ? texture->Bytes() : 0;
    return bytes;
}

std::optional<Image> PixelsOf(const PicturePage& page) {
    if (!page.image) return texels::Load(page.path);
    Image image = *page.image;
    texels::Premultiply(image);
    return image;
}

void TakeReadAhead(PicturePage& page) {
    std::vector<Image> images = page.readingAhead.get();
    for (size_t i = 0; i < images.size(); ++i) page.readAhead[page.firstAhead + i] = std::move(images[i]);
}

std::istream& operator>>(std::istream& in, Vec2& v) {
    return in >> v.x >> v.y;
}

}  // namespace

const PictureLibrary::Entries& PictureLibrary::All() {
    if (!std::exchange(isRead, true)) {
        std::ifstream index(Assets::Path("atlases/index.txt"));
        for (std::string atlas; std::getline(index, atlas);) ReadAtlas(atlas);
    }
    return entries;
}

void PictureLibrary::ReadAtlas(const std::string& atlas) {
    const std::string prefix = Assets::Path("atlases/" + atlas);
    std::ifstream file(prefix + ".atlas");
    const size_t firstPage = pages.size();
    int pageCount = 0;
    file >> pageCount;
    for (int i = 0; i < pageCount && file; ++i) {
        pages.push_back(std::make_shared<PicturePage>());
        pages.back()->path = prefix + "." + std::to_string(i) + texels::EXTENSION;
        file >> pages.back()->size;
    }

    while (file && !(file >> std::ws).eof()) {
        AtlasEntry entry{.atlas = atlas};
        std::string name;
        size_t page = 0;
        Vec2 keptCorner, keptSize, pageCorner;  // in pixels from the top left
        file >> std::quoted(name) >> page >> entry.opaque >> entry.size;
        for (float& border : entry.borders) file >> border;
        file >> entry.pixelSize >> keptCorner >> keptSize >> pageCorner >> entry.opaqueMiddle;
        if (page >= pages.size() - firstPage) file.setstate(std::ios::failbit);
        if (!file) break;

        const Vec2 whole = entry.pixelSize, corner = pageCorner - keptCorner;
        entry.page = pages[firstPage + page];
        entry.keptMin = Vec2(keptCorner.x, whole.y - keptCorner.y - keptSize.y) / whole;
        entry.keptMax = entry.keptMin + keptSize / whole;
        entry.uvOrigin = Vec2(corner.x, corner.y + whole.y) / entry.page->size;
        entry.uvSpan = Vec2(whole.x, -whole.y) / entry.page->size;
        entry.plain = name == pictures::WHITE;
        entries[name] = std::make_shared<const AtlasEntry>(std::move(entry));
    }
    if (!file) Log::Fault("cannot read " + prefix + ".atlas");
}

std::shared_ptr<const AtlasEntry> PictureLibrary::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    if (const auto found = All().find(name); found != entries.end()) return found->second;
    Log::Fault("missing picture: " + std::string(name));
    return nullptr;
}

std::shared_ptr<const AtlasEntry> PictureLibrary::Wrap(std::shared_ptr<const Image> image) {
    if (!image || image->pixels.empty()) return nullptr;
    const Vec2 size(image->width, image->height);
    const auto page = std::make_shared<PicturePage>();
    page->image = std::move(image);
    page->size = size;
    return std::make_shared<const AtlasEntry>(
        AtlasEntry{.page = page, .size = size, .pixelSize = size, .uvOrigin = {0, 1}, .uvSpan = {1, -1}});
}

PicturePage& PictureLibrary::MeshPage(const std::string& name) {
    std::shared_ptr<PicturePage>& page = meshPages[name];
    if (!page) {
        page = pages.emplace_back(std::make_shared<PicturePage>());
        page->path = Assets::Path("textures/" + name + texels::EXTENSION);
        page->isBroken = !std::ifstream(page->path);
        if (page->isBroken) Log::Fault("missing texture: " + name);
    }
    return *page;
}

int PictureLibrary::LevelFor(const AtlasEntry& entry, Vec2 drawnPixels) {
    Vec2 texels = entry.pixelSize;
    int level = 0;
    while (level + 1 < PicturePage::LEVELS && texels.x > drawnPixels.x * MAX_SHRINK &&
           texels.y > drawnPixels.y * MAX_SHRINK) {
        texels /= 2;
        ++level;
    }
    return level;
}

const Texture* PictureLibrary::TextureFor(const AtlasEntry& entry, Vec2 drawnPixels) {
    return Use(*entry.page, LevelFor(entry, drawnPixels), false);
}

const Texture* PictureLibrary::MeshTexture(const std::string& name) {
    return Use(MeshPage(name), 0, true);
}

void PictureLibrary::ReadAhead(const AtlasEntry& entry, Vec2 drawnPixels) {
    PicturePage& page = *entry.page;
    if (page.isBroken || page.image || page.readingAhead.valid()) return;
    // From the level that size takes up to the first one on the device: those in between come on the way.
    const int first = LevelFor(entry, drawnPixels);
    int end = first;
    while (end < PicturePage::LEVELS && !page.levels[end] && !page.readAhead[end]) ++end;
    if (end == first) return;
    page.firstAhead = first;
    page.readingAhead = std::async(std::launch::async, [path = page.path, first, end] {
        std::vector<Image> images;
        // Band by band, already at the largest size wanted, and then no more than it and its half at once.
        Image image;
        const bool isRead = texels::LoadInBands(
            path, first,
            [&image](int width, int height) {
                image = {.width = width, .height = height, .pixels = std::vector<uint8_t>(size_t{4} * width * height)};
            },
            [&image](const Image& band, int firstRow) {
                std::ranges::copy(band.pixels, image.pixels.begin() + ptrdiff_t{4} * image.width * firstRow);
            });
        if (!isRead) return images;  // the drawing thread reads it again, and reports it
        for (int level = first; level < end; ++level) {
            Image half = level + 1 < end ? texels::Halve(image) : Image{};
            images.push_back(std::move(image));
            image = std::move(half);
        }
        return images;
    });
}

bool PictureLibrary::SendReadAhead(PicturePage& page, int level, int rows) {
    std::optional<Image>& ahead = page.readAhead[level];
    if (!ahead || page.levels[level]) return false;
    std::unique_ptr<Texture>& texture = page.sending[level];
    if (!texture) texture = std::make_unique<Texture>(ahead->width, ahead->height, Texture::Format::Color);
    int& sent = page.rowsSent[level];
    rows = std::min(rows, ahead->height - sent);
    texture->Write(0, sent, ahead->width, rows, ahead->pixels.data() + size_t{4} * ahead->width * sent);
    sent += rows;
    if (sent == ahead->height) {
        page.levels[level] = std::move(texture);
        page.levelLastDrawn[level] = frame;  // so that it waits its while for the picture that asked for it
        ahead.reset();
        sent = 0;
    }
    return true;
}

const Texture* PictureLibrary::Use(PicturePage& page, int level, bool mipmapped) {
    page.lastDrawn = frame;
    page.levelLastDrawn[level] = frame;
    if (page.levels[level] || page.isBroken) return page.levels[level].get();
    // A picture growing out of a smaller size leaves it behind before the larger one comes in, unless another picture
    // of the page is drawn at that size in this frame.
    for (int smaller = level + 1; smaller < PicturePage::LEVELS; ++smaller) {
        if (page.levelLastDrawn[smaller] < frame) page.levels[smaller].reset();
    }
    if (!mipmapped) {
        if (page.readingAhead.valid()) TakeReadAhead(page);
        if (SendReadAhead(page, level, std::numeric_limits<int>::max())) return page.levels[level].get();
    }
    page.levels[level] = Load(page, level, mipmapped);
    if (!page.levels[level]) {
        page.isBroken = true;
        Log::Fault("cannot read " + page.path);
        return nullptr;
    }
    return page.levels[level].get();
}

std::unique_ptr<Texture> PictureLibrary::Load(const PicturePage& page, int level, bool mipmapped) {
    // A page from the asset folder goes to the device band by band: it is never in memory whole at full size.
    if (!page.image && !mipmapped) {
        std::unique_ptr<Texture> texture;
        const bool isRead = texels::LoadInBands(
            page.path, level,
            [&texture](int width, int height) {
                texture = std::make_unique<Texture>(width, height, Texture::Format::Color);
            },
            [&texture](const Image& band, int firstRow) {
                texture->Write(0, firstRow, band.width, band.height, band.pixels.data());
            });
        return isRead ? std::move(texture) : nullptr;
    }
    std::optional<Image> image = PixelsOf(page);
    if (!image) return nullptr;
    for (int i = 0; i < level; ++i) image = texels::Halve(*image);
    return std::make_unique<Texture>(*image, mipmapped);
}

int64_t PictureLibrary::DeviceBytes() const {
    int64_t bytes = 0;
    for (const auto& page : pages) bytes += BytesOf(*page);
    return bytes;
}

void PictureLibrary::BeginFrame() {
    ++frame;
    SendAFewReadAheadRows();
    int64_t bytes = 0;
    PicturePage* stalest = nullptr;
    for (const auto& page : pages) {
        if (frame - page->lastDrawn <= RECENT_FRAMES) {
            for (int level = 0; level < PicturePage::LEVELS; ++level) {
                if (frame - page->levelLastDrawn[level] > STALE_LEVEL_FRAMES) page->levels[level].reset();
            }
        }
        const int64_t pageBytes = BytesOf(*page);
        bytes += pageBytes;
        if (pageBytes > 0 && (!stalest || page->lastDrawn < stalest->lastDrawn)) stalest = page.get();
    }
    if (bytes > MEMORY_BUDGET && frame - stalest->lastDrawn > RECENT_FRAMES) stalest->levels = {};
}

// One band a frame, of the first page that has one ready, so that no frame takes long over it.
void PictureLibrary::SendAFewReadAheadRows() {
    for (const auto& page : pages) {
        if (page->readingAhead.valid()) {
            if (page->readingAhead.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
            TakeReadAhead(*page);
        }
        for (int level = PicturePage::LEVELS - 1; level >= 0; --level) {
            const std::optional<Image>& ahead = page->readAhead[level];
            if (ahead && SendReadAhead(*page, level, std::max(1, BYTES_SENT_A_FRAME / (4 * ahead->width)))) return;
        }
    }
}

void PictureLibrary::ReleaseUnused() {
    for (const auto& page : pages) {
        if (frame - page->lastDrawn > RECENT_FRAMES) {
            page->levels = {};
            page->readAhead = {};
            page->sending = {};
            page->rowsSent = {};
        }
    }
}

}  // namespace brisken
