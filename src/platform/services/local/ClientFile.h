#pragma once

#include "platform/storage/Database.h"

namespace brisel::platform {

/// The database in which a client keeps its state: named values, and any tables of its own.
class ClientFile : public Database {
public:
    /// Stores a named value: its name, then the value.
    static constexpr std::string_view SET_STATEMENT = "REPLACE INTO named_values VALUES (?, ?)";

    /// `tables` are the statements that create them. A file that holds other tables is set aside like a damaged one.
    /// `unsaved` may be null.
    explicit ClientFile(std::string path, UnsavedChanges* unsaved = nullptr,
                        std::initializer_list<std::string_view> tables = {});

    std::optional<std::int64_t> Number(std::string_view name);
    std::optional<std::string> Text(std::string_view name);
    /// False when the value could not be stored.
    bool Set(std::string_view name, const SqlValue& value);
    /// Stores a number, unless a greater one is there.
    void Raise(std::string_view name, std::int64_t number);

private:
    SqlRow Find(std::string_view name);
};

} // namespace brisel::platform
