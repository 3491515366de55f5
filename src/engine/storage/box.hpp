#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/console.hpp"

namespace engine {

class BoxStore;

/// What reading a box gave: its text, nothing (never stored), or why a box that is there
/// cannot be read. A medium that only ever has text or nothing returns those directly.
struct BoxRead {
  BoxRead(std::nullopt_t = std::nullopt) {}
  BoxRead(std::string text) : text(std::move(text)) {}
  /// A box that exists but cannot be read; why names it and says what stops it.
  static BoxRead unreadable(std::string why);

  std::optional<std::string> text;
  std::string error;  ///< set: the box is there but could not be read
};

/// Where boxes are kept as text: files in a folder on a desktop, the browser's storage on the
/// web. Each box is one JSON text under its name.
class BoxMedium {
 public:
  virtual ~BoxMedium() = default;
  /// Whether boxes can be kept at all; if not, why.
  virtual bool ready(std::string& /*why*/) { return true; }
  /// The text stored under name, nothing if none was (or it is too large to be ours), or why
  /// what is stored there cannot be read.
  virtual BoxRead read(const std::string& name) = 0;
  /// Replaces the text under name in one step; false, saying why, if that failed.
  virtual bool write(const std::string& name, const std::string& text, std::string& why) = 0;

  /// Keeps every other game on this medium from reading or writing boxes through hold() while
  /// it lives.
  class Hold {
   public:
    virtual ~Hold() = default;
  };
  /// Holds the medium for a read, change and write, waiting at most waitMillis for another
  /// game's hold to end. None where one call cannot be cut in two by another game (a browser's
  /// page runs each press whole, under the tabs' own lock), or with busy set where someone else
  /// holds it still: then nothing may be written.
  virtual std::unique_ptr<Hold> hold(int /*waitMillis*/, bool& busy) {
    busy = false;
    return nullptr;
  }

  /// Texts larger than this are not boxes of ours and read as empty.
  static constexpr std::uintmax_t kMaxSize = 4096;

  /// How the storage lines name the time values are kept for when they cannot be stored.
  virtual std::string span() const { return "this run"; }
  /// How the storage lines name the place of the boxes.
  virtual std::string where() const { return "the storage"; }
  /// How the storage lines say that a box that cannot be read is not replaced.
  virtual std::string leftAlone() const { return "the file is left as it is"; }

  /// True the first time a trouble is named for this medium, false ever after: every store on
  /// the same medium says each thing once.
  bool firstReport(const std::string& key) { return reported_.insert(key).second; }

 private:
  std::set<std::string> reported_;
};

/// A named box of whole-number values that outlives the run. Changes stay in memory until
/// save(), which replaces the stored box in one step: a crash leaves the old box or the new
/// one, never a torn one. A box that was there but could not be read is never replaced: its
/// values live in memory for the run only. Each save traces `store BOX KEY VALUE` for what it
/// stored, or `store-failed BOX KEY VALUE` for what it could not.
class Box : public std::enable_shared_from_this<Box> {
 public:
  /// A change that depends on nothing but the box's values (and so can be made again later).
  using Change = std::function<bool(Box&)>;

  const std::string& name() const { return name_; }
  /// The value last stored under key, or nothing if none was ever stored (or the box was
  /// unreadable).
  std::optional<std::int64_t> get(const std::string& key) const;
  void set(const std::string& key, std::int64_t value);
  /// Every key with a value, in order (a box that keeps one choice among many, under its name).
  std::vector<std::string> keys() const;
  /// Stores the values in memory in place of what is stored, under the medium's hold; false if
  /// that failed or the box could not be read at open (the values stay in memory all the same).
  bool save();
  /// Reads what is stored now (another game may have saved since), lets change alter it, and
  /// stores it unless change returns false, all under the medium's hold. A box left alone
  /// keeps its values in memory. False if a store was wanted and failed.
  ///
  /// While another program keeps the hold, nothing is read or stored: change alters the values
  /// in memory at once, and replay (change itself if none is given) is made under the hold, on
  /// what is stored then, as soon as the hold is free (BoxStore::catchUp). That is true.
  bool update(const std::function<bool(Box&)>& change, Change replay = {});
  /// Reads what is stored now, in place of the values in memory (not for a box left alone).
  void reload();

 private:
  friend class BoxStore;
  Box(BoxStore& store, std::string name, std::string what);
  /// Stores the values in memory; the caller holds the medium.
  bool write();
  BoxStore& store_;
  std::string name_;
  std::vector<Change> waiting_;  ///< changes to make once the hold is free, in order
  std::string what_;             ///< what the box keeps, as the storage lines name it
  std::map<std::string, std::int64_t> values_;
  bool keepStored_ = false;  ///< what is stored could not be read: leave it alone
};

/// The boxes of one run, kept in a medium: files in a folder unless a backend brings its own.
class BoxStore {
 public:
  /// Boxes as files in dir (`NAME.json`).
  BoxStore(std::filesystem::path dir, Console& console);
  /// Boxes in a medium the caller owns and keeps alive.
  BoxStore(BoxMedium& medium, Console& console);
  ~BoxStore();

  /// Opens a box by name; a box never saved opens empty. what names what it keeps in the
  /// storage lines ("the sound setting is kept for this run only").
  std::shared_ptr<Box> open(const std::string& name, std::string what = "this count");

  /// Files larger than this are not boxes of ours and read as empty.
  static constexpr std::uintmax_t kMaxFileSize = BoxMedium::kMaxSize;

  /// How long a change waits for another game's hold before it waits in memory instead: a
  /// game's own save takes milliseconds, so this is only ever reached when a hold is kept.
  static constexpr int kBriefWaitMillis = 100;
  /// How long the end of a run waits for a hold still kept, to store what waits.
  static constexpr int kFinishWaitMillis = 3000;

  /// Whether changes wait for the hold.
  bool waiting() const { return !waiting_.empty(); }
  /// Makes the changes that wait, if the hold can be had within waitMillis; true when none is
  /// left waiting.
  bool catchUp(int waitMillis = 0);
  /// Told (once for each time changes begin to wait) that the caller should try catchUp later.
  std::function<void()> onWaiting;

 private:
  friend class Box;
  BoxStore(std::unique_ptr<BoxMedium> owned, Console& console);
  void checkReady();
  /// Sets box's values from what its medium holds.
  void fill(Box& box);
  /// One storage line for each box and kind of trouble, however often it happens.
  void report(const std::string& key, const std::string& line);
  /// Makes every waiting change; the caller holds the medium.
  void makeWaiting();
  /// Holds the medium for one change: held (or needing no hold), or busy.
  std::unique_ptr<BoxMedium::Hold> holdFor(int waitMillis, bool& busy);
  std::vector<std::shared_ptr<Box>> waiting_;  ///< boxes with changes waiting for the hold
  std::unique_ptr<BoxMedium> owned_;
  BoxMedium& medium_;
  Console& console_;
  bool usable_ = true;  ///< false: the medium said at start that nothing can be kept
};

}  // namespace engine
