#pragma once

#include <string_view>

/// Numbers in the game's small save files. Any file may be missing or damaged, so reading never fails: a text that is
/// not wholly one finite decimal number (blanks around it aside) is 0, and a number is held to its range.
namespace brisel::save_file {

/// A whole number from 0 to `max`; a fraction is dropped.
int ParseCount(std::string_view text, int max);
int ReadCount(std::string_view name, int max);
void WriteCount(std::string_view name, int count);

/// A real number from 0 to 1.
double ReadFraction(std::string_view name);
/// Writes the shortest decimal text that reads back as the same number.
void WriteFraction(std::string_view name, double fraction);
/// Whether the text is just what `WriteFraction` writes for the fraction, blanks around it aside.
bool HoldsFraction(std::string_view text, double fraction);

/// Creates an empty file, but leaves an existing one as it is.
void CreateIfMissing(std::string_view name);

} // namespace brisel::save_file
