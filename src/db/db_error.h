#pragma once

#include <stdexcept>

namespace zarira::db {

// Any failure of the database layer. what() is code page 950 text, fit to show
// as it is: it carries the driver's message and never a password.
class DbError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace zarira::db
