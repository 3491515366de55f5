/*
 * Maps the two enums to fixed lower-case words. The switches list each enumerator and have no
 * default, so a value outside the enum falls past them to "?".
 */
#include "engine/display/semantics.hpp"

namespace engine {

const char* roleName(Role r) {
  switch (r) {
    case Role::None:
      return "none";
    case Role::Button:
      return "button";
    case Role::Heading:
      return "heading";
    case Role::Text:
      return "text";
    case Role::Dialog:
      return "dialog";
    case Role::Group:
      return "group";
  }
  return "?";
}

const char* chosenName(Chosen c) {
  switch (c) {
    case Chosen::No:
      return "no";
    case Chosen::Right:
      return "right";
    case Chosen::Wrong:
      return "wrong";
  }
  return "?";
}

}  // namespace engine
