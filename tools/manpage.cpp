// Writes the manual page: its template (packaging/zorelle.6.in, as configured) with the line
// `.\" options` replaced by every option of the command line, from the same table as --help.
//   manpage TEMPLATE > zorelle.6
#include <fstream>
#include <iostream>
#include <string>

#include "app/options.hpp"

namespace {

/// Text as roff shows it: backslashes and hyphens escaped, so groff neither reads an escape
/// nor breaks an option name at a hyphen.
std::string roff(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  return out;
}

void printOptions(std::ostream& out) {
  for (const auto& o : zorelle::kOptionHelp) {
    out << ".TP\n";
    std::string names = o.names;
    std::string line;
    for (std::size_t start = 0; start <= names.size();) {
      auto comma = names.find(", ", start);
      if (comma == std::string::npos) comma = names.size();
      line += (line.empty() ? "" : ", ") + std::string("\\fB") +
              roff(names.substr(start, comma - start)) + "\\fR";
      start = comma + 2;
    }
    if (*o.value) line += " \\fI" + roff(o.value) + "\\fR";
    out << line << "\n";
    std::string brief = o.brief;
    if (!brief.empty()) brief[0] = static_cast<char>(std::toupper(brief[0]));
    out << roff(brief) << ".\n";
    if (*o.detail) out << roff(o.detail) << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: manpage TEMPLATE\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "manpage: cannot read " << argv[1] << "\n";
    return 1;
  }
  bool placed = false;
  for (std::string line; std::getline(in, line);) {
    if (line == ".\\\" options") {
      printOptions(std::cout);
      placed = true;
    } else {
      std::cout << line << "\n";
    }
  }
  if (!placed) {
    std::cerr << "manpage: the template has no options line\n";
    return 1;
  }
  return std::cout ? 0 : 1;
}
