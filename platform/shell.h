// Finding and starting other programs.
#pragma once

#include <optional>
#include <string>

namespace platform {

class Shell {
  public:
    virtual ~Shell() = default;
    // The program associated with the type of `file`, nothing when there is none.
    virtual std::optional<std::string> findExecutable(const std::string &file) = 0;
    // Starts `file` with `params`; false when it could not be started.
    virtual bool execute(const std::string &file, const std::string &params) = 0;
};

} // namespace platform
