/*
 * Runs small sprite sheets through the art build and checks the frames, the atlas, the error
 * messages and the files that come out. The fixture writes a sheet and an SVG of the same name
 * into a temporary folder, and load_sheets reads them back. Good input is compared as text, faulty
 * input by parts of the exception's message. The last two tests load no sheet and check only how
 * files are written and removed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "tools/art/atlas.h"
#include "tools/art/files.h"

namespace art {
namespace {

namespace fs = std::filesystem;

class ArtBuild : public testing::Test {
protected:
    // Tests in one process share this path, so what one left behind would be there for the next.
    ~ArtBuild() override { fs::remove_all(folder); }

    // The figures start on line 2 of their file.
    fs::path write_sheet(const std::string& name, const std::string& sheet, const std::string& figures = "") const {
        write_if_changed(
            folder / (name + ".svg"),
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1' shape-rendering='crispEdges'><defs>\n" +
                figures + "</defs></svg>");
        write_if_changed(folder / (name + ".sheet"), sheet);
        return folder / (name + ".sheet");
    }

    std::vector<Sheet> load(const std::string& sheet, const std::string& figures = "") const {
        return load_sheets({write_sheet("a", sheet, figures)});
    }

    // `expected` needs at least one part, since the failure message reads the first. The parts may
    // stand anywhere in the message, in any order. An exception of another type is not caught here
    // and fails the test.
    static void expect_errors(const std::vector<fs::path>& files, std::initializer_list<std::string> expected) {
        try {
            load_sheets(files);
            ADD_FAILURE() << "accepted, instead of: " << *expected.begin();
        } catch (const std::runtime_error& error) {
            for (const std::string& part : expected) EXPECT_PRED_FORMAT2(testing::IsSubstring, part, error.what());
        }
    }

    // The process id keeps test programs that run at the same time out of each other's files.
    const fs::path folder = fs::temp_directory_path() / ("catchfire-art-" + std::to_string(getpid()));
};

// One palette letter to a pixel, '.' for a clear one, and '/' between rows.
std::string rows_of(const Picture& picture) {
    std::string rows;
    for (int y = 0; y < picture.height(); ++y) {
        if (y > 0) rows += '/';
        for (int x = 0; x < picture.width(); ++x) rows += static_cast<char>(picture.at(x, y));
    }
    return rows;
}

TEST_F(ArtBuild, MistakesInASheetAreReportedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"sprite s\n grid\n pp pp\n # note\n pp p", "a.sheet:5: error: ragged grid"},
        {"sprite s\n grid\n pp pp\n pp", "a.sheet:4: error: ragged grid"},
        {"sprite s\n grid\n pp\n px", "a.sheet:4: error: colour 'x' is not allowed"},
        {"sprite s\n grid\n pp\n grid\n p", "a.sheet:4: error: the frames are 1 x 1, the sprite 2 x 1"},
        {"sprite s\n fps 4", "a.sheet:1: error: s has no frames"},
        {"sprite s\n fps -4\n grid\n p", "a.sheet:2: error: 'fps' must be 0 or more"},
        {"sprite s\n orign 1 1", "a.sheet:2: error: unknown keyword"},
        {"sprite s\n size 4 4.5", "a.sheet:2: error: '4.5' is not a whole number"},
        {"sprite s\n mask box 2 0 -2 1", "a.sheet:2: error: the mask is empty"},
        {"sprite s\n like s", "a.sheet:2: error: no earlier sprite"},
        {"sprite s\n grid\n p\nsprite t\n copy s 0-1", "a.sheet:5: error: no frames 0-1"},
        {"\npalette beige", "a.sheet:2: error: unknown palette"},
    };
    for (const auto& [sheet, error] : cases) expect_errors({write_sheet("a", sheet)}, {error});
}

TEST_F(ArtBuild, MistakesInAFigureAreReportedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g id='g'/>\n<path id='f' d='M1 0h1v1h-1Z' fill='#f80'/>",
         "a.svg:3: error: colour #ff8800 is not allowed at (1, 0) of 'f'"},
        {"<path id='f' d='M0 0h1v1H0Z' opacity='0.5'/>", "a.svg:2: error: partial alpha"},
        {"<!-- <g id='f'/> -->", "a.sheet:3: error: unknown id 'f'"},
        {"<!--\n-->\n<use id='f' href='#eye'/>", "a.svg:4: error: unknown id 'eye'"},
        {"<g id='f'/>\n<g id='f'/>", "a.svg:3: error: duplicate id 'f'"},
        {"<g id='f'>", "a.svg"},
    };
    for (const auto& [figures, error] : cases) {
        expect_errors({write_sheet("a", "sprite s\n size 4 4\n svg f", figures)}, {error});
    }
}

TEST_F(ArtBuild, OneRunReportsEveryFaultySpriteAndNamesRepeatedAcrossSheets) {
    // Sprites t and u have no frames. Both must be in one message with the repeated s, so loading
    // cannot stop at the first fault.
    expect_errors(
        {write_sheet("a", "sprite s\n grid\n p\nsprite t\nsprite u"), write_sheet("b", "\nsprite s\n grid\n p")},
        {"a.sheet:4:", "a.sheet:5:", "b.sheet:2: error: duplicate name 's'"});
}

TEST_F(ArtBuild, AFigureIsDrawnAloneAboutTheOriginWhichLikePassesOn) {
    // The path covers x from -1 to 1 and y from -1 to 0. Sprite s names no origin and gets (1, 1),
    // which puts the red in columns 0 and 1; t's origin of 2 1 moves it one column right.
    const auto sheets = load("sprite s\n svg f\n size 3 3\n fps 4\nsprite t\n like s\n origin 2 1\n svg f",
                             "<path id='f' d='M-1 -1h2v1h-2Z' fill='#f00'/><circle id='other' r='9'/>");
    const auto& sprites = sheets[0].sprites;
    EXPECT_EQ(rows_of(sprites[0].frames.at(0)), "ss./.../...");
    EXPECT_EQ(rows_of(sprites[1].frames.at(0)), ".ss/.../...");
    EXPECT_EQ(sprites[1].fps, 4);
}

TEST_F(ArtBuild, LikeTakesTheSizeBeforeTheOutline) {
    const auto sheets = load("sprite s\n size 3 3\n svg f\n outline\nsprite t\n like s\n svg f\n outline",
                             "<path id='f' d='M-1 -1h2v1h-2Z' fill='#f00'/>");
    const auto& sprites = sheets[0].sprites;
    // The outline adds a pixel on each side, 3 x 3 to 5 x 5. Had t taken the outlined size, its
    // own outline would make it 7 x 7.
    EXPECT_EQ(std::pair(sprites[1].size.x, sprites[1].size.y), std::pair(5, 5));
    EXPECT_EQ(sprites[1].frames, sprites[0].frames);
}

TEST_F(ArtBuild, ACopyTakesFramesWithoutTheirEffects) {
    const auto sheets = load("sprite s\n grid\n d w\n d w\n outline\nsprite t\n copy s 1\n stripes ps\n outline");
    ASSERT_EQ(sheets[0].sprites[1].frames.size(), 1u);
    // Frames count from 0, so the copy is the 1 x 2 column of w, striped and then outlined to 3 x
    // 4. With the outline of s brought along it would be 5 x 6.
    EXPECT_EQ(rows_of(sheets[0].sprites[1].frames[0]), "kkk/kpk/ksk/kkk");
}

TEST_F(ArtBuild, TheAtlasHoldsEachPictureOnceTrimmedAndSurroundedByClearPixels) {
    const auto sheets = load("sprite s\n grid\n ps. ... ... ddd\n ... .ps ... ddd");
    const auto& frames = sheets[0].sprites[0].frames;
    const Atlas atlas(sheets);
    const auto with_border = [&](SpriteFrame f) {
        return rows_of(atlas.picture().cropped({f.atlas_x - 1, f.atlas_y - 1, f.width + 2, f.height + 2}));
    };

    const SpriteFrame first = atlas.locate(frames[0]);
    const SpriteFrame moved = atlas.locate(frames[1]);
    EXPECT_EQ(with_border(first), "..../.ps./....");
    // Both frames trim to the same "ps" and share one place in the atlas; only their offsets
    // differ.
    EXPECT_EQ(std::pair(moved.atlas_x, moved.atlas_y), std::pair(first.atlas_x, first.atlas_y));
    EXPECT_EQ(moved.offset_x, 1);
    EXPECT_EQ(moved.offset_y, 1);
    EXPECT_EQ(atlas.locate(frames[2]).width, 0);
    EXPECT_EQ(with_border(atlas.locate(frames[3])), "...../.ddd./.ddd./.....");
    EXPECT_EQ(rows_of(atlas.picture().cropped({0, 0, 5, 5})), "wwww./wwww./wwww./wwww./.....");
}

TEST_F(ArtBuild, AnUnchangedOutputKeepsItsTimeStamp) {
    const fs::path header = folder / "a.h";
    write_if_changed(header, "old");
    const auto earlier = last_write_time(header) - std::chrono::hours(1);
    // Set back an hour, since a rewrite right after the first could get the same time stamp and go
    // unnoticed.
    last_write_time(header, earlier);

    write_if_changed(header, "old");
    EXPECT_EQ(last_write_time(header), earlier);
    write_if_changed(header, "new");
    EXPECT_EQ(read_file(header), "new");
}

}  // namespace
// A sheet that is gone takes its header along, and nothing else goes with it.
TEST_F(ArtBuild, ABakeRemovesOnlyWhatItWroteForASheetThatIsGone) {
    constexpr std::string_view notice = "// Written by the bake.\n";
    const fs::path code = folder / "code";
    const fs::path kept = code / "bosses" / "kept.h";
    const fs::path gone = code / "bosses" / "gone.h";
    const fs::path own = code / "bosses" / "own.h";
    write_if_changed(kept, std::string(notice) + "kept");
    write_if_changed(gone, std::string(notice) + "gone");
    write_if_changed(own, "written by hand");

    // Neither gone.h nor own.h is listed, but own.h lacks the notice, and that spares it.
    remove_unwritten(code, {kept.lexically_normal()}, notice);
    EXPECT_TRUE(exists(kept));
    EXPECT_FALSE(exists(gone));
    EXPECT_TRUE(exists(own));
}

}  // namespace art
