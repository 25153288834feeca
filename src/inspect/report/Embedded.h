// The report's styles and script, embedded from report.css and report.js at build time.
#pragma once

#include <string_view>

namespace cuikit::embedded {

extern const std::string_view reportCss;
extern const std::string_view reportJs;

}  // namespace cuikit::embedded
