// The readers of streams and files. What a reader accepts is also put to use, as the game would.
#include "app/files/SheetHandle.h"
#include "data/tables/DesignTables.h"
#include "engine/io/Files.h"
#include "engine/io/ImageFormats.h"
#include "engine/io/SheetFile.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TileMap.h"
#include "fuzz/Target.h"
#include "protocol/Frame.h"
#include "support/Folders.h"
#include "support/Stage.h"
#include "ui/figure/SkeletalFigure.h"

namespace fuzz {
namespace {

using namespace engine;
namespace fs = std::filesystem;

/// Long inputs slow the fuzzer down and show it nothing new.
constexpr size_t kLongestSeed = 12'000;

// A throw that nothing in the targets catches is what ends the process, so a broken rule counts as
// a fault just as a crash does.
void expect(bool holds, const char* what) {
    if (!holds)
        throw std::logic_error(what);
}

fs::path fixturesDir() {
    return support::sourceDir() / "tests/engine/fixtures";
}

/// Of the sample pack and the engine's fixtures.
std::vector<fs::path> filesEndingIn(std::string_view ending) {
    std::vector<fs::path> found;
    for (const fs::path& folder : {support::assetsDir(), fixturesDir()})
        for (const fs::path& file : fs::recursive_directory_iterator(folder))
            if (file.native().ends_with(ending))
                found.push_back(file);
    // Directory iteration has no fixed order. Sorting gives the seeds the same order on each run,
    // and main.cpp numbers them by it.
    std::ranges::sort(found);
    return found;
}

// A file for which the read gives nothing is passed over, so the result can hold fewer entries
// than there are matching files.
std::vector<std::string> shortSamples(std::initializer_list<std::string_view> endings) {
    std::vector<std::string> samples;
    for (std::string_view ending : endings)
        for (const fs::path& file : filesEndingIn(ending))
            if (auto bytes = Files::read(file, kLongestSeed))
                samples.push_back(std::move(*bytes));
    return samples;
}

/// The first byte chooses how the stream starts and how it is split, which must not change what is read.
class Frames : public Target {
    std::vector<std::string> seeds() override {
        std::vector<uint8_t> stream;
        for (size_t size : {size_t{0}, size_t{4}, size_t{247}, protocol::kMaxFramedBodySize})
            expect(protocol::appendFrame(stream, std::vector<uint8_t>(size, 7)), "the body fits a frame");
        const std::string frames(stream.begin(), stream.end());
        // Byte 2 is even, so the stream starts with a frame; byte 3 is odd, so it starts with the
        // opening text. Both are fed in pieces of two bytes, as 2 / 2 + 1 and 3 / 2 + 1 are both
        // 2.
        return {"\2" + frames, "\3" + protocol::openingText("localhost") + frames};
    }

    void run(std::string_view input) override {
        if (input.empty())
            return;
        const std::vector<uint8_t> stream(input.begin() + 1, input.end());
        const auto choice = static_cast<uint8_t>(input[0]);
        const auto start = choice % 2 ? Reader::Start::OpeningText : Reader::Start::Frame;
        // The piece size runs from 1 to 128, never 0, which would keep the loop in bodiesOf() from
        // advancing. The second call feeds everything at once; with an empty stream its piece size
        // is 0, but then the loop does not run.
        expect(bodiesOf(stream, start, choice / 2 + 1) == bodiesOf(stream, start, stream.size()),
               "a stream reads the same however it is split");
    }

    using Reader = protocol::FrameReader;

    static std::vector<std::string> bodiesOf(std::span<const uint8_t> stream, Reader::Start start, size_t pieceSize) {
        Reader reader(start);
        std::vector<std::string> bodies;
        for (size_t at = 0; at < stream.size(); at += pieceSize) {
            reader.feed(stream.subspan(at, std::min(pieceSize, stream.size() - at)));
            // One piece can complete several small frames, so the reader is drained before it is
            // fed again. The bytes are copied into strings, which outlive the reader.
            while (const auto body = reader.next())
                bodies.emplace_back(body->begin(), body->end());
        }
        return bodies;
    }
};

/// The first byte chooses the file that the rest stands for. Of the others only the text table's two halves are there,
/// since each needs the other.
class Tables : public Target {
public:
    // One real load finds out which files the tables ask for and keeps their bytes in that order.
    // The lambda returns a copy of the string, so the growth of m_files does not disturb what the
    // loader was given. A file that cannot be read throws from value().
    Tables() {
        game::DesignTables().load([this](const std::string& path) {
            return m_files.emplace_back(path, Files::read(support::assetsDir() / path).value()).second;
        });
    }

private:
    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds;
        // The prefix is the file's index in m_files, since `seeds` grows by one for each file, so
        // run() leads each seed back to the file that it came from.
        for (const auto& [path, bytes] : m_files)
            seeds.push_back(static_cast<char>(seeds.size()) + bytes.substr(0, kLongestSeed));
        return seeds;
    }

    void run(std::string_view input) override {
        if (input.empty())
            return;
        // The remainder makes any first byte valid: with three files, byte 7 picks index 1.
        const std::string& chosen = m_files[static_cast<uint8_t>(input[0]) % m_files.size()].first;
        game::DesignTables().load([&](const std::string& path) -> std::optional<std::string> {
            if (path == chosen)
                return std::string(input.substr(1));
            // The same stem with another extension marks the other half of a pair, which is read
            // intact from the sample pack.
            if (fs::path(path).stem() == fs::path(chosen).stem())
                return Files::read(support::assetsDir() / path);
            return std::nullopt;
        });
    }

    std::vector<std::pair<std::string, std::string>> m_files;
};

class Textures : public Target {
    std::vector<std::string> seeds() override { return shortSamples({".pvr", ".pvr.ccz"}); }

    void run(std::string_view input) override {
        // The other formats are the image library's.
        if (!isPvr(input) && !isPvrContainer(input))
            return;
        // Four bytes for each pixel. Starting the product with an int64_t keeps it from
        // overflowing int when the sizes are large.
        if (const auto image = decodeImage(input, "input"))
            expect(std::ssize(image->pixels) == int64_t{4} * image->width * image->height, "a picture is whole");
    }
};

/// For a reader whose result is drawn, on a tiny window, from files in a folder of its own.
class Shown : public Target, protected support::Stage {
protected:
    // Bases and members are built before this body runs, so the stage and the folder both exist
    // when the asset root is set.
    Shown() : Stage({80, 48}) { Files::setAssetRoot(folder.path()); }

    // Without `play` a single frame is drawn. The node leaves the scene afterwards, so that one
    // input's nodes are not drawn with the next.
    void show(const Ptr<Node>& node, const std::function<void()>& play = nullptr) {
        scene().addChild(node);
        play ? play() : director.draw();
        node->removeFromParent();
    }

    support::TempDir folder;
};

class PropertyLists : public Shown {
    std::vector<std::string> seeds() override { return shortSamples({".plist"}); }

    void run(std::string_view input) override {
        const auto sheet = SheetFile::parse(input, "input");
        if (!sheet || !SpriteFrameCache::addSheet("input", *sheet, m_texture))
            return;
        const auto sprites = make<Node>();
        // Sprites are made for each frame that the sheet lists, while the cache still holds it.
        for (const SheetFile::Frame& frame : sheet->frames)
            sprites->addChild(make<Sprite>(SpriteFrameCache::get(frame.name)));
        show(sprites);
        // The name is the same for each input, so the sheet must go before the next one is added.
        SpriteFrameCache::removeSheet("input");
    }

    // One texture serves all inputs. It is made after the Shown base, so the stage is already
    // there.
    Ptr<Texture> m_texture = plainTexture(1024, 1024, {255, 255, 255, 255});
};

class TileMaps : public Shown {
public:
    // Without the recursive option this copies only the files directly in the fixtures folder, not
    // those in its subfolders. They then lie beside input.tmx, where a map can name them.
    TileMaps() { fs::copy(fixturesDir(), folder.path()); }

private:
    std::vector<std::string> seeds() override { return shortSamples({".tmx"}); }

    void run(std::string_view input) override {
        if (const auto map = TileMap::create(folder.write("input.tmx", input)))
            show(map);
    }
};

class Figures : public Shown {
public:
    Figures() {
        // The figure with the shortest document lends its sheet.
        const auto documents = filesEndingIn(".scml");
        // There must be at least one document, as the minimum of an empty range is undefined. Of
        // equally short ones the first in sorted order is taken.
        const fs::path sample = std::ranges::min(documents, {}, [](const fs::path& file) { return file_size(file); });
        m_sample = Files::read(sample).value();
        for (const char* extension : {".plist", ".png"})
            fs::copy(fs::path(sample).replace_extension(extension), folder.path());
        m_name = sample.stem();
        // Built here and not in the initialiser list, because the name and the copied files must
        // be there first.
        m_sheet.emplace(m_name + ".plist");
    }

private:
    static constexpr int kAnimationsPlayed = 3, kFramesEach = 12;

    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds = shortSamples({".scml"});
        // The sample is added whatever its length, so at least one seed belongs to the loaded
        // sheet even when it exceeds kLongestSeed.
        seeds.push_back(m_sample);
        return seeds;
    }

    void run(std::string_view input) override {
        // The input takes the sample's name, so that it stands beside that sample's sheet and
        // picture. Each run overwrites the last document.
        folder.write(m_name + ".scml", input);
        const auto figure = game::SkeletalFigure::createWithResPath(m_name);
        if (!figure)
            return;
        show(figure, [&] {
            figure->start();
            // 36 steps in all: animations 0, 1 and 2 start at frames 0, 12 and 24, and drawing
            // happens only at frames 11, 23 and 35. The index is not checked against the
            // animations that the document has.
            for (int frame = 0; frame < kAnimationsPlayed * kFramesEach; ++frame) {
                if (frame % kFramesEach == 0)
                    figure->playActionWithIndex(frame / kFramesEach, 2);
                step();
                if (frame % kFramesEach == kFramesEach - 1)
                    director.draw();
            }
        });
    }

    std::string m_name, m_sample;
    std::optional<game::SheetHandle> m_sheet;
};

// Gives each class the signature of a Maker. The folder goes unused.
template <class T>
std::unique_ptr<Target> makeTarget(const fs::path&) {
    return std::make_unique<T>();
}

} // namespace

// The keys are what follows "--" on the command line. main.cpp merges the dispatch targets into
// this map, and a merge keeps the entry already there when two names are equal.
Makers readerTargets() {
    return {{"frames", makeTarget<Frames>},       {"tables", makeTarget<Tables>}, {"pvr", makeTarget<Textures>},
            {"plist", makeTarget<PropertyLists>}, {"tmx", makeTarget<TileMaps>},  {"scml", makeTarget<Figures>}};
}

} // namespace fuzz
