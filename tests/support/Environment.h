#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace brisel {

/// Sets a variable of the environment, or unsets it for a null value, for as long as it lives, and then puts back
/// what was there. Programs started meanwhile see it too.
class Variable {
public:
    Variable(const char* name, const char* value) : _name(name) {
        if (const char* before = std::getenv(name)) {
            _before = before;
        }
        Set(value);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { Set(_before ? _before->c_str() : nullptr); }

private:
    void Set(const char* value) const {
        if (value != nullptr) {
            setenv(_name, value, 1);
        } else {
            unsetenv(_name);
        }
    }

    const char* _name;
    std::optional<std::string> _before;
};

} // namespace brisel
