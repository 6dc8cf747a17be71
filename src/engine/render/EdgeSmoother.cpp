#include "engine/render/EdgeSmoother.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace brisken {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels are handled as words, with red in the low byte");

constexpr int MOST_THREADS = 8;     // the drawing threads wait while it runs
constexpr int MAX_BAND_ROWS = 112;  // few enough for a band's planes to stay in one core's cache

constexpr int MIN_CONTRAST = 9;  // of 127
constexpr int MAX_MARKED_ALPHA = 242;
constexpr int MAX_RUN = 16;  // pixels between two steps; a flatter edge is smoothed as if it had this slope
// How much of its neighbours' colour a pixel takes, in 256ths: a lone one, and the only one of a run.
constexpr int SPECK_SHARE = 100, MIDDLE_SHARE = 32;
constexpr uint32_t OPAQUE = 0xFF000000;
constexpr int8_t STEPS_ON = 1, STEPS_BACK = 2;

uint32_t Load(const uint8_t* pixel) {
    uint32_t word;
    std::memcpy(&word, pixel, sizeof word);
    return word;
}

void Store(uint8_t* pixel, uint32_t word) {
    std::memcpy(pixel, &word, sizeof word);
}

// The share is in 256ths.
uint32_t Mix(uint32_t own, uint32_t other, uint32_t share) {
    const auto mix = [&](uint32_t channels) {
        return ((own & channels) * (256 - share) + (other & channels) * share) >> 8 & channels;
    };
    return mix(0xFF00FF) | mix(0x00FF00) | OPAQUE;
}

// The loops over whole rows have no branches, so that the compiler turns them into vector code.

void Measure(const uint8_t* __restrict pixels, int count, int8_t* __restrict luma, int8_t* __restrict marked) {
    for (int i = 0; i < count; ++i) {
        const uint32_t pixel = Load(pixels + 4 * i);
        luma[i] = static_cast<int8_t>((3 * (pixel & 0xFF) + (pixel >> 6 & 0x3FC) + (pixel >> 16 & 0xFF)) >> 4);
        marked[i] = static_cast<uint8_t>(pixel >> 24) < MAX_MARKED_ALPHA ? -1 : 0;
    }
}

// 1 where the pixel `across` further on is brighter, -1 where it is darker, and 0 where no mesh has an edge. Of a
// change that takes several pixels, only the steepest part counts.
void FindEdges(const int8_t* luma, const int8_t* marked, int across, int count, int8_t* __restrict edges) {
    for (int i = across; i < count - 2 * across; ++i) {
        const auto riseAt = [&](int at) { return static_cast<int8_t>(luma[at + across] - luma[at]); };
        const int8_t before = riseAt(i - across), rise = riseAt(i), after = riseAt(i + across);
        const bool isUp = (rise > MIN_CONTRAST) & (rise >= before) & (rise > after);
        const bool isDown = (rise < -MIN_CONTRAST) & (rise <= before) & (rise < after);
        edges[i] = static_cast<int8_t>((isUp - isDown) & (marked[i] | marked[i + across]));
    }
}

// Where an edge ends and goes on one pixel aside: to one side, or to both where it splits.
void FindSteps(const int8_t* edges, int along, int across, int count, int8_t* __restrict steps) {
    for (int i = 0; i < count; ++i) {
        const int8_t edge = edges[i];
        const bool ends = (edge != 0) & (edges[i + along] != edge);
        const auto sides = static_cast<int8_t>((edges[i + along + across] == edge ? STEPS_ON : 0) |
                                               (edges[i + along - across] == edge ? STEPS_BACK : 0));
        steps[i] = ends ? sides : 0;
    }
}

// 1 where a pixel is brighter than three or all of its neighbours, or darker.
void FindSpecks(const int8_t* rowEdges, const int8_t* columnEdges, int width, int count, int8_t* __restrict specks) {
    for (int i = 0; i < count; ++i) {
        const auto sum = static_cast<int8_t>(rowEdges[i] - rowEdges[i - width] + columnEdges[i] - columnEdges[i - 1]);
        specks[i] = static_cast<int8_t>((sum > 2) | (sum < -2));
    }
}

void MakeOpaqueCopy(const uint8_t* __restrict from, int count, uint8_t* __restrict to) {
    for (int i = 0; i < count; ++i) Store(to + 4 * i, Load(from + 4 * i) | OPAQUE);
}

// Some rows of the frame. It looks at the rows around them too but writes only its own, so bands can run side by side.
class Band {
public:
    void Smooth(const Image& frame, int firstRow, int endRow, Image& result) {
        const int top = std::max(firstRow - MAX_RUN, 0), bottom = std::min(endRow + MAX_RUN, frame.height);
        width = frame.width;
        count = (bottom - top) * width;
        ownFirst = (firstRow - top) * width;
        ownEnd = (endRow - top) * width;
        source = frame.At(0, top);
        target = result.At(0, top);

        MakeOpaqueCopy(source + 4 * ownFirst, ownEnd - ownFirst, target + 4 * ownFirst);
        luma.resize(count);
        marked.resize(count);
        Measure(source, count, luma.data(), marked.data());
        const int8_t* rowEdges = EdgesAcross(width, rowEdgeStore);
        const int8_t* columnEdges = EdgesAcross(1, columnEdgeStore);
        found.assign(count + sizeof(uint64_t), 0);
        SmoothSteps(rowEdges, 1, width);
        SmoothSteps(columnEdges, width, 1);
        SoftenSpecks(rowEdges, columnEdges);
    }

private:
    // No edge lies in the margins or the last column, so a search stops there.
    const int8_t* EdgesAcross(int across, std::vector<int8_t>& store) const {
        const int margin = width + 1;
        store.assign(count + 2 * margin, 0);
        int8_t* edges = store.data() + margin;
        FindEdges(luma.data(), marked.data(), across, count, edges);
        for (int i = width - 1; i < count; i += width) edges[i] = 0;
        return edges;
    }

    // Nearly all are 0 and none is above 3, so it looks at eight at a time.
    template <class Visitor>
    void VisitFound(Visitor visit) const {
        for (int first = 0; first < count; first += sizeof(uint64_t)) {
            uint64_t eight;
            std::memcpy(&eight, &found[first], sizeof eight);
            for (eight = (eight | eight >> 1) & 0x0101010101010101; eight != 0; eight &= eight - 1)
                visit(first + std::countr_zero(eight) / 8);
        }
    }

    void SmoothSteps(const int8_t* edges, int along, int across) {
        FindSteps(edges, along, across, count, found.data());
        VisitFound([&](int at) {
            const auto smooth = [&](int side) {
                Slope(edges, at, -along, side);
                Slope(edges, at + along + side, along, -side);
            };
            if (found[at] & STEPS_ON) smooth(across);
            if (found[at] & STEPS_BACK) smooth(-across);
        });
    }

    // The true edge runs straight from the middle of this run to the middle of the step at its end. The pixels that
    // it cuts, on that side of the run, take as much of their neighbours' colour as it leaves them.
    void Slope(const int8_t* edges, int end, int inward, int side) {
        int length = 1;
        while (length < MAX_RUN && edges[end + length * inward] == edges[end]) ++length;
        for (int i = 0; 2 * i < length; ++i) {
            const int pixel = end + i * inward + std::max(side, 0);
            const int share = 2 * i + 1 == length ? MIDDLE_SHARE / length : 128 * (length - 2 * i - 1) / length;
            Blend(pixel, SourceAt(pixel - side), share);
        }
    }

    void SoftenSpecks(const int8_t* rowEdges, const int8_t* columnEdges) {
        FindSpecks(rowEdges, columnEdges, width, count, found.data());
        VisitFound([&](int at) {
            if (at < width || at >= count - width) return;
            const auto between = [&](int step) { return Mix(SourceAt(at - step), SourceAt(at + step), 128); };
            Blend(at, Mix(between(1), between(width), 128), SPECK_SHARE);
        });
    }

    uint32_t SourceAt(int pixel) const { return Load(source + 4 * pixel); }
    void Blend(int pixel, uint32_t color, int share) {
        if (pixel >= ownFirst && pixel < ownEnd) Store(target + 4 * pixel, Mix(Load(target + 4 * pixel), color, share));
    }

    // Pixels are numbered from the start of the first row that it looks at.
    int width = 0, count = 0, ownFirst = 0, ownEnd = 0;
    const uint8_t* source = nullptr;
    uint8_t* target = nullptr;
    std::vector<int8_t> luma, marked, rowEdgeStore, columnEdgeStore, found;
};

}  // namespace

EdgeSmoother::EdgeSmoother() : workers(MOST_THREADS) {}

const Image& EdgeSmoother::Smooth(const Image& source) {
    const size_t rowBytes = size_t{4} * source.width;
    Smooth(
        source.width, source.height,
        [&](int firstRow, int rows, uint8_t* pixels) {
            std::copy_n(source.pixels.data() + firstRow * rowBytes, rows * rowBytes, pixels);
        },
        [](int, int, const uint8_t*) {});
    return result;
}

void EdgeSmoother::Smooth(int width, int height, const ReadRows& read, const WriteRows& write) {
    for (Image* image : {&frame, &result}) {
        image->width = width;
        image->height = height;
        image->pixels.resize(size_t{4} * width * height);
    }
    // As many for each thread, so that none waits for the others.
    const int bands = std::min((height / (MOST_THREADS * MAX_BAND_ROWS) + 1) * MOST_THREADS, height);
    if (bands > bandCapacity) {
        isBandDone = std::make_unique<std::atomic<bool>[]>(bands);
        bandCapacity = bands;
    }
    for (int band = 0; band < bands; ++band) isBandDone[band].store(false, std::memory_order_relaxed);
    const auto firstRowOf = [&](int band) { return band * height / bands; };

    std::atomic<int> rowsRead = 0;
    const auto smooth = [&](int number) {
        const int band = bands - 1 - number;  // jobs are taken from the highest number down
        const int needed = std::min(firstRowOf(band + 1) + MAX_RUN, height);
        for (int rows = rowsRead.load(std::memory_order_acquire); rows < needed;
             rows = rowsRead.load(std::memory_order_acquire))
            rowsRead.wait(rows, std::memory_order_acquire);

        thread_local Band worker;  // keeps its memory from frame to frame
        worker.Smooth(frame, firstRowOf(band), firstRowOf(band + 1), result);
        isBandDone[band].store(true, std::memory_order_release);
        isBandDone[band].notify_one();
    };
    // Only where other threads smooth can this one write back the bands they finish.
    const bool writesAlong = workers.Threads() > 1;
    const auto readAndWrite = [&] {
        for (int band = 0; band < bands; ++band) {
            read(firstRowOf(band), firstRowOf(band + 1) - firstRowOf(band), frame.At(0, firstRowOf(band)));
            rowsRead.store(firstRowOf(band + 1), std::memory_order_release);
            rowsRead.notify_all();
        }
        for (int band = 0; writesAlong && band < bands; ++band) {
            isBandDone[band].wait(false, std::memory_order_acquire);
            write(firstRowOf(band), firstRowOf(band + 1) - firstRowOf(band), result.At(0, firstRowOf(band)));
        }
    };
    workers.Run(bands, smooth, readAndWrite);
    if (!writesAlong && bands > 0) write(0, height, result.At(0, 0));
}

}  // namespace brisken
