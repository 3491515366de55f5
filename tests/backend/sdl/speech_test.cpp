// Speech on the desktop: a headless round with --speak against a stand-in speech server on a
// Unix socket, which answers as speech-dispatcher does and records what it is asked to say.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quiz/question_bank.hpp"
#include "support/asset_folder.hpp"
#include "support/temp_dir.hpp"

namespace zorelle::test {
namespace {

/// What the stand-in server heard: each message spoken, and "<cancel>" where it was told to
/// stop speaking.
struct Heard {
  std::vector<std::string> said;
  /// Each language the client asked for a voice of, and how much was said before the first.
  std::vector<std::string> languages;
  std::size_t saidBeforeLanguage = 0;
  bool connected = false;
};

/// How a stand-in server behaves.
enum class Serving {
  Answers,       ///< as the real server does
  Silent,        ///< takes the connection and never says a word
  Garbage,       ///< answers what is not the protocol
  GreetingOnly,  ///< answers the game's first request, then nothing ever again
};

/// Serves one client on a listening socket until the game (pid) has ended, answering each
/// command of the speech protocol as `how` says. A game still running after a minute is
/// stuck: it is killed.
Heard serve(int listener, pid_t pid, Serving how = Serving::Answers) {
  Heard h;
  int client = -1;
  std::string in, message;
  bool speaking = false;
  const auto reply = [&](const std::string& r) {
    // A client may hang up without waiting for the answer to its goodbye.
    if (::send(client, r.data(), r.size(), MSG_NOSIGNAL) < 0) return;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool running = true;
  while (running || client >= 0) {
    if (std::chrono::steady_clock::now() > deadline) break;
    pollfd fd{client >= 0 ? client : listener, POLLIN, 0};
    if (::poll(&fd, 1, 20) > 0) {
      if (client < 0) {
        client = ::accept(listener, nullptr, nullptr);
        h.connected = client >= 0;
        continue;
      }
      char buf[4096];
      const auto n = ::read(client, buf, sizeof buf);
      if (n <= 0) {
        ::close(client);
        client = -1;
        if (!running) break;
        continue;
      }
      in.append(buf, static_cast<std::size_t>(n));
      if (how == Serving::Silent) in.clear();
      if (how == Serving::Garbage) {
        in.clear();
        reply("Hello, this is not your speech server\r\n");
      }
      for (auto eol = in.find("\r\n"); eol != std::string::npos; eol = in.find("\r\n")) {
        std::string line = in.substr(0, eol);
        in.erase(0, eol + 2);
        if (how == Serving::GreetingOnly && !h.said.empty()) continue;
        if (how == Serving::GreetingOnly) {
          h.said.push_back("<greeted>");
          reply("208 OK CLIENT NAME SET\r\n");
        } else if (speaking) {
          if (line == ".") {
            speaking = false;
            h.said.push_back(message);
            message.clear();
            reply("225-1\r\n225 OK MESSAGE QUEUED\r\n");
          } else {
            if (line.starts_with("..")) line.erase(0, 1);
            message += (message.empty() ? "" : "\n") + line;
          }
        } else if (line == "SPEAK" || line == "speak") {
          speaking = true;
          reply("230 OK RECEIVING DATA\r\n");
        } else if (line.starts_with("CANCEL")) {
          h.said.push_back("<cancel>");
          reply("210 OK CANCELED\r\n");
        } else if (line.starts_with("QUIT")) {
          reply("231 HAPPY HACKING\r\n");
        } else if (line.starts_with("SET self LANGUAGE ")) {
          if (h.languages.empty()) h.saidBeforeLanguage = h.said.size();
          h.languages.push_back(line.substr(18));
          reply("201 OK LANGUAGE SET\r\n");
        } else if (line.starts_with("HISTORY GET CLIENT_ID")) {
          reply("245-1\r\n245 OK CLIENT ID SENT\r\n");
        } else {
          reply("208 OK\r\n");
        }
      }
    }
    int status = 0;
    if (running && ::waitpid(pid, &status, WNOHANG) == pid) running = false;
    if (!running && client < 0) break;
  }
  if (client >= 0) ::close(client);
  if (running) ::kill(pid, SIGKILL);
  return h;
}

class Speech : public ::testing::Test {
 protected:
  /// Runs the game headless with these options and script, speech served on a socket of ours
  /// (or, without one, on a path where nothing listens). Returns what the server heard.
  Heard run(const std::string& script, bool server, const std::string& options = "--speak",
            Serving how = Serving::Answers) {
    const auto socket = tmp.path() / "speechd.sock";
    int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", socket.c_str());
    if (server) {
      std::filesystem::remove(socket);
      EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
      EXPECT_EQ(::listen(listener, 4), 0);
    }
    std::ofstream(tmp.path() / "round.script") << script;
    const std::string command =
        std::string(ZORELLE_BINARY) + " --headless --trace --seed 1 " + options + " --data-dir " +
        (tmp.path() / "data").string() + " --script " + (tmp.path() / "round.script").string() +
        " > " + (tmp.path() / "out.txt").string() + " 2> " + (tmp.path() / "err.txt").string();
    const std::string address = "unix_socket:" + socket.string();
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(listener);
      ::setenv("SPEECHD_ADDRESS", address.c_str(), 1);
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    Heard h;
    if (server) {
      h = serve(listener, pid, how);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ::close(listener);
    return h;
  }
  std::vector<std::string> fileLines(const std::string& name) {
    std::ifstream in(tmp.path() / name);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
  /// The messages the trace says were said, unquoted.
  std::vector<std::string> traced() {
    std::vector<std::string> out;
    for (const auto& l : fileLines("out.txt")) {
      if (l.starts_with("trace: say \"")) out.push_back(l.substr(12, l.size() - 13));
    }
    return out;
  }

  TempDir tmp;
  int exitStatus = -1;
};

/// Whether the server was told to stop speaking right before this message (its first hearing).
bool cutIn(const Heard& h, const std::string& message) {
  const auto it = std::find(h.said.begin(), h.said.end(), message);
  return it != h.said.begin() && it != h.said.end() && *(it - 1) == "<cancel>";
}

TEST_F(Speech, ARoundWithSpeakSaysEveryMessageInOrderEachPressCuttingInOnce) {
  const auto bank = QuestionBank::load(std::string(ZORELLE_TEST_ASSETS) + "/questions.json");
  const auto& first = bank.entry(1);
  int wrong = 1;
  while (wrong == first.rightAnswer || wrong == first.removedAnswer) ++wrong;
  const std::string wrongKey(1, static_cast<char>('a' + wrong - 1));
  const auto heard = run("key enter\nwait 650\nkey " + wrongKey +
                             "\nkey h\nkey r\nkey s\nwait 2000\nkey tab\nkey enter\nwait 500\n",
                         true);
  ASSERT_EQ(exitStatus, 0);
  ASSERT_TRUE(heard.connected);
  // Every message, in order.
  std::vector<std::string> messages;
  const auto said = traced();
  for (const auto& s : heard.said) {
    if (std::find(said.begin(), said.end(), s) != said.end()) messages.push_back(s);
  }
  EXPECT_EQ(messages, said);
  ASSERT_EQ(said.size(), 9u);
  EXPECT_EQ(said[0], "Zorelle Trivia");
  EXPECT_EQ(said[2], "Incorrect answer. Use a lifeline.");
  // The first message of a press cuts off what an earlier press was saying; the rest of the
  // press waits behind it, so the skip's "Skipped." is heard before its celebration.
  const auto at = [&](const std::string& s) {
    return std::find(heard.said.begin(), heard.said.end(), s) - heard.said.begin();
  };
  ASSERT_EQ(said[5], "Skipped.");
  ASSERT_TRUE(said[6].starts_with("Correct! ")) << said[6];
  ASSERT_EQ(said[7], "Next is ready.");
  ASSERT_TRUE(said[8].starts_with("Question 2 of 50. ")) << said[8];
  const struct {
    std::string message;
    bool cuts;
  } expected[] = {{said[2], true},  {said[3], true},  {said[4], true}, {said[5], true},
                  {said[6], false}, {said[7], false}, {said[8], true}};
  for (const auto& e : expected) EXPECT_EQ(cutIn(heard, e.message), e.cuts) << e.message;
  EXPECT_EQ(at(said[6]), at(said[5]) + 1);
  // The focus shows all along with speech on, yet a new screen names none of its buttons: its
  // message is its heading's, as a page's focus on it says. A Tab names the button it lands
  // on, cutting in, and Enter then presses it.
  const auto times = [&](const std::string& s) {
    return std::count(heard.said.begin(), heard.said.end(), s);
  };
  EXPECT_EQ(times("Start"), 0) << ::testing::PrintToString(heard.said);
  EXPECT_EQ(std::count_if(heard.said.begin(), heard.said.end(),
                          [](const std::string& s) { return s.starts_with("A: "); }),
            0);
  EXPECT_EQ(times("Next"), 1) << ::testing::PrintToString(heard.said);
  EXPECT_LT(at("Next is ready."), at("Next"));
  EXPECT_TRUE(cutIn(heard, "Next"));
}

TEST_F(Speech, ADialogOpenedAgainIsSaidInFullBeforeItsFirstButton) {
  std::filesystem::create_directories(tmp.path() / "data");
  std::ofstream(tmp.path() / "data" / "skips.json") << R"({"skips": 0})";
  const auto heard =
      run("key enter\nwait 700\nkey s\nwait 500\nkey tab\nkey c\nwait 700\nkey s\nwait "
          "500\nkey tab\n",
          true);
  ASSERT_EQ(exitStatus, 0);
  const std::string dialog = "You are down to Zero!  Start Again?...";
  std::vector<std::size_t> opened;
  for (std::size_t i = 0; i < heard.said.size(); ++i) {
    if (heard.said[i].starts_with("You are down to Zero!")) opened.push_back(i);
  }
  ASSERT_EQ(opened.size(), 2u) << ::testing::PrintToString(heard.said);
  for (const auto i : opened) {
    EXPECT_EQ(heard.said[i], dialog);
    EXPECT_EQ(heard.said[i - 1], "<cancel>") << "the dialog cuts off what came before";
    // Its buttons are named only as a Tab reaches them, as on a page.
    ASSERT_LT(i + 2, heard.said.size());
    EXPECT_EQ(heard.said[i + 1], "<cancel>");
    EXPECT_EQ(heard.said[i + 2], "Play") << ::testing::PrintToString(heard.said);
  }
}

TEST_F(Speech, ALifelineAtZeroIsNamedNoneLeftAndOneWithSomeByItsCount) {
  std::filesystem::create_directories(tmp.path() / "data");
  std::ofstream(tmp.path() / "data" / "skips.json") << R"({"skips": 0})";
  std::ofstream(tmp.path() / "data" / "hints.json") << R"({"hints": 1})";
  // From none of the question's buttons, the focus goes down the answers to the lifelines.
  const auto heard = run("key enter\nwait 650\n" + std::string("key tab\n") + "key tab\n" +
                             "key tab\nkey tab\nkey tab\nkey tab\nkey tab\nwait 10\n",
                         true);
  ASSERT_EQ(exitStatus, 0);
  const auto heardSay = [&](const std::string& s) {
    return std::find(heard.said.begin(), heard.said.end(), s) != heard.said.end();
  };
  EXPECT_TRUE(heardSay("Skip, none left"));
  EXPECT_TRUE(heardSay("Remove a wrong answer, 5 left"));
  EXPECT_TRUE(heardSay("Hint, 1 left"));
}

TEST_F(Speech, TheServerIsToldTheGamesLanguageBeforeItsFirstMessage) {
  AssetFolder assets;
  assets.offer("fr");
  struct Case {
    const char* language;
    const char* skip;
  };
  for (const Case c : {Case{"en", "Skip, none left"}, Case{"fr", "Passer, il n’en reste plus"}}) {
    std::filesystem::remove_all(tmp.path() / "data");
    std::filesystem::create_directories(tmp.path() / "data");
    std::ofstream(tmp.path() / "data" / "skips.json") << R"({"skips": 0})";
    const auto heard =
        run("key enter\nwait 650\nkey tab\nkey tab\nkey tab\nkey tab\nkey tab\nwait 10\n", true,
            "--speak --lang " + std::string(c.language) + " --assets " + assets.path().string());
    ASSERT_EQ(exitStatus, 0) << c.language;
    EXPECT_EQ(heard.languages, std::vector<std::string>{c.language});
    EXPECT_EQ(heard.saidBeforeLanguage, 0u) << c.language;
    EXPECT_NE(std::find(heard.said.begin(), heard.said.end(), c.skip), heard.said.end())
        << c.language;
  }
}

TEST_F(Speech, WithoutAServerOneLineSaysSoAndTheGamePlaysOn) {
  run("key enter\nwait 200\nkey v\nkey v\nwait 100\n", false);
  EXPECT_EQ(exitStatus, 0);
  int lines = 0;
  for (const auto& l : fileLines("err.txt")) lines += l.starts_with("speech: no speech server");
  EXPECT_EQ(lines, 1);
  // The game went on: question 1 was shown and said, and V back on said so.
  const auto said = traced();
  ASSERT_EQ(said.size(), 3u);
  EXPECT_TRUE(said[1].starts_with("Question 1 of 50. "));
  EXPECT_EQ(said[2], "Speech on");
  const auto out = fileLines("out.txt");
  EXPECT_NE(std::find(out.begin(), out.end(), "trace: speech off"), out.end());
  EXPECT_NE(std::find(out.begin(), out.end(), "trace: speech on"), out.end());
}

TEST_F(Speech, TheKeyVIsRememberedForTheNextRun) {
  auto heard = run("key v\n", true, "");  // on by the key, which says so
  ASSERT_FALSE(heard.said.empty());
  EXPECT_EQ(heard.said.back(), "Speech on");
  heard = run("wait 10\n", true, "");
  ASSERT_FALSE(heard.said.empty());
  EXPECT_EQ(heard.said[1], "Zorelle Trivia");
  run("key v\n", true, "");  // off again
  heard = run("wait 10\n", true, "");
  EXPECT_TRUE(heard.said.empty());
  // On, off and on again with no press between: each time it comes on, it says so.
  heard = run("key v\nwait 100\nkey v\nwait 100\nkey v\nwait 100\n", true, "");
  const auto said = traced();
  EXPECT_EQ(std::count(said.begin(), said.end(), "Speech on"), 2);
  ASSERT_FALSE(heard.said.empty());
  EXPECT_EQ(heard.said.back(), "Speech on");
  EXPECT_EQ(heard.said[heard.said.size() - 2], "<cancel>");
}

struct BrokenServer {
  const char* name;
  Serving how;
  const char* says;  ///< what the error line says of it
};
void PrintTo(const BrokenServer& c, std::ostream* os) {
  *os << c.name;
}

class SpeechWithABrokenServer : public Speech,
                                public ::testing::WithParamInterface<BrokenServer> {};

// Speech talks to its server on a thread of its own with a limit on every answer: whatever the
// server does, the game plays its round at once, says one line about it, and ends.
TEST_P(SpeechWithABrokenServer, CostsOneLineAndTheGamePlaysOn) {
  const std::string round =
      "wait 100\nkey enter\nwait 700\nkey tab\nkey tab\nkey s\nwait 2500\nkey enter\n"
      "wait 300\nstate\n";  // the celebration of question 1, whatever the server did
  for (const bool remembered : {false, true}) {
    SCOPED_TRACE(remembered ? "speech remembered as on" : "--speak");
    if (remembered) {
      std::filesystem::create_directories(tmp.path() / "data");
      std::ofstream(tmp.path() / "data" / "speech.json") << "{\"on\":1}\n";
    }
    const auto heard = run(round, true, remembered ? "" : "--speak", GetParam().how);
    ASSERT_EQ(exitStatus, 0) << "the game did not end by itself";
    const auto out = fileLines("out.txt");
    ASSERT_FALSE(out.empty());
    EXPECT_TRUE(out.back().starts_with("state: {\"scene\":\"next\",\"level\":2,")) << out.back();
    int lines = 0;
    for (const auto& l : fileLines("err.txt")) {
      if (!l.starts_with("speech: ")) continue;
      ++lines;
      EXPECT_NE(l.find(GetParam().says), std::string::npos) << l;
    }
    EXPECT_EQ(lines, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Servers, SpeechWithABrokenServer,
    ::testing::Values(BrokenServer{"Silent", Serving::Silent, "answer"},
                      BrokenServer{"Garbage", Serving::Garbage, "not the speech protocol"},
                      BrokenServer{"GreetingOnly", Serving::GreetingOnly, "answer"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorelle::test
