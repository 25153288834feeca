// cuikit report FILE [-o report.html]: one self-contained HTML page that shows the file.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "Tool.h"

namespace cuikit::tool {

Verb addReportVerb(CLI::App& app, const Options&) {
  auto file = std::make_shared<std::string>();
  auto output = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand("report", "write an HTML page that shows the file");
  command->add_option("file", *file, "the file")->required();
  command->add_option("-o,--output", *output, "the page to write (default: standard output)");
  return {command, [=] {
            // The images beside the original file count: the copy that is loaded has none.
            fs::path beside = existingInput(*file).parent_path();
            std::string page;
            lookAt(*file, [&](Section& s) {
              page = cuikitReportSection(s.get(), PdString::fromUtf8(beside.string()).constPtr());
            });
            if (page.empty()) throw Failure{*file + ": the report could not be made"};
            if (output->empty()) {
              std::cout << page;
              return 0;
            }
            // Written beside the target and renamed over it, so a failed write loses nothing. The
            // temporary file is made anew: a file already there under its name is left alone.
            fs::path target(*output);
            fs::path temporary;
            int fd = -1;
            for (int n = 0; fd < 0 && n < 100; ++n) {
              temporary = target;
              temporary += n ? "." + std::to_string(n) + ".tmp" : std::string(".tmp");
              fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
              if (fd < 0 && errno != EEXIST) break;
            }
            if (fd < 0) throw Failure{*output + ": cannot be written: " + std::strerror(errno)};
            bool written = true;
            for (size_t done = 0; written && done < page.size();) {
              ssize_t n = ::write(fd, page.data() + done, page.size() - done);
              if (n < 0 && errno == EINTR) continue;
              written = n > 0;
              if (written) done += size_t(n);
            }
            written = ::close(fd) == 0 && written;
            if (!written) {
              std::error_code ec;
              fs::remove(temporary, ec);
              throw Failure{*output + ": cannot be written"};
            }
            std::error_code ec;
            fs::rename(temporary, target, ec);
            if (ec) {
              std::error_code removed;
              fs::remove(temporary, removed);
              throw Failure{*output + ": cannot be written: " + ec.message()};
            }
            return 0;
          }};
}

}  // namespace cuikit::tool
