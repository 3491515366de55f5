// Linked into the game only in sanitizer builds. The system's graphics and D-Bus libraries are
// opened and closed at run time; once closed, LeakSanitizer can neither name them nor see the
// memory their own variables still held, so their blocks read as the game's leaks of unknown
// origin. Never unloading a library keeps both visible, and tools/lsan.supp can then name the
// few that are really lost inside those libraries.
extern "C" int dlclose(void* /*handle*/) {
  return 0;
}
