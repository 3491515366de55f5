#pragma once
#include <string>

namespace engine {

/// What an object is to someone who cannot see it. None: the object is decoration (or a label
/// whose text another object's name already carries) and stays out of the access tree.
enum class Role { None, Button, Heading, Text, Dialog, Group };

/// The outcome a chosen button shows (a chosen answer, tinted right or wrong).
enum class Chosen { No, Right, Wrong };

/// The meaning a screen gives an object where it builds it. A button's enabled state comes
/// from the button itself; an object taken off the display leaves the tree with it.
struct Semantics {
  Role role = Role::None;
  std::string name;
  std::string description;
  Chosen chosen = Chosen::No;
  /// Objects with the same non-empty group label are presented inside one group of that name
  /// (the answers, labelled by their question), without a display group of their own.
  std::string group;
};

const char* roleName(Role r);
const char* chosenName(Chosen c);

}  // namespace engine
