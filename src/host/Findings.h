// What a check or a build reports: one finding per place.
#pragma once

#include <string>

// One finding: the place in the dump or the description (a JSON pointer) and what is wrong there.
struct CuikitFinding {
  std::string place;
  std::string message;
};
