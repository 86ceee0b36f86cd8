/*
 * Turns a show state into readable text, which gtest picks up through PrintTo when an expectation
 * on a state fails.
 */
#pragma once
#include <ostream>

#include "newscrepts/Show_State.h"

inline const char* name_of(Show_State s) {
  switch (s) {
    case Show_State::ShowAnimation2:
      return "ShowAnimation2";
    case Show_State::_Show2:
      return "_Show2";
    case Show_State::_HideAnimation2:
      return "_HideAnimation2";
    case Show_State::Hide2:
      return "Hide2";
  }
  // A value outside the listed cases still gets a printable name.
  return "?";
}

// Lets failed expectations name the state.
inline void PrintTo(Show_State s, std::ostream* os) { *os << name_of(s); }
