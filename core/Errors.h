#pragma once
// Failure types of the project. Each carries the exact message as what().

#include <stdexcept>
#include <string>

namespace zodi {

// An argument outside its allowed range; names the argument and the value it had.
class ArgumentOutOfRangeException : public std::out_of_range {
public:
    ArgumentOutOfRangeException(std::string paramName, std::string actualValue, const std::string& message)
        : std::out_of_range(message), _paramName(std::move(paramName)), _actualValue(std::move(actualValue)) {}
    explicit ArgumentOutOfRangeException(std::string paramName = {})
        : std::out_of_range("Specified argument was out of the range of valid values."),
          _paramName(std::move(paramName)) {}

    [[nodiscard]] const std::string& ParamName() const { return _paramName; }
    [[nodiscard]] const std::string& ActualValue() const { return _actualValue; }

private:
    std::string _paramName;
    std::string _actualValue;
};

// An argument whose content is unusable (a malformed FEN, a bad column letter).
class InvalidArgumentException : public std::invalid_argument {
public:
    explicit InvalidArgumentException(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), _paramName(std::move(paramName)) {}
    [[nodiscard]] const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

// An unusable FEN; Reason() says what is wrong with it, without the position.
class FenException : public InvalidArgumentException {
public:
    FenException(const std::string& message, std::string reason)
        : InvalidArgumentException(message, "fen"), _reason(std::move(reason)) {}
    [[nodiscard]] const std::string& Reason() const { return _reason; }

private:
    std::string _reason;
};

// A FEN that does not read; its message is the notation's own, the reason comes on top.
class MalformedFenException : public FenException {
public:
    using FenException::FenException;
};

// A well-formed position that no game can reach; its message names the reason already.
class UnreachablePositionException : public FenException {
public:
    using FenException::FenException;
};

// A required argument or registration is missing.
class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(std::string paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
          _paramName(std::move(paramName)) {}
    [[nodiscard]] const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

// Text that does not read as the expected format (a number that is not a number).
class FormatException : public std::runtime_error {
public:
    explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

// An operation that the object's state does not allow (no element matches, and the like).
class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

// A well-formed move that the position does not allow, or that fits more than one legal move.
class IllegalMoveException : public InvalidOperationException {
public:
    explicit IllegalMoveException(const std::string& message) : InvalidOperationException(message) {}
};

// An index outside a sequence (a FEN with too few fields).
class IndexOutOfRangeException : public std::out_of_range {
public:
    explicit IndexOutOfRangeException(const std::string& message = "Index was outside the bounds of the array.")
        : std::out_of_range(message) {}
};

} // namespace zodi
