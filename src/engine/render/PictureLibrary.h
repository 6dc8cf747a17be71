#pragma once

#include <array>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace brisken {

// Pixels that go to the graphics device when they are first drawn, and leave it when they are no longer.
struct PicturePage {
    static constexpr int LEVELS = 3;  // full, half and quarter size

    std::string path;
    std::shared_ptr<const Image> image;  // in place of a path
    Vec2 size;
    std::array<std::unique_ptr<Texture>, LEVELS> levels;
    std::array<int64_t, LEVELS> levelLastDrawn{};
    int64_t lastDrawn = 0;
    bool isBroken = false;
    // Levels read on another thread before they are drawn, from `firstAhead` on, and then sent to the device a band
    // of rows a frame.
    std::future<std::vector<Image>> readingAhead;
    int firstAhead = 0;
    std::array<std::optional<Image>, LEVELS> readAhead;
    std::array<std::unique_ptr<Texture>, LEVELS> sending;
    std::array<int, LEVELS> rowsSent{};
};

// Where a picture is. Places within it are fractions from its bottom left.
struct AtlasEntry {
    std::string atlas;
    std::shared_ptr<PicturePage> page;
    Vec2 size;  // in units
    std::array<float, 4> borders{};
    Vec2 pixelSize;
    Vec2 keptMin{0, 0}, keptMax{1, 1};  // the rest is empty, and not on the page
    Vec2 uvOrigin, uvSpan;
    bool opaque = false;
    bool opaqueMiddle = false;  // every pixel between the slice borders, or of the whole picture when it has none
    bool plain = false;         // all white, so it needs no texture

    Vec2 Uv(Vec2 place) const { return uvOrigin + uvSpan * place; }
};

// The atlases and mesh textures of the asset folder. Only the calls that return a Texture need a GlSurface.
class PictureLibrary : public Service<PictureLibrary> {
public:
    using Entries = std::map<std::string, std::shared_ptr<const AtlasEntry>, std::less<>>;

    const Entries& All();
    // Null for an empty name, and with a fault for an unknown one.
    std::shared_ptr<const AtlasEntry> Find(std::string_view name);
    // One unit to a pixel.
    static std::shared_ptr<const AtlasEntry> Wrap(std::shared_ptr<const Image> image);
    // A fault when there is no such mesh texture.
    void ExpectMeshTexture(const std::string& name) { MeshPage(name); }

    // The page at the size that suits a picture drawn that large. Both give null for a file that does not load.
    const Texture* TextureFor(const AtlasEntry& entry, Vec2 drawnPixels);
    const Texture* MeshTexture(const std::string& name);
    // Starts reading, away from the drawing thread, the larger pages that a picture drawn this large will take, so
    // that a picture that grows does not stall the frame in which it needs them.
    void ReadAhead(const AtlasEntry& entry, Vec2 drawnPixels);

    // What the pages' textures take on the device.
    int64_t DeviceBytes() const;

    // Keeps the textures within a memory budget.
    void BeginFrame();
    void ReleaseUnused();

private:
    void ReadAtlas(const std::string& atlas);
    PicturePage& MeshPage(const std::string& name);
    static int LevelFor(const AtlasEntry& entry, Vec2 drawnPixels);
    // Returns whether it sent anything.
    bool SendReadAhead(PicturePage& page, int level, int rows);
    void SendAFewReadAheadRows();
    const Texture* Use(PicturePage& page, int level, bool mipmapped);
    static std::unique_ptr<Texture> Load(const PicturePage& page, int level, bool mipmapped);

    bool isRead = false;
    Entries entries;
    std::map<std::string, std::shared_ptr<PicturePage>> meshPages;
    std::vector<std::shared_ptr<PicturePage>> pages;
    int64_t frame = 0;
};

}  // namespace brisken
