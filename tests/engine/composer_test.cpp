// Mail and message composers: URL encoding, the URLs handed to the system, the trace lines.
#include "engine/share/composer.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/console.hpp"

namespace engine {
namespace {

// Walks all 256 byte values one at a time, so the expected result comes from the character ranges
// below and not from a second encoder. For example, 'A' must come back as itself and byte 10 as
// %0A.
TEST(PercentEncode, KeepsOnlyUnreservedCharactersAndEncodesEveryOtherByte) {
  for (int b = 0; b < 256; ++b) {
    const std::string in(1, static_cast<char>(b));
    // The ranges are tested on the int b, not on a char, which may be signed and would turn bytes
    // from 128 up into negative values.
    const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                            (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' || b == '~';
    char hex[16];
    // The doubled percent sign prints one literal '%', and 02X pads to two upper-case digits, so
    // the comparison also rejects lower-case hex such as %3f.
    std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned>(b));
    EXPECT_EQ(percentEncode(in), unreserved ? in : std::string(hex)) << "byte " << b;
  }
}

TEST(PercentEncode, Examples) {
  struct Case {
    std::string in, out;
  };
  // The input with a NUL passes its length of 3, because building a string from the bare literal
  // would stop at the NUL and leave just "a".
  const Case cases[] = {
      {"", ""},
      {"Az09-._~", "Az09-._~"},
      {" ", "%20"},
      {"?", "%3F"},
      {",", "%2C"},
      {"\xC3\xA9", "%C3%A9"},  // é in UTF-8, byte by byte
      {"a&b=c+d/e#f%g", "a%26b%3Dc%2Bd%2Fe%23f%25g"},
      {"line\nnext", "line%0Anext"},
      {std::string("a\0b", 3), "a%00b"},
  };
  for (const auto& c : cases) EXPECT_EQ(percentEncode(c.in), c.out) << c.out;
}

TEST(ShareUrls, MailtoAndSmsWithoutRecipients) {
  // The message carries an attachment, yet the expected URL has no trace of it: only subject and
  // body go into a mailto URL.
  const MailMessage m{
      {}, "Quiz time?", "Play, now: \xC3\xA9t\xC3\xA9", {{"Screenshot.png", "documents", "image"}}};
  EXPECT_EQ(mailtoUrl(m), "mailto:?subject=Quiz%20time%3F&body=Play%2C%20now%3A%20%C3%A9t%C3%A9");
  EXPECT_EQ(smsUrl({}, "Hi, there?"), "sms:?body=Hi%2C%20there%3F");
  // An empty message still yields both keys with empty values.
  EXPECT_EQ(mailtoUrl({}), "mailto:?subject=&body=");
}

class FakeOpener : public UrlOpener {
 public:
  void open(const std::string& url) override { urls.push_back(url); }
  std::vector<std::string> urls;
};

class ComposerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each line is copied into a string of its own, since a string_view does not keep the text it
    // points to alive.
    console.listener = [this](std::string_view l) { lines.emplace_back(l); };
  }
  Console console{nullptr};
  FakeOpener opener;
  // Declared after console and opener because members are constructed in order and the composer is
  // handed both.
  Composer composer{console, &opener};
  std::vector<std::string> lines;
};

// The two outputs escape differently: the trace puts a backslash before quotes, writes the newline
// as \n and leaves the é bytes alone, while the URL percent-encodes all of them.
TEST_F(ComposerTest, MailOpensItsUrlAndTracesQuotedFields) {
  const MailMessage m{
      {}, "Say \"hi\"", "one\ntwo, \xC3\xA9", {{"Screenshot.png", "documents", "image"}}};
  composer.mail(m);
  EXPECT_EQ(opener.urls, std::vector<std::string>{mailtoUrl(m)});
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "trace: mail to=\"\" subject=\"Say \\\"hi\\\"\" body=\"one\\ntwo, \xC3\xA9\" "
                "attach=\"Screenshot.png\"",
                "trace: open " + mailtoUrl(m)}));
}

TEST_F(ComposerTest, SmsOpensItsUrlAndTracesTheQuotedBody) {
  composer.sms("Beat \"this\", friend");
  EXPECT_EQ(opener.urls, std::vector<std::string>{"sms:?body=Beat%20%22this%22%2C%20friend"});
  EXPECT_EQ(lines,
            (std::vector<std::string>{"trace: sms body=\"Beat \\\"this\\\", friend\"",
                                      "trace: open sms:?body=Beat%20%22this%22%2C%20friend"}));
}

class FakeMailer : public MailComposer {
 public:
  explicit FakeMailer(bool takes) : takes_(takes) {}
  bool compose(const MailMessage& m) override {
    // Recorded before answering, so a test can see that the mailer was asked even when it
    // declines.
    subjects.push_back(m.subject);
    return takes_;
  }
  std::vector<std::string> subjects;

 private:
  bool takes_;
};

TEST(Composer, AMailProgramThatTakesTheMailReplacesTheUrlOneThatDoesNotLeavesIt) {
  for (const bool takes : {true, false}) {
    Console console{nullptr};
    std::vector<std::string> lines;
    console.listener = [&](std::string_view l) { lines.emplace_back(l); };
    FakeOpener opener;
    FakeMailer mailer(takes);
    Composer composer(console, &opener, &mailer);
    composer.mail({{}, "s", "b", {{"Screenshot.png", "documents", "image"}}});
    composer.sms("x");  // text messages never go to the mail program
    EXPECT_EQ(mailer.subjects, std::vector<std::string>{"s"});
    std::vector<std::string> expected{
        "trace: mail to=\"\" subject=\"s\" body=\"b\" attach=\"Screenshot.png\""};
    // This line belongs between the two others: a declined mail falls back to its URL before the
    // text message is sent. That makes four lines and two opened URLs, against three lines and one
    // URL when the mail is taken.
    if (!takes) expected.push_back("trace: open mailto:?subject=s&body=b");
    expected.insert(expected.end(), {"trace: sms body=\"x\"", "trace: open sms:?body=x"});
    EXPECT_EQ(lines, expected) << "takes: " << takes;
    EXPECT_EQ(opener.urls.size(), takes ? 1u : 2u);
  }
}

TEST(Composer, WithoutAnOpenerOnlyTraces) {
  Console console{nullptr};
  std::vector<std::string> lines;
  console.listener = [&](std::string_view l) { lines.emplace_back(l); };
  // With a null opener the "open" trace still appears, so the URL can be checked from the trace
  // alone.
  Composer composer(console, nullptr);
  composer.sms("x");
  composer.mail({});
  EXPECT_EQ(lines,
            (std::vector<std::string>{"trace: sms body=\"x\"", "trace: open sms:?body=x",
                                      "trace: mail to=\"\" subject=\"\" body=\"\" attach=\"\"",
                                      "trace: open mailto:?subject=&body="}));
}

}  // namespace
}  // namespace engine
