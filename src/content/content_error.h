#pragma once
// ContentError: what every content reader throws on a missing or damaged file.
//
// The message is one sentence that names the file (and the line or resource when there is one) and says what
// is wrong, so the message box that reports it is enough to find the fault.

#include <stdexcept>
#include <string>

namespace content {

class ContentError : public std::runtime_error {
  public:
    explicit ContentError(const std::string& message);
    // "<file>: <problem>"
    ContentError(const std::string& file, const std::string& problem);
    // "<file>, line <line>: <problem>"
    ContentError(const std::string& file, long line, const std::string& problem);
};

} // namespace content
