// The facts a backend passes about its platform: the game takes them as given, and assumes none.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/session.hpp"
#include "engine/backend/sdl/fonts.hpp"
#include "engine/backend/sdl/sdl_ptr.hpp"
#include "engine/storage/file_boxes.hpp"
#include "support/temp_dir.hpp"

namespace zorelle::test {
namespace {

// Builds sessions straight from options to check that the facts a backend supplies are required
// and used as given. options() fills in what the tests share and leaves the storage medium and the
// advert id family unset, so each test decides which to supply. The listener gathers the session's
// trace lines in the fixture, where the advert id can be read back.
class PlatformFacts : public ::testing::Test {
 protected:
  SessionOptions options() {
    SessionOptions o;
    o.assetDir = ZORELLE_TEST_ASSETS;
    o.trace = true;
    o.listener = [this](std::string_view l) { lines.emplace_back(l); };
    return o;
  }
  engine::sdl::Libraries libs{false};
  engine::sdl::Fonts fonts;
  TempDir tmp;
  // Members are built in order of declaration, so tmp has to stay above files, which needs its
  // path.
  engine::FileBoxes files{tmp.path()};
  std::vector<std::string> lines;
};

TEST_F(PlatformFacts, TheAdvertIdIsTheOneOfTheFamilyTheBackendNames) {
  const Settings settings;
  // With equal ids the search below would succeed even if the two families were swapped.
  ASSERT_NE(settings.advertAppIdAndroid, settings.advertAppIdOther);
  const std::pair<engine::AdvertIds, std::string> cases[] = {
      {engine::AdvertIds::Store, settings.advertAppIdOther},
      {engine::AdvertIds::Android, settings.advertAppIdAndroid},
  };
  for (const auto& [ids, id] : cases) {
    lines.clear();
    auto o = options();
    o.boxes = &files;
    o.advertIds = ids;
    Session session(o, fonts);
    session.start();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "trace: advert init \"vungle\" \"" + id + "\""),
              lines.end())
        << id;
  }
}

TEST_F(PlatformFacts, ASessionWithoutItsBackendsMediumOrAdvertIdsIsAProgrammingError) {
  auto noMedium = options();
  noMedium.advertIds = engine::AdvertIds::Store;
  EXPECT_THROW(Session(noMedium, fonts), std::logic_error);
  auto noIds = options();
  noIds.boxes = &files;
  EXPECT_THROW(Session(noIds, fonts), std::logic_error);
  EXPECT_TRUE(std::filesystem::is_empty(tmp.path())) << "nothing was stored anywhere";
}

}  // namespace
}  // namespace zorelle::test
