// The display tree: handles that empty themselves, ordering, scale, composition through
// groups, the draw list and text wrapping.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/display/node.hpp"
#include "engine/display/objects.hpp"
#include "engine/display/ref.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/text_metrics.hpp"
#include "support/fake_metrics.hpp"

namespace engine {
namespace {

using zorelle::test::FakeMetrics;

// ---- handles --------------------------------------------------------------------------------

enum class Removal { Itself, Grandparent, ParentCleared };

// The enumerator's value is the index here, so the names must stay in the order Removal declares
// them, and a new way needs an entry in both. The suite below also uses the result as the test
// name's suffix, so it must be unique and made of letters and digits.
const char* nameOf(Removal r) {
  constexpr const char* kNames[] = {"Itself", "Grandparent", "ParentCleared"};
  return kNames[static_cast<int>(r)];
}
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Removal;
// without it a failing parameter prints as raw bytes or a number.
void PrintTo(Removal r, std::ostream* os) {
  *os << nameOf(r);
}

class RefEmpties : public ::testing::TestWithParam<Removal> {};

// The tree is root, outer, inner, image, and the test keeps shared pointers to the lower three.
// Nothing is destroyed by the removal, so the Ref has to empty because the node left the display,
// not because its memory went away.
TEST_P(RefEmpties, WhenTheNodeLeavesTheDisplayEvenIfStillHeld) {
  auto root = std::make_shared<Group>();
  auto outer = root->add<Group>();
  auto inner = outer->add<Group>();
  std::shared_ptr<Image> held = inner->add<Image>("a.png", 10, 10);
  Ref<Image> ref = held;
  Ref<Group> innerRef = inner;
  ASSERT_EQ(ref.get(), held.get());

  switch (GetParam()) {
    case Removal::Itself:
      held->removeSelf();
      break;
    case Removal::Grandparent:
      outer->removeSelf();
      break;
    case Removal::ParentCleared:
      inner->clear();
      break;
  }
  EXPECT_TRUE(held->removed());
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(ref.lock(), nullptr);
  EXPECT_EQ(ref.operator->(), nullptr);
  // Clearing inner, or removing the image, takes things out from under inner but leaves inner
  // itself on the display. Removing outer takes inner along, so that is the one way that empties
  // innerRef.
  EXPECT_EQ(static_cast<bool>(innerRef), GetParam() != Removal::Grandparent);
  held->removeSelf();  // a second removal does nothing
  EXPECT_FALSE(ref);
}

INSTANTIATE_TEST_SUITE_P(Ways, RefEmpties,
                         ::testing::Values(Removal::Itself, Removal::Grandparent,
                                           Removal::ParentCleared),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

TEST(Node, AddedToARemovedGroupIsRemovedAtOnce) {
  auto root = std::make_shared<Group>();
  auto g = root->add<Group>();
  g->removeSelf();
  // g is still held by the test, so the add runs on a live but removed group. The Ref to the new
  // image must be empty from the start, not after some later removal.
  Ref<Image> late = g->add<Image>("a.png", 1, 1);
  EXPECT_FALSE(late);
}

// ---- order and scale ------------------------------------------------------------------------

std::vector<std::string> names(const Group& g) {
  std::vector<std::string> out;
  for (const auto& c : g.children()) out.push_back(c->name);
  return out;
}

TEST(Node, ToFrontMovesAboveAllSiblings) {
  Group g;
  for (const char* n : {"a", "b", "c", "d"}) g.add<Node>(NodeKind::Rect)->name = n;
  // Children are kept bottom to top, so the last one is on top. Index 1 is "b": taking it out and
  // putting it at the end turns a b c d into a c d b, with the others keeping their order.
  g.children()[1]->toFront();
  EXPECT_EQ(names(g), (std::vector<std::string>{"a", "c", "d", "b"}));
  g.children()[3]->toFront();  // already on top
  EXPECT_EQ(names(g), (std::vector<std::string>{"a", "c", "d", "b"}));
  g.children()[0]->toFront();
  EXPECT_EQ(names(g), (std::vector<std::string>{"c", "d", "b", "a"}));
}

TEST(Node, ScaleMultipliesAndNegativeMirrors) {
  Node n(NodeKind::Image);
  // Three calls give 1.2 * 1.2 * 1.2 = 1.728, which shows that a call multiplies the present scale
  // and does not replace it. The checks use a tolerance because 1.2 has no exact binary form.
  for (int i = 0; i < 3; ++i) n.scale(1.2, 1.2);
  EXPECT_NEAR(n.xScale(), 1.728, 1e-12);
  EXPECT_NEAR(n.yScale(), 1.728, 1e-12);
  n.scale(-1, 0.5);
  EXPECT_NEAR(n.xScale(), -1.728, 1e-12);
  EXPECT_NEAR(n.yScale(), 0.864, 1e-12);
  n.scale(-1, 1);
  EXPECT_NEAR(n.xScale(), 1.728, 1e-12);
}

TEST(Node, PositionOpacityAndVisibilityComposeThroughGroups) {
  auto root = std::make_shared<Group>();
  auto outer = root->add<Group>();
  outer->x = 100;
  outer->y = 200;
  outer->alpha = 0.5;
  auto inner = outer->add<Group>();
  inner->x = -10;
  inner->y = 5;
  inner->alpha = 0.5;
  auto img = inner->add<Image>("a.png", 4, 4);
  img->x = 1;
  img->y = 2;
  img->alpha = 0.8;
  // Offsets add up along the chain and opacities multiply: x is 100 - 10 + 1 = 91, y is 200 + 5 +
  // 2 = 207, and alpha is 0.5 * 0.5 * 0.8 = 0.2.
  EXPECT_DOUBLE_EQ(img->worldX(), 91);
  EXPECT_DOUBLE_EQ(img->worldY(), 207);
  EXPECT_DOUBLE_EQ(img->worldAlpha(), 0.2);
  EXPECT_TRUE(img->worldVisible());
  // Hiding passes down and not up: the image and inner are hidden though their own flags are
  // untouched, while root, the parent of outer, stays visible.
  outer->visible = false;
  EXPECT_FALSE(img->worldVisible());
  EXPECT_FALSE(inner->worldVisible());
  EXPECT_TRUE(root->worldVisible());
}

// ---- draw list ------------------------------------------------------------------------------

struct Drawn {
  // Holds the part of a DrawCommand that is compared for the whole list at once. Font, size and
  // colour are left out and checked by index afterwards. The defaulted comparison is exact, so the
  // numbers in a test must be ones the stage computes without a rounding difference.
  DrawCommand::Kind kind;
  std::string source;
  double cx, cy, w, h, alpha;
  bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Drawn& d) {
  return os << "{" << static_cast<int>(d.kind) << " " << d.source << " c=(" << d.cx << "," << d.cy
            << ") " << d.w << "x" << d.h << " a=" << d.alpha << "}";
}

TEST(StageDrawList, ListsVisibleThingsBottomToTop) {
  FakeMetrics metrics;
  Stage stage(640, 960, metrics);
  // Overlays are added first here, and still come out on top.
  auto banner = stage.overlays().add<Group>();
  banner->add<Image>("banner.png", 320, 50)->y = 25;

  auto screen = stage.screens().add<Group>();
  screen->x = 10;
  screen->y = 20;
  screen->alpha = 0.5;
  auto bg = screen->add<Image>("bg.png", 640, 960);
  auto mirrored = screen->add<Image>("arrow.png", 40, 30);
  // The mirror shows up as a negative width in the draw list: 40 * -1 = -40 wide and 30 * 2 = 60
  // high. The centre is not affected by the scale; it is the screen's 10 plus the image's own x of
  // 5, so 15.
  mirrored->scale(-1, 2);
  mirrored->x = 5;
  screen->add<Image>("hidden.png", 10, 10)->visible = false;
  screen->add<Image>("clear.png", 10, 10)->alpha = 0;
  auto hiddenGroup = screen->add<Group>();
  hiddenGroup->visible = false;
  hiddenGroup->add<Image>("in-hidden-group.png", 10, 10);
  auto clearGroup = screen->add<Group>();
  clearGroup->alpha = 0;
  clearGroup->add<Image>("in-clear-group.png", 10, 10);
  auto rect = screen->add<RoundedRect>(100, 40, 8, Color{1, 0, 0, 1});
  rect->scale(-1, 1);  // rectangles have no mirror image: drawn at their size
  // A button is placed by its top-left corner but listed by its centre: half of 60 x 40 is (30,
  // 20), and the screen's (10, 20) makes it (40, 40). Its alpha is 0.4 * 0.5 = 0.2.
  screen->add<ImageButton>("btn.png", 0, 0, 60, 40, [](Phase) {})->alpha = 0.4;
  auto txt = screen->add<Text>("Hello", "font", 20, Color{});
  txt->y = 100;
  bg->toFront();  // now on top of its screen, still below the overlay

  const auto list = stage.drawList();
  std::vector<Drawn> got;
  for (const auto& c : list) got.push_back({c.kind, c.source, c.cx, c.cy, c.w, c.h, c.alpha});
  using K = DrawCommand::Kind;
  // The two hidden and two fully clear entries are missing altogether, not listed with alpha 0.
  // Text is listed with a width and height of 0.
  const std::vector<Drawn> expected = {
      {K::Image, "arrow.png", 15, 20, -40, 60, 0.5}, {K::Rect, "", 10, 20, 100, 40, 0.5},
      {K::Image, "btn.png", 40, 40, 60, 40, 0.2},    {K::Text, "Hello", 10, 120, 0, 0, 0.5},
      {K::Image, "bg.png", 10, 20, 640, 960, 0.5},   {K::Image, "banner.png", 0, 25, 320, 50, 1},
  };
  EXPECT_EQ(got, expected);
  // EXPECT_EQ above lets the test go on after a mismatch; this stops it, so that the indexing
  // below can't run past the end of a short list.
  ASSERT_EQ(list.size(), expected.size());
  EXPECT_EQ(list[1].color, (Color{1, 0, 0, 1}));
  EXPECT_DOUBLE_EQ(list[1].size, 8);
  EXPECT_EQ(list[3].font, "font");
  EXPECT_DOUBLE_EQ(list[3].size, 20);
}

TEST(StageDrawList, TextBoxDrawsOneCentredLinePerWrappedLine) {
  FakeMetrics metrics;
  Stage stage(640, 960, metrics);
  // Size 10: 5 units a character, so 10 characters fit in 50; lines 12.5 apart.
  auto box = stage.screens().add<TextBox>("one two three", "font", 10, Color{}, 50);
  box->x = 100;
  box->y = 200;
  const auto list = stage.drawList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].source, "one two");
  EXPECT_EQ(list[1].source, "three");
  EXPECT_DOUBLE_EQ(list[0].cy, 200 - 6.25);
  EXPECT_DOUBLE_EQ(list[1].cy, 200 + 6.25);
  for (const auto& c : list) {
    EXPECT_EQ(c.kind, DrawCommand::Kind::Text);
    EXPECT_DOUBLE_EQ(c.cx, 100);
  }
  EXPECT_DOUBLE_EQ(stage.extent(*box).h, 25);
  // The extent takes the width the box was given, not that of its longest line: "one two" is 7
  // characters, or 35 units. The height does follow the text, 2 * 12.5 = 25.
  EXPECT_DOUBLE_EQ(stage.extent(*box).w, 50);
}

// ---- wrapping -------------------------------------------------------------------------------

TEST(WrapText, GreedyAtSpaces) {
  FakeMetrics m;
  struct Case {
    const char* text;
    double maxWidth;
    std::vector<std::string> lines;
  };
  // Size 10: 5 units a character.
  const Case cases[] = {
      {"fits on one", 100, {"fits on one"}},
      {"exactly ten", 55, {"exactly ten"}},  // 55 units wide: a line as wide as the box fits
      {"the quick brown fox jumps", 50, {"the quick", "brown fox", "jumps"}},
      {"a b c d e f", 15, {"a b", "c d", "e f"}},
      {"a extraordinarily b", 50, {"a", "extraordinarily", "b"}},
      {"extraordinarily", 10, {"extraordinarily"}},
      {"", 50, {""}},
  };
  // At width 50, "the quick" takes 45 and adding " brown" would make 75, so the line breaks there.
  // A word wider than the box stays whole on its own line, and empty text still gives one empty
  // line.
  for (const auto& c : cases) {
    EXPECT_EQ(wrapText(m, "font", 10, c.text, c.maxWidth), c.lines) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace engine
