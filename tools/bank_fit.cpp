// Prints how every question of the bank fits its screen with the real fonts, and every break of
// the content rules and how well each blind way of guessing does, for whoever edits
// assets/questions.json and its notes, assets/questions-notes.json; then any character of the
// bank or of the game's catalogues of texts (texts-*.json beside it) that a shipped font lacks,
// and any mark a catalogue spaces otherwise than the rest of its texts:
//   bank_fit [ASSETS_DIR [BANK_FILE]]   (the bank within ASSETS_DIR; questions.json unless given)
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/asset_list.hpp"
#include "engine/backend/sdl/fonts.hpp"
#include "engine/backend/sdl/sdl_ptr.hpp"
#include "game/game.hpp"
#include "quiz/bank_content.hpp"
#include "quiz/bank_fit.hpp"
#include "quiz/bank_notes.hpp"
#include "quiz/bank_typography.hpp"
#include "quiz/blind_rules.hpp"
#include "quiz/text_glyphs.hpp"

int main(int argc, char** argv) {
  using namespace zorelle;
  const std::filesystem::path assets = argc > 1 ? argv[1] : "assets";
  engine::sdl::Libraries libs(false);
  engine::sdl::Fonts fonts;
  for (const auto& f : kFontFiles) fonts.add(f.name, assets / f.file);
  try {
    const auto bankFile = assets / (argc > 2 ? argv[2] : "questions.json");
    const auto bank = QuestionBank::load(bankFile);
    const auto notes = BankNotes::load(notesFileFor(bankFile));
    const auto fits = measureFit(bank, fonts);
    std::printf("entry  answer-room (pos)  hint-room  prompt lines top..bottom  prompt-room\n");
    bool ok = true;
    for (const auto& f : fits) {
      std::printf("%5d  %11.0f (%d)  %9.0f  %12d %5.0f..%-6.0f  %11.0f%s\n", f.number,
                  f.answerMargin, f.tightestAnswer, f.hintMargin, f.promptLines, f.promptTop,
                  f.promptBottom, f.promptMargin, f.fits() ? "" : "  <- does not fit");
      ok = ok && f.fits();
    }
    auto least = [&](auto field) {
      const EntryFit* best = &fits.front();
      for (const auto& f : fits) best = f.*field < best->*field ? &f : best;
      return best;
    };
    const auto* a = least(&EntryFit::answerMargin);
    const auto* h = least(&EntryFit::hintMargin);
    const auto* p = least(&EntryFit::promptMargin);
    std::printf("tightest: answer %.0f (entry %d), hint %.0f (entry %d), prompt %.0f (entry %d)\n",
                a->answerMargin, a->number, h->hintMargin, h->number, p->promptMargin, p->number);
    std::printf("\nblind rule                                      wins  at most  entries won\n");
    std::vector<std::string> kindFaults;
    for (const auto& r : blindRules(bank.entries(), notes.kindsFor(bank, kindFaults))) {
      std::string won;
      for (int n : r.wins) won += (won.empty() ? "" : " ") + std::to_string(n);
      std::printf("%-46s %5s  %7s  %s%s\n", r.name.c_str(), percent(r.share).c_str(),
                  percent(r.bound).c_str(), won.c_str(), r.kept() ? "" : "  <- beats chance");
    }
    const auto faults = contentFaults(bank, &notes);
    for (const auto& f : faults) std::printf("content: %s\n", f.c_str());
    std::printf("content rules: %s\n", faults.empty() ? "all kept" : "broken (above)");
    auto texts = bankTexts(bank);
    bool spaced = true;
    for (const auto& file : cataloguesIn(assets)) {
      const auto more = catalogueTexts(file);
      for (const auto& f : typographyFaults(more)) std::printf("typography: %s\n", f.c_str());
      spaced = spaced && typographyFaults(more).empty();
      texts.insert(texts.end(), more.begin(), more.end());
    }
    std::vector<std::string> missing;
    for (const auto& f : kFontFiles) {
      const auto lacks =
          missingGlyphs(texts, f.file, [&](char32_t c) { return fonts.provides(f.name, c); });
      missing.insert(missing.end(), lacks.begin(), lacks.end());
    }
    for (const auto& m : missing) std::printf("glyphs: %s\n", m.c_str());
    std::printf("glyphs: %s\n",
                missing.empty() ? "every one drawn by every font" : "missing (above)");
    return ok && faults.empty() && spaced && missing.empty() ? 0 : 1;
  } catch (const BankError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
}
