#pragma once
#include <stdexcept>
#include <string>

namespace core {

// Raised by a contract operation that a fighter kind does not support.
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError(const std::string& operation, const std::string& kind)
        : std::logic_error(operation + " is not implemented by " + kind), operation_(operation) {}
    const std::string& operation() const { return operation_; }

private:
    std::string operation_;
};

}  // namespace core
