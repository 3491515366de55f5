// The invitation by mail on a desktop: the title screen's picture written to the documents
// folder and handed to xdg-email, or the mailto: URL where xdg-email cannot take it.
#include <SDL_image.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/desktop/screen_picture.hpp"
#include "engine/backend/sdl/desktop_mailer.hpp"
#include "engine/backend/sdl/process.hpp"
#include "engine/backend/sdl/url_opener.hpp"
#include "support/game_fixture.hpp"

namespace zorelle::test {
namespace {

namespace fs = std::filesystem;

class RecordingOpener : public engine::UrlOpener {
 public:
  void open(const std::string& url) override { urls.push_back(url); }
  std::vector<std::string> urls;
};

const std::string kSubject = "You think you know Zorelle?";
const std::string kBody = "Are you a Zorelle fan?, iTunes- https://apps.apple.com/app/id123456789";
const std::string kMailto =
    "mailto:?subject=You%20think%20you%20know%20Zorelle%3F&body=Are%20you%20a%20Zorelle%20fan%3F"
    "%2C%20iTunes-%20https%3A%2F%2Fapps.apple.com%2Fapp%2Fid123456789";

void writeProgram(const fs::path& file, const std::string& text, fs::perms perms) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
  fs::permissions(file, perms);
}

/// The title screen on a 750x1334 screen, with the desktop mailer looking for xdg-email in bin/.
class DesktopMail : public ::testing::Test {
 protected:
  void SetUp() override { documents = tmp.path() / "documents"; }

  /// A stand-in xdg-email that records its arguments, one a line, in `args`.
  void fakeXdgEmail() { fakeRecorder("xdg-email"); }
  /// A stand-in program in bin/ that records its arguments, one a line, in `args` (by the full
  /// names of what it runs: it gets the PATH the game gives it).
  void fakeRecorder(const std::string& program) {
    const auto args = (tmp.path() / "args").string();
    writeProgram(bin() / program,
                 "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + args +
                     ".part' && /bin/mv '" + args + ".part' '" + args + "'\n",
                 fs::perms::owner_all);
  }

  fs::path bin() const { return tmp.path() / "bin"; }

  void start() {
    mailer = std::make_unique<engine::sdl::DesktopMailer>(
        documents,
        [this](const fs::path& f) {
          return writeScreenPicture(game->session(), game->fonts(), 750, 1334, f);
        },
        "/nonexistent-zorelle:" + bin().string(), diagnostics);
    SessionOptions o;
    o.assetDir = ZORELLE_TEST_ASSETS;
    o.dataDir = tmp.path() / "data";
    o.trace = true;
    o.listener = [this](std::string_view l) { lines.emplace_back(l); };
    o.urls = opener ? opener : &urls;
    o.mailer = mailer.get();
    game = std::make_unique<HeadlessGame>(o);
  }

  /// Taps the mail button (680, 1118 + 35 for its centre in 800x1423 content units).
  void tapMail() { game->tap(715, 1153); }
  /// Taps the text-message button below it.
  void tapText() { game->tap(715, 1293); }

  /// Lets the mail programs started so far end, as the window's loop would (or gives up).
  void letMailProgramsEnd() {
    for (int i = 0; i < 2000 && game->rt().composer.waiting(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      game->rt().composer.poll();
    }
    EXPECT_FALSE(game->rt().composer.waiting());
  }

  int diagnosticLines() const {
    const std::string d = diagnostics.str();
    return static_cast<int>(std::count(d.begin(), d.end(), '\n'));
  }

  /// What the fake program was given; it runs beside the game, so this waits for it (or gives
  /// up).
  std::vector<std::string> xdgEmailArgs() {
    const auto file = tmp.path() / "args";
    for (int i = 0; i < 2000 && !fs::exists(file); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }

  bool traced(const std::string& prefix) const {
    for (const auto& l : lines) {
      if (l.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }

  TempDir tmp;
  fs::path documents;
  RecordingOpener urls;
  std::ostringstream diagnostics;
  std::vector<std::string> lines;
  std::unique_ptr<engine::sdl::DesktopMailer> mailer;
  engine::UrlOpener* opener = nullptr;  ///< none: URLs are recorded in `urls`
  std::unique_ptr<HeadlessGame> game;
};

engine::sdl::SurfacePtr loadArgb(const fs::path& file) {
  engine::sdl::SurfacePtr raw(IMG_Load(file.c_str()));
  if (!raw) return nullptr;
  return engine::sdl::SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const char*>(a->pixels) + y * a->pitch;
    const auto* rb = static_cast<const char*>(b->pixels) + y * b->pitch;
    if (!std::equal(ra, ra + a->w * 4, rb)) return false;
  }
  return true;
}

TEST_F(DesktopMail, XdgEmailGetsThePictureOfTheTitleScreenAsAttachment) {
  fakeXdgEmail();
  start();
  tapMail();
  const auto picture = documents / "Screenshot.png";
  EXPECT_EQ(xdgEmailArgs(), (std::vector<std::string>{"--utf8", "--attach", picture.string(),
                                                      "--subject", kSubject, "--body", kBody}));
  // The trace is the same as without a mail program; no URL is opened.
  EXPECT_TRUE(traced("trace: mail to=\"\" subject=\"" + kSubject + "\""));
  EXPECT_FALSE(traced("trace: open"));
  EXPECT_TRUE(urls.urls.empty());
  EXPECT_EQ(diagnostics.str(), "");

  // A PNG at the screen's pixel size, of exactly what the title screen shows.
  std::string why;
  ASSERT_TRUE(game->shot(tmp.path() / "title.png", why)) << why;
  auto sent = loadArgb(picture), shown = loadArgb(tmp.path() / "title.png");
  ASSERT_TRUE(sent && shown) << IMG_GetError();
  EXPECT_EQ(sent->w, 750);
  EXPECT_EQ(sent->h, 1334);
  EXPECT_TRUE(samePixels(sent.get(), shown.get()));
  EXPECT_EQ(fs::directory_iterator(documents)->path(), picture) << "only the picture is left";
  EXPECT_EQ(game->game().director.current(), "start");
  // It ended well: nothing more happens.
  letMailProgramsEnd();
  EXPECT_TRUE(urls.urls.empty());
  EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(DesktopMail, AnXdgEmailThatFailsHandsTheMailToTheMailtoLinkInOneLine) {
  writeProgram(bin() / "xdg-email", "#!/bin/sh\nexit 3\n", fs::perms::owner_all);
  start();
  tapMail();
  letMailProgramsEnd();
  EXPECT_EQ(urls.urls, std::vector<std::string>{kMailto});
  EXPECT_TRUE(traced("trace: open " + kMailto));
  EXPECT_EQ(diagnosticLines(), 1) << diagnostics.str();
  EXPECT_NE(diagnostics.str().find("xdg-email ended with status 3; the mail opens through a "
                                   "mailto: link instead, without the picture"),
            std::string::npos)
      << diagnostics.str();
}

struct NoMailProgram {
  const char* what;
  const char* program;  // the text of bin/xdg-email, or null for none at all
  fs::perms perms;
  friend void PrintTo(const NoMailProgram& m, std::ostream* os) { *os << m.what; }
};

class DesktopMailWithout : public DesktopMail,
                           public ::testing::WithParamInterface<NoMailProgram> {};

TEST_P(DesktopMailWithout, TheMailtoUrlOpens) {
  if (GetParam().program) writeProgram(bin() / "xdg-email", GetParam().program, GetParam().perms);
  start();
  tapMail();
  EXPECT_EQ(urls.urls, std::vector<std::string>{kMailto});
  EXPECT_TRUE(traced("trace: mail to=\"\""));
  EXPECT_TRUE(traced("trace: open " + kMailto));
  EXPECT_EQ(diagnostics.str(), "");
}

INSTANTIATE_TEST_SUITE_P(
    XdgEmail, DesktopMailWithout,
    ::testing::Values(NoMailProgram{"Missing", nullptr, fs::perms::none},
                      NoMailProgram{"NotExecutable", "#!/bin/sh\nexit 0\n",
                                    fs::perms::owner_read | fs::perms::owner_write},
                      // Found and executable, but exec() fails: the mail must not be lost.
                      NoMailProgram{"NotAProgram", "neither a script nor a binary\n",
                                    fs::perms::owner_all}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DesktopMail, APictureThatCannotBeWrittenIsOneLineAndTheMailOpensWithoutIt) {
  fakeXdgEmail();
  std::ofstream(tmp.path() / "file") << "a file, not a folder";
  documents = tmp.path() / "file" / "documents";
  start();
  tapMail();
  EXPECT_EQ(xdgEmailArgs(),
            (std::vector<std::string>{"--utf8", "--subject", kSubject, "--body", kBody}));
  const std::string d = diagnostics.str();
  EXPECT_EQ(std::count(d.begin(), d.end(), '\n'), 1) << d;
  EXPECT_NE(
      d.find("cannot write the invitation's picture " + (documents / "Screenshot.png").string()),
      std::string::npos)
      << d;
  EXPECT_TRUE(urls.urls.empty());
}

/// Something planted in the documents folder before the envelope is tapped: beside the picture
/// under a name a writer might use for its temporary file, or as the picture itself.
struct Planted {
  const char* what;
  const char* name;
  void (*plant)(const fs::path& at, const fs::path& outside);
  bool (*stillThere)(const fs::path& at);
  friend void PrintTo(const Planted& p, std::ostream* os) { *os << p.what; }
};

class DesktopMailPlanted : public DesktopMail, public ::testing::WithParamInterface<Planted> {};

TEST_P(DesktopMailPlanted, ThePictureIsWrittenWholeAndNothingPlantedIsFollowedOrRemoved) {
  fakeXdgEmail();
  const auto outside = tmp.path() / "outside.txt";
  std::ofstream(outside) << "the player's own file";
  fs::create_directories(documents);
  const auto at = documents / GetParam().name;
  GetParam().plant(at, outside);
  start();
  tapMail();  // a FIFO opened for writing would block here for good

  const auto picture = documents / "Screenshot.png";
  EXPECT_EQ(xdgEmailArgs(), (std::vector<std::string>{"--utf8", "--attach", picture.string(),
                                                      "--subject", kSubject, "--body", kBody}));
  EXPECT_EQ(diagnostics.str(), "");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(picture))) << "the picture is a file of ours";
  auto sent = loadArgb(picture);
  ASSERT_TRUE(sent) << IMG_GetError();
  EXPECT_EQ(sent->w, 750);
  std::ifstream in(outside);
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == "the player's own file")
      << "a file outside the documents folder was written";
  if (at != picture) {
    EXPECT_TRUE(GetParam().stillThere(at)) << "what was planted is left as it is";
  }
  for (const auto& e : fs::directory_iterator(documents)) {
    EXPECT_TRUE(e.path() == picture || e.path() == at) << e.path() << " left behind";
  }
}

void plantFifo(const fs::path& at, const fs::path&) {
  ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
}
void plantLink(const fs::path& at, const fs::path& outside) {
  fs::create_symlink(outside, at);
}
void plantFolder(const fs::path& at, const fs::path&) {
  fs::create_directory(at);
}
bool isFifo(const fs::path& at) {
  return fs::is_fifo(fs::symlink_status(at));
}
bool isLink(const fs::path& at) {
  return fs::is_symlink(fs::symlink_status(at));
}
bool isFolder(const fs::path& at) {
  return fs::is_directory(fs::symlink_status(at));
}

INSTANTIATE_TEST_SUITE_P(
    Documents, DesktopMailPlanted,
    ::testing::Values(Planted{"FifoBeside", "Screenshot.png.part", plantFifo, isFifo},
                      Planted{"LinkBeside", "Screenshot.png.part", plantLink, isLink},
                      Planted{"FolderBeside", "Screenshot.png.part", plantFolder, isFolder},
                      Planted{"PictureAsLink", "Screenshot.png", plantLink, isLink},
                      Planted{"PictureAsFifo", "Screenshot.png", plantFifo, isFifo}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DesktopMail, OnlyPlainFileNamesInTheDocumentsFolderAreAttached) {
  fakeXdgEmail();
  start();
  const engine::MailMessage m{{"", "friend@example.org"},
                              "",
                              "b",
                              {{"../escape.png", "documents", "image"},
                               {"notes.txt", "documents", "text"},
                               {"Screenshot.png", "pictures", "image"}}};
  EXPECT_TRUE(mailer->compose(m));
  // Empty fields are left out: xdg-email refuses an empty subject or recipient.
  EXPECT_EQ(xdgEmailArgs(),
            (std::vector<std::string>{"--utf8", "--body", "b", "--to", "friend@example.org"}));
  const std::string d = diagnostics.str();
  EXPECT_EQ(std::count(d.begin(), d.end(), '\n'), 3) << d;
  EXPECT_FALSE(fs::exists(tmp.path() / "escape.png"));
  EXPECT_FALSE(fs::exists(documents / "Screenshot.png"));
}

/// Runs a test in a folder of its own, as a player may start the game from anywhere.
class InFolder {
 public:
  explicit InFolder(const fs::path& dir) : old_(fs::current_path()) {
    fs::create_directories(dir);
    fs::current_path(dir);
  }
  ~InFolder() { fs::current_path(old_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  fs::path old_;
};

TEST_F(DesktopMail, LinksOpenThroughXdgOpenFoundOnAnAbsoluteFolderOnly) {
  fakeRecorder("xdg-open");
  // Programs of that name in the current folder and in a relative one are never run.
  const auto planted = tmp.path() / "planted";
  const std::string plant = "#!/bin/sh\ntouch '" + planted.string() + "'\n";
  writeProgram(tmp.path() / "here" / "xdg-open", plant, fs::perms::owner_all);
  writeProgram(tmp.path() / "here" / "rel" / "xdg-open", plant, fs::perms::owner_all);
  InFolder here(tmp.path() / "here");
  engine::sdl::SystemUrlOpener system(".::rel:" + bin().string(), diagnostics);
  opener = &system;
  start();
  tapText();
  const auto args = xdgEmailArgs();
  ASSERT_EQ(args.size(), 1u);
  EXPECT_EQ(args[0].rfind("sms:?body=", 0), 0u) << args[0];
  EXPECT_FALSE(fs::exists(planted));
  EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(DesktopMail, ProgramsTheGameStartsGetAPathOfAbsoluteFoldersOnly) {
  // Debian's xdg-email runs xdg-open through PATH: an entry naming the current folder would let
  // a program planted there run.
  const auto args = (tmp.path() / "args").string();
  const std::string recordPath = "#!/bin/sh\nprintf '%s\\n' \"$PATH\" > '" + args +
                                 ".part' && /bin/mv '" + args + ".part' '" + args + "'\n";
  writeProgram(bin() / "xdg-open", recordPath, fs::perms::owner_all);
  engine::sdl::SystemUrlOpener system(".::rel:/nonexistent-zorelle::" + bin().string() + ":",
                                      diagnostics);
  opener = &system;
  start();
  tapText();
  EXPECT_EQ(xdgEmailArgs(), std::vector<std::string>{"/nonexistent-zorelle:" + bin().string()});
  fs::remove(args);
  writeProgram(bin() / "xdg-email", recordPath, fs::perms::owner_all);
  tapMail();
  EXPECT_EQ(xdgEmailArgs(), std::vector<std::string>{"/nonexistent-zorelle:" + bin().string()});
  letMailProgramsEnd();
}

TEST_F(DesktopMail, WithoutXdgOpenLinksAreOneLineAndTheGamePlaysOn) {
  engine::sdl::SystemUrlOpener system("relative:" + bin().string(), diagnostics);
  opener = &system;
  start();
  tapText();
  tapText();
  tapMail();  // no xdg-email either: the mailto: link cannot open
  EXPECT_EQ(diagnosticLines(), 1) << diagnostics.str();
  EXPECT_NE(diagnostics.str().find("cannot open sms: links: no xdg-open in an absolute folder of "
                                   "PATH; the game plays on"),
            std::string::npos)
      << diagnostics.str();
  EXPECT_TRUE(traced("trace: open mailto:"));
  game->tap(400, 1226);  // START
  game->wait(1000);
  EXPECT_EQ(game->game().director.current(), "ques1");
}

TEST(FindProgram, TakesTheFirstExecutableFileInAnAbsoluteFolder) {
  TempDir tmp;
  const auto p = tmp.path();
  fs::create_directories(p / "folder" / "tool");  // a folder of that name is no program
  writeProgram(p / "plain" / "tool", "x", fs::perms::owner_read);
  writeProgram(p / "first" / "tool", "x", fs::perms::owner_all);
  writeProgram(p / "second" / "tool", "x", fs::perms::owner_all);
  const std::string path = "::relative:" + (p / "folder").string() + ":" + (p / "plain").string() +
                           ":" + (p / "first").string() + ":" + (p / "second").string();
  EXPECT_EQ(engine::sdl::findProgram("tool", path), p / "first" / "tool");
  EXPECT_EQ(engine::sdl::findProgram("other", path), fs::path());
  EXPECT_EQ(engine::sdl::findProgram("tool", ""), fs::path());
}

}  // namespace
}  // namespace zorelle::test
