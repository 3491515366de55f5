// Every asset is checked once at start-up. Without its fonts the game stops with one line;
// without an image or a sound it plays on, naming the file, an image drawn as a placeholder
// and a broken "@2x" replaced by its base file.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>

#include "app/asset_list.hpp"
#include "engine/backend/sdl/painter.hpp"
#include "support/asset_folder.hpp"
#include "support/game_fixture.hpp"
#include "support/run_game.hpp"

namespace zorelle::test {
namespace {

/// Ways to spoil a file, each from its shipped bytes.
std::string garbage(const std::string&) {
  return "this is no image, no sound and no font\n";
}
std::string cutShort(const std::string& b) {
  return b.substr(0, b.size() / 2);
}
/// One byte of the image data changed, its chunk's CRC left as it was.
std::string damagedChunk(const std::string& b) {
  auto out = b;
  out[out.find("IDAT") + 40] ^= 0x5A;
  return out;
}
/// The image data scrambled and its CRC made right again: only a decoder can tell.
std::string scrambledData(const std::string& b) {
  auto out = b;
  const auto at = out.find("IDAT");
  const auto u = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(out[i]));
  };
  const std::uint32_t length = u(at - 4) << 24 | u(at - 3) << 16 | u(at - 2) << 8 | u(at - 1);
  for (std::size_t k = 20; k < 60; ++k) out[at + 4 + k] ^= 0x5A;
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = at; i < at + 4 + length; ++i) {
    c ^= static_cast<unsigned char>(out[i]);
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  c ^= 0xFFFFFFFFu;
  for (int k = 0; k < 4; ++k) out[at + 4 + length + k] = static_cast<char>(c >> (24 - 8 * k));
  return out;
}

struct Fault {
  const char* what;
  const char* file;
  std::function<std::string(const std::string&)> spoil;  // null: the file is taken away
  int pixelW, pixelH;
  std::string line;  // after "assets: DIR/FILE: "; empty: no line at all
};

void PrintTo(const Fault& f, std::ostream* os) {
  *os << f.what;
}

class AssetFault : public GameTest, public ::testing::WithParamInterface<Fault> {
 protected:
  void SetUp() override {
    const auto& f = GetParam();
    if (f.spoil) {
      folder.write(f.file, f.spoil(AssetFolder::original(f.file)));
    } else {
      folder.remove(f.file);
    }
    assets_ = folder.path();
    start(f.pixelW, f.pixelH);
  }
  std::vector<std::string> assetLines() const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
      if (l.rfind("assets: ", 0) == 0) out.push_back(l);
    }
    return out;
  }
  AssetFolder folder;
};

TEST_P(AssetFault, IsNamedOnceAndTheGamePlaysOn) {
  const auto& f = GetParam();
  const std::vector<std::string> expected =
      f.line.empty() ? std::vector<std::string>{}
                     : std::vector<std::string>{"assets: " + (folder.path() / f.file).string() +
                                                ": " + f.line};
  EXPECT_EQ(assetLines(), expected);
  // Every screen draws, and a whole question is played, without another word.
  ASSERT_TRUE(g().render());
  playTo(1);
  ASSERT_TRUE(g().render());
  answerRight();
  wait(1000);
  ASSERT_TRUE(g().render());
  EXPECT_EQ(game().director.current(), "next");
  EXPECT_EQ(assetLines(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AssetFault,
    ::testing::Values(Fault{"MissingImage", "start.png", nullptr, 750, 1334,
                            "No such file or directory; drawn as a placeholder"},
                      Fault{"GarbageImage", "title.png", garbage, 750, 1334,
                            "not a PNG image; drawn as a placeholder"},
                      Fault{"PngCutShort", "skips.png", cutShort, 750, 1334,
                            "a PNG image cut short; drawn as a placeholder"},
                      Fault{"PngWithADamagedChunk", "Star-Active.png", damagedChunk, 750, 1334,
                            "a PNG image with a damaged IDAT chunk; drawn as a placeholder"},
                      Fault{"JpegCutShort", "env1.jpg", cutShort, 750, 1334,
                            "a JPEG image cut short; drawn as a placeholder"},
                      Fault{"GarbageJpeg", "quillo1.jpg", garbage, 750, 1334,
                            "not a JPEG image; drawn as a placeholder"},
                      Fault{"BrokenHiResImage", "start@2x.png", cutShort, 1080, 1920,
                            "a PNG image cut short; start.png serves instead"},
                      Fault{"BrokenHiResJpeg", "env1@2x.jpg", garbage, 1080, 1920,
                            "not a JPEG image; env1.jpg serves instead"},
                      // A missing variant is no fault: the base file serves.
                      Fault{"MissingHiResImage", "title@2x.png", nullptr, 1080, 1920, ""},
                      // At this scale the variant is not read at all.
                      Fault{"BrokenHiResImageNotUsed", "title@2x.png", garbage, 750, 1334, ""},
                      Fault{"MissingSound", "click.mp3", nullptr, 750, 1334,
                            "No such file or directory; not played"},
                      Fault{"GarbageSound", "cheers.mp3", garbage, 750, 1334,
                            "not an MP3 sound; not played"}),
    [](const auto& info) { return std::string(info.param.what); });

/// The colour of one pixel of the last frame.
std::uint32_t pixelAt(HeadlessGame& g, double cx, double cy) {
  auto* s = g.offscreen()->surface();
  const auto vp = engine::Viewport::fit(s->w, s->h, g.display().width, g.display().height);
  const int x = static_cast<int>(vp.offsetX + cx * vp.scale);
  const int y = static_cast<int>(vp.offsetY + cy * vp.scale);
  return static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF;
}

constexpr std::uint32_t kGrey = engine::sdl::kPlaceholderGrey * 0x010101u;

class AssetPlaceholder : public GameTest {
 protected:
  /// A point inside the START button, off the placeholder's frame and diagonals.
  std::uint32_t insideStart() {
    auto* b = find("start");
    return pixelAt(g(), b->worldX() - 150, b->worldY() - 10);
  }
  AssetFolder folder;
};

TEST_F(AssetPlaceholder, AnImageWithoutAFileIsAGreyBoxOfItsSizeThatStillWorks) {
  start();
  ASSERT_TRUE(g().render());
  EXPECT_NE(insideStart(), kGrey);  // the real button
  folder.remove("start.png");
  assets_ = folder.path();
  start();
  ASSERT_TRUE(g().render());
  EXPECT_EQ(insideStart(), kGrey);
  auto* b = find("start");
  EXPECT_NE(pixelAt(g(), b->worldX() - 210, b->worldY()), kGrey);  // no wider than the button
  tapOn("start");
  wait(200 + kUnseenTouchGuard);
  EXPECT_EQ(game().director.current(), "ques1");
}

TEST_F(AssetPlaceholder, ABrokenHiResFileGivesWayToItsBaseFile) {
  folder.write("start@2x.png", damagedChunk(AssetFolder::original("start@2x.png")));
  assets_ = folder.path();
  start(1080, 1920);
  ASSERT_TRUE(g().render());
  EXPECT_NE(insideStart(), kGrey);
  EXPECT_EQ(rt().assets.resolve("start.png"), folder.path() / "start.png");
  EXPECT_EQ(g().offscreen()->painter()->decodes().at("start.png"), 1);
}

TEST_F(AssetPlaceholder, AnImageOnlyADecoderFindsBrokenIsNamedWhenFirstDrawn) {
  folder.write("start.png", scrambledData(AssetFolder::original("start.png")));
  assets_ = folder.path();
  start();
  EXPECT_EQ(countLines("assets: "), 0);  // its structure is sound
  ASSERT_TRUE(g().render());
  ASSERT_TRUE(g().render());
  ASSERT_EQ(countLines("assets: "), 1);
  const std::string prefix =
      "assets: " + (folder.path() / "start.png").string() + ": libpng error: ";
  const auto line = *std::find_if(lines.begin(), lines.end(),
                                  [](const auto& l) { return l.rfind("assets: ", 0) == 0; });
  EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
  EXPECT_TRUE(line.ends_with("; drawn as a placeholder")) << line;
  EXPECT_EQ(insideStart(), kGrey);
}

class AssetList : public GameTest {};

TEST_F(AssetList, NamesEveryImageTheGameDraws) {
  // Every screen of a round, with its dialogs: what is drawn must be what start-up checked.
  start();
  const std::set<std::string> listed(std::begin(kImageFiles), std::end(kImageFiles));
  std::set<std::string> drawn;
  const auto look = [&] {
    for (const auto& c : rt().stage.drawList()) {
      if (c.kind == engine::DrawCommand::Kind::Image) drawn.insert(c.source);
    }
  };
  look();
  tapOn("start");
  wait(200 + kUnseenTouchGuard);
  for (int n = 1; n <= 50; ++n) {
    look();
    answerRight();
    wait(1000);
    look();
    wait(1000);
    tapOn("answer1");  // next
    wait(500 + kUnseenTouchGuard);
  }
  look();  // the final dialog
  tapOn("no");
  wait(500 + kUnseenTouchGuard);
  look();
  EXPECT_EQ(game().director.current(), "ques1");
  EXPECT_EQ(drawn, listed);
}

// ---- Fonts: the game cannot start without them.

struct FontFault {
  const char* what;
  const char* file;
  std::function<std::string(const std::string&)> spoil;  // null: the file is taken away
  std::string why;                                       // or how it begins
};

void PrintTo(const FontFault& f, std::ostream* os) {
  *os << f.what;
}

class FontFaultTest : public ::testing::TestWithParam<FontFault> {};

TEST_P(FontFaultTest, StopsStartUpWithOneLineAndStatusTwo) {
  const auto& f = GetParam();
  AssetFolder folder;
  if (f.spoil) {
    folder.write(f.file, f.spoil(AssetFolder::original(f.file)));
  } else {
    folder.remove(f.file);
  }
  TempDir data;
  const auto r = runHeadless(folder.path(), data.path());
  EXPECT_EQ(r.status, 2);
  const std::string expected =
      "zorelle: cannot load font " + (folder.path() / f.file).string() + ": " + f.why;
  EXPECT_EQ(r.text.rfind(expected, 0), 0u) << r.text;
  EXPECT_EQ(std::count(r.text.begin(), r.text.end(), '\n'), 1) << r.text;
}

/// A TrueType header whose one table lies inside the file but holds nothing a font needs.
std::string hollowFont(const std::string&) {
  std::string b("\0\1\0\0\0\1\0\0\0\0\0\0", 12);
  b += std::string("glyf\0\0\0\0\0\0\0\x1c\0\0\0\x10", 16);
  return b + std::string(16, '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Files, FontFaultTest,
    ::testing::Values(FontFault{"MissingMainFont", "fonts/PatrickHand-Regular.woff", nullptr,
                                "No such file or directory"},
                      FontFault{"GarbageMainFont", "fonts/PatrickHand-Regular.woff", garbage,
                                "not a font file"},
                      FontFault{"MainFontCutShort", "fonts/PatrickHand-Regular.woff", cutShort,
                                "a font file cut short"},
                      FontFault{"PraiseFontCutShort", "fonts/CabinSketch-Bold.ttf", cutShort,
                                "a font file cut short"},
                      // Sound in its outline, refused by the font library.
                      FontFault{"HollowPraiseFont", "fonts/CabinSketch-Bold.ttf", hollowFont, ""}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(AssetLines, EveryLineOnStandardErrorNamesItsFile) {
  // libpng speaks up about broken images without saying which: no such line may get through.
  AssetFolder folder;
  folder.write("start.png", scrambledData(AssetFolder::original("start.png")));
  folder.write("title.png", damagedChunk(AssetFolder::original("title.png")));
  TempDir out;
  const auto script = out.path() / "s.txt";
  std::ofstream(script) << "shot " << (out.path() / "a.png").string() << "\n";
  const auto r = runHeadless(folder.path(), out.path() / "data", "--script " + script.string());
  EXPECT_EQ(r.status, 0);
  std::vector<std::string> err;
  for (std::size_t at = 0, end; (end = r.text.find('\n', at)) != std::string::npos; at = end + 1) {
    err.push_back(r.text.substr(at, end - at));
  }
  ASSERT_EQ(err.size(), 2u) << ::testing::PrintToString(err);
  std::sort(err.begin(), err.end());
  EXPECT_EQ(err[0].rfind("assets: " + (folder.path() / "start.png").string() + ": libpng ", 0), 0u)
      << err[0];
  EXPECT_EQ(err[1].rfind("assets: " + (folder.path() / "title.png").string() + ": ", 0), 0u)
      << err[1];
}

}  // namespace
}  // namespace zorelle::test
