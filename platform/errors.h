// The one error type of the application: a number and the description the user sees.
// File and printer errors derive from it; the window guard reports any of them.
#pragma once

#include <stdexcept>
#include <string>

namespace errors {

class Error : public std::runtime_error {
  public:
    Error(int number, std::string description)
        : std::runtime_error(description), number_(number), description_(std::move(description)) {}
    int number() const { return number_; }
    const std::string &description() const { return description_; }

  private:
    int number_;
    std::string description_;
};

// Not a failure of the application but of what drives it (a script with no answer for a
// dialog): the guard lets it through to the driver.
class PassThrough : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reported for a failure that is none of ours (a library's exception, a logic error).
constexpr int Unexpected = 51;
constexpr int OutOfMemory = 7;

// What the user is told of a failure.
struct Report {
    int number;
    std::string description;
};

// The report of the exception being handled: ours with its own number and text, anything
// else as an unexpected error with its text. Call it only inside a catch block.
Report reportOfCurrent();

} // namespace errors
